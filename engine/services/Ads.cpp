/*
 * Plays out advertisements, consent and app-state changes from scripted outcomes, with cards built
 * in the engine's own UI. Requests leave their work in one Layer, taken from MainThread::local:
 * timed loads in `loads`, other callbacks in `posted`. Layer::update, hooked after the frame's
 * routines, runs the posted callbacks, answers the loads that are due and then ticks the ad on
 * screen, so a request is answered from update and not from inside the caller's own call. An Ad
 * goes through Show, tick and closeCard, and Layer::showing lets one be up at a time.
 */
#include "engine/services/Ads.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/MainThread.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UI.h"

namespace ov::ads {

namespace {

constexpr int kCardOrder = 32000;  // above every game canvas
// Below the card, so an advertisement opened while the form is up covers it.
constexpr int kFormOrder = 31900;

// A request waiting for its answer. `due` is on the Time::unscaledTime clock, and the script is a
// copy, so a later setDefault does not alter loads already asked for.
struct PendingLoad {
  double due = 0;
  Format format = Format::Interstitial;
  std::string unit;
  LoadScript script;
  LoadCallback callback;
};

}  // namespace

// The per-engine state and its frame hook.
struct Layer {
  bool hooked = false;
  LoadScript def = LoadScript::noFill();
  // Fills counted against def.fillCount; setDefault puts it back to zero.
  int fillsUsed = 0;
  // One-off answers that Load takes before def, the earliest that suits the format first.
  std::deque<LoadScript> scripts;
  std::map<Format, int> asked;
  std::vector<PendingLoad> loads;
  std::vector<std::function<void()>> posted;
  // The ad on screen, null when there is none; this reference keeps it alive even if the game
  // drops its own.
  AdPtr showing;
  bool initialized = false;
  // application state
  std::map<int, std::function<void(AppState)>> stateSubscribers;
  int nextSubscriber = 1;
  bool focused = true, paused = false;
  AppState state = AppState::Foreground;
  // consent
  ConsentRegion region = ConsentRegion::Other;
  ConsentStatus status = ConsentStatus::Unknown;
  std::vector<std::string> testDevices;
  Ref<GameObject> form;
  // player activity
  bool listening = false, homePressed = false;
  int resumes = 0;

