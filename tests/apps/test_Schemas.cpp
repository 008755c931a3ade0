// The XML schemas against the library: the template schema must agree with
// the strict checker on which files are valid, and files the library writes
// must be valid under the action, map, shortcut and layout schemas.

#include "QtPrinters.h"
#include "TestFiles.h"
#include "ToolRun.h"

#include <Cs/ActionPool.h>
#include <Cs/FileError.h>
#include <Cs/ShortcutScheme.h>
#include <Cs/TemplateTools.h>
#include <Cs/UiLayout.h>
#include <Cs/UiLayoutChanges.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QScopedPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace KALDOR::VELT::Cs;

namespace {

// Asks xmllint for a verdict on XML files under the project's schemas and holds it against the
// library's own reader of the same format. Table cases are written to a temporary directory by the
// SchemaTest fixture, then linted and loaded, and the two answers are compared. Where a reader
// knows rules that a schema cannot state, the Rule of the case says how far the answers may
// differ. Further tests lint stored examples and files that the library has just saved. Without
// xmllint the tests are skipped.
const QString Source = QStringLiteral(VELT_SOURCE_DIR);
// Empty when the tool is not installed; each test looks at this before it calls lint().
const QString Xmllint = QStringLiteral(XMLLINT_PATH);

// The tests compare these values directly. Malformed is kept apart from Invalid because a file
// that is not XML says nothing about a schema.
enum class Lint { Valid, Invalid, Malformed };

// xmllint's verdict; exit code 3 is a validity error, 1 a well-formedness
// error. Anything else (a schema that does not compile, say) fails the test.
Lint lint(const QString& file, const QString& schema = QString())
{
    // Keeps xmllint from printing the parsed document.
    QStringList arguments{QStringLiteral("--noout")};
    // Without a schema only well-formedness is tested. A schema's path is given relative to the
    // source directory.
    if (!schema.isEmpty())
        arguments << QStringLiteral("--schema") << QDir(Source).filePath(schema);
    const ToolRun run = runTool(Xmllint, arguments << file);
    if (run.exitCode == 0)
        return Lint::Valid;
    if (run.exitCode == 3)
        return Lint::Invalid;
    // ADD_FAILURE records the failure and goes on, so the Malformed returned below cannot hide a
    // broken schema or a missing file, even from a caller that passes over malformed files.
    if (run.exitCode != 1)
        ADD_FAILURE() << "xmllint ended with " << run.exitCode << ": " << qPrintable(run.err);
    return Lint::Malformed;
}

// Rules of the checker that XML Schema 1.0 cannot express, so that the
// schema accepts a file the checker refuses; all but the last are rules that
// depend on the name attribute of a property (a co-occurrence constraint):
// - the value rule of each property name ("property value error: VALUE";
//   the same text with "parameter" is the rule of the parameter attributes,
//   which the schema does express);
// - <string> items under the parameter property "dim" only ("Unexpected
//   element: string");
// - a value for every parameter property: the content that allows "dim" its
//   items cannot also demand text ("empty value for property: NAME"; the
//   template properties, which the schema does hold to it, give the same
//   message);
// - the application's parse functions ("options parsing error").
bool isBeyondTheSchema(const QString& message)
{
    // Messages that end in a value or a name are matched by their start, the others as a whole.
    // The exact text with "parameter" is taken out first, because that rule concerns attributes
    // and the schema must hold to it.
    return (message.startsWith(QLatin1String("property value error: "))
            && message != QLatin1String("property value error: parameter"))
        || message == QLatin1String("Unexpected element: string")
        || message.startsWith(QLatin1String("empty value for property: "))
        || message == QLatin1String("options parsing error");
}

// The tables below use the first two, since a written case knows which rule it breaks. ByMessage
// serves files collected from directories, where only the checker's message can tell.
enum class Rule {
    Expressible, // the schema and the checker must agree
    Beyond,      // the schema must accept what the checker accepts, and may accept more
    ByMessage,   // as Beyond when the checker's message names a rule beyond the schema
};

// Holds the schema's verdict on one file against the checker's.
void expectAgreement(const QString& file, Rule rule)
{
    // Adds the file's path to each failure reported below, which matters when one test walks many
    // files.
    SCOPED_TRACE(qPrintable(file));
    // Linted without a schema first, so that bad XML is told apart from a file that merely breaks
    // the schema.
    if (lint(file) == Lint::Malformed)
        return; // the checker's XML reader and libxml2 word these differently
    FileError error;
    // The schema is that of cstool check, which knows the command line's
    // own properties.
    TemplateTools tools;
    tools.setCommandLineProperties(true);
    // On a refusal the error's message decides the ByMessage case further down.
    const bool checked = tools.checkTemplate(file, &error);
    const Lint schema = lint(file, QStringLiteral("schemas/templates.xsd"));
    if (checked) {
        // Holds under every rule: the schema may be looser than the checker, but never stricter.
        EXPECT_EQ(schema, Lint::Valid) << "the checker accepts it, the schema does not";
    } else if (rule == Rule::Expressible || (rule == Rule::ByMessage && !isBeyondTheSchema(error.message))) {
        // Not reached for a refused file under Rule::Beyond, where either verdict passes. A
        // "level" property with the value "x", for instance, is refused by the checker and may be
        // valid or invalid for the schema.
        EXPECT_EQ(schema, Lint::Invalid) << "the checker reports " << qPrintable(error.message)
                                         << ", the schema accepts it";
    }
}

// Searches subdirectories as well and matches only *.tcmd. The iterator promises no order, so the
// list is sorted to keep runs and their failures comparable. A directory without such files gives
// an empty list.
QStringList templateFilesBelow(const QString& directory)
{
    QStringList files;
    QDirIterator it(directory, {QStringLiteral("*.tcmd")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// Valid values by rule, to write every property of the vocabulary once.
QString everyProperty(const QStringList& names, const QString& value)
{
    // One property element per name, each with the same value and a line of its own. Both
    // placeholders are filled by a single arg() call, so a percent sign in a name would not be
    // taken for the second one.
    QString text;
    for (const QString& name : names)
        text += QStringLiteral("<property name=\"%1\">%2</property>\n").arg(name, value);
    return text;
}

// Puts the body into the root element as it stands, so the caller escapes what XML needs escaped.
// An empty body gives a root with no elements.
QString templateFile(const QString& body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<templates>\n%1\n</templates>\n").arg(body);
}

// Wraps the text in one named template with one list of parameters, the smallest file in which a
// parameter can stand.
QString parameterFile(const QString& parameters)
{
    return templateFile(QStringLiteral("<template name=\"t\"><parameters>%1</parameters></template>").arg(parameters));
}

// Shared by the template, shortcut and layout tables. It does not say whether the file is valid:
// the reader decides that while the test runs, and the schema has to follow.
struct SchemaCase
{
    // Becomes the end of the test's name, so it must be unique within its table and made of
    // letters and digits.
    const char* name;
    // The text of the whole file, root element included, so that a case can also try a wrong root.
    QString content;
    // Rows that leave this out demand full agreement.
    Rule rule = Rule::Expressible;
};

// Lets GoogleTest report a case by its name instead of its bytes or its whole XML text.
void PrintTo(const SchemaCase& c, std::ostream* os)
{
    *os << c.name;
}

// A table of files written from text, each checked with xmllint.
template<typename Case>
class SchemaTest : public ::testing::TestWithParam<Case>
{
protected:
    // Runs before every case of the tables. A skip or a fatal failure here keeps the test's body
    // from running, so the bodies need no check of their own.
    void SetUp() override
    {
        if (Xmllint.isEmpty())
            GTEST_SKIP() << "xmllint (Debian package libxml2-utils) is not installed";
        ASSERT_TRUE(m_dir.isValid());
    }

    // Writes `content` to the file `name` of a fresh folder; its path.
    QString write(const QString& name, const QString& content)
    {
        // The text goes out as UTF-8, the encoding that the XML declarations made by the helpers
        // here announce.
        return writeFile(m_dir, name, content.toUtf8());
    }

private:
    // GoogleTest builds a new fixture for each case, so every case has its own directory and the
    // fixed file names in the tests never collide. The directory goes away with the fixture.
    QTemporaryDir m_dir;
};

using TemplateSchema = SchemaTest<SchemaCase>;

} // namespace

TEST_P(TemplateSchema, AgreesWithTheStrictChecker)
{
    expectAgreement(write(QStringLiteral("case.tcmd"), GetParam().content), GetParam().rule);
}

// The value for the property groups that the table fills with plain text, as opposed to its
// numbers and switches.
static const QString TemplateText = QStringLiteral("x");

// A row passes when schema and checker agree, whichever way they decide, so a case name such as
// "BlankDimItem" describes the input and not the verdict. The luid rows sit at the limits of a
// 32-bit int: 2147483648 is one more than the largest, -2147483648 is exactly the smallest. The
// four rows marked Rule::Beyond break rules that the schema may let through.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateSchema,
    ::testing::Values(
        SchemaCase{"EmptyRoot", templateFile(QString())},
        SchemaCase{"OtherRoot", QStringLiteral("<template name=\"a\"/>")},
        SchemaCase{"RootAttributesAreNotRead",
                   QStringLiteral("<templates version=\"2\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                  "xsi:noNamespaceSchemaLocation=\"templates.xsd\"><template name=\"a\"/></templates>")},
        SchemaCase{"OtherChildOfRoot", templateFile(QStringLiteral("<macro/>"))},
        SchemaCase{"TextBetweenElements",
                   templateFile(QStringLiteral("note<template name=\"a\">t<parameters>t<parameter>t</parameter></parameters></template>"))},
        SchemaCase{"EmptyTemplateName", templateFile(QStringLiteral("<template name=\"\"/>"))},
        SchemaCase{"TemplateWithoutAttributes", templateFile(QStringLiteral("<template/>"))},
        SchemaCase{"TemplateWithTwoAttributes", templateFile(QStringLiteral("<template name=\"a\" id=\"b\"/>"))},
        SchemaCase{"TemplateWithOtherAttribute", templateFile(QStringLiteral("<template id=\"b\"/>"))},
        SchemaCase{"OtherChildOfTemplate", templateFile(QStringLiteral("<template name=\"a\"><option/></template>"))},
        SchemaCase{"EveryTemplateProperty",
                   templateFile(QStringLiteral("<template name=\"a\">%1%2%3%4</template>")
                                    .arg(everyProperty({QStringLiteral("echo"), QStringLiteral("echo_obj"), QStringLiteral("function"),
                                                        QStringLiteral("validate"), QStringLiteral("init_after"), QStringLiteral("term"),
                                                        QStringLiteral("custom"), QStringLiteral("init"), QStringLiteral("multi_cmd"),
                                                        QStringLiteral("partial_echo_obj")},
                                                       TemplateText),
                                         everyProperty({QStringLiteral("form_id"), QStringLiteral("icon_id"), QStringLiteral("parent_echo"),
                                                        QStringLiteral("parent_form"), QStringLiteral("ref_id"), QStringLiteral("level"),
                                                        QStringLiteral("scope"), QStringLiteral("no_ftr"), QStringLiteral("no_nest")},
                                                       QStringLiteral(" -12 ")),
                                         everyProperty({QStringLiteral("repeatable"), QStringLiteral("last_tpl"), QStringLiteral("child"),
                                                        QStringLiteral("shade_echo"), QStringLiteral("show_tol"), QStringLiteral("mod_entity"),
                                                        QStringLiteral("lookup"), QStringLiteral("rt_echo"), QStringLiteral("auto_reduce")},
                                                       QStringLiteral("false")),
                                         everyProperty({QStringLiteral("auto_repeat")}, QStringLiteral("off"))))},
        SchemaCase{"UnknownTemplateProperty", templateFile(QStringLiteral("<template name=\"a\"><property name=\"colour\">red</property></template>"))},
        SchemaCase{"BlankTemplatePropertyValue", templateFile(QStringLiteral("<template name=\"a\"><property name=\"echo\">  </property></template>"))},
        SchemaCase{"UnknownPropertyWithoutValue", templateFile(QStringLiteral("<template name=\"a\"><property name=\"unknown\"/></template>"))},
        SchemaCase{"PropertyWithoutName", templateFile(QStringLiteral("<template name=\"a\"><property>x</property></template>"))},
        SchemaCase{"PropertyWithEmptyName", templateFile(QStringLiteral("<template name=\"a\"><property name=\"\">x</property></template>"))},
        SchemaCase{"PropertyWithTwoAttributes", templateFile(QStringLiteral("<template name=\"a\"><property name=\"echo\" id=\"1\">x</property></template>"))},
        SchemaCase{"ElementInTemplateProperty", templateFile(QStringLiteral("<template name=\"a\"><property name=\"echo\"><b/>x</property></template>"))},
        SchemaCase{"TemplatePropertyBreaksItsRule", templateFile(QStringLiteral("<template name=\"a\"><property name=\"level\">x</property></template>")), Rule::Beyond},
        SchemaCase{"CommentSplitsAValue", templateFile(QStringLiteral("<template name=\"a\"><property name=\"form_id\">x<!-- -->12</property></template>"))},
        SchemaCase{"ParametersAttributesAreNotRead", parameterFile(QString()).replace(QStringLiteral("<parameters>"), QStringLiteral("<parameters id=\"p\">"))},
        SchemaCase{"OtherChildOfParameters", parameterFile(QStringLiteral("<param/>"))},
        SchemaCase{"ParameterWithoutAttributes", parameterFile(QStringLiteral("<parameter/>"))},
        SchemaCase{"EveryParameterType",
                   parameterFile(QStringLiteral("<parameter luid=\"1\" type=\"null\"/><parameter type=\"string\"/><parameter type=\"number\"/>"
                                                "<parameter type=\"distance\"/><parameter type=\"angle\"/><parameter type=\"point\"/>"
                                                "<parameter type=\"entity\"/><parameter type=\"option\"/><parameter type=\"continue\"/>"
                                                "<parameter type=\"form\"/><parameter type=\"window\"/><parameter type=\"command\"/>"
                                                "<parameter type=\"pin\"/><parameter type=\"optgroup\"/>"))},
        SchemaCase{"EveryParameterAttribute",
                   parameterFile(QStringLiteral("<parameter luid=\" +7 \" type=\"point\" description=\"\" trigger=\"true\" checker=\"false\"/>"))},
        SchemaCase{"LuidNotANumber", parameterFile(QStringLiteral("<parameter luid=\"a\"/>"))},
        SchemaCase{"LuidBeyondInt", parameterFile(QStringLiteral("<parameter luid=\"2147483648\"/>"))},
        SchemaCase{"LuidSmallestInt", parameterFile(QStringLiteral("<parameter luid=\"-2147483648\"/>"))},
        SchemaCase{"TypeInCapitals", parameterFile(QStringLiteral("<parameter type=\"Point\"/>"))},
        SchemaCase{"TriggerInCapitals", parameterFile(QStringLiteral("<parameter trigger=\"True\"/>"))},
        SchemaCase{"CheckerWithBlank", parameterFile(QStringLiteral("<parameter checker=\"true \"/>"))},
        SchemaCase{"OtherParameterAttribute", parameterFile(QStringLiteral("<parameter id=\"1\"/>"))},
        SchemaCase{"OtherChildOfParameter", parameterFile(QStringLiteral("<parameter><prompt/></parameter>"))},
        SchemaCase{"EveryParameterProperty",
                   parameterFile(QStringLiteral("<parameter>%1%2%3%4</parameter>")
                                     .arg(everyProperty({QStringLiteral("list"), QStringLiteral("next"), QStringLiteral("cif"),
                                                         QStringLiteral("comp"), QStringLiteral("page_fld")},
                                                        QStringLiteral("3")),
                                          everyProperty({QStringLiteral("mod_entity"), QStringLiteral("disable_hi")}, QStringLiteral("true")),
                                          everyProperty({QStringLiteral("dim"), QStringLiteral("prompt"), QStringLiteral("format"),
                                                         QStringLiteral("callback"), QStringLiteral("template"), QStringLiteral("append"),
                                                         QStringLiteral("modify"), QStringLiteral("unpick"), QStringLiteral("selected"),
                                                         QStringLiteral("info_id")},
                                                        TemplateText),
                                          everyProperty({QStringLiteral("options"), QStringLiteral("switch")}, QStringLiteral("2,Close"))))},
        SchemaCase{"UnknownParameterProperty", parameterFile(QStringLiteral("<parameter><property name=\"colour\">x</property></parameter>"))},
        SchemaCase{"TemplatePropertyOnAParameter", parameterFile(QStringLiteral("<parameter><property name=\"echo\">x</property></parameter>"))},
        SchemaCase{"BlankParameterPropertyValue", parameterFile(QStringLiteral("<parameter><property name=\"prompt\">\n</property></parameter>")), Rule::Beyond},
        SchemaCase{"ParameterPropertyBreaksItsRule", parameterFile(QStringLiteral("<parameter><property name=\"list\">many</property></parameter>")), Rule::Beyond},
        SchemaCase{"DimItems", parameterFile(QStringLiteral("<parameter><property name=\"dim\"><string>a</string> <string>b</string></property></parameter>"))},
        SchemaCase{"DimItemsAndText", parameterFile(QStringLiteral("<parameter><property name=\"dim\"><string>a</string>b</property></parameter>"))},
        SchemaCase{"BlankDimItem", parameterFile(QStringLiteral("<parameter><property name=\"dim\"><string> </string></property></parameter>"))},
        SchemaCase{"ElementInDimItem", parameterFile(QStringLiteral("<parameter><property name=\"dim\"><string><b/></string></property></parameter>"))},
        SchemaCase{"ItemOutsideDim", parameterFile(QStringLiteral("<parameter><property name=\"prompt\"><string>a</string></property></parameter>")), Rule::Beyond},
        SchemaCase{"ElementInParameterProperty", parameterFile(QStringLiteral("<parameter><property name=\"prompt\"><b/></property></parameter>"))}),
    [](const ::testing::TestParamInfo<SchemaCase>& info) { return std::string(info.param.name); });

TEST(TemplateSchemaFiles, AgreesWithTheStrictCheckerOnFixturesAndExamples)
{
    // A plain TEST has no SchemaTest fixture, so the skip is repeated here; it returns from the
    // test at once.
    if (Xmllint.isEmpty())
        GTEST_SKIP() << "xmllint (Debian package libxml2-utils) is not installed";
    // Everything is collected before anything is checked, so one list serves the four directories.
    QStringList files;
    for (const QString& directory : {QStringLiteral("tests/templates/data"), QStringLiteral("tests/tools/data"),
                                     QStringLiteral("tests/apps/data"), QStringLiteral("examples/templates")})
        files << templateFilesBelow(QDir(Source).filePath(directory));
    // With no files the loop would pass without checking anything, for example after a directory
    // was renamed.
    ASSERT_FALSE(files.isEmpty());
    // qAsConst keeps the loop from detaching the list, which is not const. The files were not
    // written for one rule each, so the checker's message decides how strict the comparison is.
    for (const QString& file : qAsConst(files))
        expectAgreement(file, Rule::ByMessage);
}

// Stricter than the comparison above, which is also content when both sides refuse a file: the
// examples have to be valid.
TEST(TemplateSchemaFiles, ExamplesAreValid)
{
    if (Xmllint.isEmpty())
        GTEST_SKIP() << "xmllint (Debian package libxml2-utils) is not installed";
    for (const QString& file : templateFilesBelow(QDir(Source).filePath(QStringLiteral("examples/templates"))))
        EXPECT_EQ(lint(file, QStringLiteral("schemas/templates.xsd")), Lint::Valid) << qPrintable(file);
}

namespace {

// Has no Rule, because the map schema must agree with the reader in every case.
struct MapCase
{
    const char* name;
    // The text of the whole file. Most rows build it with mapFile(); those about the root element
    // spell it out.
    QString entries;
};

void PrintTo(const MapCase& c, std::ostream* os)
{
    *os << c.name;
}

// The root carries the name and version attributes, and the entries are inserted unescaped.
// RootAttributesAreNotRead replaces this root to show that other attributes change nothing for the
// reader.
QString mapFile(const QString& entries)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<maps name=\"Pravon\" version=\"Pravon 23.10\">\n%1\n</maps>\n")
        .arg(entries);
}

using MapSchema = SchemaTest<MapCase>;

} // namespace

