// The loader scene (6): the scene every entry into a shop, restart and return home passes
// through. The persistent scene-loading overlay shows its bar; the scene itself holds the
// SceneChanger and a camera behind the overlay.
#include "engine/render/Camera.h"
#include "game/scenes/HomeScenes.h"
#include "game/shell/SceneChanger.h"

namespace orchava::scenes {

void buildLoader(ov::Scene& /*scene*/) {
  ov::GameObject* camGo = ov::GameObject::create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->localPosition = {0, 0, -10};
  camGo->addComponent<ov::Camera>()->backgroundColor = ov::Color::rgb8(120, 190, 110);
  ov::GameObject::create("SceneChanger")->addComponent<SceneChanger>();
}

}  // namespace orchava::scenes
