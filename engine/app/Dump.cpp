/*
 * Builds a JSON snapshot of the running engine's active objects and can save it to a file. The
 * walk starts at the roots and recurses through active children, adding fields according to the
 * components each object has. Registered writers then extend the same JSON object. Canvas
 * transforms are refreshed once before the walk, so a direct call for a single object reads its
 * rectangle as it stands.
 */
#include "engine/app/Dump.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "engine/storage/Paths.h"

namespace ov {
namespace {

// Constructed on first use, so a writer can be registered even during static initialization of
// another source file.
std::vector<Dump::Writer>& writers() {
  static std::vector<Dump::Writer> w;
  return w;
}

// The class name without its namespaces.
std::string className(const Component& c) {
  const char* raw = typeid(c).name();
  int status = 0;
  // The demangled name is allocated with malloc and must be freed here; on failure the raw name is
  // used, and freeing null is harmless.
  char* d = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
  std::string n = status == 0 && d ? d : raw;
  std::free(d);
  // Cuts after the last "::", so ov::Image becomes Image.
  std::size_t p = n.rfind("::");
  return p == std::string::npos ? n : n.substr(p + 2);
}

// Rounded so the files stay readable and stable.
double r3(double v) { return std::round(v * 1000.0) / 1000.0; }
// Each component keeps three decimals: 1.23456 becomes 1.235.
nlohmann::json vec(Vec3 v) { return {r3(v.x), r3(v.y), r3(v.z)}; }

}  // namespace

void Dump::addWriter(Writer w) { writers().push_back(std::move(w)); }

nlohmann::json Dump::object(const GameObject* go) {
  nlohmann::json j;
  // A null or destroyed object yields JSON null rather than an empty object.
  if (!alive(go)) return j;
  j["name"] = go->name;
  j["tag"] = go->tag;
  j["active"] = go->activeInHierarchy();
  j["position"] = vec(go->position());
  j["localPosition"] = vec(go->localPosition);
  // Written only when it differs from one, so a missing key means unit scale.
  if (!(go->localScale == Vec3::one())) j["localScale"] = vec(go->localScale);
  nlohmann::json comps = nlohmann::json::array();
  for (auto& c : go->components())
    if (!c->isDestroyed()) comps.push_back(className(*c));
  j["components"] = comps;
  if (auto* t = go->getComponent<Text>()) {
    j["text"] = t->text;
    j["plainText"] = t->plainText();
    if (!t->term.empty()) j["term"] = t->term;
    // The drawn height of a line, in window pixels: what a reader sees.
    if (auto* rt = go->getComponent<RectTransform>(); rt && rt->canvas())
      j["fontPixels"] = r3(t->fontSize * std::abs(go->lossyScale().y) * rt->canvas()->screenScale());
    // What is drawn: the font's pixels after any shrinking to fit, and the block's size.
    if (Text::Drawn d = t->drawn(); d.px > 0) j["drawn"] = {{"fontPixels", d.px}, {"size", {r3(d.w), r3(d.h)}}};
  }
  // Image and SpriteRenderer share the "sprite" key; the image wins when an object has both.
  if (auto* img = go->getComponent<Image>()) {
    j["sprite"] = img->sprite ? nlohmann::json(img->sprite->name) : nlohmann::json();
    j["fillAmount"] = r3(img->fillAmount);
    if (img->grayscale > 0) j["grayscale"] = r3(img->grayscale);  // drawn grey (a locked item's look)
  } else if (auto* sr = go->getComponent<SpriteRenderer>()) {
    j["sprite"] = sr->sprite ? nlohmann::json(sr->sprite->name) : nlohmann::json();
  }
  if (auto* s = go->getComponent<Selectable>()) j["interactable"] = s->interactable;
  if (auto* t = go->getComponent<Toggle>()) j["isOn"] = t->isOn;
  if (auto* s = go->getComponent<Slider>()) j["value"] = r3(s->value);
  if (auto* g = go->getComponent<CanvasGroup>()) {
    j["alpha"] = r3(g->alpha);
    j["blocksRaycasts"] = g->blocksRaycasts;
  }
  if (auto* c = go->getComponent<Canvas>()) j["sortingOrder"] = c->sortingOrder;
  if (auto* a = go->getComponent<Animator>()) j["animatorState"] = a->currentStateName();
  if (auto* rt = go->getComponent<RectTransform>())
    if (rt->canvas()) {
      Rect r = rt->screenRect();
      j["rect"] = {r3(r.x), r3(r.y), r3(r.w), r3(r.h)};
    }
  // Writers run after the built-in fields and may replace them, but "children" is assigned later
  // and overwrites any value they put there.
  for (auto& w : writers()) w(*go, j);
  nlohmann::json kids = nlohmann::json::array();
  // An inactive child is dropped with its whole subtree. The object passed in is not tested this
  // way, so a direct call can still describe an inactive one.
  for (auto& ch : go->children())
    if (!ch->isDestroyed() && ch->activeInHierarchy()) kids.push_back(object(ch.get()));
  j["children"] = kids;
  return j;
}

nlohmann::json Dump::tree() {
  nlohmann::json j;
  // Without an engine the result stays null, and write() then saves the text "null".
  if (!Engine::current()) return j;
  Engine& e = engine();
  Canvas::updateAllTransforms();
  j["scene"] = e.activeScene() ? e.activeScene()->name() : "";
  j["sceneIndex"] = e.activeSceneIndex();
  j["frame"] = Time::frameCount;
  nlohmann::json roots = nlohmann::json::array();
  for (GameObject* r : e.allRoots())
    if (r->activeInHierarchy()) roots.push_back(object(r));
  j["roots"] = roots;
  return j;
}

bool Dump::write(const std::string& path, std::string* error) {
  std::string text = tree().dump(2) + "\n";
  return Paths::writeFileAtomic(path, text, error);
}

}  // namespace ov