// Unlike the template schema, the map schema can say all that the map
// reader checks.
TEST_P(MapSchema, AgreesWithTheMapReader)
{
    // The file is called just ".map", the same name as the map stored with the example templates.
    const QString file = write(QStringLiteral(".map"), GetParam().entries);
    // Each row has to be well-formed XML. A slip in the table would otherwise be reported as a
    // disagreement between schema and reader.
    ASSERT_NE(lint(file), Lint::Malformed);

    // Filled by the reader but not looked at; this test is only about acceptance.
    QHash<QString, QString> map;
    FileError error;
    TemplateTools tools;
    const bool read = tools.loadMap(file, map, &error);
    // Both directions are covered by one comparison: a file that was read must be Valid, a refused
    // one exactly Invalid.
    EXPECT_EQ(lint(file, QStringLiteral("schemas/maps.xsd")), read ? Lint::Valid : Lint::Invalid)
        << "the reader says " << (read ? "valid" : qPrintable(error.message));
}

// The rows vary one thing at a time from AsWritten. The values ".y.tcmd", "sub/x.tcmd" and ".."
// probe what counts as a plain file name: a leading dot, a directory part, and a step out of the
// directory. KeyTwice repeats a key with a different value.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapSchema,
    ::testing::Values(
        MapCase{"AsWritten", mapFile(QStringLiteral("<map key=\"a\" value=\"x.tcmd\"/><map key=\"b\" value=\".y.tcmd\"/>"))},
        MapCase{"NoEntries", mapFile(QString())},
        MapCase{"RootAttributesAreNotRead", QStringLiteral("<maps format=\"2\"><map key=\"a\" value=\"x.tcmd\"/></maps>")},
        MapCase{"OtherRoot", QStringLiteral("<map key=\"a\" value=\"x.tcmd\"/>")},
        MapCase{"OtherChild", mapFile(QStringLiteral("<entry key=\"a\" value=\"x.tcmd\"/>"))},
        MapCase{"OtherAttribute", mapFile(QStringLiteral("<map key=\"a\" value=\"x.tcmd\" id=\"1\"/>"))},
        MapCase{"NoValue", mapFile(QStringLiteral("<map key=\"a\"/>"))},
        MapCase{"EmptyKey", mapFile(QStringLiteral("<map key=\"\" value=\"x.tcmd\"/>"))},
        MapCase{"ValueWithDirectory", mapFile(QStringLiteral("<map key=\"a\" value=\"sub/x.tcmd\"/>"))},
        MapCase{"ValueOutsideTheDirectory", mapFile(QStringLiteral("<map key=\"a\" value=\"..\"/>"))},
        MapCase{"ContentOfEntriesIsPassedOver", mapFile(QStringLiteral("t<map key=\"a\" value=\"x.tcmd\">t<b/></map>"))},
        MapCase{"KeyTwice", mapFile(QStringLiteral("<map key=\"a\" value=\"x.tcmd\"/><map key=\"a\" value=\"y.tcmd\"/>"))}),
    [](const ::testing::TestParamInfo<MapCase>& info) { return std::string(info.param.name); });

