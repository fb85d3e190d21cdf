# Makes the portable archive of the build, unpacks it somewhere else and
# runs the program from there: it answers, finds its windows part in the
# unpacked lib/velmora/ and keeps its data beside itself, never in the
# user's folder.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/home ${WORK_DIR}/unpacked)
execute_process(COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${BUILD_DIR} -DOUTPUT_DIR=${WORK_DIR}
                        -P ${SOURCE_DIR}/cmake/PortableArchive.cmake
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB archive ${WORK_DIR}/velmora-*-linux-*.tar.gz)
if(NOT rc EQUAL 0 OR NOT archive MATCHES "/velmora-[0-9.]+-linux-[a-z0-9_]+[.]tar[.]gz$")
  message(FATAL_ERROR "no portable archive: ${rc}\n${out}${err}")
endif()
# Dated with the commit, not with the epoch.
execute_process(COMMAND env TZ=UTC git -C ${SOURCE_DIR} log -1 --date=format-local:%Y-%m-%d --format=%cd
                OUTPUT_VARIABLE day OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND env TZ=UTC tar -tvzf ${archive} OUTPUT_VARIABLE listing)
if(listing MATCHES "1970-01-01" OR (day AND NOT listing MATCHES " ${day} "))
  message(FATAL_ERROR "the archive's files are not dated ${day}:\n${listing}")
endif()
execute_process(COMMAND tar -xzf ${archive} -C ${WORK_DIR}/unpacked RESULT_VARIABLE rc)
file(GLOB root ${WORK_DIR}/unpacked/velmora-*)
if(NOT rc EQUAL 0 OR NOT IS_DIRECTORY "${root}")
  message(FATAL_ERROR "the archive does not unpack into one velmora-<version> folder: ${rc}")
endif()
foreach(file bin/velmora lib/velmora/velmora-windows.so bin/data/help.html bin/data/help_en.html
             share/applications/velmora.desktop
             share/man/man1/velmora.1.gz)
  if(NOT EXISTS ${root}/${file})
    message(FATAL_ERROR "not in the portable archive: ${file}")
  endif()
endforeach()

set(run ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
        HOME=${WORK_DIR}/home XDG_DATA_HOME=${WORK_DIR}/home/share XDG_CONFIG_HOME=${WORK_DIR}/home/config
        ${root}/bin/velmora)
execute_process(COMMAND ${run} --version RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^Velmora [0-9]")
  message(FATAL_ERROR "unpacked velmora --version: ${rc}\n${out}${err}")
endif()
# A data folder with one profile (the start-up benchmark writes it), once
# beside the program, where a portable copy keeps it, and once elsewhere.
foreach(folder ${root}/bin ${WORK_DIR}/stick)
  execute_process(COMMAND ${PREPARE_DATA} --prepare=${folder} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PREPARE_DATA} --prepare=${folder}: ${rc}")
  endif()
endforeach()
foreach(args "--today" "--today;--data-dir;${WORK_DIR}/stick")
  execute_process(COMMAND ${run} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "Иван")
    message(FATAL_ERROR "unpacked velmora ${args}: ${rc}\n${out}${err}")
  endif()
endforeach()
# The profile export needs the windows part: found in the unpacked tree, it
# writes the profile kept beside the program.
execute_process(COMMAND ${run} --export-profiles ${WORK_DIR}/backup.txt
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK_DIR}/backup.txt)
  message(FATAL_ERROR "unpacked velmora --export-profiles: ${rc}\n${out}${err}")
endif()
file(GLOB_RECURSE written LIST_DIRECTORIES true ${WORK_DIR}/home/*)
if(written)
  message(FATAL_ERROR "an unpacked copy wrote into the user's folders: ${written}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
