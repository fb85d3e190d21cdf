# Fails when a lower layer includes a higher one. The arrows point one way:
# app -> ui -> export -> analysis -> core; platform sits beside core and is
# used from ui and app. The program file and its terminal commands use no
# window or image code. Run as: cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.22)
set(layers core analysis export platform ui app)
set(allowed_core "core")
set(allowed_analysis "core;analysis")
set(allowed_export "core;analysis;export")
set(allowed_platform "core;platform")
set(allowed_ui "core;analysis;export;platform;ui;resources")
set(allowed_app "core;analysis;export;platform;ui;app;resources")

# Every spelling the preprocessor accepts: spaces around '#', quotes or angle
# brackets, a path relative to the including file or to the source folder.
set(include_line "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")

# The layer of the source file an include names, empty when it names none of
# the program's own files (a Qt or system header).
function(included_layer including name quoted out)
  set(${out} "" PARENT_SCOPE)
  get_filename_component(including_dir "${including}" DIRECTORY)
  set(candidates "${SOURCE_DIR}/${name}")
  if(quoted)
    list(PREPEND candidates "${including_dir}/${name}")
  endif()
  foreach(candidate ${candidates})
    get_filename_component(candidate "${candidate}" ABSOLUTE)
    if(EXISTS "${candidate}")
      file(RELATIVE_PATH relative "${SOURCE_DIR}" "${candidate}")
      if(relative MATCHES "^[.][.]/")
        # Outside the sources: the tests' fakes and helpers never ship.
        set(${out} "outside the sources" PARENT_SCOPE)
      elseif(relative MATCHES "^([a-z]+)/")
        set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
      endif()
      return()
    endif()
  endforeach()
endfunction()

set(violations "")
foreach(layer ${layers})
  file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(file ${files})
    file(STRINGS "${file}" includes REGEX "${include_line}")
    foreach(line ${includes})
      string(REGEX MATCH "${include_line}" ignored "${line}")
      set(name "${CMAKE_MATCH_1}")
      set(quoted FALSE)
      if(line MATCHES "include[ \t]*\"")
        set(quoted TRUE)
      endif()
      included_layer("${file}" "${name}" ${quoted} included)
      if(included AND NOT included IN_LIST allowed_${layer})
        list(APPEND violations "${file}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

# The program file and its terminal commands link Qt's core library alone:
# no window code, no pictures.
set(gui_include "^[ \t]*#[ \t]*include[ \t]*[\"<](ui/|platform/|core/Logos[.]h|core/ProfileBackup[.]h|QWidget|QApplication|QGui|QImage|QPixmap|QPainter|QIcon|QtWidgets|QtGui)")
file(GLOB terminal "${SOURCE_DIR}/main.cpp" "${SOURCE_DIR}/app/CommandLine.*" "${SOURCE_DIR}/app/DataLocation.*"
     "${SOURCE_DIR}/app/Terminal*")
foreach(file ${terminal})
  file(STRINGS "${file}" includes REGEX "${gui_include}")
  foreach(line ${includes})
    list(APPEND violations "${file}: ${line}")
  endforeach()
endforeach()
if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
message(STATUS "Layers: every include points down")
