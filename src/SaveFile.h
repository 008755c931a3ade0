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

} // namespace KALDOR::VELT::Cs
