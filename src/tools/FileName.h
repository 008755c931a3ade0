#pragma once

#include <QChar>
#include <QString>

namespace KALDOR::VELT::Cs {

// Whether `name` names a file directly inside a directory. Names taken from
// files or callers must pass before they are joined to a directory, so they
// cannot reach outside it.
inline bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace KALDOR::VELT::Cs