// Goes the other way from the tables: no reader is asked, and the stored examples and freshly
// saved files simply have to be valid.
TEST(ActionAndMapSchemas, AcceptTheExamplesAndWhatTheLibraryWrites)
{
    if (Xmllint.isEmpty())
        GTEST_SKIP() << "xmllint (Debian package libxml2-utils) is not installed";
    const QDir actions(QDir(Source).filePath(QStringLiteral("examples/actions")));
    // entryList() gives bare names, so each is turned into a path again for xmllint, while the
    // failure message keeps the short name.
    for (const QString& name : actions.entryList({QStringLiteral("*.vcui")}, QDir::Files))
        EXPECT_EQ(lint(actions.filePath(name), QStringLiteral("schemas/actions.xsd")), Lint::Valid) << qPrintable(name);
    EXPECT_EQ(lint(QDir(Source).filePath(QStringLiteral("examples/templates/.map")), QStringLiteral("schemas/maps.xsd")), Lint::Valid);

    // Every type, with the elements the writer adds for it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The scoped pointer deletes the pool when the test ends, also when an ASSERT leaves it early.
    QScopedPointer<ActionPool> pool(ActionPool::fromFolder(actions.path()));
    // An empty pool would save a file without actions, and its being valid would prove nothing
    // about the writer.
    ASSERT_FALSE(pool->actions().isEmpty());
    const QString saved = dir.filePath(QStringLiteral("saved.vcui"));
    // Fatal, because xmllint would otherwise be started on a file that may not exist.
    ASSERT_TRUE(pool->save(saved));
    EXPECT_EQ(lint(saved, QStringLiteral("schemas/actions.xsd")), Lint::Valid);

    const QString map = dir.filePath(QStringLiteral(".map"));
    TemplateTools tools;
    // The values are given as full paths, although the reader's table has a case for a value with
    // a directory in it. The check below shows that what the writer makes of them satisfies the
    // schema.
    ASSERT_TRUE(tools.saveMap(map, {{QStringLiteral("a"), QStringLiteral("/d/x.tcmd")}, {QStringLiteral("b"), QStringLiteral("/d/y.tcmd")}}));
    EXPECT_EQ(lint(map, QStringLiteral("schemas/maps.xsd")), Lint::Valid);
}

