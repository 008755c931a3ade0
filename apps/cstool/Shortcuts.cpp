// cstool shortcuts: the effective shortcuts of a set of actions under a stack
// of shortcut schemes, and the conflicts among them.

#include "Subcommands.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/FileError.h>
#include <Cs/ShortcutManager.h>
#include <Cs/ShortcutScheme.h>

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <tuple>

using namespace KALDOR::VELT::Cs;

namespace {

// Where an entry of a scheme file starts: the line and column of the "<" of
// its "Shortcut" element, as the scheme's reader recorded them.
struct Place
{
    QString file;
    qint64 line = 0;
    qint64 column = 0;
    int layer = -1; // the index of the scheme; -1 for the action file
};

QString portable(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::PortableText);
}

// The first `count` chords of `keys`.
QKeySequence leading(const QKeySequence& keys, int count)
{
    switch (count) {
    case 1:
        return QKeySequence(keys[0]);
    case 2:
        return QKeySequence(keys[0], keys[1]);
    case 3:
        return QKeySequence(keys[0], keys[1], keys[2]);
    default:
        return keys;
    }
}

bool before(const Place& a, const Place& b)
{
    return std::make_tuple(a.layer, a.line, a.column) < std::make_tuple(b.layer, b.line, b.column);
}

class Shortcuts
{
public:
    explicit Shortcuts(const QString& actionsPath)
        : actionsPath(actionsPath)
    {
    }

    // Lays `path` over the layers so far; its fault goes to `report`, and
    // the entries read before it still count.
    void addScheme(const QString& path, Report* report)
    {
        ShortcutScheme scheme;
        FileError error;
        if (!scheme.load(path, &error))
            report->add(faultOf(error, path));
        const int index = layers.size();
        layers.append(path);
        for (const QString& action : scheme.actions()) {
            merged.setShortcut(action, scheme.shortcut(action));
            places.insert(action, Place{path, scheme.entryLine(action), scheme.entryColumn(action), index});
        }
    }

    // Where the effective shortcut of `action` is set: its scheme entry, or
    // the action file for a shortcut from no scheme.
    Place placeOf(const QString& action) const { return places.value(action, Place{actionsPath}); }

    QString layerOf(const QString& action) const
    {
        const auto it = places.constFind(action);
        return it == places.constEnd() ? QStringLiteral("-") : it->file;
    }

    QString actionsPath;
    QStringList layers;
    ShortcutScheme merged;
    QHash<QString, Place> places; // action name to the entry of its layer
};

QString placeText(const Place& place)
{
    FileError at;
    at.fileName = place.file;
    at.line = place.line;
    at.column = place.column;
    return at.toString();
}

// Actions that clash on one key sequence: the actions whose shortcut it is
// and, for a sequence that begins longer ones, the actions it blocks.
struct Conflict
{
    QKeySequence keys;
    QStringList holders; // in name order
    QStringList blocked; // in name order; empty when the holders share the keys
    Place place;         // the entry, in the latest scheme, that made it
};

