# Fails when a file includes a folder that lies above its own in the layer order
# (docs/ARCHITECTURE.md): the folders of game/, and the folders of engine/. Run as:
#   cmake -DSOURCE_DIR=<repo> -P check_layers.cmake
#
# Folders on one line of an order share a layer and may include each other. The headers directly
# in game/ (game/Game.h) lie below every game/ folder and include none; the sources directly in
# game/ (game/Game.cpp, which registers everything) lie above them all. The includes that went
# against the order when the check came in are listed in allowed.txt, one "file folder" pair a
# line; they are to go, and none may be added.
set(game_layers
  "persistence,migration"
  "shell"
  "effects"
  "ads"
  "meta"
  "upgrades"
  "level"
  "customers,stations,farm"
  "home"
  "scenes")
# The scene's drawing, touch and motion (anim, input, motion, render, ui) reach each other both
# ways: a canvas draws particles and takes touches, a tween moves rect transforms, an animator
# sets images. They are one layer. The core owns the preference store it hands out.
set(engine_layers
  "core,storage"
  "net"
  "anim,input,motion,render,ui"
  "audio,content,services,i18n"
  "app")

# The rank of a folder in an order (-1: not in it).
function(layer_of layers folder out)
  set(rank 0)
  foreach(line IN LISTS ${layers})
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

file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/allowed.txt" allowed REGEX "^(game|engine)/")
set(failures 0)
set(seen "")

# Checks every file under root/ against its order; files directly in game/ are placed as above.
macro(check_tree root layers)
  list(LENGTH ${layers} top)
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${root}/*.h" "${SOURCE_DIR}/${root}/*.cpp")
  list(SORT sources)
  foreach(src IN LISTS sources)
    if(src MATCHES "^${root}/([a-z0-9]+)/")
      set(own "${CMAKE_MATCH_1}")
      layer_of(${layers} "${own}" own_rank)
      if(own_rank EQUAL -1)
        message(SEND_ERROR "${src}: the folder ${own} has no place in the layer order")
        math(EXPR failures "${failures} + 1")
        continue()
      endif()
    elseif(src MATCHES "\\.h$")
      set(own "the headers of ${root}/")
      set(own_rank -1)
    else()
      set(own "the sources of ${root}/")
      set(own_rank ${top})
    endif()
    file(STRINGS "${SOURCE_DIR}/${src}" includes REGEX "^#include \"${root}/[a-z0-9]+/")
    foreach(inc IN LISTS includes)
      string(REGEX MATCH "${root}/([a-z0-9]+)/" _ "${inc}")
      set(dst "${CMAKE_MATCH_1}")
      layer_of(${layers} "${dst}" dst_rank)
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
endmacro()

check_tree(game game_layers)
check_tree(engine engine_layers)

foreach(pair IN LISTS allowed)
  list(FIND seen "${pair}" still)
  if(still EQUAL -1)
    message(STATUS "allowed.txt: \"${pair}\" is gone; remove its line")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include(s) against the layer order")
endif()
message(STATUS "game/ and engine/ includes follow the layer order")
