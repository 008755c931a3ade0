// cstool map build and map check.

#include "Scan.h"
#include "Subcommands.h"

#include <Cs/FileError.h>
#include <Cs/TemplateTools.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

using namespace KALDOR::VELT::Cs;

namespace {

// Scans a template folder into a map from template name to defining file, then either writes that
// map to the folder or compares it with the stored one. Both commands start with buildFolderMap
// and go no further with the map when a template file was unreadable, because an incomplete map is
// fit neither to store nor to compare. Files are compared by absolute, cleaned path, so
// "t/../a.tcmd" equals "a.tcmd"; symbolic links are not resolved. The command objects at the end
// bind the two operations to their names.
QString samePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The map file of `directory` as the user would write its path.
QString mapPathOf(const QString& directory)
{
    // Serves for messages, faults and JSON. Reading and writing go through TemplateTools::mapFile
    // instead.
    return QDir(directory).filePath(QStringLiteral(".map"));
}

int buildMapFile(const QString& directory, Report::Format format)
{
    if (!isDirectoryArgument(directory))
        return ExitUsage;
    Report report(format);
    const QHash<QString, QString> map = buildFolderMap(directory, &report);
    const QString mapPath = mapPathOf(directory);
    // Iterating a QHash yields its values, here the file paths. The set counts each file once:
    // five templates from two files give 2.
    QSet<QString> files;
    for (const QString& file : map)
        files.insert(file);

    // The templates of an unread file would be missing from the map; the old
    // map stays.
    QString failure;
    if (report.hasUnreadable()) {
        failure = QStringLiteral("%1 not written").arg(mapPath);
    } else {
        FileError saveError;
        if (!TemplateTools().saveMap(TemplateTools::mapFile(directory), map, &saveError)) {
            const QString reason = QStringLiteral("cannot write the map file: ") + saveError.message;
            failure = QStringLiteral("%1: %2").arg(mapPath, reason);
            // Text output says it on standard error, after the faults.
            if (format == Report::Json)
                report.add(Fault{mapPath, 0, 0, reason, true});
        }
    }
    // A name defined twice keeps its first file, as the template pool's own
    // scan would; the author still has to hear of it.
    const int exitCode = failure.isEmpty() ? report.exitCode() : ExitUsage;

    if (format == Report::Json) {
        // Printed after a failure as well, with "written" false. "templates" and "files" then
        // count what the scan found, not what was stored.
        writeJson(standardOutput(), QJsonObject{
                                        {QStringLiteral("map"), mapPath},
                                        {QStringLiteral("written"), failure.isEmpty()},
                                        {QStringLiteral("templates"), map.size()},
                                        {QStringLiteral("files"), files.size()},
                                        {QStringLiteral("faults"), report.toJson()},
                                    });
    } else {
        report.writeLines(standardOutput());
        // Only success is told here; a failure goes through complain below, whatever the format.
        if (failure.isEmpty()) {
            standardOutput() << QStringLiteral("wrote %1: %2 from %3")
                                    .arg(mapPath,
                                         counted(map.size(), QStringLiteral("template"), QStringLiteral("templates")),
                                         counted(files.size(), QStringLiteral("file"), QStringLiteral("files")))
                             << '\n';
            standardOutput().flush();
        }
    }
    if (!failure.isEmpty())
        complain(failure);
    return exitCode;
}

// Each step needs the one before: a complete scan, then a map that exists, then one that loads.
// The first that fails writes the report and ends the check, so the comparison only ever sees two
// complete maps.
int checkMapFile(const QString& directory, Report::Format format)
{
    if (!isDirectoryArgument(directory))
        return ExitUsage;
    Report report(format);
    const QHash<QString, QString> built = buildFolderMap(directory, &report);
    // The templates of an unread file would be absent from built, and their valid entries would be
    // reported as listed but not defined.
    if (report.hasUnreadable()) {
        report.write(standardOutput());
        return report.exitCode();
    }

    const QString mapPath = mapPathOf(directory);
    if (!TemplateTools::isMapExist(directory)) {
        report.add(Fault{mapPath, 0, 0, QStringLiteral("map file is missing")});
        report.write(standardOutput());
        return report.exitCode();
    }
    QHash<QString, QString> stored;
    FileError error;
    if (!TemplateTools().loadMap(TemplateTools::mapFile(directory), stored, &error)) {
        // Comparing a map that could not be read to the end would only add
        // noise to its fault.
        Fault fault = faultOf(error, mapPath);
        // Sets the path as the user wrote it, whatever faultOf chose, so this fault names the map
        // in the same way as those of the comparison.
        fault.file = mapPath;
        report.add(fault);
        report.write(standardOutput());
        return report.exitCode();
    }

    // Keyed by template name, so that a fault about a listed entry can point at its line and
    // column in the map file.
    const auto positions = entryPositions(TemplateTools::mapFile(directory));
    // The union of both key lists. std::unique removes only neighbouring duplicates, so the sort
    // must come first: b, a and a, c become a, a, b, c and then a, b, c. Sorting also gives the
    // faults a fixed order, which QHash does not.
    QStringList names = built.keys() + stored.keys();
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const QString& name : qAsConst(names)) {
        const auto position = positions.value(name);
        // Every name comes from at least one of the maps. One not stored must therefore be in
        // built, and by the third test both maps have it, so only the file can differ.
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
    return report.exitCode();
}

const char* const MapHelp =
    "A template folder's map file, DIR/.map, tells the template pool which\n"
    "template file defines each template.\n"
    "\n"
    "Commands:\n"
    "  build DIR          scan DIR/*.tcmd and write DIR/.map\n"
    "  check DIR          check that DIR/.map is there and up to date\n"
    "\n"
    "Run \"cstool map build --help\" or \"cstool map check --help\" for more.\n";

const char* const MapBuildHelp =
    "Scans the template files DIR/*.tcmd for template names and writes the map\n"
    "file DIR/.map, replacing the old one only when the new one is complete.\n"
    "A template name defined twice (the first file keeps it, and the fault\n"
    "names it) and a template without a name are reported as faults. When a\n"
    "template file cannot be read, nothing is written.\n";

const char* const MapCheckHelp =
    "Builds the map of DIR in memory and compares it with DIR/.map, for\n"
    "template authors' CI: a missing map, a template it does not list, an\n"
    "entry no template defines and an entry naming the wrong file are faults.\n";

// Relies on DIR being present in the arguments, as at(0) does not check for it; runMapCheck does
// too.
int runMapBuild(const Invocation& invocation)
{
    return buildMapFile(invocation.arguments.at(0), invocation.format);
}

int runMapCheck(const Invocation& invocation)
{
    return checkMapFile(invocation.arguments.at(0), invocation.format);
}

} // namespace

