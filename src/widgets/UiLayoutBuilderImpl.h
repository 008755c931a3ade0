#pragma once

#include "Impl.h"

#include <Cs/ActionPool.h>
#include <Cs/Ribbon.h>
#include <Cs/UiLayout.h>

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QToolBar>

namespace KALDOR::VELT::Cs {

class Action;
class UiLayoutBuilder;

class UiLayoutBuilderImpl : public Impl<UiLayoutBuilder>
{
public:
    UiLayoutBuilderImpl(UiLayoutBuilder* builder, ActionPool* pool) : q(builder), pool(pool) {}

    void buildMenu(const UiLayout& layout, const QString& id, QMenu* menu);
    void buildRibbon(const UiLayout& layout, const QString& id);
    void buildToolBar(const UiLayout& layout, const QString& id);
    // The pool's action `name`, or null after noting it as missing.
    Action* find(const QString& name);
    // A clone of `action` of `kind` owned by `parent`; null when none can be
    // made. Only the first clone of an action in a build keeps the window's
    // shortcut context: two clones with one key in one window would make
    // the key ambiguous.
    QAction* cloneOf(Action* action, QObject* parent, Action::CloneKind kind);

    UiLayoutBuilder* q;
    QPointer<ActionPool> pool;
    QPointer<QMainWindow> window;
    // What the last build made at the window's level; the rest are their
    // Qt children.
    QList<QPointer<QObject>> made;
    QHash<QString, QPointer<QMenu>> menus;
    QHash<QString, QPointer<QToolBar>> toolBars;
    QPointer<Ribbon> ribbon;
    QStringList missing;
    QSet<QString> missingSet;
    QSet<const Action*> keyed;
};

} // namespace KALDOR::VELT::Cs
