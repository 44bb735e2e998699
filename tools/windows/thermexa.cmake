# The Windows program's build (the "windows" preset): MinGW-w64 and the static Qt, libjpeg and
# GoogleTest that build-toolchain.sh put into its cache folder. Programs of the build (the
# language-module builder, the tests) run under Wine in the build's own Wine prefix.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

# The same folder as build-toolchain.sh --print-prefix.
if(DEFINED ENV{THERMEXA_CACHE_DIR})
  set(thermexa_cache_dir $ENV{THERMEXA_CACHE_DIR})
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(thermexa_cache_dir $ENV{XDG_CACHE_HOME}/thermexa)
else()
  set(thermexa_cache_dir $ENV{HOME}/.cache/thermexa)
endif()
set(THERMEXA_WINDOWS_TOOLCHAIN ${thermexa_cache_dir}/windows-toolchain-6.4.2)
if(NOT EXISTS ${THERMEXA_WINDOWS_TOOLCHAIN}/.inputs)
  message(FATAL_ERROR "No Windows toolchain in ${THERMEXA_WINDOWS_TOOLCHAIN}: "
                      "run tools/windows/build-toolchain.sh (./dev windows does)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${THERMEXA_WINDOWS_TOOLCHAIN})

# Qt's host tools (moc, rcc, uic) are Debian's.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# One executable: the C and C++ runtimes and the thread library are linked in as well.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