// Every conflict among the effective shortcuts of `actions`, one per shared
// or blocking sequence, in file order; linear in the actions.
QList<Conflict> conflictsOf(const QList<Action*>& actions, const ShortcutManager& manager, const Shortcuts& shortcuts)
{
    QHash<QKeySequence, QStringList> byKeys;
    for (const Action* action : actions) {
        const QKeySequence keys = manager.shortcut(action->name());
        if (!keys.isEmpty())
            byKeys[keys].append(action->name());
    }
    QHash<QKeySequence, QStringList> blocked;
    for (auto it = byKeys.begin(); it != byKeys.end(); ++it) {
        std::sort(it->begin(), it->end());
        for (int count = 1; count < it.key().count(); ++count) {
            const QKeySequence prefix = leading(it.key(), count);
            if (byKeys.contains(prefix))
                blocked[prefix].append(it.value());
        }
    }
    QList<Conflict> conflicts;
    const auto latest = [&shortcuts](const QStringList& names, Place place) {
        for (const QString& name : names) {
            const Place at = shortcuts.placeOf(name);
            if (before(place, at))
                place = at;
        }
        return place;
    };
    for (auto it = byKeys.cbegin(); it != byKeys.cend(); ++it) {
        if (it->size() > 1)
            conflicts.append(Conflict{it.key(), it.value(), {}, latest(it.value(), Place())});
    }
    for (auto it = blocked.begin(); it != blocked.end(); ++it) {
        std::sort(it->begin(), it->end());
        const QStringList& holders = byKeys.value(it.key());
        conflicts.append(Conflict{it.key(), holders, it.value(), latest(it.value(), latest(holders, Place()))});
    }
    std::sort(conflicts.begin(), conflicts.end(), [](const Conflict& a, const Conflict& b) {
        if (before(a.place, b.place) || before(b.place, a.place))
            return before(a.place, b.place);
        // One entry made both: the shared keys first, then by keys.
        return std::make_tuple(!a.blocked.isEmpty(), portable(a.keys)) < std::make_tuple(!b.blocked.isEmpty(), portable(b.keys));
    });
    return conflicts;
}

QString conflictText(const Conflict& conflict, const ShortcutManager& manager, const Shortcuts& shortcuts)
{
    const auto named = [&shortcuts](const QString& action) {
        return QStringLiteral("%1 (%2)").arg(action, placeText(shortcuts.placeOf(action)));
    };
    QStringList holders;
    for (const QString& action : conflict.holders)
        holders << named(action);
    const QString keys = portable(conflict.keys);
    if (conflict.blocked.isEmpty())
        return QStringLiteral("%1 is the shortcut of %2").arg(keys, holders.join(QStringLiteral(", ")));
    // Longer sequences hold commas of their own: "; " parts them.
    QStringList blocked;
    for (const QString& action : conflict.blocked)
        blocked << QStringLiteral("%1 of %2").arg(portable(manager.shortcut(action)), named(action));
    return QStringLiteral("%1 of %2 makes unreachable: %3")
        .arg(keys, holders.join(QStringLiteral(", ")), blocked.join(QStringLiteral("; ")));
}

QJsonObject conflictJson(const Conflict& conflict)
{
    return QJsonObject{
        {QStringLiteral("kind"), conflict.blocked.isEmpty() ? QStringLiteral("same") : QStringLiteral("prefix")},
        {QStringLiteral("shortcut"), portable(conflict.keys)},
        {QStringLiteral("actions"), QJsonArray::fromStringList(conflict.holders)},
        {QStringLiteral("blocked"), QJsonArray::fromStringList(conflict.blocked)},
    };
}

// A warning and where it sorts among the others: in file order.
struct Warning
{
    Place place;
    QString message;
};

} // namespace

