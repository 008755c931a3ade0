#pragma once

#include "actions/ActionNames.h"

#include <QLatin1String>
#include <QList>

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

class Action;
class ActionPool;
struct FileError;

// Reader and writer of action files; both use these names.
namespace ActionFile {

inline constexpr QLatin1String ActionsElement = latin1("Actions");
inline constexpr QLatin1String ActionElement = latin1("Action");
inline constexpr QLatin1String FormElement = latin1("Form");
inline constexpr QLatin1String TextElement = latin1("Text");
inline constexpr QLatin1String RibbonElement = latin1("Ribbon");
inline constexpr QLatin1String MenuElement = latin1("Menu");
inline constexpr QLatin1String IconElement = latin1("Icon");
inline constexpr QLatin1String HintElement = latin1("Hint");
inline constexpr QLatin1String HelpElement = latin1("Help");
inline constexpr QLatin1String DescElement = latin1("Desc");
inline constexpr QLatin1String ScriptElement = latin1("Script");
inline constexpr QLatin1String WidgetElement = latin1("Widget");
inline constexpr QLatin1String MapperElement = latin1("Mapper");
inline constexpr QLatin1String CheckedElement = latin1("Checked");
inline constexpr QLatin1String OptionsElement = latin1("Options");
inline constexpr QLatin1String ConditionElement = latin1("condition");

inline constexpr QLatin1String NameAttribute = latin1("name");
inline constexpr QLatin1String TypeAttribute = latin1("type");
inline constexpr QLatin1String VersionAttribute = latin1("version");

// The texts of "Checked".
inline constexpr QLatin1String TrueText = latin1("true");
inline constexpr QLatin1String FalseText = latin1("false");

// Reads every action of `device` into `pool` (which owns them). Stops at the
// first XML error and returns false with its line, column and text in
// `error`; what was read before stays in the pool.
bool read(QIODevice* device, ActionPool* pool, FileError* error);

// Writes `actions` as one action file; false when the writer had an error.
bool write(QIODevice* device, const QList<Action*>& actions);

} // namespace ActionFile
} // namespace KALDOR::VELT::Cs
