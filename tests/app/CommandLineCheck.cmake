# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program with good and bad command lines where there is no display at all:
# a mistake gives one line on standard error and exit status 2, and no window (the program
# would not end by itself); --help and --version need no display either.
# Run: cmake -DPROGRAM=<tabulark> -DWORK=<scratch folder> -P CommandLineCheck.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/class" "${WORK}/-reverse" "${WORK}/runtime")
file(WRITE "${WORK}/class.txt" "")
# A session's runtime folder, as every desktop user has, so that Qt has nothing to say.
file(CHMOD "${WORK}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(check expected_status stream pattern)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                          XDG_RUNTIME_DIR=${WORK}/runtime ${PROGRAM} ${ARGN}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 20)
  if(NOT "${status}" STREQUAL "${expected_status}")
    message(FATAL_ERROR "tabulark ${ARGN}: exit status ${status}, wanted ${expected_status}\n${out}${err}")
  endif()
  if(stream STREQUAL "stderr")
    set(text "${err}")
    set(other "${out}")
  else()
    set(text "${out}")
    set(other "${err}")
  endif()
  if(NOT "${text}" MATCHES "${pattern}")
    message(FATAL_ERROR "tabulark ${ARGN}: ${stream} was\n${text}")
  endif()
  if(NOT "${other}" STREQUAL "")
    message(FATAL_ERROR "tabulark ${ARGN}: the other stream was not empty:\n${other}")
  endif()
  if(stream STREQUAL "stderr" AND NOT "${err}" MATCHES "^[^\n]+\n$")
    message(FATAL_ERROR "tabulark ${ARGN}: not one line on standard error:\n${err}")
  endif()
endfunction()

check(2 stderr "^tabulark: 「--colour」というオプションはありません。" --colour)
check(2 stderr "^tabulark: 「-colour」というオプションはありません。" -colour)
# Qt's own options are Qt's: what is refused after them is the mistake, as it was typed.
check(2 stderr "^tabulark: 「--colour」というオプションはありません。" -platform offscreen --colour)
check(2 stderr "^tabulark: 「okdir」は分かりません。" -name --folder okdir)
check(2 stderr "^tabulark: 「extra」は分かりません。" -qwindowtitle -v -stylesheet --help extra)
check(2 stderr "^tabulark: 「extra」は分かりません。" -style fusion -session ID extra)
check(2 stderr "^tabulark: 「extra」は分かりません。" --folder -reverse extra)
check(0 stdout "^tabulark [0-9]+\\.[0-9]+\n$" -session ID --version)
check(2 stderr "^tabulark: フォルダ「${WORK}/missing」がありません。" --folder ${WORK}/missing)
check(2 stderr "^tabulark: --folder のあとにフォルダを指定してください。" --folder)
check(2 stderr "^tabulark: 「${WORK}/class.txt」はファイルです。" --folder ${WORK}/class.txt)
check(2 stderr "^tabulark: 「extra」は分かりません。" extra)
check(0 stdout "^tabulark [0-9]+\\.[0-9]+\n$" --version)
check(0 stdout "資料のフォルダ: ${WORK}/class\n" --help --folder ${WORK}/class)
file(REMOVE_RECURSE "${WORK}")
