# Installs the build into a temporary prefix and checks what a desktop sees:
# the files are where the menus and software centres look, both validators
# pass, and the installed program answers --version without a display and
# without creating any data.
set(prefix ${WORK_DIR}/prefix)
set(home ${WORK_DIR}/home)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${home})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

foreach(file
    bin/velmora
    share/velmora/help.html
    share/velmora/help_en.html
    share/applications/velmora.desktop
    share/metainfo/org.example.velmora.metainfo.xml
    share/icons/hicolor/scalable/apps/velmora.svg
    share/icons/hicolor/16x16/apps/velmora.png
    share/icons/hicolor/256x256/apps/velmora.png
    share/man/man1/velmora.1.gz
    share/man/ru/man1/velmora.1.gz
    share/doc/velmora/copyright
    share/doc/velmora/changelog.gz)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# Both man pages read as pages of this program in their language.
foreach(page man1/velmora.1.gz ru/man1/velmora.1.gz)
  execute_process(COMMAND gzip -d -c ${prefix}/share/man/${page}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT text MATCHES "\\.TH VELMORA 1 ")
    message(FATAL_ERROR "man page ${page} is no gzipped page of velmora: ${rc} ${err}")
  endif()
endforeach()
execute_process(COMMAND gzip -d -c ${prefix}/share/man/ru/man1/velmora.1.gz OUTPUT_VARIABLE text)
if(NOT text MATCHES "калькулятор биоритмов")
  message(FATAL_ERROR "the Russian man page is not in Russian")
endif()
# The English page names the menu items as the English interface shows them.
execute_process(COMMAND gzip -d -c ${prefix}/share/man/man1/velmora.1.gz OUTPUT_VARIABLE text)
foreach(russian Пользователи Действие Напоминания Загрузить Сохранить Экспорт)
  if(text MATCHES "${russian}")
    message(FATAL_ERROR "the English man page names a menu item in Russian: ${russian}")
  endif()
endforeach()
string(FIND "${text}" "Settings \\(-> Reminders" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the English man page does not name Settings -> Reminders")
endif()

execute_process(COMMAND desktop-file-validate ${prefix}/share/applications/velmora.desktop
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${rc}\n${out}")
endif()
execute_process(COMMAND appstreamcli validate --no-net ${prefix}/share/metainfo/org.example.velmora.metainfo.xml
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate: ${rc}\n${out}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                        HOME=${home} XDG_DATA_HOME=${home}/share XDG_CONFIG_HOME=${home}/config
                        ${prefix}/bin/velmora --version
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^Velmora [0-9]")
  message(FATAL_ERROR "installed velmora --version: ${rc}\n${out}${err}")
endif()
# The windows part is found where it was installed: the profile export,
# which needs it, answers that there is nothing to export.
file(GLOB_RECURSE windows_part ${prefix}/lib*/velmora-windows.so)
if(NOT windows_part)
  message(FATAL_ERROR "not installed: the windows part velmora-windows.so")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                        HOME=${home} XDG_DATA_HOME=${home}/empty XDG_CONFIG_HOME=${home}/config
                        ${prefix}/bin/velmora --export-profiles ${WORK_DIR}/backup.txt
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT err MATCHES "нет ни одного профиля")
  message(FATAL_ERROR "installed velmora --export-profiles: ${rc}\n${out}${err}")
endif()
file(REMOVE_RECURSE ${home}/empty)
file(GLOB_RECURSE written LIST_DIRECTORIES true ${home}/* ${prefix}/bin/*)
list(REMOVE_ITEM written ${prefix}/bin/velmora)
if(written)
  message(FATAL_ERROR "written by --version: ${written}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})

# The package depends on what the program reads at run time without linking
# it: the fonts its windows are laid out for and Qt's Russian texts.
include(${BUILD_DIR}/CPackConfig.cmake)
foreach(package fonts-liberation2 qt6-translations-l10n)
  if(NOT CPACK_DEBIAN_PACKAGE_DEPENDS MATCHES "(^|, )${package}(,|$| )")
    message(FATAL_ERROR "the Debian package does not depend on ${package}: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
  endif()
endforeach()
