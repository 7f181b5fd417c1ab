# The Windows packages: a zip and an MSI installer, each with the two programs, statically
# linked so that nothing else is needed beside them, and the Japanese guide for their users.
# `cpack` in the Windows build tree makes the zip, the target quivo_msi the MSI.
set(QUIVO_ZIP_FOLDER "quivo-${QUIVO_VERSION}-windows-x64")
if(TARGET quivo)
  install(TARGETS quivo RUNTIME DESTINATION .)
endif()
install(TARGETS quivo-cli RUNTIME DESTINATION .)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/windows/はじめに.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME quivo)
set(CPACK_PACKAGE_VERSION "${QUIVO_VERSION}")
set(CPACK_PACKAGE_FILE_NAME "${QUIVO_ZIP_FOLDER}")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)

# The MSI's product version is numeric, major.minor.build: the project's major and minor
# version and, as the build, the number of commits up to the one built (0 outside a git
# checkout), so that the package of a later commit is newer to Windows Installer and replaces
# the one installed. QUIVO_VERSION, the version the programs state, goes into the package as
# the uninstall entry's comment.
set(QUIVO_MSI_BUILD 0)
if(GIT_FOUND AND EXISTS "${PROJECT_SOURCE_DIR}/.git")
  execute_process(
    COMMAND "${GIT_EXECUTABLE}" rev-list --count HEAD
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    OUTPUT_VARIABLE quivo_commit_count
    RESULT_VARIABLE quivo_commit_count_result
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET)
  if(quivo_commit_count_result EQUAL 0 AND quivo_commit_count MATCHES "^[0-9]+$")
    set(QUIVO_MSI_BUILD "${quivo_commit_count}")
  endif()
endif()
set(QUIVO_MSI_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${QUIVO_MSI_BUILD}")

# wixl (msitools) builds the MSI from packaging/windows/quivo.wxs in a folder holding the
# stripped programs, the guide and the icon, the names the .wxs gives. Two things wixl cannot
# say are added to the database afterwards with msibuild:
# - the code page. wixl leaves it unset, and libmsi then encodes the strings in the code page
#   of the build machine's language; WINDOWS_LANGUAGE=ja makes that Japanese (932) for wixl and
#   msibuild alike, and the _ForceCodepage row records 932, so that Windows reads the Japanese
#   names right under any system locale.
# - the working files the dialog writes in its start folder, removed on uninstall (RemoveFile
#   rows: wixl has no RemoveFile element).
if(TARGET quivo)
  find_program(QUIVO_WIXL wixl)
  find_program(QUIVO_MSIBUILD msibuild)
  set(QUIVO_MSI "${PROJECT_BINARY_DIR}/quivo-${QUIVO_VERSION}-windows-x64.msi")
  set(quivo_msi_stage "${PROJECT_BINARY_DIR}/msi-stage")
  set(quivo_msi_wxs "${CMAKE_CURRENT_LIST_DIR}/windows/quivo.wxs")
  set(quivo_msi_codepage "${PROJECT_BINARY_DIR}/msi-codepage/_ForceCodepage.idt")
  file(WRITE "${quivo_msi_codepage}" "\n\n932\t_ForceCodepage\n")
  set(quivo_msi_remove_file "INSERT INTO `RemoveFile` (`FileKey`, `Component_`, `FileName`, `DirProperty`, `InstallMode`) VALUES")
  add_custom_command(
    OUTPUT "${QUIVO_MSI}"
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${quivo_msi_stage}" "${QUIVO_MSI}"
    COMMAND ${CMAKE_COMMAND} --install "${PROJECT_BINARY_DIR}" --prefix "${quivo_msi_stage}" --strip
    COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_BINARY_DIR}/ui/win32/quivo.ico" "${quivo_msi_stage}"
    COMMAND ${CMAKE_COMMAND} -E chdir "${quivo_msi_stage}" ${CMAKE_COMMAND} -E env WINDOWS_LANGUAGE=ja
            "${QUIVO_WIXL}" -a x64 -D "Version=${QUIVO_MSI_VERSION}" -D "FullVersion=${QUIVO_VERSION}"
            -o "${QUIVO_MSI}" "${quivo_msi_wxs}"
    COMMAND ${CMAKE_COMMAND} -E env WINDOWS_LANGUAGE=ja
            "${QUIVO_MSIBUILD}" "${QUIVO_MSI}" -i "${quivo_msi_codepage}"
            -q "${quivo_msi_remove_file} ('RemoveDownloadFile', 'WorkFolder', '~download.txt', 'WORKDIR', 2)"
            -q "${quivo_msi_remove_file} ('RemoveUploadFile', 'WorkFolder', '~upload.txt', 'WORKDIR', 2)"
            -q "${quivo_msi_remove_file} ('RemoveLinkLog', 'WorkFolder', 'kv2093.log', 'WORKDIR', 2)"
    DEPENDS quivo quivo-cli "${quivo_msi_wxs}" "${CMAKE_CURRENT_LIST_DIR}/windows/はじめに.txt"
    COMMENT "Building the installer ${QUIVO_MSI}"
    VERBATIM)
  add_custom_target(quivo_msi DEPENDS "${QUIVO_MSI}")
endif()
