#pragma once
// One shop's home-screen database view as the home screen uses it: the Veg view `UiDatabase`
// (shop 1) and the later shops' views (shops 2 to 5) read and write the same things under
// slightly different names, so the home screen reaches all five through this one interface.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace orchava {

class UiDatabase;

class HomeView {
 public:
  virtual ~HomeView() = default;
  // False once the view's component is gone (its scene unloaded).
  virtual bool present() const = 0;
  virtual int mainLevel() const = 0;
  // The current level as last read.
  virtual int currentLevel() const = 0;
  // Stars of every level row in stored order: element i is level i + 1.
  virtual std::vector<int> levelStars() const = 0;
  // Time and target coins of the level last read.
  virtual int levelTime() const = 0;
  virtual int levelTarget() const = 0;
  // `fetchMainTable`: the main level again (Veg: with the wallet totals; later shops: with the
  // current level).
  virtual void fetchMainTable() = 0;
  // The current level again (Veg `fetchCurrentPlayingLevel`; later shops `fetchMainTable`).
  virtual void fetchCurrentLevel() = 0;
  // `fetchingTheLevelDetails(level)`: time and target of that level.
  virtual void fetchLevel(int level) = 0;
  // `updateCurrentPlayingLevel(level)`: writes the current level, capped at 40.
  virtual void writeCurrentLevel(int level) = 0;
};

namespace homeview {

// Calls a read of a view and reports a failing file instead of letting it through: the home
// screen then goes on with the values the view held.
template <class F>
void guarded(const char* what, F&& f);

// The adapter over a view component with the home views' fields and operations: `mainLevel`,
// `unlockedLevelsStars`, `fetchMainTable()`,
// `fetchingTheLevelDetails(int)`, `updateCurrentPlayingLevel(int)`. Where the current level and
// the level's time and target are read differs: see VegOf and LaterShopOf.
template <class V>
class Of : public HomeView {
 public:
  explicit Of(V* view) : view_(view) {}
  bool present() const override { return bool(view_); }
  int mainLevel() const override { return view_ ? view_->mainLevel : 0; }
  std::vector<int> levelStars() const override {
    return view_ ? std::vector<int>(view_->unlockedLevelsStars.begin(), view_->unlockedLevelsStars.end())
                 : std::vector<int>{};
  }
  void fetchMainTable() override {
    if (V* v = view_.get()) guarded("fetchMainTable", [v] { v->fetchMainTable(); });
  }
  void fetchLevel(int level) override {
    if (V* v = view_.get()) guarded("fetchingTheLevelDetails", [v, level] { v->fetchingTheLevelDetails(level); });
  }
  void writeCurrentLevel(int level) override {
    if (V* v = view_.get()) v->updateCurrentPlayingLevel(level);
  }

 protected:
  ov::Ref<V> view_;
};

// Veg: the current level is `currentPlayingLevel`, read by `fetchCurrentPlayingLevel()`.
template <class V>
class VegOf final : public Of<V> {
 public:
  using Of<V>::Of;
  int currentLevel() const override { return this->view_ ? this->view_->currentPlayingLevel : 0; }
  int levelTime() const override { return this->view_ ? this->view_->levelTime : 0; }
  int levelTarget() const override { return this->view_ ? this->view_->levelTarget : 0; }
  void fetchCurrentLevel() override {
    if (V* v = this->view_.get()) guarded("fetchCurrentPlayingLevel", [v] { v->fetchCurrentPlayingLevel(); });
  }
};

// Later shops: the current level is `curreneLevel`, read by `fetchMainTable()`.
template <class V>
class LaterShopOf final : public Of<V> {
 public:
  using Of<V>::Of;
  int currentLevel() const override { return this->view_ ? this->view_->curreneLevel : 0; }
  // A later shop's panel shows what the level plays (its tuning values), not the row's own.
  int levelTime() const override { return this->view_ ? this->view_->playedLevelTime() : 0; }
  int levelTarget() const override { return this->view_ ? this->view_->playedLevelTarget() : 0; }
  void fetchCurrentLevel() override { this->fetchMainTable(); }
};

template <class V>
std::shared_ptr<HomeView> vegView(V* view) {
  return std::make_shared<VegOf<V>>(view);
}

template <class V>
std::shared_ptr<HomeView> laterShopView(V* view) {
  return std::make_shared<LaterShopOf<V>>(view);
}

void logReadFailure(const char* what, const std::string& error);

template <class F>
void guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    logReadFailure(what, e.what());
  }
}

}  // namespace homeview

}  // namespace orchava
