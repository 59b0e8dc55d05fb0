/*
 * Keeps the score, bars, stars and bonus gems of a level by working on the fields of the level
 * manager, which is looked up again at each use. A gain goes through updateScore, which changes
 * gainedCoins first because the texts and the bar read the new sum. The bonus gem runs as a chain
 * from ChekcVIP to GemsAdded, where the end of a wait or a tween starts the next step. Objects
 * needed after a wait are held as ov::Ref and tested again, since they may be destroyed meanwhile.
 */
#include "game/level/LevelScore.h"

#include <algorithm>
#include <string>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/Seams.h"
#include "game/level/ShopContext.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

void setText(const ov::Ref<ov::Text>& t, int value) {
  if (ov::Text* x = t.get()) x->text = std::to_string(value);
}

void playParticles(ov::GameObject* go) {
  if (go)
    if (auto* p = go->getComponent<ov::ParticleEffect>()) p->play();
}

}  // namespace

LevelManagerCore* LevelScore::manager() const { return getComponent<LevelManagerCore>(); }

// The result is not capped: 150 coins against a target of 100 give 1.5, and SmoothlyLerp clamps
// what it draws.
float LevelScore::targetShare(float coins, float target) { return target > 0 ? coins / target : 1.f; }

// --- the score -----------------------------------------------------------------------------------

void LevelScore::updateScore(int sc, ov::Vec3 coinsPositon) {
  LevelManagerCore* m = manager();
  if (!m) return;
  m->gainedCoins += sc;
  setText(m->displayScoreText, m->gainedCoins);
  setText(m->displayScoreTextInFarm, m->gainedCoins);
  fillCoinsprogress(m->gainedCoins);
  PlayScoreCoinAnimation(sc, coinsPositon);
}

void LevelScore::decreaseScore(int sc) {
  LevelManagerCore* m = manager();
  if (!m) return;
  m->loseCoins(sc);
  // A bar already above the lowered share stays where it is, because SmoothlyLerp returns at once.
  fillCoinsprogress(m->gainedCoins);
}

void LevelScore::fillCoinsprogress(int currentCoins) {
  if (LevelManagerCore* m = manager()) startRoutine(SmoothlyLerp(m->oneStarFiller, float(currentCoins), m->oneStarTarget));
}

// Eases over one second from the fill shown now, so a new gain carries on from wherever the bar
// stands. From 0.2 with 60 of 100 coins, the fill is 0.4 after half a second and 0.6 at the end.
ov::Routine LevelScore::SmoothlyLerp(ov::Ref<ov::Image> progressImage, float currentCoins, float targetCoins) {
  float actualValue = targetShare(currentCoins, targetCoins);
  float startValue = progressImage ? progressImage->fillAmount : 0.f;
  // The bars only ever rise.
  if (startValue >= actualValue) co_return;
  float timer = 0;
  for (;;) {
    timer += ov::Time::deltaTime;
    float value = ov::clamp01(startValue + (actualValue - startValue) * ov::clamp01(timer));
    if (ov::Image* i = progressImage.get()) i->fillAmount = value;
    // The farm's bar copies the shop bar's value instead of easing from its own fill.
    if (LevelManagerCore* m = manager())
      if (ov::Image* farm = m->oneStarFillerInFarm.get()) farm->fillAmount = value;
    // Tested after the write, so the last step, with the timer clamped to 1, lands exactly on the
    // final share.
    if (timer >= 1) co_return;
    co_await ov::nextFrame();
  }
}

// Borrows a text from the pool scoreCoinsText and gives it back in OnPlayScoreComplete. While all
// texts are in flight the pool is empty and a further gain shows no "+" text, though its coins are
// already counted.
void LevelScore::PlayScoreCoinAnimation(int sc, ov::Vec3 coinsPosition) {
  LevelManagerCore* m = manager();
  if (!m) return;
  auto& pool = m->scoreCoinsText;
  // Destroyed texts must go first, as the front entry is dereferenced without a test below.
  std::erase_if(pool, [](const ov::Ref<ov::Text>& t) { return !t; });
  if (pool.empty()) return;
  ov::Text* text = pool.front().get();
  pool.erase(pool.begin());
  text->text = ov::cat("+", sc);
  ov::GameObject* go = text->gameObject();
  go->localPosition = coinsPosition;
  go->setActive(true);
  ov::Ref<ov::Text> ref = text;
  ov::Tween::moveLocalY(go, coinsPosition.y + 60, 1).ease(ov::Ease::OutBack).onComplete([this, ref] {
    if (ov::Text* t = ref.get()) OnPlayScoreComplete(t);
  });
}

// The text is hidden before it rejoins the pool, and joins at the back, so the texts take turns.
void LevelScore::OnPlayScoreComplete(ov::Text* coinstext) {
  coinstext->gameObject()->setActive(false);
  if (LevelManagerCore* m = manager()) m->scoreCoinsText.push_back(coinstext);
}

