# The library's catalogues: translations/VELT_Cs_*.ts built to .qm files
# and compiled into the library as resources under :/velt-cs/translations,
# so that an installed library finds them wherever it is moved. Included
# from src/CMakeLists.txt: the rules that make the resources belong to the
# library's own folder.
target_sources(VELT_Cs PRIVATE
    ${PROJECT_SOURCE_DIR}/include/Cs/Translations.h
    ${CMAKE_CURRENT_LIST_DIR}/Translations.cpp)

find_package(${VELT_QT} ${VELT_QT_MIN_VERSION} REQUIRED COMPONENTS LinguistTools)
set(VELT_CS_CATALOGUES de)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/translations)
set(qm_files)
foreach(language ${VELT_CS_CATALOGUES})
    set(ts ${PROJECT_SOURCE_DIR}/translations/VELT_Cs_${language}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/translations/VELT_Cs_${language}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${VELT_QT}::lrelease -silent ${ts} -qm ${qm}
        DEPENDS ${ts}
        COMMENT "Building the catalogue VELT_Cs_${language}.qm")
    list(APPEND qm_files ${qm})
endforeach()
velt_cs_embed_catalogues(VELT_Cs velt-cs/translations ${qm_files})
