#pragma once

#include <QString>

#include <functional>

namespace KALDOR::VELT::Cs {
struct FileError;
} // namespace KALDOR::VELT::Cs

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

// Writes `fileName` through `write` (false on a writer error), replacing the
// old file only once the new one is complete. False when it cannot be
// opened, written or committed; the old file is then left as it was, and
// `*error` (when not null) is a WriteError with the system's reason.
bool saveAtomically(const QString& fileName, const std::function<bool(QIODevice*)>& write,
                    FileError* error = nullptr);

// Copies a user's file that could not be read whole beside it, as
// "NAME.unreadable" (or "NAME.unreadable.N" when that holds other bytes),
// before a save replaces it with what was understood of it. The copy's path,
// an existing copy with the same bytes included; empty when it cannot be made.
QString keepUnreadable(const QString& fileName);

} // namespace KALDOR::VELT::Cs
