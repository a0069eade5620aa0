# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the copy of the sample files into a folder that holds a user's own 1.txt: 2.txt
# arrives, 1.txt stays as it was; a second run changes nothing.
cmake_minimum_required(VERSION 3.25)
set(dst "${WORK}/copy-samples")
set(own "mine\r\n1\r\n")
file(REMOVE_RECURSE "${dst}")
file(MAKE_DIRECTORY "${dst}")
file(WRITE "${dst}/1.txt" "${own}")
foreach(run 1 2)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${SRC}/data -DDST=${dst} -P ${SRC}/scripts/copy_samples.cmake
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "copy_samples failed: ${result}")
  endif()
  file(READ "${dst}/1.txt" mine HEX)
  string(HEX "${own}" ownHex)
  if(NOT "${mine}" STREQUAL "${ownHex}")
    message(FATAL_ERROR "the user's 1.txt was changed")
  endif()
  file(SHA256 "${dst}/2.txt" copied)
  file(SHA256 "${SRC}/data/2.txt" sample)
  if(NOT "${copied}" STREQUAL "${sample}")
    message(FATAL_ERROR "2.txt is not the sample")
  endif()
endforeach()
file(REMOVE_RECURSE "${dst}")
