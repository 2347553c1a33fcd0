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
