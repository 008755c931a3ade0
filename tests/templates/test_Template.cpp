/*
 * Checks how a template is filled from XML and how it keeps its parameters. Most tests pass a
 * short XML text to loadElement, which gives back the reader's error or an empty string, and then
 * look at the name, the typed properties and the parameter list. Reading adds to what the template
 * already holds, and parameters can also be added and taken out by hand. The parameters are
 * QObject children of the template, so list membership and ownership are checked apart.
 */
#include <Cs/Parameter.h>
#include <Cs/Template.h>

#include "TemplateTestSupport.h"

#include <QPointer>

#include <gtest/gtest.h>

using KALDOR::VELT::Cs::Parameter;
using KALDOR::VELT::Cs::Template;

TEST(Template, NewTemplateIsTheLastOneAndCarriesItsName)
{
    Template plain;
    EXPECT_STREQ(plain.name(), "");
    EXPECT_TRUE(plain.parameters().empty());
    EXPECT_EQ(plain.parent(), nullptr);
    // A new template has this property without reading any XML. It is a bool, seen as 1 by the
    // integer accessor and as "true" by the text accessor.
    EXPECT_EQ(plain.inteProperty("last_tpl"), 1);
    EXPECT_STREQ(plain.textProperty("last_tpl"), "true");

    // The name is given and returned as UTF-8, while the QObject name is the decoded text: these
    // six bytes become five characters.
    Template named("L\xc3\xa4nge");
    EXPECT_STREQ(named.name(), "L\xc3\xa4nge");
    EXPECT_EQ(named.objectName(), QString::fromUtf8("L\xc3\xa4nge"));
}

TEST(Template, PropertyTextIsStoredByItsTypingRules)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* property; // where the value lands
        QVariant stored;      // invalid: nothing stored
    };
    // The property name picks the type, then the text is converted. For an integer name, "abc"
    // becomes 0 instead of a fault. For "repeatable" the value lands in last_tpl, and "no" still
    // counts as true. "On" with a capital stays plain bytes where "on" gives true, and text of
    // blanks alone stores nothing.
    const Case cases[] = {
        {"form_id", "5", "form_id", 5},
        {"icon_id", "-2", "icon_id", -2},
        {"parent_echo", "x", "parent_echo", 0},
        {"scope", "abc", "scope", 0},
        {"level", "7", "level", QByteArray("7")},
        {"repeatable", "false", "last_tpl", false},
        {"repeatable", "no", "last_tpl", true},
        {"repeatable", "true", "last_tpl", true},
        {"last_tpl", "false", "last_tpl", false},
        {"child", "on", "child", true},
        {"child", "off", "child", false},
        {"rt_echo", "true", "rt_echo", true},
        {"anything", "false", "anything", false},
        {"echo", "On", "echo", QByteArray("On")},
        {"function", "do_it", "function", QByteArray("do_it")},
        {"echo", "   ", "echo", QVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.text);
        Template tpl;
        const QString xml = QStringLiteral("<template name=\"t\"><property name=\"%1\">%2</property></template>")
                                .arg(QLatin1String(c.name), QLatin1String(c.text));
        // Text that does not fit the type is not a reader error, so the message must be empty for
        // every row, "abc" for scope included.
        EXPECT_EQ(loadElement(tpl, xml), QString());
        const QVariant stored = tpl.property(c.property);
        if (c.stored.isValid())
            EXPECT_TRUE(sameStored(stored, c.stored));
        else
            EXPECT_FALSE(stored.isValid());
        // No row may leave a property under this name, not even those that set it, because their
        // value is kept as last_tpl.
        EXPECT_FALSE(tpl.property("repeatable").isValid());
    }
}

TEST(Template, TextPropertyOfOnIsTrue)
{
    Template tpl;
    loadElement(tpl, QStringLiteral("<template><property name=\"auto_repeat\">on</property>"
                                    "<property name=\"form_id\">12</property></template>"));
    // The text comes from the stored bool, not from the XML, so "on" reads back as "true".
    EXPECT_STREQ(tpl.textProperty("auto_repeat"), "true");
    EXPECT_STREQ(tpl.textProperty("form_id"), "12");
    EXPECT_EQ(tpl.inteProperty("form_id"), 12);
    // A missing property must give an empty string and not a null pointer, which EXPECT_STREQ
    // would tell apart from "".
    EXPECT_STREQ(tpl.textProperty("missing"), "");
    EXPECT_EQ(tpl.inteProperty("missing"), 0);
}

