# What "cmake --install" and the Debian package put in place.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(GNUInstallDirs)

# The command "korvitan" is the launcher. Its paths are relative, so that the tree works under any prefix.
file(RELATIVE_PATH LAUNCHER_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/korvitan/korvitan)
file(RELATIVE_PATH LAUNCHER_LIBRARY ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/korvitan/QXenz)
configure_file(resources/launcher.in installed-launcher @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/installed-launcher TYPE BIN RENAME korvitan)
install(TARGETS korvitan DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/korvitan)
install(FILES resources/QXenz DESTINATION ${CMAKE_INSTALL_DATADIR}/korvitan)
install(DIRECTORY examples DESTINATION ${CMAKE_INSTALL_DATADIR}/korvitan)

install(FILES resources/korvitan.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/icons/korvitan.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES resources/mime_type.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME korvitan.xml)

# The desktop's indexes learn of the file type and of the entry that opens it. A package's installer does this itself.
install(CODE "set(data_folder \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}\")")
install(CODE [[
    if("$ENV{DESTDIR}" STREQUAL "")
        find_program(update_mime_database update-mime-database)
        find_program(update_desktop_database update-desktop-database)
        if(update_mime_database)
            execute_process(COMMAND ${update_mime_database} ${data_folder}/mime COMMAND_ERROR_IS_FATAL ANY)
        endif()
        if(update_desktop_database)
            execute_process(COMMAND ${update_desktop_database} ${data_folder}/applications COMMAND_ERROR_IS_FATAL ANY)
        endif()
    endif()
]])
