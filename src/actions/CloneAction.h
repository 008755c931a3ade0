#pragma once

#include <QAction>

namespace KALDOR::VELT::Cs {

// The QAction that shows an Action in a menu or ribbon. Its shortcut triggers
// it only while it is enabled, and is consumed either way so that no other
// receiver acts on it. Every other event takes QAction's way, which is how
// the widgets showing the clone learn of its changes.
class CloneAction : public QAction
{
public:
    using QAction::QAction;

protected:
    bool event(QEvent* event) override;
};

} // namespace KALDOR::VELT::Cs
