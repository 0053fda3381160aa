# SPDX-License-Identifier: MIT
# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 and runs the
# results under Wine (tools/test-target mingw does it all):
#   cmake -S . -B build/mingw -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DQHA_BUILD_WINDOW=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix-thread compilers, so that std::thread and std::mutex exist.
set(QHA_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QHA_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QHA_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${QHA_MINGW_PREFIX}-windres)

# MinGW's own folder, after any root given with -DCMAKE_FIND_ROOT_PATH (such
# as the prefix of a Qt built for Windows, tools/windows/make-windows).
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${QHA_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthread linked in, so a test runs without any
# MinGW DLL next to it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests run under Wine. Debian's wine64 package puts its loader outside PATH;
# the wine package adds a "wine" wrapper. Either will do. The Wine prefix lives
# in the build tree, so a build never touches the user's own ~/.wine; Wine stays
# quiet, the .NET and HTML engines are switched off so no installer asks
# to fetch them, and winemenubuilder too, so nothing run there adds menu
# entries or file types to the user's desktop.
find_program(QHA_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(QHA_WINE)
  set(QHA_WINEPREFIX "${CMAKE_BINARY_DIR}/wine-prefix" CACHE PATH "Wine prefix the tests run in")
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_COMMAND} -E env
    WINEPREFIX=${QHA_WINEPREFIX} WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d"
    ${QHA_WINE})
endif()
