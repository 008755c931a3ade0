// Faults of the XML beneath every format, reported alike by each reader and
// the checker, each at its place: entities left unexpanded and bytes the
// file's encoding cannot decode.
#include "QtPrinters.h"
#include "Readers.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

using namespace Reliability;
using KALDOR::VELT::Cs::FileError;

namespace {

const QByteArray Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

struct Expected
{
    qint64 line;
    qint64 column;
    QString message; // the start of the message; empty: any
};

struct FaultCase
{
    const char* name;
    // The file for a reader; where it has no place for the case, empty.
    std::function<QByteArray(const Reader&)> make;
    std::function<Expected(const Reader&)> expected;
};

// The element content of a reader's format: character data where it keeps
// some, else the content of its deepest element (the map's text place is an
// attribute value).
QByteArray inContent(const Reader& r, const QByteArray& content)
{
    const bool text = r.fileName != QLatin1String(".map");
    return (text ? r.format.textBefore : r.format.nestBefore) + content
        + (text ? r.format.textAfter : r.format.nestAfter);
}

qint64 contentColumn(const Reader& r)
{
    return (r.fileName != QLatin1String(".map") ? r.format.textBefore : r.format.nestBefore).size();
}

QByteArray doctype(const Reader& r, const QByteArray& rest)
{
    const QByteArray& before = r.format.textBefore;
    const int end = before.indexOf('>');
    const int space = before.indexOf(' ');
    return "<!DOCTYPE " + before.mid(1, (space >= 0 && space < end ? space : end) - 1) + rest + ">\n";
}

const std::vector<FaultCase>& faultCases()
{
    static const std::vector<FaultCase> all = {
        // Without the DTD, which is never fetched, the entity has no text:
        // taken as empty it would remove a key or blank a value.
        {"UndeclaredEntityUnderAnExternalDtd",
         [](const Reader& r) { return Declaration + doctype(r, " SYSTEM \"outside.dtd\"") + inContent(r, "a&undeclared;"); },
         [](const Reader& r) {
             return Expected{3, contentColumn(r) + 13, QStringLiteral("Entity 'undeclared' is not declared in the file")};
         }},
        // The reader drops references to an external entity without a
        // trace: its declaration is the fault.
        {"ExternalEntity",
         [](const Reader& r) {
             return Declaration + doctype(r, " [<!ENTITY e SYSTEM \"outside.txt\">]") + inContent(r, "a&e;");
         },
         [](const Reader& r) {
             return Expected{2, doctype(r, " [<!ENTITY e SYSTEM \"outside.txt\">]").size() - 1,
                             QStringLiteral("External entity 'e' is not read")};
         }},
        // The reader decodes ahead and stops where its block began; the
        // fault is the bad byte's.
        {"BadByteAfterTheDeclaration",
         [](const Reader& r) { return Declaration + inContent(r, "ok\nok\n  x\xff"); },
         [](const Reader&) { return Expected{4, 4, QString()}; }},
        {"BadByteWithoutDeclaration",
         [](const Reader& r) { return inContent(r, "ok\n\xc3(ok"); },
         [](const Reader&) { return Expected{2, 1, QString()}; }},
        {"BadByteBlocksAway",
         [](const Reader& r) { return Declaration + inContent(r, QByteArray(5000, 'a') + "\n" + QByteArray(5000, 'b') + "\xe2\x82"); },
         [](const Reader&) { return Expected{3, 5001, QString()}; }},
    };
    return all;
}

using Param = std::tuple<std::size_t, std::size_t>; // case, reader

class ReaderFault : public ::testing::TestWithParam<Param>
{
public:
    // Each action makes a QFont, which wants the application's fonts.
    static void SetUpTestSuite() { QGuiApplication::font(); }
};

TEST_P(ReaderFault, IsReportedAtItsPlace)
{
    const FaultCase& c = faultCases()[std::get<0>(GetParam())];
    const Reader& reader = readers()[std::get<1>(GetParam())];
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(reader.fileName);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.make(reader));
    file.close();

    const ReadOutcome outcome = reader.read(path);
    const Expected expected = c.expected(reader);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error.kind, FileError::ContentError);
    EXPECT_EQ(outcome.error.line, expected.line) << outcome.error.message.toStdString();
    EXPECT_EQ(outcome.error.column, expected.column) << outcome.error.message.toStdString();
    EXPECT_TRUE(outcome.error.message.startsWith(expected.message)) << outcome.error.message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(AllReaders, ReaderFault,
                         ::testing::Combine(::testing::Range<std::size_t>(0, faultCases().size()),
                                            ::testing::Range<std::size_t>(0, readers().size())),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return std::string(faultCases()[std::get<0>(info.param)].name) + "_"
                                 + readers()[std::get<1>(info.param)].name;
                         });

} // namespace