namespace {

// Same pattern as mapFile(), with the root element of a shortcut scheme. The entries are inserted
// as they stand.
QString shortcutFile(const QString& entries)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Shortcuts name=\"Pravon\" version=\"Pravon 23.10\">\n%1\n</Shortcuts>\n")
        .arg(entries);
}

using ShortcutSchema = SchemaTest<SchemaCase>;

} // namespace

// The schema holds to the reader's structure; key names and the number of
// chords are beyond it.
TEST_P(ShortcutSchema, AgreesWithTheSchemeReader)
{
    // Refers to the parameter that GoogleTest keeps for the whole test, so the text is not copied.
    const SchemaCase& c = GetParam();
    const QString file = write(QStringLiteral("x.vkeys"), c.content);
    // Stops on a row that is not XML, since neither branch below could then be met for the right
    // reason.
    ASSERT_NE(lint(file), Lint::Malformed);

    ShortcutScheme scheme;
    FileError error;
    // Only success matters here; the shortcuts that were read are not compared.
    const bool read = scheme.load(file, &error);
    const Lint schema = lint(file, QStringLiteral("schemas/shortcuts.xsd"));
    // Narrower than Rule::Beyond in expectAgreement(): when the reader refuses, the schema must
    // accept. A row such as "Ctrl+Ctrl+A" therefore fails once the schema starts to refuse it,
    // which tells the maintainer that the rule has become expressible.
    if (c.rule == Rule::Beyond && !read)
        EXPECT_EQ(schema, Lint::Valid) << "a rule beyond the schema: " << qPrintable(error.message);
    else
        EXPECT_EQ(schema, read ? Lint::Valid : Lint::Invalid) << "the reader says " << (read ? "valid" : qPrintable(error.message));
}

