# The Windows program's build (the "windows" preset): MinGW-w64 with the runtime, the static Qt,
# libjpeg and GoogleTest that build-toolchain.sh put into its cache folder. Programs of the
# build (the language-module builder, the tests) run under Wine in the build's own Wine prefix.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

if(NOT EXISTS ${THERMEXA_WINDOWS_TOOLCHAIN}/.inputs)
  message(FATAL_ERROR "No Windows toolchain in ${THERMEXA_WINDOWS_TOOLCHAIN}: "
                      "run tools/windows/build-toolchain.sh (./dev windows does)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${THERMEXA_WINDOWS_TOOLCHAIN})

# Qt's host tools (moc, rcc, uic) of the same release, built for this machine beside it.
set(QT_HOST_PATH ${THERMEXA_WINDOWS_TOOLCHAIN}/host)
set(QT_HOST_PATH_CMAKE_DIR ${THERMEXA_WINDOWS_TOOLCHAIN}/host/lib/cmake)

# Debian's Qt leaves a static build's plugins out of its packages unless asked; the program
# names the ones it links (app/CMakeLists.txt), which needs them known.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)

# Qt is built with the stack protector, and so is the program; linking with the option brings
# its library. One executable: the C and C++ runtimes and the thread library are linked in.
string(APPEND CMAKE_C_FLAGS_INIT " -fstack-protector-strong")
string(APPEND CMAKE_CXX_FLAGS_INIT " -fstack-protector-strong")
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -static -fstack-protector-strong")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
