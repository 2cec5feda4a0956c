# What the Windows packages hold, laid out as the program finds it: the two
# programs side by side, the DLLs they load (Qt's and the compiler's), the
# Qt plugins the window uses, Qt's own Portuguese translations, and qt.conf,
# which tells Qt that these folders are beside the program. CPack makes of
# it the installer (NSIS: Program Files, a Start menu entry, an uninstaller,
# in the user's language) and the portable .zip: `cpack -G "NSIS;ZIP"`.

install(TARGETS tempirel tempirel-window RUNTIME DESTINATION .)

# Qt's libraries, and the C++ runtime they and the window are built against
# (the command line carries its own).
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> DESTINATION .)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler's ${dll} is not found")
  endif()
  install(FILES ${path} DESTINATION .)
endforeach()

# The platform (windows) and the native style (windowsvista).
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION plugins/platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION plugins/styles)

# Qt's menus and buttons in Portuguese: Debian's qt6-translations-l10n,
# the same files on every platform.
set(TEMPIREL_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH "Where Qt's own translations (.qm) are")
if(NOT EXISTS ${TEMPIREL_QT_TRANSLATIONS}/qtbase_pt_BR.qm)
  message(FATAL_ERROR "Qt's Portuguese translation is not in ${TEMPIREL_QT_TRANSLATIONS} (package qt6-translations-l10n)")
endif()
install(FILES ${TEMPIREL_QT_TRANSLATIONS}/qtbase_pt_BR.qm DESTINATION translations)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/windows/qt.conf DESTINATION .)

# The DLLs stripped as the programs are (CPack strips what it installs as a
# target only): the compiler's come with their debugging data.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    foreach(dll IN LISTS dlls)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)

set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME tempirel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Selvaro)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for video and audio time codes")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tempirel)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tempirel)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# The zip unpacks into one folder, tempirel-2.0.0.2-win64 (the installer
# has a folder of its own).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/windows/CPackGenerators.cmake)
# A 64-bit installer, for a 64-bit program: it writes where 64-bit Windows
# keeps programs and their uninstall entries, and runs where 32-bit programs
# cannot (Wine with no 32-bit part).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Tempirel)
set(CPACK_NSIS_DISPLAY_NAME Tempirel)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/res/windows/tempirel.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/res/windows/tempirel.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME tempirel.exe)
set(CPACK_NSIS_URL_INFO_ABOUT "https://${TEMPIREL_WEB_SITE_HOST}/")
set(CPACK_NSIS_MENU_LINKS tempirel.exe Tempirel)
# An earlier version is taken away first, so that no file of it is left.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
include(CPack)
