#pragma once

#include "Latin1.h"

#include <QLatin1String>
#include <QString>

namespace KALDOR::VELT::Cs {

// What an action's name starts with. Any other name is an action's script
// (for a look-up) or a layout container's id.
inline constexpr QLatin1String ActionNamePrefix = latin1("ID_");

inline bool isActionName(const QString& name)
{
    return name.startsWith(ActionNamePrefix);
}

// The kinds of action the library acts on; any other type is a plain action.
inline constexpr QLatin1String WidgetType = latin1("widget");
inline constexpr QLatin1String ToggleType = latin1("toggle");
inline constexpr QLatin1String CheckBoxType = latin1("check_box");

// Dynamic properties of clones, set by Action::clone and read by the mappers
// and by the action when a clone is triggered.
inline constexpr char CustomizedIconProperty[] = "VxCsCustomizedIcon";
inline constexpr char CustomizedTextProperty[] = "VxCsCustomizedText";
inline constexpr char ActionTypeProperty[] = "VxCsActionType";
inline constexpr char CommandProperty[] = "command";
inline constexpr char DynamicProperty[] = "Dynamic";
// On the widget of a widget action: the action's name.
inline constexpr char ActionProperty[] = "action";

} // namespace KALDOR::VELT::Cs
