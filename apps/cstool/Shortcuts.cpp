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
#include <QXmlStreamReader>

using namespace KALDOR::VELT::Cs;

namespace {

// Where an entry of a scheme file starts: the line and column of the "<" of
// its "Shortcut" element, by action name.
struct Place
{
    QString file;
    qint64 line = 0;
    qint64 column = 0;
};

QHash<QString, Place> entryPlaces(const QString& path)
{
    QHash<QString, Place> places;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return places;
    // The reader tells where a start tag ends; the tag starts at the "<"
    // before that, which no attribute value may hold.
    const QString text = QString::fromUtf8(file.readAll());
    QXmlStreamReader xml(text);
    qint64 line = 1;
    qint64 lineStart = 0;
    qint64 counted = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("Shortcut"))
            continue;
        const qint64 start = text.lastIndexOf(QLatin1Char('<'), int(xml.characterOffset()) - 1);
        for (; counted < start; ++counted) {
            if (text.at(int(counted)) == QLatin1Char('\n')) {
                ++line;
                lineStart = counted + 1;
            }
        }
        places.insert(xml.attributes().value(QLatin1String("action")).toString(),
                      Place{path, line, start - lineStart + 1});
    }
    return places;
}

QString portable(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::PortableText);
}

// One scheme given on the command line, as read.
struct Layer
{
    QString path;
    QHash<QString, Place> places;
};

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
        layers.append(Layer{path, entryPlaces(path)});
        for (const QString& action : scheme.actions()) {
            merged.setShortcut(action, scheme.shortcut(action));
            origin.insert(action, index);
        }
    }

    // Where the effective shortcut of `action` is set: its scheme entry, or
    // the action file for a shortcut from no scheme.
    Place placeOf(const QString& action) const
    {
        const int index = origin.value(action, -1);
        if (index < 0)
            return Place{actionsPath};
        return layers.at(index).places.value(action, Place{layers.at(index).path});
    }

    QString layerOf(const QString& action) const
    {
        const int index = origin.value(action, -1);
        return index < 0 ? QStringLiteral("-") : layers.at(index).path;
    }

    int layerIndex(const Action* action) const { return origin.value(action->name(), -1); }

    QString actionsPath;
    QList<Layer> layers;
    ShortcutScheme merged;
    QHash<QString, int> origin; // action name to the index of its layer
};

QString placeText(const Place& place)
{
    return place.line > 0 ? QStringLiteral("%1:%2:%3").arg(place.file).arg(place.line).arg(place.column) : place.file;
}

Fault warningAt(const Place& place, const QString& message)
{
    return Fault{place.file, place.line, place.column, message, false, Fault::Warning};
}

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
    QSet<QString> names;
    for (const Action* action : pool.actions())
        names.insert(action->name());
    for (const QString& action : shortcuts.merged.actions()) {
        if (!names.contains(action))
            faults.add(warningAt(shortcuts.placeOf(action),
                                 QStringLiteral("%1 is not an action of %2").arg(action, actionsPath)));
    }

    // The warning goes where the conflict was made: at the entry of the
    // higher layer; between equals, at the second by name; between a prefix
    // and a longer sequence of one layer, at the one made unreachable.
    const QList<ShortcutManager::Conflict> conflicts = manager.conflicts();
    for (const ShortcutManager::Conflict& conflict : conflicts) {
        const Action* here = conflict.second;
        const Action* there = conflict.first;
        const bool atFirst = shortcuts.layerIndex(conflict.first) > shortcuts.layerIndex(conflict.second);
        if (atFirst)
            std::swap(here, there);
        const QString keys = portable(manager.shortcut(here->name()));
        const QString otherKeys = portable(manager.shortcut(there->name()));
        const QString other = QStringLiteral("%1 (%2)").arg(there->name(), placeText(shortcuts.placeOf(there->name())));
        QString message;
        if (conflict.kind == ShortcutManager::SameKeys)
            message = QStringLiteral("%1: %2 is also the shortcut of %3").arg(here->name(), keys, other);
        else if (atFirst)
            message = QStringLiteral("%1: %2 makes %3 of %4 unreachable").arg(here->name(), keys, otherKeys, other);
        else
            message = QStringLiteral("%1: %2 cannot be reached: %3 is the shortcut of %4").arg(here->name(), keys, otherKeys, other);
        faults.add(warningAt(shortcuts.placeOf(here->name()), message));
    }
    // A conflict fails the run as an error would; an unreadable file more so.
    const int exitCode = faults.exitCode() == ExitOk && !conflicts.isEmpty() ? ExitFault : faults.exitCode();

    QTextStream& out = standardOutput();
    const QList<Action*> actions = pool.actions();
    if (format == Report::Json) {
        QJsonArray rows;
        for (const Action* action : actions) {
            const bool fromScheme = shortcuts.layerIndex(action) >= 0;
            const Place place = shortcuts.placeOf(action->name());
            rows.append(QJsonObject{
                {QStringLiteral("action"), action->name()},
                {QStringLiteral("shortcut"), portable(manager.shortcut(action->name()))},
                {QStringLiteral("file"), fromScheme ? QJsonValue(place.file) : QJsonValue()},
                {QStringLiteral("line"), fromScheme && place.line > 0 ? QJsonValue(place.line) : QJsonValue()},
                {QStringLiteral("column"), fromScheme && place.line > 0 ? QJsonValue(place.column) : QJsonValue()},
            });
        }
        writeJson(out, QJsonObject{{QStringLiteral("shortcuts"), rows}, {QStringLiteral("faults"), faults.toJson()}});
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
    "comes from. Then each conflict, in compiler form with both places: two\n"
    "actions with the same keys, or one whose keys begin another's (\"Ctrl+K\"\n"
    "makes \"Ctrl+K, Ctrl+C\" unreachable). A scheme entry for an action that\n"
    "is not there is warned about too.\n"
    "\n"
    "Options:\n"
    "  --format=FORMAT    \"text\" (the default) or \"json\": an object with the\n"
    "                     \"shortcuts\" and the \"faults\" (conflicts, warnings)\n"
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
