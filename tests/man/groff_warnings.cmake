# Formats the manual page with every groff warning on; any diagnostic fails.
# Usage: cmake -DGROFF=<groff> -DPAGE=<page> -P groff_warnings.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(
    COMMAND "${GROFF}" -man -ww -z "${PAGE}"
    RESULT_VARIABLE status
    ERROR_VARIABLE diagnostics)
if(NOT status EQUAL 0 OR NOT diagnostics STREQUAL "")
    message(FATAL_ERROR "groff -man -ww -z ${PAGE} (status ${status}):\n${diagnostics}")
endif()