  static Layer& get();
  void post(std::function<void()> fn) { posted.push_back(std::move(fn)); }
  void update();
  void appEvent(AppEvent e);
};

// Gives the state and adds the frame and app-event hooks once. Called before there is an engine it
// still returns the state, and a later call does the hooking.
Layer& Layer::get() {
  Layer& l = MainThread::local<Layer>();
  if (!l.hooked && Engine::current()) {
    l.hooked = true;
    Engine::current()->addHook(FramePhase::AfterRoutines, [] { MainThread::local<Layer>().update(); });
    Engine::current()->addAppEventHook([](AppEvent e) { MainThread::local<Layer>().appEvent(e); });
  }
  return l;
}

void Layer::update() {
  Engine::CallGuard guard;
  double now = Time::unscaledTime;
  std::vector<std::function<void()>> due;
  // Swapped out first, because a callback may post more and so grow the vector being walked. What
  // it posts waits for the next update.
  due.swap(posted);
  for (auto& fn : due) fn();
  for (std::size_t i = 0; i < loads.size();) {
    if (loads[i].due > now) {
      ++i;
      continue;
    }
    // Moved out and erased before its callback runs, since the callback may call Load and push
    // onto `loads`. The index stays put after the erase, as the next entry has slid into this
    // place.
    PendingLoad p = std::move(loads[i]);
    loads.erase(loads.begin() + long(i));
    switch (p.script.outcome) {
      case LoadScript::Outcome::Fill:
        p.callback(std::make_shared<Ad>(p.format, p.unit, p.script, now), std::nullopt);
        break;
      // Neither an ad nor an error, so a callback that tests the error alone would take this for a
      // success.
      case LoadScript::Outcome::Null: p.callback(nullptr, std::nullopt); break;
      default: p.callback(nullptr, AdError{3, "No fill."}); break;
    }
  }
  // The copy keeps the ad alive through tick, where closeCard may reset `showing`.
  if (AdPtr s = showing) s->tick(now);
}

void Layer::appEvent(AppEvent e) {
  switch (e) {
    case AppEvent::FocusLost: focused = false; break;
    case AppEvent::FocusGained: focused = true; break;
    case AppEvent::Paused:
      paused = true;
      // Minimising is the device's home button.
      PlayerActivity::pressHomeButton();
      break;
    case AppEvent::Resumed: paused = false; break;
  }
  // Losing focus and then being paused makes one change to Background, so subscribers hear of it
  // once; coming back needs both to be undone.
  AppState next = focused && !paused ? AppState::Foreground : AppState::Background;
  if (next == state) return;
  state = next;
  // Walks a copy, so a subscriber may subscribe or unsubscribe from inside its call; the change
  // counts from the next switch of state.
  auto subscribers = stateSubscribers;
  for (auto& [id, fn] : subscribers)
    if (fn) fn(next);
}

// ------------------------------------------------------------------ names and specs

const char* toString(Format f) {
  switch (f) {
    case Format::Interstitial: return "Interstitial";
    case Format::AppOpen: return "AppOpen";
    case Format::Rewarded: return "Rewarded";
  }
  return "Interstitial";
}

const char* toString(AdPrecision p) {
  switch (p) {
    case AdPrecision::Unknown: return "Unknown";
    case AdPrecision::Estimated: return "Estimated";
    case AdPrecision::PublisherProvided: return "PublisherProvided";
    case AdPrecision::Precise: return "Precise";
  }
  return "Unknown";
}

const char* testUnit(Format f) {
  switch (f) {
    case Format::Interstitial: return "test-unit/interstitial";
    case Format::AppOpen: return "test-unit/app-open";
    case Format::Rewarded: return "test-unit/rewarded";
  }
  return "test-unit/interstitial";
}

namespace {

// from_chars stops at the first character it cannot use, so the end check turns away "1.5s". It
// also reads "inf" and "nan", hence the finite test.
bool number(const std::string& text, double* out) {
  const char* end = text.data() + text.size();
  auto r = std::from_chars(text.data(), end, *out);
  return !text.empty() && r.ec == std::errc() && r.ptr == end && std::isfinite(*out) && *out >= 0;
}

// "1.5" stops at the dot and fails the end check; a value too big for 64 bits fails through the
// error code.
bool whole(const std::string& text, std::int64_t* out) {
  const char* end = text.data() + text.size();
  auto r = std::from_chars(text.data(), end, *out);
  return !text.empty() && r.ec == std::errc() && r.ptr == end && *out >= 0;
}

}  // namespace

// Reads a comma-separated list whose first item picks the outcome and whose others adjust it:
// "fail-after=2,delay=1.5" gives fillCount 2 and delay 1.5. `out` is written once the whole text
// has parsed, so a failure leaves it as it was. Both pointers may be null.
bool parseLoadScript(const std::string& text, LoadScript* out, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "--ads " + text + ": " + why;
    return false;
  };
  LoadScript s;
  std::size_t start = 0;
  bool first = true;
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // One past the end stops the loop. After a trailing comma start equals the size, so one more,
    // empty item is read and refused as malformed.
    start = comma == std::string::npos ? text.size() + 1 : comma + 1;
    std::size_t eq = item.find('=');
    std::string key = item.substr(0, eq), value = eq == std::string::npos ? "" : item.substr(eq + 1);
    double seconds = 0;
    std::int64_t count = 0;
    if (first) {
      first = false;
      if (item == "fill") continue;
      if (item == "never") {
        // Replaces the whole script, which loses nothing because this is accepted as the first
        // item alone.
        s = LoadScript::noFill();
        continue;
      }
      // The upper limit keeps the count inside int for the cast below.
      if (key == "fail-after" && whole(value, &count) && count <= 1'000'000) {
        s.fillCount = int(count);
        continue;
      }
      return fail("expected fill, never or fail-after=N first");
    }
    // A key whose value does not parse, or a duration of zero, falls through the chain to the
    // error at its end. A repeated key overwrites the earlier value.
    if (key == "delay" && number(value, &seconds)) s.delay = seconds;
    else if (key == "duration" && number(value, &seconds) && seconds > 0) s.duration = seconds;
    else if (key == "expire" && number(value, &seconds)) s.expire = seconds;
    else if (item == "show-fails") s.showFails = true;
    else if (item == "close-early") s.closeEarly = true;
    else if (item == "null") s.outcome = LoadScript::Outcome::Null;
    else if (key == "paid" && whole(value, &count)) s.paid = count;
    else if (key == "only" && value == "rewarded") s.only = Format::Rewarded;
    else if (key == "only" && value == "interstitial") s.only = Format::Interstitial;
    else if (key == "only" && value == "app-open") s.only = Format::AppOpen;
    else return fail("unknown or malformed item \"" + item + "\"");
  }
  if (out) *out = s;
  return true;
}

