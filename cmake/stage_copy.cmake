# cmake -Dsource=<file> -Dtarget=<file> -P stage_copy.cmake
# Copies a source file into the stage tree when its bytes differ. The staged
# file takes the build's own mode (rw-r--r--), never the source's: a
# checkout made read-only still stages files the programs and tests may
# rewrite, as an installation's are.
if(NOT DEFINED source OR NOT DEFINED target)
  message(FATAL_ERROR "usage: cmake -Dsource=<file> -Dtarget=<file> -P stage_copy.cmake")
endif()
configure_file("${source}" "${target}" COPYONLY NO_SOURCE_PERMISSIONS)
