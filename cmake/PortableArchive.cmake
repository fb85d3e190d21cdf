# Makes the portable archive of a built tree: velmora-<version>/ with bin/,
# lib/velmora/ and share/, which runs wherever it is unpacked and keeps its
# data beside bin/velmora. The help pages go to bin/data/, where a portable
# copy reads it: under share/velmora/ it would make the copy an installed
# one, with its data in the user's folder.
# Run as: cmake -DBUILD_DIR=<build> -DOUTPUT_DIR=<folder> [-DSTRIP=ON] -P PortableArchive.cmake
# Prints the archive's path.
cmake_minimum_required(VERSION 3.22)
include(${BUILD_DIR}/CPackConfig.cmake)
set(name velmora-${CPACK_PACKAGE_VERSION})
set(stage ${OUTPUT_DIR}/portable-stage)
set(root ${stage}/${name})
file(REMOVE_RECURSE ${stage})

set(strip "")
if(STRIP)
  set(strip --strip)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${root} ${strip}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD_DIR}: ${rc}")
endif()
# The program looks for its windows part where the build's library folder
# says; only "lib" gives the archive's lib/velmora/.
if(NOT EXISTS ${root}/lib/velmora/velmora-windows.so)
  message(FATAL_ERROR "${BUILD_DIR} puts its windows part elsewhere than lib/velmora/: "
                      "configure it with -DCMAKE_INSTALL_LIBDIR=lib")
endif()
file(MAKE_DIRECTORY ${root}/bin/data)
foreach(page help.html help_en.html)
  file(RENAME ${root}/share/velmora/${page} ${root}/bin/data/${page})
endforeach()
# Debian's own notes have no place outside a Debian package.
file(REMOVE_RECURSE ${root}/share/velmora ${root}/share/lintian)

# The same files give the same archive: names sorted, no owner, and every
# file dated with the commit it was built from (SOURCE_DATE_EPOCH when the
# build sets one), not with the day it was packed.
set(date $ENV{SOURCE_DATE_EPOCH})
if(NOT date)
  execute_process(COMMAND git -C ${CMAKE_CURRENT_LIST_DIR}/.. log -1 --format=%ct
                  OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT date MATCHES "^[0-9]+$")
  message(FATAL_ERROR "no date for the archive's files: set SOURCE_DATE_EPOCH outside a git checkout")
endif()
execute_process(COMMAND uname -m OUTPUT_VARIABLE machine OUTPUT_STRIP_TRAILING_WHITESPACE)
set(archive ${OUTPUT_DIR}/${name}-linux-${machine}.tar.gz)
file(REMOVE ${archive})
execute_process(COMMAND tar --sort=name --owner=0 --group=0 --numeric-owner --mtime=@${date}
                            -C ${stage} -cf - ${name}
                COMMAND gzip -9 -n
                OUTPUT_FILE ${archive}
                RESULTS_VARIABLE rc)
file(REMOVE_RECURSE ${stage})
if(NOT rc STREQUAL "0;0")
  message(FATAL_ERROR "tar | gzip: ${rc}")
endif()
message(STATUS "${archive}")
