/*
 * Turns terms into texts of the chosen language and keeps bound Text widgets in step with it. A
 * look-up goes from localize() or getTranslation() through lookup(), which reads the stored
 * language and loads the term table when they are first needed. Changing the table or the language
 * first refreshes the widgets and then fires the changed signal, so listeners find the texts
 * already translated. The table, language and signal live in one State, reached through state(),
 * which also sets up the widget hook.
 */
#include "engine/i18n/Localization.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/MainThread.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"

namespace ov {
namespace {

struct State {
  // Null until table() is first asked for it; setting a null table brings the shipped one back at
  // the next look-up.
  std::shared_ptr<const TermTable> table;
  std::string language;
  bool languageRead = false;
  std::shared_ptr<Signal<>> changed = std::make_shared<Signal<>>();
};

State& state() {
  Localization::install();
  return MainThread::local<State>();
}

// Every bound text of the loaded scenes reads its term again.
void refreshTexts() {
  if (!Engine::current()) return;
  for (GameObject* root : engine().allRoots())
    for (Text* t : root->getComponentsInChildren<Text>(true))
      if (!t->term.empty()) t->refreshTerm();
}


}  // namespace

std::shared_ptr<const TermTable> TermTable::parse(const std::string& jsonText, std::string* error) {
  auto t = std::make_shared<TermTable>();
  try {
    auto doc = nlohmann::json::parse(jsonText);
    for (auto& [term, texts] : doc.at("terms").items()) {
      // The row is made even if all its texts are empty or not strings: has() then answers true
      // while text() finds nothing.
      auto& row = t->terms_[term];
      for (auto& [lang, text] : texts.items())
        if (text.is_string() && !text.get<std::string>().empty()) row[lang] = text.get<std::string>();
    }
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    // The half-filled table is dropped, so a fault in the last term leaves no terms at all rather
    // than some of them.
    return std::make_shared<TermTable>();
  }
  return t;
}

std::shared_ptr<const TermTable> TermTable::load(const std::string& path, std::string* error) {
  std::string text;
  if (!Paths::readFile(path, text)) {
    if (error) *error = "cannot read " + path;
    return std::make_shared<TermTable>();
  }
  std::string err;
  auto t = parse(text, &err);
  if (!err.empty() && error) *error = path + ": " + err;
  return t;
}

std::optional<std::string> TermTable::text(const std::string& term, const std::string& language,
                                           bool* fromLanguage) const {
  auto it = terms_.find(term);
  if (it == terms_.end()) return std::nullopt;
  // fromLanguage tells a real translation from the English fallback; for an unknown term it is
  // left untouched.
  if (auto l = it->second.find(language); l != it->second.end()) {
    if (fromLanguage) *fromLanguage = true;
    return l->second;
  }
  if (fromLanguage) *fromLanguage = false;
  if (auto e = it->second.find(Localization::kFallbackLanguage); e != it->second.end()) return e->second;
  return std::nullopt;
}

std::vector<std::string> TermTable::terms() const {
  std::vector<std::string> out;
  for (auto& [t, row] : terms_) out.push_back(t);
  return out;
}

const std::vector<std::string>& Localization::languages() {
  static const std::vector<std::string> l = {"English",  "Indonesian", "Italian", "Portuguese",
                                             "Japanese", "Chinese",    "Korean",  "German",
                                             "Lithuanian", "Spanish",  "Irish",   "Russian",
                                             "Arabic",   "Hindi",      "Dutch",   "French"};
  return l;
}

bool Localization::isLanguage(const std::string& name) {
  for (auto& l : languages())
    if (l == name) return true;
  return false;
}

bool Localization::isRightToLeft(const std::string& language) { return language == "Arabic"; }

const TermTable& Localization::table() {
  auto& s = state();
  if (!s.table && !Engine::current()) s.table = std::make_shared<TermTable>();
  if (!s.table) {
    std::string err;
    // A failed load still stores an empty table, so the file is not read, nor the warning logged,
    // again at each look-up.
    s.table = TermTable::load(Paths::join(Paths::join(Paths::appData(), "i18n"), "terms.json"), &err);
    if (!err.empty()) Debug::logWarning("term table: " + err);
  }
  return *s.table;
}

void Localization::setTable(std::shared_ptr<const TermTable> t) {
  state().table = std::move(t);
  refreshTexts();
  state().changed->invoke();
}

std::string Localization::currentLanguage() {
  auto& s = state();
  if (!s.languageRead) {
    s.languageRead = true;
    std::string stored = Engine::current() ? Prefs::getString(kLanguageKey, kFallbackLanguage) : kFallbackLanguage;
    // A stored name that is not in languages() counts as English.
    s.language = isLanguage(stored) ? stored : kFallbackLanguage;
  }
  return s.language;
}

bool Localization::setLanguage(const std::string& language) {
  if (!isLanguage(language)) return false;
  auto& s = state();
  // Reads the stored language first. Otherwise s.language would still be empty, any choice would
  // look like a change, and the next currentLanguage() would overwrite the new choice with the
  // stored one.
  currentLanguage();
  bool changed = s.language != language;
  s.language = language;
  if (Engine::current()) {
    Prefs::setString(kLanguageKey, language);
    Prefs::save();
  }
  if (changed) {
    refreshTexts();
    s.changed->invoke();
  }
  return true;
}

std::optional<std::string> Localization::lookup(const std::string& term) {
  if (term.empty()) return std::nullopt;
  std::string lang = currentLanguage();
  // Right-to-left texts stay as written: the text renderer shapes and orders them.
  return table().text(term, lang);
}

std::string Localization::getTranslation(const std::string& term) { return lookup(term).value_or(""); }

std::string Localization::localize(const std::string& term) { return lookup(term).value_or(term); }

std::string Localization::localize(const std::string& term, const std::vector<std::string>& values) {
  std::string t = localize(term);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string slot = "{" + std::to_string(i) + "}";
    // Each slot is searched from the start of the text, so a translation may order them freely:
    // "{1}: {0}" with 3 and 10 becomes "10: 3". The first occurrence is replaced, and a slot the
    // translation lacks is skipped.
    if (std::size_t at = t.find(slot); at != std::string::npos) t.replace(at, slot.size(), values[i]);
  }
  return t;
}

Connection Localization::onLanguageChanged(std::function<void()> fn) { return connect(state().changed, std::move(fn)); }

void Localization::install() {
  // A hook that is already set stays in place.
  if (!Text::localize) Text::localize = [](const std::string& term) { return Localization::localize(term); };
}


}  // namespace ov
