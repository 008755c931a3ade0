#include "actions/CloneAction.h"

#include <QEvent>

namespace KALDOR {
namespace VELT {
namespace Cs {

bool CloneAction::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        // The clones of one action share its shortcut, so Qt reports it as
        // ambiguous: that must not stop the trigger.
        if (isEnabled())
            activate(QAction::Trigger);
        return true;
    }
    return QObject::event(event);
}

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
