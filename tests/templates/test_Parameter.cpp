/*
 * Checks how a Parameter is built from strings, loaded from XML and asked for its values. Most
 * tests walk a table: each case loads a small element into a fresh Parameter through loadElement,
 * which returns the reader's error text, and then compares the accessors or the stored property.
 * The trace in each loop names the failing case, as all cases share the same checks. The last
 * tests cover the lifetime of returned text and of the Parameter itself.
 */
#include <Cs/Parameter.h>
#include <Cs/Template.h>

#include "TemplateTestSupport.h"

#include <QPointer>

#include <gtest/gtest.h>

using KALDOR::VELT::Cs::Parameter;
using KALDOR::VELT::Cs::Template;

TEST(Parameter, TypeNamesRoundTripAndUnknownNamesAreNull)
{
    // Walks the enumerators by number, so it relies on their values running without gaps from Null
    // to Optgroup.
    for (int type = Parameter::Null; type <= Parameter::Optgroup; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Parameter::str2Typ(Parameter::typ2Str(Parameter::Type(type))), type);
    }
    EXPECT_STREQ(Parameter::typ2Str(Parameter::Optgroup), "optgroup");
    EXPECT_EQ(Parameter::str2Typ("pin"), Parameter::Pin);
    // Names match exactly: a capital letter or a trailing space is enough to give Null.
    EXPECT_EQ(Parameter::str2Typ("Point"), Parameter::Null);
    EXPECT_EQ(Parameter::str2Typ(""), Parameter::Null);
    EXPECT_EQ(Parameter::str2Typ("pin "), Parameter::Null);
}

TEST(Parameter, DefaultsAndFourStringConstructor)
{
    Parameter plain;
    EXPECT_EQ(plain.luid(), 1);
    EXPECT_EQ(plain.switchid(), 0);
    EXPECT_EQ(plain.type(), Parameter::Null);
    EXPECT_FALSE(plain.isChecker());
    EXPECT_FALSE(plain.isTrigger());
    EXPECT_STREQ(plain.description(), "");
    EXPECT_EQ(plain.parent(), nullptr);

    // The strings are luid, type, description and trigger, in that order.
    Parameter built("7", "entity", "Pick it", "true");
    EXPECT_EQ(built.luid(), 7);
    EXPECT_EQ(built.type(), Parameter::Entity);
    EXPECT_STREQ(built.description(), "Pick it");
    EXPECT_TRUE(built.isTrigger());
    EXPECT_FALSE(built.isChecker());
    EXPECT_EQ(built.switchid(), 0);

    // A luid that is not a number gives 0, not the default 1 of a plain Parameter. The type and
    // the trigger flag are case-sensitive, so "Entity" and "True" are not recognised.
    Parameter notTrigger("x", "Entity", "", "True");
    EXPECT_EQ(notTrigger.luid(), 0);
    EXPECT_EQ(notTrigger.type(), Parameter::Null);
    EXPECT_FALSE(notTrigger.isTrigger());
}

