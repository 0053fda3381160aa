# SPDX-License-Identifier: MIT
# 32-bit ARM Linux with hardware floating point (the Raspberry Pi's 32-bit
# system) with Debian's cross compiler, run under qemu-user.
#   cmake -S . -B build/armhf -DCMAKE_TOOLCHAIN_FILE=cmake/linux-armhf.cmake -DQHA_BUILD_WINDOW=OFF -DQHA_WITH_MPFR=ON
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(QHA_CROSS_TRIPLET arm-linux-gnueabihf)
set(QHA_CROSS_EMULATOR qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCrossLinux.cmake)
