// Action::clone: the QActions that show an action in menus and ribbons.

#include <Cs/Action.h>
#include <Cs/ActionMapper.h>
#include <Cs/Builder.h>
#include <Cs/WidgetMapper.h>

#include "actions/ActionImpl.h"
#include "actions/ActionNames.h"
#include "actions/CloneAction.h"

#include <QWidget>
#include <QWidgetAction>

namespace KALDOR::VELT::Cs {

namespace {

bool isWidgetAction(const Action* action)
{
    return action->type() == WidgetType;
}

} // namespace

QAction* Action::clone(QObject* parent, const QIcon& icon, const QString& text, int type)
{
    if (isWidgetAction(this)) {
        if (!d->widgetMapper) {
            QObject* made = Builder::createMapper(mapper(), this);
            d->widgetMapper = qobject_cast<WidgetMapper*>(made);
            // Made for this action alone and of no use: without this, every
            // further attempt would leave another such object on the action.
            if (!d->widgetMapper) {
                delete made;
                return nullptr;
            }
        }
        QWidget* shown = Builder::createWidget(widget(), qobject_cast<QWidget*>(parent));
        if (!shown)
            return nullptr;
        shown->setProperty(ActionProperty, name());
        shown->setToolTip(menuText());
        d->widgetMapper->map(shown);
        auto* widgetAction = new QWidgetAction(parent);
        widgetAction->setObjectName(name());
        widgetAction->setText(menuText());
        widgetAction->setDefaultWidget(shown);
        return widgetAction;
    }

    auto* clone = new CloneAction(icon.isNull() ? QAction::icon() : icon, QString(), parent ? parent : this);
    if (!icon.isNull())
        clone->setProperty(CustomizedIconProperty, true);
    if (!text.isEmpty())
        clone->setProperty(CustomizedTextProperty, true);
    clone->setProperty(ActionTypeProperty, type);
    clone->setText(!text.isEmpty() ? text : type != MenuClone ? ribbonText() : menuText());
    clone->setObjectName(name());
    clone->setProperty(CommandProperty, script());
    clone->setCheckable(isCheckable());
    clone->setChecked(isChecked());
    clone->setEnabled(isEnabled());

    connect(this, &QObject::destroyed, clone, &QObject::deleteLater);
    connect(this, &Action::checkedChanged, clone, &QAction::setChecked);
    connect(this, &Action::enabledChanged, clone, &QAction::setEnabled);
    connect(this, &Action::visibleChanged, clone, &QAction::setVisible);
    connect(clone, &QAction::triggered, this, &Action::onTriggered);
    // The clone is bound here rather than found through sender(), which walks
    // every connection into the action: with many clones, one text change
    // reaching all of them cost time growing with the square of their number.
    connect(clone, &QAction::changed, this, [this, clone] { d->syncFrom(clone); });

    auto* mapper = new ActionMapper(clone);
    connect(this, &Action::ribbonTextChanged, mapper, &ActionMapper::onRibbonTextChanged);
    connect(this, &Action::menuTextChanged, mapper, &ActionMapper::onMenuTextChanged);
    connect(this, &Action::iconChanged, mapper, &ActionMapper::onIconChanged);
    connect(this, &Action::shortcutChanged, mapper, &ActionMapper::onShortcutChanged);
    return clone;
}

QAction* Action::clone(QObject* parent, int type)
{
    return clone(parent, QIcon(), QString(), type);
}

} // namespace KALDOR::VELT::Cs
