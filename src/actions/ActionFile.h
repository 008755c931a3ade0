#pragma once

#include <QLatin1String>
#include <QList>

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

namespace KALDOR {
namespace VELT {
namespace Cs {

class Action;
class ActionPool;
struct FileError;

// Reader and writer of action files; both use these names.
namespace ActionFile {

template <int N>
constexpr QLatin1String name(const char (&text)[N])
{
    return QLatin1String(text, N - 1);
}

inline constexpr QLatin1String ActionsElement = name("Actions");
inline constexpr QLatin1String ActionElement = name("Action");
inline constexpr QLatin1String FormElement = name("Form");
inline constexpr QLatin1String TextElement = name("Text");
inline constexpr QLatin1String RibbonElement = name("Ribbon");
inline constexpr QLatin1String MenuElement = name("Menu");
inline constexpr QLatin1String IconElement = name("Icon");
inline constexpr QLatin1String HintElement = name("Hint");
inline constexpr QLatin1String HelpElement = name("Help");
inline constexpr QLatin1String DescElement = name("Desc");
inline constexpr QLatin1String ScriptElement = name("Script");
inline constexpr QLatin1String WidgetElement = name("Widget");
inline constexpr QLatin1String MapperElement = name("Mapper");
inline constexpr QLatin1String CheckedElement = name("Checked");
inline constexpr QLatin1String OptionsElement = name("Options");
inline constexpr QLatin1String ConditionElement = name("condition");

inline constexpr QLatin1String NameAttribute = name("name");
inline constexpr QLatin1String TypeAttribute = name("type");
inline constexpr QLatin1String VersionAttribute = name("version");

inline constexpr QLatin1String WidgetType = name("widget");
inline constexpr QLatin1String ToggleType = name("toggle");
inline constexpr QLatin1String CheckBoxType = name("check_box");

// The texts of "Checked".
inline constexpr QLatin1String TrueText = name("true");
inline constexpr QLatin1String FalseText = name("false");

// Reads every action of `device` into `pool` (which owns them). Stops at the
// first XML error and returns false with its line, column and text in
// `error`; what was read before stays in the pool.
bool read(QIODevice* device, ActionPool* pool, FileError* error);

// Writes `actions` as one action file; false when the writer had an error.
bool write(QIODevice* device, const QList<Action*>& actions);

} // namespace ActionFile
} // namespace Cs
} // namespace VELT
} // namespace KALDOR
