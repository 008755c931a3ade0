#include <Cs/Template.h>
#include <Cs/TemplateTools.h>

#include "Capture.h"
#include "QtPrinters.h"
#include "TestFiles.h"

#include <VELT/Base.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using KALDOR::VELT::Ap::Base;
using KALDOR::VELT::Cs::FileError;
using KALDOR::VELT::Cs::TemplateTools;

namespace {

// The body of one template inside a well-formed file.
QByteArray inTemplate(const char* body)
{
    return QByteArray("<templates>\n<template name=\"t\">\n") + body + "\n</template>\n</templates>\n";
}

QByteArray inParameter(const char* body)
{
    return inTemplate((QByteArray("<parameters><parameter type=\"number\">") + body + "</parameter></parameters>")
                          .constData());
}

// One faulty file and the single fault expected for it; the content is the complete file, not just
// a fragment.
struct CheckCase
{
    const char* name;
    QByteArray content;
    qint64 line;
    // Counts the characters of the line read when the fault is noticed, so it usually points
    // behind a tag. It is 0 when input ends before anything on that line, as for the empty file.
    qint64 column;
    const char* message;
};

void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.name;
}

class CheckerMessage : public ::testing::TestWithParam<CheckCase>
{
};

} // namespace

// Each fault of the checker: its message and where it is reported.
TEST_P(CheckerMessage, ReportsTheFirstFaultWithItsPosition)
{
    const CheckCase& c = GetParam();
    QTemporaryDir dir;
    // The full path is kept because the fault record must name the file by it, not by the bare
    // file name.
    const QString path = writeFile(dir, QStringLiteral("case.tcmd"), c.content);

    TemplateTools tools;
    FileError error;
    EXPECT_FALSE(tools.checkTemplate(path, &error));
    // Broken XML and wrong vocabulary both count as content errors; the other kind, OpenError, is
    // for files that cannot be read.
    EXPECT_EQ(error.kind, FileError::ContentError);
    EXPECT_EQ(error.fileName, path);
    EXPECT_EQ(error.message, QString::fromUtf8(c.message));
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.column, c.column);
}