// ------------------------------------------------------------------ the card

struct Ad::Card {
  Ref<GameObject> root;
  Ref<Text> countdown;
};

namespace {

const char* formatTitle(Format f) {
  switch (f) {
    case Format::Interstitial: return "Interstitial advertisement";
    case Format::AppOpen: return "App-open advertisement";
    case Format::Rewarded: return "Rewarded video";
  }
  return "";
}

// Sizes and places a UI object and gives it back, so calls can be chained. The object must already
// have a RectTransform.
GameObject* at(GameObject* go, Vec2 size, Vec2 pos) {
  auto* rt = go->getComponent<RectTransform>();
  rt->setSize(size);
  rt->setAnchoredPosition(pos);
  return go;
}

Text* text(const std::string& name, GameObject* parent, const std::string& s, int size, Vec2 box, Vec2 pos, Color c) {
  auto* t = at(ui::create(name, parent), box, pos)->addComponent<Text>();
  t->text = s;
  t->fontSize = size;
  t->color = c;
  t->bold = true;
  // Keeps the words out of hit testing, so a label does not take the click meant for its button.
  t->raycastTarget = false;
  return t;
}

Image* veil(GameObject* parent, Color c) {
  GameObject* go = ui::create("Veil", parent);
  go->getComponent<RectTransform>()->fillParent();
  auto* img = go->addComponent<Image>();
  img->sprite = Sprites::white();
  img->color = c;
  return img;
}

Button* button(const std::string& name, GameObject* parent, const std::string& label, Vec2 size, Vec2 pos, Color c,
               std::function<void()> onClick) {
  GameObject* go = at(ui::create(name, parent), size, pos);
  auto* img = go->addComponent<Image>();
  // A square of the button's height, stretched in nine slices to the full width: a button 110 high
  // gets a radius of 36.
  img->sprite = Sprites::roundedPanel(int(size.y), int(size.y), int(size.y / 3));
  img->type = ImageType::Sliced;
  img->color = c;
  auto* b = go->addComponent<Button>();
  Text* t = text("Label", go, label, int(size.y * 0.45f), size, {}, Color::white());
  t->gameObject()->getComponent<RectTransform>()->fillParent();
  b->onClick.addListener(std::move(onClick));
  return b;
}

// Rounds up, so 4.2 s left reads 5. The tiny subtraction stops a rounding error such as
// 5.0000000001 from reading 6, and a negative remainder reads 0.
std::string countdownText(Format f, double remaining) {
  int n = std::max(0, int(std::ceil(remaining - 1e-9)));
  return std::string(f == Format::Rewarded ? "Reward in " : "Closes in ") + std::to_string(n) + " s";
}

}  // namespace

Ad::Ad(Format f, std::string unit, LoadScript script, double loadedAt)
    : format_(f), unit_(std::move(unit)), script_(script), loadedAt_(loadedAt) {}

bool Ad::CanShowAd() const {
  if (shown_ || destroyed_) return false;
  // An expiry of zero or less means no limit. With expire 10, an ad loaded at 5 s is ready until
  // just before 15 s.
  return script_.expire <= 0 || Time::unscaledTime - loadedAt_ < script_.expire;
}

void Ad::Show() { Show(nullptr); }

void Ad::Show(std::function<void(Reward)> earned) {
  Layer& l = Layer::get();
  AdPtr self = shared_from_this();
  // Failures are posted, so a handler set right after Show still hears them. Holding `self` keeps
  // the ad alive until the callback has run.
  auto failed = [&l, self](std::string why) {
    l.post([self, why] {
      if (self->OnAdFullScreenContentFailed) self->OnAdFullScreenContentFailed(AdError{1, why});
    });
  };
  if (!CanShowAd()) return failed("The ad is not ready to be shown.");
  if (l.showing) return failed("Another ad is already showing.");
  // Set before the scripted failure, so an ad that fails to show is used up, while one turned away
  // above because another was up can be tried again.
  shown_ = true;
  if (script_.showFails) return failed("The ad failed to show.");
  showCard(std::move(earned));
  l.showing = self;
  // The game hears opened, impression, then paid, and a paid amount of zero reports no payment.
  // Each handler is looked up when its turn comes, so a Destroy before this runs silences them.
  l.post([self, paid = script_.paid] {
    if (self->OnAdFullScreenContentOpened) self->OnAdFullScreenContentOpened();
    if (self->OnAdImpressionRecorded) self->OnAdImpressionRecorded();
    if (paid > 0 && self->OnAdPaid) self->OnAdPaid(AdValue{paid, "USD", AdPrecision::Estimated});
  });
}

