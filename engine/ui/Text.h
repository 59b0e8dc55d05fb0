#pragma once
// Labels. Texts may carry colour markup: "<color=red>5</color>", "<color=#RRGGBB>..</color>" or
// "#RRGGBBAA"; tags nest; an unknown or broken tag shows as written. "<b>..</b>" is bold, and
// "<link=\"id\">..</link>" marks a link that linkAt finds under the pointer.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace ov {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };
enum class Overflow { Wrap, Overflow };

// One run of text in one style, from RichText::parse.
struct TextRun {
  std::string text;
  Color color;
  bool bold = false;
  std::string link = {};
  bool operator==(const TextRun&) const = default;
};

struct RichText {
  // Splits markup into runs; base is the colour outside any tag.
  static std::vector<TextRun> parse(const std::string& s, Color base, bool baseBold = false);
  // The text without its markup.
  static std::string strip(const std::string& s);
  // A colour by name ("red", "green", "white", "yellow", ...) or "#RRGGBB[AA]"; false if unknown.
  static bool parseColor(const std::string& s, Color& out);
};

// Draws the Text on the same object with an outline of this colour, effectDistance pixels wide.
class Outline : public Component {
 public:
  Color effectColor = Color(0, 0, 0, 0.5f);
  Vec2 effectDistance{1, -1};
};

class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 36;  // design pixels
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  bool richText = true;
  Overflow horizontalOverflow = Overflow::Wrap;
  float lineSpacing = 1;
  // Localisation term; empty when the text is set directly.
  std::string term;

  // Resolves a term in the current language (filled in by the localisation layer); empty when
  // the term is unknown.
  static std::function<std::string(const std::string&)> localize;

  // Sets the term and, when a localiser is set, the text to its translation (empty when it has
  // none).
  void setTerm(const std::string& t);
  // Translates the term again (after a language change). A text written directly since the term
  // gave it has replaced the term: it is kept and the term let go.
  void refreshTerm();
  // The text without markup.
  std::string plainText() const { return richText ? RichText::strip(text) : text; }
  // What is drawn: the pixel height of its font and the block's size in screen units. A text
  // too big for its box at fontSize is drawn smaller, as large as still fits (down to half its
  // size); all zero when nothing is drawn.
  struct Drawn {
    int px = 0;
    float w = 0, h = 0;
    Rect rect;  // where the block lies on screen, placed in the box by the alignment
  };
  Drawn drawn() const;
  // The id of the link drawn under this screen point, empty when there is none.
  std::string linkAt(Vec2 screen) const;
  void draw(Renderer& r, const DrawContext& ctx) override;

 private:
  std::string termText_;  // what the term last gave
};

}  // namespace ov
