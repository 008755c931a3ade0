#pragma once

#include "actions/ActionNames.h"

#include <QKeySequence>
#include <QLatin1String>
#include <QMap>
#include <QString>

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

namespace KALDOR {
namespace VELT {
namespace Cs {

struct FileError;

// Reader and writer of shortcut scheme files; both use these names.
namespace ShortcutFile {

inline constexpr QLatin1String ShortcutsElement = latin1("Shortcuts");
inline constexpr QLatin1String ShortcutElement = latin1("Shortcut");

inline constexpr QLatin1String NameAttribute = latin1("name");
inline constexpr QLatin1String VersionAttribute = latin1("version");
inline constexpr QLatin1String ActionAttribute = latin1("action");

// One entry per action name, sorted; an empty sequence means "none".
using Entries = QMap<QString, QKeySequence>;

// Reads every entry of `device` into `entries`. Stops at the first fault and
// returns false with its line, column and text in `error`; what was read
// before stays in `entries`.
bool read(QIODevice* device, Entries* entries, FileError* error);

// Writes `entries` as one scheme file; false when the writer had an error.
bool write(QIODevice* device, const Entries& entries);

} // namespace ShortcutFile
} // namespace Cs
} // namespace VELT
} // namespace KALDOR
