#include <Cs/ActionMapper.h>
#include <Cs/Action.h>

#include "actions/ActionMapperImpl.h"
#include "actions/ActionNames.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>

namespace KALDOR::VELT::Cs {

namespace {

// Only whether the property is set counts, not its value.
bool isCustomized(const QAction* clone, const char* property)
{
    return clone->property(property).isValid();
}

// Follows the action's text of the clone's kind, unless it has its own text.
void followText(QAction* clone, const QString& text, bool menuText)
{
    if (!clone || isCustomized(clone, CustomizedTextProperty))
        return;
    const QVariant type = clone->property(ActionTypeProperty);
    if (type.isValid() && (type.toInt() == Action::MenuClone) == menuText)
        clone->setText(text);
}

} // namespace

QAction* ActionMapperImpl::clone() const
{
    return qobject_cast<QAction*>(q->parent());
}

ActionMapper::ActionMapper(QObject* parent)
    : QObject(parent)
    , d(new ActionMapperImpl(this))
{
}

ActionMapper::~ActionMapper()
{
    delete d;
}

QList<QAction*> ActionMapper::actions() const
{
    QList<QAction*> result;
    for (const QPointer<QAction>& action : d->actions) {
        if (action)
            result.append(action);
    }
    return result;
}

void ActionMapper::map(QAction*)
{
}

void ActionMapper::onRibbonTextChanged(const QString& text)
{
    followText(d->clone(), text, false);
}

void ActionMapper::onMenuTextChanged(const QString& text)
{
    followText(d->clone(), text, true);
}

void ActionMapper::onIconChanged(const QString& icon)
{
    QAction* clone = d->clone();
    if (!clone || isCustomized(clone, CustomizedIconProperty))
        return;
    QString path;
    for (const QString& directory : Action::iconDirList()) {
        path = QDir(directory).filePath(icon);
        if (QFileInfo::exists(path))
            break;
    }
    QPixmap pixmap(path);
    if (pixmap.isNull() && QFileInfo(icon).isFile())
        pixmap.load(QFileInfo(icon).absoluteFilePath());
    // A null pixmap clears the icon: the clone must not keep showing the old one.
    clone->setIcon(QIcon(pixmap));
}

void ActionMapper::onShortcutChanged(const QKeySequence& shortcut)
{
    QAction* clone = d->clone();
    // A clone with its own icon keeps its shortcut as well.
    if (!clone || isCustomized(clone, CustomizedIconProperty))
        return;
    const auto* action = qobject_cast<const Action*>(sender());
    const QString hint = action ? action->hint() : QString();
    clone->setToolTip(hint + QLatin1Char('(') + shortcut.toString(QKeySequence::PortableText) + QLatin1Char(')'));
    clone->setShortcut(shortcut);
}

} // namespace KALDOR::VELT::Cs