// Faults in the attributes are reported behind the start tag, faults in a name or value behind the
// end tag. With "<property name=\"level\">x</property>" the start tag has 23 characters, the value
// 1 and the end tag 11, which gives column 35. An empty value is reported before an unknown name,
// so a case meant to show an unknown name needs some text in the property.
INSTANTIATE_TEST_SUITE_P(
    Faults, CheckerMessage,
    ::testing::Values(
        CheckCase{"WrongRoot", "<template name=\"a\"/>", 1, 20, "Unexpected element template"},
        CheckCase{"WrongChildOfRoot", "<templates>\n  <foo/>\n</templates>", 2, 8, "Unexpected element foo"},
        CheckCase{"TemplateWithTwoAttributes", "<templates><template name=\"a\" id=\"b\"/></templates>", 1, 38,
                  "Attributes size error"},
        CheckCase{"TemplateWithoutAttributes", "<templates><template/></templates>", 1, 22, "Attributes size error"},
        CheckCase{"TemplateWithOtherAttribute", "<templates><template id=\"b\"/></templates>", 1, 29,
                  "Unexpected attribute: id"},
        CheckCase{"UnknownChildOfTemplate", inTemplate("<foo/>"), 3, 6, "Unexpected element: foo"},
        CheckCase{"ElementInTemplateProperty", inTemplate("<property name=\"echo\">x<b/></property>"), 3, 27,
                  "Unexpected element: b"},
        CheckCase{"TemplatePropertyWithTwoAttributes", inTemplate("<property name=\"echo\" id=\"1\">x</property>"), 3, 29, "Attributes size error"},
        CheckCase{"TemplatePropertyWithOtherAttribute", inTemplate("<property id=\"1\">x</property>"), 3, 17,
                  "Unexpected attribute: id"},
        CheckCase{"EmptyTemplatePropertyName", inTemplate("<property name=\"\">x</property>"), 3, 30,
                  "empty property"},
        CheckCase{"EmptyValueBeforeUnknownName", inTemplate("<property name=\"unknown\"/>"), 3, 26,
                  "empty value for property: unknown"},
        CheckCase{"WhitespaceValue", inTemplate("<property name=\"echo\">  \n  </property>"), 4, 13,
                  "empty value for property: echo"},
        CheckCase{"UnknownTemplateProperty", inTemplate("<property name=\"unknown\">x</property>"), 3, 37,
                  "Unknown template property: unknown"},
        CheckCase{"OnlyTheFirstUnknownProperty",
                  inTemplate("<property name=\"first\">x</property>\n<property name=\"second\">x</property>"), 3, 35,
                  "Unknown template property: first"},
        CheckCase{"TemplateIntegerValue", inTemplate("<property name=\"level\">x</property>"), 3, 35,
                  "property value error: x"},
        CheckCase{"TemplateBooleanValue", inTemplate("<property name=\"repeatable\">on</property>"), 3, 41,
                  "property value error: on"},
        CheckCase{"TemplateOnOffValue", inTemplate("<property name=\"auto_repeat\">true</property>"), 3, 44,
                  "property value error: true"},
        CheckCase{"UnknownChildOfParameters", inTemplate("<parameters><x/></parameters>"), 3, 16,
                  "Unexpected element: x"},
        CheckCase{"ParameterLuidNotANumber", inTemplate("<parameters><parameter luid=\"a\"/></parameters>"), 3, 33,
                  "property value error: parameter"},
        CheckCase{"ParameterTypeUnknown", inTemplate("<parameters><parameter type=\"Point\"/></parameters>"), 3, 37,
                  "property value error: parameter"},
        CheckCase{"ParameterTriggerNotBoolean", inTemplate("<parameters><parameter trigger=\"yes\"/></parameters>"), 3, 38, "property value error: parameter"},
        CheckCase{"ParameterCheckerInCapitals", inTemplate("<parameters><parameter checker=\"TRUE\"/></parameters>"), 3, 39, "property value error: parameter"},
        CheckCase{"ParameterOtherAttribute", inTemplate("<parameters><parameter foo=\"1\"/></parameters>"), 3, 32,
                  "Unexpected attribute: foo"},
        CheckCase{"UnknownChildOfParameter", inParameter("<x/>"), 3, 41, "Unexpected element: x"},
        CheckCase{"ParameterPropertyWithOtherAttribute", inParameter("<property id=\"1\">x</property>"), 3, 54,
                  "Unexpected attribute: id"},
        CheckCase{"ParameterPropertyWithoutAttributes", inParameter("<property>x</property>"), 3, 47,
                  "Attributes size error"},
        CheckCase{"ParameterPropertyWithTwoAttributes", inParameter("<property name=\"dim\" id=\"1\">x</property>"), 3, 65, "Attributes size error"},
        CheckCase{"StringOutsideDim", inParameter("<property name=\"prompt\"><string>a</string></property>"), 3, 69,
                  "Unexpected element: string"},
        CheckCase{"OtherElementInDim", inParameter("<property name=\"dim\"><x/></property>"), 3, 62,
                  "Unexpected element: x"},
        CheckCase{"ElementInString", inParameter("<property name=\"dim\"><string>a<b/></string></property>"), 3, 71,
                  "Unexpected element: b"},
        CheckCase{"EmptyStringInDim",
                  inParameter("<property name=\"dim\"><string>a</string><string> </string></property>"), 3, 94,
                  "empty string in property: dim"},
        CheckCase{"EmptyParameterPropertyName", inParameter("<property name=\"\">x</property>"), 3, 67,
                  "empty property"},
        CheckCase{"EmptyParameterPropertyValue", inParameter("<property name=\"prompt\"></property>"), 3, 72,
                  "empty value for property: prompt"},
        CheckCase{"ParameterIntegerValue", inParameter("<property name=\"list\">x</property>"), 3, 71,
                  "property value error: x"},
        CheckCase{"ParameterBooleanValue", inParameter("<property name=\"disable_hi\">1</property>"), 3, 77,
                  "property value error: 1"},
        CheckCase{"UnknownParameterProperty", inParameter("<property name=\"bogus\">x</property>"), 3, 72,
                  "Unknown parameter property: bogus"},
        CheckCase{"AutoRepeatIsNoParameterProperty", inParameter("<property name=\"auto_repeat\">on</property>"), 3, 79,
                  "Unknown parameter property: auto_repeat"},
        CheckCase{"MismatchedTags", "<templates>\n<template name=\"a\">\n</templates>", 3, 12,
                  "Opening and ending tag mismatch."},
        CheckCase{"EmptyFile", "", 1, 0, "Premature end of document."},
        CheckCase{"NotXml", "just some words\n", 1, 1, "Start tag expected."},
        CheckCase{"UnclosedRoot", "<templates>\n<template name=\"a\"/>\n", 3, 0, "Premature end of document."}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

namespace {

struct ActingCase
{
    const char* name;
    // Placed inside a single parameter of type "number" by inParameter, all on one line, which the
    // column computed in the test depends on.
    const char* properties;
    const char* fault; // null: accepted
};

void PrintTo(const ActingCase& c, std::ostream* os)
{
    *os << c.name;
}

class CommandLineProperties : public ::testing::TestWithParam<ActingCase>
{
};

} // namespace

// "finish" and "back" are known only when asked for, and then must name one
// of the parameter's keywords exactly; the fault stands at the property.
TEST_P(CommandLineProperties, NameOneOfTheParametersKeywords)
{
    const ActingCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("case.tcmd"), inParameter(c.properties));

    // A separate instance with the default setting: it must refuse even the cases that are
    // accepted later. Only the start of the message is compared, as the first unknown name may be
    // either of the two.
    TemplateTools strict;
    FileError error;
    EXPECT_FALSE(strict.checkTemplate(path, &error)) << "off unless set";
    EXPECT_TRUE(error.message.startsWith(QStringLiteral("Unknown parameter property: "))) << error.message.toStdString();

    TemplateTools tools;
    tools.setCommandLineProperties(true);
    // Clears what the strict check left behind, so that the message below can only come from the
    // second check.
    error = FileError();
    const bool passed = tools.checkTemplate(path, &error);
    if (!c.fault) {
        EXPECT_TRUE(passed) << error.message.toStdString();
        return;
    }
    ASSERT_FALSE(passed);
    EXPECT_EQ(error.message, QString::fromUtf8(c.fault));
    // Where the property ends, though the fault is known at the parameter's.
    const QByteArray content = inParameter(c.properties);
    // Picks the property to look for by its name. A faulty case may therefore hold "finish" or
    // "back" but not both; the one case with both is accepted and has returned before this point.
    const int property = content.indexOf(QByteArray("<property name=\"") + (strstr(c.properties, "name=\"back") ? "back" : "finish"));
    const int endOfProperty = content.indexOf("</property>", property);
    EXPECT_EQ(error.line, 3);
    // The distance from the last line break, less one, counts the characters before the end tag,
    // and the tag's own 11 are added. For "NoOptions" that is 37 for the wrapper, 24 for the start
    // tag and 5 for "Close", so 66 plus 11 gives column 77.
    EXPECT_EQ(error.column, endOfProperty - content.lastIndexOf('\n', endOfProperty) - 1 + int(strlen("</property>")));
}

// The first case puts both properties before the options, so the names can only be compared once
// the whole parameter has been read. The second shows that blanks around a keyword do not belong
// to it: "Undo " in the options matches "Undo". The comparison minds case, so "undo" fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineProperties,
    ::testing::Values(
        ActingCase{"BothBeforeTheOptions",
                   "<property name=\"finish\">Close</property><property name=\"back\">Undo</property>"
                   "<property name=\"options\">Close|Undo</property>",
                   nullptr},
        ActingCase{"SplitAsTheCommandLineDoes", "<property name=\"options\"> Close | |Undo </property><property name=\"back\">Undo</property>",
                   nullptr},
        ActingCase{"NotAKeyword", "<property name=\"options\">Close|Undo</property><property name=\"finish\">End</property>",
                   "property value error: End"},
        ActingCase{"NotExactly", "<property name=\"options\">Close|Undo</property><property name=\"back\">undo</property>",
                   "property value error: undo"},
        ActingCase{"NoOptions", "<property name=\"finish\">Close</property>", "property value error: Close"}),
    [](const ::testing::TestParamInfo<ActingCase>& info) { return std::string(info.param.name); });

