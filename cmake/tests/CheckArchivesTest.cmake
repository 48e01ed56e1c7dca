# Builds a module from two archives: when both define one symbol the build fails naming it, as a
# symbol defined twice within one archive does; archives that define different symbols build.
foreach(case clash apart)
  set(dir ${WORK}/${case})
  file(REMOVE_RECURSE ${dir})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/TwoArchives -B ${dir} -G ${GENERATOR}
                          -DCMAKE_CXX_COMPILER=${CXX} -DSUITE_CMAKE_DIR=${SUITE_CMAKE_DIR} -DCASE=${case}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc)
    message(FATAL_ERROR "the probe project of case ${case} did not configure:\n${out}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${dir} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(case STREQUAL "clash")
    if(NOT rc)
      message(FATAL_ERROR "a module of two archives that both define Shared() was linked")
    endif()
    if(NOT out MATCHES "Shared\\(\\) is defined by both [^\n]*libfirst\\.a and [^\n]*libsecond\\.a")
      message(FATAL_ERROR "the failed build does not name the symbol and its archives:\n${out}")
    endif()
  elseif(rc)
    message(FATAL_ERROR "a module of two archives that define different symbols failed:\n${out}")
  endif()
endforeach()