// AsWritten has both forms of an entry, one with a sequence of two chords and one without any
// keys. BlankAction differs from EmptyAction by holding only blanks and a tab. The last three rows
// break rules about the key text itself: a repeated modifier, an unknown key, and five chords
// where a QKeySequence holds four at most.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortcutSchema,
    ::testing::Values(
        SchemaCase{"AsWritten", shortcutFile(QStringLiteral("<Shortcut action=\"ID_A\">Ctrl+K, Ctrl+C</Shortcut><Shortcut action=\"ID_B\"/>")), Rule::Expressible},
        SchemaCase{"NoEntries", shortcutFile(QString()), Rule::Expressible},
        SchemaCase{"OtherRoot", QStringLiteral("<Keys/>"), Rule::Expressible},
        SchemaCase{"OtherChild", shortcutFile(QStringLiteral("<Key action=\"ID_A\">A</Key>")), Rule::Expressible},
        SchemaCase{"OtherRootAttribute", QStringLiteral("<Shortcuts owner=\"me\"/>"), Rule::Expressible},
        SchemaCase{"OtherAttribute", shortcutFile(QStringLiteral("<Shortcut action=\"ID_A\" when=\"x\">A</Shortcut>")), Rule::Expressible},
        SchemaCase{"NoAction", shortcutFile(QStringLiteral("<Shortcut>A</Shortcut>")), Rule::Expressible},
        SchemaCase{"EmptyAction", shortcutFile(QStringLiteral("<Shortcut action=\"\">A</Shortcut>")), Rule::Expressible},
        SchemaCase{"ActionTwice", shortcutFile(QStringLiteral("<Shortcut action=\"ID_A\">A</Shortcut><Shortcut action=\"ID_A\">B</Shortcut>")), Rule::Expressible},
        SchemaCase{"ChildElement", shortcutFile(QStringLiteral("<Shortcut action=\"ID_A\">A<b/></Shortcut>")), Rule::Expressible},
        SchemaCase{"TextBetweenEntries", shortcutFile(QStringLiteral("<Shortcut action=\"ID_A\">A</Shortcut>Ctrl+B")), Rule::Expressible},
        SchemaCase{"BlankAction", shortcutFile(QStringLiteral("<Shortcut action=\" \t \">A</Shortcut>")), Rule::Expressible},
        SchemaCase{"ModifierTwice", shortcutFile(QStringLiteral("<Shortcut action=\"ID_A\">Ctrl+Ctrl+A</Shortcut>")), Rule::Beyond},
        SchemaCase{"UnknownKey", shortcutFile(QStringLiteral("<Shortcut action=\"ID_A\">Ctrl+Foo</Shortcut>")), Rule::Beyond},
        SchemaCase{"FiveChords", shortcutFile(QStringLiteral("<Shortcut action=\"ID_A\">A, B, C, D, E</Shortcut>")), Rule::Beyond}),
    [](const ::testing::TestParamInfo<SchemaCase>& info) { return std::string(info.param.name); });