extern const Subcommand MapCommand;
// Carries only a name and a help text. No run function is set, as the work is done by the two
// commands below.
const Subcommand MapCommand = [] {
    Subcommand command;
    command.name = "map";
    command.help = MapHelp;
    return command;
}();

extern const Subcommand MapBuildCommand;
const Subcommand MapBuildCommand = [] {
    Subcommand command;
    command.name = "map build";
    command.arguments = "DIR";
    command.summary = "write the map file DIR/.map";
    command.help = MapBuildHelp;
    // Lists the keys that buildMapFile puts into its JSON object; a key added there belongs here
    // too.
    command.json = "{map, written, templates, files, faults}";
    command.exitStatus = "0 when the map was written, 1 when it was written but the template files have "
                         "faults";
    command.run = runMapBuild;
    return command;
}();

extern const Subcommand MapCheckCommand;
// json stays unset, unlike for "map build": checkMapFile leaves its output in either format to
// Report::write and builds no object of its own.
const Subcommand MapCheckCommand = [] {
    Subcommand command;
    command.name = "map check";
    command.arguments = "DIR";
    command.summary = "check that DIR/.map is there and up to date";
    command.help = MapCheckHelp;
    command.exitStatus = "0 when the map is up to date, 1 when it is missing or out of date";
    command.run = runMapCheck;
    return command;
}();
