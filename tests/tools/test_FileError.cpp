// FileError::toString: the form tools print a fault in, with the parts that
// are known.

#include <Cs/FileError.h>

#include "QtPrinters.h"

#include <gtest/gtest.h>

using KALDOR::VELT::Cs::FileError;

namespace {

// One fault and the exact text expected for it. An empty string or a line of 0 stands for a part
// that is not known.
struct ToStringCase
{
    // Also becomes the end of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    FileError::Kind kind;
    const char* file;
    qint64 line;
    qint64 column;
    const char* message;
    const char* expected;
};

// GoogleTest finds this function through the argument's type and prints the name in place of the
// raw bytes of the struct.
void PrintTo(const ToStringCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileErrorText : public ::testing::TestWithParam<ToStringCase>
{
};

TEST_P(FileErrorText, ShowsTheKnownParts)
{
    const ToStringCase& c = GetParam();
    FileError error;
    error.kind = c.kind;
    error.fileName = QString::fromUtf8(c.file);
    error.line = c.line;
    error.column = c.column;
    error.message = QString::fromUtf8(c.message);
    EXPECT_EQ(error.toString(), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileErrorText,
    ::testing::Values(
        ToStringCase{"Positioned", FileError::ContentError, "ui/a.tcmd", 9, 47, "Unknown template property: colour",
                     "ui/a.tcmd:9:47: Unknown template property: colour"},
        ToStringCase{"ColumnZeroIsOne", FileError::ContentError, "empty.vcui", 1, 0, "Premature end of document.",
                     "empty.vcui:1:1: Premature end of document."},
        ToStringCase{"OpenErrorHasNoPosition", FileError::OpenError, "gone.vkeys", 0, 0, "No such file or directory",
                     "gone.vkeys: No such file or directory"},
        ToStringCase{"WriteError", FileError::WriteError, "/ro/a.valias", 0, 0, "Permission denied",
                     "/ro/a.valias: Permission denied"},
        ToStringCase{"ColumnWithoutALineIsNotShown", FileError::ContentError, "a.vscr", 0, 5, "x", "a.vscr: x"},
        ToStringCase{"WithoutAFile", FileError::ContentError, "", 3, 2, "Invalid UTF-8", "3:2: Invalid UTF-8"},
        ToStringCase{"MessageAlone", FileError::ContentError, "", 0, 0, "Unexpected element: x", "Unexpected element: x"},
        ToStringCase{"WithoutAMessage", FileError::ContentError, "a.vscr", 2, 1, "", "a.vscr:2:1"},
        ToStringCase{"NothingKnown", FileError::NoError, "", 0, 0, "", ""},
        ToStringCase{"PathWithColons", FileError::ContentError, "C:/ui/a:b.tcmd", 1, 1, "m", "C:/ui/a:b.tcmd:1:1: m"}),
    [](const ::testing::TestParamInfo<ToStringCase>& info) { return std::string(info.param.name); });

} // namespace
