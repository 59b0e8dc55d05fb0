#pragma once
// How a level ends: the decision at the end of the time or of the customers, the continue of a
// lost level and its decline. One component beside each shop's level manager, alike in all
// five shops; the shops' differences are the rows of the table in GameOverDecision.cpp.
//
// The decision runs once per level end. It is taken when the level manager's clock reaches the
// level time or the customer spawner has no servable customer left; from then on further checks
// (a second spawner check still pending, the clock at the same moment) change nothing until a
// continue gives the level more time and customers, after which the next end is decided afresh.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ShopRow.h"
#include "game/level/Seams.h"

namespace orchava {

class LevelManagerCore;
class LevelEndScreen;

struct GameOverProfile {
  int shopNumber;
  // A missed target gets a continue offer only from this main level on (0: always).
  int continueFromMainLevel;
  // The continue panels' booster badges and their line follow "isBoostersHelpShown"; the
  // continue's boosters too. Otherwise they are always shown and always given.
  bool boostersByPreference;
  // The decision also hides the forced help pointers.
  bool hidesForcedHelp;
  // Declining passes through the level challenge's quit warning, and the continue closes the
  // challenge panel.
  bool levelChallenge;
  // The closing steps of a declined offer also set the pause flag.
  bool closingPausesLevel;
  // Written to the log with the message of a failure while resuming the sounds after a continue.
  const char* continueFailureText;
};

// The row of a shop; any other number gives the Veg row.
inline const GameOverProfile& gameOverProfile(int shopNumber) { return *ShopRows::of(shopNumber).gameOver; }

class GameOverDecision : public ov::Component, public GameOverCheck {
 public:
  // Where the level is in its end.
  enum class Stage {
    Playing,     // no decision yet (or a continue has resumed the level)
    Offering,    // lost, the overlay or the continue panel is up, the level paused
    Continuing,  // a continue is being applied
    Ended,       // the level is over for good
  };

  explicit GameOverDecision(int shopNumber);

  int shopNumber() const { return shop_; }
  const GameOverProfile& profile() const { return *profile_; }
  Stage stage() const { return stage_; }

  LevelManagerCore* manager() const;
  LevelCustomers* customers() const;
  LevelEndScreen* screen() const;

  // The decision (the level manager's checkGameOver).
  void checkGameOver() override;
  // The stars: 2 for the target, 3 when no customer was missed.
  void starsChecking();
  void ResetTimeOutHurryupAndLastFewCustomerHurryupPopups();
  // The player closed the continue offer.
  void closePopUp();
  // The level challenge's quit warning was closed: the offer is declined.
  void ShowGameOver();
  // The closing steps of a lost level whose offer was declined.
  void beforeGameOverSteps();
  // The target was reached while the lost level's overlay ran: the level ends won instead.
  void endWonDuringOffer();

  // Marks the continue as begun; false when no offer is waiting (so nothing is paid or given).
  bool beginContinue();
  // The continue: the clock restarts for the extra seconds, the spawner gets a new batch of
  // customers from the first order row on, two boosters may switch on, the level resumes.
  ov::Routine ContinueGamePlay(std::string levelContinuedSource);

  // Grain and Animal: back to the shop floor (the Grain level-end screen calls SwitchShop).
  void SwitchShop();
  void doGameOverOperations() { SwitchShop(); }

  // The extra customers a continue offers: the tuning value, at most the level's customer total.
  int offeredExtraCustomers() const;

 private:
  // Won, or a Veg level lost at main level 1 or 2: the level ends and the overlay shows status.
  void endWithoutOffer(const std::string& status);
  // Lost with an offer: the level pauses and the overlay brings the continue panel.
  void offerContinue(const std::string& reason);
  void closeOffer();
  bool boostersShown() const;
  // The extra customers a continue gives: the offered ones, never below 0.
  int extraCustomers() const;

  int shop_;
  const GameOverProfile* profile_;
  Stage stage_ = Stage::Playing;
};

}  // namespace orchava
