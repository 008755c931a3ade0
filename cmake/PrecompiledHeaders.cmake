# Precompiled headers: the Qt and standard library headers that most sources
# include, parsed once per target rather than once per source. None of the
# library's own headers is among them, so that an edit to one rebuilds only
# what includes it.
option(VELT_PRECOMPILE_HEADERS "Precompile the Qt and standard library headers of the library and programs" ON)

set(VELT_PCH_CORE
    <algorithm> <functional> <memory> <utility> <vector>
    <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo>
    <QHash> <QList> <QMap> <QObject> <QPointer> <QSet>
    <QString> <QStringList> <QVariant> <QVector> <QXmlStreamReader>)
set(VELT_PCH_WIDGETS
    <QKeySequence> <QAction> <QLabel> <QLineEdit>
    <QMainWindow> <QMenu> <QToolButton> <QWidget>)

# velt_precompile_headers(TARGET HEADERS...): TARGET's sources see HEADERS
# precompiled. AUTOMOC's file is left out when no listed header has a class
# to moc: it is empty then, and loading the headers (over 100 MB with debug
# information) would be its whole cost.
function(velt_precompile_headers target)
    if(NOT VELT_PRECOMPILE_HEADERS)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
        if(source MATCHES "\\.h$")
            get_filename_component(path ${source} ABSOLUTE)
            file(STRINGS ${path} moc_macro REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
            if(moc_macro)
                return()
            endif()
        endif()
    endforeach()
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
