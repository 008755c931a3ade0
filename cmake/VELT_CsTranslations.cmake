# velt_cs_add_translations(TARGET
#                          TS_FILES app_de.ts [app_fr.ts ...]
#                          SOURCES path [path ...]
#                          [RESOURCE_PREFIX prefix]
#                          [QM_FILES_OUTPUT_VARIABLE var])
#
# Builds a catalogue (.qm) of each TS file for the texts of the action
# (.vcui), template (.tcmd) and layout (.vlayout) files that SOURCES names
# (files, or folders scanned with their subfolders), before TARGET is built:
# cstool strings merges the texts as they are now into a copy of the TS file
# in the build folder (so a file with a fault stops the build), and Qt's
# lrelease turns that into TS's name with .qm, in the current build folder.
# With RESOURCE_PREFIX the catalogues are compiled into TARGET as Qt
# resources under ":/prefix" (load them with QTranslator::load(locale,
# "app", "_", ":/prefix")); a static library's user then calls
# Q_INIT_RESOURCE(TARGET_name) for the first TS file name. The .qm paths go to `var` when given. The target TARGET_update_translations
# merges the texts into the TS files themselves, for the translators.
#
# VELT_CS_CSTOOL names the cstool to run and VELT_CS_QT_MAJOR the Qt major
# whose LinguistTools give lrelease; the package sets both.
function(velt_cs_add_translations target)
    cmake_parse_arguments(arg "" "QM_FILES_OUTPUT_VARIABLE;RESOURCE_PREFIX" "TS_FILES;SOURCES" ${ARGN})
    if(NOT TARGET ${target})
        message(FATAL_ERROR "velt_cs_add_translations: no target ${target}")
    endif()
    if(NOT arg_TS_FILES OR NOT arg_SOURCES)
        message(FATAL_ERROR "velt_cs_add_translations: give TS_FILES and SOURCES")
    endif()
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "velt_cs_add_translations: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    set(qt Qt${VELT_CS_QT_MAJOR})
    if(NOT TARGET ${qt}::lrelease)
        find_package(${qt} QUIET COMPONENTS LinguistTools)
    endif()
    if(NOT TARGET ${qt}::lrelease)
        message(FATAL_ERROR "velt_cs_add_translations needs ${qt}'s LinguistTools (Debian: "
                            "qttools5-dev for Qt 5, qt6-tools-dev for Qt 6)")
    endif()
    if(NOT VELT_CS_CSTOOL MATCHES "^\\$<" AND NOT EXISTS "${VELT_CS_CSTOOL}")
        message(FATAL_ERROR "velt_cs_add_translations: cstool is not there: ${VELT_CS_CSTOOL}")
    endif()

    # Every file of the sources, so that a changed one rebuilds the catalogues.
    set(sources)
    set(depends)
    foreach(source ${arg_SOURCES})
        get_filename_component(source "${source}" ABSOLUTE)
        list(APPEND sources "${source}")
        if(IS_DIRECTORY "${source}")
            file(GLOB_RECURSE found CONFIGURE_DEPENDS
                "${source}/*.vcui" "${source}/*.tcmd" "${source}/*.vlayout")
            list(APPEND depends ${found})
        else()
            list(APPEND depends "${source}")
        endif()
    endforeach()
    if(TARGET cstool)
        list(APPEND depends cstool) # built in the same project
    endif()

    set(qm_files)
    set(updates)
    set(work "${CMAKE_CURRENT_BINARY_DIR}/${target}_translations")
    foreach(ts ${arg_TS_FILES})
        get_filename_component(ts "${ts}" ABSOLUTE)
        get_filename_component(name "${ts}" NAME_WE)
        set(merged "${work}/${name}.ts")
        set(qm "${CMAKE_CURRENT_BINARY_DIR}/${name}.qm")
        add_custom_command(OUTPUT "${qm}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${work}"
            COMMAND ${CMAKE_COMMAND} -E copy "${ts}" "${merged}"
            COMMAND ${VELT_CS_CSTOOL} strings -o "${merged}" ${sources}
            COMMAND ${qt}::lrelease -silent "${merged}" -qm "${qm}"
            DEPENDS "${ts}" ${depends}
            COMMENT "Building the catalogue ${name}.qm"
            VERBATIM)
        list(APPEND qm_files "${qm}")
        list(APPEND updates COMMAND ${VELT_CS_CSTOOL} strings -o "${ts}" ${sources})
    endforeach()
    add_custom_target(${target}_catalogues DEPENDS ${qm_files})
    add_dependencies(${target} ${target}_catalogues)
    if(arg_RESOURCE_PREFIX)
        velt_cs_embed_catalogues(${target} ${arg_RESOURCE_PREFIX} ${qm_files})
    endif()
    add_custom_target(${target}_update_translations ${updates}
        COMMENT "Merging the texts into the catalogues of ${target}" VERBATIM)
    if(arg_QM_FILES_OUTPUT_VARIABLE)
        set(${arg_QM_FILES_OUTPUT_VARIABLE} ${qm_files} PARENT_SCOPE)
    endif()
endfunction()

# velt_cs_embed_catalogues(TARGET PREFIX QM_FILE...)
#
# Compiles the catalogues QM_FILE... (built in the current build folder by
# a rule of this folder) into TARGET as Qt resources under ":/PREFIX", with
# rcc: the resource file is made here, as the catalogues are built files.
function(velt_cs_embed_catalogues target prefix)
    set(qt Qt${VELT_CS_QT_MAJOR})
    set(entries)
    foreach(qm ${ARGN})
        get_filename_component(name "${qm}" NAME)
        string(APPEND entries "    <file alias=\"${name}\">${qm}</file>\n")
    endforeach()
    # Named after the first catalogue, so that a target may have several.
    list(GET ARGN 0 first)
    get_filename_component(first "${first}" NAME_WE)
    set(resource ${target}_${first})
    string(MAKE_C_IDENTIFIER "${resource}" resource)
    set(qrc "${CMAKE_CURRENT_BINARY_DIR}/${resource}.qrc")
    file(GENERATE OUTPUT "${qrc}"
        CONTENT "<RCC>\n  <qresource prefix=\"/${prefix}\">\n${entries}  </qresource>\n</RCC>\n")
    set(cpp "${CMAKE_CURRENT_BINARY_DIR}/qrc_${resource}.cpp")
    add_custom_command(OUTPUT "${cpp}"
        COMMAND ${qt}::rcc --name ${resource} --output "${cpp}" "${qrc}"
        DEPENDS "${qrc}" ${ARGN}
        COMMENT "Compiling the catalogues of ${target}"
        VERBATIM)
    set_source_files_properties("${cpp}" PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOUIC ON SKIP_AUTORCC ON GENERATED ON)
    target_sources(${target} PRIVATE "${cpp}")
endfunction()
