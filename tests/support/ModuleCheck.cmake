# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One of the program's modules: the program loads none of what the module brings at its start
# (neither it nor a library it needs links it); the module lies beside it under its own name,
# links the Qt library it is for and exports its one function.
# Run: cmake -DPROGRAM=<program> -DMODULE=<module> -DNAME=<file name> -DLINKS=<library>
#            -DKEPT_OUT=<library>,<library>… -DSYMBOL=<function> -P ModuleCheck.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(program_dir ${PROGRAM} DIRECTORY)
get_filename_component(module_dir ${MODULE} DIRECTORY)
get_filename_component(module_name ${MODULE} NAME)
if(NOT program_dir STREQUAL module_dir OR NOT module_name STREQUAL NAME)
  message(FATAL_ERROR "the module is ${MODULE}, not ${NAME} beside ${PROGRAM}")
endif()
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE program_libraries RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT program_libraries MATCHES "libQt6Widgets")
  message(FATAL_ERROR "ldd cannot read the program (${status}):\n${program_libraries}")
endif()
string(REPLACE "," ";" kept_out "${KEPT_OUT}")
foreach(library ${LINKS} ${kept_out})
  if(program_libraries MATCHES "${library}")
    message(FATAL_ERROR "the program loads ${library} at its start:\n${program_libraries}")
  endif()
endforeach()
execute_process(COMMAND readelf -d ${MODULE} OUTPUT_VARIABLE module_needs)
if(NOT module_needs MATCHES "NEEDED[^\n]*${LINKS}")
  message(FATAL_ERROR "${NAME} does not link ${LINKS}:\n${module_needs}")
endif()
execute_process(COMMAND nm -D --defined-only ${MODULE} OUTPUT_VARIABLE module_exports)
if(NOT module_exports MATCHES " T ${SYMBOL}\n")
  message(FATAL_ERROR "${NAME} does not export ${SYMBOL}:\n${module_exports}")
endif()
