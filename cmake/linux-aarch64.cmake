# SPDX-License-Identifier: MIT
# 64-bit ARM Linux (the Raspberry Pi's 64-bit system) with Debian's cross
# compiler, run under qemu-user.
#   cmake -S . -B build/arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/linux-aarch64.cmake -DQHA_BUILD_WINDOW=OFF -DQHA_WITH_MPFR=ON
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(QHA_CROSS_TRIPLET aarch64-linux-gnu)
set(QHA_CROSS_EMULATOR qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCrossLinux.cmake)
