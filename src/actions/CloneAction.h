#pragma once

#include <QAction>

namespace KALDOR {
namespace VELT {
namespace Cs {

// Dynamic properties of clones, set by Action::clone and read by the mappers
// and by the action when a clone is triggered.
constexpr const char CustomizedIconProperty[] = "VxCsCustomizedIcon";
constexpr const char CustomizedTextProperty[] = "VxCsCustomizedText";
constexpr const char ActionTypeProperty[] = "VxCsActionType";
constexpr const char CommandProperty[] = "command";
constexpr const char DynamicProperty[] = "Dynamic";
// On the widget of a widget action: the action's name.
constexpr const char ActionProperty[] = "action";

// The QAction that shows an Action in a menu or ribbon. Its shortcut triggers
// it only while it is enabled, and is consumed either way so that no other
// receiver acts on it.
class CloneAction : public QAction
{
public:
    using QAction::QAction;

protected:
    bool event(QEvent* event) override;
};

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
