# SPDX-License-Identifier: MIT
# Settings every target of ours gets by linking the qha_settings interface library.
#
# The shown digits depend on each double operation rounding on its own and each
# single store rounding once: no fused multiply-add, no excess precision, no
# fast-math anywhere.

include(CheckCXXSourceCompiles)

# What the compiler makes code for, not what CMake thinks the machine is: a
# -m32 build on an x86-64 host, or an i686 compiler, still reports the host's
# processor in CMAKE_SYSTEM_PROCESSOR.
check_cxx_source_compiles([=[
#if !defined(__i386__) && !defined(_M_IX86)
#error not 32-bit x86
#endif
int main() { return 0; }
]=] QHA_TARGETS_32_BIT_X86)

add_library(qha_settings INTERFACE)
if(MSVC)
  # /fp:precise keeps each operation rounded on its own; contraction stays off
  # as long as /fp:contract or /fp:fast is not given. On 32-bit x86 MSVC does
  # double arithmetic in SSE2 unless /arch:IA32 is given.
  target_compile_options(qha_settings INTERFACE /W4 /fp:precise)
  if(QHA_TARGETS_32_BIT_X86)
    target_compile_options(qha_settings INTERFACE /arch:SSE2)
  endif()
  if(QHA_WARNINGS_AS_ERRORS)
    target_compile_options(qha_settings INTERFACE /WX)
  endif()
else()
  target_compile_options(qha_settings INTERFACE
    -Wall -Wextra -Wpedantic
    -ffp-contract=off -fno-fast-math)
  if(QHA_TARGETS_32_BIT_X86)
    # The x87 unit carries every double in 80-bit registers and rounds it
    # only when it is spilled, so a double step can round twice or not at
    # all, and a signalling NaN is quieted by a mere copy. GCC 12 has no
    # -fexcess-precision=standard for C++. SSE2 rounds each double operation
    # as IEEE says, as on x86-64.
    target_compile_options(qha_settings INTERFACE -msse2 -mfpmath=sse)
    message(STATUS "32-bit x86: double arithmetic in SSE2 (-msse2 -mfpmath=sse); "
                   "the programs need a processor with SSE2 (any x86 since about 2003)")
  endif()
  if(QHA_WARNINGS_AS_ERRORS)
    target_compile_options(qha_settings INTERFACE -Werror)
  endif()
endif()
