// Layouts: applying a user's changes against a deep copy of the layout;
// reading a layout file against a bare reader pass over it; and how apply
// and between grow with long containers (each against the same work at a
// tenth or a sixteenth of the size).

#include "Baselines.h"
#include "Data.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QVector>

#include <benchmark/benchmark.h>

#include <Cs/UiLayout.h>
#include <Cs/UiLayoutChanges.h>

namespace {

using namespace KALDOR::VELT::Cs;

using Item = UiLayout::Item;
using Kind = UiLayout::Kind;
using Entry = UiLayoutChanges::Entry;

QString actionName(int index)
{
    return QStringLiteral("ID_ACTION_%1").arg(index, 5, 10, QLatin1Char('0'));
}

// `menus` menus of `entries` actions with a separator after every tenth,
// and a ribbon of `tabs` tabs of `groups` groups of `actions` actions.
UiLayout makeLayout(int menus, int entries, int tabs, int groups, int actions)
{
    UiLayout layout(QStringLiteral("bench"), 1);
    int next = 0;
    for (int m = 0; m < menus; ++m) {
        const QString id = QStringLiteral("menu%1").arg(m);
        layout.addContainer(Kind::Menu, id, QStringLiteral("&Menu %1").arg(m));
        for (int e = 0; e < entries; ++e) {
            layout.insertItem(id, -1, Item::actionItem(actionName(next++ % 4000)));
            if (e % 10 == 9 && e + 1 < entries)
                layout.insertItem(id, -1, Item::separatorItem());
        }
    }
    layout.addContainer(Kind::Ribbon, QStringLiteral("ribbon"), QString());
    for (int t = 0; t < tabs; ++t) {
        const QString tab = QStringLiteral("tab%1").arg(t);
        layout.addContainer(Kind::Tab, tab, QStringLiteral("Tab %1").arg(t), QStringLiteral("ribbon"));
        for (int g = 0; g < groups; ++g) {
            const QString group = QStringLiteral("%1-group%2").arg(tab).arg(g);
            layout.addContainer(Kind::Group, group, QStringLiteral("Group %1").arg(g), tab);
            for (int a = 0; a < actions; ++a)
                layout.insertItem(group, -1, Item::actionItem(actionName(next++ % 4000),
                                                              a == 0 ? UiLayout::Size::Large : UiLayout::Size::Small));
        }
    }
    return layout;
}

// The layout of the changes: 20 menus of 50 entries, a ribbon of 10 tabs of
// 8 groups of 10 actions.
const UiLayout& shippedLayout()
{
    static const UiLayout layout = makeLayout(20, 50, 10, 8, 10);
    return layout;
}

// 1,000 changes of every kind a user makes, spread over the layout, each of
// which applies.
UiLayoutChanges thousandChanges()
{
    const UiLayout& shipped = shippedLayout();
    UiLayoutChanges changes(shipped.name(), shipped.version());
    QStringList groups;
    for (const QString& id : shipped.containers()) {
        if (shipped.kind(id) == Kind::Group)
            groups << id;
    }
    for (int i = 0; i < 1000; ++i) {
        const QString menu = QStringLiteral("menu%1").arg(i % 20);
        const QList<Item> items = shipped.items(menu);
        // The n-th action of the menu from its end. Each menu gets entries
        // of one kind only (i % 20 fixes i % 10), one per round: distinct
        // actions for removals and moves.
        const auto actionOf = [&items](int n) {
            for (int at = items.size() - 1; at >= 0; --at) {
                if (items.at(at).type == Item::ActionItem && n-- == 0)
                    return items.at(at).action;
            }
            return QString();
        };
        const int round = i / 20;
        Entry entry;
        switch (i % 10) {
        case 0:
        case 1:
        case 2:
            entry.type = Entry::Add;
            entry.container = menu;
            entry.item = QStringLiteral("ID_USER_%1").arg(i);
            entry.after = actionOf(round);
            break;
        case 3:
        case 4:
            entry.type = Entry::Remove;
            entry.container = menu;
            entry.item = actionOf(round);
            break;
        case 5:
        case 6:
            entry.type = Entry::Move;
            entry.container = menu;
            entry.item = actionOf(round);
            entry.to = menu;
            entry.after = actionOf((round + 25) % 50);
            break;
        case 7: {
            const QString group = groups.at(i % groups.size());
            entry.type = Entry::Move;
            entry.container = group;
            entry.item = shipped.items(group).at(1 + round % 9).action;
            entry.to = group;
            entry.size = UiLayout::Size::Large;
            break;
        }
        case 8:
            entry.type = Entry::Rename;
            entry.id = groups.at(i % groups.size());
            entry.title = QStringLiteral("Mine %1").arg(i);
            break;
        default:
            entry.type = i % 20 == 9 ? Entry::Hide : Entry::Show;
            entry.id = groups.at(i % groups.size());
            break;
        }
        changes.append(entry);
    }
    return changes;
}

// The same tree in plain Qt containers, to be copied whole.
struct PlainContainer
{
    Kind kind = Kind::Menu;
    QString id, title, parent;
    bool hidden = false;
    QVector<Item> items;
};

struct PlainLayout
{
    QString name;
    int version = 0;
    QVector<Item> top;
    QHash<QString, PlainContainer> containers;
};

PlainLayout plainLayout(const UiLayout& layout)
{
    PlainLayout plain{layout.name(), layout.version(), {}, {}};
    for (const QString& id : layout.topLevel())
        plain.top << Item::containerItem(id);
    for (const QString& id : layout.containers()) {
        PlainContainer& container = plain.containers[id];
        container = PlainContainer{layout.kind(id), id, layout.title(id), layout.parent(id), layout.isHidden(id), {}};
        for (const Item& item : layout.items(id))
            container.items << item;
    }
    return plain;
}

// Copies every container and every item of the layout, their texts too:
// a copy that shares nothing with the layout, as each part of it changed
// would give.
void bareDeepCopy(benchmark::State& state)
{
    const PlainLayout plain = plainLayout(shippedLayout());
    int items = 0;
    for (auto _ : state) {
        PlainLayout copy;
        copy.name = Bench::deepCopy(plain.name);
        copy.version = plain.version;
        copy.top.reserve(plain.top.size());
        for (const Item& item : plain.top)
            copy.top << Item::containerItem(Bench::deepCopy(item.container));
        copy.containers.reserve(plain.containers.size());
        items = 0;
        for (const PlainContainer& container : plain.containers) {
            PlainContainer& made = copy.containers[Bench::deepCopy(container.id)];
            made.kind = container.kind;
            made.id = Bench::deepCopy(container.id);
            made.title = Bench::deepCopy(container.title);
            made.parent = Bench::deepCopy(container.parent);
            made.hidden = container.hidden;
            made.items.reserve(container.items.size());
            for (const Item& item : container.items) {
                Item copied = item;
                copied.action = Bench::deepCopy(item.action);
                copied.container = Bench::deepCopy(item.container);
                made.items << copied;
            }
            items += made.items.size();
        }
        benchmark::DoNotOptimize(copy);
    }
    state.counters["items"] = items;
}
BENCHMARK(bareDeepCopy)->Name("layouts/bare_deep_copy")->Unit(benchmark::kMicrosecond);

// Copies every container and every item, the texts shared: the least that
// any change to every container costs with Qt's implicit sharing.
void bareCopySharedTexts(benchmark::State& state)
{
    const PlainLayout plain = plainLayout(shippedLayout());
    int items = 0;
    for (auto _ : state) {
        PlainLayout copy = plain;
        copy.top.detach();
        copy.containers.detach();
        items = 0;
        for (PlainContainer& container : copy.containers) {
            container.items.detach();
            items += container.items.size();
        }
        benchmark::DoNotOptimize(copy);
    }
    state.counters["items"] = items;
}
BENCHMARK(bareCopySharedTexts)->Name("layouts/bare_copy_shared_texts")->Unit(benchmark::kMicrosecond);

void applyChanges(benchmark::State& state)
{
    const UiLayout& shipped = shippedLayout();
    const UiLayoutChanges changes = thousandChanges();
    QStringList dropped;
    for (auto _ : state) {
        dropped.clear();
        const UiLayout user = changes.apply(shipped, &dropped);
        benchmark::DoNotOptimize(user);
    }
    if (!dropped.isEmpty())
        state.SkipWithError(qPrintable(QStringLiteral("dropped: ") + dropped.first()));
    state.counters["changes"] = changes.entries().size();
}
BENCHMARK(applyChanges)->Name("layouts/apply")->Unit(benchmark::kMicrosecond);

// A layout file of 10,000 items: 50 menus of 100 entries (separators
// included) and a ribbon of 10 tabs of 10 groups of 50 actions.
const QString& layoutFile()
{
    static const QString path = [] {
        const QString file = QDir(Bench::dataRoot()).filePath(QStringLiteral("layout.vlayout"));
        makeLayout(50, 91, 10, 10, 50).save(file);
        return file;
    }();
    return path;
}

int itemCount(const UiLayout& layout)
{
    int count = 0;
    for (const QString& id : layout.containers())
        count += layout.itemCount(id);
    return count;
}

void bareLayoutPass(benchmark::State& state)
{
    const QStringList files{layoutFile()};
    qint64 tokens = 0;
    for (auto _ : state)
        tokens = Bench::bareXmlPass(files);
    state.counters["bytes"] = double(QFileInfo(files.first()).size());
    benchmark::DoNotOptimize(tokens);
}
BENCHMARK(bareLayoutPass)->Name("layouts/bare_pass")->Unit(benchmark::kMillisecond);

void loadLayout(benchmark::State& state)
{
    const QString file = layoutFile();
    UiLayout last;
    for (auto _ : state) {
        UiLayout layout;
        layout.load(file);
        last = layout;
    }
    if (itemCount(last) < 10000)
        state.SkipWithError("the layout was not read whole");
    state.counters["items"] = itemCount(last);
    state.counters["bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(loadLayout)->Name("layouts/load")->Unit(benchmark::kMillisecond);

// A menu of one action and `count` Adds, each after the one before: the
// changes of a user who filled a menu, one action after another.
void applyChainedAdds(benchmark::State& state)
{
    const int count = int(state.range(0));
    UiLayout shipped(QStringLiteral("bench"), 1);
    shipped.addContainer(Kind::Menu, QStringLiteral("menu"), QStringLiteral("Menu"));
    shipped.insertItem(QStringLiteral("menu"), 0, Item::actionItem(actionName(0)));
    UiLayoutChanges changes(shipped.name(), shipped.version());
    for (int i = 1; i <= count; ++i)
        changes.append(Entry::add(QStringLiteral("menu"), QStringLiteral("ID_ADDED_%1").arg(i),
                                  i == 1 ? actionName(0) : QStringLiteral("ID_ADDED_%1").arg(i - 1)));
    int items = 0;
    for (auto _ : state) {
        const UiLayout user = changes.apply(shipped, static_cast<QList<UiLayoutChanges::Notice>*>(nullptr));
        items = user.itemCount(QStringLiteral("menu"));
    }
    if (items != count + 1)
        state.SkipWithError("not every Add applied");
    state.counters["entries"] = count;
}
BENCHMARK(applyChainedAdds)->Name("layouts/apply_chained_adds")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The changes between a menu of `count` actions and the same menu reversed:
// every action but one moves.
void betweenReversed(benchmark::State& state)
{
    const int count = int(state.range(0));
    UiLayout shipped(QStringLiteral("bench"), 1);
    shipped.addContainer(Kind::Menu, QStringLiteral("menu"), QStringLiteral("Menu"));
    UiLayout reversed = shipped;
    for (int i = 0; i < count; ++i) {
        shipped.insertItem(QStringLiteral("menu"), -1, Item::actionItem(QStringLiteral("ID_A%1").arg(i)));
        reversed.insertItem(QStringLiteral("menu"), 0, Item::actionItem(QStringLiteral("ID_A%1").arg(i)));
    }
    int entries = 0;
    for (auto _ : state)
        entries = UiLayoutChanges::between(shipped, reversed).entries().size();
    if (entries != count - 1)
        state.SkipWithError("not one Move for each action but one");
    state.counters["actions"] = count;
}
BENCHMARK(betweenReversed)->Name("layouts/between_reversed")->Arg(4000)->Arg(64000)->Unit(benchmark::kMillisecond);

} // namespace
