/*
 * Builds a tabbed strip of tool buttons: a QTabWidget holds one page per tab, each page a row of
 * groups, each group a row of large buttons and of columns of small ones. The widgets have their
 * places in the layouts while tabList mirrors them by index, so a tab, a group and its actions are
 * added in that order, each step using the index the one before returned. A button follows its
 * action through QAction::changed. clear() takes both sides down together, handing the widgets of
 * widget actions back first, and the destructor relies on it.
 */
#include <Cs/Ribbon.h>

#include "widgets/LayoutText.h"
#include "widgets/RibbonImpl.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace KALDOR::VELT::Cs {

namespace {

constexpr int SmallPerColumn = 3;
constexpr int LargeIcon = 32;
constexpr int SmallIcon = 16;

// What assistive technology says of a button: its action's text, then its
// shortcut and what it does.
void describe(QToolButton* button, const QAction* action)
{
    // The name drops the mnemonic mark and the ellipsis: "Save &As…" is read as "Save As".
    button->setAccessibleName(withoutMnemonic(action->text()).remove(QChar(0x2026)).trimmed());
    QStringList parts;
    if (!action->shortcut().isEmpty())
        parts << Ribbon::tr("Shortcut: %1").arg(action->shortcut().toString(QKeySequence::NativeText));
    if (!action->statusTip().isEmpty())
        parts << action->statusTip();
    // With neither a shortcut nor a status tip the list is empty, which also wipes a description
    // set before the action changed.
    button->setAccessibleDescription(parts.join(QStringLiteral("; ")));
}

} // namespace

// Gives null for either index out of range, which the callers take as "no such group". The pointer
// reaches into tabList, so it must not be kept past a change to the lists.
RibbonImpl::Group* RibbonImpl::group(int tab, int group)
{
    if (tab < 0 || tab >= tabList.size())
        return nullptr;
    QList<Group>& groups = tabList[tab].groupList;
    return group >= 0 && group < groups.size() ? &groups[group] : nullptr;
}

QBoxLayout* RibbonImpl::smallColumn(Group& group)
{
    // With room for three, a fourth small button finds inColumn at 3 and begins a column, where
    // the count restarts at 0 and goes to 1. Each call takes up a place, so call it only when a
    // widget is about to be added.
    if (!group.column || group.inColumn >= SmallPerColumn) {
        group.column = new QVBoxLayout;
        group.column->setSpacing(0);
        group.column->setAlignment(Qt::AlignTop);
        group.row->addLayout(group.column);
        group.inColumn = 0;
    }
    ++group.inColumn;
    return group.column;
}

Ribbon::Ribbon(QWidget* parent) : QWidget(parent), d(new RibbonImpl(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    d->tabs = new QTabWidget(this);
    d->tabs->setDocumentMode(true);
    d->tabs->setObjectName(QStringLiteral("ribbonTabs"));
    d->tabs->tabBar()->setObjectName(QStringLiteral("ribbonTabBar"));
    d->tabs->tabBar()->setAccessibleName(tr("Ribbon tabs"));
    setAccessibleName(tr("Ribbon"));
    layout->addWidget(d->tabs);
    connect(d->tabs, &QTabWidget::currentChanged, this, &Ribbon::currentChanged);
}

Ribbon::~Ribbon()
{
    // The widgets of widget actions go back to their actions rather than
    // down with the pages, when the actions outlive the ribbon.
    clear();
    delete d;
}

int Ribbon::addTab(const QString& title)
{
    RibbonImpl::Tab tab;
    tab.page = new QWidget;
    tab.groups = new QHBoxLayout(tab.page);
    tab.groups->setContentsMargins(4, 2, 4, 2);
    tab.groups->setSpacing(4);
    // This stretch stays the last item of the row. With one group the row counts 2, so the next
    // line goes in at 1, and its group, the count now being 3, at 2.
    tab.groups->addStretch(1);
    // Listed before the tab widget gets the page: adding the first tab emits currentChanged, and a
    // listener then finds the tab already counted.
    d->tabList.append(tab);
    return d->tabs->addTab(tab.page, title);
}

int Ribbon::addGroup(int tab, const QString& title)
{
    if (tab < 0 || tab >= d->tabList.size())
        return -1;
    RibbonImpl::Tab& in = d->tabList[tab];
    if (!in.groupList.isEmpty()) {
        auto* line = new QFrame(in.page);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        in.groups->insertWidget(in.groups->count() - 1, line);
    }
    RibbonImpl::Group group;
    group.frame = new QWidget(in.page);
    auto* column = new QVBoxLayout(group.frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    group.row = new QHBoxLayout;
    group.row->setSpacing(0);
    // The buttons' row takes all the spare height, which keeps the titles level at the bottom.
    column->addLayout(group.row, 1);
    group.label = new QLabel(title, group.frame);
    group.label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    // Quieter than the buttons, in the palette's colour for quiet text, so
    // that it follows the application's palette, dark ones too.
    group.label->setForegroundRole(QPalette::PlaceholderText);
    group.frame->setAccessibleName(title);
    column->addWidget(group.label);
    // Before the stretch that keeps the groups at the left.
    in.groups->insertWidget(in.groups->count() - 1, group.frame);
    in.groupList.append(group);
    return in.groupList.size() - 1;
}

QWidget* Ribbon::addAction(int tab, int group, QAction* action, ButtonSize size)
{
    RibbonImpl::Group* in = d->group(tab, group);
    if (!in || !action)
        return nullptr;
    // A widget action is placed among the small buttons whatever size was asked for.
    if (auto* widgetAction = qobject_cast<QWidgetAction*>(action)) {
        QWidget* widget = widgetAction->requestWidget(in->frame);
        // Checked before smallColumn(), so that a refusal neither begins a column nor uses up a
        // place in one.
        if (!widget)
            return nullptr;
        d->smallColumn(*in)->addWidget(widget);
        // A widget put under a parent that is already showing stays hidden until told to show.
        widget->show();
        in->items.append({action, widget});
        return widget;
    }
    auto* button = new QToolButton(in->frame);
    // Named for its action, as the builder names clones after theirs.
    button->setObjectName(action->objectName());
    button->setAutoRaise(true);
    button->setDefaultAction(action);
    if (size == Large) {
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(LargeIcon, LargeIcon));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        in->row->addWidget(button);
        // The small buttons after it start a column of their own.
        in->column = nullptr;
    } else {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(SmallIcon, SmallIcon));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        d->smallColumn(*in)->addWidget(button);
    }
    // A tool button takes text and icon from its default action but not its visibility, so that is
    // set here and again at each change.
    button->setVisible(action->isVisible());
    describe(button, action);
    connect(action, &QAction::changed, button, [button, action] {
        button->setVisible(action->isVisible());
        describe(button, action);
    });
    // Not the button as receiver: a button forgets every connection from an
    // action removed from it, which the action's destruction does first.
    connect(action, &QObject::destroyed, this, [button = QPointer<QToolButton>(button)] {
        // The connection lasts as long as the ribbon and the action, so the button may have gone
        // with its page in clear() before the action does.
        if (button)
            button->deleteLater();
    });
    in->items.append({action, button});
    return button;
}

