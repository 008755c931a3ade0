file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
    endif()
    set(last_output "${out}" PARENT_SCOPE)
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
set(client_flags)
if(SANITIZE STREQUAL "address")
    set(client_flags -DCMAKE_CXX_FLAGS=-fsanitize=address,undefined)
elseif(SANITIZE STREQUAL "thread")
    set(client_flags -DCMAKE_CXX_FLAGS=-fsanitize=thread)
endif()
run(${CMAKE_COMMAND} -S ${CLIENT_DIR} -B ${WORK_DIR}/client -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DVELT_PACKAGE_NAME=${PACKAGE_NAME} ${client_flags})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/client)
run(${WORK_DIR}/client/client)
if(NOT last_output MATCHES "client ran hello")
    message(FATAL_ERROR "unexpected client output: ${last_output}")
endif()
