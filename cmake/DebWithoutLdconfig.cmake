# Run by CPack once it has made the Debian package: takes out the
# maintainer scripts that only call ldconfig. The package's libraries live
# in its own program folder and are found through the programs' RUNPATH, so
# the linker's cache has nothing to do with them. Only the control member of
# the package is written anew; its files stay as CPack packed them.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  set(work ${CPACK_TOPLEVEL_DIRECTORY}/without-ldconfig)
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work}/control)
  execute_process(COMMAND ar x ${deb} control.tar.gz WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND tar -xzf ../control.tar.gz WORKING_DIRECTORY ${work}/control COMMAND_ERROR_IS_FATAL ANY)
  foreach(script postinst postrm)
    if(NOT EXISTS ${work}/control/${script})
      continue()
    endif()
    # Anything but the ldconfig call would be lost: stop rather than drop it.
    file(STRINGS ${work}/control/${script} lines)
    list(FILTER lines EXCLUDE REGEX "^(#!/bin/sh|set -e|if \\[ \"\\$1\" = \"(configure|remove)\" \\]; then|[ \t]*ldconfig|fi|)$")
    if(lines)
      message(FATAL_ERROR "${script} of ${deb} does more than call ldconfig: ${lines}")
    endif()
    file(REMOVE ${work}/control/${script})
  endforeach()
  file(GLOB members RELATIVE ${work}/control ${work}/control/*)
  list(SORT members)
  list(TRANSFORM members PREPEND ./)
  execute_process(COMMAND tar --owner=0 --group=0 --numeric-owner -czf ../control.tar.gz ${members}
                  WORKING_DIRECTORY ${work}/control COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ar r ${deb} control.tar.gz WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${work})
endforeach()
