// The home screen's five upgrade screens, one popup each over its shop's item rows: a grid of
// item buttons (picture, title, state dots, ✓ when full) beside the information area (title,
// the next state's picture, the coin and gem cost and the buy button, or the lock text).
#include <array>
#include <cmath>

#include "engine/storage/Prefs.h"
#include "engine/ui/UI.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/UiDatabase.h"
#include "game/scenes/HomeScenes.h"
#include "game/scenes/ShopRegistry.h"
#include "game/scenes/UiKit.h"
#include "game/shell/PanelsManager.h"
#include "game/shell/PlayingShop.h"
#include "game/shell/Services.h"
#include "game/upgrades/ShopUpdate.h"

namespace orchava::scenes {

using namespace ov;
namespace pal = kit::palette;
using namespace shop_update_button;

namespace {

constexpr Color kButton = Color::rgb8(255, 236, 200);
constexpr Color kBuy = Color::rgb8(60, 140, 220);
constexpr Color kFull = Color::rgb8(40, 150, 60);
constexpr Vec2 kCard{1560, 840};
constexpr Vec2 kCell{170, 150};
// Five cells of 170 with gaps of 8 span 882, which fits the 890-wide grid node. Centred at -300,
// the cells end at x 141, clear of the information area that starts at 220, so a sixth column
// needs a new layout.
constexpr int kColumns = 5;

// Labels made here do not take taps, so a tap on a picture's title or a state mark reaches the
// button below it.
Text* quietLabel(const std::string& name, GameObject* parent, const std::string& text, int size, Vec2 box, Vec2 pos,
                 Color c, bool bold = false) {
  Text* t = kit::label(name, parent, text, size, box, pos, c, bold);
  t->raycastTarget = false;
  return t;
}

// One item button; its children in the order the screen reads them.
GameObject* buildButton(GameObject* grid, const upgrades::ItemSpec& item, Vec2 pos, ShopUpdate* screen) {
  // The panel is named by the item's code, and its children are added by fixed position: face 0,
  // dots 1, values 2, full mark 3. A new child belongs after these, or the later indexes shift.
  Image* bg = kit::panel(item.code, grid, kCell, pos, kButton, 22);
  GameObject* b = bg->gameObject();
  // 0: picture and title
  GameObject* face = kit::node("Face", b, kCell);
  Image* pic = kit::node("Picture", face, {70, 70}, {0, 30})->addComponent<Image>();
  pic->preserveAspect = true;
  pic->raycastTarget = false;
  Text* title = quietLabel("Title", face, item.title, 20, {kCell.x - 10, 44}, {0, -26}, pal::title, true);
  title->setTerm(item.title);
  // The title doubles as its own term. If the text is empty after setTerm, the plain title is put
  // back so the button is not left without a name.
  if (title->text.empty()) title->text = item.title;
  // 1: two state dots
  GameObject* dots = kit::node("Dots", b, {60, 20}, {0, -60});
  // The dots sit either side of the centre, at x -14 and 14, and both start empty.
  for (int i = 0; i < 2; ++i) {
    Image* d = kit::node("Dot" + std::to_string(i), dots, {18, 18}, {-14.f + 28.f * float(i), 0})->addComponent<Image>();
    d->sprite = screen->dotEmptySprite;
    d->raycastTarget = false;
  }
  // 2: the value holder
  GameObject* values = kit::node("Values", b, {10, 10});
  // These texts hold values and are not meant to be seen: their holder is hidden, and the click
  // below passes that holder to ButtonClick.
  for (const char* n : {"Status", "State", "Unlock"}) quietLabel(n, values, "0", 10, {10, 10}, {}, pal::body);
  values->setActive(false);
  // 3: the fully-upgraded mark
  Text* full = quietLabel("Full", b, "\xE2\x9C\x93", 30, {60, 30}, {0, -58}, kFull, true);
  full->gameObject()->setActive(false);
  bg->sprite = screen->buttonDisableSprite;
  Ref<ShopUpdate> owner(screen);
  Ref<GameObject> info(values);
  // The click reaches the screen through a Ref and does nothing when that gives null, so the
  // button does not depend on the screen still being there.
  b->addComponent<Button>()->onClick.addListener(kit::clicking([owner, info] {
    if (ShopUpdate* s = owner.get()) s->ButtonClick(info.get());
  }));
  return b;
}

// Here make puts the shop's own ShopUpdate on the popup root, and its shopNumber then selects the
// item table. The connection may be null, when the caller has no file for the shop.
GameObject* buildScreen(GameObject* parent, ShopUpdate* (*make)(GameObject*), ConnectDBBase* connection,
                        UiDatabase* wallet) {
  kit::Popup p = kit::popup("ShopUpdatePanel", parent, kCard, -40);
  ShopUpdate* s = make(p.root);
  s->db = connection;
  s->db1 = wallet;
  // The sprites must be set before the grid is built, because buildButton copies
  // buttonDisableSprite and dotEmptySprite from the screen as it makes each button.
  s->buttonDisableSprite = Sprites::roundedPanel(170, 150, 22, Color::rgb8(200, 190, 175));
  s->buttonSelectDisableSprite = Sprites::roundedPanel(170, 150, 22, Color::rgb8(170, 150, 130));
  s->buttonActiveSprite = Sprites::roundedPanel(170, 150, 22, kButton);
  s->buttonSelectActiveSprite = Sprites::roundedPanel(170, 150, 22, Color::rgb8(255, 200, 110));
  s->dotFillSprite = Sprites::circle(18, Color::rgb8(240, 140, 40));
  s->dotEmptySprite = Sprites::circle(18, Color::rgb8(150, 140, 130));
  // The result is dereferenced at once, so every screen that make can return needs a number with
  // an entry in the upgrade tables.
  const upgrades::ShopUpgradeSpec& row = *upgrades::shopSpec(s->shopNumber());
  // The number is known only after make has run, so the popup is renamed here; shop 2 gives
  // ShopUpdatePanel2.
  p.root->name = std::string("ShopUpdatePanel") + std::to_string(s->shopNumber());

  GameObject* card = p.card;
  kit::label("Heading", card, "Upgrades", 58, {800, 80}, {0, kCard.y / 2 - 55}, pal::title, true)->setTerm("Upgrades");
  // The grid on the left, in table order, the extra button last.
  GameObject* grid = kit::node("Items", card, {kColumns * kCell.x + 40, 700}, {-300, -10});
  // Turns a running index into a cell centre, filling rows from the left. Index 0 gives (-356,
  // 270); index 7 is column 2 of row 1 and gives (0, 112).
  auto cellAt = [&](int i) {
    int c = i % kColumns, r = i / kColumns;
    return Vec2{(float(c) - (kColumns - 1) / 2.f) * (kCell.x + 8), 270 - float(r) * (kCell.y + 8)};
  };
  int i = 0;
  // The index i runs on into the next loop, so with eight table items the extra button takes index
  // 8, at (178, 112).
  for (const upgrades::ItemSpec& item : row.items) s->allButtons.push_back(buildButton(grid, item, cellAt(i++), s));
  // The extra stays out of allButtons and has a field of its own. That field holds one button, so
  // with several preference items the last one would be kept.
  for (const upgrades::ItemSpec& item : row.prefItems) {
    // The cola machine is sold here only; the bouquet maker here and in the kitchen panel.
    s->extraButton = buildButton(grid, item, cellAt(i++), s);
    // Replaces the disabled look that buildButton gives each button, so the extra one starts as
    // active.
    s->extraButton->getComponent<Image>()->sprite = s->buttonActiveSprite;
  }

  // The information area on the right.
  GameObject* info = kit::panel("Information", card, {520, 660}, {480, -40}, Color::rgb8(255, 244, 220), 30)->gameObject();
  s->titleObject = kit::node("TitleObject", info, {500, 80}, {0, 290});
  s->informationTitleText = quietLabel("Title", s->titleObject.get(), "", 40, {500, 80}, {}, pal::title, true);
  GameObject* unlocked = kit::node("UnlockedPanel", info, {500, 560}, {0, -60});
  Image* next = kit::node("NewUpdateImage", unlocked, {220, 220}, {0, 150})->addComponent<Image>();
  next->preserveAspect = true;
  next->raycastTarget = false;
  s->newUpdateImage = next;
  quietLabel("NextStep", unlocked, "Next step", 28, {400, 40}, {0, 10}, pal::body)->setTerm("Next step");
  kit::picture("CoinIcon", unlocked, "\xF0\x9F\xAA\x99", 56, {-170, -60});
  s->coinsUpdateText = quietLabel("Coins", unlocked, "0", 44, {160, 60}, {-70, -60}, pal::title, true);
  kit::picture("GemIcon", unlocked, "\xF0\x9F\x92\x8E", 56, {60, -60});
  s->gemsUpdateText = quietLabel("Gems", unlocked, "0", 44, {160, 60}, {160, -60}, pal::title, true);
  Ref<ShopUpdate> owner(s);
  // The handler passes no item, so what gets bought depends on the screen's own state when
  // updateItem runs.
  kit::button("UpgradeButton", unlocked, "Upgrade", {360, 110}, {0, -190}, kBuy, kit::clicking([owner] {
                if (ShopUpdate* u = owner.get()) u->updateItem();
              }))->holdsDoubleTap = true;
  s->unlockedPanel = unlocked;
  GameObject* locked = kit::node("LockedPanel", info, {500, 560}, {0, -60});
  kit::picture("LockIcon", locked, "\xF0\x9F\x94\x92", 120, {0, 120});
  s->unlocksLevelText = quietLabel("UnlocksLevelText", locked, "", 40, {480, 160}, {0, -60}, pal::title, true);
  // The locked and unlocked panels have the same place and size, so they would overlap if both
  // were shown. The screen starts with the offer.
  locked->setActive(false);
  s->lockedPanel = locked;
  // This is the object that carries newUpdateImage, so hiding one hides the other.
  s->displayImage = next->gameObject();

  Ref<GameObject> root(p.root);
  // Closes through the same panel stack that showShopUpdateScreen opens the popup on.
  Button* close = kit::closeCross(card, kCard, [root] { services::panelStack().ClosePanel(root.get()); });
  kit::setCloseButton(p.root, close);
  return p.root;
}

}  // namespace

// Makes one screen for each registered shop. A shop missing from files still gets its screen, with
// a null connection.
std::map<int, GameObject*> buildShopUpdateScreens(GameObject* panels, const std::map<int, ConnectDBBase*>& files,
                                                 UiDatabase* wallet) {
  std::map<int, GameObject*> screens;
  for (const ShopRow& row : shopRows()) {
    auto file = files.find(row.number);
    screens[row.number] = buildScreen(panels, row.addUpgradeScreen, file == files.end() ? nullptr : file->second, wallet);
  }
  return screens;
}

// The stored number goes through shopRow first, so an unknown one becomes the number of the row
// shopRow falls back to; looking it up directly would find no screen. If the map lacks the
// resulting number, nothing opens.
void showShopUpdateScreen(const std::map<int, Ref<GameObject>>& screens) {
  auto screen = screens.find(shopRow(shell::PlayingShop::number()).number);
  if (screen != screens.end()) services::panelStack().ShowPanel(screen->second.get());
}

}  // namespace orchava::scenes
