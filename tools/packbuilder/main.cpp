// Builds the content packages from their recipes under data/packages/ and writes the record of
// their checksums (packages.json) that the program checks downloaded packages against.
//
//   orchava_packbuilder --out DIR recipe.json...
//
// A recipe: {"package", "version", "defaults": {fields}, "sprites": [...], "sheets": [...],
// "controllers": [{"name", "controller": animator JSON}]}. A sprite entry takes the defaults'
// fields and its own:
//   name            the sprite's name (with "states" or "variants": the common prefix)
//   emoji           colour-emoji glyph(s) drawn in the middle; emojiScale: share of the side
//   shape, color    background: "none", "circle", "rounded", "rect" or "stripes", in "#rrggbb[aa]"
//   stripeColor     "stripes" only: every second of `stripes` (default 8) level bands
//   scatter         ["glyph", ...]: scatterCount (default 12) small glyphs, scatterScale of the
//                   height (default 0.08), at places drawn from the sprite's name (a backdrop)
//   outline         a border colour
//   label           a caption along the bottom: a term the game draws in the player's language
//                   (the picture leaves it room); text: a large glyph instead (textColor)
//   badge           a second colour-emoji glyph in the lower right corner (what a drink is made of);
//                   badgeScale: share of the side
//   size | width, height, pixelsPerUnit, pivot [x, y]
//   states: N       sprites name0..name(N-1) (from firstState), marked with 1..N dots;
//                   stateColors gives each its own background
//   variants: [...] sprites name+suffix, each entry's fields over the sprite's
// A sheet lists its sprites ("sprites") or names prefix0..prefix(count-1). The same recipes
// give the same bytes.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/ContentPackage.h"
#include "engine/content/PackageWriter.h"
#include "engine/core/Log.h"
#include "engine/render/Glyphs.h"
#include "engine/storage/Paths.h"

using nlohmann::json;
namespace fs = std::filesystem;
using namespace ov;

namespace {

struct Fail : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Color parseColor(const std::string& text) {
  std::string h = text.size() && text[0] == '#' ? text.substr(1) : text;
  if (h.size() != 6 && h.size() != 8) throw Fail("bad colour " + text);
  auto byte = [&](int i) { return int(std::stoul(h.substr(std::size_t(i) * 2, 2), nullptr, 16)); };
  return Color::rgb8(byte(0), byte(1), byte(2), h.size() == 8 ? byte(3) : 255);
}

// Writes `c` over the pixel with the given coverage (0..1).
void blendPixel(SDL_Surface* s, int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= s->w || y >= s->h || coverage <= 0) return;
  auto* px = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + x;
  Uint8 r, g, b, a;
  SDL_GetRGBA(*px, s->format, &r, &g, &b, &a);
  float sa = c.a * coverage, da = a / 255.f;
  float oa = sa + da * (1 - sa);
  auto mix = [&](float src, Uint8 dst) {
    return oa <= 0 ? 0.f : (src * sa + dst / 255.f * da * (1 - sa)) / oa;
  };
  *px = SDL_MapRGBA(s->format, Uint8(std::lround(mix(c.r, r) * 255)), Uint8(std::lround(mix(c.g, g) * 255)),
                    Uint8(std::lround(mix(c.b, b) * 255)), Uint8(std::lround(oa * 255)));
}

// Fills a shape inside the rectangle [x0,x1)×[y0,y1), antialiased: a pixel whose four corners
// agree is wholly in or out (the shapes are convex), the others take 4×4 samples.
template <class Inside>
void fillShape(SDL_Surface* s, float x0, float y0, float x1, float y1, Color c, Inside inside) {
  for (int y = int(std::floor(y0)); y < int(std::ceil(y1)); ++y)
    for (int x = int(std::floor(x0)); x < int(std::ceil(x1)); ++x) {
      int corners = inside(float(x), float(y)) + inside(x + 1.f, float(y)) + inside(float(x), y + 1.f) +
                    inside(x + 1.f, y + 1.f);
      if (corners == 0) continue;
      if (corners == 4) {
        blendPixel(s, x, y, c, 1);
        continue;
      }
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          if (inside(x + (sx + 0.5f) / 4.f, y + (sy + 0.5f) / 4.f)) ++hits;
      blendPixel(s, x, y, c, hits / 16.f);
    }
}

