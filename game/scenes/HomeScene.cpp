#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UI.h"
#include "game/scenes/Scenes.h"

namespace orchava::scenes {

using namespace ov;

// Placeholder until the home screen is laid out: a title, a few item pictures and a Play
// button whose taps are counted in a status line.
void buildHome(Scene& /*scene*/) {
  buildPersistentObjects();
  GameObject* camGo = GameObject::create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->localPosition = {0, 0, -10};
  auto* cam = camGo->addComponent<Camera>();
  cam->backgroundColor = Color::rgb8(120, 190, 110);

  Canvas* canvas = ui::createCanvas("HomeCanvas");
  GameObject* root = canvas->gameObject();

  GameObject* panel = ui::create("Panel", root);
  panel->getComponent<RectTransform>()->setSize({1100, 760});
  auto* panelImage = panel->addComponent<Image>();
  panelImage->sprite = Sprites::roundedPanel(96, 96, 40);
  panelImage->type = ImageType::Sliced;
  panelImage->color = Color::rgb8(255, 248, 230, 235);

  GameObject* title = ui::create("Title", panel);
  auto* titleRt = title->getComponent<RectTransform>();
  titleRt->setSize({1000, 160});
  titleRt->setAnchoredPosition({0, 250});
  auto* titleText = title->addComponent<Text>();
  titleText->text = "Orchava";
  titleText->fontSize = 120;
  titleText->bold = true;
  titleText->color = Color::rgb8(150, 70, 30);

  const char* items[] = {"\xF0\x9F\x8D\x85", "\xF0\x9F\xA5\x95", "\xF0\x9F\x90\x84", "\xF0\x9F\x8C\xBB",
                         "\xF0\x9F\x8C\xBE"};  // tomato, carrot, cow, sunflower, sheaf of rice
  for (int i = 0; i < 5; ++i) {
    GameObject* pic = ui::create("Item" + std::to_string(i), panel);
    auto* rt = pic->getComponent<RectTransform>();
    rt->setSize({120, 120});
    rt->setAnchoredPosition({float(i - 2) * 160.f, 70});
    auto* img = pic->addComponent<Image>();
    img->sprite = Sprites::emoji(items[i]);
    img->preserveAspect = true;
  }

  GameObject* status = ui::create("StatusText", panel);
  auto* statusRt = status->getComponent<RectTransform>();
  statusRt->setSize({900, 70});
  statusRt->setAnchoredPosition({0, -70});
  auto* statusText = status->addComponent<Text>();
  statusText->text = "Taps: <color=#2E7D32>0</color>";
  statusText->fontSize = 44;
  statusText->color = Color::rgb8(60, 60, 60);

  GameObject* play = ui::create("PlayButton", root);
  auto* playRt = play->getComponent<RectTransform>();
  playRt->setSize({420, 140});
  playRt->setAnchoredPosition({0, -230});
  auto* playImage = play->addComponent<Image>();
  playImage->sprite = Sprites::roundedPanel(96, 96, 40);
  playImage->type = ImageType::Sliced;
  playImage->color = Color::rgb8(240, 140, 40);
  auto* button = play->addComponent<Button>();
  GameObject* label = ui::create("Label", play);
  label->getComponent<RectTransform>()->fillParent();
  auto* labelText = label->addComponent<Text>();
  labelText->text = "Play";
  labelText->fontSize = 64;
  labelText->bold = true;

  auto taps = std::make_shared<int>(0);
  Ref<Text> statusRef(statusText);
  button->onClick.addListener([taps, statusRef] {
    ++*taps;
    if (Text* t = statusRef.get()) t->text = "Taps: <color=#2E7D32>" + std::to_string(*taps) + "</color>";
  });
}

}  // namespace orchava::scenes
