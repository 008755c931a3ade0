#pragma once

// What the layout tests share: layouts and changes in failure messages (as
// the file they would be saved as), and the check of a reader's fault.

#include <Cs/FileError.h>
#include <Cs/UiLayout.h>
#include <Cs/UiLayoutChanges.h>

#include "Capture.h"
#include "QtPrinters.h"
#include "TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

struct FaultCase
{
    const char* name;
    const char* content;
    const char* message;
    qint64 line;
    qint64 column;
};

inline void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

inline std::string faultName(const ::testing::TestParamInfo<FaultCase>& info)
{
    return info.param.name;
}

// Loads the file of `c` into `value`, which must fail silently with the
// case's message and position, leaving `value` empty.
template <typename T>
void expectFault(const FaultCase& c, T& value)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("x.vlayout"), c.content);
    KALDOR::VELT::Cs::FileError error;
    {
        MessageCapture capture;
        EXPECT_FALSE(value.load(path, &error));
        EXPECT_TRUE(capture.messages().isEmpty()) << capture.messages().join('\n').toStdString();
    }
    EXPECT_EQ(error.kind, KALDOR::VELT::Cs::FileError::ContentError);
    EXPECT_EQ(error.fileName, path);
    EXPECT_EQ(error.message, QString::fromUtf8(c.message));
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.column, c.column);
    EXPECT_EQ(value, T());
}