TEST(Template, ReadsNameAndParametersOfAllParameterBlocksInOrder)
{
    Template tpl;
    // The XML also holds things the reader has to pass over without a fault: an attribute and
    // loose text in a parameter block, and a property with no name between the two blocks.
    const QString xml = QStringLiteral(
        "<template name=\"line\">\n"
        "  <property name=\"echo\">e</property>\n"
        "  <parameters any=\"ignored\"> text is ignored\n"
        "    <parameter luid=\"1\" type=\"point\"/>\n"
        "    <parameter luid=\"2\" type=\"distance\"/>\n"
        "  </parameters>\n"
        "  <property>no name</property>\n"
        "  <parameters><parameter luid=\"3\"/></parameters>\n"
        "</template>");
    EXPECT_EQ(loadElement(tpl, xml), QString());
    EXPECT_STREQ(tpl.name(), "line");
    EXPECT_EQ(tpl.objectName(), QStringLiteral("line"));
    // Fatal on a wrong count, since the loop below indexes the list.
    ASSERT_EQ(tpl.parameters().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tpl.parameters()[i]->luid(), i + 1);
        EXPECT_EQ(tpl.parameters()[i]->parent(), &tpl);
    }
    EXPECT_EQ(tpl.parameters()[0]->type(), Parameter::Point);

    // A second read appends after the parameters already there.
    loadElement(tpl, QStringLiteral("<template name=\"line\"><parameters><parameter luid=\"4\"/></parameters></template>"));
    ASSERT_EQ(tpl.parameters().size(), 4u);
    EXPECT_EQ(tpl.parameters()[3]->luid(), 4);
}

TEST(Template, FaultsAreRaisedOnTheReaderAndKeepWhatWasRead)
{
    // With two bad attributes the later one is reported, so a="1" followed by b="2" gives "b". The
    // first two rows swap the attribute order to show that the name is read even after a bad
    // attribute. The count is the number of parameters still in the list after the fault.
    const struct
    {
        const char* xml;
        const char* error;
        std::size_t parameters;
    } cases[] = {
        {"<template name=\"t\" id=\"b\"/>", "Unexpected attribute: id", 0},
        {"<template id=\"b\" name=\"t\"/>", "Unexpected attribute: id", 0},
        {"<template a=\"1\" name=\"t\" b=\"2\"/>", "Unexpected attribute: b", 0},
        {"<template name=\"t\"><property a=\"1\" name=\"echo\" b=\"2\">x</property></template>",
         "Unexpected attribute: b", 0},
        {"<template name=\"t\"><foo/></template>", "Unexpected element: foo", 0},
        {"<template name=\"t\"><property name=\"echo\">x<b/></property></template>", "Unexpected element: b", 0},
        {"<template name=\"t\"><property name=\"echo\" id=\"1\">x</property></template>", "Unexpected attribute: id", 0},
        {"<template name=\"t\"><parameters><parameter/><x/></parameters></template>", "Unexpected element: x", 1},
        // A parameter that failed is still in the list.
        {"<template name=\"t\"><parameters><parameter luid=\"3\"><bad/></parameter></parameters></template>",
         "Unexpected element: bad", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        Template tpl;
        EXPECT_EQ(loadElement(tpl, QString::fromUtf8(c.xml)), QString::fromUtf8(c.error));
        EXPECT_STREQ(tpl.name(), "t");
        EXPECT_EQ(tpl.parameters().size(), c.parameters);
    }
}

TEST(Template, AppendAndRemoveParameters)
{
    Template tpl;
    auto* first = new Parameter;
    // A QPointer turns null when its object is deleted, which lets the test see that removal does
    // not delete.
    QPointer<Parameter> second = new Parameter;
    Parameter* third = new Parameter;
    EXPECT_FALSE(tpl.appendParameter(nullptr));
    EXPECT_TRUE(tpl.appendParameter(first));
    EXPECT_FALSE(tpl.appendParameter(first));
    EXPECT_TRUE(tpl.appendParameter(second));
    EXPECT_TRUE(tpl.appendParameter(third));
    EXPECT_EQ(first->parent(), &tpl);

    EXPECT_TRUE(tpl.removeParameter(second));
    EXPECT_FALSE(tpl.removeParameter(second));
    EXPECT_FALSE(tpl.removeParameter(nullptr));
    EXPECT_EQ(tpl.parameters(), (std::vector<Parameter*>{first, third}));
    // Removed from the list, still owned by the template.
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(second->parent(), &tpl);

    // Never appended, so it has no parent and is destroyed by its own scope; removing it must be
    // refused.
    Parameter stranger;
    EXPECT_FALSE(tpl.removeParameter(&stranger));
}
