#pragma once
// The shop files' host (ShopFileHost.h) on the persistent services, registered by registerGame.
namespace orchava::scenes {

void registerShopFileHost();

}  // namespace orchava::scenes
