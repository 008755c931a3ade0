// cstool layout: the menus, ribbon and toolbars of a layout file, with a
// user's changes applied; and the check of both kinds of layout file.

#include "Subcommands.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/FileError.h>
#include <Cs/UiLayout.h>
#include <Cs/UiLayoutChanges.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QXmlStreamReader>

using namespace KALDOR::VELT::Cs;

using Item = UiLayout::Item;
using Entry = UiLayoutChanges::Entry;

namespace {

// Where a start tag of a file ends, as the library's faults count.
struct Place
{
    qint64 line = 0;
    qint64 column = 0;
};

// The places of the start tags of `path`'s elements, in document order, with
// the value of the attribute `key` of each (empty when it has none). Only a
// regular file is read: the library has refused anything else already.
QList<QPair<QString, Place>> elementPlaces(const QString& path, QLatin1String key)
{
    QList<QPair<QString, Place>> places;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return places;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            places.append({xml.attributes().value(key).toString(), Place{xml.lineNumber(), xml.columnNumber()}});
    }
    return places;
}

// The root element's name of the XML file `path`; empty when it has none or
// is not a regular file.
QString rootElement(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.name().toString();
    }
    return QString();
}

Fault warningAt(const QString& file, const Place& place, const QString& message)
{
    Fault fault{file, place.line, place.column, message};
    fault.severity = Fault::Warning;
    return fault;
}

QString kindName(UiLayout::Kind kind)
{
    return UiLayout::kindName(kind);
}

QJsonObject containerJson(const UiLayout& layout, const QString& id)
{
    QJsonArray items;
    for (const Item& item : layout.items(id)) {
        switch (item.type) {
        case Item::ActionItem:
            items.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("action")},
                                     {QStringLiteral("name"), item.action},
                                     {QStringLiteral("size"), item.size == UiLayout::Size::Large
                                                                  ? QStringLiteral("large")
                                                                  : QStringLiteral("small")}});
            break;
        case Item::SeparatorItem:
            items.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("separator")}});
            break;
        case Item::ContainerItem:
            items.append(containerJson(layout, item.container));
            break;
        }
    }
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("container")},
                       {QStringLiteral("kind"), kindName(layout.kind(id))},
                       {QStringLiteral("id"), id},
                       {QStringLiteral("title"), layout.title(id)},
                       {QStringLiteral("hidden"), layout.isHidden(id)},
                       {QStringLiteral("items"), items}};
}

void writeContainer(QTextStream& out, const UiLayout& layout, const QString& id, const QString& indent)
{
    out << indent << kindName(layout.kind(id)) << ' ' << printable(id);
    if (!layout.title(id).isEmpty())
        out << " \"" << printable(layout.title(id)) << '"';
    if (layout.isHidden(id))
        out << " (hidden)";
    out << '\n';
    const QString inner = indent + QStringLiteral("  ");
    for (const Item& item : layout.items(id)) {
        if (item.type == Item::ContainerItem)
            writeContainer(out, layout, item.container, inner);
        else if (item.type == Item::SeparatorItem)
            out << inner << "----\n";
        else
            out << inner << printable(item.action) << (item.size == UiLayout::Size::Large ? " (large)" : "") << '\n';
    }
}

// Finds, for each dropped line, the entry it tells of: the lines come in the
// entries' order, each starting with the entry's element name and naming
// its item or container.
QList<int> droppedEntries(const QList<Entry>& entries, const QStringList& dropped)
{
    QList<int> found;
    int next = 0;
    for (const QString& line : dropped) {
        int at = -1;
        for (int i = next; i < entries.size() && at < 0; ++i) {
            const Entry& e = entries.at(i);
            const QString subject = !e.id.isEmpty() ? e.id : e.separator ? QStringLiteral("separator") : e.item;
            if (line.startsWith(Entry::typeName(e.type) + QLatin1Char(' ')) && line.contains(subject))
                at = i;
        }
        found << at;
        next = at < 0 ? next : at + 1;
    }
    return found;
}

