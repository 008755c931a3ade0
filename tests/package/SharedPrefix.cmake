# Installs a Qt 5 and a Qt 6 build into one prefix, sees that no file of one
# is a file of the other, then builds and runs the clients of each.
#   cmake -DQT5_BUILD=build -DQT6_BUILD=build-qt6 -DWORK_DIR=DIR -P SharedPrefix.cmake
cmake_minimum_required(VERSION 3.20)
set(CLIENT_DIR ${CMAKE_CURRENT_LIST_DIR}/client)
if(NOT GENERATOR)
    set(GENERATOR "Unix Makefiles")
endif()
if(NOT CXX_COMPILER)
    set(CXX_COMPILER c++)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Clients.cmake)
# Relative folders are taken from where the script is run (a script's
# current source folder).
foreach(var WORK_DIR QT5_BUILD QT6_BUILD)
    get_filename_component(${var} "${${var}}" ABSOLUTE)
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix "${WORK_DIR}/shared prefix")
foreach(major 5 6)
    run(${CMAKE_COMMAND} --install ${QT${major}_BUILD} --prefix ${prefix})
    file(STRINGS ${QT${major}_BUILD}/install_manifest.txt installed${major})
endforeach()
foreach(f IN LISTS installed6)
    if(f IN_LIST installed5)
        message(FATAL_ERROR "the Qt 6 build overwrote a file of the Qt 5 build: ${f}")
    endif()
endforeach()
foreach(major 5 6)
    check_package(${prefix} ${major} ${WORK_DIR}/qt${major})
endforeach()
message(STATUS "both packages in one prefix: ${prefix}")
