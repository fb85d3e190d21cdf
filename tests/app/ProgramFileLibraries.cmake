# The program file itself loads Qt's core library and nothing of the GUI:
# the terminal commands would otherwise pay for loading the GUI libraries at
# every start. The windows part it loads does need them, Qt's print support
# included (the print dialog is built into it).
execute_process(COMMAND readelf -d ${PROGRAM} RESULT_VARIABLE rc OUTPUT_VARIABLE program ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "readelf -d ${PROGRAM}: ${rc} ${err}")
endif()
if(NOT program MATCHES "NEEDED[^\n]*libQt6Core[.]so")
  message(FATAL_ERROR "the program file does not load Qt's core library:\n${program}")
endif()
string(REGEX MATCHALL "NEEDED[^\n]*lib(Qt6(Gui|Widgets|PrintSupport|DBus|Network)|X11|xcb|EGL|GL|fontconfig|freetype)[^\n]*"
       gui "${program}")
if(gui)
  message(FATAL_ERROR "the program file loads GUI libraries:\n${gui}")
endif()
execute_process(COMMAND readelf -d ${WINDOWS_PART} OUTPUT_VARIABLE part)
if(NOT part MATCHES "NEEDED[^\n]*libQt6Widgets[.]so")
  message(FATAL_ERROR "the windows part does not load Qt's widgets:\n${part}")
endif()
if(NOT part MATCHES "NEEDED[^\n]*libQt6PrintSupport[.]so")
  message(FATAL_ERROR "the windows part does not load Qt's print support:\n${part}")
endif()
