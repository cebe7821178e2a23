# Precompiled headers: the JSON library, the standard headers nearly every file includes and,
# for the test programs, GoogleTest are parsed once per build instead of once per file (the
# JSON header alone is about half of a typical file's compile time).
#
# One precompiled header is built (two with the tests) and every target reuses it, so all
# targets must compile with the same options; they do, since the flags that matter are set
# for the whole project. Only third-party and standard headers go in: the project's own
# headers are always compiled as written, so their warnings are the same with or without.
#
# A file that forgets an include is not noticed while the header is precompiled, so one
# build must go without it: .ci/run builds its Release configuration with EMBER_PCH=OFF.
option(EMBER_PCH "Precompile the big third-party and standard headers" ON)

set(EMBER_PCH_HEADERS
    <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <unordered_map> <utility> <vector> <nlohmann/json.hpp>)
set(EMBER_TEST_PCH_HEADERS ${EMBER_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

if(EMBER_PCH)
  set(pch_source ${CMAKE_BINARY_DIR}/pch/pch.cpp)
  file(WRITE ${pch_source} "// Holds the project's precompiled header (cmake/Pch.cmake).\n")

  add_library(ember_pch OBJECT ${pch_source})
  target_link_libraries(ember_pch PRIVATE nlohmann_json::nlohmann_json)
  target_precompile_headers(ember_pch PRIVATE ${EMBER_PCH_HEADERS})

  if(EMBER_BUILD_TESTS)
    find_package(GTest REQUIRED)
    add_library(ember_test_pch OBJECT ${pch_source})
    target_link_libraries(ember_test_pch PRIVATE nlohmann_json::nlohmann_json GTest::gtest GTest::gmock)
    target_precompile_headers(ember_test_pch PRIVATE ${EMBER_TEST_PCH_HEADERS})
  endif()
endif()

# Gives every C++ target defined in `dir` and below the precompiled header: the one with
# GoogleTest to the targets linking it, the plain one to the others.
function(ember_precompile_targets dir)
  if(NOT EMBER_PCH)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    if(target STREQUAL "ember_pch" OR target STREQUAL "ember_test_pch")
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(imported ${target} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    if(links MATCHES "PkgConfig::")
      # Compiled with a library's own flags (SDL's defines): a precompiled header of its own.
      target_precompile_headers(${target} PRIVATE ${EMBER_PCH_HEADERS})
    elseif(links MATCHES "GTest::" AND TARGET ember_test_pch)
      target_precompile_headers(${target} REUSE_FROM ember_test_pch)
    else()
      target_precompile_headers(${target} REUSE_FROM ember_pch)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    ember_precompile_targets(${subdir})
  endforeach()
endfunction()
