# SPDX-License-Identifier: MIT
# Settings every target of ours gets through qha_target_settings().
#
# The shown digits depend on each double operation rounding on its own and each
# single store rounding once: no fused multiply-add, no excess precision, no
# fast-math anywhere.

add_library(qha_settings INTERFACE)
if(MSVC)
  # /fp:precise keeps each operation rounded on its own; contraction stays off
  # as long as /fp:contract or /fp:fast is not given.
  target_compile_options(qha_settings INTERFACE /W4 /fp:precise)
  if(QHA_WARNINGS_AS_ERRORS)
    target_compile_options(qha_settings INTERFACE /WX)
  endif()
else()
  target_compile_options(qha_settings INTERFACE
    -Wall -Wextra -Wpedantic
    -ffp-contract=off -fno-fast-math)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(i.86|x86)$")
    # x87 would carry doubles with excess precision; SSE2 rounds each one.
    target_compile_options(qha_settings INTERFACE -msse2 -mfpmath=sse)
  endif()
  if(QHA_WARNINGS_AS_ERRORS)
    target_compile_options(qha_settings INTERFACE -Werror)
  endif()
endif()