TEST(Parameter, AttributesAreReadLeniently)
{
    struct Case
    {
        const char* attributes;
        int luid;
        Parameter::Type type;
        bool trigger;
        bool checker;
    };
    // A missing luid leaves 1, while an unreadable one gives 0 and a negative one is kept. Only
    // the exact text "true" sets a flag, and none of these values is a reader fault.
    const Case cases[] = {
        {"", 1, Parameter::Null, false, false},
        {"luid=\"12\" type=\"pin\" trigger=\"true\" checker=\"true\"", 12, Parameter::Pin, true, true},
        {"luid=\"a\" type=\"Point\" trigger=\"TRUE\" checker=\"yes\"", 0, Parameter::Null, false, false},
        {"type=\"optgroup\" luid=\"-3\"", -3, Parameter::Optgroup, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        Parameter parameter;
        EXPECT_EQ(loadElement(parameter, QStringLiteral("<parameter %1/>").arg(QLatin1String(c.attributes))),
                  QString());
        EXPECT_EQ(parameter.luid(), c.luid);
        EXPECT_EQ(parameter.type(), c.type);
        EXPECT_EQ(parameter.isTrigger(), c.trigger);
        EXPECT_EQ(parameter.isChecker(), c.checker);
    }
}

TEST(Parameter, PropertyTextIsStoredByItsTypingRules)
{
    struct Case
    {
        const char* name;
        const char* text;
        QVariant stored; // invalid: nothing stored
    };
    // The name is looked at first: list, next and disable_hi hold an int, so "true" becomes 0
    // there. For the other names the exact words true and false become a bool and other text stays
    // as UTF-8 bytes. A switch keeps the piece after its first comma, up to the next one: "a,b,c"
    // stores b, and "2,,x" stores an empty text, which still counts as stored. Blank text, an
    // empty name or a switch without a comma stores nothing.
    const Case cases[] = {
        {"list", "12", 12},
        {"list", "true", 0},
        {"next", "x", 0},
        {"disable_hi", "1", 1},
        {"mod_entity", "true", true},
        {"other", "false", false},
        {"other", "on", QByteArray("on")},
        {"other", "TRUE", QByteArray("TRUE")},
        {"callback", "cb", QByteArray("cb")},
        {"prompt", "Pick a point", QByteArray("Pick a point")},
        {"format", "%d mm", QByteArray("%d mm")},
        {"prompt", "true", true},
        {"dim", "Gr\xc3\xb6\xc3\x9f" "e", QByteArray("Gr\xc3\xb6\xc3\x9f" "e")},
        {"switch", "3,label", QByteArray("label")},
        {"switch", "2,,x", QByteArray("")},
        {"switch", "a,b,c", QByteArray("b")},
        {"switch", "nocomma", QVariant()},
        {"other", "   ", QVariant()},
        {"", "text", QVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.text);
        Parameter parameter;
        const QString xml = QStringLiteral("<parameter><property name=\"%1\">%2</property></parameter>")
                                .arg(QString::fromUtf8(c.name), QString::fromUtf8(c.text));
        EXPECT_EQ(loadElement(parameter, xml), QString());
        // An unset dynamic property reads as an invalid QVariant, which tells nothing stored from
        // an empty value.
        const QVariant stored = parameter.property(c.name);
        if (c.stored.isValid())
            EXPECT_TRUE(sameStored(stored, c.stored));
        else
            EXPECT_FALSE(stored.isValid());
    }
}

TEST(Parameter, SwitchSetsTheSwitchIdOnlyWithAComma)
{
    // The id is the number before the first comma. "x,label" has a comma but no number and gives
    // 0; "9" has a number but no comma, so the id stays at 0.
    const struct
    {
        const char* text;
        int switchid;
    } cases[] = {{"3,label", 3}, {"2,,x", 2}, {"x,label", 0}, {"nocomma", 0}, {"9", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Parameter parameter;
        loadElement(parameter,
                    QStringLiteral("<parameter><property name=\"switch\">%1</property></parameter>")
                        .arg(QLatin1String(c.text)));
        EXPECT_EQ(parameter.switchid(), c.switchid);
    }
}

TEST(Parameter, DimJoinsItsStringItems)
{
    // Items are joined with @, and blanks or comments between them add nothing. Text before the
    // first item counts as an item itself, giving x@a, but text after the last item replaces what
    // was joined, leaving just x.
    const struct
    {
        const char* content;
        const char* value;
    } cases[] = {
        {"<string>a</string><string>b</string>", "a@b"},
        {"<string>a</string>\n  <!-- c -->\n  <string>b</string><string>c</string>", "a@b@c"},
        {"x<string>a</string>", "x@a"},
        {"<string>a</string>x", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        Parameter parameter;
        EXPECT_EQ(loadElement(parameter, QStringLiteral("<parameter><property name=\"dim\">%1</property></parameter>")
                                             .arg(QLatin1String(c.content))),
                  QString());
        EXPECT_STREQ(parameter.textProperty("dim"), c.value);
    }
}

TEST(Parameter, FaultsAreRaisedOnTheReaderAndKeepWhatWasRead)
{
    // Each element carries luid 4, and the check in the loop expects it despite the fault. In the
    // last case it stands between two unknown attributes, so reading must go on past the first.
    const struct
    {
        const char* xml;
        const char* error;
    } cases[] = {
        {"<parameter luid=\"4\" foo=\"1\"/>", "Unexpected attribute: foo"},
        {"<parameter luid=\"4\"><x/></parameter>", "Unexpected element: x"},
        {"<parameter luid=\"4\"><property name=\"prompt\"><string>a</string></property></parameter>",
         "Unexpected element: string"},
        {"<parameter luid=\"4\"><property name=\"dim\"><string>a<b/></string></property></parameter>",
         "Unexpected element: b"},
        {"<parameter luid=\"4\"><property name=\"dim\" id=\"1\">a</property></parameter>",
         "Unexpected attribute: id"},
        // Reading goes on to the next check: of two faults there, the later is reported.
        {"<parameter a=\"1\" luid=\"4\" b=\"2\"/>", "Unexpected attribute: b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        Parameter parameter;
        EXPECT_EQ(loadElement(parameter, QString::fromUtf8(c.xml)), QString::fromUtf8(c.error));
        EXPECT_EQ(parameter.luid(), 4);
    }
}

TEST(Parameter, TextPropertyPointerStaysValidWhileThePropertyIsUnchanged)
{
    Parameter parameter;
    parameter.setProperty("count", 42);
    parameter.setProperty("flag", true);
    parameter.setProperty("label", QByteArray("abc"));

    // These pointers are kept across the calls below. The values 42 and true are not stored as
    // text, so their texts have to be held somewhere that outlives the call.
    const char* count = parameter.textProperty("count");
    const char* flag = parameter.textProperty("flag");
    const char* label = parameter.textProperty("label");
    EXPECT_STREQ(count, "42");
    EXPECT_STREQ(flag, "true");
    EXPECT_STREQ(label, "abc");

    // Asking again, and changing other properties, keeps the same text.
    parameter.setProperty("other", 1);
    EXPECT_EQ(parameter.textProperty("other"), std::string("1"));
    // EXPECT_EQ on two char pointers compares addresses, so the very same buffer must come back;
    // EXPECT_STREQ compares the characters.
    EXPECT_EQ(parameter.textProperty("count"), count);
    EXPECT_EQ(parameter.textProperty("flag"), flag);
    EXPECT_STREQ(count, "42");
    EXPECT_STREQ(flag, "true");
    EXPECT_STREQ(label, "abc");

    // Changing the property ends the promise for its old pointer, so the text is asked for anew
    // and the old one is not read again.
    parameter.setProperty("count", 7);
    EXPECT_STREQ(parameter.textProperty("count"), "7");
    EXPECT_EQ(parameter.inteProperty("count"), 7);
    // As a number, true reads as 1 and the text abc as 0.
    EXPECT_EQ(parameter.inteProperty("flag"), 1);
    EXPECT_EQ(parameter.inteProperty("label"), 0);

    // A missing property gives an empty text rather than a null pointer, so callers can use the
    // result directly.
    EXPECT_STREQ(parameter.textProperty("missing"), "");
    EXPECT_EQ(parameter.inteProperty("missing"), 0);
}

TEST(Parameter, IsOwnedByItsTemplate)
{
    auto* owner = new Template("t");
    // QPointer turns null when its object is destroyed, which lets the test see the deletion. Once
    // appended, the parameter belongs to the template and must not be deleted here as well.
    QPointer<Parameter> parameter = new Parameter;
    ASSERT_TRUE(owner->appendParameter(parameter));
    EXPECT_EQ(parameter->parent(), owner);
    delete owner;
    EXPECT_TRUE(parameter.isNull());
}