TEST(Checker, AcceptsTheWholeVocabulary)
{
    TemplateTools tools;
    FileError error;
    // Starts the record off with a fault, so the test also proves that a passing check clears an
    // old result.
    error.kind = FileError::OpenError;
    EXPECT_TRUE(tools.checkTemplate(QStringLiteral(VELT_TEST_DATA "/valid.tcmd"), &error));
    EXPECT_FALSE(error.hasError());
    EXPECT_EQ(error.message, QString());

    StdoutCapture capture;
    EXPECT_TRUE(tools.validateTemplate(QStringLiteral(VELT_TEST_DATA "/valid.tcmd")));
    EXPECT_EQ(capture.take(), QByteArray());
}

TEST(Checker, PrintsTheFaultLineBuiltFromTheResult)
{
    // '%' in the file name and in the message must come out as it is.
    QTemporaryDir dir;
    // The name and the value carry printf conversions. If either were used as a format string, the
    // printed line would differ from the literal below.
    const QString path = writeFile(dir, QStringLiteral("50%d %s.tcmd"),
                                   inTemplate("<property name=\"level\">%s%n</property>"));
    TemplateTools tools;
    FileError error;
    ASSERT_FALSE(tools.checkTemplate(path, &error));

    StdoutCapture capture;
    EXPECT_FALSE(tools.validateTemplate(path));
    const QByteArray printed = capture.take();
    // The column is 23 for the start tag, 4 for the value and 11 for the end tag, together 38.
    // Only the file name is printed, without its directory.
    EXPECT_EQ(printed, "An error has occurred while loading 50%d %s.tcmd at line 3, column 38: "
                       "property value error: %s%n\n");
    // Ties the printed line to the fields returned by checkTemplate. Each arg call fills the
    // lowest marker still in the text, so a file name or message holding a percent sign with a
    // digit would upset this expectation; %d, %s and %n do not.
    EXPECT_EQ(printed, QStringLiteral("An error has occurred while loading %1 at line %2, column %3: %4\n")
                           .arg(QFileInfo(error.fileName).fileName())
                           .arg(error.line)
                           .arg(error.column)
                           .arg(error.message)
                           .toLocal8Bit());
}

