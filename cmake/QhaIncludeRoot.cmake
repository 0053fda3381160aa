# SPDX-License-Identifier: MIT
# qha_include_root(<target> <folder>...)
#
# Gives <target> an include root of its own in the build tree, holding the
# headers of the given source folders (each folder's own, not its subfolders')
# under their paths from the top, so that "calc/QuarterWave.h" reads the same
# in every file. What links the target finds those headers and nothing else of
# the tree: the core cannot include the window's code by accident, and no one
# includes a layer they do not link. The headers are links to the sources
# (copies where the file system has no links; a changed header then copies
# again on the next build).
function(qha_include_root target)
  set(root "${PROJECT_BINARY_DIR}/include/${target}")
  file(REMOVE_RECURSE "${root}")
  foreach(folder IN LISTS ARGN)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/${folder}/*.h")
    file(MAKE_DIRECTORY "${root}/${folder}")
    foreach(header IN LISTS headers)
      file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${header}" "${root}/${header}" RESULT linked SYMBOLIC)
      if(NOT linked EQUAL 0)
        configure_file("${PROJECT_SOURCE_DIR}/${header}" "${root}/${header}" COPYONLY)
      endif()
    endforeach()
  endforeach()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
