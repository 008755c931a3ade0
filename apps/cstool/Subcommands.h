#pragma once

#include "Report.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace KALDOR::VELT::Cs {
class ActionPool;
} // namespace KALDOR::VELT::Cs

struct Subcommand;

// One run of a subcommand, as its handler gets it: the arguments after the
// options, the output format and the values of the subcommand's own options.
struct Invocation
{
    const Subcommand* command = nullptr;
    QStringList arguments;
    Report::Format format = Report::Text;
    QHash<QString, QString> options; // the value of each option given, by name

    // Complains, points at the subcommand's help and gives ExitUsage.
    int usageError(const QString& message) const;
};

// An option of a subcommand besides --format and --help, which all have.
struct SubcommandOption
{
    const char* name = "";      // "limit" for --limit
    const char* valueName = ""; // the word the help shows for its value, "N"
    const char* help = "";      // what it does, for the help's list of options
    // Shown without brackets in the usage; the dispatcher refuses a run
    // without it.
    bool required = false;
};

// A subcommand of cstool: one entry of the table in Subcommands.cpp.
struct Subcommand
{
    // "check", or two words for a subcommand of a group: "map build".
    const char* name = "";
    // Its arguments as the usage shows them, which is also how they are
    // counted: "DIR NAME" takes two, "PATH..." one or more, "ACTIONS
    // [SCHEME...]" one or more, "[X]" none or one.
    const char* arguments = "";
    // What it does, for the list of commands in cstool's help; each line
    // of it at most 50 characters.
    const char* summary = "";
    // What "cstool NAME --help" says between its usage and its options, in
    // lines of at most 76 characters. The dispatcher writes the rest from
    // the fields below: the usage, the options with --format and --help,
    // and the exit status. A group's help ends at this text.
    const char* help = "";
    // What --format=json writes, for the help: "{map, written, faults}";
    // empty when the JSON form needs no words.
    const char* json = "";
    // The exit status's first cases, for the help: "0 without faults, 1 with
    // faults". Every subcommand gives 2 for a usage error or an unreadable
    // path, which the help adds.
    const char* exitStatus = "";
    QList<SubcommandOption> options;
    // Runs it; gives the exit code. A group ("map", whose subcommands are
    // "map build" and "map check") has none: it only gives the group's help.
    int (*run)(const Invocation&) = nullptr;
};

// The table of subcommands, in the order cstool's help lists them.
QList<const Subcommand*> subcommands();

// A subcommand's synopsis: "find [--limit N] [--format=text|json] PATH QUERY...".
QString synopsisOf(const Subcommand& command);
// The whole text of "cstool NAME --help"; a group's lists the synopses of
// its subcommands.
QString helpOf(const Subcommand& command);

struct ScanEntry;

// The faults `cstool check` finds in one file of a known kind, up to the
// first for every kind but a map; an entry that cannot be opened is a fault.
QList<Fault> checkFile(const ScanEntry& entry);

// The faults of the layout file `path`, read as a layout or as a user's
// changes by its root element: none, or the first.
QList<Fault> checkLayoutFile(const QString& path);

// Loads the action file `path`, or the action files of the folder `path` in
// the order the application does, into `pool`; their faults go to `report`.
// False, with a message, when `path` does not exist.
bool loadActions(const QString& path, KALDOR::VELT::Cs::ActionPool& pool, Report* report);
