#pragma once
// The level's side of the roles the shell's parts ask of it (game/shell/SceneRoles.h, the
// swipe's SwipeLevel): the shop scene's builder binds them.
#include "engine/core/Object.h"
#include "game/shell/FingerTouch.h"

namespace orchava {

class LevelManagerCore;
class ViewSwitch;

// The swipe's level: the scene's level manager and its view switch.
class ShopSwipeLevel final : public SwipeLevel {
 public:
  ShopSwipeLevel(LevelManagerCore* manager, ViewSwitch* view);
  bool takesSwipe() override;
  void jumpToFarm() override;
  void jumpToShop() override;
  void playToast(const std::string& msg) override;
  int mainLevel() override;

 private:
  ViewSwitch* view() const;
  ov::Ref<LevelManagerCore> manager_;
  ov::Ref<ViewSwitch> view_;
};

}  // namespace orchava
