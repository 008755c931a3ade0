// cstool actions.

#include "Scan.h"
#include "Subcommands.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/FileError.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

using namespace KALDOR::VELT::Cs;

namespace {

// Loads one action file into `pool`, its fault into `report`.
void load(ActionPool& pool, const QString& path, Report* report)
{
    FileError error;
    // The report gets a fault only when the load fails; actions read before the fault stay in the
    // pool.
    if (!pool.load(path, &error))
        report->add(faultOf(error, path));
}

// The action files of a folder in the order the application loads them
// (ActionPool::fromFolder): by name, without regard to case.
QList<ScanEntry> actionFiles(const QString& folder)
{
    QList<ScanEntry> files;
    for (const ScanEntry& entry : scanFolder(folder, false)) {
        if (entry.kind == FileKind::Actions)
            files << entry;
    }
    // The order decides which definition wins when two files define one action, since the later
    // load replaces the earlier. Names that differ only in case, such as "Draw.vcui" and
    // "draw.vcui", compare equal, and the stable sort leaves them in the order of the scan.
    std::stable_sort(files.begin(), files.end(), [](const ScanEntry& a, const ScanEntry& b) {
        return QFileInfo(a.path).fileName().compare(QFileInfo(b.path).fileName(), Qt::CaseInsensitive) < 0;
    });
    return files;
}

// Fills the type column of the text table only; JSON output keeps an empty type as an empty
// string.
QString typeOf(const Action* action)
{
    return action->type().isEmpty() ? QStringLiteral("-") : action->type();
}

} // namespace

// The result tells only whether the path was there. Faults inside files go to `report` and still
// give true, so callers must look at the report as well. `pool` is added to, not cleared, which
// lets several paths build up one set of actions.
bool loadActions(const QString& path, ActionPool& pool, Report* report)
{
    if (!pathArgumentExists(path, report))
        return false;
    const QFileInfo info(path);
    // What was read before a fault stays, as the application keeps it.
    if (info.isDir()) {
        // An entry that cannot be opened is reported in its turn, and the files after it are still
        // loaded.
        for (const ScanEntry& entry : actionFiles(path)) {
            if (entry.openable)
                load(pool, entry.path, report);
            else
                report->add(unopenableName(entry));
        }
    } else {
        // A file named outright is loaded whatever its name; only folder entries are chosen by
        // kind.
        load(pool, path, report);
    }
    return true;
}

namespace {

// All paths share one pool and one report, so the listing shows the end state after every load,
// not the actions path by path.
int listActions(const QStringList& paths, Report::Format format)
{
    ActionPool pool;
    Report report(format);
    bool found = true;
    // The call stands left of && so that it runs for every path. With `found` first, one missing
    // path would skip all those after it, and their faults would go unreported.
    for (const QString& path : paths)
        found = loadActions(path, pool, &report) && found;
    // JSON output holds the paths that are not there; text output has
    // said so on standard error.
    if (!found && format == Report::Text)
        return ExitUsage;

    QTextStream& out = standardOutput();
    if (format == Report::Json) {
        QJsonArray actions;
        for (const Action* action : pool.actions()) {
            actions.append(QJsonObject{
                {QStringLiteral("name"), action->name()},
                {QStringLiteral("type"), action->type()},
                {QStringLiteral("menuText"), action->menuText()},
                {QStringLiteral("script"), action->script()},
            });
        }
        // Faults travel inside the document here, beside the actions, so the output stays a single
        // JSON object.
        writeJson(out, QJsonObject{{QStringLiteral("actions"), actions}, {QStringLiteral("faults"), report.toJson()}});
        return report.exitCode();
    }
    report.writeLines(out);
    QList<QStringList> rows;
    for (const Action* action : pool.actions())
        rows << QStringList{action->name(), typeOf(action), action->menuText(), action->script()};
    // Without rows a plain sentence takes the place of a table that would have only its headings.
    if (rows.isEmpty())
        out << "No actions.\n";
    else
        writeTable(out, {QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("Menu text"), QStringLiteral("Script")}, rows);
    out.flush();
    return report.exitCode();
}

const char* const ActionsHelp =
    "Lists the actions of action files, or of every action file of folders as\n"
    "the application loads them, in name order: name, type, menu text and\n"
    "script. Each file's fault is printed first, as check prints it; what was\n"
    "read before it is still listed. The paths are loaded in the order given,\n"
    "so that an action defined again takes the later definition.\n";

int runActions(const Invocation& invocation)
{
    return listActions(invocation.arguments, invocation.format);
}

} // namespace

// A const object at namespace scope is private to its source file by default; declaring it extern
// first lets other files link to it.
extern const Subcommand ActionsCommand;
// The lambda is called on the spot, so the fields can be set by name while the object itself stays
// const.
const Subcommand ActionsCommand = [] {
    Subcommand command;
    command.name = "actions";
    command.arguments = "PATH...";
    command.summary = "list the actions of files or folders";
    command.help = ActionsHelp;
    command.json = "{actions, faults}";
    command.exitStatus = "0 when listed, 1 when a file has a fault";
    command.run = runActions;
    return command;
}();
