// Layouts: the menus and the ribbon built from a layout, against the same
// widgets built by hand from the same actions' clones.

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/Ribbon.h>
#include <Cs/UiLayout.h>
#include <Cs/UiLayoutBuilder.h>

namespace {

using namespace KALDOR::VELT::Cs;

constexpr int menus = 20;
constexpr int menuEntries = 50;
constexpr int tabs = 10;
constexpr int groups = 8;
constexpr int groupActions = 10;
constexpr int actionCount = menus * menuEntries;

QString actionName(int index)
{
    return QStringLiteral("ID_LAYOUT_%1").arg(index, 4, 10, QLatin1Char('0'));
}

// The actions every menu entry and ribbon button shows, and the layout
// naming them; the ribbon reuses the menus' actions, the first of each
// group as a large button.
struct LayoutData
{
    LayoutData() : layout(QStringLiteral("bench"), 1)
    {
        for (int i = 0; i < actionCount; ++i) {
            Action* action = pool.insertAction(actionName(i));
            action->setMenuText(QStringLiteral("&Entry %1").arg(i));
            action->setRibbonText(QStringLiteral("Entry %1").arg(i));
        }
        for (int m = 0; m < menus; ++m) {
            const QString id = QStringLiteral("menu-%1").arg(m);
            layout.addContainer(UiLayout::Kind::Menu, id, QStringLiteral("&Menu %1").arg(m));
            for (int e = 0; e < menuEntries; ++e)
                layout.insertItem(id, -1, UiLayout::Item::actionItem(actionName(m * menuEntries + e)));
        }
        layout.addContainer(UiLayout::Kind::Ribbon, QStringLiteral("ribbon"), QStringLiteral("Ribbon"));
        for (int t = 0; t < tabs; ++t) {
            const QString tab = QStringLiteral("tab-%1").arg(t);
            layout.addContainer(UiLayout::Kind::Tab, tab, QStringLiteral("Tab %1").arg(t), QStringLiteral("ribbon"));
            for (int g = 0; g < groups; ++g) {
                const QString group = QStringLiteral("group-%1-%2").arg(t).arg(g);
                layout.addContainer(UiLayout::Kind::Group, group, QStringLiteral("Group %1").arg(g), tab);
                for (int a = 0; a < groupActions; ++a)
                    layout.insertItem(group, -1,
                                      UiLayout::Item::actionItem(actionName(((t * groups + g) * groupActions + a) % actionCount),
                                                                 a == 0 ? UiLayout::Size::Large : UiLayout::Size::Small));
            }
        }
    }

    ActionPool pool;
    UiLayout layout;
};

LayoutData& data()
{
    static LayoutData made;
    return made;
}

// Outside the timing, after each build: what the window has is counted, and
// the events the build posted are handled, so each run starts alike.
void countWidgets(benchmark::State& state, const QMainWindow& window)
{
    state.counters["menu_entries"] = double(window.findChildren<QMenu*>().size() * menuEntries);
    QCoreApplication::processEvents();
}

// The same widgets by hand: a menu per layout menu in the menu bar, menu
// clones in it; the ribbon in its bar with its tabs, groups and buttons of
// ribbon clones; and what is built deleted again, outside the timing.
void bareBuild(benchmark::State& state)
{
    LayoutData& d = data();
    const QList<Action*> actions = d.pool.actions();
    QMainWindow window;
    for (auto _ : state) {
        std::vector<QObject*> made;
        for (int m = 0; m < menus; ++m) {
            auto* menu = new QMenu(QStringLiteral("&Menu %1").arg(m), &window);
            window.menuBar()->addMenu(menu);
            for (int e = 0; e < menuEntries; ++e)
                menu->addAction(actions.at(m * menuEntries + e)->clone(menu, 0));
            made.push_back(menu);
        }
        auto* bar = new QToolBar(QStringLiteral("Ribbon"), &window);
        auto* ribbon = new Ribbon(bar);
        bar->addWidget(ribbon);
        window.addToolBar(Qt::TopToolBarArea, bar);
        made.push_back(bar);
        for (int t = 0; t < tabs; ++t) {
            const int tab = ribbon->addTab(QStringLiteral("Tab %1").arg(t));
            for (int g = 0; g < groups; ++g) {
                const int group = ribbon->addGroup(tab, QStringLiteral("Group %1").arg(g));
                for (int a = 0; a < groupActions; ++a) {
                    Action* action = actions.at(((t * groups + g) * groupActions + a) % actionCount);
                    ribbon->addAction(tab, group, action->clone(ribbon, 1), a == 0 ? Ribbon::Large : Ribbon::Small);
                }
            }
        }
        state.PauseTiming();
        countWidgets(state, window);
        for (QObject* object : made)
            delete object;
        state.ResumeTiming();
    }
}
BENCHMARK(bareBuild)->Name("layouts/bare_build")->Unit(benchmark::kMillisecond);

void build(benchmark::State& state)
{
    LayoutData& d = data();
    QMainWindow window;
    UiLayoutBuilder builder(&d.pool);
    for (auto _ : state) {
        builder.build(d.layout, &window);
        state.PauseTiming();
        countWidgets(state, window);
        if (!builder.missingActions().isEmpty())
            state.SkipWithError("the layout names actions the pool lacks");
        builder.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(build)->Name("layouts/build")->Unit(benchmark::kMillisecond);

} // namespace
