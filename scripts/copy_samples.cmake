# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the sample data files beside the program unless files of those names are there already.
foreach(name 1.txt 2.txt)
  if(EXISTS "${SRC}/${name}" AND NOT EXISTS "${DST}/${name}")
    file(COPY "${SRC}/${name}" DESTINATION "${DST}")
  endif()
endforeach()
