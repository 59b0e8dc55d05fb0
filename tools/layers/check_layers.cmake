# Fails when a file under game/ includes a folder of game/ that lies above its own in the layer
# order (docs/ARCHITECTURE.md). Run as: cmake -DSOURCE_DIR=<repo> -P check_layers.cmake
#
# Folders on one line of the order share a layer and may include each other. The includes that
# already went against the order when the check came in are listed in allowed.txt, one
# "file folder" pair a line; they are to go, and none may be added.
set(layers
  "persistence,migration"
  "shell,ads,meta"
  "level"
  "customers,stations,farm"
  "home"
  "scenes")

function(layer_of folder out)
  set(rank 0)
  foreach(line IN LISTS layers)
    string(REPLACE "," ";" members "${line}")
    list(FIND members "${folder}" at)
    if(NOT at EQUAL -1)
      set(${out} ${rank} PARENT_SCOPE)
      return()
    endif()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/allowed.txt" allowed REGEX "^game/")
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/game/*.h" "${SOURCE_DIR}/game/*.cpp")
list(SORT sources)
set(failures 0)
set(seen "")
foreach(src IN LISTS sources)
  if(NOT src MATCHES "^game/([a-z]+)/")
    continue()
  endif()
  set(own "${CMAKE_MATCH_1}")
  layer_of("${own}" own_rank)
  if(own_rank EQUAL -1)
    message(SEND_ERROR "${src}: the folder ${own} has no place in the layer order")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${src}" includes REGEX "^#include \"game/[a-z]+/")
  foreach(inc IN LISTS includes)
    string(REGEX MATCH "game/([a-z]+)/" _ "${inc}")
    set(dst "${CMAKE_MATCH_1}")
    layer_of("${dst}" dst_rank)
    if(dst_rank GREATER own_rank OR dst_rank EQUAL -1)
      set(pair "${src} ${dst}")
      list(FIND allowed "${pair}" known)
      if(known EQUAL -1)
        message(SEND_ERROR "${src}: ${inc} goes against the layer order (${own} may not include ${dst})")
        math(EXPR failures "${failures} + 1")
      else()
        list(APPEND seen "${pair}")
      endif()
    endif()
  endforeach()
endforeach()

foreach(pair IN LISTS allowed)
  list(FIND seen "${pair}" still)
  if(still EQUAL -1)
    message(STATUS "allowed.txt: \"${pair}\" is gone; remove its line")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include(s) against the layer order")
endif()
message(STATUS "game/ includes follow the layer order")