void fillRounded(SDL_Surface* s, float x0, float y0, float x1, float y1, float radius, Color c) {
  fillShape(s, x0, y0, x1, y1, c, [=](float x, float y) {
    float cx = std::clamp(x, x0 + radius, x1 - radius), cy = std::clamp(y, y0 + radius, y1 - radius);
    float dx = x - cx, dy = y - cy;
    return x >= x0 && x < x1 && y >= y0 && y < y1 && dx * dx + dy * dy <= radius * radius;
  });
}

void fillEllipse(SDL_Surface* s, float x0, float y0, float x1, float y1, Color c) {
  float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, rx = (x1 - x0) / 2, ry = (y1 - y0) / 2;
  fillShape(s, x0, y0, x1, y1, c, [=](float x, float y) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1;
  });
}

void drawShape(SDL_Surface* s, const std::string& shape, float inset, Color c) {
  float x0 = inset, y0 = inset, x1 = float(s->w) - inset, y1 = float(s->h) - inset;
  if (shape == "circle") fillEllipse(s, x0, y0, x1, y1, c);
  else if (shape == "rounded") fillRounded(s, x0, y0, x1, y1, std::min(x1 - x0, y1 - y0) * 0.18f, c);
  else if (shape == "rect") fillRounded(s, x0, y0, x1, y1, 0.01f, c);
  else if (shape == "stripes") fillRounded(s, 0, 0, float(s->w), float(s->h), 0.01f, c);  // edge to edge
  else if (shape != "none") throw Fail("unknown shape " + shape);
}

