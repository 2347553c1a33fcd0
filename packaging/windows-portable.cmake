# The portable Windows folder: the program, its control, the Qt and mingw-w64 runtime DLLs they load, and the
# installation template laid out as the program folder, run from where it lies; and its zip, the build's output.
set(portable_name corvala-${PROJECT_VERSION}-windows-x64)
set(portable_dir ${PROJECT_BINARY_DIR}/${portable_name})

# The compiler's runtime, which the Qt DLLs load too.
set(runtime_dlls)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE path
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}")
        find_file(path_${dll} ${dll} PATHS /usr/${mingw_triple}/lib NO_CMAKE_FIND_ROOT_PATH REQUIRED)
        set(path ${path_${dll}})
    endif()
    list(APPEND runtime_dlls ${path})
endforeach()

set(qt_dlls)
foreach(module Core Gui Widgets Network)
    list(APPEND qt_dlls $<TARGET_FILE:Qt6::${module}>)
endforeach()

# Debian's mingw-w64 runtime keeps its debugging sections and the Qt build its symbol tables: neither is needed to run.
find_program(mingw_strip ${mingw_triple}-strip REQUIRED)
set(plugins platforms/$<TARGET_FILE_NAME:Qt6::QWindowsIntegrationPlugin>
    styles/$<TARGET_FILE_NAME:Qt6::QWindowsVistaStylePlugin> imageformats/$<TARGET_FILE_NAME:Qt6::QJpegPlugin>
    tls/$<TARGET_FILE_NAME:Qt6::QSchannelBackendPlugin>)
set(binaries $<TARGET_FILE_NAME:corvala> $<TARGET_FILE_NAME:finvex> ${plugins})
foreach(file ${qt_dlls} ${runtime_dlls})
    cmake_path(GET file FILENAME name)
    list(APPEND binaries ${name})
endforeach()

add_custom_target(portable ALL
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${portable_dir} ${portable_dir}.zip
    COMMAND ${CMAKE_COMMAND} -E make_directory ${portable_dir}/platforms ${portable_dir}/styles
        ${portable_dir}/imageformats ${portable_dir}/tls
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/data ${portable_dir}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${portable_dir}/README.md
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/template/CORVALA.INI ${portable_dir}
    COMMAND ${CMAKE_COMMAND} -DDETAILS=${portable_dir}/Corvala.rlv -DPROGRAM=$<TARGET_FILE_NAME:corvala>
        -P ${CMAKE_CURRENT_SOURCE_DIR}/windows-details.cmake
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:corvala> $<TARGET_FILE:finvex> ${qt_dlls} ${runtime_dlls}
        ${portable_dir}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> ${portable_dir}/platforms
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> ${portable_dir}/styles
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Qt6::QJpegPlugin> ${portable_dir}/imageformats
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Qt6::QSchannelBackendPlugin> ${portable_dir}/tls
    COMMAND ${CMAKE_COMMAND} -E chdir ${portable_dir} ${mingw_strip} --strip-unneeded ${binaries}
    COMMAND ${CMAKE_COMMAND} -E chdir ${PROJECT_BINARY_DIR}
        ${CMAKE_COMMAND} -E tar cf ${portable_name}.zip --format=zip ${portable_name}
    DEPENDS corvala finvex
    COMMENT "Laying out ${portable_name} and its zip" VERBATIM)
