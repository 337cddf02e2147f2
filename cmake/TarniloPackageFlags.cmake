# With TARNILO_PACKAGE_FLAGS on (as `make package` configures its own build
# folder), everything is compiled and linked with the flags Debian builds its
# packages with, as dpkg-buildflags gives them with all hardening features:
# optimisation and debug information, _FORTIFY_SOURCE, the strong stack
# protector, format checks, read-only relocations bound at start (relro,
# now). DEB_BUILD_MAINT_OPTIONS, DEB_CXXFLAGS_APPEND and the like change
# them as they do for any Debian package. The ordinary builds are left alone.
option(TARNILO_PACKAGE_FLAGS "Compile and link with Debian's build flags (dpkg-buildflags)" OFF)
if(NOT TARNILO_PACKAGE_FLAGS)
  return()
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
if(NOT DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
  set(ENV{DEB_BUILD_MAINT_OPTIONS} "hardening=+all")
endif()
# Read in the source folder: -ffile-prefix-map then maps it to ".", so no
# path of the building machine ends up in the binaries.
foreach(name CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
  execute_process(COMMAND ${DPKG_BUILDFLAGS} --get ${name}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE debian_${name} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
message(STATUS "Debian's build flags: ${debian_CPPFLAGS} ${debian_CXXFLAGS} / ${debian_LDFLAGS}")
# CMake has no place of its own for CPPFLAGS: they go with each compiler's.
string(APPEND CMAKE_C_FLAGS " ${debian_CPPFLAGS} ${debian_CFLAGS}")
string(APPEND CMAKE_CXX_FLAGS " ${debian_CPPFLAGS} ${debian_CXXFLAGS}")
foreach(kind EXE SHARED MODULE)
  string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${debian_LDFLAGS}")
endforeach()
