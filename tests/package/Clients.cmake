# Checks of an installed package, shared by the scripts that install it:
# the files in place, then outside clients built against the prefix alone.
# Expects CLIENT_DIR, GENERATOR, CXX_COMPILER and SANITIZE to be set.

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
    endif()
    set(last_output "${out}" PARENT_SCOPE)
endfunction()

# Runs a command that must fail; its output goes to `last_output`.
function(run_failing)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(rc EQUAL 0)
        message(FATAL_ERROR "succeeded, but should have failed: ${ARGN}\n${out}\n${err}")
    endif()
    set(last_output "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_client_ran)
    if(NOT last_output MATCHES "client ran hello")
        message(FATAL_ERROR "unexpected client output: ${last_output}")
    endif()
endfunction()

# The names a package of Qt major `major` installs under.
macro(package_names major)
    if("${major}" STREQUAL "5")
        set(package VELT_Cs)
        set(include_dir include)
        set(suffix "")
        set(other_qt Qt6)
    else()
        set(package VELT_Cs-Qt${major})
        set(include_dir include/${package})
        set(suffix -Qt${major})
        set(other_qt Qt5)
    endif()
endmacro()

# Checks that the schemas are installed in `data` (the package's share
# folder) and that each installed example names one of them by a relative
# location that holds there, and validates against it.
function(check_installed_schemas data)
    foreach(name actions maps shortcuts templates)
        if(NOT EXISTS ${data}/schemas/${name}.xsd)
            message(FATAL_ERROR "not installed: ${data}/schemas/${name}.xsd")
        endif()
    endforeach()
    file(GLOB_RECURSE examples ${data}/examples/*.vcui ${data}/examples/*.vkeys ${data}/examples/*.tcmd)
    if(NOT examples)
        message(FATAL_ERROR "no examples installed in ${data}/examples")
    endif()
    foreach(example ${examples})
        file(READ ${example} text)
        if(NOT text MATCHES "noNamespaceSchemaLocation=\"([^\"]+)\"")
            continue()
        endif()
        get_filename_component(folder ${example} DIRECTORY)
        get_filename_component(schema "${folder}/${CMAKE_MATCH_1}" ABSOLUTE)
        if(NOT EXISTS ${schema})
            message(FATAL_ERROR "${example} names the schema ${CMAKE_MATCH_1}, which is not there")
        endif()
        run(xmllint --noout --schema ${schema} ${example})
    endforeach()
endfunction()

# Checks the installed files of the Qt `major` package in `prefix`, builds a
# client through CMake and one through pkg-config and runs both, and sees a
# client that took the other Qt major refused by either way.
function(check_package prefix major work)
    package_names(${major})
    foreach(f ${include_dir}/Cs/Cs.h ${include_dir}/Cs/velt_cs_export.h ${include_dir}/VELT/Base.h
              lib/cmake/${package}/${package}Config.cmake lib/pkgconfig/${package}.pc
              lib/libVELT_Cs${suffix}.so.1 lib/libVELT_Base${suffix}.so.1)
        if(NOT EXISTS ${prefix}/${f})
            message(FATAL_ERROR "not installed: ${f}")
        endif()
    endforeach()

    check_installed_schemas(${prefix}/share/${package})
    # The pages, beside each other as in docs/.
    foreach(page first-app command-line layouts)
        if(NOT EXISTS ${prefix}/share/doc/${package}/${page}.md)
            message(FATAL_ERROR "not installed: share/doc/${package}/${page}.md")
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
    set(configure ${CMAKE_COMMAND} -S ${CLIENT_DIR} -G ${GENERATOR}
        -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_PREFIX_PATH=${prefix}
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DVELT_PACKAGE_NAME=${package} ${client_flags})
    run(${configure} -B ${work}/client)
    run(${CMAKE_COMMAND} --build ${work}/client)
    run(${work}/client/client)
    expect_client_ran()
    if(NOT last_output MATCHES "client menu &Hallo")
        message(FATAL_ERROR "the client's catalogue was not built or not found: ${last_output}")
    endif()
    if(NOT EXISTS ${work}/client/client_de.qm)
        message(FATAL_ERROR "velt_cs_add_translations made no client_de.qm")
    endif()
    # The first application, as its page tells, from the installed examples.
    check_first_app(${prefix}/share/${package}/examples/first-app ${work}/first-app ${package}
        -DCMAKE_PREFIX_PATH=${prefix})

    # The command line the README gives, read by the shell as make and eval
    # read it: pkg-config writes a space in a path as "\ ".
    file(MAKE_DIRECTORY ${work}/pkg-config)
    set(ENV{PKG_CONFIG_PATH} "${prefix}/lib/pkgconfig")
    set(compile "eval \"\$0 -std=c++17 -fPIC $* -o client '${CLIENT_DIR}/main.cpp' \$(pkg-config --cflags --libs")
    run(sh -c "${compile} ${package})\"" ${CXX_COMPILER} ${sanitize_flags} WORKING_DIRECTORY ${work}/pkg-config)
    run(${CMAKE_COMMAND} -E env "LD_LIBRARY_PATH=${prefix}/lib" ${work}/pkg-config/client)
    expect_client_ran()

    # A client that found the other Qt first is refused, where that Qt is
    # installed: by the CMake package, and by the headers for pkg-config.
    run_failing(${configure} -B ${work}/mixed -DVELT_CLIENT_FIRST_QT=${other_qt})
    if(last_output MATCHES "no ${other_qt} here")
        message(STATUS "${other_qt} is not installed: no mixed client to refuse")
    elseif(NOT last_output MATCHES "already found ${other_qt}; use the")
        message(FATAL_ERROR "a client of ${other_qt} was not refused as expected:\n${last_output}")
    endif()
    execute_process(COMMAND pkg-config --exists ${other_qt}Widgets RESULT_VARIABLE other_pc)
    if(other_pc EQUAL 0)
        run_failing(sh -c "${compile} ${other_qt}Widgets ${package})\"" ${CXX_COMPILER}
            WORKING_DIRECTORY ${work}/pkg-config)
        if(NOT last_output MATCHES "built with Qt ${major} \\(package ${package}\\), but the program compiles with another Qt")
            message(FATAL_ERROR "a pkg-config client of ${other_qt} was not refused as expected:\n${last_output}")
        endif()
    endif()
endfunction()

# Builds the first application of `source` (examples/first-app) into `build`
# as a project of its own, finding the package `package` through `find_arg`
# (a -D option), then plays its script headless and sees what it drew.
function(check_first_app source build package find_arg)
    set(flags)
    if(SANITIZE STREQUAL "address")
        set(flags -DCMAKE_CXX_FLAGS=-fsanitize=address,undefined)
    elseif(SANITIZE STREQUAL "thread")
        set(flags -DCMAKE_CXX_FLAGS=-fsanitize=thread)
    endif()
    run(${CMAKE_COMMAND} -S ${source} -B ${build} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DVELT_PACKAGE=${package} ${find_arg} ${flags})
    run(${CMAKE_COMMAND} --build ${build})
    run(${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${build}/first-app
        --script ${source}/ui/scripts/first.vscr --screenshot ${build}/first-app.png)
    # The triangle's first segment moved up, the circle by its diameter,
    # and an undo entry for each command.
    foreach(expected "entity 1: 0,80 100x0" "entity 4: 30,5 40x40" "undo line\nundo circle\nundo move\n")
        string(FIND "${last_output}" "${expected}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "first-app did not draw \"${expected}\":\n${last_output}")
        endif()
    endforeach()
    if(NOT EXISTS ${build}/first-app.png)
        message(FATAL_ERROR "first-app wrote no screenshot")
    endif()
endfunction()
