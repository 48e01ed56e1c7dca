# Helpers that give every target of the suite the same shape.

# Flags of every project target: warnings, GBK literals (texts are GBK bytes end to end).
# GB18030 is GBK for every GBK character; plain GBK cannot encode the micro sign libstdc++ <chrono> uses.
function(suite_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -fexec-charset=GB18030)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# suite_module(Name SOURCES ... [MODULE_SOURCES Module.cpp] [LINKS ...])
# Builds Name_core (static, PIC, hidden visibility) from SOURCES and the loadable Name.so in the
# suite folder from MODULE_SOURCES plus the core. The .so exports only the two component entry points.
function(suite_module name)
  cmake_parse_arguments(M "" "" "SOURCES;MODULE_SOURCES;LINKS" ${ARGN})
  if(NOT M_MODULE_SOURCES)
    set(M_MODULE_SOURCES Module.cpp)
  endif()
  set_property(GLOBAL APPEND PROPERTY SUITE_MODULES ${name})
  add_library(${name}_core STATIC ${M_SOURCES})
  suite_flags(${name}_core)
  set_target_properties(${name}_core PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name}_core PUBLIC interfaces ${M_LINKS})

  add_library(${name} MODULE ${M_MODULE_SOURCES})
  suite_flags(${name})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".so" OUTPUT_NAME ${name}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # The whole core goes in, so a symbol two of its sources define is a link error instead of a
  # silent pick of whichever object the archive offered first.
  target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_core>")
  target_link_options(${name} PRIVATE
    -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/module.map -Wl,--exclude-libs,ALL -Wl,--no-undefined)
endfunction()

# suite_program(Name SOURCES ... [LINKS ...]): a program in the suite folder.
function(suite_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  suite_flags(${name})
  target_link_libraries(${name} PRIVATE interfaces ${P_LINKS})
  set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
endfunction()

# suite_test(Name SOURCES ... [LINKS ...] [LABEL subsystem]): one GoogleTest executable, run by ctest
# with the offscreen Qt platform. Test binaries stay out of the suite folder.
function(suite_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  suite_flags(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE interfaces suite_testing ${T_LINKS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SUITE_DIR=${SUITE_DIR};SUITE_SOURCE_DIR=${CMAKE_SOURCE_DIR};REALDATA_DIR=${SUITE_REALDATA_DIR}"
    TIMEOUT 600)
  if(T_LABEL)
    set_tests_properties(${name} PROPERTIES LABELS ${T_LABEL})
  endif()
endfunction()

# suite_desktop_test(Name SOURCES ... [LINKS ...] [LABEL subsystem]): a test executable whose
# main starts Xvfb and openbox and runs Qt on them (testing/DesktopSession.h).
function(suite_desktop_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LINKS" ${ARGN})
  suite_test(${name} SOURCES ${T_SOURCES} ${CMAKE_SOURCE_DIR}/testing/DesktopMain.cpp
             LINKS suite_desktop ${T_LINKS} LABEL ${T_LABEL})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "SUITE_DIR=${SUITE_DIR};SUITE_SOURCE_DIR=${CMAKE_SOURCE_DIR};REALDATA_DIR=${SUITE_REALDATA_DIR}")
endfunction()

# suite_bench(Name SOURCES ... [LINKS ...]): a Google Benchmark program in build/bench.
function(suite_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LINKS" ${ARGN})
  if(NOT benchmark_FOUND)
    return()
  endif()
  add_executable(${name} ${B_SOURCES})
  suite_flags(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${name} PRIVATE interfaces benchmark::benchmark suite_realdata ${B_LINKS})
endfunction()

# suite_pictures(Program SOURCE file FOLDER dir TARGET files-target COMMENT text): a program of our
# own (Qt Gui, UTF-8 literals, offscreen) that draws shipped pictures into dir of the suite folder
# at build time; files-target stands for the drawn files.
function(suite_pictures name)
  cmake_parse_arguments(P "" "SOURCE;FOLDER;TARGET;COMMENT" "" ${ARGN})
  add_executable(${name} ${P_SOURCE})
  suite_flags(${name})
  target_compile_options(${name} PRIVATE -fexec-charset=UTF-8)  # labels are drawn through QString
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  target_link_libraries(${name} PRIVATE Qt6::Gui)
  set(stamp ${CMAKE_BINARY_DIR}/tools/${name}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SUITE_DIR}/${P_FOLDER}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:${name}> ${SUITE_DIR}/${P_FOLDER}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${name}
    COMMENT "${P_COMMENT}")
  add_custom_target(${P_TARGET} ALL DEPENDS ${stamp})
endfunction()
