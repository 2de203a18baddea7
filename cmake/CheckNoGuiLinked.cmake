# Fails when the program PROGRAM needs QtGui or QtWidgets (read with READELF).
# Run by the test <program>.links_no_widgets of a CORE test program.
execute_process(COMMAND "${READELF}" -d "${PROGRAM}" OUTPUT_VARIABLE _dynamic RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${READELF} -d ${PROGRAM} failed")
endif()
string(REGEX MATCHALL "\\[libQt6(Gui|Widgets)[^]]*\\]" _gui "${_dynamic}")
if(_gui)
  message(FATAL_ERROR "${PROGRAM} needs ${_gui}; code without windows links QtCore only")
endif()
message(STATUS "${PROGRAM} needs neither QtGui nor QtWidgets")
