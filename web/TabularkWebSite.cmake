# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# tabulark_web_site(<target> <site folder>): links a Qt Widgets executable for the browser and
# puts the site together (web/make_site.sh, target <target>_site): the page, its loader, the service
# worker, the manifest, the icons, the font with its licence, and .br and .gz files.
set(TABULARK_WEB_DIR "${CMAKE_CURRENT_LIST_DIR}")

function(tabulark_web_site target site)
  target_link_options(${target} PRIVATE
    # Modal dialogs and exec() suspend the program while the browser goes on.
    "SHELL:-s ASYNCIFY"
    "SHELL:-s ASYNCIFY_IMPORTS=[qt_asyncify_suspend_js,qt_asyncify_resume_js]"
    # The loader writes the font into the program's files (FS) and sets Qt's scale (ENV); the
    # page reads the program's texts (UTF8ToString); Qt's platform needs the rest.
    "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16,UTF8ToString,FS,ENV"
    # The data folder in the browser's storage (IndexedDB).
    -lidbfs.js
    "SHELL:-s ALLOW_MEMORY_GROWTH=1"
    "SHELL:-s INITIAL_MEMORY=50MB"
    # Size over speed: the site is fetched by every pupil's device.
    -Oz)
  # The site is put together again whenever the program, the page's files or the script
  # change, and when it is gone: <target>_site.
  file(GLOB page_files CONFIGURE_DEPENDS "${TABULARK_WEB_DIR}/page/*")
  add_custom_command(OUTPUT "${site}/index.html"
    COMMAND bash "${TABULARK_WEB_DIR}/make_site.sh" "$<TARGET_FILE_DIR:${target}>" "$<TARGET_FILE_BASE_NAME:${target}>" "${site}"
    DEPENDS ${target} ${page_files} "${TABULARK_WEB_DIR}/make_site.sh"
    VERBATIM)
  add_custom_target(${target}_site ALL DEPENDS "${site}/index.html")
endfunction()
