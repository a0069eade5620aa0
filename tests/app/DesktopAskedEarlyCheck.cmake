# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program asks the desktop whether it has an application for text files once its window is
# on the screen, so that the first 作成・修正 does not wait for the answer. A stand-in xdg-mime
# leaves a mark when it is asked; the program runs a few seconds without any click.
# Run: cmake -DPROGRAM=<tabulark> -DWORK=<scratch folder> -P DesktopAskedEarlyCheck.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/bin" "${WORK}/home" "${WORK}/data")
file(WRITE "${WORK}/bin/xdg-mime" "#!/bin/sh\ntouch \"${WORK}/asked\"\n")
file(CHMOD "${WORK}/bin/xdg-mime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{PATH} "${WORK}/bin:$ENV{PATH}")
set(ENV{HOME} "${WORK}/home")
set(ENV{XDG_RUNTIME_DIR} "${WORK}/home")
set(ENV{QT_QPA_PLATFORM} "offscreen")
# The program keeps running until the time is up: that is the point.
execute_process(COMMAND "${PROGRAM}" --folder "${WORK}/data" TIMEOUT 6 RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT EXISTS "${WORK}/asked")
  message(FATAL_ERROR "the desktop was not asked before the first 作成・修正 (the program ended: ${result})")
endif()
