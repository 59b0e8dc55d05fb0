#include "game/shell/tuning/ShopData.h"

namespace orchava::builtin {

#include "game/shell/tuning/ShopLevels.inc"

}  // namespace orchava::builtin