TEST(ShortcutSchemaFiles, AcceptTheExamplesAndWhatTheLibraryWrites)
{
    if (Xmllint.isEmpty())
        GTEST_SKIP() << "xmllint (Debian package libxml2-utils) is not installed";
    const QDir examples(QDir(Source).filePath(QStringLiteral("examples/shortcuts")));
    // Kept in a const list, so the loop below reads it without detaching.
    const QStringList files = examples.entryList({QStringLiteral("*.vkeys")}, QDir::Files);
    // Not fatal: the check of the saved scheme further down is worth running even without
    // examples.
    EXPECT_FALSE(files.isEmpty());
    for (const QString& name : files)
        EXPECT_EQ(lint(examples.filePath(name), QStringLiteral("schemas/shortcuts.xsd")), Lint::Valid) << qPrintable(name);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ShortcutScheme scheme;
    // Two chords, Ctrl+< and then F2. The "<" has to be escaped in XML, so this also tries the
    // writer's escaping.
    scheme.setShortcut(QStringLiteral("ID_A"), QKeySequence(QStringLiteral("Ctrl+<, F2")));
    // An empty sequence tries the entry of an action that has no keys.
    scheme.setShortcut(QStringLiteral("ID_B"), QKeySequence());
    const QString saved = dir.filePath(QStringLiteral("saved.vkeys"));
    ASSERT_TRUE(scheme.save(saved));
    EXPECT_EQ(lint(saved, QStringLiteral("schemas/shortcuts.xsd")), Lint::Valid);
}

namespace {

// Uses the name "n" and version 1, the same values that changesFile() gives as its layout and
// base.
QString layoutFile(const QString& containers)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Layout name=\"n\" version=\"1\">\n%1\n</Layout>\n")
        .arg(containers);
}

// The root of a changes file, which names the layout it applies to and the version it starts from.
// Both kinds of file are checked against one schema.
QString changesFile(const QString& entries)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LayoutChanges layout=\"n\" base=\"1\">\n%1\n</LayoutChanges>\n")
        .arg(entries);
}

using LayoutSchema = SchemaTest<SchemaCase>;

} // namespace

// One schema for both roots; it holds to the readers' structure, and leaves
// them the rules beyond XML Schema 1.0 (Rule::Beyond).
TEST_P(LayoutSchema, AgreesWithTheLayoutReaders)
{
    const SchemaCase& c = GetParam();
    const QString file = write(QStringLiteral("x.vlayout"), c.content);
    // As in the other tables, a row that is not well-formed is a mistake in the table and ends the
    // test here.
    ASSERT_NE(lint(file), Lint::Malformed);

    FileError error;
    UiLayout layout;
    UiLayoutChanges changes;
    // Both kinds share one file suffix, so the reader is chosen by the root element's text. A root
    // written "<Layout name=" does not contain "<LayoutChanges", so it goes to the layout reader,
    // as would a file with neither root.
    const bool read = c.content.contains(QLatin1String("<LayoutChanges")) ? changes.load(file, &error) : layout.load(file, &error);
    const Lint schema = lint(file, QStringLiteral("schemas/layout.xsd"));
    // As for shortcuts, a refusal by the reader under Rule::Beyond requires the schema to accept.
    // Two separators in a row are an example: each is allowed in a toolbar, and only their
    // sequence is refused.
    if (c.rule == Rule::Beyond && !read)
        EXPECT_EQ(schema, Lint::Valid) << "a rule beyond the schema: " << qPrintable(error.message);
    else
        EXPECT_EQ(schema, read ? Lint::Valid : Lint::Invalid) << "the reader says " << (read ? "valid" : qPrintable(error.message));
}

