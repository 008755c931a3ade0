/*
 * Checks how parameter texts are translated and in which encoding they are kept. A catalogue is
 * installed in the application, a template is read from XML, and its name serves as the
 * translation context for its parameters. Prompt and format then pass through a hook that turns
 * text into the host's bytes. The last test sets hooks for both directions and checks that the
 * QString accessors give back the text that was in the XML.
 */
#include <Cs/Parameter.h>
#include <Cs/Template.h>

#include "TemplateTestSupport.h"

#include <VELT/Base.h>

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

using KALDOR::VELT::Ap::Base;
using KALDOR::VELT::Cs::Parameter;
using KALDOR::VELT::Cs::Template;

namespace {

// One source text for all templates, so that differences in the results come from the template
// name alone.
const char* const ParameterXml = "<parameter description=\"Start of the line\">"
                                 "<property name=\"prompt\">Pick the first point</property>"
                                 "<property name=\"format\">Length %1</property>"
                                 "</parameter>";

// The prefix shows in the stored text whether it went through the hook.
QByteArray tagged(const QString& text)
{
    return "host:" + text.toUtf8();
}

// Installs the catalogue built from data/templates_xx.ts for one test.
class Translation : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
    // catalogue.
    void SetUp() override
    {
        ASSERT_TRUE(translator.load(QStringLiteral(VELT_TEST_QM)));
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    }
    // Installed translators act on the whole application, so later tests would see this one if it
    // stayed.
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }

    // The first parameter of a template named `name` holding ParameterXml.
    static const Parameter* readParameter(Template& tpl, const char* name)
    {
        // arg() with two values fills both places in one pass, so the "%1" inside ParameterXml
        // stays as it is and reaches the format property.
        loadElement(tpl, QStringLiteral("<template name=\"%1\"><parameters>%2</parameters></template>")
                             .arg(QLatin1String(name), QLatin1String(ParameterXml)));
        // The parameter belongs to tpl and lives only as long as it does. Null means nothing was
        // read, which callers check before use.
        return tpl.parameters().empty() ? nullptr : tpl.parameters().front();
    }

    // installTranslator does not take ownership, so the object has to live until TearDown has
    // removed it.
    QTranslator translator;
};

} // namespace

TEST_F(Translation, DescriptionPromptAndFormatUseTheTemplateNameAsContext)
{
    Template line;
    const Parameter* parameter = readParameter(line, "line");
    ASSERT_NE(parameter, nullptr);
    EXPECT_STREQ(parameter->description(), "Anfang der Linie");
    EXPECT_STREQ(parameter->textProperty("prompt"), "Ersten Punkt w\xc3\xa4hlen");
    EXPECT_STREQ(parameter->textProperty("format"), "L\xc3\xa4nge %1");

    Template circle;
    parameter = readParameter(circle, "circle");
    ASSERT_NE(parameter, nullptr);
    // The same source text gives another translation under the context "circle". That context has
    // no entry for the description, which therefore stays in English.
    EXPECT_STREQ(parameter->textProperty("prompt"), "Mittelpunkt w\xc3\xa4hlen");
    EXPECT_STREQ(parameter->description(), "Start of the line");

    Template other;
    parameter = readParameter(other, "arc");
    ASSERT_NE(parameter, nullptr);
    // No translation exists for "arc", so the source text comes back unchanged.
    EXPECT_STREQ(parameter->textProperty("prompt"), "Pick the first point");
}

TEST_F(Translation, ParameterWithoutTemplateIsNotTranslated)
{
    // With no template there is no name to use as context, so even texts the catalogue knows are
    // left alone.
    Parameter parameter;
    loadElement(parameter, QLatin1String(ParameterXml));
    EXPECT_STREQ(parameter.description(), "Start of the line");
    EXPECT_STREQ(parameter.textProperty("prompt"), "Pick the first point");
}

