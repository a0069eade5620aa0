# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program into a scratch folder (DESTDIR, prefix /usr) and checks the tree:
# every file in place and nothing else, the menu entry and the metainfo pass their
# validators where these are installed, and the installed program, started for a user
# with an empty home, finds its data folder in the documents folder with the samples.
# Run: cmake -DBUILD=<build dir> -DSRC=<source dir> -DWORK=<scratch folder> -P InstallCheck.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
set(root "${WORK}/root")

execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${root} ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install failed: ${err}")
endif()

set(id org.tabulark.Tabulark)
# The sound and printer modules go to the program's own folder under the machine's multiarch folder.
execute_process(COMMAND c++ -print-multiarch OUTPUT_VARIABLE multiarch OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR multiarch STREQUAL "")
  message(FATAL_ERROR "the compiler does not name the multiarch folder")
endif()
set(wanted
  usr/bin/tabulark
  usr/lib/${multiarch}/tabulark/tabulark-print.so
  usr/lib/${multiarch}/tabulark/tabulark-sound.so
  usr/share/applications/${id}.desktop
  usr/share/doc/tabulark/changelog.gz
  usr/share/doc/tabulark/copyright
  usr/share/icons/hicolor/scalable/apps/tabulark.svg
  usr/share/man/ja/man1/tabulark.1.gz
  usr/share/man/man1/tabulark.1.gz
  usr/share/metainfo/${id}.metainfo.xml
  usr/share/tabulark/1.txt
  usr/share/tabulark/2.txt)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND wanted usr/share/icons/hicolor/${size}x${size}/apps/tabulark.png)
endforeach()
list(SORT wanted)
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
list(SORT found)
if(NOT "${found}" STREQUAL "${wanted}")
  message(FATAL_ERROR "installed files differ:\n  found  ${found}\n  wanted ${wanted}")
endif()

foreach(name 1.txt 2.txt)
  file(SHA256 ${root}/usr/share/tabulark/${name} installed)
  file(SHA256 ${SRC}/data/${name} sample)
  if(NOT installed STREQUAL sample)
    message(FATAL_ERROR "usr/share/tabulark/${name} is not the sample")
  endif()
endforeach()

# Every PNG has the size its folder says.
foreach(size 16 24 32 48 64 128 256)
  file(READ ${root}/usr/share/icons/hicolor/${size}x${size}/apps/tabulark.png header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 16 dimensions)
  string(SUBSTRING "${dimensions}" 0 8 wide)
  string(SUBSTRING "${dimensions}" 8 8 high)
  math(EXPR w "0x${wide}")
  math(EXPR h "0x${high}")
  if(NOT w EQUAL size OR NOT h EQUAL size)
    message(FATAL_ERROR "the ${size}x${size} icon is ${w}x${h}")
  endif()
endforeach()

# The menu entry starts the program directly: one Exec line, no shell.
file(STRINGS ${root}/usr/share/applications/${id}.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=tabulark")
  message(FATAL_ERROR "the menu entry's Exec line is '${exec}'")
endif()
file(READ ${root}/usr/share/applications/${id}.desktop entry)
if(NOT entry MATCHES "\nName\\[ja\\]=[^\n]+\n" OR NOT entry MATCHES "\nComment\\[ja\\]=[^\n]+\n"
   OR NOT entry MATCHES "\nCategories=Education.Math.\n" OR NOT entry MATCHES "\nIcon=tabulark\n")
  message(FATAL_ERROR "the menu entry lacks its Japanese name, comment, categories or icon:\n${entry}")
endif()

# The manual page gives the data-folder option a line of its own.
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${GZIP} -dc ${root}/usr/share/man/man1/tabulark.1.gz OUTPUT_VARIABLE manual)
if(NOT manual MATCHES "\n\\.SH OPTIONS\n(.*\n)?\\.BI \\\\-\\\\-folder [^\n]*DIR[^\n]*\n[^.]")
  message(FATAL_ERROR "the manual page does not describe --folder among its options:\n${manual}")
endif()

# The package's fields, as CPack writes them into its control file.
include(${BUILD}/CPackConfig.cmake)
# Without Qt's Wayland plugin a Wayland session warns at every start and cannot use Wayland.
if(NOT CPACK_DEBIAN_PACKAGE_RECOMMENDS MATCHES "(^|, )qt6-wayland(,|$)")
  message(FATAL_ERROR "the package does not recommend qt6-wayland: '${CPACK_DEBIAN_PACKAGE_RECOMMENDS}'")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${root}/usr/share/applications/${id}.desktop
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${out}${err}")
  endif()
else()
  message(STATUS "desktop-file-validate is not installed: not run")
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${root}/usr/share/metainfo/${id}.metainfo.xml
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate: ${out}${err}")
  endif()
else()
  message(STATUS "appstreamcli is not installed: not run")
endif()

# A new user: an empty home. The installed program, which has no data beside it, uses
# the documents folder; under a Japanese desktop that folder has its Japanese name.
set(home "${WORK}/home")
file(MAKE_DIRECTORY ${home})
set(user_env HOME=${home} XDG_CONFIG_HOME=${home}/.config XDG_RUNTIME_DIR=${WORK}/runtime QT_QPA_PLATFORM=offscreen)
file(MAKE_DIRECTORY ${WORK}/runtime)
file(CHMOD ${WORK}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${user_env} ${root}/usr/bin/tabulark --help
                OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT help MATCHES "資料のフォルダ: ${home}/Documents/Tabulark\n")
  message(FATAL_ERROR "the installed program's help names another data folder:\n${help}")
endif()
if(EXISTS ${home}/Documents)
  message(FATAL_ERROR "--help made a folder")
endif()

# The first start (it stays open; it is stopped after a few seconds).
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${user_env} ${root}/usr/bin/tabulark TIMEOUT 6
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
foreach(name 1.txt 2.txt)
  if(NOT EXISTS ${home}/Documents/Tabulark/${name})
    message(FATAL_ERROR "the first start put no ${name} in ${home}/Documents/Tabulark (${status})")
  endif()
  file(SHA256 ${home}/Documents/Tabulark/${name} copied)
  file(SHA256 ${SRC}/data/${name} sample)
  if(NOT copied STREQUAL sample)
    message(FATAL_ERROR "Documents/Tabulark/${name} is not the sample")
  endif()
endforeach()

file(MAKE_DIRECTORY ${home}/.config)
file(WRITE ${home}/.config/user-dirs.dirs "XDG_DOCUMENTS_DIR=\"$HOME/ドキュメント\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${user_env} ${root}/usr/bin/tabulark --help OUTPUT_VARIABLE help)
if(NOT help MATCHES "資料のフォルダ: ${home}/ドキュメント/Tabulark\n")
  message(FATAL_ERROR "a Japanese documents folder is not used:\n${help}")
endif()
file(REMOVE_RECURSE "${WORK}")
