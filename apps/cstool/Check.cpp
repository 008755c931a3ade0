// cstool check.

#include "Scan.h"
#include "Subcommands.h"

#include <Cs/ActionPool.h>
#include <Cs/CommandLine.h>
#include <Cs/FileError.h>
#include <Cs/ShortcutScheme.h>
#include <Cs/Template.h>
#include <Cs/TemplateTools.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

using namespace KALDOR::VELT::Cs;

namespace {

// Names of the templates a file defines, as the template pool reads them.
QSet<QString> templateNames(const QString& file)
{
    QList<Template*> templates;
    FileError error;
    TemplateTools().loadTemplate(file, templates, &error);
    QSet<QString> names;
    for (const Template* t : qAsConst(templates))
        names.insert(t->objectName());
    qDeleteAll(templates);
    return names;
}

// A file read by one of the library's readers, up to its first fault.
QList<Fault> checkWithReader(const QString& path, bool (*read)(const QString& path, FileError* error))
{
    FileError error;
    if (read(path, &error))
        return {};
    return {faultOf(error, path)};
}

// A map file must read cleanly, and every entry must name a template file of
// its directory that defines the entry's template.
QList<Fault> checkMap(const QString& path)
{
    QHash<QString, QString> map;
    FileError error;
    QList<Fault> faults;
    if (!TemplateTools().loadMap(path, map, &error)) {
        faults << faultOf(error, path);
        if (faults.last().unreadable)
            return faults;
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
            faults << Fault{path, position.first, position.second,
                            QStringLiteral("template file \"%1\" of \"%2\" does not exist").arg(fileName, key)};
            continue;
        }
        if (!definedBy.contains(file))
            definedBy.insert(file, templateNames(file));
        if (!definedBy.value(file).contains(key)) {
            faults << Fault{path, position.first, position.second,
                            QStringLiteral("template file \"%1\" does not define \"%2\"").arg(fileName, key)};
        }
    }
    return faults;
}

} // namespace

QList<Fault> checkFile(const ScanEntry& entry)
{
    if (!entry.openable || !entry.unlisted.isEmpty())
        return {unopenableName(entry)};
    switch (entry.kind) {
    case FileKind::Template:
        return checkWithReader(entry.path, [](const QString& path, FileError* error) {
            // The library's command line reads "finish" and "back" too.
            TemplateTools tools;
            tools.setCommandLineProperties(true);
            return tools.checkTemplate(path, error);
        });
    case FileKind::Actions:
        return checkWithReader(entry.path, [](const QString& path, FileError* error) {
            ActionPool pool;
            return pool.load(path, error);
        });
    case FileKind::Map:
        return checkMap(entry.path);
    case FileKind::Shortcuts:
        return checkWithReader(entry.path, [](const QString& path, FileError* error) {
            ShortcutScheme scheme;
            return scheme.load(path, error);
        });
    case FileKind::Script:
        return checkWithReader(entry.path, [](const QString& path, FileError* error) {
            return CommandLine::checkScript(path, error);
        });
    case FileKind::Aliases: {
        // Every faulty line, not only the first.
        CommandLine commandLine(nullptr);
        QList<FileError> errors;
        QList<Fault> faults;
        if (!commandLine.loadAliases(entry.path, &errors)) {
            for (const FileError& error : qAsConst(errors))
                faults << faultOf(error, entry.path);
        }
        return faults;
    }
    case FileKind::Layout:
        return checkLayoutFile(entry.path);
    case FileKind::Other:
        break;
    }
    return {};
}

namespace {

// The kinds of file check knows, as its messages name them.
const QLatin1String KnownKinds("template (.tcmd), action (.vcui), map (.map), shortcut (.vkeys), script (.vscr), "
                              "alias (.valias) or layout (.vlayout)");

// What collecting the files to check found wrong with the arguments.
enum class Arguments { Usable, Unreadable, Unusable };

// The files to check: each file as given, and the entries of a known kind
// below each folder, in path order; a folder without any is warned about in
// `report`. A path that cannot be read makes the result Unreadable, and the
// others are still collected; a path of no kind check knows makes it
// Unusable. The reasons went to standard error, and for JSON output to
// `report`.
Arguments collectFiles(const QStringList& paths, QList<ScanEntry>* files, Report* report)
{
    Arguments verdict = Arguments::Usable;
    const auto unreadable = [&verdict] {
        if (verdict == Arguments::Usable)
            verdict = Arguments::Unreadable;
    };
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!pathArgumentExists(path, report)) {
            unreadable();
        } else if (info.isDir()) {
            if (!info.isReadable() || !info.isExecutable()) {
                const QString reason = QStringLiteral("cannot read the directory");
                complain(QStringLiteral("%1: %2").arg(path, reason));
                if (report->format() == Report::Json)
                    report->add(Fault{path, 0, 0, reason, true});
                unreadable();
                continue;
            }
            const QList<ScanEntry> found = scanFolder(path, true);
            if (found.isEmpty()) {
                Fault none{path, 0, 0, QStringLiteral("no %1 file here").arg(KnownKinds)};
                none.severity = Fault::Warning;
                report->add(none);
            }
            *files << found;
        } else if (isMisnamedMap(path)) {
            complain(QStringLiteral("a map file is named .map: %1").arg(path));
            verdict = Arguments::Unusable;
        } else if (kindOf(path) == FileKind::Other) {
            complain(QStringLiteral("%1: not a %2 file").arg(path, KnownKinds));
            verdict = Arguments::Unusable;
        } else {
            *files << ScanEntry{path, kindOf(path), true};
        }
    }
    return verdict;
}

