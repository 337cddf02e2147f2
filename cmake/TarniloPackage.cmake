# The Debian package: the host and its report library, the module, its
# platform and toolkit libraries and the material tool in one program folder,
# the sample archive in the shared data folder with a link to it in the
# program folder (the module finds its archive next to the program), the two
# programs on the PATH, a desktop entry with its icons, manual pages,
# AppStream metadata and the copyright file. `make package` makes the files
# below, then runs CPack.
include(GNUInstallDirs)

set(TARNILO_APP_ID org.velmor.Tarnilo)
set(TARNILO_PROGRAM_DIR lib/tarnilo)
set(TARNILO_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tarnilo)
# `make package` builds the programs in a folder of their own and takes the
# archive that `make material` made in the ordinary build folder.
set(TARNILO_SAMPLE_ARCHIVE ${PROJECT_BINARY_DIR}/bin/kel_Brevanto.dat CACHE FILEPATH
    "The sample archive the package carries")
# The package's maintainer: the project's role address. A clinic that builds
# its own package puts its own here (make package MAINTAINER=...).
set(TARNILO_MAINTAINER "Tarnilo maintainers <tarnilo-maintainers@velmor.example>" CACHE STRING
    "The Maintainer field of the Debian package")
set(TARNILO_PACKAGE_SRC ${PROJECT_SOURCE_DIR}/data/package)
set(TARNILO_PACKAGE_OUT ${PROJECT_BINARY_DIR}/package-files)
set(TARNILO_ICON_SIZES 16 24 32 48 64 128 256)

# --- Files made from the sources: compressed manual pages and changelog, icons.
set(packageFiles)
foreach(page tarnilo-host.1 brevanto.1)
  add_custom_command(OUTPUT ${TARNILO_PACKAGE_OUT}/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TARNILO_PACKAGE_OUT}
    COMMAND gzip -9 -n -c ${TARNILO_PACKAGE_SRC}/${page} > ${TARNILO_PACKAGE_OUT}/${page}.gz
    DEPENDS ${TARNILO_PACKAGE_SRC}/${page} VERBATIM)
  list(APPEND packageFiles ${TARNILO_PACKAGE_OUT}/${page}.gz)
endforeach()
add_custom_command(OUTPUT ${TARNILO_PACKAGE_OUT}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TARNILO_PACKAGE_OUT}
  COMMAND gzip -9 -n -c ${TARNILO_PACKAGE_SRC}/changelog > ${TARNILO_PACKAGE_OUT}/changelog.gz
  DEPENDS ${TARNILO_PACKAGE_SRC}/changelog VERBATIM)
list(APPEND packageFiles ${TARNILO_PACKAGE_OUT}/changelog.gz)
foreach(size ${TARNILO_ICON_SIZES})
  add_custom_command(OUTPUT ${TARNILO_PACKAGE_OUT}/icon-${size}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TARNILO_PACKAGE_OUT}
    COMMAND rsvg-convert -w ${size} -h ${size} -o ${TARNILO_PACKAGE_OUT}/icon-${size}.png
            ${TARNILO_PACKAGE_SRC}/${TARNILO_APP_ID}.svg
    DEPENDS ${TARNILO_PACKAGE_SRC}/${TARNILO_APP_ID}.svg VERBATIM)
  list(APPEND packageFiles ${TARNILO_PACKAGE_OUT}/icon-${size}.png)
endforeach()
add_custom_target(tarnilo-package-files DEPENDS ${packageFiles})

# --- What goes where.
set(libraryPermissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(TARGETS tarnilo-host brevanto RUNTIME DESTINATION ${TARNILO_PROGRAM_DIR})
install(TARGETS kel_Brevanto tarnilo_platform tarnilo_toolkit tarnilo-report tarnilo-pgstore tarnilo-spreadsheet
        LIBRARY DESTINATION ${TARNILO_PROGRAM_DIR} PERMISSIONS ${libraryPermissions})
file(MAKE_DIRECTORY ${TARNILO_PACKAGE_OUT}/links)
# The archive is the same on every architecture: it lives with the shared
# data, and a relative link puts it where the module looks for it.
install(FILES ${TARNILO_SAMPLE_ARCHIVE} DESTINATION ${TARNILO_DATA_DIR})
file(CREATE_LINK ../../${TARNILO_DATA_DIR}/kel_Brevanto.dat ${TARNILO_PACKAGE_OUT}/links/kel_Brevanto.dat SYMBOLIC)
install(FILES ${TARNILO_PACKAGE_OUT}/links/kel_Brevanto.dat DESTINATION ${TARNILO_PROGRAM_DIR})
foreach(program tarnilo-host brevanto)
  # A relative link: the program resolves it to its real folder and finds
  # the module and the archive there.
  file(CREATE_LINK ../${TARNILO_PROGRAM_DIR}/${program} ${TARNILO_PACKAGE_OUT}/links/${program} SYMBOLIC)
  install(FILES ${TARNILO_PACKAGE_OUT}/links/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${TARNILO_PACKAGE_OUT}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
install(FILES ${TARNILO_PACKAGE_SRC}/${TARNILO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TARNILO_PACKAGE_SRC}/${TARNILO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TARNILO_PACKAGE_SRC}/${TARNILO_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${TARNILO_ICON_SIZES})
  install(FILES ${TARNILO_PACKAGE_OUT}/icon-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${TARNILO_APP_ID}.png)
endforeach()
install(FILES ${TARNILO_PACKAGE_SRC}/copyright ${TARNILO_PACKAGE_OUT}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarnilo)
# What lintian reports that is not a fault, each with the reason.
install(FILES ${TARNILO_PACKAGE_SRC}/tarnilo.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME tarnilo)
# The compilers' version notes (.comment) go, as Debian's own packages strip
# them; CPack's stripping keeps them.
set(binaries)
foreach(target tarnilo-host brevanto kel_Brevanto tarnilo_platform tarnilo_toolkit tarnilo-report tarnilo-pgstore
               tarnilo-spreadsheet)
  list(APPEND binaries $<TARGET_FILE_NAME:${target}>)
endforeach()
install(CODE "
  foreach(binary ${binaries})
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TARNILO_PROGRAM_DIR}/\${binary}\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()")

# --- The package itself.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnilo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_CONTACT "${TARNILO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "writing exercise for people with aphasia")
# CPack indents each line of the long description and turns an empty line
# into the paragraph mark.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "The patient sees a picture of an everyday object and writes its name letter
by letter, on the keyboard or on an on-screen letter panel, with hints,
corrections, levels and timing. The therapist sets the exercise up for each
patient and reads the results of every training.

This package holds the host program tarnilo-host with the exercise module
and its Polish sample material, and the material tool brevanto for authors
of exercise archives.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/bin)
# The screens' fonts come through fontconfig; these are the families they
# are drawn with. libfontconfig is opened by name when a font lookup needs
# it, libexif when a photograph's orientation is read and libjpeg when a
# picture is first decoded, so no linked library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, libexif12, libfontconfig1, libjpeg62-turbo")
# "Raport PDF" opens the report with xdg-open, in whatever opens PDFs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pdf-viewer")
# CPack calls ldconfig after installing and removing any package with
# libraries under /usr/lib; ours are private to the program folder, so the
# package goes without those scripts.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebWithoutLdconfig.cmake)
include(CPack)
