#pragma once

#include <QString>

#include <functional>

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

namespace KALDOR {
namespace VELT {
namespace Cs {

// Writes `fileName` through `write` (false on a writer error), replacing the
// old file only once the new one is complete. False when it cannot be
// opened, written or committed; the old file is then left as it was.
bool saveAtomically(const QString& fileName, const std::function<bool(QIODevice*)>& write);

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
