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

using Place = UiLayout::Place;

// The root element's name of the XML file `path`; empty when it has none or
// is not a regular file.
QString rootElement(const QString& path)
{
    QFile file(path);
    // isFile is tested before open, so a directory is refused and a named pipe, on which open
    // could block, is never opened.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader xml(&file);
    // Stops at the first start element, so the rest of the file is not parsed. Malformed XML ahead
    // of it makes atEnd true, and the result is then the empty string.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.name().toString();
    }
    return QString();
}

// Takes the position from the place and lowers the fault to a warning, which by the help text does
// not count towards the exit status.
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

// Calls itself for nested containers, whose objects stand in "items" at their own position: an
// action, a separator and a submenu give three items, the last with an "items" array of its own.
// The recursion ends only if no container holds itself, directly or through others.
QJsonObject containerJson(const UiLayout& layout, const QString& id)
{
    QJsonArray items;
    for (const Item& item : layout.items(id)) {
        // There is no default case, so an item type added later would be missing from the JSON
        // until it gets a case here.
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

// Writes the heading at the given indent and the items two spaces deeper. Starting from an empty
// indent, a container nested twice has its heading after four spaces. Like containerJson, it
// relies on the containers forming no cycle.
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
        // The last branch prints whatever is neither container nor separator as an action, so a
        // new item type needs a branch of its own before it.
        if (item.type == Item::ContainerItem)
            writeContainer(out, layout, item.container, inner);
        else if (item.type == Item::SeparatorItem)
            out << inner << "----\n";
        else
            out << inner << printable(item.action) << (item.size == UiLayout::Size::Large ? " (large)" : "") << '\n';
    }
}

// A layout and the user's changes as read, with where their parts stand.
struct Loaded
{
    UiLayout layout;
    // Stays as constructed when no changes file is given; showLayout applies it all the same.
    UiLayoutChanges changes;
    QHash<QString, Place> layoutPlaces;       // each container and action, where first named
    // Runs parallel to changes.entries(): index i here belongs to entry i there, and a notice's
    // entry number is an index into it as well.
    QList<UiLayoutChanges::Place> entryPlaces; // each entry of the changes
};

// Reads both files; false with their faults in `faults`.
bool load(const QString& layoutPath, const QString& changesPath, Loaded* loaded, Report* faults)
{
    // Shared by both loads. Each failure is turned into a fault before the next load can overwrite
    // it.
    FileError error;
    // A failure here does not end the function, so one run reports the faults of both files.
    if (!loaded->layout.load(layoutPath, &error, &loaded->layoutPlaces))
        faults->add(faultOf(error, layoutPath));
    if (!changesPath.isEmpty() && !loaded->changes.load(changesPath, &error, &loaded->entryPlaces))
        faults->add(faultOf(error, changesPath));
    // Looks at the whole report, not just at the two loads above, so the caller has to pass one
    // without earlier faults.
    return faults->count() == 0;
}

// The warnings of applying the changes, each where its entry stands.
void diagnoseChanges(const Loaded& loaded, const QString& changesPath, const QList<UiLayoutChanges::Notice>& notices,
                     Report* faults)
{
    for (const UiLayoutChanges::Notice& notice : notices) {
        // value() yields a default Place for an index outside the list, where at() would be
        // invalid.
        const Place place = loaded.entryPlaces.value(notice.entry);
        const QString kind = notice.isDropped() ? QStringLiteral("dropped: ") : QStringLiteral("re-anchored: ");
        faults->add(warningAt(changesPath, place, kind + notice.text));
    }
}

