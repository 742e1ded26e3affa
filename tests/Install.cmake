# Installs the game under a fresh prefix, as a player would, and checks what the desktop needs to list it in the
# application menu. Run by CTest with BUILD (the build folder) and PREFIX.

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}" OUTPUT_QUIET
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(entry "${PREFIX}/share/applications/trundlax.desktop")
execute_process(COMMAND desktop-file-validate "${entry}" RESULT_VARIABLE invalid OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(invalid OR NOT said STREQUAL "")
    message(FATAL_ERROR "${entry} is not a sound desktop entry: ${said}")
endif()

file(STRINGS "${entry}" exec REGEX "^Exec=")
string(REPLACE "Exec=" "" exec "${exec}")
foreach(command IN ITEMS "${exec}" "${PREFIX}/bin/trundlax")
    execute_process(COMMAND "${command}" --version WORKING_DIRECTORY / OUTPUT_VARIABLE version RESULT_VARIABLE failed)
    if(failed OR NOT version MATCHES "^trundlax ")
        message(FATAL_ERROR "${command} does not start")
    endif()
endforeach()

foreach(side 32 48 64 128 256)
    set(icon "${PREFIX}/share/icons/hicolor/${side}x${side}/apps/trundlax.png")
    file(READ "${icon}" header LIMIT 24 HEX)
    # The PNG signature, then the width and height of its header chunk.
    string(SUBSTRING "${header}" 32 8 width)
    math(EXPR width "0x${width}")
    if(NOT header MATCHES "^89504e470d0a1a0a" OR NOT width EQUAL side)
        message(FATAL_ERROR "${icon} is no PNG of ${side} pixels")
    endif()
endforeach()