TEST(Checker, UnreadableFileIsReportedWithItsPath)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("missing%s.tcmd"));
    TemplateTools tools;
    FileError error;
    EXPECT_FALSE(tools.checkTemplate(path, &error));
    EXPECT_EQ(error.kind, FileError::OpenError);
    EXPECT_EQ(error.fileName, path);
    // Nothing was read, so there is no position to give and both numbers stay 0.
    EXPECT_EQ(error.line, 0);
    EXPECT_EQ(error.column, 0);
    EXPECT_EQ(error.message, QStringLiteral("No such file or directory"));

    StdoutCapture capture;
    EXPECT_FALSE(tools.validateTemplate(path));
    // Unlike a content fault, which prints the bare file name, an unreadable file is printed with
    // its full path.
    EXPECT_EQ(capture.take(), "Can not read file " + path.toLocal8Bit() + ": No such file or directory\n");
    // A directory given in place of a file counts as unreadable too, not as bad content.
    EXPECT_FALSE(tools.checkTemplate(dir.path(), &error));
    EXPECT_EQ(error.kind, FileError::OpenError);

    // The instance stays usable after a failed check.
    EXPECT_TRUE(tools.checkTemplate(QStringLiteral(VELT_TEST_DATA "/valid.tcmd")));
}

TEST(Checker, DimItemsAreJoinedBeforeTheRuleApplies)
{
    // The accepted bodies mix items with plain text or a comment; the last one has neither text
    // nor items and fails as an empty value.
    const struct
    {
        const char* body;
        bool passes;
    } cases[] = {
        {"<property name=\"dim\"><string>a</string><string>b</string></property>", true},
        {"<property name=\"dim\">x<string>a</string></property>", true},
        {"<property name=\"dim\"><string>a</string>\n<!-- note --><string>b</string></property>", true},
        {"<property name=\"dim\"></property>", false},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // A new instance for each body, so no result can depend on the one checked before it.
        TemplateTools tools;
        EXPECT_EQ(tools.checkTemplate(writeFile(dir, QStringLiteral("dim.tcmd"), inParameter(c.body))), c.passes);
    }
}