// The warnings of the actions the result names but the action file or
// folder `actionsPath` lacks, each once, where it is first named: the layout
// file, else the entry of the changes that adds it. False when the actions
// cannot be read.
bool diagnoseActions(const Loaded& loaded, const UiLayout& result, const QString& layoutPath,
                     const QString& changesPath, const QString& actionsPath, Report* faults)
{
    ActionPool pool;
    if (!loadActions(actionsPath, pool, faults))
        return false;
    // A set of the known names, so that each item of the result needs one hash lookup instead of a
    // pass over the pool.
    QSet<QString> names;
    for (const Action* action : pool.actions())
        names.insert(action->name());
    // Gives a position to actions the layout file does not name. The first entry wins: if entries
    // 2 and 5 both have the same item, the place of entry 2 is kept.
    QHash<QString, Place> addedAt;
    const QList<Entry> entries = loaded.changes.entries();
    for (int i = 0; i < entries.size(); ++i) {
        if (!addedAt.contains(entries.at(i).item))
            addedAt.insert(entries.at(i).item, loaded.entryPlaces.value(i));
    }
    QSet<QString> warned;
    // Walks the result, not the layout as loaded, so the warnings concern what is there once the
    // changes are applied.
    for (const QString& id : result.containers()) {
        for (const Item& item : result.items(id)) {
            if (item.type != Item::ActionItem || names.contains(item.action) || warned.contains(item.action))
                continue;
            warned.insert(item.action);
            // An action named in the layout file is reported there, even if an entry of the
            // changes has it as its item too.
            const bool shipped = loaded.layoutPlaces.contains(item.action);
            // The path and the place have to be chosen by the same condition, or the line would
            // point into the wrong file. Passing both texts to one arg() call keeps a "%2" inside
            // an action's name from being taken for a placeholder.
            faults->add(warningAt(shipped ? layoutPath : changesPath,
                                  shipped ? loaded.layoutPlaces.value(item.action) : addedAt.value(item.action),
                                  QStringLiteral("%1 is not an action of %2").arg(item.action, actionsPath)));
        }
    }
    return true;
}

// Picks one of the two kinds of notice, in their given order: true collects the dropped changes,
// false the re-anchored ones.
QStringList texts(const QList<UiLayoutChanges::Notice>& notices, bool dropped)
{
    QStringList lines;
    for (const UiLayoutChanges::Notice& notice : notices) {
        if (notice.isDropped() == dropped)
            lines << notice.text;
    }
    return lines;
}

// Shows the result; loaded only supplies the number of changes and their base version for the
// heading. withChanges says whether a changes file was given, so one without entries is still
// mentioned.
void print(const Loaded& loaded, const UiLayout& result, bool withChanges,
           const QList<UiLayoutChanges::Notice>& notices, const Report& faults)
{
    QTextStream& out = standardOutput();
    const QStringList dropped = texts(notices, true);
    const QStringList reanchored = texts(notices, false);
    if (faults.format() == Report::Json) {
        QJsonArray top;
        for (const QString& id : result.topLevel())
            top.append(containerJson(result, id));
        // "dropped" and "reanchored" hold the bare notice texts. The same notices are in "faults"
        // with a prefix and a position, because diagnoseChanges ran before.
        writeJson(out, QJsonObject{{QStringLiteral("name"), result.name()},
                                   {QStringLiteral("version"), result.version()},
                                   {QStringLiteral("containers"), top},
                                   {QStringLiteral("dropped"), QJsonArray::fromStringList(dropped)},
                                   {QStringLiteral("reanchored"), QJsonArray::fromStringList(reanchored)},
                                   {QStringLiteral("faults"), faults.toJson()}});
        return;
    }
    out << "Layout " << printable(result.name()) << ", version " << result.version();
    if (withChanges)
        out << ", with "
            << counted(loaded.changes.entries().size(), QStringLiteral("change"), QStringLiteral("changes"))
            << " made on version " << loaded.changes.base();
    out << '\n';
    for (const QString& id : result.topLevel())
        writeContainer(out, result, id, QString());
    QString summary = QStringLiteral("%1, %2 dropped")
                          .arg(counted(result.containers().size(), QStringLiteral("container"), QStringLiteral("containers")),
                               counted(dropped.size(), QStringLiteral("change"), QStringLiteral("changes")));
    // Re-anchored changes are mentioned only when there are some, whereas the dropped count is
    // printed even when it is zero.
    if (!reanchored.isEmpty())
        summary += QStringLiteral(", %1 re-anchored").arg(reanchored.size());
    faults.write(out, summary);
}