// Builds the card and starts its clock. Show must then put the ad in Layer::showing, as update
// ticks the ad it finds there.
void Ad::showCard(std::function<void(Reward)> earned) {
  earned_ = std::move(earned);
  openedAt_ = Time::unscaledTime;
  card_ = std::make_shared<Card>();
  Canvas* canvas = ui::createCanvas("AdvertisementCard", kCardOrder);
  dontDestroyOnLoad(canvas->gameObject());
  GameObject* root = canvas->gameObject();
  veil(root, Color::rgb8(20, 20, 30));
  auto* pic = at(ui::create("Picture", root), {260, 260}, {0, 150})->addComponent<Image>();
  pic->sprite = Sprites::emoji("📺");
  pic->preserveAspect = true;
  pic->raycastTarget = false;
  text("Format", root, formatTitle(format_), 64, {1400, 90}, {0, -60}, Color::white());
  card_->countdown = text("Countdown", root, countdownText(format_, script_.duration), 48, {900, 70}, {0, -160},
                          Color::rgb8(255, 220, 120));
  // Weak, so the button does not keep the ad alive; a click after the ad has gone does nothing.
  std::weak_ptr<Ad> weak = weak_from_this();
  button("CloseButton", root, "\xE2\x9C\x95", {110, 110}, {880, 460}, Color::rgb8(210, 80, 60), [weak] {
    if (AdPtr a = weak.lock()) a->closeCard(true);
  });
  card_->root = root;
}

void Ad::tick(double now) {
  if (closed_ || !card_) return;
  double shown = now - openedAt_;
  // closeEarly ends at half time: a duration of 5 closes at 2.5 s, when the countdown, still
  // reckoned from the full duration, reads 3.
  double end = script_.closeEarly ? script_.duration / 2 : script_.duration;
  if (Text* t = card_->countdown.get()) t->text = countdownText(format_, script_.duration - shown);
  if (shown + 1e-9 >= end) {
    // Has to come before closeCard, which reads it. The close button bypasses this line, so a
    // player who leaves before the end earns nothing.
    if (!script_.closeEarly) rewardGiven_ = true;
    closeCard(false);
  }
}

void Ad::closeCard(bool byPlayer) {
  if (closed_) return;
  // Marked first, so a second close, by the button or by tick, posts nothing more.
  closed_ = true;
  (void)byPlayer;
  Layer& l = Layer::get();
  // The root can be gone before the ad closes, so it is tested before being destroyed.
  if (card_ && alive(card_->root.get())) destroy(card_->root.get());
  card_.reset();
  // Frees the slot at once, so the closed handler can show another ad. update, the close button
  // and closeShowing each hold an AdPtr during the call, which keeps this object alive for the
  // line below.
  if (l.showing.get() == this) l.showing.reset();
  AdPtr self = shared_from_this();
  bool reward = rewardGiven_ && format_ == Format::Rewarded;
  // The reward goes before closed, so a game handling the close already knows whether it was
  // earned. When tick closes the card, the posted queue has already run, so both arrive in the
  // next update.
  l.post([self, reward] {
    if (reward && self->earned_) self->earned_(Reward{});
    if (self->OnAdFullScreenContentClosed) self->OnAdFullScreenContentClosed();
  });
}

void Ad::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // A destroyed advertisement says nothing more, even one still on screen.
  OnAdFullScreenContentOpened = nullptr;
  // Clearing the handlers also silences callbacks already posted, since those test each handler
  // when they run.
  OnAdFullScreenContentClosed = nullptr;
  OnAdImpressionRecorded = nullptr;
  OnAdClicked = nullptr;
  OnAdFullScreenContentFailed = nullptr;
  OnAdPaid = nullptr;
  earned_ = nullptr;
  Layer& l = Layer::get();
  if (card_ && alive(card_->root.get())) destroy(card_->root.get());
  card_.reset();
  closed_ = true;
  // Frees the slot for another ad. Kept last because this may drop the final reference to the ad.
  if (l.showing.get() == this) l.showing.reset();
}