// Flags are only ever set here, not cleared. The customer check has to come first, because the
// miss it may add decides the last test. It adds one however many are still to arrive, which is
// enough to make the count non-zero. The last test runs after the target's and its 3 replaces the
// 2.
void LevelScore::starsChecking() {
  LevelManagerCore* m = manager();
  if (!m) return;
  // Customers the spawner never sent in count as missed.
  if (LevelCustomers* c = ShopContext::levelCustomersOf(this); c && c->customersToArrive() > 0)
    ++m->noOfCustomerMissed;
  if (float(m->gainedCoins) >= m->oneStarTarget) {
    m->isTargetReached = true;
    m->isTimeReached = true;
    m->totalStarsGained = 2;
  }
  if (m->noOfCustomerMissed == 0) {
    m->isAllCustomerServed = true;
    m->totalStarsGained = 3;
  }
}

// --- collecting a pile -----------------------------------------------------------------------------

void LevelScore::CollectCoins(ov::GameObject* coins, int scenIndex) { startRoutine(CollectCoinsNow(coins, scenIndex)); }

// Takes a Ref, so a pile destroyed during the wait is skipped.
ov::Routine LevelScore::CollectCoinsNow(ov::Ref<ov::GameObject> coins, int scenIndex) {
  co_await ov::seconds(0.5);
  // A pile collected meanwhile (the level's end) counts nothing more.
  if (ov::GameObject* pile = coins.get())
    if (auto* c = pile->getComponent<CoinPile>()) c->ClickCoins(scenIndex);
}

// --- the bonus gem -----------------------------------------------------------------------------------

void LevelScore::ChekcVIP(ov::GameObject* customerTransform, ov::Vec3 customerTransformLocalPosition) {
  LevelManagerCore* m = manager();
  if (m && m->isVIPBooster) startRoutine(ShowBonusGem(customerTransform, customerTransformLocalPosition));
}

// Shows nothing if the customer's object is destroyed within the half second.
ov::Routine LevelScore::ShowBonusGem(ov::Ref<ov::GameObject> customerTransform, ov::Vec3 customerTransformLocalPosition) {
  co_await ov::seconds(0.5);
  ov::GameObject* root = customerTransform.get();
  LevelManagerCore* m = manager();
  if (!root || !m) co_return;
  ov::GameObject* bonusGem = ov::engine().instantiate(kBonusGem, root);
  if (!bonusGem) co_return;
  // Set while the gem is still a child of the customer's object, so the numbers are in that
  // object's space: a given position of (200, 100) puts the gem at (150, 15).
  bonusGem->localPosition = {customerTransformLocalPosition.x - 50, customerTransformLocalPosition.y - 85, 0};
  if (ov::GameObject* layer = m->coinsParent.get()) bonusGem->setParent(layer, true);
  if (ov::GameObject* label = bonusGem->child(0))
    if (auto* t = label->getComponent<ov::Text>()) t->text = "+1";
  bonusGem->localScale = {0.5f, 0.5f, 0.5f};
  ov::Ref<ov::GameObject> gem = bonusGem;
  ov::Ref<ov::GameObject> bar = m->coinsBar;
  ov::Tween::punchScale(bonusGem, {0.2f, 0.2f, 0.2f}, 0.5f, 1, 1).onComplete([this, gem, bar] {
    if (gem) MoveGems(gem.get(), bar.get());
  });
}

void LevelScore::MoveGems(ov::GameObject* gems, ov::GameObject* target) { startRoutine(StartMovingGems(gems, target)); }

// Plays the three effects 0.1 seconds apart, then sends the gem to the bar.
ov::Routine LevelScore::StartMovingGems(ov::Ref<ov::GameObject> gems, ov::Ref<ov::GameObject> target) {
  ov::GameObject* sparkles = gems ? gems->child(1) : nullptr;
  for (std::size_t i = 0; i < 3; ++i) {
    if (i > 0) co_await ov::seconds(0.1);
    // The gem is tested again after each wait because sparkles is a plain pointer to its child.
    if (sparkles && gems) playParticles(sparkles->child(i));
  }
  ov::GameObject* gem = gems.get();
  if (!gem) co_return;
  // With the bar as parent, the local zero point the tween aims at is the bar's own origin.
  // Without a bar the gem flies to the origin of its present parent.
  if (ov::GameObject* t = target.get()) gem->setParent(t, true);
  ov::Tween::moveLocal(gem, {0, 0, 0}, 0.8f).ease(ov::Ease::InQuart).onComplete([this, gems] {
    if (gems) GemsAdded(gems.get());
  });
}

void LevelScore::GemsAdded(ov::GameObject* Gem) {
  LevelManagerCore* m = manager();
  if (!m) return;
  ++m->TotalEarnedGemsUsingVipBooster;
  int shop = ov::engine().activeSceneIndex();
  services::events().LogAnalyticsFunnelEvents(
      "earn_virtual_currency", {"Gems", "1", "vip_booster_reward_in_gameplay", "free", InApp_NoAds::shopName(shop),
                                std::to_string(InApp_NoAds::playingLevel(m->shopNumber()))});
  m->buyGems(1);
  // The gem is counted and credited by now; the rest only shrinks the object and removes it later.
  if (ov::alive(Gem)) {
    ov::Tween::scale(Gem, 0.f, 0.2f);
    ov::destroy(Gem, 2.3f);
  }
}

}  // namespace orchava
