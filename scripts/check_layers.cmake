# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when an include in src/ points to a folder of a higher layer or sideways, to another
# folder of its own layer: the folders form a tree, and no two of them include each other.
# Run: cmake -DSRC=<source dir> -P scripts/check_layers.cmake
# With -DPRINT_RANKS=ON it only prints "rank <n> <folder>" for every folder (the symbol check,
# scripts/check_symbols.py, reads the same order).
# Layers, bottom first; folders joined by | form one layer. The number rules and number texts
# (numbers) stand on core's Number and serve every folder above; the subsystems stand on data.
# The print sheet and the box plot explain the representative values in stats' own words, and
# the cumulative table is built on the frequency table's classes, so those three stand on the
# first three subsystems. What one subsystem's click sets off in another is a step of the
# table of clicks in app/.
set(layers surface core numbers data "frequency|graph|stats" "print|boxplot|dotplot|cumulative" sound "app|render" ui)
# The rooms of ui/, bottom first, stand above every other folder and below the files of ui/
# itself (main.cpp): shared window parts, the picture box, the sheet, the windows, then the hint
# picture (a shot of the main window) beside the Qt shell services.
set(ui_rooms parts picture sheet windows "hint|shell")

set(index 0)
foreach(layer ${layers})
  if(layer STREQUAL "ui")
    foreach(room ${ui_rooms})
      string(REPLACE "|" ";" names "${room}")
      foreach(name ${names})
        set(rank_ui/${name} ${index})
      endforeach()
      math(EXPR index "${index} + 1")
    endforeach()
  endif()
  string(REPLACE "|" ";" folders "${layer}")
  foreach(folder ${folders})
    set(rank_${folder} ${index})
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

if(PRINT_RANKS)
  get_cmake_property(names VARIABLES)
  foreach(name ${names})
    if(name MATCHES "^rank_(.+)$")
      message(NOTICE "rank ${${name}} ${CMAKE_MATCH_1}")
    endif()
  endforeach()
  return()
endif()

get_filename_component(SRC "${SRC}" ABSOLUTE)
file(GLOB_RECURSE sources RELATIVE "${SRC}/src" "${SRC}/src/*.h" "${SRC}/src/*.cpp")
set(faults "")
foreach(source ${sources})
  # A file of a room of ui/ belongs to ui/<room>; main.cpp and the other folders to their folder.
  string(REGEX MATCH "^ui/[^/]+/|^[^/]+" from "${source}")
  string(REGEX REPLACE "/$" "" from "${from}")
  if(NOT DEFINED rank_${from})
    string(APPEND faults "\n  ${source}: folder ${from} has no layer")
    continue()
  endif()
  file(STRINGS "${SRC}/src/${source}" includes REGEX "^#include \"")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include \"(ui/[^/\"]+/|[^/\"]+/).*" "\\1" to "${line}")
    string(REGEX REPLACE "/$" "" to "${to}")
    if(to STREQUAL from)
      continue()
    endif()
    if(NOT DEFINED rank_${to})
      string(APPEND faults "\n  ${source}: ${line} names no layer")
    elseif(rank_${to} GREATER rank_${from})
      string(APPEND faults "\n  ${source}: ${line} points up")
    elseif(rank_${to} EQUAL rank_${from})
      string(APPEND faults "\n  ${source}: ${line} points sideways")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the layers:${faults}")
endif()
