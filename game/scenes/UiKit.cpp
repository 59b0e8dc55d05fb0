/*
 * Builds widgets by layering small functions: node makes the sized object, panel and label put an
 * Image or a Text on one, and button and popup combine those. A widget is attached to its parent
 * as soon as it is made, and the caller gets a raw pointer for further changes. A label's text
 * decides through hasWord whether it is bound as a translatable term. SpreadRow is the part that
 * works after building, placing its shown items again in lateUpdate.
 */
#include "game/scenes/UiKit.h"

#include <cctype>

#include "engine/ui/UI.h"
#include "game/shell/PanelsManager.h"
#include "game/shell/Sounds.h"

namespace orchava::scenes::kit {

using namespace ov;

GameObject* node(const std::string& name, GameObject* parent, Vec2 size, Vec2 pos) {
  GameObject* go = ui::create(name, parent);
  auto* rt = go->getComponent<RectTransform>();
  rt->setSize(size);
  rt->setAnchoredPosition(pos);
  return go;
}

GameObject* filler(const std::string& name, GameObject* parent) {
  GameObject* go = ui::create(name, parent);
  go->getComponent<RectTransform>()->fillParent();
  return go;
}

Image* panel(const std::string& name, GameObject* parent, Vec2 size, Vec2 pos, Color color, int radius) {
  auto* img = node(name, parent, size, pos)->addComponent<Image>();
  // Three radii a side: two for the corners and one in the middle to stretch, so radius 40 gives a
  // 120 pixel sprite.
  img->sprite = Sprites::roundedPanel(radius * 3, radius * 3, radius);
  img->type = ImageType::Sliced;
  img->color = color;
  return img;
}

Image* veil(const std::string& name, GameObject* parent, Color color) {
  auto* img = filler(name, parent)->addComponent<Image>();
  img->sprite = Sprites::white();
  img->color = color;
  return img;
}

// Works on bytes, so in the default C locale only ASCII letters count: "OK" holds a word, while
// "X" and "200" do not. The unsigned char matters, as isalpha is undefined for most negative
// values.
bool hasWord(const std::string& text) {
  int run = 0;
  for (unsigned char c : text) {
    run = std::isalpha(c) ? run + 1 : 0;
    if (run >= 2) return true;
  }
  return false;
}

Text* label(const std::string& name, GameObject* parent, const std::string& text, int fontSize, Vec2 size, Vec2 pos,
            Color color, bool bold) {
  auto* t = node(name, parent, size, pos)->addComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->bold = bold;
  t->raycastTarget = false;
  // Worded texts follow the language; one the code writes later lets its term go.
  if (hasWord(text)) t->setTerm(text);
  return t;
}

Text* caption(const std::string& name, GameObject* parent, const std::string& term, Vec2 pos, float width, int fontSize,
              Color color) {
  // The empty text keeps label() from binding anything; the term is then set here whether or not
  // hasWord would accept it.
  Text* t = label(name, parent, "", fontSize, {width, float(fontSize) * 1.4f}, pos, color, true);
  t->setTerm(term);
  return t;
}

Image* picture(const std::string& name, GameObject* parent, const std::string& emoji, float size, Vec2 pos) {
  auto* img = node(name, parent, {size, size}, pos)->addComponent<Image>();
  img->sprite = Sprites::emoji(emoji);
  img->preserveAspect = true;
  img->raycastTarget = false;
  return img;
}

Button* button(const std::string& name, GameObject* parent, const std::string& text, Vec2 size, Vec2 pos, Color color,
               std::function<void()> onClick) {
  // Radius, font and margin all follow the height: 90 gives a radius of 30, a font size of 40 and
  // 27 off the label's width.
  Image* img = panel(name, parent, size, pos, color, int(size.y / 3));
  auto* b = img->gameObject()->addComponent<Button>();
  Text* t = label("Label", img->gameObject(), text, int(size.y * 0.45f), size, {}, Color::white(), true);
  auto* rt = t->gameObject()->getComponent<RectTransform>();
  rt->fillParent();
  // A margin inside the rounded ends: a long word shrinks before it touches the button's edge.
  rt->sizeDelta = {-size.y * 0.3f, 0};
  // One line: a word too long shrinks rather than breaking the label in two.
  t->horizontalOverflow = Overflow::Overflow;
  if (onClick) b->onClick.addListener(std::move(onClick));
  return b;
}

// fn must hold a function, because calling an empty std::function throws; button() itself accepts
// an empty handler.
std::function<void()> clicking(std::function<void()> fn) {
  return [fn = std::move(fn)] {
    sound::buttonClick();
    fn();
  };
}

Popup popup(const std::string& name, GameObject* parent, Vec2 cardSize, float cardY) {
  GameObject* root = veil(name, parent, palette::veil)->gameObject();
  // Larger than the card by 16 each way, so an 8 pixel border shows all round.
  GameObject* edge =
      panel("Card", root, {cardSize.x + 16, cardSize.y + 16}, {0, cardY}, palette::cardEdge, 52)->gameObject();
  GameObject* card = panel("Inner", edge, cardSize, {}, palette::card, 44)->gameObject();
  root->setActive(false);
  return {root, card};
}

void setCloseButton(GameObject* panel, Button* b) { panel->addComponent<PanelCloseButton>()->panelCloseButton = b; }

Button* closeCross(GameObject* card, Vec2 cardSize, std::function<void()> fn) {
  // The centre lies 30 inside the corner and half the button is 55, so it sticks out 25 past both
  // edges.
  return button("CloseButton", card, "X", {110, 110}, {cardSize.x / 2 - 30, cardSize.y / 2 - 30}, palette::close,
                clicking(std::move(fn)));
}

Slider* progressBar(const std::string& name, GameObject* parent, Vec2 size, Vec2 pos) {
  GameObject* track = panel(name, parent, size, pos, palette::bar, 22)->gameObject();
  GameObject* area = filler("Fill Area", track);
  auto* fill = filler("Fill", area)->addComponent<Image>();
  fill->sprite = Sprites::roundedPanel(66, 66, 22);
  fill->type = ImageType::Sliced;
  fill->color = Color::rgb8(250, 170, 50);
  auto* slider = track->addComponent<Slider>();
  slider->interactable = false;
  slider->fillRect = fill->gameObject()->getComponent<RectTransform>();
  slider->setValue(0, false);
  return slider;
}

void SpreadRow::lateUpdate() {
  int shown = 0;
  // Counted first, since the gap depends on the total; destroyed items are skipped just as hidden
  // ones are.
  for (const auto& i : items) shown += i && i->activeSelf() ? 1 : 0;
  if (shown == 0) return;
  const float gap = span > 0 ? span / float(shown) : step;
  // Centres the row on 0: three shown at a step of 300 start at -300 and go on to 0 and 300.
  float x = -gap * float(shown - 1) / 2;
  for (const auto& i : items) {
    if (!i || !i->activeSelf()) continue;
    if (auto* rt = i->getComponent<ov::RectTransform>()) rt->setAnchoredPosition({x, y});
    x += gap;
  }
}

}  // namespace orchava::scenes::kit
