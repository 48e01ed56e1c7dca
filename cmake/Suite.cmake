# Helpers that give every target of the suite the same shape.

set(SUITE_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# A strong symbol defined by two of the archives a program or module links is a link error, as it
# is within one archive linked whole: otherwise the linker takes the first archive's and never
# says so. Before the link, the archives of the target's whole link closure are compared; their
# list is written once every target is known.
function(suite_check_archives target)
  set(list ${CMAKE_BINARY_DIR}/archives/${target}.txt)
  add_custom_command(TARGET ${target} PRE_LINK
    COMMAND sh ${SUITE_CMAKE_DIR}/CheckArchives.sh ${CMAKE_NM} ${list}
    COMMENT "Checking the archives of ${target} for symbols defined twice" VERBATIM)
  set_property(GLOBAL APPEND PROPERTY SUITE_CHECKED_TARGETS ${target})
endfunction()

# The project's static libraries that target links, directly or through other libraries.
function(suite_linked_archives target out)
  set(archives "")
  set(visited "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST visited)
      continue()
    endif()
    list(APPEND visited ${current})
    if(current STREQUAL target)
      get_target_property(links ${current} LINK_LIBRARIES)
    else()
      get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    endif()
    foreach(link IN LISTS links)
      # $<LINK_ONLY:x> and $<LINK_LIBRARY:feature,x> name x; the marker of a link made in
      # another folder is dropped.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      string(REGEX REPLACE "^\\$<LINK_LIBRARY:[A-Za-z_]+,(.*)>$" "\\1" link "${link}")
      string(REGEX REPLACE "::@\\(.*\\)$" "" link "${link}")
      if(NOT TARGET "${link}")
        continue()
      endif()
      get_target_property(imported ${link} IMPORTED)
      get_target_property(type ${link} TYPE)
      if(imported)
        continue()
      endif()
      if(type STREQUAL "STATIC_LIBRARY" AND NOT link IN_LIST archives)
        list(APPEND archives ${link})
      endif()
      if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "INTERFACE_LIBRARY")
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${archives} PARENT_SCOPE)
endfunction()

function(suite_write_archive_lists)
  get_property(targets GLOBAL PROPERTY SUITE_CHECKED_TARGETS)
  foreach(target IN LISTS targets)
    suite_linked_archives(${target} archives)
    set(content "")
    foreach(archive IN LISTS archives)
      string(APPEND content "$<TARGET_FILE:${archive}>\n")
    endforeach()
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/archives/${target}.txt CONTENT "${content}")
  endforeach()
endfunction()
cmake_language(DEFER CALL suite_write_archive_lists)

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
    -Wl,--version-script=${SUITE_CMAKE_DIR}/module.map -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  suite_check_archives(${name})
endfunction()

# suite_program(Name SOURCES ... [LINKS ...]): a program in the suite folder.
function(suite_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  suite_flags(${name})
  target_link_libraries(${name} PRIVATE interfaces ${P_LINKS})
  set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
  suite_check_archives(${name})
endfunction()

# suite_test(Name SOURCES ... [LINKS ...] [LABEL subsystem]): one GoogleTest executable, run by ctest
# with the offscreen Qt platform. Test binaries stay out of the suite folder.
function(suite_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  suite_flags(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE interfaces suite_testing ${T_LINKS})
  suite_check_archives(${name})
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
  suite_check_archives(${name})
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
