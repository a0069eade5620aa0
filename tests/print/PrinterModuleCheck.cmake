# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program loads no Qt Print Support at its start: neither it nor a library it needs links
# it. The printer module lies beside it, links it and exports the default printer.
# Run: cmake -DPROGRAM=<program> -DMODULE=<module> -P PrinterModuleCheck.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(program_dir ${PROGRAM} DIRECTORY)
get_filename_component(module_dir ${MODULE} DIRECTORY)
get_filename_component(module_name ${MODULE} NAME)
if(NOT program_dir STREQUAL module_dir OR NOT module_name STREQUAL "tabulark-print.so")
  message(FATAL_ERROR "the printer module is ${MODULE}, not tabulark-print.so beside ${PROGRAM}")
endif()
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE program_libraries RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT program_libraries MATCHES "libQt6Widgets")
  message(FATAL_ERROR "ldd cannot read the program (${status}):\n${program_libraries}")
endif()
foreach(library libQt6PrintSupport libcups)
  if(program_libraries MATCHES "${library}")
    message(FATAL_ERROR "the program loads ${library} at its start:\n${program_libraries}")
  endif()
endforeach()
execute_process(COMMAND readelf -d ${MODULE} OUTPUT_VARIABLE module_needs)
if(NOT module_needs MATCHES "NEEDED[^\n]*libQt6PrintSupport")
  message(FATAL_ERROR "the printer module does not link Qt Print Support:\n${module_needs}")
endif()
execute_process(COMMAND nm -D --defined-only ${MODULE} OUTPUT_VARIABLE module_exports)
if(NOT module_exports MATCHES " T tabulark_new_default_printer\n")
  message(FATAL_ERROR "the printer module exports no printer:\n${module_exports}")
endif()
