// cstool check, map build and map check.

#include "Quiet.h"
#include "Subcommands.h"

#include <Cs/ActionPool.h>
#include <Cs/FileError.h>
#include <Cs/ShortcutScheme.h>
#include <Cs/Template.h>
#include <Cs/TemplateTools.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>

using namespace KALDOR::VELT::Cs;

namespace {

const QLatin1String MapFileName(".map");

enum class FileKind { Template, Actions, Map, Shortcuts, Other };

FileKind kindOf(const QString& path)
{
    const QFileInfo info(path);
    if (info.fileName() == MapFileName)
        return FileKind::Map;
    const QString suffix = info.suffix();
    // The library lists template and action files without regard to case.
    if (suffix.compare(QLatin1String("tcmd"), Qt::CaseInsensitive) == 0)
        return FileKind::Template;
    if (suffix.compare(QLatin1String("vcui"), Qt::CaseInsensitive) == 0)
        return FileKind::Actions;
    if (suffix.compare(QLatin1String("vkeys"), Qt::CaseInsensitive) == 0)
        return FileKind::Shortcuts;
    return FileKind::Other;
}

Fault faultOf(const FileError& error, const QString& path)
{
    return Fault{error.fileName.isEmpty() ? path : error.fileName, error.line, error.column, error.message};
}

// The result of checking one file: its faults, or the reason it could not be
// read at all.
struct FileCheck
{
    QList<Fault> faults;
    QString unreadable;
};

// Sorts a library fault into the check: a file that cannot be opened is an
// unreadable path, anything else a fault of the file.
void take(FileCheck& check, const FileError& error, const QString& path)
{
    if (!error.hasError())
        return;
    if (error.kind == FileError::OpenError)
        check.unreadable = openFailure(error, path);
    else
        check.faults.append(faultOf(error, path));
}

// Positions of the entries of a map file by key, so that faults about an
// entry point at it; as in the map reader, the last entry of a key counts.
QHash<QString, QPair<qint64, qint64>> entryPositions(const QString& mapFile)
{
    QHash<QString, QPair<qint64, qint64>> positions;
    QFile file(mapFile);
    if (!file.open(QIODevice::ReadOnly))
        return positions;
    QXmlStreamReader reader(&file);
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("map")) {
            positions.insert(reader.attributes().value(QLatin1String("key")).toString(),
                             qMakePair(reader.lineNumber(), reader.columnNumber()));
            reader.skipCurrentElement();
        }
    }
    return positions;
}

// Names of the templates a file defines, as the template pool reads them.
QSet<QString> templateNames(const QString& file)
{
    TemplateTools tools;
    QList<Template*> templates;
    tools.loadTemplate(file, templates);
    QSet<QString> names;
    for (const Template* t : qAsConst(templates))
        names.insert(t->objectName());
    qDeleteAll(templates);
    return names;
}

QString samePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

FileCheck checkTemplateFile(const QString& path)
{
    FileCheck check;
    TemplateTools tools;
    FileError error;
    if (!tools.checkTemplate(path, &error)) {
        if (!error.hasError())
            error = FileError{FileError::ContentError, path, 0, 0, QStringLiteral("the template check failed")};
        take(check, error, path);
    }
    return check;
}

FileCheck checkActionFile(const QString& path)
{
    FileCheck check;
    ActionPool pool;
    FileError error;
    if (!pool.load(path, &error)) {
        if (!error.hasError())
            error = FileError{FileError::ContentError, path, 0, 0, QStringLiteral("the action file could not be read")};
        take(check, error, path);
    }
    return check;
}

FileCheck checkShortcutFile(const QString& path)
{
    FileCheck check;
    ShortcutScheme scheme;
    FileError error;
    scheme.load(path, &error);
    take(check, error, path);
    return check;
}

