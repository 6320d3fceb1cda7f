# `cmake --install` lays the program out as Linux programs are: the host, the
# server and the installation tree together in lib/textedit/ (the server finds
# the tree beside the executable), texthost on the PATH as a link to it, and
# the desktop entry, icon and design-file types in share/. The tree is only
# read there; what a user changes goes below the user's data folder.
set(TE_INSTALL_DIR lib/textedit)

install(TARGETS texthost RUNTIME DESTINATION ${TE_INSTALL_DIR})
install(TARGETS TextEdit LIBRARY DESTINATION ${TE_INSTALL_DIR})
install(FILES ${TE_BIN_DIR}/TextEdit.ins DESTINATION ${TE_INSTALL_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/host/install/ DESTINATION ${TE_INSTALL_DIR})
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(CREATE_LINK ../${TE_INSTALL_DIR}/texthost \"\${bin}/texthost\" SYMBOLIC)
  message(STATUS \"Installing: \${bin}/texthost -> ../${TE_INSTALL_DIR}/texthost\")")
install(FILES ${PROJECT_SOURCE_DIR}/host/desktop/texthost.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/host/desktop/texthost.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/host/desktop/texthost-mime.xml DESTINATION share/mime/packages
        RENAME texthost.xml)

# A Debian package of that layout. Qt's libraries come from the linked
# programs; the picture and font packages Qt loads at run time are named.
# DejaVu is named too: with Liberation alone fontconfig answers Liberation
# Mono for sans-serif, and the whole window would be set in it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME textedit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Text editor for the files of an electronic design")
set(CPACK_PACKAGE_DESCRIPTION "The TextEdit server and its reference host texthost: VHDL, Verilog, C, CUPL, \
EDIF, netlists, SPICE and other design files with user-editable syntax colouring.")
set(CPACK_PACKAGE_CONTACT "TextEdit developers <textedit@localhost>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-dejavu-core, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, qt6-wayland, shared-mime-info, desktop-file-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
