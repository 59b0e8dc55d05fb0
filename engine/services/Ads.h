#pragma once
// Stand-in for the advertising SDK: initialisation, app-open, interstitial and rewarded
// advertisements (load, show, destroy, their full-screen events and paid values), the
// application's foreground state, and the consent service. Every callback comes on the main
// thread, from the frame after the call that caused it.
//
// Where an advertisement comes from: a test's queue of scripted loads first (`script`), else the
// run's default (`--ads SCRIPT`, parsed by `parseLoadScript`). A fresh engine answers every load with no
// fill, so tests and headless runs see no advertisement unless they ask for one. A shown
// advertisement is the full-screen card "AdvertisementCard" (📺, the format, a countdown, ✕).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ov::ads {

enum class Format { Interstitial, AppOpen, Rewarded };
const char* toString(Format f);

// How exact a paid value is, as the SDK names it.
enum class AdPrecision { Unknown, Estimated, PublisherProvided, Precise };
const char* toString(AdPrecision p);

// One paid-value report of an advertisement.
struct AdValue {
  std::int64_t Value = 0;  // micros of the currency
  std::string CurrencyCode = "USD";
  AdPrecision Precision = AdPrecision::Unknown;
};

struct AdError {
  int code = 0;
  std::string message;
};

struct Reward {
  std::string Type = "coins";
  double Amount = 1;
};

// An empty request: no keywords, no extras.
struct AdRequest {};

// What one load does.
struct LoadScript {
  enum class Outcome { Fill, NoFill, Null, Pending };
  Outcome outcome = Outcome::Fill;
  double delay = 1;       // seconds of real time until the load answers
  double duration = 5;    // seconds the card stays up (rewarded: until the reward)
  double expire = 0;      // seconds after the load when it can no longer be shown; 0: never
  bool showFails = false; // the show reports a failure instead of opening
  bool closeEarly = false;// the advertisement closes itself halfway (rewarded: unearned)
  std::int64_t paid = 4000;
  int fillCount = -1;     // with a script: loads that fill before the rest answer no fill (-1: all)
  std::optional<Format> only;  // loads of this format alone follow it (none: any)

  static LoadScript fill() { return {}; }
  static LoadScript noFill() { LoadScript s; s.outcome = Outcome::NoFill; s.delay = 0; return s; }
  static LoadScript pending() { LoadScript s; s.outcome = Outcome::Pending; return s; }
};

// "fill", "never" or "fail-after=N", then any of ",delay=S", ",duration=S", ",expire=S",
// ",show-fails", ",close-early", ",null", ",paid=MICROS", ",only=rewarded|interstitial|app-open"
// (the other formats find no fill). False with a message on anything else.
bool parseLoadScript(const std::string& text, LoadScript* out, std::string* error);

// The SDK's published test units, one per format.
const char* testUnit(Format f);

class Ad : public std::enable_shared_from_this<Ad> {
 public:
  Format format() const { return format_; }
  const std::string& unitId() const { return unit_; }
  // Loaded, not expired, not shown yet and not destroyed.
  bool CanShowAd() const;
  // Interstitial and app-open.
  void Show();
  // Rewarded: earned is called when the reward is earned, before the close.
  void Show(std::function<void(Reward)> earned);
  void Destroy();
  bool destroyed() const { return destroyed_; }

  // Events, each delivered on the main thread.
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void(AdError)> OnAdFullScreenContentFailed;
  std::function<void(AdValue)> OnAdPaid;

  Ad(Format f, std::string unit, LoadScript script, double loadedAt);

 private:
  friend struct Layer;
  friend class MobileAds;
  void showCard(std::function<void(Reward)> earned);
  void closeCard(bool byPlayer);
  void tick(double now);

  Format format_;
  std::string unit_;
  LoadScript script_;
  double loadedAt_;
  bool shown_ = false, destroyed_ = false, closed_ = false;
  double openedAt_ = 0;
  std::function<void(Reward)> earned_;
  bool rewardGiven_ = false;
  struct Card;
  std::shared_ptr<Card> card_;
};
using AdPtr = std::shared_ptr<Ad>;
using LoadCallback = std::function<void(AdPtr, std::optional<AdError>)>;

enum class AppState { Foreground, Background };

class MobileAds {
 public:
  // Completion on the next frame; a repeated initialisation only answers again.
  static void Initialize(std::function<void()> done);
  static bool initialized();
  // Callbacks always come on the main thread here; kept so callers can ask for it.
  static void SetCallbacksOnMainThread(bool) {}
  static void Load(Format f, const std::string& unit, const AdRequest& request, LoadCallback callback);

  // The application state events (from focus and minimising); returns an id for unsubscribing.
  static int subscribeAppState(std::function<void(AppState)> fn);
  static void unsubscribeAppState(int id);
  static AppState appState();

  // --- the run's and tests' choices ---
  static void setDefault(LoadScript s);
  static const LoadScript& defaultScript();
  // The next loads follow these, one each, before the default.
  static void script(LoadScript s);
  // Loads asked for so far in this run, by format.
  static int loadsAsked(Format f);
  // The advertisement card on screen, if any.
  static AdPtr showing();
  // Tests: the card's ✕, as the player's tap.
  static void closeShowing();
};

// --- consent service ---------------------------------------------------------------------------

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, EEA, NotEEA };
// Where the stand-in believes the device is (`--consent eea|other|error`).
enum class ConsentRegion { Eea, Other, Error };

struct ConsentDebugSettings {
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  std::optional<ConsentDebugSettings> debugSettings;
};

struct FormError {
  int errorCode = 0;
  std::string message;
};
using FormCallback = std::function<void(std::optional<FormError>)>;

class ConsentForm {
 public:
  // Loads the form; with a form, the error is empty.
  static void Load(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done);
  // Shows the "ConsentForm" panel; done when the player has chosen.
  void Show(FormCallback done);
};

class ConsentInformation {
 public:
  static void Update(const ConsentRequestParameters& request, FormCallback done);
  static ConsentStatus consentStatus();
  static bool IsConsentFormAvailable();
  static void setRegion(ConsentRegion r);
  static ConsentRegion region();
  // The preference that keeps the player's choice for later launches.
  static constexpr const char* kChoiceKey = "ConsentFormChoice";
  // The test devices of the last update (never written to the log).
  static const std::vector<std::string>& testDevices();
};

// --- the player activity: the device's home button and resuming the player -------------------

class PlayerActivity {
 public:
  // From here on, the home button (minimising, or the replay's homeButton line) sets the flag.
  static void StartHomeButtonListner(const std::string& activity);
  static bool GetIsHomeButtonPressed();
  static void ResetIsHomeButtonPressed();
  static void ResumePlayer();
  // The device's home button was pressed.
  static void pressHomeButton();
  static bool listening();
  static int resumeCalls();
};

}  // namespace ov::ads
