#pragma once
// Small builders for the widgets the scenes lay out: positions and sizes are design pixels
// (1920 x 1080) relative to the parent's centre.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ov {
class Image;
class Text;
class Button;
class Slider;
}  // namespace ov

namespace orchava::scenes::kit {

// A widget object of this size at this position.
ov::GameObject* node(const std::string& name, ov::GameObject* parent, ov::Vec2 size, ov::Vec2 pos = {});
// A node that fills its parent.
ov::GameObject* filler(const std::string& name, ov::GameObject* parent);
// A rounded panel (nine-sliced, so any size keeps its corners).
ov::Image* panel(const std::string& name, ov::GameObject* parent, ov::Vec2 size, ov::Vec2 pos, ov::Color color,
                 int radius = 40);
// A flat colour over the whole parent, catching the pointer (the dark veil behind a popup).
ov::Image* veil(const std::string& name, ov::GameObject* parent, ov::Color color);
// Holds a word (two letters in a row): a text for the term table rather than a number or a mark.
bool hasWord(const std::string& text);
// A label; a worded text is bound as its term, so it follows the language.
ov::Text* label(const std::string& name, ov::GameObject* parent, const std::string& text, int fontSize,
                ov::Vec2 size, ov::Vec2 pos, ov::Color color = ov::Color::white(), bool bold = false);
// A small name in a picture's place (a station's, a farm row's): a label bound to a term of the
// term table, so it follows the language.
ov::Text* caption(const std::string& name, ov::GameObject* parent, const std::string& term, ov::Vec2 pos,
                  float width = 220, int fontSize = 26, ov::Color color = ov::Color::rgb8(62, 39, 35));
// A colour-emoji picture.
ov::Image* picture(const std::string& name, ov::GameObject* parent, const std::string& emoji, float size,
                   ov::Vec2 pos);
// A rounded button with a centred label; onClick gets the handler.
ov::Button* button(const std::string& name, ov::GameObject* parent, const std::string& text, ov::Vec2 size,
                   ov::Vec2 pos, ov::Color color, std::function<void()> onClick);

// Colours shared by the panels.
// A button handler that plays the interface tap first.
std::function<void()> clicking(std::function<void()> fn);

// A hidden popup: a veil over the screen (it catches the pointer) and a card, cardY above the
// middle.
struct Popup {
  ov::GameObject* root;
  ov::GameObject* card;
};
Popup popup(const std::string& name, ov::GameObject* parent, ov::Vec2 cardSize, float cardY = 0);
// The button whose click the back key stands for while the panel is open.
void setCloseButton(ov::GameObject* panel, ov::Button* b);
// The round red close button in a card's top-right corner.
ov::Button* closeCross(ov::GameObject* card, ov::Vec2 cardSize, std::function<void()> fn);
// A loading bar: a dark rounded track with an orange fill, not taken by the pointer, at 0.
ov::Slider* progressBar(const std::string& name, ov::GameObject* parent, ov::Vec2 size, ov::Vec2 pos);

// A row of objects some of which are hidden at times: the shown ones are spread evenly about the
// row's centre at height y, so a hidden one leaves no gap. They stand `step` apart, or, with a
// span, each in the middle of its equal share of the span (a few fill the row as many do).
class SpreadRow : public ov::Component {
 public:
  std::vector<ov::Ref<ov::GameObject>> items;
  float step = 300, y = 0, span = 0;
  void lateUpdate() override;
};

namespace palette {
constexpr ov::Color veil = ov::Color::rgb8(0, 0, 0, 150);
constexpr ov::Color card = ov::Color::rgb8(255, 248, 230);
constexpr ov::Color cardEdge = ov::Color::rgb8(150, 90, 40);
constexpr ov::Color title = ov::Color::rgb8(120, 60, 20);
constexpr ov::Color body = ov::Color::rgb8(70, 60, 50);
constexpr ov::Color ok = ov::Color::rgb8(90, 170, 60);
constexpr ov::Color close = ov::Color::rgb8(210, 80, 60);
constexpr ov::Color bar = ov::Color::rgb8(70, 45, 25, 215);
}  // namespace palette

}  // namespace orchava::scenes::kit
