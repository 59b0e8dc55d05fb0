#pragma once
// Small builders for widget tests: a canvas, images and buttons at screen rects.
#include <string>

#include "engine/render/Glyphs.h"
#include "engine/ui/UI.h"
#include "support/TestApp.h"

namespace ovtest {

// A fixture engine with no game scenes: objects go into an empty scene.
inline TestApp::Registrar noScenes() {
  return [](ov::Engine&) {};
}

// A UI object under parent whose rect is centred at (cx, cy) in its parent's rect centre
// coordinates (a root canvas' centre is the screen centre).
inline ov::GameObject* uiBox(const std::string& name, ov::GameObject* parent, float cx, float cy, float w, float h) {
  ov::GameObject* go = ov::ui::create(name, parent);
  auto* rt = go->getComponent<ov::RectTransform>();
  rt->setSize({w, h});
  rt->setAnchoredPosition({cx, cy});
  return go;
}

inline ov::Image* uiImage(const std::string& name, ov::GameObject* parent, float cx, float cy, float w, float h,
                          ov::Color c = ov::Color::white()) {
  auto* img = uiBox(name, parent, cx, cy, w, h)->addComponent<ov::Image>();
  img->sprite = ov::Sprites::white();
  img->color = c;
  return img;
}

inline ov::Button* uiButton(const std::string& name, ov::GameObject* parent, float cx, float cy, float w, float h,
                            int* clicks = nullptr) {
  ov::Image* img = uiImage(name, parent, cx, cy, w, h);
  auto* b = img->gameObject()->addComponent<ov::Button>();
  if (clicks) b->onClick.addListener([clicks] { ++*clicks; });
  return b;
}

// RGBA of one pixel of a surface, screen coordinates (y up).
inline ov::Color pixelAt(SDL_Surface* s, int x, int yUp) {
  int y = s->h - 1 - yUp;
  Uint8 r, g, b, a;
  SDL_LockSurface(s);
  Uint32 px = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
  SDL_UnlockSurface(s);
  SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
  return ov::Color::rgb8(r, g, b, a);
}

inline bool near(ov::Color a, ov::Color b, float tol = 0.05f) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

}  // namespace ovtest
