#pragma once
// The wallet: one coin total and one gem total for the whole game. The preference totals
// "TotalCoins" and "TotalGems" are the master; FarmingDB's MainTable (Coins, Gems) holds a copy
// that the Veg home-screen view and the Veg scene's database manager keep in line. The first-run
// grant ("GemsUpdate") is given by the Veg home-screen view (UiDatabase).
//
// No total goes below zero through these operations: a change that the master cannot pay is
// refused and writes nothing, and its caller reports that to the player (the not-enough popups).
#include <optional>
#include <string>

namespace orchava {

class ConnectDBBase;

enum class Currency { Coins, Gems };
enum class Move { Earn, Spend };

class Wallet {
 public:
  static constexpr const char* kTotalCoins = "TotalCoins";
  static constexpr const char* kTotalGems = "TotalGems";
  static constexpr const char* kGemsUpdate = "GemsUpdate";

  // The connection whose MainTable holds the copy (FarmingDB); without one only the master
  // changes.
  explicit Wallet(ConnectDBBase* db) : db_(db) {}

  // The master key and the copy's column of a currency.
  static const char* masterKey(Currency c);
  static const char* copyColumn(Currency c);

  // The master total (0 while its key is absent).
  static int total(Currency c);
  static void setTotal(Currency c, int total);
  // The master total after earning or spending n, or nothing when the move is refused: a spend
  // larger than the total, or a negative amount (which would turn an earn into a spend and a
  // spend into an earn). A total at the top of the range stays there.
  static std::optional<int> totalAfter(Currency c, Move m, int n);

  // UPDATE'MainTable' SET Coins={total} (or Gems): 1 written, 0 failed (the master is unaffected).
  int writeCopy(Currency c, int total);
  // Makes the move on the master and writes the new total into the copy; answers the new total,
  // or nothing (and writes nothing) when the move is refused.
  std::optional<int> apply(Currency c, Move m, int n);

  // The first-run amounts: the tuning values FirstTimeFreeCoins and FirstTimeFreeGems of the
  // game controller's DataHolder, or the asset's built-in values when no controller exists.
  static int firstRunAmount(Currency c);

 private:
  ConnectDBBase* db_;
};

}  // namespace orchava