int showLayout(const QString& layoutPath, const QString& changesPath, const QString& actionsPath,
               Report::Format format)
{
    for (const QString& path : {layoutPath, changesPath}) {
        if (!path.isEmpty() && !QFileInfo::exists(path)) {
            complain(QStringLiteral("%1: no such file or directory").arg(path));
            return ExitUsage;
        }
    }
    Report faults(format);
    UiLayout layout;
    FileError error;
    if (!layout.load(layoutPath, &error))
        faults.add(faultOf(error, layoutPath));
    UiLayoutChanges changes;
    if (!changesPath.isEmpty() && !changes.load(changesPath, &error))
        faults.add(faultOf(error, changesPath));
    if (faults.count() > 0) {
        faults.write(standardOutput(), QStringLiteral("not shown"));
        return faults.exitCode();
    }

    QStringList dropped;
    const UiLayout result = changes.apply(layout, &dropped);
    const QList<QPair<QString, Place>> entryPlaces = elementPlaces(changesPath, QLatin1String("item"));
    const QList<int> droppedAt = droppedEntries(changes.entries(), dropped);
    for (int i = 0; i < dropped.size(); ++i) {
        // The changes' places: the root first, then one per entry.
        const int at = droppedAt.at(i) + 1;
        const Place place = at > 0 && at < entryPlaces.size() ? entryPlaces.at(at).second : Place();
        faults.add(warningAt(changesPath, place, QStringLiteral("dropped: ") + dropped.at(i)));
    }

    if (!actionsPath.isEmpty()) {
        ActionPool pool;
        if (!loadActions(actionsPath, pool, &faults))
            return ExitUsage;
        QSet<QString> names;
        for (const Action* action : pool.actions())
            names.insert(action->name());
        // Each missing action once, where it is first named: the layout
        // file, else the entry of the changes that adds it.
        QHash<QString, QPair<QString, Place>> firstPlace;
        const auto note = [&firstPlace](const QString& file, QLatin1String key) {
            for (const auto& place : elementPlaces(file, key)) {
                if (!firstPlace.contains(place.first))
                    firstPlace.insert(place.first, {file, place.second});
            }
        };
        note(layoutPath, QLatin1String("name"));
        if (!changesPath.isEmpty())
            note(changesPath, QLatin1String("item"));
        QSet<QString> warned;
        for (const QString& id : result.containers()) {
            for (const Item& item : result.items(id)) {
                if (item.type != Item::ActionItem || names.contains(item.action) || warned.contains(item.action))
                    continue;
                warned.insert(item.action);
                const auto place = firstPlace.value(item.action, {layoutPath, Place()});
                faults.add(warningAt(place.first, place.second,
                                     QStringLiteral("%1 is not an action of %2").arg(item.action, actionsPath)));
            }
        }
    }

    QTextStream& out = standardOutput();
    if (format == Report::Json) {
        QJsonArray top;
        for (const QString& id : result.topLevel())
            top.append(containerJson(result, id));
        writeJson(out, QJsonObject{{QStringLiteral("name"), result.name()},
                                   {QStringLiteral("version"), result.version()},
                                   {QStringLiteral("containers"), top},
                                   {QStringLiteral("dropped"), QJsonArray::fromStringList(dropped)},
                                   {QStringLiteral("faults"), faults.toJson()}});
        return faults.exitCode();
    }
    out << "Layout " << printable(result.name()) << ", version " << result.version();
    if (!changesPath.isEmpty())
        out << ", with " << counted(changes.entries().size(), QStringLiteral("change"), QStringLiteral("changes"))
            << " made on version " << changes.base();
    out << '\n';
    for (const QString& id : result.topLevel())
        writeContainer(out, result, id, QString());
    faults.write(out, QStringLiteral("%1, %2 dropped")
                          .arg(counted(result.containers().size(), QStringLiteral("container"), QStringLiteral("containers")),
                               counted(dropped.size(), QStringLiteral("change"), QStringLiteral("changes"))));
    return faults.exitCode();
}

const char* const LayoutHelp =
    "Usage: cstool layout [--actions PATH] [--format=text|json] LAYOUT [CHANGES]\n"
    "\n"
    "Shows the menus, ribbon and toolbars of the layout file LAYOUT (.vlayout,\n"
    "root \"Layout\"), with a user's changes (.vlayout, root \"LayoutChanges\")\n"
    "applied when CHANGES is given: each container with its kind, id, title\n"
    "and items, \"----\" for a separator. Then warnings:\n"
    "  - each change that no longer applies to LAYOUT and was dropped (its\n"
    "    container, item or separator is gone, or it adds what is there, as\n"
    "    an AddContainer of an id LAYOUT has);\n"
    "  - with --actions, each action of the result that the action file or\n"
    "    folder PATH lacks, where it is first named.\n"
    "\n"
    "Options:\n"
    "  --actions PATH     the action file or folder whose actions the layout\n"
    "                     names\n"
    "  --format=FORMAT    \"text\" (the default) or \"json\": {name, version,\n"
    "                     containers, dropped, faults}, each container {type,\n"
    "                     kind, id, title, hidden, items}, each item an action\n"
    "                     {type, name, size}, a separator {type} or a container\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 when shown (warnings do not count), 1 when a file has a\n"
    "fault, 2 for a usage error or an unreadable path.\n";

int runLayout(const Invocation& invocation)
{
    return showLayout(invocation.arguments.at(0), invocation.arguments.value(1),
                      invocation.options.value(QStringLiteral("actions")), invocation.format);
}

} // namespace

QList<Fault> checkLayoutFile(const QString& path)
{
    FileError error;
    bool read = false;
    if (rootElement(path) == QLatin1String("LayoutChanges")) {
        UiLayoutChanges changes;
        read = changes.load(path, &error);
    } else {
        UiLayout layout;
        read = layout.load(path, &error);
    }
    return read ? QList<Fault>() : QList<Fault>{faultOf(error, path)};
}

extern const Subcommand LayoutCommand;
const Subcommand LayoutCommand = [] {
    Subcommand command;
    command.name = "layout";
    command.arguments = "LAYOUT [CHANGES]";
    command.summary = "show a layout's menus, ribbon and toolbars with a\n"
                      "user's changes";
    command.help = LayoutHelp;
    command.options = {SubcommandOption{"actions", "PATH"}};
    command.run = runLayout;
    return command;
}();
