// Where the library's messages go: debug output in the category "velt.cs",
// and nothing at all when the caller takes the fault as data.

#include <Cs/ActionPool.h>
#include <Cs/FileError.h>
#include <Cs/Template.h>
#include <Cs/TemplateTools.h>

#include "Capture.h"
#include "QtPrinters.h"
#include "TestFiles.h"

#include <QHash>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace KALDOR::VELT::Cs;

namespace {

// Tells the main test which capture has to hold the message when no fault record is given: the Qt
// message capture or the standard output capture.
enum class Channel { Debug, Stdout };

struct MessageCase
{
    const char* name;
    Channel channel; // where the message goes without a fault record
    // Compared with startsWith, so what follows, such as a column or a path in the temporary
    // directory, is left open.
    const char* start; // how the message begins
    // Runs the operation on the faulty fixture of `dir`; with `record` true
    // through the overload that hands the fault back as data.
    std::function<void(const QTemporaryDir& dir, bool record)> run;
};

void PrintTo(const MessageCase& c, std::ostream* os)
{
    *os << c.name;
}

QString faultyTemplates(const QTemporaryDir& dir)
{
    return writeFile(dir, QStringLiteral("bad.tcmd"), "<templates><template name=\"a\"><x/></template></templates>\n");
}

const MessageCase Cases[] = {
    {"ActionFile", Channel::Debug, "An error has occurred while loading  \"bad.vcui\"",
     [](const QTemporaryDir& dir, bool record) {
         const QString file = writeFile(dir, QStringLiteral("bad.vcui"), "<Actions><Other/></Actions>\n");
         ActionPool pool;
         FileError error;
         // One call cannot serve both modes here, because the overload without a record is the one
         // that reports by message.
         record ? pool.load(file, &error) : pool.load(file);
     }},
    {"TemplateLoad", Channel::Debug, "An error has occurred while loading bad.tcmd at line 1",
     [](const QTemporaryDir& dir, bool record) {
         QList<Template*> templates;
         FileError error;
         // This method has one entry for both modes: a null record selects the message.
         TemplateTools().loadTemplate(faultyTemplates(dir), templates, record ? &error : nullptr);
         qDeleteAll(templates);
     }},
    {"UnreadableTemplate", Channel::Debug, "Can not read file ",
     [](const QTemporaryDir& dir, bool record) {
         QList<Template*> templates;
         FileError error;
         // The file none.tcmd is never written, so opening it fails before there is any content to
         // judge.
         TemplateTools().loadTemplate(dir.filePath(QStringLiteral("none.tcmd")), templates, record ? &error : nullptr);
     }},
    {"MapLoad", Channel::Debug, "An error has occurred while loading .map at line 1",
     [](const QTemporaryDir& dir, bool record) {
         const QString file = writeFile(dir, QStringLiteral(".map"), "<maps><map key=\"a\"/></maps>\n");
         QHash<QString, QString> map;
         FileError error;
         TemplateTools().loadMap(file, map, record ? &error : nullptr);
     }},
    {"MapBuild", Channel::Stdout, "template name is empty",
     [](const QTemporaryDir& dir, bool record) {
         writeFile(dir, QStringLiteral("empty.tcmd"), "<templates>\n<template name=\"\"/>\n</templates>\n");
         QHash<QString, QString> map;
         // The map is built from a whole directory, so faults come back as a list instead of a
         // single record.
         QList<FileError> faults;
         TemplateTools().buildMap(dir.path(), map, record ? &faults : nullptr);
     }},
    {"TemplateCheck", Channel::Stdout, "An error has occurred while loading bad.tcmd at line 1",
     [](const QTemporaryDir& dir, bool record) {
         FileError error;
         // Two methods stand for the two modes: checkTemplate hands the fault back,
         // validateTemplate prints it.
         record ? TemplateTools().checkTemplate(faultyTemplates(dir), &error)
                : TemplateTools().validateTemplate(faultyTemplates(dir));
     }},
};

class LibraryMessages : public ::testing::TestWithParam<MessageCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Filter rules hold for the whole process, so a rule set by one test has to be dropped before
    // the next one runs.
    void TearDown() override { QLoggingCategory::setFilterRules(QString()); }

    QTemporaryDir dir;
};

} // namespace

TEST_P(LibraryMessages, GoToTheLibrarysCategoryOrNowhereWithAFaultRecord)
{
    const MessageCase& c = GetParam();
    {
        // The inner block destroys this first pair of captures before the second pair is created,
        // so what the two runs emit stays apart.
        MessageCapture messages;
        StdoutCapture out;
        c.run(dir, true);
        EXPECT_EQ(out.take(), QByteArray());
        EXPECT_EQ(messages.all().size(), 0);
    }

    MessageCapture messages;
    StdoutCapture out;
    c.run(dir, false);
    const QByteArray printed = out.take();
    // Printed cases end here, since the checks below need a captured debug message and these cases
    // must have none.
    if (c.channel == Channel::Stdout) {
        EXPECT_TRUE(printed.startsWith(c.start)) << printed.constData();
        EXPECT_EQ(messages.all().size(), 0);
        return;
    }
    EXPECT_EQ(printed, QByteArray());
    // A fatal check, because at(0) on an empty list would be out of range.
    ASSERT_EQ(messages.all().size(), 1);
    const CapturedMessage message = messages.all().at(0);
    EXPECT_EQ(message.type, QtDebugMsg);
    EXPECT_EQ(message.category, QStringLiteral("velt.cs"));
    EXPECT_TRUE(message.text.startsWith(QString::fromUtf8(c.start))) << message.text.toStdString();
    EXPECT_FALSE(message.hasContext);
}

TEST_P(LibraryMessages, AreFilteredByTheUsualLoggingRules)
{
    QLoggingCategory::setFilterRules(QStringLiteral("velt.cs.debug=false"));
    MessageCapture messages;
    StdoutCapture out;
    GetParam().run(dir, false);
    // Text printed to standard output is not subject to logging rules. It is taken and dropped
    // here, and only the debug messages are counted.
    out.take();
    EXPECT_EQ(messages.all().size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Operations, LibraryMessages, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });
