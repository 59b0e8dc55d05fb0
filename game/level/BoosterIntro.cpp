/*
 * Plays a booster panel's intro as a chain of tweens, in which the completion callback of each
 * step starts the next, down to the report in ClosePanel. Where the image, text or canvas group a
 * step needs is absent, the chain jumps ahead instead of stopping, so the level manager still
 * hears that the intro ended. The analytics helper stands apart from the chain and is called by
 * the level manager.
 */
#include "game/level/BoosterIntro.h"

#include <exception>
#include <string>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/shell/BoosterStock.h"

namespace orchava {

namespace {

void playFirstChildEffect(ov::Component* c) {
  if (!c || c->gameObject()->childCount() == 0) return;
  if (auto* fx = c->gameObject()->child(0)->getComponent<ov::ParticleEffect>()) fx->play();
}

}  // namespace

void Booster::start() {
  ov::Image* picture = boostImge.get();
  if (!picture) {
    ClosePanel();
    return;
  }
  // The tween may finish after this component is gone, so the callback holds a Ref and asks it
  // again instead of capturing `this`.
  ov::Ref<Booster> self = this;
  ov::Tween::fade(picture, picture->color, 1, 0.4f);
  ov::Tween::scale(picture->gameObject(), ov::Vec3::one(), 0.5f).ease(ov::Ease::InQuart).onComplete([self] {
    if (Booster* b = self.get()) b->Freeze();
  });
}

void Booster::Freeze() {
  playFirstChildEffect(boostImge.get());
  ov::Text* text = info.get();
  if (!text) {
    ShowInfo();
    return;
  }
  ov::Ref<Booster> self = this;
  ov::Tween::fade(text, text->color, 1, 0.4f);
  ov::Tween::scale(text->gameObject(), ov::Vec3::one(), 0.5f).ease(ov::Ease::InQuart).onComplete([self] {
    if (Booster* b = self.get()) b->ShowInfo();
  });
}

void Booster::ShowInfo() {
  playFirstChildEffect(info.get());
  auto* group = gameObject()->getComponent<ov::CanvasGroup>();
  if (!group) {
    ClosePanel();
    return;
  }
  ov::Ref<Booster> self = this;
  ov::Tween::value(group, group->alpha, 0, 1.0f).onComplete([self] {
    if (Booster* b = self.get()) b->ClosePanel();
  });
}

void Booster::ClosePanel() {
  // boosterIntroEnded also deactivates this object, so the panel is hidden there and not here.
  if (LevelManagerCore* m = ShopContext::managerOf(this)) m->boosterIntroEnded(boosterId, gameObject());
}

void Booster::AnalyticsBoostersCustomEvent(int kind, const char* shopName, const std::string& level) {
  const char* name = kind == Boosters::VIP         ? "VIPBooster"
                     : kind == Boosters::EXTRACROP ? "ExtraCropBooster"
                     : kind == Boosters::FROZEN    ? "FreezeBooster"
                                                   : nullptr;
  if (!name) return;
  // boosterIntroEnded logs before it shows the next intro and hides this panel, so an exception
  // let through here would break off that hand-over.
  try {
    ov::Analytics::logEvent(name, shopName, level);
  } catch (const std::exception& e) {
    ov::Debug::log(ov::cat("booster event not logged: ", e.what()));
  }
}

}  // namespace orchava
