# Installs the build into a scratch prefix, chosen only now and with a space
# in its path, then builds an outside client against that installed package
# alone: once through CMake, once through pkg-config.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix "${WORK_DIR}/installed prefix")

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
    endif()
    set(last_output "${out}" PARENT_SCOPE)
endfunction()

function(expect_client_ran)
    if(NOT last_output MATCHES "client ran hello")
        message(FATAL_ERROR "unexpected client output: ${last_output}")
    endif()
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
foreach(f ${INCLUDE_DIR}/Cs/Cs.h ${INCLUDE_DIR}/Cs/velt_cs_export.h ${INCLUDE_DIR}/VELT/Base.h
          lib/cmake/${PACKAGE_NAME}/${PACKAGE_NAME}Config.cmake lib/pkgconfig/${PACKAGE_NAME}.pc
          lib/libVELT_Cs${SUFFIX}.so.1 lib/libVELT_Base${SUFFIX}.so.1)
    if(NOT EXISTS ${prefix}/${f})
        message(FATAL_ERROR "not installed: ${f}")
    endif()
endforeach()

# A sanitized library needs its runtime first in the client too.
set(sanitize_flags)
if(SANITIZE STREQUAL "address")
    set(sanitize_flags -fsanitize=address,undefined)
elseif(SANITIZE STREQUAL "thread")
    set(sanitize_flags -fsanitize=thread)
endif()

set(client_flags)
if(sanitize_flags)
    set(client_flags -DCMAKE_CXX_FLAGS=${sanitize_flags})
endif()
run(${CMAKE_COMMAND} -S ${CLIENT_DIR} -B ${WORK_DIR}/client -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DVELT_PACKAGE_NAME=${PACKAGE_NAME} ${client_flags})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/client)
run(${WORK_DIR}/client/client)
expect_client_ran()

# The command line the README gives, read by the shell as make and eval read
# it: pkg-config writes a space in a path as "\ ".
file(MAKE_DIRECTORY ${WORK_DIR}/pkg-config)
set(ENV{PKG_CONFIG_PATH} "${prefix}/lib/pkgconfig")
run(sh -c "eval \"\$0 -std=c++17 -fPIC $* -o client '${CLIENT_DIR}/main.cpp' \$(pkg-config --cflags --libs ${PACKAGE_NAME})\""
    ${CXX_COMPILER} ${sanitize_flags}
    WORKING_DIRECTORY ${WORK_DIR}/pkg-config)
run(${CMAKE_COMMAND} -E env "LD_LIBRARY_PATH=${prefix}/lib" ${WORK_DIR}/pkg-config/client)
expect_client_ran()
