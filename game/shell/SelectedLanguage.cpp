/*
 * Remembers the chosen language name in the preferences and shows the tick on its button. awake
 * seeds a missing preference with the default, then start replays the stored name through
 * applyAlanguage, the same path a new choice takes.
 */
#include "game/shell/SelectedLanguage.h"

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/Prefs.h"

namespace orchava {

SelectedLanguage* SelectedLanguage::instance = nullptr;

void SelectedLanguage::awake() {
  instance = this;
  if (!ov::Prefs::hasKey(kLanguageKey)) ov::Prefs::setString(kLanguageKey, kDefaultLanguage);
}

void SelectedLanguage::start() { applyAlanguage(ov::Prefs::getString(kLanguageKey, kDefaultLanguage)); }

void SelectedLanguage::onDestroy() {
  // Cleared only while it still points here, so an older component going away cannot unregister a
  // newer one.
  if (instance == this) instance = nullptr;
}

SelectedLanguage::~SelectedLanguage() {
  if (instance == this) instance = nullptr;
}

void SelectedLanguage::applyAlanguage(const std::string& lan) {
  ov::Debug::log("applyAlanguage in localization  lan -->--> " + lan);
  // The loop below only switches ticks on, so the previous one must go first.
  resetAllFlags();
  ov::Prefs::setString(kLanguageKey, lan);
  ov::Prefs::save();
  // Names match exactly; any other text is kept as well and shows no tick.
  const auto& names = ov::Localization::languages();
  for (std::size_t i = 0; i < names.size() && i < lanButtons.size(); ++i) {
    if (names[i] != lan) continue;
    if (ov::GameObject* button = lanButtons[i].get(); button && button->childCount() > 1)
      button->child(1)->setActive(true);
  }
}

void SelectedLanguage::resetAllFlags() {
  for (auto& b : lanButtons)
    if (ov::GameObject* button = b.get(); button && button->childCount() > 1) button->child(1)->setActive(false);
}

}  // namespace orchava
