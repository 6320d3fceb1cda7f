# Installs BUILD into PREFIX and checks what a user of the package gets.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()

set(tree ${PREFIX}/lib/textedit)
foreach(file
    ${tree}/texthost ${tree}/TextEdit.so ${tree}/TextEdit.ins
    ${tree}/System/Languages/Languages.ini ${tree}/System/Languages/VHDL.syn
    ${tree}/System/Buttons/TextBreakpoint.bmp ${tree}/Help/TextEdit.id
    ${PREFIX}/share/applications/texthost.desktop
    ${PREFIX}/share/icons/hicolor/scalable/apps/texthost.svg
    ${PREFIX}/share/mime/packages/texthost.xml)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

if(NOT IS_SYMLINK ${PREFIX}/bin/texthost)
  message(FATAL_ERROR "${PREFIX}/bin/texthost is not a link")
endif()
file(READ_SYMLINK ${PREFIX}/bin/texthost target)
if(NOT target STREQUAL "../lib/textedit/texthost")
  message(FATAL_ERROR "bin/texthost points at ${target}")
endif()

# Through the link the host loads the server of the tree it belongs to.
execute_process(COMMAND ${PREFIX}/bin/texthost --list-processes
                RESULT_VARIABLE listed OUTPUT_VARIABLE processes ERROR_VARIABLE errors)
if(NOT listed EQUAL 0 OR NOT processes MATCHES "TextEdit:EditSyntax")
  message(FATAL_ERROR "the installed host lists no server processes (${listed}): ${errors}")
endif()
message(STATUS "installed layout and linked host are fine")