TEST(Checker, HostileInputFailsAtTheFirstFault)
{
    QTemporaryDir dir;
    TemplateTools tools;
    FileError error;

    // Deep nesting never gets past the first element outside the vocabulary.
    const int depth = 100000;
    QByteArray deep = "<templates><template name=\"t\"><property name=\"echo\">";
    // Opens 100000 nested elements and closes them all, so the file is well formed and only the
    // vocabulary can be the reason for the refusal.
    deep += QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
    deep += "</property></template></templates>";
    EXPECT_FALSE(tools.checkTemplate(writeFile(dir, QStringLiteral("deep.tcmd"), deep), &error));
    EXPECT_EQ(error.message, QStringLiteral("Unexpected element: a"));
    // The three tags before it take 11, 19 and 22 characters and the first "<a>" takes 3, which
    // gives 55. The check has thus stopped at the outermost of the nested elements.
    EXPECT_EQ(error.column, 55);

    // A huge attribute is read, then judged like any other.
    const QByteArray huge(8 * 1024 * 1024, 'x');
    // Eight mebibytes of "x" name no known type, so the fault is the ordinary one for a bad
    // attribute value, on the ordinary line.
    EXPECT_FALSE(tools.checkTemplate(
        writeFile(dir, QStringLiteral("huge.tcmd"),
                  inTemplate(("<parameters><parameter type=\"" + huge + "\"/></parameters>").constData())),
        &error));
    EXPECT_EQ(error.message, QStringLiteral("property value error: parameter"));
    EXPECT_EQ(error.line, 3);
    // The same text is accepted as a template name: the name is free text and its length is no
    // fault.
    EXPECT_TRUE(tools.checkTemplate(
        writeFile(dir, QStringLiteral("hugename.tcmd"), "<templates><template name=\"" + huge + "\"/></templates>")));

    // Binary noise.
    QByteArray noise;
    // The bytes follow a fixed rule, starting 0, 239, 222, so each run checks the same noise. As
    // the factor is odd, every byte value turns up once in each 256 steps.
    for (int i = 0; i < 4096; ++i)
        noise.append(char((i * 7919) & 0xff));
    EXPECT_FALSE(tools.checkTemplate(writeFile(dir, QStringLiteral("noise.tcmd"), noise), &error));
    EXPECT_EQ(error.kind, FileError::ContentError);
    // Which XML error such bytes raise is left open; there only has to be some message.
    EXPECT_FALSE(error.message.isEmpty());
}

namespace {

// The list lives as long as the process and also collects values from tests that never look at it.
// A test that compares it has to clear it first.
std::vector<std::string>& parsedValues()
{
    static std::vector<std::string> values;
    return values;
}

// A parse function for setParseFunction that refuses each value, so a failed check shows that its
// slot was used. It records the value as a std::string copy, which stays valid after the call.
bool rejectAll(const char* value)
{
    parsedValues().push_back(value);
    return false;
}

// A file with one parameter of type `typeName` (none when null) holding `property`.
QByteArray withOptions(const char* typeName, const char* property = "options", const char* value = "x")
{
    // With a null type name the attribute is left out altogether, which is not the same file as
    // one with type="null", though both use the same slot.
    const QByteArray type = typeName ? QByteArray(" type=\"") + typeName + "\"" : QByteArray();
    return inTemplate(("<parameters><parameter" + type + "><property name=\"" + property + "\">" + value
                       + "</property></parameter></parameters>")
                          .constData());
}

// The position in this array is the type number that setParseFunction takes, so the order matters:
// "number" is 2 and "optgroup" is 13. Moving an entry would make the tests below pair slots with
// the wrong types.
const char* const TypeNames[] = {"null", "string", "number", "distance", "angle",   "point", "entity",
                                 "option", "continue", "form", "window", "command", "pin", "optgroup"};

} // namespace

TEST(ParseFunction, EachTypeHasItsOwnSlot)
{
    QTemporaryDir dir;
    for (int slot = 0; slot <= 12; ++slot) {
        // Created anew for each slot, so the function set in the previous round is gone and
        // exactly one slot refuses.
        TemplateTools tools;
        tools.setParseFunction(slot, rejectAll);
        for (int type = 0; type <= 13; ++type) {
            SCOPED_TRACE(std::string("slot ") + TypeNames[slot] + ", parameter " + TypeNames[type]);
            FileError error;
            const bool passed = tools.checkTemplate(
                writeFile(dir, QStringLiteral("options.tcmd"), withOptions(TypeNames[type])), &error);
            // Refusal is expected only where the two numbers meet. Type 13 meets none of the slots
            // 0 to 12, so "optgroup" passes in each round.
            EXPECT_EQ(passed, slot != type);
            if (!passed) {
                EXPECT_EQ(error.message, QStringLiteral("options parsing error"));
                EXPECT_EQ(error.line, 3);
            }
        }
    }
}

