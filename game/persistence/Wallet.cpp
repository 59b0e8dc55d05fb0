#include "game/persistence/Wallet.h"

#include <climits>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/ShopFileHost.h"
#include "game/persistence/SqlText.h"

namespace orchava {

const char* Wallet::masterKey(Currency c) { return c == Currency::Coins ? kTotalCoins : kTotalGems; }

const char* Wallet::copyColumn(Currency c) { return c == Currency::Coins ? "Coins" : "Gems"; }

int Wallet::total(Currency c) { return ov::Prefs::getInt(masterKey(c)); }

void Wallet::setTotal(Currency c, int total) { ov::Prefs::setInt(masterKey(c), total); }

std::optional<int> Wallet::totalAfter(Currency c, Move m, int n) {
  if (n < 0) return std::nullopt;
  std::int64_t now = total(c);
  std::int64_t next = m == Move::Earn ? now + n : now - n;
  if (m == Move::Spend && next < 0) return std::nullopt;
  // A total that has reached the top stays there rather than wrapping round to a negative one.
  if (next > INT_MAX) next = INT_MAX;
  return static_cast<int>(next);
}

int Wallet::writeCopy(Currency c, int total) {
  if (!db_) return 0;
  return db_->update1FieldtoDatabse(sqltext::table("MainTable"), {sqltext::is(copyColumn(c), total)});
}

std::optional<int> Wallet::apply(Currency c, Move m, int n) {
  std::optional<int> next = totalAfter(c, m, n);
  if (!next) return std::nullopt;
  setTotal(c, *next);
  writeCopy(c, *next);
  return next;
}

int Wallet::firstRunAmount(Currency c) {
  const ShopFileHost& host = shopFileHost();
  return c == Currency::Coins ? host.firstTimeFreeCoins() : host.firstTimeFreeGems();
}

}  // namespace orchava
