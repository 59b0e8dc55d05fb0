/*
 * Builds the grid of level buttons once, then opens and closes it as the panel is enabled and
 * disabled. Opening reaches up to the playing shop's main level and draws stars from that shop's
 * `HomeView`; disabling puts every button back to its locked look. The helpers rely on one button
 * layout: child 0 holds the stars, child 1 is the lock, and the lock's first child is the number.
 * A click goes the other way, from the number's text through the parent grid to `UiGamaManager`.
 * The booster help runs beside this as numbered steps.
 */
#include "game/home/LevelManager.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/PlayingShop.h"
#include "game/shell/SceneRoles.h"

namespace orchava {

namespace {

constexpr const char* kStarFill = "levels_panel_star_fill";
constexpr const char* kStarEmpty = "levels_panel_empty_star";
constexpr const char* kLockButton = "levels_panel_lock_button";


// Null for a missing parent or index, so lookups can be chained, as in `numberOf`, without a check
// at each level.
ov::GameObject* childAt(ov::GameObject* go, std::size_t i) { return go && i < go->childCount() ? go->child(i) : nullptr; }

void setSprite(ov::GameObject* go, const char* name) {
  if (auto* img = go ? go->getComponent<ov::Image>() : nullptr) img->sprite = AssetBundleManager::uiAsset(name);
}

void setInteractable(ov::GameObject* go, bool on) {
  if (auto* b = go ? go->getComponent<ov::Button>() : nullptr) b->interactable = on;
}

// The lock overlay of a button, and its number text.
ov::GameObject* lockOf(ov::GameObject* button) { return childAt(button, 1); }
ov::GameObject* numberOf(ov::GameObject* button) { return childAt(lockOf(button), 0); }

// The lock is faded rather than deactivated because the number is its child and would disappear
// with it.
void setOverlayAlpha(ov::GameObject* lock, float alpha) {
  if (auto* img = lock ? lock->getComponent<ov::Image>() : nullptr) img->color = ov::Color(1, 1, 1, alpha);
}

void setStars(ov::GameObject* button, std::array<const char*, 3> names) {
  ov::GameObject* stars = childAt(button, 0);
  for (std::size_t i = 0; i < 3; ++i) setSprite(childAt(stars, i), names[i]);
}

// The grid's help texts of steps 0 to 2 (the same as the level target panel's).
const char* const kHelpTexts[] = {"Use this Booster to Freeze Game Time..!!", "Use this booster to get extra crops..!!",
                                  "Use this booster to visit VIP Customers in your shops..!!"};

}  // namespace

void LevelManager::start() { createButtons(); }

void LevelManager::onEnable() {
  // Before `createButtons` has run there is nothing to open; it calls `openLevels` itself when it
  // finishes.
  if (isButtonsCreaded) openLevels();
  disarmBoosters();
}

// `openLevels` only opens buttons and never locks one, so the reset has to happen here. Without
// it, going from main level 12 to a shop at 3 would leave levels 4 to 12 open.
void LevelManager::onDisable() {
  setShown(boostersHelp, false);
  for (const ov::Ref<ov::GameObject>& ref : allLevelButtons) {
    ov::GameObject* button = ref.get();
    if (!button) continue;
    setInteractable(button, false);
    ov::GameObject* lock = lockOf(button);
    setSprite(lock, kLockButton);
    setInteractable(lock, false);
    setOverlayAlpha(lock, 1);
    if (ov::GameObject* number = numberOf(button)) number->setActive(false);
    setStars(button, {kStarEmpty, kStarEmpty, kStarEmpty});
  }
}

void LevelManager::createButtons() {
  isButtonsCreaded = true;
  ov::GameObject* parent = levelButtonParent.get();
  for (int level = 1; level <= UiGamaManager::kHighestLevel; ++level) {
    ov::GameObject* button = ov::engine().instantiate(levelButton, parent);
    // Stopping here keeps the list free of gaps, so element i stays level i + 1, which
    // `openLevels` relies on.
    if (!button) return;
    button->name = "Level" + std::to_string(level);
    button->localPosition = {};
    button->localRotation = 0;
    button->localScale = ov::Vec3::one();
    setStars(button, {kStarEmpty, kStarEmpty, kStarEmpty});
    setOverlayAlpha(lockOf(button), 1);
    if (ov::GameObject* number = numberOf(button)) {
      // Plain digits matter: `levelButtonClicked` parses this text to learn which level was
      // chosen.
      if (auto* t = number->getComponent<ov::Text>()) t->text = std::to_string(level);
      number->setActive(false);
    }
    allLevelButtons.emplace_back(button);
    fillStars(button, level);
  }
  openLevels();
}

void LevelManager::openLevels() {
  const ShopRow* shop = shell::PlayingShop::row();
  if (ov::Text* name = shopNameText.get())
    if (const ShopPackage* package = shop ? shop->package : nullptr) {
      name->setTerm(package->title);
      if (name->text.empty()) name->text = package->title;  // a name the term table lacks reads as it is
    }
  // A main level of 3 opens elements 0 to 2, and 0 opens none. The loop also stops at the number
  // of buttons that were really created.
  int main = std::min(mainLevelOf(shell::PlayingShop::number()), UiGamaManager::kHighestLevel);
  for (int level = 1; level <= main && std::size_t(level) <= allLevelButtons.size(); ++level) {
    ov::GameObject* button = allLevelButtons[std::size_t(level - 1)].get();
    if (!button) continue;
    setInteractable(button, true);
    ov::GameObject* lock = lockOf(button);
    setOverlayAlpha(lock, 0);
    setInteractable(lock, true);
    if (ov::GameObject* number = numberOf(button)) number->setActive(true);
    fillStars(button, level);
  }
}

// Level 5 reads element 4 of the view's stars; a value of 2 gives two filled stars and an empty
// one. Without a view or a row for the level, the button keeps the stars it has.
void LevelManager::fillStars(ov::GameObject* button, int level) {
  std::shared_ptr<HomeView> view = viewOf(shell::PlayingShop::number());
  if (!view || !view->present() || level < 1) return;
  std::vector<int> stars = view->levelStars();
  if (std::size_t(level) > stars.size()) return;
  switch (stars[std::size_t(level - 1)]) {
    case 3: setStars(button, {kStarFill, kStarFill, kStarFill}); break;
    case 2: setStars(button, {kStarFill, kStarFill, kStarEmpty}); break;
    case 1: setStars(button, {kStarFill, kStarEmpty, kStarEmpty}); break;
    // Other values, 0 included, draw nothing and rely on the empty stars set by `createButtons` or
    // `onDisable`.
    default: break;
  }
}

void LevelManager::disarmBoosters() {
  UiGamaManager* home = this->home.get();
  if (!home) return;
  BoosterToggles& toggles = home->roles.boostersRole();
  // Asks first, so that `enableBooster` is called just for toggles that report themselves armed.
  for (const ov::Ref<ov::GameObject>& toggle : boosters)
    if (toggle && toggles.isBoosterArmed(toggle.get())) toggles.enableBooster(toggle.get());
}

// ------------------------------------------------------------------ booster help of the grid

void LevelManager::EnableBoosterTapHelp(int step) {
  // Each step depends on the help being shown already, so `CheckBoostersHelp` must show it before
  // asking for step 0.
  if (!ov::shown(boostersHelp.get())) return;
  if (UiGamaManager* h = home.get()) setShown(h->CoinsToCollectHint, false);
  const std::array<ov::Ref<ov::GameObject>*, 3> covers = {&FreezeBoosterTapHelpImage, &ExtraCropBoosterTapHelpImage,
                                                          &VIPBoosterTapHelpImage};
  const std::array<ov::Ref<ov::GameObject>*, 3> hands = {&FreezeBoosterTapHelpHand, &ExtraCropBoosterTapHelpHand,
                                                         &VIPBoosterTapHelpHand};
  // Steps 0 to 2 each point at one booster. Step 1 covers the freeze and VIP boosters, uncovers
  // extra crops and shows only its hand.
  if (step >= 0 && step <= 2) {
    for (int k = 0; k < 3; ++k) {
      setShown(*covers[std::size_t(k)], k != step);
      setShown(*hands[std::size_t(k)], k == step);
    }
    UiGamaManager::showTerm(BoosterTapHelpCharacterText.get(), kHelpTexts[step]);
  } else if (step == 3) {
    // Step 3 ends the help: covers and hands go, then the help itself, and the home controller is
    // told it is completed.
    for (int k = 0; k < 3; ++k) {
      setShown(*covers[std::size_t(k)], false);
      setShown(*hands[std::size_t(k)], false);
    }
    setShown(boostersHelp, false);
    if (UiGamaManager* h = home.get()) h->SetBoosterHelpCompleted();
  } else if (step == 4) {
    // Step 4 lifts the covers only; the hands, the text and the help object stay as they are.
    for (auto* cover : covers) setShown(*cover, false);
  }
}

void LevelManager::CheckBoostersHelp(int level) {
  // The help level matters in shop 1 only; other shops go straight to showing the booster panel.
  if (shell::PlayingShop::number() == 1) {
    int n = UiGamaManager::boostersHelpLevel();
    if (level < n) {
      // Below the help level the booster panel is hidden and the grid's first child is moved to x
      // 0, keeping its y and z.
      if (ov::GameObject* first = childAt(gameObject(), 0)) {
        ov::Vec3 p = first->position();
        first->setPosition({0, p.y, p.z});
      }
      setShown(boosterPanel, false);
      return;
    }
    // The preference is read but not set here, so opening the help does not by itself mark it as
    // shown.
    if (level == n && ov::Prefs::getInt("isBoostersHelpShown") == 0) {
      setShown(boostersHelp, true);
      setShown(boosterPanel, true);
      EnableBoosterTapHelp(0);
      return;
    }
    // Does nothing unless the help is still showing, because of the check at the top of
    // `EnableBoosterTapHelp`.
    EnableBoosterTapHelp(4);
  }
  setShown(boosterPanel, true);
}

// Closing hides the help without calling `SetBoosterHelpCompleted`; only step 3 does that.
void LevelManager::HideBoosterHelpOnClose() { setShown(boostersHelp, false); }

// ------------------------------------------------------------------ level buttons

void LevelButtonClick::levelButtonClicked(ov::Text* text) {
  if (!text) return;
  const std::string& s = text->text;
  int level = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), level);
  // The whole text must be a number: "12" passes, while "12a" stops short of the end and an empty
  // text gives an error code. A number too large for int is refused as well.
  if (ec != std::errc() || end != s.data() + s.size()) {
    ov::Debug::logWarning(ov::cat("a level button carries no level number: '", s, "'"));
    return;
  }
  // The grid is found through the button's parents, so the buttons must stay somewhere below the
  // `LevelManager` object. Without a grid or its home the click is dropped.
  const LevelManager* grid = gameObject()->getComponentInParent<LevelManager>();
  if (UiGamaManager* home = grid ? grid->home.get() : nullptr) home->levelButtonClicked(level);
}

}  // namespace orchava