// One picture from its resolved recipe fields. `state` >= 0 draws that many plus one dots.
std::vector<unsigned char> render(const json& r, int state) {
  int w = r.value("width", r.value("size", 128)), h = r.value("height", r.value("size", 128));
  if (w < 1 || h < 1 || w > 2048 || h > 2048) throw Fail("bad sprite size");
  auto surf = Glyphs::makeSurface(w, h);
  SDL_LockSurface(surf.get());
  std::string shape = r.value("shape", "none");
  if (r.contains("outline")) drawShape(surf.get(), shape, 1, parseColor(r["outline"]));
  if (shape != "none") drawShape(surf.get(), shape, r.contains("outline") ? 5.f : 1.f, parseColor(r.value("color", "#888888")));
  if (shape == "stripes") {
    int bands = std::max(1, r.value("stripes", 8));
    Color other = parseColor(r.value("stripeColor", "#777777"));
    for (int i = 1; i < bands; i += 2)
      fillRounded(surf.get(), 0, float(h) * float(i) / float(bands), float(w), float(h) * float(i + 1) / float(bands),
                  0.01f, other);
  }
  SDL_UnlockSurface(surf.get());
  if (r.contains("scatter")) {
    const json& glyphs = r["scatter"];
    if (!glyphs.is_array() || glyphs.empty()) throw Fail("scatter wants a list of glyphs");
    int count = r.value("scatterCount", 12);
    int size = std::max(1, int(std::lround(float(h) * r.value("scatterScale", 0.08f))));
    // Places from the name, so a package is drawn the same on every build.
    std::uint32_t state = 2166136261u;
    for (char ch : r.value("name", std::string())) state = (state ^ std::uint8_t(ch)) * 16777619u;
    auto next = [&state] {
      state = state * 1664525u + 1013904223u;
      return float(state >> 8) / float(1u << 24);
    };
    for (int i = 0; i < count; ++i) {
      std::string g = glyphs[std::size_t(i) % glyphs.size()].get<std::string>();
      auto glyph = Glyphs::renderEmoji(g, size);
      if (!glyph) throw Fail("no glyph for " + g + " (is the colour-emoji font installed?)");
      Glyphs::blitCentered(glyph.get(), surf.get(), int(next() * float(w)), int(next() * float(h)), 0);
    }
  }

  std::string label = r.value("label", "");
  int side = std::min(w, h);
  int labelPx = Glyphs::captionPixels(w, h);
  if (auto e = r.value("emoji", ""); !e.empty()) {
    float scale = r.value("emojiScale", shape == "none" ? 0.92f : 0.7f);
    int size = std::max(1, int(std::lround(side * scale)));
    auto glyph = Glyphs::renderEmoji(e, size);
    if (!glyph) throw Fail("no glyph for " + e + " (is the colour-emoji font installed?)");
    int cy = h / 2 - (label.empty() ? 0 : labelPx / 2);
    Glyphs::blitCentered(glyph.get(), surf.get(), w / 2, cy, 0);
  }
  if (auto b = r.value("badge", ""); !b.empty()) {
    int size = std::max(1, int(std::lround(side * r.value("badgeScale", 0.46f))));
    auto glyph = Glyphs::renderEmoji(b, size);
    if (!glyph) throw Fail("no glyph for " + b + " (is the colour-emoji font installed?)");
    Glyphs::blitCentered(glyph.get(), surf.get(), w - size / 2 - side / 40, h - size / 2 - side / 40, 0);
  }
  if (auto t = r.value("text", ""); !t.empty()) {
    auto glyphs = Glyphs::renderText(t, int(side * 0.8f), parseColor(r.value("textColor", "#ffffff")), true);
    if (!glyphs) throw Fail("cannot draw text " + t + " (is the text font installed?)");
    Glyphs::blitCentered(glyphs.get(), surf.get(), w / 2, h / 2, w - 4);
  }
  if (state >= 0 && r.value("stateDots", true)) {
    SDL_LockSurface(surf.get());
    float rad = std::max(3.f, side * 0.045f), gap = rad * 2.6f;
    float y = rad + side * 0.06f;
    float x = w - side * 0.06f - rad;
    for (int i = 0; i <= state; ++i, x -= gap) {
      fillEllipse(surf.get(), x - rad - 1, y - rad - 1, x + rad + 1, y + rad + 1, Color(0.2f, 0.12f, 0, 0.9f));
      fillEllipse(surf.get(), x - rad, y - rad, x + rad, y + rad, Color::rgb8(255, 214, 0));
    }
    SDL_UnlockSurface(surf.get());
  }
  auto png = Glyphs::encodePng(surf.get());
  if (png.empty()) throw Fail("PNG encoding failed");
  return png;
}

// Fields of `over` replace those of `base`.
json merged(json base, const json& over) {
  for (auto& [k, v] : over.items()) base[k] = v;
  return base;
}

struct Built {
  std::string name, version, file;
  std::size_t sprites = 0;
};

