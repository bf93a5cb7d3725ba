# The Windows program's download: cashreg-<version>-windows-x64.zip in
# package/ of the build folder, holding one folder of that name with the
# program (stripped of its debugging information), the licence and a short
# readme, both with Windows line ends; and the installer of the same files,
# cashreg-<version>-windows-x64-setup.exe, made with NSIS. Built with
# everything else: they are small and quick.
#   cashreg_windows_zip(TARGET)   makes the target windows_zip for the program TARGET
function(cashreg_windows_zip target)
    set(name cashreg-${PROJECT_VERSION}-windows-x64)
    set(package ${CMAKE_BINARY_DIR}/package)
    set(texts ${CMAKE_BINARY_DIR}/package-texts)
    set(CASHREG_VERSION ${PROJECT_VERSION})
    configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${texts}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
    configure_file(${PROJECT_SOURCE_DIR}/data/windows/README.txt ${texts}/README.txt @ONLY NEWLINE_STYLE CRLF)
    set(zip ${package}/${name}.zip)
    add_custom_command(OUTPUT ${zip}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${package}/${name} ${zip}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${package}/${name}
        COMMAND ${CMAKE_STRIP} -o ${package}/${name}/cashreg.exe $<TARGET_FILE:${target}>
        COMMAND ${CMAKE_COMMAND} -E copy ${texts}/LICENSE.txt ${texts}/README.txt ${package}/${name}/
        COMMAND ${CMAKE_COMMAND} -E chdir ${package} ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${name}
        DEPENDS ${target} ${texts}/LICENSE.txt ${texts}/README.txt
        COMMENT "Packing ${name}.zip")
    add_custom_target(windows_zip ALL DEPENDS ${zip})
    set(CASHREG_WINDOWS_ZIP ${zip} PARENT_SCOPE)

    # The installer, from the same files (data/windows/cashreg.nsi.in).
    find_program(CASHREG_MAKENSIS makensis REQUIRED)
    set(CASHREG_SETUP ${package}/${name}-setup.exe)
    set(CASHREG_STAGE ${package}/${name})
    set(CASHREG_ICON ${PROJECT_BINARY_DIR}/resources/mainicon.ico)
    file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE CASHREG_COPYRIGHT REGEX "^Copyright" LIMIT_COUNT 1)
    string(APPEND CASHREG_COPYRIGHT ". MIT licence")
    # What the installed files take, for the installed programs list.
    set(CASHREG_SIZE_KB 700)
    configure_file(${PROJECT_SOURCE_DIR}/data/windows/cashreg.nsi.in ${texts}/cashreg.nsi @ONLY)
    add_custom_command(OUTPUT ${CASHREG_SETUP}
        COMMAND ${CASHREG_MAKENSIS} -V2 -NOCD ${texts}/cashreg.nsi
        DEPENDS ${zip} ${texts}/cashreg.nsi ${CASHREG_ICON}
        COMMENT "Making ${name}-setup.exe")
    add_custom_target(windows_installer ALL DEPENDS ${CASHREG_SETUP})
    # Through the zip's target: a file of another target's alone would have
    # both targets pack the zip at once in a parallel build.
    add_dependencies(windows_installer windows_zip)
    set(CASHREG_WINDOWS_SETUP ${CASHREG_SETUP} PARENT_SCOPE)
endfunction()
