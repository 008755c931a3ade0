#pragma once

#include <Cs/FileError.h>
#include <Cs/velt_cs_export.h>

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

namespace KALDOR::VELT::Cs {

class Template;
class TemplateToolsImpl;

/// Tools for template files: the strict checker, the file loader and the
/// name-to-file map files of template directories. Instances are cheap; one
/// instance checks one file at a time.
class VELT_CS_EXPORT TemplateTools
{
public:
    /// A check of an "options" or "switch" value: NUL-terminated UTF-8 text in,
    /// acceptable or not out.
    using ParseFunction = bool (*)(const char* value);

    /// Every parse function accepts everything.
    TemplateTools();
    /// Deletes the private part; nothing else is owned.
    ~TemplateTools();
    TemplateTools(const TemplateTools&) = delete;
    TemplateTools& operator=(const TemplateTools&) = delete;

    /// Sets the check of "options" and "switch" values of parameters of
    /// `type` (0 to 12) for this instance; null restores the default, which
    /// accepts everything. Any other type is ignored. Only the strict checker
    /// (`checkTemplate`, `validateTemplate`, `validateTemplates`) calls it;
    /// `loadTemplate`, and so `TemplatePool`, never does.
    void setParseFunction(int type, ParseFunction function);
    /// Makes the strict checker of this instance also accept the parameter
    /// properties the library's command line reads, "finish" and "back",
    /// each naming exactly one of its parameter's "options" keywords; off
    /// unless set (an application's checker keeps its own vocabulary).
    void setCommandLineProperties(bool accept);

    /// Checks one template file strictly. Fills `error` (the caller's, when
    /// not null) with the first fault and returns false, or returns true.
    /// Prints nothing.
    bool checkTemplate(const QString& path, FileError* error = nullptr);
    /// Checks one template file and prints its first fault, with file name,
    /// line and column, to standard output; true when there was none.
    bool validateTemplate(const QString& path);
    /// Checks every "*.tcmd" file of `directory` as `validateTemplate` does;
    /// true when every file passed (also when there is none).
    bool validateTemplates(const QString& directory);

    /// Reads every template of one file with the runtime reader and appends
    /// them to `templates`; the caller owns them. On a fault the faulty
    /// template is deleted, those before it stay and false is returned; the
    /// fault goes to `error` when the caller passes one, else the positioned
    /// message goes to debug output (category "velt.cs").
    bool loadTemplate(const QString& path, QList<Template*>& templates, FileError* error = nullptr);

    /// The map file ".map" of `directory`, or empty when it is no directory.
    static QString mapFile(const QString& directory);
    /// Whether `directory` has its map file.
    static bool isMapExist(const QString& directory);
    /// Scans the "*.tcmd" files of `directory` for template names and adds
    /// name to absolute path entries to `map`; a name already in `map` keeps
    /// its file. Each fault goes to `faults` when the caller passes a list,
    /// else it is printed to standard output. False when a file could not be
    /// read or a fault was found.
    bool buildMap(const QString& directory, QHash<QString, QString>& map, QList<FileError>* faults = nullptr);
    /// Scans one template file as `buildMap` scans each file of a directory,
    /// adding its names (to `path` as given) to `map`. A name already in
    /// `map` is a fault "There is a same template name in " followed by the
    /// path that keeps it. Faults go to `faults` or standard output as with
    /// `buildMap`; false when the file could not be read or had a fault.
    bool addFileToMap(const QString& path, QHash<QString, QString>& map, QList<FileError>* faults = nullptr);
    /// Reads a map file and adds its entries (as full paths) to `map`; on a
    /// fault the entries before it stay and false is returned; the fault goes
    /// to `error` when the caller passes one, else the positioned message goes
    /// to debug output (category "velt.cs").
    bool loadMap(const QString& file, QHash<QString, QString>& map, FileError* error = nullptr);
    /// Reads a map file as the other loadMap() does, and puts into
    /// `positions` where each entry read starts: the line and column (both
    /// from 1) of the "<" of its "map" element, by key (for a key given
    /// twice, its last entry's, as in `map`).
    bool loadMap(const QString& file, QHash<QString, QString>& map, QHash<QString, QPair<qint64, qint64>>& positions,
                 FileError* error = nullptr);
    /// Writes `map` as a map file, replacing the old one only when the whole
    /// file was written; false when it was not. The fault goes to `error`
    /// when the caller passes one (a `WriteError`), else it is
    /// printed to standard output.
    bool saveMap(const QString& file, const QHash<QString, QString>& map, FileError* error = nullptr);

private:
    friend class TemplateToolsImpl;
    TemplateToolsImpl* d;
};

} // namespace KALDOR::VELT::Cs