int Ribbon::count() const
{
    return d->tabList.size();
}

QString Ribbon::tabText(int tab) const
{
    return tab >= 0 && tab < d->tabList.size() ? d->tabs->tabText(tab) : QString();
}

int Ribbon::groupCount(int tab) const
{
    return tab >= 0 && tab < d->tabList.size() ? d->tabList.at(tab).groupList.size() : 0;
}

QString Ribbon::groupTitle(int tab, int group) const
{
    const RibbonImpl::Group* in = d->group(tab, group);
    // The label is the only place the title is kept.
    return in ? in->label->text() : QString();
}

QList<QAction*> Ribbon::groupActions(int tab, int group) const
{
    QList<QAction*> actions;
    if (const RibbonImpl::Group* in = d->group(tab, group)) {
        for (const RibbonImpl::Item& item : in->items) {
            // An item outlives its action with a null pointer, so the list can be shorter than the
            // items and its positions need not match theirs.
            if (item.action)
                actions.append(item.action);
        }
    }
    return actions;
}

QToolButton* Ribbon::button(const QAction* action) const
{
    if (!action)
        return nullptr;
    for (const RibbonImpl::Tab& tab : qAsConst(d->tabList)) {
        for (const RibbonImpl::Group& group : tab.groupList) {
            for (const RibbonImpl::Item& item : group.items) {
                // The first match in order of tabs, groups and adding decides. For a widget action
                // whose widget is no tool button the cast gives null.
                if (item.action == action)
                    return qobject_cast<QToolButton*>(item.shown.data());
            }
        }
    }
    return nullptr;
}

int Ribbon::currentIndex() const
{
    return d->tabs->currentIndex();
}

void Ribbon::setCurrentIndex(int tab)
{
    if (tab >= 0 && tab < d->tabList.size())
        d->tabs->setCurrentIndex(tab);
}

void Ribbon::clear()
{
    // This has to come before the pages are deleted: an action's default widget still lying in a
    // page would be deleted with it.
    for (const RibbonImpl::Tab& tab : qAsConst(d->tabList)) {
        for (const RibbonImpl::Group& group : tab.groupList) {
            for (const RibbonImpl::Item& item : group.items) {
                auto* widgetAction = qobject_cast<QWidgetAction*>(item.action.data());
                if (widgetAction && item.shown)
                    widgetAction->releaseWidget(item.shown);
            }
        }
    }
    // The list is emptied before the tabs are, so a listener to currentChanged finds no stale
    // tabs. The copy keeps the pages reachable, since QTabWidget::clear() takes them out without
    // deleting them.
    const QList<RibbonImpl::Tab> tabs = d->tabList;
    d->tabList.clear();
    d->tabs->clear();
    for (const RibbonImpl::Tab& tab : tabs)
        delete tab.page;
}

} // namespace KALDOR::VELT::Cs
