#pragma once
// The Veg plot manager: builds the field set from the Veg database's Fields rows when the scene
// starts, saves every unlocked field's row, pauses and resumes the fields' timers with the
// level, tells whether a crop is ready, points at the farm's next task, and sells a locked field
// for gems.
#include <vector>

#include "engine/core/Object.h"

namespace orchava {

class DatabaseManagement;
class FarmingLand;

class FieldPlacing : public ov::Component {
 public:
  // Saves the farm and leaves a plain return flag.
  void onApplicationQuit() override;

  ov::Ref<DatabaseManagement> db;
  ov::Ref<ov::GameObject> unlockPopup;
  std::vector<ov::Ref<ov::GameObject>> allFieldObjects;  // in the order of the Fields rows
  int field_Unlock_Gems = 0;
  std::vector<ov::Ref<ov::GameObject>> totalActiveFields;  // unlocked fields, in unlock order

  // Called once by the database manager right after it read the Fields rows.
  void createFields();
  void saveDatatoDataBase();
  void pauseLandTime();
  void resumeLandTime();
  bool IsCropReady() const;
  void ShowFieldNextTask();
  // The buy button of the unlock popup, for the field the popup was opened for.
  void unlockField();
  // The popup's own close button: nothing bought.
  void closeUnlockPopup();

  void UpdateFields(ov::GameObject* field);
  void initializeFieldVariables(ov::GameObject* field, const std::string& name, std::size_t index);
  bool checkGems() const;

  static FarmingLand* landOf(const ov::Ref<ov::GameObject>& go);

 private:
  DatabaseManagement* database() const;
  void closePopupAndResume();
};

}  // namespace orchava
