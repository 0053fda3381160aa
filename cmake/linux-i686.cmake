# SPDX-License-Identifier: MIT
# 32-bit x86 Linux with Debian's i686 cross compiler; an x86-64 host runs the
# results itself. The settings give SSE2 double arithmetic, so the programs
# need a processor with SSE2.
#   cmake -S . -B build/i386 -DCMAKE_TOOLCHAIN_FILE=cmake/linux-i686.cmake -DQHA_BUILD_WINDOW=OFF -DQHA_WITH_MPFR=ON
set(CMAKE_SYSTEM_PROCESSOR i686)
set(QHA_CROSS_TRIPLET i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCrossLinux.cmake)