// The order of steps matters. apply yields the notices that diagnoseChanges needs and the result
// that diagnoseActions walks, and both must have filled the report before print writes it. An
// empty changesPath or actionsPath means that the argument was not given.
int showLayout(const QString& layoutPath, const QString& changesPath, const QString& actionsPath,
               Report::Format format)
{
    Report faults(format);
    bool found = true;
    // pathArgumentExists stands to the left of found in the && below, so the second path is
    // checked even after the first has failed and both get reported.
    for (const QString& path : {layoutPath, changesPath}) {
        if (!path.isEmpty())
            found = pathArgumentExists(path, &faults) && found;
    }
    if (!found) {
        if (format == Report::Json)
            faults.write(standardOutput());
        return ExitUsage;
    }
    Loaded loaded;
    // Without both files read completely there is nothing dependable to apply, so only the faults
    // are written.
    if (!load(layoutPath, changesPath, &loaded, &faults)) {
        faults.write(standardOutput(), QStringLiteral("not shown"));
        return faults.exitCode();
    }
    QList<UiLayoutChanges::Notice> notices;
    // Runs without a changes file too, on the empty set of changes, so both cases share the steps
    // below.
    const UiLayout result = loaded.changes.apply(loaded.layout, &notices);
    diagnoseChanges(loaded, changesPath, notices, &faults);
    if (!actionsPath.isEmpty()
        && !diagnoseActions(loaded, result, layoutPath, changesPath, actionsPath, &faults))
        return ExitUsage;
    print(loaded, result, !changesPath.isEmpty(), notices, faults);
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
    "    an AddContainer of an id LAYOUT has), where it stands in CHANGES;\n"
    "  - each change whose anchor LAYOUT no longer has, which put its item at\n"
    "    the end of its container (\"re-anchored\");\n"
    "  - with --actions, each action of the result that the action file or\n"
    "    folder PATH lacks, where it is first named.\n"
    "\n"
    "Options:\n"
    "  --actions PATH     the action file or folder whose actions the layout\n"
    "                     names\n"
    "  --format=FORMAT    \"text\" (the default) or \"json\": {name, version,\n"
    "                     containers, dropped, reanchored, faults}, each\n"
    "                     container {type, kind, id, title, hidden, items},\n"
    "                     each item an action {type, name, size}, a\n"
    "                     separator {type} or a container\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 when shown (warnings do not count), 1 when a file has a\n"
    "fault, 2 for a usage error or an unreadable path.\n";

// value(1) gives an empty string when CHANGES is left out, where at(1) would be out of range. The
// "actions" option turns into an empty string in the same way.
int runLayout(const Invocation& invocation)
{
    return showLayout(invocation.arguments.at(0), invocation.arguments.value(1),
                      invocation.options.value(QStringLiteral("actions")), invocation.format);
}

} // namespace

// Returns an empty list for a file that loads, else a list of one fault. Only the root
// "LayoutChanges" selects the changes loader. Everything else, including a file for which
// rootElement finds no root, goes to the layout loader, whose error then describes the problem.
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

// A const object at namespace scope is local to its source file unless declared extern first; this
// declaration lets other files link to the definition below.
extern const Subcommand LayoutCommand;
const Subcommand LayoutCommand = [] {
    Subcommand command;
    command.name = "layout";
    command.arguments = "LAYOUT [CHANGES]";
    command.summary = "show a layout's menus, ribbon and toolbars with a\n"
                      "user's changes";
    // This text holds its own usage line, options, JSON form and exit status, so the json and
    // exitStatus fields stay unset and a new option has to be described in LayoutHelp.
    command.help = LayoutHelp;
    command.options = {SubcommandOption{"actions", "PATH"}};
    command.run = runLayout;
    return command;
}();