TEST(ParseFunction, DefaultsOutOfRangeSlotsAndRestoring)
{
    QTemporaryDir dir;
    // Two of the files use "switch" in place of "options", which shows that both properties are
    // handed to the parse function.
    const QString untyped = writeFile(dir, QStringLiteral("untyped.tcmd"), withOptions(nullptr, "switch"));
    const QString number = writeFile(dir, QStringLiteral("number.tcmd"), withOptions("number", "switch"));
    const QString optgroup = writeFile(dir, QStringLiteral("optgroup.tcmd"), withOptions("optgroup"));

    TemplateTools tools;
    // With no function set, the value "x" is accepted; this is the state that setting a null
    // function has to bring back.
    EXPECT_TRUE(tools.checkTemplate(untyped));
    EXPECT_TRUE(tools.checkTemplate(number));

    // A parameter without "type" uses the slot of "null".
    tools.setParseFunction(0, rejectAll);
    EXPECT_FALSE(tools.checkTemplate(untyped));
    tools.setParseFunction(0, nullptr);
    EXPECT_TRUE(tools.checkTemplate(untyped));

    tools.setParseFunction(2, rejectAll);
    EXPECT_FALSE(tools.checkTemplate(number));
    tools.setParseFunction(2, nullptr);
    EXPECT_TRUE(tools.checkTemplate(number));

    // "optgroup" has no slot; out-of-range types are ignored.
    for (int type : {13, 14, -1, 1000})
        tools.setParseFunction(type, rejectAll);
    EXPECT_TRUE(tools.checkTemplate(optgroup));
    // Checking slot 0 again shows that none of the ignored numbers, -1 among them, ended up in the
    // slot for untyped parameters.
    EXPECT_TRUE(tools.checkTemplate(untyped));
}

TEST(ParseFunction, GetsTheUtf8ValueAndTheTypeOfItsOwnParameter)
{
    QTemporaryDir dir;
    // The type is set afresh for each parameter: the second, untyped one is
    // checked by the slot of "null", which accepts.
    const QString path = writeFile(
        dir, QStringLiteral("values.tcmd"),
        inTemplate("<parameters>"
                   "<parameter type=\"number\"><property name=\"prompt\">p</property></parameter>"
                   "<parameter><property name=\"options\">first</property></parameter>"
                   "<parameter type=\"number\"><property name=\"options\">Gr\xc3\xb6\xc3\x9f" "e</property></parameter>"
                   "</parameters>"));
    TemplateTools tools;
    tools.setParseFunction(2, rejectAll);
    // Other tests use rejectAll as well, and their values would otherwise still be in the list.
    parsedValues().clear();
    FileError error;
    EXPECT_FALSE(tools.checkTemplate(path, &error));
    EXPECT_EQ(error.message, QStringLiteral("options parsing error"));
    // The literal is split before the "e" because that letter is a hexadecimal digit and would be
    // read as part of the escape in front of it.
    EXPECT_EQ(parsedValues(), (std::vector<std::string>{"Gr\xc3\xb6\xc3\x9f" "e"}));
}

namespace {

// Counts conversions in both directions together, so the test compares a single total.
int hostCalls = 0;

QString countedFromHost(const char* text)
{
    ++hostCalls;
    return QString::fromLocal8Bit(text);
}

QByteArray countedToHost(const QString& text)
{
    ++hostCalls;
    return text.toLocal8Bit();
}

} // namespace

TEST(ValidateTemplates, PassesOnlyWhenEveryListedFilePasses)
{
    QTemporaryDir dir;
    writeFile(dir, QStringLiteral("a_good.tcmd"), inTemplate("<property name=\"echo\">e</property>"));
    writeFile(dir, QStringLiteral("b_bad.tcmd"), inTemplate("<foo/>"));
    writeFile(dir, QStringLiteral("c_good.tcmd"), inTemplate(""));
    // Not XML at all, so the run would print a second fault if files other than templates were
    // picked up.
    writeFile(dir, QStringLiteral("notes.txt"), "not a template file");

    TemplateTools tools;
    // The cast to void* drops the function's type, so the compiler cannot notice if the signature
    // stops matching what the library calls. Slot 240 takes text from the host encoding and slot
    // 241 takes it back there.
    Base::instance()->setFunction(240, reinterpret_cast<void*>(&countedFromHost));
    Base::instance()->setFunction(241, reinterpret_cast<void*>(&countedToHost));
    hostCalls = 0;
    StdoutCapture capture;
    const bool passed = tools.validateTemplates(dir.path());
    const QByteArray printed = capture.take();
    // The Base instance is shared, so the counting functions are taken out before anything else in
    // the process converts text through them.
    Base::instance()->setFunction(240, nullptr);
    Base::instance()->setFunction(241, nullptr);

    EXPECT_FALSE(passed);
    // The good files on either side of the bad one add nothing to the output, so this line is all
    // that may be printed.
    EXPECT_EQ(printed, "An error has occurred while loading b_bad.tcmd at line 3, column 6: Unexpected element: foo\n");
    // The directory into the host encoding, each of the three names back.
    EXPECT_EQ(hostCalls, 4);

    // With the bad file gone the same directory has to pass, which shows that it alone caused the
    // failure.
    QFile::remove(QDir(dir.path()).filePath(QStringLiteral("b_bad.tcmd")));
    StdoutCapture again;
    EXPECT_TRUE(tools.validateTemplates(dir.path()));
    EXPECT_EQ(again.take(), QByteArray());
}

