#include "game/scenes/UiKit.h"

#include "engine/ui/UI.h"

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

Text* label(const std::string& name, GameObject* parent, const std::string& text, int fontSize, Vec2 size, Vec2 pos,
            Color color, bool bold) {
  auto* t = node(name, parent, size, pos)->addComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->bold = bold;
  t->raycastTarget = false;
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
  Image* img = panel(name, parent, size, pos, color, int(size.y / 3));
  auto* b = img->gameObject()->addComponent<Button>();
  Text* t = label("Label", img->gameObject(), text, int(size.y * 0.45f), size, {}, Color::white(), true);
  t->gameObject()->getComponent<RectTransform>()->fillParent();
  if (onClick) b->onClick.addListener(std::move(onClick));
  return b;
}

}  // namespace orchava::scenes::kit