// Rows up to SecondRibbon are layouts, those from EveryChange on are changes files. Several rows
// come in pairs that mark the edge of a rule: ActionTwiceInASubmenu repeats an action inside one
// menu, ActionInMenuAndSubmenu has it once in each of two; IdTwiceAcrossKinds repeats an id
// between siblings, IdTwiceNested between parent and child. IdOfAnAction gives a container an id
// that looks like an action's name, and AddOfAContainer does the reverse.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutSchema,
    ::testing::Values(
        SchemaCase{"AsWritten", layoutFile(QStringLiteral("<Menu id=\"m\" title=\"&amp;M\"><Action name=\"ID_A\"/><Separator/><Menu id=\"s\"/></Menu>"
                                                          "<Ribbon id=\"r\"><Tab id=\"t\"><Group id=\"g\" hidden=\"true\"><Action name=\"ID_A\" size=\"large\"/></Group></Tab></Ribbon>"
                                                          "<Toolbar id=\"b\"><Separator/><Action name=\"ID_A\"/></Toolbar>")), Rule::Expressible},
        SchemaCase{"Empty", layoutFile(QString()), Rule::Expressible},
        SchemaCase{"NoVersion", QStringLiteral("<Layout name=\"n\"/>"), Rule::Expressible},
        SchemaCase{"BadVersion", QStringLiteral("<Layout name=\"n\" version=\"+1\"/>"), Rule::Expressible},
        SchemaCase{"OtherElement", layoutFile(QStringLiteral("<Panel id=\"p\"/>")), Rule::Expressible},
        SchemaCase{"OtherAttribute", layoutFile(QStringLiteral("<Menu id=\"m\" icon=\"x\"/>")), Rule::Expressible},
        SchemaCase{"NoId", layoutFile(QStringLiteral("<Menu/>")), Rule::Expressible},
        SchemaCase{"IdOfAnAction", layoutFile(QStringLiteral("<Menu id=\"ID_M\"/>")), Rule::Expressible},
        SchemaCase{"IdTwiceAcrossKinds", layoutFile(QStringLiteral("<Menu id=\"x\"/><Toolbar id=\"x\"/>")), Rule::Expressible},
        SchemaCase{"IdTwiceNested", layoutFile(QStringLiteral("<Menu id=\"x\"><Menu id=\"x\"/></Menu>")), Rule::Expressible},
        SchemaCase{"ActionName", layoutFile(QStringLiteral("<Menu id=\"m\"><Action name=\"LINE\"/></Menu>")), Rule::Expressible},
        SchemaCase{"ActionTwice", layoutFile(QStringLiteral("<Toolbar id=\"t\"><Action name=\"ID_A\"/><Action name=\"ID_A\"/></Toolbar>")), Rule::Expressible},
        SchemaCase{"ActionTwiceInASubmenu", layoutFile(QStringLiteral("<Menu id=\"m\"><Menu id=\"s\"><Action name=\"ID_A\"/><Action name=\"ID_A\"/></Menu></Menu>")), Rule::Expressible},
        SchemaCase{"ActionInMenuAndSubmenu", layoutFile(QStringLiteral("<Menu id=\"m\"><Action name=\"ID_A\"/><Menu id=\"s\"><Action name=\"ID_A\"/></Menu></Menu>")), Rule::Expressible},
        SchemaCase{"ActionAtTheTop", layoutFile(QStringLiteral("<Action name=\"ID_A\"/>")), Rule::Expressible},
        SchemaCase{"SeparatorInAGroup", layoutFile(QStringLiteral("<Ribbon id=\"r\"><Tab id=\"t\"><Group id=\"g\"><Separator/></Group></Tab></Ribbon>")), Rule::Expressible},
        SchemaCase{"SizeInAToolbar", layoutFile(QStringLiteral("<Toolbar id=\"t\"><Action name=\"ID_A\" size=\"large\"/></Toolbar>")), Rule::Expressible},
        SchemaCase{"BadSize", layoutFile(QStringLiteral("<Ribbon id=\"r\"><Tab id=\"t\"><Group id=\"g\"><Action name=\"ID_A\" size=\"huge\"/></Group></Tab></Ribbon>")), Rule::Expressible},
        SchemaCase{"BadHidden", layoutFile(QStringLiteral("<Menu id=\"m\" hidden=\"1\"/>")), Rule::Expressible},
        SchemaCase{"Text", layoutFile(QStringLiteral("<Menu id=\"m\">File</Menu>")), Rule::Expressible},
        SchemaCase{"TwoSeparatorsInARow", layoutFile(QStringLiteral("<Toolbar id=\"t\"><Separator/><Separator/></Toolbar>")), Rule::Beyond},
        SchemaCase{"SecondRibbon", layoutFile(QStringLiteral("<Ribbon id=\"r\"/><Ribbon id=\"s\"/>")), Rule::Beyond},
        SchemaCase{"EveryChange", changesFile(QStringLiteral(
            "<Add container=\"d\" item=\"ID_A\" after=\"ID_L\" size=\"large\"/><Add container=\"f\" separator=\"true\" after=\"ID_S\"/>"
            "<Remove container=\"f\" item=\"ID_P\"/><Remove container=\"f\" separator=\"true\" after=\"ID_S\"/><Remove item=\"bar\"/>"
            "<Move container=\"d\" item=\"ID_C\" to=\"m\" after=\"ID_M\"/><Move item=\"bar\" after=\"file\"/>"
            "<AddContainer kind=\"Menu\" id=\"mine\" title=\"&amp;Mine\" parent=\"f\" after=\"ID_O\" hidden=\"true\"/>"
            "<RemoveContainer id=\"v\"/><Rename id=\"d\" title=\"\"/><Hide id=\"v\"/><Show id=\"x\"/>")), Rule::Expressible},
        SchemaCase{"NoChanges", changesFile(QString()), Rule::Expressible},
        SchemaCase{"NoBase", QStringLiteral("<LayoutChanges layout=\"n\"/>"), Rule::Expressible},
        SchemaCase{"OtherEntry", changesFile(QStringLiteral("<Replace id=\"x\"/>")), Rule::Expressible},
        SchemaCase{"AddWithoutContainer", changesFile(QStringLiteral("<Add item=\"ID_A\"/>")), Rule::Expressible},
        SchemaCase{"AddOfAContainer", changesFile(QStringLiteral("<Add container=\"m\" item=\"sub\"/>")), Rule::Expressible},
        SchemaCase{"BadKind", changesFile(QStringLiteral("<AddContainer kind=\"Panel\" id=\"p\"/>")), Rule::Expressible},
        SchemaCase{"RenameWithoutTitle", changesFile(QStringLiteral("<Rename id=\"m\"/>")), Rule::Expressible},
        SchemaCase{"TitleOnAHide", changesFile(QStringLiteral("<Hide id=\"m\" title=\"t\"/>")), Rule::Expressible},
        SchemaCase{"ItemAndSeparator", changesFile(QStringLiteral("<Add container=\"m\" item=\"ID_A\" separator=\"true\"/>")), Rule::Beyond},
        SchemaCase{"AddWithoutItem", changesFile(QStringLiteral("<Add container=\"m\"/>")), Rule::Beyond}),
    [](const ::testing::TestParamInfo<SchemaCase>& info) { return std::string(info.param.name); });