TEST(ValidateTemplates, EmptyOrMissingDirectoryPassesSilently)
{
    QTemporaryDir dir;
    TemplateTools tools;
    StdoutCapture capture;
    EXPECT_TRUE(tools.validateTemplates(dir.path()));
    // A directory that does not exist holds no faulty file either, so callers cannot tell it from
    // an empty one by the result.
    EXPECT_TRUE(tools.validateTemplates(QDir(dir.path()).filePath(QStringLiteral("missing"))));
    EXPECT_EQ(capture.take(), QByteArray());
}

namespace {

struct BlankCase
{
    const char* name;
    const char* body;     // inside the template
    const char* message;  // the checker's fault
};

void PrintTo(const BlankCase& c, std::ostream* os)
{
    *os << c.name;
}

class BlankValue : public ::testing::TestWithParam<BlankCase>
{
};

} // namespace

// Blanks written as CDATA or character references are whitespace to the
// checker, as literal blanks are: a property or item made of them is empty,
// and no parse function sees them.
TEST_P(BlankValue, CountsAsWhitespace)
{
    const BlankCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("blank.tcmd"), inTemplate(c.body));
    TemplateTools tools;
    // Fills all 13 slots with the refusing function. Whatever the type of the parameter, a blank
    // value that got through would be recorded and would change the message.
    for (int type = 0; type < 13; ++type)
        tools.setParseFunction(type, rejectAll);
    parsedValues().clear();
    FileError error;
    EXPECT_FALSE(tools.checkTemplate(path, &error));
    EXPECT_EQ(error.message, QString::fromUtf8(c.message));
    EXPECT_EQ(parsedValues(), std::vector<std::string>());
}

// In "BlankAfterAValue" the "x" is followed by one blank from CDATA and one from a reference. Both
// are kept, so the message ends in two blanks, and trimming the expected text would break the
// case.
INSTANTIATE_TEST_SUITE_P(
    CdataAndReferences, BlankValue,
    ::testing::Values(
        BlankCase{"TextPropertyCdata", "<property name=\"echo\"><![CDATA[ ]]></property>",
                  "empty value for property: echo"},
        BlankCase{"TextPropertyReferences", "<property name=\"echo\">&#32;&#9;&#10;&#x0D;</property>",
                  "empty value for property: echo"},
        BlankCase{"IntegerPropertyCdata", "<property name=\"form_id\"><![CDATA[\t\n]]></property>",
                  "empty value for property: form_id"},
        BlankCase{"IntegerPropertyReferences", "<property name=\"form_id\"> &#32; </property>",
                  "empty value for property: form_id"},
        // Joined to the text before them, blanks are part of the value.
        BlankCase{"BlankAfterAValue", "<property name=\"form_id\">x<![CDATA[ ]]>&#32;</property>",
                  "property value error: x  "},
        BlankCase{"ParameterPropertyCdata",
                  "<parameters><parameter><property name=\"prompt\"><![CDATA[ ]]></property></parameter></parameters>",
                  "empty value for property: prompt"},
        BlankCase{"OptionsCdata",
                  "<parameters><parameter type=\"number\"><property name=\"options\"><![CDATA[  ]]></property>"
                  "</parameter></parameters>",
                  "empty value for property: options"},
        BlankCase{"SwitchReferences",
                  "<parameters><parameter type=\"point\"><property name=\"switch\">&#32;</property>"
                  "</parameter></parameters>",
                  "empty value for property: switch"},
        BlankCase{"StringItemCdata",
                  "<parameters><parameter><property name=\"dim\"><string><![CDATA[ ]]></string></property>"
                  "</parameter></parameters>",
                  "empty string in property: dim"},
        BlankCase{"StringItemReferences",
                  "<parameters><parameter><property name=\"dim\"><string>a</string><string>&#9;</string>"
                  "</property></parameter></parameters>",
                  "empty string in property: dim"}),
    [](const ::testing::TestParamInfo<BlankCase>& info) { return std::string(info.param.name); });

