# Included from src/CMakeLists.txt: the commands that make the resources
# belong to the library's own folder. The library's catalogues: translations/VELT_Cs_*.ts built to .qm files and
# compiled into the library as resources under :/velt-cs/translations, so
# that an installed library finds them wherever it is moved.
target_sources(VELT_Cs PRIVATE
    ${PROJECT_SOURCE_DIR}/include/Cs/Translations.h
    ${CMAKE_CURRENT_LIST_DIR}/Translations.cpp)

find_package(${VELT_QT} ${VELT_QT_MIN_VERSION} REQUIRED COMPONENTS LinguistTools)
set(VELT_CS_CATALOGUES de)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/translations)
set(qm_files)
set(qrc_entries)
foreach(language ${VELT_CS_CATALOGUES})
    set(ts ${PROJECT_SOURCE_DIR}/translations/VELT_Cs_${language}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/translations/VELT_Cs_${language}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${VELT_QT}::lrelease -silent ${ts} -qm ${qm}
        DEPENDS ${ts}
        COMMENT "Building the catalogue VELT_Cs_${language}.qm")
    list(APPEND qm_files ${qm})
    string(APPEND qrc_entries "    <file>VELT_Cs_${language}.qm</file>\n")
endforeach()
set(qrc ${CMAKE_CURRENT_BINARY_DIR}/translations/velt_cs_translations.qrc)
file(WRITE ${qrc}.in "<RCC>\n  <qresource prefix=\"/velt-cs/translations\">\n${qrc_entries}  </qresource>\n</RCC>\n")
configure_file(${qrc}.in ${qrc} COPYONLY)
set(qrc_cpp ${CMAKE_CURRENT_BINARY_DIR}/translations/qrc_velt_cs_translations.cpp)
add_custom_command(OUTPUT ${qrc_cpp}
    COMMAND ${VELT_QT}::rcc --name velt_cs_translations --output ${qrc_cpp} ${qrc}
    DEPENDS ${qrc} ${qm_files}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/translations)
set_source_files_properties(${qrc_cpp} PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOUIC ON GENERATED ON)
target_sources(VELT_Cs PRIVATE ${qrc_cpp})