// A map file must read cleanly, and every entry must name a template file of
// its directory that defines the entry's template.
FileCheck checkMap(const QString& path)
{
    FileCheck check;
    TemplateTools tools;
    QHash<QString, QString> map;
    FileError error;
    if (!tools.loadMap(path, map, &error)) {
        take(check, error, path);
        if (!check.unreadable.isEmpty())
            return check;
    }

    const auto positions = entryPositions(path);
    QHash<QString, QSet<QString>> definedBy;
    QStringList keys = map.keys();
    std::sort(keys.begin(), keys.end());
    for (const QString& key : qAsConst(keys)) {
        const QString file = map.value(key);
        const QString fileName = QFileInfo(file).fileName();
        const auto position = positions.value(key);
        if (!QFileInfo(file).isFile()) {
            check.faults.append(Fault{path, position.first, position.second,
                                      QStringLiteral("template file \"%1\" of \"%2\" does not exist").arg(fileName, key)});
            continue;
        }
        if (!definedBy.contains(file))
            definedBy.insert(file, templateNames(file));
        if (!definedBy.value(file).contains(key)) {
            check.faults.append(Fault{path, position.first, position.second,
                                      QStringLiteral("template file \"%1\" does not define \"%2\"").arg(fileName, key)});
        }
    }
    return check;
}

FileCheck checkFile(const QString& path)
{
    switch (kindOf(path)) {
    case FileKind::Template:
        return checkTemplateFile(path);
    case FileKind::Actions:
        return checkActionFile(path);
    case FileKind::Map:
        return checkMap(path);
    case FileKind::Shortcuts:
        return checkShortcutFile(path);
    case FileKind::Other:
        break;
    }
    return FileCheck{};
}

// The files to check: each file as given, and the template, action, map and
// shortcut files below each folder, in name order. False when a path is missing or is
// a file of no known kind; the reason went to standard error.
bool collectFiles(const QStringList& paths, QStringList* files)
{
    bool ok = true;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.exists()) {
            complain(QStringLiteral("%1: no such file or directory").arg(path));
            ok = false;
        } else if (info.isDir()) {
            if (!info.isReadable() || !info.isExecutable()) {
                complain(QStringLiteral("%1: cannot read the directory").arg(path));
                ok = false;
                continue;
            }
            QStringList found;
            QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                if (kindOf(file) != FileKind::Other)
                    found << file;
            }
            std::sort(found.begin(), found.end());
            *files << found;
        } else if (kindOf(path) == FileKind::Other) {
            complain(QStringLiteral("%1: not a template (.tcmd), action (.vcui), map (.map) or shortcut (.vkeys) file").arg(path));
            ok = false;
        } else {
            *files << path;
        }
    }
    return ok;
}

// The map that "map build" would write, built in memory; the builder's own
// printout is kept out of ours.
QHash<QString, QString> buildMapQuietly(const QString& directory, QList<FileError>* faults)
{
    QHash<QString, QString> map;
    TemplateTools tools;
    SilencedStdout silenced;
    tools.buildMap(directory, map, faults);
    return map;
}

// Sorts the faults of the map builder into a report; false when a template
// file could not be read (then complained about).
bool reportBuildFaults(const QList<FileError>& faults, const QString& directory, Report* report)
{
    bool readable = true;
    for (const FileError& error : faults) {
        if (error.kind == FileError::OpenError) {
            complain(openFailure(error, directory));
            readable = false;
        } else {
            report->add(faultOf(error, directory));
        }
    }
    return readable;
}

bool isDirectoryArgument(const QString& directory)
{
    if (QFileInfo(directory).isDir())
        return true;
    complain(QStringLiteral("%1: not a directory").arg(directory));
    return false;
}

// The map file of `directory` as the user would write its path.
QString mapPathOf(const QString& directory)
{
    return QDir(directory).filePath(MapFileName);
}

} // namespace

int checkPaths(const QStringList& paths, Report::Format format)
{
    QStringList files;
    bool readable = collectFiles(paths, &files);
    Report report(format);
    for (const QString& file : qAsConst(files)) {
        const FileCheck check = checkFile(file);
        if (!check.unreadable.isEmpty()) {
            complain(check.unreadable);
            readable = false;
        }
        report.add(check.faults);
    }
    report.write(standardOutput(), QStringLiteral("%1 checked, %2")
                                       .arg(counted(files.size(), QStringLiteral("file"), QStringLiteral("files")),
                                            counted(report.count(), QStringLiteral("fault"), QStringLiteral("faults"))));
    if (!readable)
        return ExitUsage;
    return report.count() > 0 ? ExitFault : ExitOk;
}