TEST_F(Translation, PromptAndFormatGoThroughTheHostEncoding)
{
    Base::instance()->setFunction(241, reinterpret_cast<void*>(&tagged));
    Template line;
    const Parameter* parameter = readParameter(line, "line");
    // The hook is cleared before any text is looked at. The prefix still shows below, so the
    // conversion happens while reading and its result is stored.
    Base::instance()->setFunction(241, nullptr);
    ASSERT_NE(parameter, nullptr);
    EXPECT_STREQ(parameter->textProperty("prompt"), "host:Ersten Punkt w\xc3\xa4hlen");
    EXPECT_STREQ(parameter->textProperty("format"), "host:L\xc3\xa4nge %1");
    // The description is translated but does not pass through the hook.
    EXPECT_STREQ(parameter->description(), "Anfang der Linie");
}

namespace {

// A host whose byte encoding is Latin-1, unlike the UTF-8 of the file.
QByteArray toLatin1Host(const QString& text)
{
    return text.toLatin1();
}

QString fromLatin1Host(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

TEST(TextAccessors, DecodeEachTextAsTheReaderStoredIt)
{
    // Sets both hooks and clears them in its destructor, because a failing ASSERT leaves the test
    // early and would otherwise leave them set for later tests.
    struct Latin1Host
    {
        Latin1Host()
        {
            Base::instance()->setFunction(240, reinterpret_cast<void*>(&fromLatin1Host));
            Base::instance()->setFunction(241, reinterpret_cast<void*>(&toLatin1Host));
        }
        ~Latin1Host()
        {
            Base::instance()->setFunction(240, nullptr);
            Base::instance()->setFunction(241, nullptr);
        }
    } host;
    Template circle;
    const QString error = loadElement(circle, QStringLiteral(
        "<template name=\"Kreis-\u00e4\">"
        "<property name=\"echo\">Gr\u00f6\u00dfe</property><property name=\"form_id\">7</property>"
        "<parameters><parameter description=\"Mittelpunkt \u00fc\">"
        "<property name=\"prompt\">Punkt w\u00e4hlen</property>"
        "<property name=\"format\">L\u00e4nge %1</property>"
        "<property name=\"callback\">\u00e9l\u00e8ve</property>"
        "<property name=\"switch\">3,M\u00fcnze</property>"
        "</parameter></parameters></template>"));
    ASSERT_EQ(error, QString());
    ASSERT_EQ(circle.parameters().size(), 1u);
    const Parameter* centre = circle.parameters().front();
    // The bytes as stored: the prompt in the host's encoding, the rest UTF-8.
    ASSERT_EQ(QByteArray(centre->textProperty("prompt")), QByteArray("Punkt w\xe4hlen"));

    // Each accessor has to undo the encoding its text was stored in: UTF-8 bytes read as Latin-1
    // would turn one umlaut into two wrong characters. For the switch "3,Münze" only the part
    // after the comma is returned. A null QString equals an empty one, so the rows for missing
    // properties accept either.
    const struct
    {
        const char* name;
        QString text;
        QString expected;
    } cases[] = {
        {"template name", circle.nameString(), QStringLiteral("Kreis-\u00e4")},
        {"template text property", circle.textPropertyString("echo"), QStringLiteral("Gr\u00f6\u00dfe")},
        {"template integer property", circle.textPropertyString("form_id"), QStringLiteral("7")},
        {"template property missing", circle.textPropertyString("none"), QString()},
        {"description", centre->descriptionString(), QStringLiteral("Mittelpunkt \u00fc")},
        {"prompt", centre->textPropertyString("prompt"), QStringLiteral("Punkt w\u00e4hlen")},
        {"format", centre->textPropertyString("format"), QStringLiteral("L\u00e4nge %1")},
        {"other parameter property", centre->textPropertyString("callback"), QStringLiteral("\u00e9l\u00e8ve")},
        {"switch", centre->textPropertyString("switch"), QStringLiteral("M\u00fcnze")},
        {"parameter property missing", centre->textPropertyString("none"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
}