// The faults the map builder finds in the names of the checked template
// files, by file: an empty or undefined name, and a name defined twice,
// within a file or, for the files of a scanned folder, across its files.
// The template pool builds its maps the same way, folder by folder.
QHash<QString, QList<Fault>> nameFaults(const QStringList& paths, const QList<ScanEntry>& files)
{
    QHash<QString, QString> shownAs; // absolute path -> path as reported
    for (const ScanEntry& entry : files) {
        if (entry.kind == FileKind::Template && entry.openable)
            shownAs.insert(QFileInfo(entry.path).absoluteFilePath(), entry.path);
    }

    QList<FileError> faults;
    QSet<QString> folders;
    for (const ScanEntry& entry : files) {
        if (entry.kind != FileKind::Template || !entry.openable)
            continue;
        const QString absolute = QFileInfo(entry.path).absoluteFilePath();
        if (paths.contains(entry.path)) {
            QHash<QString, QString> map;
            TemplateTools().addFileToMap(absolute, map, &faults);
        } else {
            folders.insert(QFileInfo(absolute).absolutePath());
        }
    }
    for (const QString& folder : qAsConst(folders)) {
        QHash<QString, QString> map;
        TemplateTools().buildMap(folder, map, &faults);
    }

    QHash<QString, QList<Fault>> byFile;
    for (const FileError& error : qAsConst(faults)) {
        // A file that cannot be read is reported by its own check.
        if (error.kind != FileError::ContentError || !shownAs.contains(error.fileName))
            continue;
        Fault fault = faultOf(error, error.fileName);
        fault.file = shownAs.value(error.fileName);
        if (isInComment(error.fileName, error.line, error.column))
            fault.message += QStringLiteral(" (inside a comment, which the map builder reads as it reads every line)");
        byFile[fault.file].append(fault);
    }
    return byFile;
}

int checkPaths(const QStringList& paths, Report::Format format)
{
    QList<ScanEntry> files;
    Report report(format);
    const Arguments arguments = collectFiles(paths, &files, &report);
    if (arguments == Arguments::Unusable) {
        // A usage error checks nothing; JSON output still gives a document.
        if (format == Report::Json)
            report.write(standardOutput());
        return ExitUsage;
    }
    // A path that cannot be read leaves the others to check: their faults
    // are reported too, and the exit status says that one could not be read.
    const QHash<QString, QList<Fault>> names = nameFaults(paths, files);
    for (const ScanEntry& file : qAsConst(files)) {
        report.add(checkFile(file));
        report.add(names.value(file.path));
    }
    QString summary = QStringLiteral("%1 checked, %2")
                          .arg(counted(files.size(), QStringLiteral("file"), QStringLiteral("files")),
                               counted(report.count(Fault::Error), QStringLiteral("fault"), QStringLiteral("faults")));
    if (const int warnings = report.count(Fault::Warning))
        summary += QStringLiteral(", ") + counted(warnings, QStringLiteral("warning"), QStringLiteral("warnings"));
    report.write(standardOutput(), summary);
    return arguments == Arguments::Unreadable ? int(ExitUsage) : report.exitCode();
}

const char* const CheckHelp =
    "Usage: cstool check [--format=text|json] PATH...\n"
    "\n"
    "Checks files, and the files in folders and their subfolders, by name:\n"
    "  *.tcmd  with the library's strict template checker\n"
    "  *.vcui  with the action file reader\n"
    "  .map    with the map reader; each entry must name a template file of\n"
    "          the map's folder that defines the entry's template\n"
    "  *.vkeys with the shortcut scheme reader\n"
    "  *.vscr  with the script reader: UTF-8 text without NUL characters and\n"
    "          no line over 4 MiB (whether its commands exist is left to\n"
    "          cstool run)\n"
    "  *.valias with the alias file reader: one alias,command a line, each\n"
    "          alias once\n"
    "  *.vlayout with the layout reader, or the reader of a user's changes\n"
    "          when the root element is \"LayoutChanges\"\n"
    "\n"
    "Also reports the template names the map builder rejects: an empty name,\n"
    "and a name defined twice in a file or by two files of a folder. Other\n"
    "files of a folder are passed over; a map is always named .map.\n"
    "\n"
    "Prints one line per fault, \"path:line:column: error: message\" (columns\n"
    "from 1), then a summary. Every file but a map or an alias file is checked\n"
    "up to its first fault. A path given that cannot be read is reported on\n"
    "standard error, and the other paths are still checked. An entry of a\n"
    "folder that cannot be read (a dangling link, a loop of links, a pipe, a\n"
    "file without read permission, a name not valid in the local encoding,\n"
    "shown with its bad bytes as \\xNN) is reported as \"path: error: cannot\n"
    "read: reason\". Characters that cannot be printed are shown escaped.\n"
    "\n"
    "Options:\n"
    "  --format=FORMAT    \"text\" (the default) or \"json\": a JSON array of\n"
    "                     {file, line, column, severity, message}; line and\n"
    "                     column are null for a fault without a position\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 without faults, 1 with faults, 2 for a usage error or an\n"
    "unreadable path.\n";

int runCheck(const Invocation& invocation)
{
    return checkPaths(invocation.arguments, invocation.format);
}

} // namespace

extern const Subcommand CheckCommand;
const Subcommand CheckCommand = [] {
    Subcommand command;
    command.name = "check";
    command.arguments = "PATH...";
    command.summary = "check template (.tcmd), action (.vcui), map (.map),\n"
                      "shortcut (.vkeys), script (.vscr), alias\n"
                      "(.valias) and layout (.vlayout) files";
    command.help = CheckHelp;
    command.run = runCheck;
    return command;
}();