// The counterpart to the checker's rule: the loader takes the same kind of property and stores the
// blank or tab unchanged. Files refused by the checker can therefore still load.
TEST(BlankValue, TheRuntimeReaderKeepsItAsAValue)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("blank.tcmd"),
                                   inTemplate("<property name=\"echo\"><![CDATA[ ]]></property>"
                                              "<property name=\"custom\">&#9;</property>"));
    QList<KALDOR::VELT::Cs::Template*> templates;
    ASSERT_TRUE(TemplateTools().loadTemplate(path, templates));
    ASSERT_EQ(templates.size(), 1);
    EXPECT_STREQ(templates.first()->textProperty("echo"), " ");
    EXPECT_STREQ(templates.first()->textProperty("custom"), "\t");
    // The list holds plain pointers, and the test that asked for the templates has to delete them.
    qDeleteAll(templates);
}

namespace {

// A value written as text, CDATA sections and character references side by
// side is one chunk, for the checker and the runtime reader alike; only a
// comment or a processing instruction parts chunks, and the last wins.
struct ChunkCase
{
    const char* name;
    const char* property; // a template property
    const char* text;     // its content
    const char* fault;    // the checker's message; empty when it passes
    const char* value;    // as the runtime reader stores it
};

// "CommentParts" yields the chunks "abc" and "12" and the later one is kept, so the integer is
// valid; with CDATA in place of the comment they join to "abc12" and the checker refuses it. A
// later chunk made only of blanks does not count: "Cmd" survives the line break after the comment.
// Layout around a value is cut off, so the indented 12 is stored as "12".
const ChunkCase chunkCases[] = {
    {"BooleanSplitByCdata", "lookup", "tr<![CDATA[ue]]>", "", "true"},
    {"TextSplitByCdata", "echo", "Cmd<![CDATA[Circle]]>", "", "CmdCircle"},
    {"IntegerAfterLetters", "level", "abc<![CDATA[12]]>", "property value error: abc12", "abc12"},
    {"CharacterReferenceBetween", "echo", "Cmd<![CDATA[Cir]]>&#99;le", "", "CmdCircle"},
    {"CommentParts", "level", "abc<!-- was abc -->12", "", "12"},
    {"ProcessingInstructionParts", "echo", "Cmd<?note x?>Circle", "", "Circle"},
    {"LayoutAroundCdata", "level", "\n    <![CDATA[12]]>\n  ", "", "12"},
    {"BlankChunkAfterAComment", "echo", "Cmd<!-- c -->\n   ", "", "Cmd"},
};

void PrintTo(const ChunkCase& c, std::ostream* os)
{
    *os << c.name;
}

class JoinedText : public ::testing::TestWithParam<ChunkCase>
{
};

TEST_P(JoinedText, IsOneChunk)
{
    const ChunkCase& c = GetParam();
    QTemporaryDir dir;
    // Starting from a QByteArray makes each plus sign join text; two plain string literals or
    // pointers could not be added.
    const QByteArray body = QByteArray("<property name=\"") + c.property + "\">" + c.text + "</property>";
    const QString path = writeFile(dir, QStringLiteral("chunks.tcmd"), inTemplate(body.constData()));
    FileError error;
    const bool passed = TemplateTools().checkTemplate(path, &error);
    // An empty fault text marks a case that passes, and the message is then expected to be empty
    // as well.
    EXPECT_EQ(passed, *c.fault == 0);
    EXPECT_EQ(error.message, QString::fromUtf8(c.fault));

    QList<KALDOR::VELT::Cs::Template*> templates;
    // Loading has to succeed in each case, even for "abc12" in an integer property: the reader
    // stores what the checker refuses.
    ASSERT_TRUE(TemplateTools().loadTemplate(path, templates, &error)) << error.message.toStdString();
    ASSERT_EQ(templates.size(), 1);
    const QVariant value = templates.first()->property(c.property);
    // The stored type can differ between properties. Byte arrays are read as UTF-8, and other
    // values go through toString, which turns a true bool into "true" and the integer 12 into
    // "12", so one text column in the table serves them all.
    EXPECT_EQ(value.userType() == QMetaType::QByteArray ? QString::fromUtf8(value.toByteArray()) : value.toString(),
              QString::fromUtf8(c.value));
    qDeleteAll(templates);
}

INSTANTIATE_TEST_SUITE_P(Chunks, JoinedText, ::testing::ValuesIn(chunkCases),
                         [](const ::testing::TestParamInfo<ChunkCase>& info) { return std::string(info.param.name); });

} // namespace
