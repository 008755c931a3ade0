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

const char* const ParameterXml = "<parameter description=\"Start of the line\">"
                                 "<property name=\"prompt\">Pick the first point</property>"
                                 "<property name=\"format\">Length %1</property>"
                                 "</parameter>";

QByteArray tagged(const QString& text)
{
    return "host:" + text.toUtf8();
}

// Installs the catalogue built from data/templates_xx.ts for one test.
class Translation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(translator.load(QStringLiteral(VELT_TEST_QM)));
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    }
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }

    // The first parameter of a template named `name` holding ParameterXml.
    static const Parameter* readParameter(Template& tpl, const char* name)
    {
        loadElement(tpl, QStringLiteral("<template name=\"%1\"><parameters>%2</parameters></template>")
                             .arg(QLatin1String(name), QLatin1String(ParameterXml)));
        return tpl.parameters().empty() ? nullptr : tpl.parameters().front();
    }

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
    EXPECT_STREQ(parameter->textProperty("prompt"), "Mittelpunkt w\xc3\xa4hlen");
    EXPECT_STREQ(parameter->description(), "Start of the line");

    Template other;
    parameter = readParameter(other, "arc");
    ASSERT_NE(parameter, nullptr);
    EXPECT_STREQ(parameter->textProperty("prompt"), "Pick the first point");
}

TEST_F(Translation, ParameterWithoutTemplateIsNotTranslated)
{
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
    Base::instance()->setFunction(241, nullptr);
    ASSERT_NE(parameter, nullptr);
    EXPECT_STREQ(parameter->textProperty("prompt"), "host:Ersten Punkt w\xc3\xa4hlen");
    EXPECT_STREQ(parameter->textProperty("format"), "host:L\xc3\xa4nge %1");
    EXPECT_STREQ(parameter->description(), "Anfang der Linie");
}
