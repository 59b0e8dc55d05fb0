# Fails when code outside game/persistence names the wallet's master keys ("TotalCoins",
# "TotalGems") or sets a total itself: every change of the totals goes through Wallet
# (game/persistence/Wallet.h), which keeps them from going negative or being charged twice.
# Run as: cmake -DSOURCE_DIR=<repo> -P check_wallet_keys.cmake
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/game/*.h" "${SOURCE_DIR}/game/*.cpp"
  "${SOURCE_DIR}/app/*.h" "${SOURCE_DIR}/app/*.cpp" "${SOURCE_DIR}/engine/*.h" "${SOURCE_DIR}/engine/*.cpp")
list(SORT sources)
set(failures 0)
foreach(src IN LISTS sources)
  if(src MATCHES "^game/persistence/")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${src}" hits REGEX "\"Total(Coins|Gems)\"|kTotal(Coins|Gems)([^A-Za-z0-9_]|$)|setTotal\\(")
  foreach(hit IN LISTS hits)
    string(STRIP "${hit}" hit)
    message(SEND_ERROR "${src}: ${hit} (the wallet's totals change through Wallet only)")
    math(EXPR failures "${failures} + 1")
  endforeach()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} line(s) outside game/persistence touch the wallet's totals")
endif()
message(STATUS "only game/persistence touches the wallet's totals")
