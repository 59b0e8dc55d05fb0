/*
 * Records an entry's scale once; each enable stops its tweens before restoring that scale, lest
 * they overwrite it.
 */
#include "game/customers/CustomerMenuItem.h"

#include "engine/motion/Tween.h"

namespace orchava {

void CustomerMenuItem::awake() {
  if (scaleKept_) return;
  startScale = gameObject()->localScale;
  scaleKept_ = true;
}

void CustomerMenuItem::onEnable() {
  ov::Tween::killAll(gameObject());
  gameObject()->localScale = startScale;
  isItemServed = false;
}

}  // namespace orchava
