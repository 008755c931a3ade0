/*
 * Loads small template files with TemplateTools::loadTemplate and checks both what ends up in the
 * caller's list and how a fault is reported. The loader appends to the list, so templates finished
 * before a fault stay and the one being read is dropped. A caller that passes a FileError gets the
 * fault as data and no debug output; without one, the fault is written as a Qt message. The tests
 * keep the templates in a guard that deletes them.
 */
#include <Cs/Parameter.h>
#include <Cs/Template.h>
#include <Cs/TemplateTools.h>

#include "Capture.h"
#include "QtPrinters.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using KALDOR::VELT::Cs::FileError;
using KALDOR::VELT::Cs::Parameter;
using KALDOR::VELT::Cs::Template;
using KALDOR::VELT::Cs::TemplateTools;

namespace {

// Templates handed to the caller, deleted at the end of the test.
struct OwnedTemplates
{
    // Runs on every way out of a test, also when a failed ASSERT returns early, so the templates
    // loaded up to that point are deleted too.
    ~OwnedTemplates() { qDeleteAll(list); }
    QList<Template*> list;
};

QStringList names(const QList<Template*>& templates)
{
    QStringList result;
    for (const Template* t : templates)
        result << QString::fromUtf8(t->name());
    return result;
}

} // namespace

TEST(LoadTemplate, ReadsEveryTemplateOfAFile)
{
    TemplateTools tools;
    OwnedTemplates loaded;
    MessageCapture debug;
    FileError error;
    ASSERT_TRUE(tools.loadTemplate(QStringLiteral(VELT_TEST_DATA "/valid.tcmd"), loaded.list, &error));
    EXPECT_FALSE(error.hasError());
    EXPECT_EQ(debug.messages(), QStringList());
    // The second template has no name and is loaded all the same. ASSERT is needed here, as
    // first() below must not be called on an empty list.
    ASSERT_EQ(names(loaded.list), (QStringList{QStringLiteral("line"), QString()}));

    const Template* line = loaded.list.first();
    // No parent means that no parent object deletes the template as well, so the qDeleteAll in the
    // guard does not free it twice.
    EXPECT_EQ(line->parent(), nullptr);
    EXPECT_EQ(line->inteProperty("form_id"), 12);
    EXPECT_STREQ(line->textProperty("last_tpl"), "false");
    EXPECT_STREQ(line->textProperty("auto_repeat"), "false");
    ASSERT_EQ(line->parameters().size(), 3u);
    const Parameter* first = line->parameters()[0];
    EXPECT_EQ(first->type(), Parameter::Point);
    EXPECT_TRUE(first->isTrigger());
    EXPECT_STREQ(first->textProperty("dim"), "a@b");
    EXPECT_EQ(first->switchid(), 1);
    EXPECT_STREQ(first->textProperty("switch"), "on");
    EXPECT_EQ(line->parameters()[2]->type(), Parameter::Optgroup);
}

