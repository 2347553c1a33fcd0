# The Windows parts that need no Qt: finvex.dll, the Win32 facility functions and their test programs,
# cross-built with mingw-w64 and tested under wine by scripts/test-windows.
if(NOT WIN32)
    message(FATAL_ERROR "CORVALA_WIN32_PARTS builds for Windows: use -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake")
endif()
enable_language(RC)
set(CMAKE_AUTOMOC OFF)
set(CMAKE_AUTOUIC OFF)
set(CMAKE_AUTORCC OFF)
# Nothing beside the programs: every one runs on a bare Windows (or wine) without runtime DLLs.
add_link_options(-static -static-libgcc -static-libstdc++)
target_compile_definitions(corvala_warnings INTERFACE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)

add_subdirectory(src/fileinfo/win32)
add_subdirectory(src/platform/win32)
add_subdirectory(tests/win32)

# The Qt facility classes for Windows cannot be linked here, as Debian has no Windows Qt. Compiling them with the
# cross compiler against the installed Qt headers keeps them from rotting unseen.
find_path(QT6_HEADERS QtCore/qglobal.h PATHS /usr/include/x86_64-linux-gnu/qt6 NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(qt_wrapper_flags -std=c++20 -fsyntax-only -Wall -Wextra -pedantic -Wold-style-cast
    -DUNICODE -D_UNICODE -DQT_NO_CAST_FROM_ASCII -DQT_NO_CONTEXTLESS_CONNECT -I${PROJECT_SOURCE_DIR}/src)
if(DEFINED ENV{CI})
    list(APPEND qt_wrapper_flags -Werror)
endif()
foreach(module "" QtCore QtGui QtWidgets QtNetwork)
    list(APPEND qt_wrapper_flags -isystem ${QT6_HEADERS}/${module})
endforeach()
file(GLOB platform_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/*.h
    ${PROJECT_SOURCE_DIR}/src/platform/win32/*.h ${PROJECT_SOURCE_DIR}/src/app/count*.h)
set(checked)
foreach(wrapper platform/win32/comautomation platform/win32/mcisoundplayer platform/win32/rasdialup
        platform/win32/win32facilities platform/win32/windowspower platform/win32/windowsprocesswatch
        platform/win32/windowstaskrestriction app/countchannel_socket)
    set(source ${PROJECT_SOURCE_DIR}/src/${wrapper}.cpp)
    cmake_path(GET wrapper FILENAME name)
    set(stamp ${CMAKE_BINARY_DIR}/qt-wrappers/${name}.checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_CXX_COMPILER} ${qt_wrapper_flags} ${source}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${source} ${platform_headers}
        COMMENT "Checking ${name}.cpp against the Qt headers" VERBATIM)
    list(APPEND checked ${stamp})
endforeach()
add_custom_target(win32_qt_wrappers ALL DEPENDS ${checked})
