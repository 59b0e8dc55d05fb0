/*
 * Turns a string with markup into styled runs, wraps them into lines, shrinks the font until the
 * block fits its box, and composes the lines into one texture. Drawing, the reported bounds and
 * the link test all go through place, which settles the pixel size and wrap width, so they agree
 * on where lines break. Sizes inside a block are whole screen pixels counted down from its top,
 * while boxes and origins on the screen have y pointing up.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/render/Glyphs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ov {

// Shared by all texts; while it is unset, refreshTerm leaves the text as it is.
std::function<std::string(const std::string&)> Text::localize;

// ---------------------------------------------------------------- markup
bool RichText::parseColor(const std::string& raw, Color& out) {
  std::string s = raw;
  // Takes off one pair of matching quotes, so "red" in quotes and bare red read the same.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
  if (!s.empty() && s[0] == '#') {
    std::string h = s.substr(1);
    // Length and digits are checked first because std::stoi throws on text that is not a number.
    if (h.size() != 6 && h.size() != 8) return false;
    for (char ch : h)
      if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
    auto byteAt = [&](std::size_t i) { return std::stoi(h.substr(i, 2), nullptr, 16); };
    // Six digits mean full alpha; #FF000080 is red with alpha 128 of 255.
    out = Color::rgb8(byteAt(0), byteAt(2), byteAt(4), h.size() == 8 ? byteAt(6) : 255);
    return true;
  }
  static const std::map<std::string, Color> names = {
      {"aqua", Color::rgb8(0, 255, 255)},     {"black", Color::rgb8(0, 0, 0)},
      {"blue", Color::rgb8(0, 0, 255)},       {"brown", Color::rgb8(165, 42, 42)},
      {"cyan", Color::rgb8(0, 255, 255)},     {"darkblue", Color::rgb8(0, 0, 160)},
      {"fuchsia", Color::rgb8(255, 0, 255)},  {"green", Color::rgb8(0, 128, 0)},
      {"grey", Color::rgb8(128, 128, 128)},   {"gray", Color::rgb8(128, 128, 128)},
      {"lightblue", Color::rgb8(173, 216, 230)}, {"lime", Color::rgb8(0, 255, 0)},
      {"magenta", Color::rgb8(255, 0, 255)},  {"maroon", Color::rgb8(128, 0, 0)},
      {"navy", Color::rgb8(0, 0, 128)},       {"olive", Color::rgb8(128, 128, 0)},
      {"orange", Color::rgb8(255, 165, 0)},   {"purple", Color::rgb8(128, 0, 128)},
      {"red", Color::rgb8(255, 0, 0)},        {"silver", Color::rgb8(192, 192, 192)},
      {"teal", Color::rgb8(0, 128, 128)},     {"white", Color::rgb8(255, 255, 255)},
      {"yellow", Color::rgb8(255, 255, 0)}};
  std::string lower;
  for (char ch : s) lower += char(std::tolower(static_cast<unsigned char>(ch)));
  auto it = names.find(lower);
  if (it == names.end()) return false;
  out = it->second;
  return true;
}

std::vector<TextRun> RichText::parse(const std::string& s, Color base, bool baseBold) {
  std::vector<TextRun> runs;
  // The first entry of each stack is the base style. The closing tags check for size() > 1, so a
  // stray one cannot pop it and back() stays valid.
  std::vector<Color> colors{base};
  std::vector<std::string> links{""};
  int boldDepth = 0;
  std::string cur;
  // Closes the text gathered so far in the style now in force, so each tag has to call it before
  // changing a stack or the bold depth. Neighbours with equal style are merged, which keeps an
  // empty pair of tags from splitting a run.
  auto flush = [&] {
    if (cur.empty()) return;
    TextRun r{cur, colors.back(), baseBold || boldDepth > 0, links.back()};
    if (!runs.empty() && runs.back().color == r.color && runs.back().bold == r.bold && runs.back().link == r.link)
      runs.back().text += cur;
    else runs.push_back(r);
    cur.clear();
  };
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '<') {
      std::size_t close = s.find('>', i + 1);
      if (close != std::string::npos) {
        std::string tag = s.substr(i + 1, close - i - 1);
        bool handled = false;
        Color c;
        if (tag.rfind("color=", 0) == 0 && parseColor(tag.substr(6), c)) {
          flush();
          colors.push_back(c);
          handled = true;
        } else if (tag == "/color" && colors.size() > 1) {
          flush();
          colors.pop_back();
          handled = true;
        } else if (tag.rfind("link=", 0) == 0 && tag.size() > 5) {
          std::string id = tag.substr(5);
          if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front())
            id = id.substr(1, id.size() - 2);
          flush();
          links.push_back(id);
          handled = true;
        } else if (tag == "/link" && links.size() > 1) {
          flush();
          links.pop_back();
          handled = true;
        } else if (tag == "b") {
          flush();
          ++boldDepth;
          handled = true;
        } else if (tag == "/b" && boldDepth > 0) {
          flush();
          --boldDepth;
          handled = true;
        }
        if (handled) {
          i = close + 1;
          continue;
        }
      }
    }
    // An unknown tag, a colour that does not parse or a lone '<' ends up here and is shown as
    // plain text.
    cur += s[i++];
  }
  flush();
  return runs;
}

// Goes through parse, so exactly the tags that would be handled are removed and others stay. The
// colour passed in has no effect on the result.
std::string RichText::strip(const std::string& s) {
  std::string out;
  for (auto& r : parse(s, Color::white())) out += r.text;
  return out;
}

// ---------------------------------------------------------------- Text
void Text::setTerm(const std::string& t) {
  term = t;
  // Forgets the last translation; otherwise refreshTerm could take the text now shown for one set
  // by hand and drop the new term.
  termText_.clear();
  refreshTerm();
}

void Text::refreshTerm() {
  if (term.empty() || !localize) return;
  // The text no longer equals the last translation, so it was set directly since then: the term is
  // given up and that text stays.
  if (!termText_.empty() && text != termText_) {
    term.clear();
    termText_.clear();
    return;
  }
  text = termText_ = localize(term);
}

namespace {

struct Piece {
  std::string text;
  Color color;
  bool bold;
  std::string link;
  // Pixels: x from the start of the line, w the measured width.
  int x, w;
};
struct Line {
  std::vector<Piece> pieces;
  int width = 0;
};

int measure(const std::string& s, int px, bool bold) { return Glyphs::measureText(s, px, bold).width; }

// Greedy word wrap of styled runs into lines no wider than maxWidth (< 0: no limit).
std::vector<Line> layout(const std::vector<TextRun>& runs, int px, int maxWidth) {
  // Begins with one empty line, so lines.back() is valid and an empty text still has a line's
  // height.
  std::vector<Line> lines(1);
  auto place = [&](const std::string& word, const TextRun& run) {
    Line& ln = lines.back();
    int w = measure(word, px, run.bold);
    // A word in the same style joins the last piece, which is measured again as a whole because
    // its width can differ from the sum of its words.
    if (!ln.pieces.empty() && ln.pieces.back().color == run.color && ln.pieces.back().bold == run.bold &&
        ln.pieces.back().link == run.link) {
      Piece& p = ln.pieces.back();
      p.text += word;
      p.w = measure(p.text, px, run.bold);
      ln.width = p.x + p.w;
    } else {
      ln.pieces.push_back({word, run.color, run.bold, run.link, ln.width, w});
      ln.width += w;
    }
  };
  for (const auto& run : runs) {
    std::size_t i = 0;
    const std::string& t = run.text;
    while (i < t.size()) {
      if (t[i] == '\n') {
        lines.emplace_back();
        ++i;
        continue;
      }
      // A word with the spaces before it.
      std::size_t j = i;
      while (j < t.size() && t[j] == ' ') ++j;
      while (j < t.size() && t[j] != ' ' && t[j] != '\n') ++j;
      // "ab cd" splits into "ab" and " cd", so the space is measured with the word it precedes.
      std::string word = t.substr(i, j - i);
      i = j;
      // With a limit of 100 and a line of 70, a word of 30 stays and one of 31 wraps. An empty
      // line takes a word of any width, so one wider than the box overflows rather than leaving a
      // blank line before it.
      if (maxWidth >= 0 && lines.back().width > 0 &&
          lines.back().width + measure(word, px, run.bold) > maxWidth) {
        lines.emplace_back();
        // Spaces at the break are dropped; a word of spaces only leaves just the new line.
        std::size_t k = word.find_first_not_of(' ');
        word = k == std::string::npos ? std::string() : word.substr(k);
        if (word.empty()) continue;
      }
      place(word, run);
    }
  }
  return lines;
}

// A laid-out text: its lines, the block's size in pixels and the line step.
struct Block {
  std::vector<Line> lines;
  // At least 1 each, so a block without text or font still has a valid size.
  int width = 1, height = 1, skip = 1;
  int align = 0;  // 0 left, 1 centre, 2 right
  // In a block 100 wide, a line of 60 starts at 0, 20 or 40.
  int lineX(const Line& l) const { return align == 0 ? 0 : align == 1 ? (width - l.width) / 2 : width - l.width; }
};

Block block(const std::vector<Line>& lines, int px, float spacing, int align) {
  Block b;
  b.lines = lines;
  b.align = align;
  TTF_Font* f = Glyphs::textFont(px, false);
  if (!f) return b;
  b.skip = std::max(1, int(std::lround(TTF_FontLineSkip(f) * spacing)));
  // The last line counts with its full height, the others with the step: three lines at font
  // height 18 and step 20 make 58.
  b.height = TTF_FontHeight(f) + b.skip * int(lines.size() - 1);
  for (auto& l : lines) b.width = std::max(b.width, l.width);
  return b;
}

// The height of the drawn block: the lines and what taller scripts need above and below them.
int drawnHeight(const Block& b, int px) {
  // The largest extra above and below is added once for the whole block, not for each line.
  int above = 0, below = 0;
  for (const Line& l : b.lines)
    for (const Piece& p : l.pieces) {
      Glyphs::Extent e = Glyphs::measureText(p.text, px, p.bold);
      above = std::max(above, e.above);
      below = std::max(below, e.below);
    }
  return b.height + above + below;
}

SurfacePtr compose(const Block& b, int px) {
  if (!Glyphs::textFont(px, false)) return nullptr;
  // Scripts taller than the text font's line (Devanagari) get room above and below the block.
  int above = 0;
  for (const Line& l : b.lines)
    for (const Piece& p : l.pieces) above = std::max(above, Glyphs::measureText(p.text, px, p.bold).above);
  auto out = Glyphs::makeSurface(b.width, drawnHeight(b, px));
  if (!out) return nullptr;
  for (std::size_t i = 0; i < b.lines.size(); ++i) {
    const Line& l = b.lines[i];
    int x0 = b.lineX(l);
    for (const Piece& p : l.pieces) {
      // Rendered opaque; draw applies the fade to the finished texture.
      auto s = Glyphs::renderText(p.text, px, Color{p.color.r, p.color.g, p.color.b, 1}, p.bold);
      if (!s) continue;
      SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);  // pieces do not overlap; keep their alpha
      // Raised by the piece's own extra: if above is 6, a piece needing 6 starts at 0 and one
      // needing none at 6, so both sit on the same line.
      SDL_Rect dst{x0 + p.x, above + int(i) * b.skip - Glyphs::measureText(p.text, px, p.bold).above, s->w, s->h};
      SDL_BlitSurface(s.get(), nullptr, out.get(), &dst);
    }
  }
  return out;
}

// The runs of a text; white ones (for an outline, tinted when drawn) when `white`.
std::vector<TextRun> runsOf(const Text& t, bool white = false) {
  Color base{t.color.r, t.color.g, t.color.b, 1};
  auto runs = t.richText ? RichText::parse(t.text, base, t.bold) : std::vector<TextRun>{TextRun{t.text, base, t.bold, ""}};
  // Overrides markup colours too, so that the tint alone decides the outline's colour.
  if (white)
    for (auto& r : runs) r.color = Color::white();
  return runs;
}

// A text too big for its box at its own size is drawn smaller until it fits (a word wider than
// the box, more lines than its height holds, a long translation), down to a floor below which it
// would not read; the result is kept until the text, its size or its box change.
struct FitKey {
  // A new setting that changes the measured size has to join this key, or fitCached goes on
  // returning the old fit.
  std::string text;
  int px = 0, wrap = -1, boxW = 0, boxH = 0;
  bool bold = false, rich = true;
  float spacing = 1;
  bool operator==(const FitKey&) const = default;
};
struct Fitted {
  int px = 0, w = 0, h = 0;
};

// Tries the full size, then the floor, then searches by halving between them. Each try wraps the
// text anew, since a smaller font also changes where lines break.
Fitted fit(const Text& t, int px, int wrap, Rect box) {
  auto runs = runsOf(t);
  auto at = [&](int p) {
    Block b = block(layout(runs, p, wrap), p, t.lineSpacing, 0);
    return Fitted{p, b.width, drawnHeight(b, p)};
  };
  // The box is rounded up, as the wrap width is in place, so a line that fills the wrap width
  // passes.
  auto fits = [&](const Fitted& f) { return f.w <= int(std::ceil(box.w)) && f.h <= int(std::ceil(box.h)); };
  Fitted best = at(px);
  if (fits(best)) return best;
  // Size 40 may shrink to 20 and size 12 to 8; size 6 is below the floor already and stays 6.
  int lo = std::min(px, std::max(8, px / 2)), hi = px - 1;  // the floor, and the largest size left
  best = at(lo);
  // Too big even at the floor: it is drawn at that size and runs over the box.
  if (!fits(best)) return best;
  while (lo < hi) {  // the largest size that fits
    // Rounded up so that lo = mid makes progress: with lo 20 and hi 21, rounding down would try 20
    // for ever.
    int mid = (lo + hi + 1) / 2;
    if (Fitted f = at(mid); fits(f)) {
      best = f;
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

// What draw and linkAt share: the pixel size (after fitting), wrap width and the block's place
// in the rect.
struct Placement {
  Rect box;
  // h is 0 left, 1 centre, 2 right; v is 0 top, 1 middle, 2 bottom.
  int px = 0, wrap = -1, h = 0, v = 0;
  Fitted drawn;
};

Fitted fitCached(const Text& t, int px, int wrap, Rect box) {
  // Keyed by address, but the stored key is compared as well, so another text at a reused address
  // does not get the old result.
  static thread_local std::map<const Text*, std::pair<FitKey, Fitted>> memo;
  FitKey k{t.text, px, wrap, int(std::ceil(box.w)), int(std::ceil(box.h)), t.bold, t.richText, t.lineSpacing};
  auto it = memo.find(&t);
  if (it != memo.end() && it->second.first == k) return it->second.second;
  // Entries of destroyed texts are not removed one by one; clearing the whole map bounds its size,
  // at the cost of fitting again.
  if (memo.size() > 4096) memo.clear();
  Fitted f = fit(t, px, wrap, box);
  memo[&t] = {k, f};
  return f;
}

bool place(const Text& t, Canvas* cv, Placement& pl) {
  if (!cv) return false;
  pl.box = t.screenRect();
  float scale = std::abs(t.gameObject()->lossyScale().y) * cv->screenScale();
  // Font size 30 on a canvas at half scale asks for 15 pixels.
  pl.px = int(std::lround(float(t.fontSize) * scale));
  if (pl.px < 1 || pl.box.w <= 0) return false;
  pl.wrap = t.horizontalOverflow == Overflow::Wrap ? int(std::ceil(pl.box.w)) : -1;
  // Without a font drawn.px stays 0, which Text::drawn reports as nothing drawn.
  if (Glyphs::textFont(pl.px, false)) {
    pl.drawn = fitCached(t, pl.px, pl.wrap, pl.box);
    pl.px = pl.drawn.px;
  }
  // The alignment counts by rows of three: value 5 gives h = 2 and v = 1, right and middle.
  pl.h = int(t.alignment) % 3;
  pl.v = int(t.alignment) / 3;
  return true;
}

Vec2 blockOrigin(const Placement& pl, float tw, float th) {  // bottom-left of the block
  // y points up, so top alignment subtracts the block's height from the box's upper edge: upper
  // edge 500 and height 60 give 440.
  const Rect& box = pl.box;
  float x = pl.h == 0 ? box.x : pl.h == 1 ? box.x + (box.w - tw) / 2 : box.xMax() - tw;
  float y = pl.v == 0 ? box.yMax() - th : pl.v == 1 ? box.y + (box.h - th) / 2 : box.y;
  return {x, y};
}

}  // namespace

void Text::draw(Renderer& r, const DrawContext& ctx) {
  if (text.empty()) return;
  Placement pl;
  if (!rectTransform() || !place(*this, ctx.canvas, pl)) return;
  Color c = finalColor(ctx);
  if (c.a <= 0) return;
  auto texture = [&](bool white, int* tw, int* th) {
    // Whatever changes the composed pixels must be in this key, or a stale texture is shown.
    // Colour is included because it is baked into the pixels; alpha and tint are left out, so a
    // fade keeps the same key. The separator keeps neighbouring fields from running together.
    std::string key = cat(text, "\x1f", pl.px, "\x1f", bold, "\x1f", richText, "\x1f", color.r, ",", color.g, ",",
                          color.b, "\x1f", pl.wrap, "\x1f", pl.h, "\x1f", lineSpacing, "\x1f", white);
    return r.cachedTexture(
        key,
        [&] { return compose(block(layout(runsOf(*this, white), pl.px, pl.wrap), pl.px, lineSpacing, pl.h), pl.px); },
        tw, th);
  };
  int tw = 0, th = 0;
  SDL_Texture* t = texture(false, &tw, &th);
  if (!t) return;
  Vec2 o = blockOrigin(pl, float(tw), float(th));
  Vec2 pc = pl.box.center();
  auto put = [&](SDL_Texture* tex, Vec2 offset, Color mod) {
    SDL_FRect d = Renderer::toSdl({o.x + offset.x, o.y + offset.y, float(tw), float(th)});
    // Rotation about the rect's centre, like the other widgets.
    SDL_FPoint centre{pc.x + offset.x - d.x, (float(Screen::height) - pc.y - offset.y) - d.y};
    // The engine's angles run counter-clockwise and SDL's clockwise, hence the minus.
    r.copyTexture(tex, d, -double(screenRotation()), centre, mod);
  };
  // Drawn first, so the text itself covers the middle. The white copy has the same layout, so tw
  // and th hold for it too.
  if (auto* ol = getComponent<Outline>(); ol && ol->enabled())
    if (SDL_Texture* w = texture(true, nullptr, nullptr)) {
      // The distance is in the text's own units, like its font size.
      float k = std::abs(gameObject()->lossyScale().y) * ctx.canvas->screenScale();
      Vec2 d{ol->effectDistance.x * k, ol->effectDistance.y * k};
      // Multiplied by the text's final alpha, so the outline fades along with it.
      Color oc{ol->effectColor.r, ol->effectColor.g, ol->effectColor.b, ol->effectColor.a * c.a};
      for (Vec2 off : {Vec2{d.x, d.y}, Vec2{-d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, -d.y}}) put(w, off, oc);
    }
  // Only the tint is passed, not c's colour: the text's own colour is in the texture already and
  // would count twice.
  put(t, {0, 0}, {ctx.tint.r, ctx.tint.g, ctx.tint.b, c.a});
}

Text::Drawn Text::drawn() const {
  RectTransform* rt = rectTransform();
  Placement pl;
  if (text.empty() || !rt || !place(*this, rt->canvas(), pl) || pl.drawn.px <= 0) return {};
  float w = float(pl.drawn.w), h = float(pl.drawn.h);
  Vec2 o = blockOrigin(pl, w, h);
  return {pl.drawn.px, w, h, {o.x, o.y, w, h}};
}

std::string Text::linkAt(Vec2 screen) const {
  // Cheap way out for texts without links, before any layout is done.
  if (text.empty() || !richText || text.find("<link") == std::string::npos) return "";
  RectTransform* rt = rectTransform();
  Placement pl;
  if (!rt || !place(*this, rt->canvas(), pl)) return "";
  // Uses the size after fitting, so the lines break where draw breaks them.
  Block b = block(layout(runsOf(*this), pl.px, pl.wrap), pl.px, lineSpacing, pl.h);
  Vec2 o = blockOrigin(pl, float(b.width), float(b.height));
  float top = o.y + float(b.height);
  for (std::size_t i = 0; i < b.lines.size(); ++i) {
    const Line& l = b.lines[i];
    float y1 = top - float(i) * float(b.skip), y0 = y1 - float(b.skip);
    if (screen.y < y0 || screen.y > y1) continue;
    for (const Piece& p : l.pieces) {
      float x0 = o.x + float(b.lineX(l) + p.x);
      if (!p.link.empty() && screen.x >= x0 && screen.x <= x0 + float(p.w)) return p.link;
    }
  }
  return "";
}

}  // namespace ov