TEST(LayoutSchemaFiles, AcceptTheExamplesFixturesAndWhatTheLibraryWrites)
{
    if (Xmllint.isEmpty())
        GTEST_SKIP() << "xmllint (Debian package libxml2-utils) is not installed";
    // Must stay first in the list, because files.first() below picks this layout for editing.
    QStringList files{QDir(Source).filePath(QStringLiteral("examples/layout/csdemo.vlayout"))};
    // All layouts in these two folders must be valid, so a deliberately broken fixture cannot be
    // put there under the *.vlayout suffix.
    for (const QString& folder : {QStringLiteral("tests/layouts/data"), QStringLiteral("tests/reliability/data")}) {
        const QDir dir(QDir(Source).filePath(folder));
        for (const QString& name : dir.entryList({QStringLiteral("*.vlayout")}, QDir::Files))
            files << dir.filePath(name);
    }
    // The loop only reads, and qAsConst saves the detach that a non-const list would risk.
    for (const QString& file : qAsConst(files))
        EXPECT_EQ(lint(file, QStringLiteral("schemas/layout.xsd")), Lint::Valid) << qPrintable(file);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    UiLayout layout;
    // Loading the example gives the writer a layout with real content to save. The edits below
    // rely on containers named in it, so renaming "aids", "draw" or "group-zoom" there breaks this
    // test.
    ASSERT_TRUE(layout.load(files.first()));
    // Changes the layout before saving, so that the saved file also has a hidden container in it.
    ASSERT_TRUE(layout.setHidden(QStringLiteral("aids"), true));
    const QString saved = dir.filePath(QStringLiteral("saved.vlayout"));
    ASSERT_TRUE(layout.save(saved));
    EXPECT_EQ(lint(saved, QStringLiteral("schemas/layout.xsd")), Lint::Valid);

    // A copy to edit, so that "layout" remains the base that the changes are worked out from.
    UiLayout edited = layout;
    // The edits remove an item, add a container, fill it and move an item, so the changes file has
    // different kinds of entries to validate. Each is fatal on failure, as a later edit or the
    // final comparison builds on it.
    ASSERT_TRUE(edited.removeItem(QStringLiteral("draw"), 0));
    ASSERT_TRUE(edited.addContainer(UiLayout::Kind::Toolbar, QStringLiteral("mine"), QStringLiteral("Mine")));
    // Needs the toolbar "mine" from the line above to exist. Position 0 is the only place in a
    // container that is still empty.
    ASSERT_TRUE(edited.insertItem(QStringLiteral("mine"), 0, UiLayout::Item::actionItem(QStringLiteral("ID_LINE"))));
    // Takes the second item to the front of the same group, so the group must hold at least two
    // items.
    ASSERT_TRUE(edited.moveItem(QStringLiteral("group-zoom"), 1, QStringLiteral("group-zoom"), 0));
    const QString changes = dir.filePath(QStringLiteral("changes.vlayout"));
    // The base comes first and the edited layout second; swapped, the file would describe how to
    // undo the edits.
    ASSERT_TRUE(UiLayoutChanges::between(layout, edited).save(changes));
    // Checked against the same schema as the full layout saved above, since it covers both root
    // elements.
    EXPECT_EQ(lint(changes, QStringLiteral("schemas/layout.xsd")), Lint::Valid);
}
