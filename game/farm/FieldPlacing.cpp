/*
 * Joins the saved plot rows to the scene's plots, passes level-wide actions on to them and carries
 * out the purchase of a plot. createFields copies the row values by index and has to run before
 * FarmingLand::start, which reads them. Unlocked plots add themselves to totalActiveFields, the
 * list walked for pausing, resuming and hints, whereas saving walks allFieldObjects and filters by
 * tag. A purchase is settled in the database before the scene changes.
 */
#include "game/farm/FieldPlacing.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/farm/FarmShared.h"
#include "game/farm/FarmingLand.h"
#include "game/farm/VegFarmManager.h"
#include "game/level/veg/Gamemanager.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/persistence/Wallet.h"
#include "game/shell/Services.h"

namespace orchava {

FarmingLand* FieldPlacing::landOf(const ov::Ref<ov::GameObject>& go) {
  ov::GameObject* g = go.get();
  return g ? g->getComponent<FarmingLand>() : nullptr;
}

DatabaseManagement* FieldPlacing::database() const { return db ? db.get() : farm::vegDatabase(this); }

// --- rows ------------------------------------------------------------------------------------

void FieldPlacing::createFields() {
  const DatabaseManagement* d = database();
  if (!d || d->FieldNames.empty()) return;
  if (allFieldObjects.size() < d->FieldNames.size())
    ov::Debug::logWarning(ov::cat("The farm has ", allFieldObjects.size(), " fields for ", d->FieldNames.size(),
                                  " Fields rows; the rows without a field are left alone"));
  // Row i belongs to plot i, so the order of allFieldObjects must not change between saves. The
  // loop stops at the shorter of the two lists.
  for (std::size_t i = 0; i < d->FieldNames.size() && i < allFieldObjects.size(); ++i)
    initializeFieldVariables(allFieldObjects[i].get(), d->FieldNames[i], i);
}

void FieldPlacing::initializeFieldVariables(ov::GameObject* field, const std::string& name, std::size_t index) {
  const DatabaseManagement* d = database();
  FarmingLand* land = field ? field->getComponent<FarmingLand>() : nullptr;
  if (!d || !land || name != "F") return;
  // The row's columns are separate lists that may differ in length. A missing entry becomes 0 or
  // an empty string, so a plot without an unlock value stays locked.
  auto at = [index](const auto& list, auto fallback) { return index < list.size() ? list[index] : fallback; };
  land->fieldId = at(d->FieldIds, 0);
  land->unlockId = at(d->FieldUnlock, 0);
  land->fieldState = at(d->FieldStatuss, 0);
  land->fieldHolding = at(d->FieldHoldings, std::string());
  land->preparingTime = at(d->FieldTargetDate, std::string());
  // Activated only after its values are filled in, because the plot's start decides from them
  // whether to unlock and restore.
  field->setActive(true);
}

void FieldPlacing::saveDatatoDataBase() {
  for (auto& f : allFieldObjects) UpdateFields(f.get());
}

void FieldPlacing::UpdateFields(ov::GameObject* field) {
  // Locked plots carry another tag and are skipped, so their rows stay as they are.
  if (!ov::alive(field) || field->tag != FarmingLand::kFieldTag) return;
  if (FarmingLand* land = field->getComponent<FarmingLand>()) land->updateFields();
}

void FieldPlacing::onApplicationQuit() {
  saveDatatoDataBase();
  ov::Prefs::setInt("RHome", 0);
}

// --- timers and hints ------------------------------------------------------------------------

void FieldPlacing::pauseLandTime() {
  for (auto& f : totalActiveFields)
    if (FarmingLand* land = landOf(f)) land->pauseLandTime();
}

void FieldPlacing::resumeLandTime() {
  for (auto& f : totalActiveFields)
    if (FarmingLand* land = landOf(f)) land->resumeLandTime();
}

bool FieldPlacing::IsCropReady() const {
  for (auto& f : totalActiveFields)
    if (FarmingLand* land = landOf(f); land && land->isPrepared) return true;
  return false;
}

// Plots are visited in unlock order and the first ripe or empty one ends the walk. With a growing,
// a growing and an empty plot, the first shows its countdown bar, the second is passed over
// because the bar is now up, and the third opens the seeding popup.
void FieldPlacing::ShowFieldNextTask() {
  const VegFarmManager* side = farm::side(this);
  for (auto& f : totalActiveFields) {
    FarmingLand* land = landOf(f);
    if (!land) continue;
    if (land->isPrepared || land->isEmptyField) {
      land->ShowFarmFieldNextTaskClicked();
      return;
    }
    // Only the first growing field shows its bar; the walk goes on to the next task.
    if (!(side && ov::shown(side->cropStatusBar.get()))) land->ShowFarmFieldNextTaskClicked();
  }
}

// --- buying a field ------------------------------------------------------------------------------

bool FieldPlacing::checkGems() const { return Wallet::total(Currency::Gems) >= field_Unlock_Gems; }

// The field's row and its gems are one purchase: a stop at any of its writes neither opens a
// field unpaid nor takes gems for a field that stays shut.
void FieldPlacing::unlockField() {
  VegFarmManager* side = farm::side(this);
  FarmingLand* land = side ? side->unlockField.get() : nullptr;
  DatabaseManagement* d = database();
  // A field already bought (a second press before the popup closed) is not paid again.
  if (!land || !d || land->isUnlocked) return;
  // An early test that spares the database call. buyField can still answer CannotPay, which is
  // handled the same way. On these failures the popup stays open and the game stays paused.
  if (!checkGems()) {
    services::sharedPanels().ShowInsufficientGemsErrorPanel();
    return;
  }
  Bought bought = d->buyField(land->fieldId, field_Unlock_Gems);
  if (bought == Bought::CannotPay) {
    services::sharedPanels().ShowInsufficientGemsErrorPanel();
    return;
  }
  if (bought != Bought::Yes) {
    ov::Debug::logError(ov::cat("Field ", land->fieldId, " could not be unlocked in the database; nothing was spent"));
    return;
  }
  // Reached only after the database has accepted the purchase. It sets isUnlocked, the flag that
  // stops a second press from paying again.
  land->unlockLand();
  closePopupAndResume();
  services::events().LogAnalyticsFunnelEvents(
      "spend_virtual_currency", {"Gems", std::to_string(field_Unlock_Gems), "UnlockFields", "field",
                                 std::to_string(land->fieldId), "Vegetables_Shop", std::to_string(d->currentPlayingLevel)});
}

void FieldPlacing::closeUnlockPopup() { closePopupAndResume(); }

// Undoes what FarmingLand::openLockedPopup did: it closes the panel, hides the currency display
// and resumes the game time.
void FieldPlacing::closePopupAndResume() {
  farm::closePanel(unlockPopup.get());
  services::sharedPanels().HideCoinsAndDaimondsPanel();
  if (Gamemanager* m = farm::vegManager(this)) m->ResumeGame();
}

}  // namespace orchava