TEST(LoadTemplate, FaultyThirdTemplateIsDroppedAndTheFirstTwoStay)
{
    TemplateTools tools;
    OwnedTemplates loaded;
    // An entry from before the call shows that loading appends: it keeps index 0, and the file's
    // templates follow at 1 and 2.
    loaded.list << new Template("earlier");
    MessageCapture debug;
    FileError error;
    EXPECT_FALSE(tools.loadTemplate(QStringLiteral(VELT_TEST_DATA "/third_faulty.tcmd"), loaded.list, &error));
    EXPECT_EQ(names(loaded.list),
              (QStringList{QStringLiteral("earlier"), QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_EQ(loaded.list.at(1)->inteProperty("form_id"), 1);
    ASSERT_EQ(loaded.list.at(2)->parameters().size(), 1u);

    EXPECT_EQ(error.kind, FileError::ContentError);
    EXPECT_EQ(error.line, 16);
    EXPECT_EQ(error.column, 12);
    EXPECT_EQ(error.message, QStringLiteral("Unexpected element: bogus"));
    // The caller took the fault as data: no message.
    EXPECT_EQ(debug.messages(), QStringList());

    // The same file once more without a FileError: the fault now comes out as one message, which
    // names the file without its directory.
    OwnedTemplates again;
    EXPECT_FALSE(tools.loadTemplate(QStringLiteral(VELT_TEST_DATA "/third_faulty.tcmd"), again.list));
    EXPECT_EQ(debug.messages(),
              QStringList{QStringLiteral(
                  "An error has occurred while loading third_faulty.tcmd at line 16, column 12: Unexpected element: bogus")});
    EXPECT_FALSE(debug.sawContext());
}

TEST(LoadTemplate, IsLenientWhereTheCheckerIsStrict)
{
    QTemporaryDir dir;
    // The unknown property bogus, the word high for level and the template without a name are all
    // taken by loadTemplate, while checkTemplate turns the same file down.
    const QString path = writeFile(dir, QStringLiteral("lenient.tcmd"),
                                   "<templates><template name=\"t\">"
                                   "<property name=\"bogus\">x</property><property name=\"level\">high</property>"
                                   "<parameters><parameter type=\"Point\" luid=\"x\"/></parameters>"
                                   "</template><template/></templates>");
    TemplateTools tools;
    OwnedTemplates loaded;
    EXPECT_TRUE(tools.loadTemplate(path, loaded.list));
    ASSERT_EQ(loaded.list.size(), 2);
    EXPECT_STREQ(loaded.list.first()->textProperty("bogus"), "x");
    EXPECT_STREQ(loaded.list.first()->textProperty("level"), "high");
    EXPECT_FALSE(tools.checkTemplate(path));
}

TEST(LoadTemplate, UnreadableFileGoesToDebugOutput)
{
    QTemporaryDir dir;
    // The file is never created. The %s in its name must come through unchanged, which it would
    // not if the message were used as a printf format.
    const QString path = QDir(dir.path()).filePath(QStringLiteral("100%s.tcmd"));
    TemplateTools tools;
    OwnedTemplates loaded;
    MessageCapture debug;
    FileError error;
    EXPECT_FALSE(tools.loadTemplate(path, loaded.list, &error));
    EXPECT_TRUE(loaded.list.isEmpty());
    EXPECT_EQ(error.kind, FileError::OpenError);
    EXPECT_EQ(debug.messages(), QStringList());
    EXPECT_FALSE(tools.loadTemplate(path, loaded.list));
    EXPECT_EQ(debug.messages(), QStringList{QStringLiteral("Can not read file %1: No such file or directory").arg(path)});
}

TEST(LoadTemplate, BadInputFailsWithoutKeepingTheFaultyTemplate)
{
    // 4 MiB in one attribute name or value and 100000 nested elements: the load has to come back
    // with an error for both, without running out of stack.
    const QByteArray huge(4 * 1024 * 1024, 'y');
    const int depth = 100000;
    const struct
    {
        const char* name;
        QByteArray content;
        // How many templates are in the list after the failed load, that is, those closed before
        // the fault: 1 for broken xml, where a is complete and b is not.
        int kept;
        const char* message;
    } cases[] = {
        {"wrong root", "<actions><template name=\"a\"/></actions>", 0, "Unexpected element actions"},
        {"wrong child of root", "<templates><template name=\"a\"/><tpl/></templates>", 1, "Unexpected element tpl"},
        {"unknown attribute", "<templates><template name=\"a\" id=\"1\"/></templates>", 0,
         "Unexpected attribute: id"},
        {"broken xml", "<templates><template name=\"a\"></template><template name=\"b\"></templates>", 1,
         "Opening and ending tag mismatch."},
        {"not xml", "{\"templates\": []}", 0, "Start tag expected."},
        {"empty file", "", 0, "Premature end of document."},
        {"deep nesting",
         "<templates><template name=\"a\"><property name=\"p\">" + QByteArray("<a>").repeated(depth)
             + QByteArray("</a>").repeated(depth) + "</property></template></templates>",
         0, "Unexpected element: a"},
        {"huge attribute",
         "<templates><template name=\"a\"/><template name=\"b\"><parameters><parameter h=\"" + huge
             + "\"/></parameters></template></templates>",
         1, "Unexpected attribute: h"},
    };
    QTemporaryDir dir;
    TemplateTools tools;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, so each case starts with an empty list and kept counts its own
        // templates only.
        OwnedTemplates loaded;
        MessageCapture debug;
        FileError error;
        EXPECT_FALSE(tools.loadTemplate(writeFile(dir, QStringLiteral("bad.tcmd"), c.content), loaded.list, &error));
        EXPECT_EQ(loaded.list.size(), c.kept);
        EXPECT_EQ(error.message, QString::fromUtf8(c.message));
        EXPECT_EQ(debug.messages(), QStringList());
    }
}
