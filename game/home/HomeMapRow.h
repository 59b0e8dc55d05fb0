#pragma once
// A shop's place on the home screen: its card on the map, the scroll position that brings it into
// view, the controller's fields that hold its card and play mark, and the later shops' home view
// of their file. Each shop's row file fills one; the home screen is built from them.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ShopRow.h"
#include "game/home/HomeView.h"

namespace ov {
class Image;
}

namespace orchava {

class UiGamaManager;
class ConnectDBBase;

// A later shop's home view and the connection it reads through.
struct LaterShopHome {
  std::shared_ptr<HomeView> view;
  ConnectDBBase* connection = nullptr;
};

struct HomeMapRow {
  int shop;
  const char* object;  // the map object and its button
  const char* emoji;
  ov::Color wall, roof;
  float x;       // along the map, from the content's centre
  float scroll;  // the map's normalised scroll position that shows the shop
  // The controller's fields of the card's play mark and of the card; the Veg card keeps only its
  // mark, as an object (VegetableShopPlayButton), and its view is the wallet's (`db`).
  ov::Ref<ov::Image> UiGamaManager::*playButton = nullptr;
  ov::Ref<ov::GameObject> UiGamaManager::*mapObject = nullptr;
  // Makes the later shop's home view over its own connection under the views' object.
  LaterShopHome (*addView)(ov::GameObject* parent) = nullptr;
};

// The row of a shop; null for any other number.
inline const HomeMapRow* homeMapRow(int shop) { return shopField(shop, &ShopRow::home); }

// A later shop's home view on its own connection class, chosen by the shop's flag.
template <class View, class Connection, class Flag>
LaterShopHome addLaterShopView(ov::GameObject* parent, const char* connectionName, const char* viewName,
                                           Flag flag) {
  auto* connection = ov::GameObject::create(connectionName, parent)->addComponent<Connection>();
  connection->*flag = true;
  auto* view = ov::GameObject::create(viewName, parent)->addComponent<View>();
  view->db = connection;
  return {homeview::laterShopView(view), connection};
}

}  // namespace orchava
