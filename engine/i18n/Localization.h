#pragma once
// Localised texts. The term table (i18n/terms.json in the application data) maps a term to its
// text in each interface language. The game's English wording of a message is its own term, so
// a message without a translation is simply shown as written. A Text widget bound to a term
// (Text::setTerm) shows its translation and follows every language change.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Connection.h"

namespace ov {

class TermTable {
 public:
  // Reads a table file; an unreadable or malformed file gives an empty table and *error.
  static std::shared_ptr<const TermTable> load(const std::string& path, std::string* error = nullptr);
  static std::shared_ptr<const TermTable> parse(const std::string& jsonText, std::string* error = nullptr);
  bool has(const std::string& term) const { return terms_.count(term) > 0; }
  // The term's text in `language`, else its English text, else nothing.
  std::optional<std::string> text(const std::string& term, const std::string& language, bool* fromLanguage = nullptr) const;
  std::size_t size() const { return terms_.size(); }
  std::vector<std::string> terms() const;

 private:
  std::map<std::string, std::map<std::string, std::string>> terms_;
};

class Localization {
 public:
  static constexpr const char* kFallbackLanguage = "English";
  // Where the current language is kept between runs.
  static constexpr const char* kLanguageKey = "LocalizationLanguage";

  // The sixteen interface languages, in the order of the language panel.
  static const std::vector<std::string>& languages();
  static bool isLanguage(const std::string& name);
  static bool isRightToLeft(const std::string& language);

  // The table in use: the shipped one unless a test or tool set another.
  static const TermTable& table();
  static void setTable(std::shared_ptr<const TermTable> t);

  static std::string currentLanguage();
  // Switches the language (an exact name of languages()), stores it and refreshes every bound
  // text. An unknown name changes nothing and answers false.
  static bool setLanguage(const std::string& language);

  // The term's text in the current language as written; empty when the table lacks the term.
  static std::string getTranslation(const std::string& term);
  // What a label bound to `term` shows: the translation, or the term itself when there is none.
  static std::string localize(const std::string& term);
  // The same with values put in place of the term's {0}, {1}, ... (a count, a price): the words
  // around them follow the language.
  static std::string localize(const std::string& term, const std::vector<std::string>& values);
  // The translation, or nothing.
  static std::optional<std::string> lookup(const std::string& term);

  // Called after every language change (after the bound texts were refreshed).
  [[nodiscard]] static Connection onLanguageChanged(std::function<void()> fn);
  // Hooks the look-up into the Text widget's term slot. Done on first use of this class too;
  // the program calls it at start-up so texts made before any language call are translated.
  static void install();
};

}  // namespace ov
