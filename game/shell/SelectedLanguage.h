#pragma once
// The language panel's memory of the player's choice: the preference "Language" and the tick
// on the chosen button. Switching the texts is the buttons' other binding, to the localisation
// layer; this component only stores the name.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/shell/Services.h"

namespace orchava {

class SelectedLanguage : public ov::Component, public services::LanguageChoiceService {
 public:
  static constexpr const char* kLanguageKey = "Language";
  static constexpr const char* kDefaultLanguage = "English";

  // The live component; null when there is none.
  static SelectedLanguage* instance;

  // The 16 language buttons in the panel's order (Localization::languages()); each button's
  // second child (index 1) is its tick.
  std::vector<ov::Ref<ov::GameObject>> lanButtons;

  ~SelectedLanguage() override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  void applyAlanguage(const std::string& lan) override;
  void resetAllFlags();
};

}  // namespace orchava
