/*
 * Turns a UiLayout into menus, a ribbon and toolbars on a QMainWindow. build() first clears what
 * an earlier build made, then walks the top-level containers in layout order and hands each shown
 * one to buildMenu(), buildRibbon() or buildToolBar(). These look actions up by name with find()
 * and place the clones that cloneOf() makes. The objects at the window's level go into `made`,
 * through which clear() deletes them together with their Qt children. The missing names and the
 * set of keyed actions belong to one build and start empty at the next.
 */
#include <Cs/UiLayoutBuilder.h>

#include <Cs/Action.h>

#include "Logging.h"
#include "actions/ActionNames.h"
#include "widgets/LayoutText.h"
#include "widgets/UiLayoutBuilderImpl.h"

#include <QMenuBar>
#include <QWidgetAction>

namespace KALDOR::VELT::Cs {

namespace {

// Menus leave these out; toolbars and the ribbon still ask them for a clone.
bool isWidgetAction(const Action* action)
{
    return action->type() == WidgetType;
}

} // namespace

Action* UiLayoutBuilderImpl::find(const QString& name)
{
    // With the pool gone, or a name that isActionName() refuses, the pool is not asked and the
    // name counts as missing.
    Action* action = pool && isActionName(name) ? pool->action(name) : nullptr;
    // The set keeps a name used in several containers from being listed twice; the list keeps the
    // order in which the names were first met.
    if (!action && !missingSet.contains(name)) {
        missingSet.insert(name);
        missing.append(name);
    }
    return action;
}

QAction* UiLayoutBuilderImpl::cloneOf(Action* action, QObject* parent, Action::CloneKind kind)
{
    QAction* clone = action->clone(parent, kind);
    // An action that gives no clone stays out of `keyed`, so a later clone of it can still take
    // the window-wide shortcut.
    if (!clone) {
        debugStream() << "No widget for the action" << action->name() << "in the layout";
        return nullptr;
    }
    // A clone follows the shortcut set after it is made, not the one before:
    // it is given that one as its mapper would have given it.
    const QKeySequence shortcut = action->shortcut();
    if (!shortcut.isEmpty() && !qobject_cast<QWidgetAction*>(clone)) {
        clone->setToolTip(action->hint() + QLatin1Char('(') + shortcut.toString(QKeySequence::PortableText) + QLatin1Char(')'));
        clone->setShortcut(shortcut);
    }
    // The action is noted even when it has no shortcut yet. If it stands in a menu and then in a
    // toolbar, the menu's clone keeps its context and the toolbar's gets the narrow one.
    if (keyed.contains(action))
        clone->setShortcutContext(Qt::WidgetShortcut);
    else
        keyed.insert(action);
    return clone;
}

void UiLayoutBuilderImpl::buildMenu(const UiLayout& layout, const QString& id, QMenu* menu)
{
    menu->setObjectName(id);
    menus.insert(id, menu);
    for (const UiLayout::Item& item : layout.items(id)) {
        switch (item.type) {
        case UiLayout::Item::SeparatorItem:
            menu->addSeparator();
            break;
        case UiLayout::Item::ContainerItem:
            // A hidden submenu is not entered, so its unknown actions are not reported and its
            // known ones do not use up the window-wide shortcut.
            if (!layout.isHidden(item.container)) {
                auto* submenu = new QMenu(layout.translatedTitle(item.container), menu);
                menu->addMenu(submenu);
                buildMenu(layout, item.container, submenu);
            }
            break;
        case UiLayout::Item::ActionItem:
            // A widget action has no menu form.
            if (Action* action = find(item.action); action && !isWidgetAction(action)) {
                if (QAction* clone = cloneOf(action, menu, Action::MenuClone))
                    menu->addAction(clone);
            }
            break;
        }
    }
}

void UiLayoutBuilderImpl::buildRibbon(const UiLayout& layout, const QString& id)
{
    // The ribbon sits in a fixed toolbar of its own, so that it stays above
    // the toolbars and the window's menu of toolbars can hide it.
    auto* bar = new QToolBar(withoutMnemonic(layout.translatedTitle(id)), window);
    bar->setObjectName(id);
    bar->setMovable(false);
    bar->setFloatable(false);
    ribbon = new Ribbon(bar);
    ribbon->setObjectName(id);
    bar->addWidget(ribbon);
    window->addToolBar(Qt::TopToolBarArea, bar);
    // The ribbon is a child of the bar, so deleting the bar takes it along.
    made.append(bar);
    // Three levels are walked here: tabs, their groups, then the items, whose size picks a large
    // or a small button.
    for (const UiLayout::Item& tabItem : layout.items(id)) {
        if (layout.isHidden(tabItem.container))
            continue;
        const int tab = ribbon->addTab(layout.translatedTitle(tabItem.container));
        for (const UiLayout::Item& groupItem : layout.items(tabItem.container)) {
            if (layout.isHidden(groupItem.container))
                continue;
            const int group = ribbon->addGroup(tab, withoutMnemonic(layout.translatedTitle(groupItem.container)));
            for (const UiLayout::Item& item : layout.items(groupItem.container)) {
                Action* action = find(item.action);
                if (QAction* clone = action ? cloneOf(action, ribbon, Action::RibbonClone) : nullptr)
                    ribbon->addAction(tab, group, clone,
                                      item.size == UiLayout::Size::Large ? Ribbon::Large : Ribbon::Small);
            }
        }
    }
}

void UiLayoutBuilderImpl::buildToolBar(const UiLayout& layout, const QString& id)
{
    auto* bar = new QToolBar(withoutMnemonic(layout.translatedTitle(id)), window);
    bar->setObjectName(id);
    // Asked before this bar enters `toolBars`, or no bar would count as the first.
    const bool first = toolBars.isEmpty();
    window->addToolBar(Qt::TopToolBarArea, bar);
    // The toolbars begin a line below the ribbon; the break goes with the bar.
    if (first && ribbon)
        window->insertToolBarBreak(bar);
    made.append(bar);
    toolBars.insert(id, bar);
    for (const UiLayout::Item& item : layout.items(id)) {
        if (item.type == UiLayout::Item::SeparatorItem) {
            bar->addSeparator();
        } else if (Action* action = find(item.action)) {
            if (QAction* clone = cloneOf(action, bar, Action::RibbonClone))
                bar->addAction(clone);
        }
    }
}

UiLayoutBuilder::UiLayoutBuilder(ActionPool* pool, QObject* parent)
    : QObject(parent), d(new UiLayoutBuilderImpl(this, pool))
{
}

UiLayoutBuilder::~UiLayoutBuilder()
{
    // Works through the private part, so it comes before the delete; the built widgets leave the
    // window with the builder.
    clear();
    delete d;
}

ActionPool* UiLayoutBuilder::pool() const
{
    return d->pool;
}

void UiLayoutBuilder::build(const UiLayout& layout, QMainWindow* window)
{
    // Runs for a null window too: the old widgets go, nothing new is made, and built() is still
    // emitted.
    clear();
    d->window = window;
    if (window) {
        // The order matters for the line break: buildToolBar() puts it in only if the ribbon came
        // before the first toolbar.
        for (const QString& id : layout.topLevel()) {
            if (layout.isHidden(id))
                continue;
            switch (layout.kind(id)) {
            case UiLayout::Kind::Menu: {
                auto* menu = new QMenu(layout.translatedTitle(id), window);
                window->menuBar()->addMenu(menu);
                d->made.append(menu);
                d->buildMenu(layout, id, menu);
                break;
            }
            case UiLayout::Kind::Ribbon:
                d->buildRibbon(layout, id);
                break;
            case UiLayout::Kind::Toolbar:
                d->buildToolBar(layout, id);
                break;
            default:
                break;
            }
        }
    }
    Q_EMIT built();
}

void UiLayoutBuilder::clear()
{
    // The window may have deleted some already; the pointers know.
    const QList<QPointer<QObject>> made = d->made;
    // Emptied before the deletions, while the loop walks a copy, so that nothing run by a
    // destructor meets a half-deleted list.
    d->made.clear();
    for (const QPointer<QObject>& object : made)
        delete object.data();
    d->menus.clear();
    d->toolBars.clear();
    d->ribbon = nullptr;
    d->missing.clear();
    d->missingSet.clear();
    d->keyed.clear();
}

QStringList UiLayoutBuilder::missingActions() const
{
    return d->missing;
}

// clear() does not reset this, so it still names the window of the last build.
QMainWindow* UiLayoutBuilder::window() const
{
    return d->window;
}

// Submenus are found as well; an id that was hidden or is no menu gives null.
QMenu* UiLayoutBuilder::menu(const QString& id) const
{
    return d->menus.value(id);
}

QToolBar* UiLayoutBuilder::toolBar(const QString& id) const
{
    return d->toolBars.value(id);
}

Ribbon* UiLayoutBuilder::ribbon() const
{
    return d->ribbon;
}

} // namespace KALDOR::VELT::Cs
