#include "actions/CloneAction.h"

#include <QEvent>

namespace KALDOR::VELT::Cs {

bool CloneAction::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        // The clones of one action share its shortcut, so Qt reports it as
        // ambiguous: that must not stop the trigger.
        if (isEnabled())
            activate(QAction::Trigger);
        return true;
    }
    // QAction's own handling past the shortcut: Qt 6 forwards a change of
    // the clone to its menus and buttons from here, so skipping it would
    // leave them showing the old state. On Qt 5 it ends in QObject::event.
    return QAction::event(event);
}

} // namespace KALDOR::VELT::Cs
