/*
 * Gives callers a usable reference for each persistent service, whether or not its component
 * exists. The accessors look the component up on every call and otherwise fall back to a static
 * do-nothing object, so a component that appears or goes away is noticed at the next call. The two
 * panel helpers build on this to work with or without a stack.
 */
#include "game/shell/Services.h"

#include "engine/core/Log.h"
#include "game/ShopRow.h"
#include "game/shell/GameController.h"
#include "game/shell/GameEvents.h"
#include "game/shell/NullServices.h"
#include "game/shell/Offers.h"
#include "game/shell/PanelsManager.h"
#include "game/shell/SelectedLanguage.h"
#include "game/shell/Sounds.h"

namespace orchava::services {

namespace {

// The live component, else the absent service's stand-in (reported at its first use).
template <class Service, class Live, class Null>
Service& liveOr(Null& none) {
  if (Live* l = live<Live>()) return *l;
  none.noteUse();
  return none;
}

template <class Null>
Null& theOne() {
  // One object per type, built at first use and kept, so its reported_ flag lasts and the warning
  // is logged once.
  static Null none;
  return none;
}

}  // namespace

void AbsentServiceNote::noteUse() {
  if (reported_) return;
  reported_ = true;
  ov::Debug::logWarning(ov::cat(what_, " is not there; its calls do nothing"));
}

// The busy test needs no live Offers: the static check is asked with a null component.
bool NoSharedPanels::IsAnyRunningProgessOnScreen() const { return Offers::progressShown(nullptr); }

NoSharedPanels& NoSharedPanels::one() { return theOne<NoSharedPanels>(); }
NoPanelStack& NoPanelStack::one() { return theOne<NoPanelStack>(); }
NoShopSounds& NoShopSounds::one() { return theOne<NoShopSounds>(); }
NoGameEvents& NoGameEvents::one() { return theOne<NoGameEvents>(); }
NoGameController& NoGameController::one() { return theOne<NoGameController>(); }

const ShopLevels& NoGameController::levelTuning(int shop) const {
  static const ShopLevels kNone;
  const ShopRow* row = ShopRows::find(shop);
  const ShopTuningRow* t = row ? row->tuning : nullptr;
  if (!t) return kNone;
  // try_emplace inserts only when the shop has no entry yet, so the built-in target and time are
  // stored at the first request and later calls return that same entry.
  return levels_.try_emplace(shop, ShopLevels{*t->builtInTarget, *t->builtInTime}).first->second;
}
NoLanguageChoice& NoLanguageChoice::one() { return theOne<NoLanguageChoice>(); }

SharedPanelsService& sharedPanels() { return liveOr<SharedPanelsService, Offers>(NoSharedPanels::one()); }

PanelStackService& panelStack() { return liveOr<PanelStackService, PanelsManager>(NoPanelStack::one()); }

ShopSoundService& sounds() { return liveOr<ShopSoundService, GameSoundController>(NoShopSounds::one()); }

GameEventsService& events() { return liveOr<GameEventsService, GameEvents>(NoGameEvents::one()); }

GameTuningService& gameTuning() { return liveOr<GameTuningService, GameController>(NoGameController::one()); }

LanguageChoiceService& language() { return liveOr<LanguageChoiceService, SelectedLanguage>(NoLanguageChoice::one()); }

void showThroughStack(ov::GameObject* panel) {
  if (!ov::alive(panel)) return;
  PanelStackService& stack = panelStack();
  // A stack that keeps no panels would ignore the call and the panel would never appear, so it is
  // activated directly.
  if (stack.keepsPanels()) stack.ShowPanel(panel);
  else panel->setActive(true);
}

void closeThroughStack(ov::GameObject* panel) {
  if (!ov::alive(panel)) return;
  PanelStackService& stack = panelStack();
  // Same choice as when opening, so a panel shown without a stack can also be hidden without one.
  if (stack.keepsPanels()) stack.ClosePanel(panel);
  else panel->setActive(false);
}

}  // namespace orchava::services