Built buildPackage(const fs::path& recipePath, const fs::path& outDir) {
  std::ifstream in(recipePath);
  if (!in) throw Fail("cannot read " + recipePath.string());
  json recipe = json::parse(in);
  Built b;
  b.name = recipe.at("package").get<std::string>();
  b.version = recipe.at("version").get<std::string>();
  b.file = b.name + ContentPackage::kExtension;
  json defaults = recipe.value("defaults", json::object());

  // Every sprite with its fields resolved, in name order so the file does not depend on how
  // the recipe is arranged.
  std::map<std::string, std::pair<json, int>> sprites;
  auto add = [&](const std::string& name, json fields, int state) {
    if (!sprites.emplace(name, std::make_pair(std::move(fields), state)).second)
      throw Fail("sprite " + name + " is defined twice");
  };
  for (auto& entry : recipe.at("sprites")) {
    json r = merged(defaults, entry);
    std::string name = r.at("name");
    if (r.contains("variants")) {
      int i = 0;
      for (auto& v : r["variants"]) {
        json vr = merged(r, v);
        vr.erase("variants");
        add(name + vr.at("suffix").get<std::string>(), vr, vr.value("dots", false) ? i : -1);
        ++i;
      }
    } else if (r.contains("states")) {
      int n = r["states"];
      int first = r.value("firstState", 0);
      for (int s = first; s < first + n; ++s) {
        json sr = r;
        if (r.contains("stateColors")) sr["color"] = r["stateColors"].at(std::size_t(s - first));
        add(name + std::to_string(s), sr, s - first);
      }
    } else {
      add(name, r, -1);
    }
  }

  fs::path out = outDir / b.file;
  PackageWriter w(out.string(), b.name, b.version);
  for (auto& [name, fr] : sprites) {
    auto& [fields, state] = fr;
    Vec2 pivot{0.5f, 0.5f};
    if (fields.contains("pivot")) pivot = {fields["pivot"].at(0).get<float>(), fields["pivot"].at(1).get<float>()};
    w.addSprite(name, render(fields, state), fields.value("pixelsPerUnit", 100.f), pivot, fields.value("label", ""));
  }
  std::map<std::string, std::vector<std::string>> sheets;
  for (auto& sh : recipe.value("sheets", json::array())) {
    std::string name = sh.at("name");
    std::vector<std::string> members;
    if (sh.contains("prefix")) {
      for (int i = 0; i < sh.at("count").get<int>(); ++i) members.push_back(sh["prefix"].get<std::string>() + std::to_string(i));
    } else {
      members = sh.at("sprites").get<std::vector<std::string>>();
    }
    for (auto& m : members)
      if (!sprites.count(m)) throw Fail("sheet " + name + " names a sprite that is not in the package: " + m);
    if (!sheets.emplace(name, members).second) throw Fail("sheet " + name + " is defined twice");
  }
  for (auto& [name, members] : sheets) w.addSheet(name, members);
  std::map<std::string, json> controllers;
  for (auto& c : recipe.value("controllers", json::array())) {
    std::string name = c.at("name");
    if (!controllers.emplace(name, c.at("controller")).second) throw Fail("controller " + name + " is defined twice");
  }
  for (auto& [name, c] : controllers) w.addController(name, c);
  w.finish();
  b.sprites = sprites.size();
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path outDir;
  std::vector<fs::path> recipes;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) outDir = argv[++i];
    else recipes.emplace_back(a);
  }
  if (outDir.empty() || recipes.empty()) {
    std::fprintf(stderr, "usage: orchava_packbuilder --out DIR recipe.json...\n");
    return 2;
  }
  std::sort(recipes.begin(), recipes.end());
  json record;
  record["format"] = ContentPackage::kFormatVersion;
  record["packages"] = json::object();
  try {
    fs::create_directories(outDir);
    for (auto& r : recipes) {
      Built b = buildPackage(r, outDir);
      std::string bytes;
      if (!Paths::readFile((outDir / b.file).string(), bytes)) throw Fail("cannot read back " + b.file);
      if (record["packages"].contains(b.name)) throw Fail("package " + b.name + " is built twice");
      record["packages"][b.name] = {{"file", b.file}, {"version", b.version}, {"size", bytes.size()},
                                    {"sha256", sha256Hex(bytes)}, {"sprites", b.sprites}};
    }
    std::string err;
    if (!Paths::writeFileAtomic((outDir / PackageManifest::kFileName).string(), record.dump(2) + "\n", &err))
      throw Fail(err);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orchava_packbuilder: %s\n", e.what());
    Glyphs::shutdown();
    return 1;
  }
  Glyphs::shutdown();
  return 0;
}
