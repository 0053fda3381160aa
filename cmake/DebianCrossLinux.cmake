# SPDX-License-Identifier: MIT
# The part the linux-*.cmake toolchain files share: Debian's cross compiler
# for QHA_CROSS_TRIPLET, the target's libraries from Debian's multiarch
# packages of that architecture (libmpfr-dev:arm64 and the like, under
# /usr/lib/<triplet>), and the programs run under QHA_CROSS_EMULATOR when
# the host cannot run them itself (tools/test-target does it all).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${QHA_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QHA_CROSS_TRIPLET}-g++)

# Headers in /usr/include are shared by every architecture; libraries are
# found under /usr/lib/<multiarch triplet>, which CMake takes from the
# compiler's own search path, and never the host's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

if(QHA_CROSS_EMULATOR)
  find_program(QHA_CROSS_EMULATOR_PROGRAM ${QHA_CROSS_EMULATOR} REQUIRED)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QHA_CROSS_EMULATOR_PROGRAM})
endif()