int showShortcuts(const QString& actionsPath, const QStringList& schemes, Report::Format format)
{
    ActionPool pool;
    Report faults(format);
    if (!loadActions(actionsPath, pool, &faults))
        return ExitUsage;
    Shortcuts shortcuts(actionsPath);
    for (const QString& scheme : schemes) {
        if (!QFileInfo::exists(scheme)) {
            complain(QStringLiteral("%1: no such file or directory").arg(scheme));
            return ExitUsage;
        }
        shortcuts.addScheme(scheme, &faults);
    }

    ShortcutManager manager(&pool);
    manager.setDefaults(shortcuts.merged);
    const QList<Action*> actions = pool.actions();
    QSet<QString> names;
    for (const Action* action : actions)
        names.insert(action->name());
    QList<Warning> warnings;
    for (const QString& action : shortcuts.merged.actions()) {
        if (!names.contains(action))
            warnings << Warning{shortcuts.placeOf(action), QStringLiteral("%1 is not an action of %2").arg(action, actionsPath)};
    }
    const QList<Conflict> conflicts = conflictsOf(actions, manager, shortcuts);
    for (const Conflict& conflict : conflicts)
        warnings << Warning{conflict.place, conflictText(conflict, manager, shortcuts)};
    std::stable_sort(warnings.begin(), warnings.end(),
                     [](const Warning& a, const Warning& b) { return before(a.place, b.place); });
    for (const Warning& warning : qAsConst(warnings))
        faults.add(Fault{warning.place.file, warning.place.line, warning.place.column, warning.message, false,
                         Fault::Warning});
    // A conflict fails the run as an error would; an unreadable file more so.
    const int exitCode = faults.exitCode() == ExitOk && !conflicts.isEmpty() ? ExitFault : faults.exitCode();

    QTextStream& out = standardOutput();
    if (format == Report::Json) {
        QJsonArray rows;
        for (const Action* action : actions) {
            const Place place = shortcuts.placeOf(action->name());
            const bool fromScheme = place.layer >= 0;
            rows.append(QJsonObject{
                {QStringLiteral("action"), action->name()},
                {QStringLiteral("shortcut"), portable(manager.shortcut(action->name()))},
                {QStringLiteral("file"), fromScheme ? QJsonValue(place.file) : QJsonValue()},
                {QStringLiteral("line"), fromScheme && place.line > 0 ? QJsonValue(place.line) : QJsonValue()},
                {QStringLiteral("column"), fromScheme && place.line > 0 ? QJsonValue(place.column) : QJsonValue()},
            });
        }
        QJsonArray groups;
        for (const Conflict& conflict : conflicts)
            groups.append(conflictJson(conflict));
        writeJson(out, QJsonObject{{QStringLiteral("shortcuts"), rows},
                                   {QStringLiteral("conflicts"), groups},
                                   {QStringLiteral("faults"), faults.toJson()}});
        return exitCode;
    }

    QList<QStringList> rows;
    for (const Action* action : actions) {
        const QString keys = portable(manager.shortcut(action->name()));
        rows << QStringList{action->name(), keys.isEmpty() ? QStringLiteral("-") : keys, shortcuts.layerOf(action->name())};
    }
    if (rows.isEmpty())
        out << "No actions.\n";
    else
        writeTable(out, {QStringLiteral("Action"), QStringLiteral("Shortcut"), QStringLiteral("From")}, rows);
    faults.write(out, QStringLiteral("%1, %2")
                          .arg(counted(actions.size(), QStringLiteral("action"), QStringLiteral("actions")),
                               counted(conflicts.size(), QStringLiteral("conflict"), QStringLiteral("conflicts"))));
    return exitCode;
}

namespace {

const char* const ShortcutsHelp =
    "Usage: cstool shortcuts [--format=text|json] ACTIONS [SCHEME...]\n"
    "\n"
    "Loads the actions of an action file or folder, lays the shortcut schemes\n"
    "(.vkeys) over them in the order given, lowest first (say the defaults,\n"
    "then a user's own), and shows each action's shortcut with the scheme it\n"
    "comes from. Then each conflict, in compiler form and file order: one line\n"
    "per key sequence that several actions share, and one per sequence that\n"
    "begins longer ones (\"Ctrl+K\" makes \"Ctrl+K, Ctrl+C\" unreachable), each\n"
    "naming every action with its place. A scheme entry for an action that is\n"
    "not there is warned about too.\n"
    "\n"
    "Options:\n"
    "  --format=FORMAT    \"text\" (the default) or \"json\": an object with the\n"
    "                     \"shortcuts\", the \"conflicts\" and the \"faults\"\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 without conflicts, 1 with a conflict or a fault in a file,\n"
    "2 for a usage error or an unreadable path.\n";

int runShortcuts(const Invocation& invocation)
{
    return showShortcuts(invocation.arguments.at(0), invocation.arguments.mid(1), invocation.format);
}

} // namespace

extern const Subcommand ShortcutsCommand;
const Subcommand ShortcutsCommand = [] {
    Subcommand command;
    command.name = "shortcuts";
    command.arguments = "ACTIONS [SCHEME...]";
    command.summary = "show the actions' shortcuts and their conflicts";
    command.help = ShortcutsHelp;
    command.run = runShortcuts;
    return command;
}();
