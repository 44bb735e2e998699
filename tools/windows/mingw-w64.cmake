# Cross compiler for 64-bit Windows: Debian 12's MinGW-w64 with POSIX threads, compiling and
# linking against the MinGW-w64 headers and runtime of Debian 13 that build-toolchain.sh
# unpacks into the toolchain folder. Used to build the Windows toolchain
# (tools/windows/build-toolchain.sh) and, through thermexa.cmake, the program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# The toolchain folder, as build-toolchain.sh names it.
execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/build-toolchain.sh --print-prefix
                OUTPUT_VARIABLE THERMEXA_WINDOWS_TOOLCHAIN OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(THERMEXA_MINGW_RUNTIME ${THERMEXA_WINDOWS_TOOLCHAIN}/mingw-w64/usr/x86_64-w64-mingw32)
if(NOT EXISTS ${THERMEXA_MINGW_RUNTIME}/include/_mingw.h)
  message(FATAL_ERROR "No MinGW-w64 runtime in ${THERMEXA_MINGW_RUNTIME}: "
                      "run tools/windows/build-toolchain.sh (./dev windows does)")
endif()

# The compiler's own header folders, in its order, with the runtime's headers in the place of
# the system's MinGW-w64 headers (the folder that holds _mingw.h): given as the only system
# folders, so that the headers' #include_next chains stay within one release.
function(thermexa_runtime_include_flags compiler language out)
  execute_process(COMMAND ${compiler} -x${language} -E -v -
                  INPUT_FILE /dev/null OUTPUT_QUIET ERROR_VARIABLE report
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "#include <\\.\\.\\.> search starts here:\n(.*)End of search list" list "${report}")
  string(REGEX REPLACE "\n *" ";" folders "${CMAKE_MATCH_1}")
  set(flags -nostdinc)
  foreach(folder IN LISTS folders)
    if(folder STREQUAL "")
      continue()
    endif()
    if(EXISTS ${folder}/_mingw.h)
      set(folder ${THERMEXA_MINGW_RUNTIME}/include)
    endif()
    list(APPEND flags -isystem ${folder})
  endforeach()
  if(NOT flags MATCHES "${THERMEXA_MINGW_RUNTIME}/include")
    message(FATAL_ERROR "${compiler} names no MinGW-w64 header folder:\n${report}")
  endif()
  list(JOIN flags " " flags)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()
thermexa_runtime_include_flags(${CMAKE_C_COMPILER} c c_flags)
thermexa_runtime_include_flags(${CMAKE_CXX_COMPILER} c++ cxx_flags)
set(CMAKE_C_FLAGS_INIT "${c_flags}")
set(CMAKE_CXX_FLAGS_INIT "${cxx_flags}")
set(CMAKE_RC_FLAGS_INIT "-I${THERMEXA_MINGW_RUNTIME}/include")
# Start files and libraries: the compiler's own first (libgcc, libstdc++ and its start files),
# then the runtime's (the C runtime, the Windows import libraries, winpthreads).
execute_process(COMMAND ${CMAKE_C_COMPILER} -print-libgcc-file-name
                OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(compiler_libraries ${libgcc} DIRECTORY)
set(THERMEXA_MINGW_LINK_FLAGS
    "-B${compiler_libraries}/ -B${THERMEXA_MINGW_RUNTIME}/lib/ -L${THERMEXA_MINGW_RUNTIME}/lib")
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "${THERMEXA_MINGW_LINK_FLAGS}")
endforeach()

# Headers, libraries and CMake packages come from the runtime (and the prefixes the including
# file adds), never from the build machine; programs run during the build do.
list(APPEND CMAKE_FIND_ROOT_PATH ${THERMEXA_MINGW_RUNTIME})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