// ------------------------------------------------------------------ MobileAds

void MobileAds::Initialize(std::function<void()> done) {
  Layer& l = Layer::get();
  // The flag turns true in an update, just before done is called, and not on return from here.
  l.post([done = std::move(done)] {
    MainThread::local<Layer>().initialized = true;
    if (done) done();
  });
}

bool MobileAds::initialized() { return Layer::get().initialized; }

void MobileAds::Load(Format f, const std::string& unit, const AdRequest&, LoadCallback callback) {
  Layer& l = Layer::get();
  // Counted before the outcome is known, so loadsAsked gives requests, including those that get no
  // answer.
  ++l.asked[f];
  LoadScript s;
  // A scripted answer is used once and its fillCount is not looked at. Scripts for another format
  // stay queued in their order.
  auto scripted = std::find_if(l.scripts.begin(), l.scripts.end(),
                               [f](const LoadScript& x) { return !x.only || *x.only == f; });
  if (scripted != l.scripts.end()) {
    s = *scripted;
    l.scripts.erase(scripted);
  } else {
    s = l.def;
    // A default for one format alone: the others find no fill.
    if (s.only && *s.only != f) s = LoadScript::noFill();
    // With fillCount 2, the first two loads see fillsUsed at 0 and 1 and fill; the third sees 2
    // and gets no fill, without delay. A negative fillCount sets no limit. The tests before the
    // increment keep scripts that would not fill from using up the count.
    if (s.outcome == LoadScript::Outcome::Fill && s.fillCount >= 0 && l.fillsUsed++ >= s.fillCount) {
      s.outcome = LoadScript::Outcome::NoFill;
      s.delay = 0;
    }
  }
  if (s.outcome == LoadScript::Outcome::Pending) return;  // never answers
  l.loads.push_back(PendingLoad{Time::unscaledTime + s.delay, f, unit, s, std::move(callback)});
}

// Ids rise from 1 and are not reused, so the map calls subscribers in the order they joined. fn
// hears later changes, not the present state.
int MobileAds::subscribeAppState(std::function<void(AppState)> fn) {
  Layer& l = Layer::get();
  int id = l.nextSubscriber++;
  l.stateSubscribers[id] = std::move(fn);
  return id;
}

void MobileAds::unsubscribeAppState(int id) { Layer::get().stateSubscribers.erase(id); }
AppState MobileAds::appState() { return Layer::get().state; }
void MobileAds::setDefault(LoadScript s) {
  Layer& l = Layer::get();
  l.def = s;
  // A new default starts with its full number of fills; scripts already queued stay ahead of it.
  l.fillsUsed = 0;
}
const LoadScript& MobileAds::defaultScript() { return Layer::get().def; }
void MobileAds::script(LoadScript s) { Layer::get().scripts.push_back(s); }
int MobileAds::loadsAsked(Format f) {
  Layer& l = Layer::get();
  auto it = l.asked.find(f);
  return it == l.asked.end() ? 0 : it->second;
}
AdPtr MobileAds::showing() { return Layer::get().showing; }
// Does what the close button does, so closing before the end gives no reward.
void MobileAds::closeShowing() {
  if (AdPtr a = Layer::get().showing) a->closeCard(true);
}

// ------------------------------------------------------------------ consent

void ConsentInformation::Update(const ConsentRequestParameters& request, FormCallback done) {
  Layer& l = Layer::get();
  // Replaced on each call: a request without debug settings empties the list.
  l.testDevices = request.debugSettings ? request.debugSettings->testDeviceHashedIds : std::vector<std::string>{};
  // Leaves before the status is touched, so the earlier one stands, and a debug geography does not
  // override an Error region.
  if (l.region == ConsentRegion::Error) {
    l.post([done] { done(FormError{2, "Consent information could not be updated."}); });
    return;
  }
  bool eea = l.region == ConsentRegion::Eea;
  if (request.debugSettings && request.debugSettings->debugGeography == DebugGeography::EEA) eea = true;
  if (request.debugSettings && request.debugSettings->debugGeography == DebugGeography::NotEEA) eea = false;
  // Set at once, ahead of the callback. A stored choice above 0 counts as Obtained, refusal (2) as
  // much as consent (1).
  l.status = !eea ? ConsentStatus::NotRequired
                  : (Prefs::getInt(kChoiceKey) > 0 ? ConsentStatus::Obtained : ConsentStatus::Required);
  l.post([done] { done(std::nullopt); });
}