int buildMapFile(const QString& directory)
{
    if (!isDirectoryArgument(directory))
        return ExitUsage;
    QList<FileError> faults;
    const QHash<QString, QString> map = buildMapQuietly(directory, &faults);
    Report report;
    const bool readable = reportBuildFaults(faults, directory, &report);
    const QString mapPath = mapPathOf(directory);
    report.write(standardOutput());
    if (!readable) {
        // The templates of an unread file would be missing from the map; the
        // old map stays.
        complain(QStringLiteral("%1 not written").arg(mapPath));
        return ExitUsage;
    }
    TemplateTools tools;
    bool saved;
    {
        SilencedStdout silenced;
        saved = tools.saveMap(TemplateTools::mapFile(directory), map);
    }
    if (!saved) {
        complain(QStringLiteral("%1: cannot write the map file").arg(mapPath));
        return ExitUsage;
    }
    QSet<QString> files;
    for (const QString& file : map)
        files.insert(file);
    standardOutput() << QStringLiteral("wrote %1: %2 from %3")
                            .arg(mapPath,
                                 counted(map.size(), QStringLiteral("template"), QStringLiteral("templates")),
                                 counted(files.size(), QStringLiteral("file"), QStringLiteral("files")))
                     << '\n';
    standardOutput().flush();
    // A name defined twice keeps its first file, as the template pool's own
    // scan would; the author still has to hear of it.
    return report.count() > 0 ? ExitFault : ExitOk;
}

int checkMapFile(const QString& directory, Report::Format format)
{
    if (!isDirectoryArgument(directory))
        return ExitUsage;
    QList<FileError> buildFaults;
    const QHash<QString, QString> built = buildMapQuietly(directory, &buildFaults);
    Report report(format);
    if (!reportBuildFaults(buildFaults, directory, &report)) {
        report.write(standardOutput());
        return ExitUsage;
    }

    const QString mapPath = mapPathOf(directory);
    if (!TemplateTools::isMapExist(directory)) {
        report.add(Fault{mapPath, 0, 0, QStringLiteral("map file is missing")});
        report.write(standardOutput());
        return ExitFault;
    }
    TemplateTools tools;
    QHash<QString, QString> stored;
    FileError error;
    if (!tools.loadMap(TemplateTools::mapFile(directory), stored, &error)) {
        if (error.kind == FileError::OpenError) {
            complain(openFailure(error, mapPath));
            return ExitUsage;
        }
        // Comparing a map that could not be read to the end would only add
        // noise to its fault.
        report.add(Fault{mapPath, error.line, error.column, error.message});
        report.write(standardOutput());
        return ExitFault;
    }

    const auto positions = entryPositions(TemplateTools::mapFile(directory));
    QStringList names = built.keys() + stored.keys();
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const QString& name : qAsConst(names)) {
        const auto position = positions.value(name);
        if (!stored.contains(name)) {
            report.add(Fault{mapPath, 0, 0, QStringLiteral("\"%1\" is missing from the map").arg(name)});
        } else if (!built.contains(name)) {
            report.add(Fault{mapPath, position.first, position.second,
                             QStringLiteral("\"%1\" is listed but no template file defines it").arg(name)});
        } else if (samePath(stored.value(name)) != samePath(built.value(name))) {
            report.add(Fault{mapPath, position.first, position.second,
                             QStringLiteral("\"%1\" is listed in \"%2\" but defined in \"%3\"")
                                 .arg(name, QFileInfo(stored.value(name)).fileName(),
                                      QFileInfo(built.value(name)).fileName())});
        }
    }
    const QString summary = report.count() > 0
        ? QStringLiteral("%1 is out of date; run \"cstool map build %2\"").arg(mapPath, directory)
        : QStringLiteral("%1 is up to date: %2").arg(mapPath, counted(built.size(), QStringLiteral("template"), QStringLiteral("templates")));
    report.write(standardOutput(), summary);
    return report.count() > 0 ? ExitFault : ExitOk;
}
