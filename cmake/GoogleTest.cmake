# GoogleTest: the installed package; or, cross-building, its sources built for the target, from the
# folder QUANDRI_GTEST_FONTES names (Debian's googletest package puts them in /usr/src/googletest),
# since the build machine's own libraries are of no use to the target.
set(QUANDRI_GTEST_FONTES "" CACHE PATH "GoogleTest's sources, built with the project (cross-building)")
if(QUANDRI_GTEST_FONTES)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(${QUANDRI_GTEST_FONTES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Its own code, not ours: our warnings are not its to answer.
  foreach(alvo gtest gtest_main gmock gmock_main)
    target_compile_options(${alvo} PRIVATE -w)
  endforeach()
  foreach(alvo gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${alvo})
      add_library(GTest::${alvo} ALIAS ${alvo})
    endif()
  endforeach()
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)
