#pragma once

// Layouts and changes in failure messages: as the file they would be saved as.

#include <Cs/UiLayout.h>
#include <Cs/UiLayoutChanges.h>

#include <QBuffer>
#include <QTemporaryDir>

#include <ostream>

namespace KALDOR::VELT::Cs {

template <typename T>
QByteArray savedText(const T& value)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.vlayout"));
    // An invalid layout is not saved: its validation fault says why.
    QString fault;
    if constexpr (std::is_same_v<T, UiLayout>) {
        if (!value.validate(&fault))
            return fault.toUtf8();
    }
    if (!value.save(path))
        return "(not saved)";
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

inline void PrintTo(const UiLayout& layout, std::ostream* os)
{
    *os << "\n" << savedText(layout).constData();
}

inline void PrintTo(const UiLayoutChanges& changes, std::ostream* os)
{
    *os << "\n" << savedText(changes).constData();
}

} // namespace KALDOR::VELT::Cs
