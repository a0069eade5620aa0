# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Included by the top-level build for a web browser: the program (the top-level build with Qt for WebAssembly's toolchain, which
# scripts/web.sh configures): what the desktop's packaging gives the program, and the site.
set(TABULARK_WEB_SITE_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "The folder the site is put together in")

# The samples lie in the program's files at /samples (the program's folder is /); the data
# folder in the browser's storage gets them when it is made, as on a desktop.
target_compile_definitions(tabulark PRIVATE TABULARK_SAMPLES_FROM_PROGRAM="samples"
                                            TABULARK_APP_ID="org.tabulark.Tabulark")
target_link_options(tabulark PRIVATE "SHELL:--embed-file ${CMAKE_SOURCE_DIR}/data/1.txt@/samples/1.txt"
                    "SHELL:--embed-file ${CMAKE_SOURCE_DIR}/data/2.txt@/samples/2.txt")
set_property(TARGET tabulark APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/data/1.txt ${CMAKE_SOURCE_DIR}/data/2.txt)
# The window icon on the title bars drawn in the page.
qt_add_resources(tabulark tabulark_icons PREFIX /icons BASE ${CMAKE_SOURCE_DIR}/packaging/icons
  FILES ${CMAKE_SOURCE_DIR}/packaging/icons/16/tabulark.png ${CMAKE_SOURCE_DIR}/packaging/icons/24/tabulark.png
        ${CMAKE_SOURCE_DIR}/packaging/icons/32/tabulark.png ${CMAKE_SOURCE_DIR}/packaging/icons/48/tabulark.png
        ${CMAKE_SOURCE_DIR}/packaging/icons/64/tabulark.png)

include(${CMAKE_CURRENT_LIST_DIR}/TabularkWebSite.cmake)
tabulark_web_site(tabulark "${TABULARK_WEB_SITE_DIR}")