ConsentStatus ConsentInformation::consentStatus() { return Layer::get().status; }
bool ConsentInformation::IsConsentFormAvailable() {
  ConsentStatus s = Layer::get().status;
  // Unknown gives false, so Update has to come before ConsentForm::Load can succeed. Obtained
  // still offers the form, which lets a player choose again.
  return s == ConsentStatus::Required || s == ConsentStatus::Obtained;
}
void ConsentInformation::setRegion(ConsentRegion r) { Layer::get().region = r; }
ConsentRegion ConsentInformation::region() { return Layer::get().region; }
const std::vector<std::string>& ConsentInformation::testDevices() { return Layer::get().testDevices; }

void ConsentForm::Load(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done) {
  Layer& l = Layer::get();
  if (!ConsentInformation::IsConsentFormAvailable()) {
    l.post([done] { done(nullptr, FormError{3, "No consent form is available."}); });
    return;
  }
  l.post([done] { done(std::make_shared<ConsentForm>(), std::nullopt); });
}

void ConsentForm::Show(FormCallback done) {
  Layer& l = Layer::get();
  // Tests the object itself, so a form destroyed by other means does not block a new one.
  if (alive(l.form.get())) {
    l.post([done] { done(FormError{4, "The consent form is already showing."}); });
    return;
  }
  Canvas* canvas = ui::createCanvas("ConsentForm", kFormOrder);
  dontDestroyOnLoad(canvas->gameObject());
  GameObject* root = canvas->gameObject();
  veil(root, Color::rgb8(0, 0, 0, 170));
  GameObject* card = at(ui::create("Card", root), {1100, 640}, {});
  auto* back = card->addComponent<Image>();
  back->sprite = Sprites::roundedPanel(120, 120, 40);
  back->type = ImageType::Sliced;
  back->color = Color::rgb8(250, 250, 252);
  text("Title", card, "Orchava asks for your consent", 56, {1000, 80}, {0, 220}, Color::rgb8(30, 40, 70));
  Text* body = text("Body", card,
                    "Our advertising partners would like to use your data to show you personalised advertisements.",
                    36, {960, 200}, {0, 40}, Color::rgb8(60, 60, 70));
  body->bold = false;
  // Serves both buttons; the stored number is what tells the answers apart. It is saved before the
  // form goes, and a later Update reads it back. Clearing `form` lets Show build a new one.
  auto choose = [done](int choice) {
    Layer& st = MainThread::local<Layer>();
    Prefs::setInt(ConsentInformation::kChoiceKey, choice);
    Prefs::save();
    st.status = ConsentStatus::Obtained;
    if (alive(st.form.get())) destroy(st.form.get());
    st.form = nullptr;
    st.post([done] { done(std::nullopt); });
  };
  button("ConsentButton", card, "Consent", {460, 110}, {-255, -200}, Color::rgb8(40, 110, 220), [choose] { choose(1); });
  button("DoNotConsentButton", card, "Do not consent", {460, 110}, {255, -200}, Color::rgb8(120, 120, 135),
         [choose] { choose(2); });
  l.form = root;
}

// ------------------------------------------------------------------ player activity

void PlayerActivity::StartHomeButtonListner(const std::string&) { Layer::get().listening = true; }
bool PlayerActivity::GetIsHomeButtonPressed() { return Layer::get().homePressed; }
void PlayerActivity::ResetIsHomeButtonPressed() { Layer::get().homePressed = false; }
// Resuming is just counted, for resumeCalls to report.
void PlayerActivity::ResumePlayer() { ++Layer::get().resumes; }
// A press counts once listening has begun. The flag then stays set until ResetIsHomeButtonPressed,
// so a game may poll for it some frames later.
void PlayerActivity::pressHomeButton() {
  Layer& l = Layer::get();
  if (l.listening) l.homePressed = true;
}
bool PlayerActivity::listening() { return Layer::get().listening; }
int PlayerActivity::resumeCalls() { return Layer::get().resumes; }

}  // namespace ov::ads
