/*
 * Tests a prompt session, which walks through a template's parameters, turns typed lines, picked
 * points and host values into answers, and ends finished or cancelled. Templates are built from
 * small XML snippets and handed to sessions by pointer. Two tables check how single lines are read
 * as values or keywords; the tests after them cover the flow: loops, triggers, Enter, stepping
 * back, cancelling and deleted templates. The last part checks prompt texts and replays
 * transcripts of the example templates. The grammar and prompt text tables run under two locales,
 * since numbers must be read and written alike in both.
 */
#include <Cs/Parameter.h>
#include <Cs/PromptSession.h>
#include <Cs/Template.h>
#include <Cs/TemplateTools.h>

#include "QtPrinters.h"

#include <QDir>
#include <QLocale>
#include <QPointer>
#include <QSignalSpy>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <memory>

using KALDOR::VELT::Cs::FileError;
using KALDOR::VELT::Cs::Parameter;
using KALDOR::VELT::Cs::PromptSession;
using KALDOR::VELT::Cs::Template;
using KALDOR::VELT::Cs::TemplateTools;
using Answer = PromptSession::Answer;

namespace {

// Written out because standard C++ does not define M_PI. The digits beyond double precision only
// make sure it rounds to the nearest double.
const double Pi = 3.14159265358979323846;

// A template named "t" of the given parameter elements.
std::unique_ptr<Template> makeTemplate(const QString& parameters)
{
    // The caller owns the template while sessions only get its address, so it must outlive them
    // except in the test that destroys it on purpose.
    auto t = std::make_unique<Template>();
    // arg() does not search the text it inserts, so a printf format such as "%.3f" inside a
    // parameter passes through unchanged.
    QXmlStreamReader reader(QStringLiteral("<template name=\"t\"><parameters>%1</parameters></template>").arg(parameters));
    // Moves the reader onto the template element, where load() takes over.
    reader.readNextStartElement();
    t->load(reader);
    EXPECT_FALSE(reader.hasError()) << qPrintable(reader.errorString());
    return t;
}

// One parameter of `type`, luid 1, with the given properties.
QString parameterXml(const QString& type, const QString& properties = QString(), const QString& attributes = QString())
{
    // One arg() call with three strings fills the markers in a single pass, so a percent sign in
    // one of them is never mistaken for a marker of the next.
    return QStringLiteral("<parameter luid=\"1\" type=\"%1\" description=\"Value\" %2>%3</parameter>")
        .arg(type, attributes, properties);
}

QString property(const QString& name, const QString& value)
{
    // Only the value is escaped: options, formats and units come from case tables and may hold
    // characters that would break the XML, while the names are fixed words.
    return QStringLiteral("<property name=\"%1\">%2</property>").arg(name, value.toHtmlEscaped());
}

// A decimal comma for C++ streams, as a German global locale would give.
struct CommaPunct : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with the value 3, not the digit '3': it means groups of three digits, so
    // 1234.5 prints as 1.234,5 in this locale.
    std::string do_grouping() const override { return "\3"; }
};

// Sets every locale a host could set to one with a decimal comma, for as long
// as it lives: Qt's default, the C++ global locale and, where the machine has
// a German locale, the C library's numbers.
class CommaLocale
{
public:
    // std::locale::global() returns the locale it replaces, so the first initializer installs the
    // new one and saves the old one in one step. The facet is not deleted here because the locale
    // takes ownership of it. Passing a null pointer to setlocale() only asks for the current name.
    CommaLocale()
        : m_cxx(std::locale::global(std::locale(std::locale::classic(), new CommaPunct)))
        , m_c(std::setlocale(LC_NUMERIC, nullptr))
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            // setlocale() returns null for a name the machine lacks, so the loop stops at the
            // first one that works. If none does, the C library keeps its numbers and the other
            // two settings still apply.
            if (std::setlocale(LC_NUMERIC, name))
                break;
        }
    }
    // The C library and the C++ locale get back what the constructor saved; Qt's default is set to
    // the C locale, which is what code after this runs under.
    ~CommaLocale()
    {
        std::setlocale(LC_NUMERIC, m_c.c_str());
        std::locale::global(m_cxx);
        QLocale::setDefault(QLocale::c());
    }

private:
    std::locale m_cxx;
    // A copy of the name, because the storage setlocale() returns may be overwritten by its next
    // call.
    std::string m_c;
};

// Runs `check` in the C locale, then under a decimal-comma locale.
template <typename Check>
void inEachLocale(Check check)
{
    {
        // Adds the locale to failure messages, since both runs go through the same lines of the
        // check.
        SCOPED_TRACE("C locale");
        check();
    }
    {
        SCOPED_TRACE("decimal-comma locale");
        // Has to be a named object: a temporary would be destroyed at the end of this statement
        // and `check` would run with the old locale.
        CommaLocale comma;
        check();
    }
}

// Whether two answers are the same, the value's stored type included and a
// point's coordinates compared exactly.
::testing::AssertionResult sameAnswer(const Answer& actual, const Answer& expected)
{
    // The stored type is compared separately because QVariant's own comparison may convert, which
    // would let an int 7 pass for a double 7.0.
    bool same = actual.luid == expected.luid && actual.type == expected.type && actual.keyword == expected.keyword
        && actual.text == expected.text && actual.value.userType() == expected.value.userType();
    if (same && actual.value.userType() == QMetaType::QPointF) {
        // QPointF's == tolerates small differences. A polar point of 10<90 computed with a plain
        // cosine has an x near 6e-16, which that comparison would accept as 0, so the coordinates
        // are compared one by one.
        const QPointF a = actual.value.toPointF();
        const QPointF b = expected.value.toPointF();
        same = a.x() == b.x() && a.y() == b.y();
    } else if (same && actual.value.userType() == QMetaType::Double) {
        // Negative and positive zero are equal here, so a minus sign left on a zero shows up only
        // in the text, compared above.
        same = actual.value.toDouble() == expected.value.toDouble();
    } else if (same) {
        same = actual.value == expected.value;
    }
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "answer luid " << actual.luid << " text \"" << actual.text.toStdString()
                                         << "\" keyword \"" << actual.keyword.toStdString() << "\" value "
                                         << ::testing::PrintToString(actual.value) << ", expected luid "
                                         << expected.luid << " text \"" << expected.text.toStdString() << "\" value "
                                         << ::testing::PrintToString(expected.value);
}

// --- The grammar ------------------------------------------------------------

struct GrammarCase
{
    // Becomes part of the test name together with `type`, so it must be unique within one type.
    const char* name;
    const char* type;
    const char* input;
    QVariant value;     // invalid for a refusal
    const char* result; // the canonical text, or the refusal message
    // The allowed units separated by '@'; the first is the unit the answer is given in. With
    // "mm@in", "1in" becomes 25.4, and with "in@mm", "127mm" becomes 5. Left empty, the parameter
    // gets no such property and takes no unit.
    const char* dim = "";
    // When false no last point is set, so relative input has nothing to start from.
    bool hasLast = true;
    // Deliberately not the origin, so that a relative result such as 11,12 for "@1,2" differs from
    // the absolute reading.
    QPointF last = QPointF(10, 10);
    // Straight above the default last point, so a bare distance of 5 gives 10,15.
    QPointF cursor = QPointF(10, 20);
};

void PrintTo(const GrammarCase& c, std::ostream* os)
{
    *os << c.name;
}

// Lets the rows below state points briefly; the QPointF converts to the QVariant the struct holds.
QVariant pt(double x, double y)
{
    return QPointF(x, y);
}

// These messages are compared whole in many rows, so each wording is kept in one place.
const char* const InvalidPoint = "Invalid point: expected x,y, @dx,dy, d<a, @d<a or a distance";
const char* const InvalidNumber = "Invalid number: expected a number or an expression";
const char* const NotFinite = "The value is out of range or not a number";
const char* const NoLastPoint = "No last point: give a point first";
const char* const List = "One value is expected, not a list: ';' only separates a function's arguments";

// A number too small for a double, written without an exponent.
const std::string LongUnderflow = "0." + std::string(400, '0') + "1";

// Rows hold plain pointers, one of them into LongUnderflow. Objects of one source file are
// initialized from top to bottom, so that string has to stay above this table. An empty value
// marks a refusal and turns the text after it into the expected message. Some rows pin down an
// order of reading: in "pim" with "mm@m" the constant is split from the unit, so pi metres become
// 3141.59 mm, and "pir" as an angle is pi radians, 180 degrees.
const GrammarCase GrammarCases[] = {
    // Points: the five typed forms and a bare distance.
    {"Absolute", "point", "3,4", pt(3, 4), "3,4"},
    {"AbsoluteSpacedAndSigned", "point", "  1.5 , -2.25 ", pt(1.5, -2.25), "1.5,-2.25"},
    {"Relative", "point", "@1,2", pt(11, 12), "11,12"},
    {"RelativeSpaced", "point", "@ -1 , 2", pt(9, 12), "9,12"},
    {"LastPointAlone", "point", "@", pt(10, 10), "10,10"},
    {"PolarOnAnAxisIsExact", "point", "10<90", pt(0, 10), "0,10"},
    {"PolarBackwards", "point", "2<180", pt(-2, 0), "-2,0"},
    {"PolarGrads", "point", "10<300g", pt(0, -10), "0,-10"},
    {"PolarDiagonal", "point", "2<45", pt(2 * std::cos(Pi / 4), 2 * std::sin(Pi / 4)), "1.4142135623730951,1.414213562373095"},
    {"RelativePolar", "point", "@5<0", pt(15, 10), "15,10"},
    {"Expressions", "point", "2*3, pi", pt(6, Pi), "6,3.141592653589793"},
    {"Exponent", "point", "1e3,-2.5E-1", pt(1000, -0.25), "1000,-0.25"},
    {"BareDistanceTowardTheCursor", "point", "5", pt(10, 15), "10,15"},
    {"RelativeWithoutLastPoint", "point", "@1,2", {}, NoLastPoint, "", false},
    {"AtAloneWithoutLastPoint", "point", "@", {}, NoLastPoint, "", false},
    {"BareDistanceWithoutLastPoint", "point", "5", {}, NoLastPoint, "", false},
    {"BareDistanceOnTheCursor", "point", "5", {}, "No direction: the pointer is on the last point", "", true, {1, 1}, {1, 1}},
    {"ThreeCoordinates", "point", "1,2,3", {}, InvalidPoint},
    {"CommaAndAngle", "point", "1,2<3", {}, InvalidPoint},
    {"RelativeNumber", "point", "@5", {}, InvalidPoint},
    {"Word", "point", "here", {}, InvalidPoint},
    {"DecimalCommaIsNotAPointPart", "point", "1,5,2,5", {}, InvalidPoint},
    {"ListInACoordinate", "point", "3;4,1", {}, List},
    {"InfiniteCoordinate", "point", "1/0,1", {}, NotFinite},
    {"HugeCoordinate", "point", "1e999,1", {}, NotFinite},
    {"OverflowingRelative", "point", "@1e308,0", {}, NotFinite, "", true, {1.7e308, 0}},
    // Numbers: plain, expressions through the parser, and what is refused.
    {"Integer", "number", "42", 42.0, "42"},
    {"SignedDecimal", "number", " -0.5 ", -0.5, "-0.5"},
    {"LeadingPoint", "number", ".5", 0.5, "0.5"},
    {"Precedence", "number", "2+3*4", 14.0, "14"},
    {"Power", "number", "2^10", 1024.0, "1024"},
    {"Parentheses", "number", "(1 + 2) * 3", 9.0, "9"},
    {"OurPi", "number", "pi", Pi, "3.141592653589793"},
    {"ParsersPiInFull", "number", "_pi", Pi, "3.141592653589793"},
    {"ParsersEInFull", "number", "_e", 2.718281828459045, "2.718281828459045"},
    {"Function", "number", "sqrt(16)", 4.0, "4"},
    {"FunctionArguments", "number", "min(3;4)", 3.0, "3"},
    {"ShortestText", "number", "0.1+0.2", 0.1 + 0.2, "0.30000000000000004"},
    {"Subnormal", "number", "5e-324", 5e-324, "5e-324"},
    {"PlainMillion", "number", "1e6", 1e6, "1000000"},
    {"PlainBelowTwentyOneDigits", "number", "123456789e12", 123456789e12, "123456789000000000000"},
    {"ExponentFromTwentyOneDigits", "number", "1e21", 1e21, "1e+21"},
    {"PlainMillionth", "number", "0.000001", 1e-6, "0.000001"},
    {"ExponentBelowOneTenMillionth", "number", "-1.5e-8", -1.5e-8, "-1.5e-8"},
    {"NegativeZero", "number", "-0", -0.0, "0"},
    {"DecimalComma", "number", "3,4", {}, InvalidNumber},
    {"ListOfTwo", "number", "3;4", {}, List},
    {"DivisionByZero", "number", "1/0", {}, NotFinite},
    {"ZeroByZero", "number", "0/0", {}, NotFinite},
    {"RootOfNegative", "number", "sqrt(-1)", {}, NotFinite},
    {"NanWord", "number", "nan", {}, InvalidNumber},
    {"InfWord", "number", "inf", {}, InvalidNumber},
    {"Overflow", "number", "1e999", {}, NotFinite},
    {"UnderflowIsZero", "number", "1e-999", 0.0, "0"},
    {"UnderflowWithoutExponentIsZero", "number", LongUnderflow.c_str(), 0.0, "0"},
    {"PowerUnderflowIsZero", "number", "10^-400", 0.0, "0"},
    {"UnderflowInAnExpression", "number", "1+1e-999", 1.0, "1"},
    {"PowerOverflow", "number", "10^400", {}, NotFinite},
    {"OverflowInAnExpression", "number", "max(2;1e999)", {}, NotFinite},
    {"NanInsideAFunction", "number", "min(1;0/0)", {}, NotFinite},
    {"NanIntoAFunction", "number", "sign(sqrt(-1))", {}, NotFinite},
    {"InfinityDividedAway", "number", "1/(1/0)", {}, NotFinite},
    {"InfinityIntoAFunction", "number", "atan(1/0)", {}, NotFinite},
    {"NanTimesZero", "number", "0*sqrt(-1)", {}, NotFinite},
    {"OverflowingStep", "number", "1e308*10/10", {}, NotFinite},
    {"Juxtaposed", "number", "2 pi", {}, InvalidNumber},
    {"Unfinished", "number", "1+", {}, InvalidNumber},
    {"Unbalanced", "number", "(1+2", {}, InvalidNumber},
    {"Assignment", "number", "a=3", {}, InvalidNumber},
    {"Comparison", "number", "1<2", {}, InvalidNumber},
    {"Ternary", "number", "1?2:3", {}, InvalidNumber},
    {"StringLiteral", "number", "\"1\"", {}, InvalidNumber},
    {"NestedWithinBound", "number", "((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))", 1.0, "1"},
    // Distances: units of "dim", conversions, points.
    {"FirstUnitBare", "distance", "10", 10.0, "10", "mm@in"},
    {"FirstUnitSuffix", "distance", "2 mm", 2.0, "2", "mm@in"},
    {"OtherUnitConverted", "distance", "1in", 25.4, "25.4", "mm@in"},
    {"ExpressionWithUnit", "distance", "(1+1)in", 50.8, "50.8", "mm@in"},
    {"InchesFirst", "distance", "127mm", 5.0, "5", "in@mm"},
    {"UnitNotListed", "distance", "1ft", {}, "Unit not allowed: ft; allowed: mm, in", "mm@in"},
    {"UnitRightAfterAConstant", "distance", "piin", 79.79645340118074, "79.79645340118074", "mm@in"},
    {"FirstUnitRightAfterAConstant", "distance", "_pimm", Pi, "3.141592653589793", "mm@in"},
    {"ShortUnitRightAfterAConstant", "distance", "pim", Pi * 1000, "3141.592653589793", "mm@m"},
    {"UnitNotListedAfterAConstant", "distance", "pift", {}, "Unit not allowed: ft; allowed: mm, in", "mm@in"},
    {"UnitAfterAConstantWithoutDim", "distance", "piin", {}, "Unit not allowed: in; this distance takes none"},
    {"UnitWithoutDim", "distance", "1in", {}, "Unit not allowed: in; this distance takes none"},
    {"Negative", "distance", "-1", {}, "A distance cannot be negative", "mm@in"},
    {"NegativeInches", "distance", "-1in", {}, "A distance cannot be negative", "mm@in"},
    {"PointGivesDistance", "distance", "13,14", 5.0, "5"},
    {"RelativePointGivesDistance", "distance", "@-3,4", 5.0, "5"},
    {"PointWithoutLastPoint", "distance", "3,4", {}, NoLastPoint, "", false},
    {"DistanceWord", "distance", "far", {}, "Invalid distance: expected a number, a number with a unit or a point"},
    // Angles: degrees as typed, suffixes, points.
    {"Degrees", "angle", "45", 45.0, "45"},
    {"NegativeAsTyped", "angle", "-90", -90.0, "-90"},
    {"BeyondATurnAsTyped", "angle", "400", 400.0, "400"},
    {"DegreeSuffix", "angle", "90d", 90.0, "90"},
    {"DegreeSign", "angle", "90\u00b0", 90.0, "90"},
    {"Grads", "angle", "100g", 90.0, "90"},
    {"Radians", "angle", "1r", 180.0 / Pi, "57.29577951308232"},
    {"RadiansRightAfterAConstant", "angle", "pir", 180.0, "180"},
    {"RadiansAfterTheParsersPi", "angle", "_pir", 180.0, "180"},
    {"DegreesRightAfterAConstant", "angle", "pid", Pi, "3.141592653589793"},
    {"GradsRightAfterAConstant", "angle", "_pig", 2.827433388230814, "2.827433388230814"},
    {"RadiansRightAfterE", "angle", "_er", 155.74607629780772, "155.74607629780772"},
    {"PolarAngleRightAfterAConstant", "point", "@2<pir", pt(8, 10), "8,10"},
    {"NanInsideAnAngle", "angle", "min(1;0/0)r", {}, NotFinite},
    {"PointAbove", "angle", "10,11", 90.0, "90"},
    {"PointLeft", "angle", "@-1,0", 180.0, "180"},
    {"PointBelowIsInOneTurn", "angle", "@0,-1", 270.0, "270"},
    {"PointOnTheLastPoint", "angle", "@0,0", {}, "No direction: the point is on the last point"},
    {"PointWithoutLastPoint", "angle", "1,1", {}, NoLastPoint, "", false},
    {"UnknownSuffix", "angle", "45x", {}, "Invalid angle: expected degrees, a number with d, \u00b0, r or g, or a point"},
    // Strings and the types the host reads.
    {"StringTrimmed", "string", "  my layer ", QStringLiteral("my layer"), "my layer"},
    {"StringKeepsCommas", "string", "a,b<c", QStringLiteral("a,b<c"), "a,b<c"},
    {"EntityNeedsTheHost", "entity", "last", {}, "Choose this in the drawing"},
    {"WindowNeedsTheHost", "window", "1,1", {}, "Choose this in the drawing"},
    // Whole lines refused before any reading.
    {"ControlCharacter", "number", "1\u00072", {}, "Input holds a control character"},
    {"ReplacementCharacter", "string", "caf\ufffd", {}, "Input is not valid text"},
    {"LineSeparator", "string", "a\u2028b", {}, "Input holds a control character"},
    {"ParagraphSeparator", "string", "a\u2029b", {}, "Input holds a control character"},
};

class Grammar : public ::testing::TestWithParam<GrammarCase>
{
};

// Feeds one line to a fresh one-parameter session and compares either the complete answer or the
// complete refusal.
TEST_P(Grammar, ReadsOrRefuses)
{
    const GrammarCase& c = GetParam();
    inEachLocale([&] {
        QString properties;
        // Without units the property is left out altogether, so these cases cover a parameter that
        // lacks it and not one with an empty value.
        if (*c.dim)
            properties = property(QStringLiteral("dim"), QLatin1String(c.dim));
        // Built anew inside the lambda, so loading the template is covered by the decimal-comma
        // run as well.
        const auto t = makeTemplate(parameterXml(QLatin1String(c.type), properties));
        PromptSession session(t.get());
        if (c.hasLast)
            session.setLastPoint(c.last);
        // Only a bare distance at a point prompt needs the pointer: it gives the direction from
        // the last point.
        session.setCursor(c.cursor);
        session.start();
        ASSERT_TRUE(session.isActive());
        QString error;
        // The rows are read as UTF-8 because some hold a degree sign, a replacement character or a
        // line separator.
        const bool taken = session.feed(QString::fromUtf8(c.input), &error);
        // A refused line must change nothing: the session stays at its prompt without an answer,
        // so the user can try again.
        if (!c.value.isValid()) {
            EXPECT_FALSE(taken);
            EXPECT_EQ(error, QString::fromUtf8(c.result));
            EXPECT_TRUE(session.isActive());
            EXPECT_TRUE(session.answers().isEmpty());
            // Leaves only the lambda; the run under the other locale still follows.
            return;
        }
        ASSERT_TRUE(taken) << qPrintable(error);
        ASSERT_EQ(session.answers().size(), 1);
        Answer expected;
        expected.luid = 1;
        // Taken from the loaded template, so a wrong type on the answer shows even when its value
        // and text are right.
        expected.type = t->parameters().front()->type();
        expected.value = c.value;
        // The text is the canonical form and not what was typed: "@1,2" is expected as "11,12",
        // and "0.1+0.2" with the full digits of its sum.
        expected.text = QString::fromUtf8(c.result);
        EXPECT_TRUE(sameAnswer(session.answers().front(), expected));
    });
}

// Registers one test for each row, named by the function that follows.
INSTANTIATE_TEST_SUITE_P(PromptSession, Grammar, ::testing::ValuesIn(GrammarCases),
                         [](const ::testing::TestParamInfo<GrammarCase>& info) {
                             // The type comes first because a row name may occur under two types:
                             // PointWithoutLastPoint stands among both the distances and the
                             // angles, and GoogleTest does not accept duplicate names.
                             return std::string(info.param.type) + "_" + info.param.name;
                         });

// Checks limits that apply before a line is read as a number, and that the session goes on working
// after each refusal.
TEST(PromptSession, HostileLinesAreRefusedWhole)
{
    const auto t = makeTemplate(parameterXml(QStringLiteral("number")));
    // 200001 characters in all, so the length limit must catch it before anything walks through
    // the parentheses.
    const QString nested = QString(100000, QLatin1Char('(')) + QLatin1Char('1') + QString(100000, QLatin1Char(')'));
    // Only 131 characters long, so it passes the length limit and meets the nesting limit instead:
    // 65 levels where 64 are allowed.
    const QString deep = QString(65, QLatin1Char('(')) + QLatin1Char('1') + QString(65, QLatin1Char(')'));
    // In NulByte the octal escape ends after three digits, so the text is '1', a zero byte and
    // '2'; the explicit length 3 is needed because the zero would otherwise end the string. In
    // InvalidUtf8 the conversion puts replacement characters in place of the bad bytes, and those
    // are what the session refuses.
    const struct
    {
        const char* name;
        QString input;
        const char* message;
    } cases[] = {
        {"LongLine", QString(1 << 20, QLatin1Char('1')), "Input too long: more than 4096 characters"},
        {"HundredThousandParentheses", nested, "Input too long: more than 4096 characters"},
        {"TooDeep", deep, "Too many nested parentheses: more than 64"},
        {"NulByte", QString::fromUtf8("1\0002", 3), "Input holds a control character"},
        {"InvalidUtf8", QString::fromUtf8("1\xff\xfe"), "Input is not valid text"},
        {"LoneSurrogate", QString(QChar(0xd800)), "Input is not valid text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PromptSession session(t.get());
        session.start();
        QString error;
        EXPECT_FALSE(session.feed(c.input, &error));
        EXPECT_EQ(error, QLatin1String(c.message));
        // The same session takes an ordinary number right after the refusal, so nothing of the
        // refused line is left in it.
        EXPECT_TRUE(session.feed(QStringLiteral("1")));
    }
}

// --- Keywords ---------------------------------------------------------------

struct KeywordCase
{
    const char* name;
    const char* type;
    const char* options;
    const char* input;
    // Null and the empty string mean different things here, so the test has to check for null
    // before it reads the first character.
    const char* keyword; // the keyword taken, "" for a value, null for a refusal
    // Read only for refusals; rows with a null keyword must set it.
    const char* message = "";
};

// The rows fix an order: the whole word regardless of case, then the abbreviation made of its
// capitals, then any beginning. "CLOSE" picks Close although Closed starts with it too, and "LT"
// picks LType by its capitals although Ltscale begins that way. Two matches at the same stage are
// refused by naming them. At value prompts the value comes first, so "pi" is a number even where
// Pi is a keyword. A string prompt takes a keyword only when typed in full, because otherwise "by"
// could not be entered as text.
const KeywordCase KeywordCases[] = {
    {"Exact", "option", "Close|Undo", "close", "Close"},
    {"ExactBeatsStart", "option", "Closed|Close", "CLOSE", "Close"},
    {"Abbreviation", "option", "LType|Layer", "lt", "LType"},
    {"AbbreviationBeatsStart", "option", "Ltscale|LType", "LT", "LType"},
    {"Start", "option", "extents|window|previous", "w", "window"},
    {"LongerStart", "option", "extents|window|previous", "prev", "previous"},
    {"TrimmedParts", "option", " Close | | Undo ", " undo ", "Undo"},
    {"AmbiguousAbbreviation", "option", "Close|Color", "C", nullptr, "Ambiguous keyword C: Close or Color"},
    {"AmbiguousStart", "option", "Close|Clear", "cl", nullptr, "Ambiguous keyword cl: Close or Clear"},
    {"AmbiguousAmongThree", "option", "Copy|Close|Color|Column", "Co", nullptr, "Ambiguous keyword Co: Copy, Color or Column"},
    {"NoMatch", "option", "extents|window", "zoom", nullptr, "Invalid option: expected extents/window"},
    {"NoKeywords", "option", "", "x", nullptr, "Invalid option: this parameter has no keywords"},
    {"OptgroupToo", "optgroup", "end|mid", "m", "mid"},
    {"ValueFirstAtAPoint", "point", "Close|Undo", "1,2", ""},
    {"KeywordAtAPoint", "point", "Close|Undo", "c", "Close"},
    {"NeitherAtAPoint", "point", "Close|Undo", "x", nullptr,
     "Invalid point: expected x,y, @dx,dy, d<a, @d<a or a distance; or a keyword: Close/Undo"},
    {"ValueFirstAtANumber", "number", "Pi|Half", "pi", ""},
    {"KeywordAtANumber", "number", "Pi|Half", "h", "Half"},
    {"KeywordAtADistance", "distance", "Diameter", "d", "Diameter"},
    {"KeywordAtAnAngle", "angle", "Reference", "ref", "Reference"},
    {"KeywordLikeAUnitAtADistance", "distance", "Multiple", "m", "Multiple"},
    {"RefusedValueIsNoKeyword", "number", "Infinite", "1/0", nullptr, "The value is out of range or not a number"},
    {"StringTakesExactKeyword", "string", "ByLayer|None", "bylayer", "ByLayer"},
    {"StringTakesAStartAsText", "string", "ByLayer|None", "by", ""},
    {"HostTypeTakesKeywords", "entity", "All|Last", "l", "Last"},
};

void PrintTo(const KeywordCase& c, std::ostream* os)
{
    *os << c.name;
}

class Keywords : public ::testing::TestWithParam<KeywordCase>
{
};

// Answers a single prompt that offers the row's keywords and tells three outcomes apart: a
// keyword, a value or a refusal.
TEST_P(Keywords, MatchAsWrittenOrRefuse)
{
    const KeywordCase& c = GetParam();
    // With no options the property is left out, which is how the NoKeywords row gets its parameter
    // without keywords.
    const auto t = makeTemplate(parameterXml(QLatin1String(c.type), *c.options ? property(QStringLiteral("options"), QLatin1String(c.options)) : QString()));
    PromptSession session(t.get());
    // Gives point, distance and angle prompts a last point, so that no refusal here can come from
    // a missing one.
    session.setLastPoint(QPointF(0, 0));
    session.start();
    QString error;
    const bool taken = session.feed(QLatin1String(c.input), &error);
    // Has to come first, since the code further down reads through this pointer.
    if (!c.keyword) {
        EXPECT_FALSE(taken);
        EXPECT_EQ(error, QString::fromUtf8(c.message));
        return;
    }
    ASSERT_TRUE(taken) << qPrintable(error);
    // value(0) returns an empty answer if the list is empty, where at(0) would fail an assertion
    // inside Qt.
    const Answer answer = session.answers().value(0);
    EXPECT_EQ(answer.keyword, QLatin1String(c.keyword));
    if (*c.keyword) {
        // The answer carries the keyword as the template writes it: "lt" is stored as "LType" in
        // the value, the text and the keyword alike.
        EXPECT_EQ(answer.value, QVariant(QLatin1String(c.keyword)));
        EXPECT_EQ(answer.text, QLatin1String(c.keyword));
    } else {
        // For a value it is enough that there is one; the grammar table compares the numbers
        // themselves.
        EXPECT_NE(answer.value.userType(), QMetaType::UnknownType);
    }
}

INSTANTIATE_TEST_SUITE_P(PromptSession, Keywords, ::testing::ValuesIn(KeywordCases),
                         [](const ::testing::TestParamInfo<KeywordCase>& info) { return std::string(info.param.name); });

// Spaces around a keyword and the empty part after the last bar are dropped, while the case is
// kept. Before start() no parameter is asked, so there are no keywords to list.
TEST(PromptSession, KeywordsAreListedAsWritten)
{
    const auto t = makeTemplate(parameterXml(QStringLiteral("point"), property(QStringLiteral("options"), QStringLiteral(" Close |Undo|"))));
    PromptSession session(t.get());
    EXPECT_TRUE(session.keywords().isEmpty());
    session.start();
    EXPECT_EQ(session.keywords(), (QStringList{QStringLiteral("Close"), QStringLiteral("Undo")}));
}

// --- The flow ---------------------------------------------------------------

// A line: a start point, then a next point that loops, with keywords.
const QString LineXml = QStringLiteral(
    "<parameter luid=\"1\" type=\"point\"><property name=\"prompt\">Start</property></parameter>"
    "<parameter luid=\"2\" type=\"point\" trigger=\"true\"><property name=\"prompt\">Next</property>"
    "<property name=\"next\">2</property><property name=\"options\">Close|Undo</property></parameter>"
    "<parameter luid=\"3\" type=\"number\"><property name=\"prompt\">Never asked</property></parameter>");

// A circle: a center, a radius that triggers.
const QString CircleXml = QStringLiteral(
    "<parameter luid=\"1\" type=\"point\"><property name=\"prompt\">Center</property></parameter>"
    "<parameter luid=\"2\" type=\"distance\" trigger=\"true\"><property name=\"prompt\">Radius</property>"
    "<property name=\"format\">%.3f</property></parameter>");

// Before start() the session knows its template but asks nothing. A second start() while active
// must neither restart it nor repeat the prompt.
TEST(PromptSession, StartAsksTheFirstParameter)
{
    const auto t = makeTemplate(CircleXml);
    PromptSession session(t.get());
    EXPECT_EQ(session.commandTemplate(), t.get());
    EXPECT_EQ(session.parameter(), nullptr);
    EXPECT_FALSE(session.isActive());
    QSignalSpy prompts(&session, &PromptSession::promptChanged);
    session.start();
    EXPECT_TRUE(session.isActive());
    EXPECT_EQ(session.parameter(), t->parameters().front());
    ASSERT_EQ(prompts.count(), 1);
    EXPECT_EQ(prompts.at(0).at(0).toString(), QStringLiteral("Center: "));
    session.start();
    EXPECT_EQ(prompts.count(), 1);
}

// An empty template and no template at all behave alike: the session finishes inside start() and
// takes no input afterwards.
TEST(PromptSession, WithoutParametersFinishesAtOnce)
{
    Template empty("nothing");
    // The casts give both list elements the same type, which the loop's braced list needs; a bare
    // nullptr would not compile beside a pointer.
    for (const Template* t : {static_cast<const Template*>(&empty), static_cast<const Template*>(nullptr)}) {
        PromptSession session(t);
        // Connected before start(), because the signal is sent during that call.
        QSignalSpy finished(&session, &PromptSession::finished);
        session.start();
        EXPECT_TRUE(session.isFinished());
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(session.parameter(), nullptr);
        EXPECT_TRUE(session.prompt().isEmpty());
        EXPECT_FALSE(session.feed(QStringLiteral("1")));
    }
}

// Runs the line template through its looping second parameter and ends it with Enter.
TEST(PromptSession, NextLoopsAndTheTriggerFiresWithTheAnswerIn)
{
    const auto t = makeTemplate(LineXml);
    PromptSession session(t.get());
    QSignalSpy triggered(&session, &PromptSession::triggered);
    QSignalSpy finished(&session, &PromptSession::finished);
    QList<int> answersAtTrigger;
    // Records the number of answers at the moment of the signal. The sizes 2, 3 and 4 show that an
    // answer is already in the list when its trigger fires, which hosts that draw from the trigger
    // depend on.
    QObject::connect(&session, &PromptSession::triggered, [&] { answersAtTrigger.append(int(session.answers().size())); });
    session.start();
    ASSERT_TRUE(session.feed(QStringLiteral("0,0")));
    EXPECT_EQ(triggered.count(), 0);
    // The second parameter names itself as the next one, so it is asked again after each answer,
    // even after the keyword Close: a keyword alone does not end the loop.
    for (const char* next : {"1,0", "@0,1", "c"}) {
        ASSERT_TRUE(session.feed(QLatin1String(next))) << next;
        EXPECT_EQ(session.parameter()->luid(), 2);
    }
    EXPECT_EQ(answersAtTrigger, (QList<int>{2, 3, 4}));
    EXPECT_EQ(session.answers().last().keyword, QStringLiteral("Close"));
    // "@0,1" from 1,0 gave 1,1; the keyword after it has no point and leaves the last point alone.
    EXPECT_EQ(session.lastPoint(), QPointF(1, 1));
    // A line of spaces counts as Enter. Since the trigger has fired at this loop, Enter ends the
    // command.
    ASSERT_TRUE(session.feed(QStringLiteral("  ")));
    EXPECT_TRUE(session.isFinished());
    EXPECT_EQ(finished.count(), 1);
    // Answers appear in canonical form, "1,1" for "@0,1" and "Close" for "c". The empty string at
    // the end stands for the Enter that finished the session, so a replay finishes too. The third
    // parameter was never reached.
    EXPECT_EQ(session.transcript(), (QStringList{QStringLiteral("t"), QStringLiteral("0,0"), QStringLiteral("1,0"),
                                                 QStringLiteral("1,1"), QStringLiteral("Close"), QString()}));
}

// The first parameter points to luid 9, which does not exist, and so goes on to the second. The
// second names no successor and goes on to the third, which leads back to the first.
TEST(PromptSession, NextToAMissingLuidGoesOnToTheFollowingParameter)
{
    const auto t = makeTemplate(QStringLiteral(
        "<parameter luid=\"1\" type=\"number\"><property name=\"next\">9</property></parameter>"
        "<parameter luid=\"2\" type=\"number\"/>"
        "<parameter luid=\"3\" type=\"number\"><property name=\"next\">1</property></parameter>"));
    PromptSession session(t.get());
    session.start();
    QList<int> asked;
    for (int i = 0; i < 4; ++i) {
        asked.append(session.parameter()->luid());
        ASSERT_TRUE(session.feed(QStringLiteral("1")));
    }
    EXPECT_EQ(asked, (QList<int>{1, 2, 3, 1}));
}

// A distance answered by a pick is measured from the last point: from 1,1 to 4,5 is 5. As no
// parameter follows, that answer finishes the session without an Enter, and no empty line is added
// to the transcript.
TEST(PromptSession, PastTheLastParameterFinishes)
{
    const auto t = makeTemplate(CircleXml);
    PromptSession session(t.get());
    QSignalSpy finished(&session, &PromptSession::finished);
    session.start();
    ASSERT_TRUE(session.feed(QStringLiteral("1,1")));
    ASSERT_TRUE(session.pick(QPointF(4, 5)));
    EXPECT_TRUE(session.isFinished());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(session.transcript(), (QStringList{QStringLiteral("t"), QStringLiteral("1,1"), QStringLiteral("5")}));
}

// One row for pressing Enter at a prompt, with the answers given so far and those remembered from
// an earlier run.
struct EnterCase
{
    const char* name;
    QString parameters;
    QStringList before;    // answered first
    QList<Answer> earlier; // given to setDefaults
    // Its first character tells the kinds apart: a digit or small letter means an answer text, a
    // capital a refusal, and the word "finished" is checked before both.
    const char* expected;  // the answer's text, "finished", or the refusal
};

// Builds an answer as an earlier run would have left it. Luid and type must match the parameter
// asked, or the answer is not offered as its default.
Answer earlierAnswer(int luid, Parameter::Type type, const QVariant& value, const QString& text, const QString& keyword = {})
{
    Answer a;
    a.luid = luid;
    a.type = type;
    a.value = value;
    a.text = text;
    a.keyword = keyword;
    return a;
}

// Enter takes a fitting default, ends the command at a loop that has already been answered, or is
// refused when neither applies.
TEST(PromptSession, EnterTakesTheDefaultOrEndsOrIsRefused)
{
    const QString option = parameterXml(QStringLiteral("option"), property(QStringLiteral("options"), QStringLiteral("extents|window")));
    // Of two earlier answers for one luid the later counts, so 2.5 wins over 1. A default of
    // another type, or a keyword the parameter no longer offers, is ignored. In the loop case
    // there is a default of 5,5, but the trigger has fired by then and Enter ends the command
    // without taking it.
    const EnterCase cases[] = {
        {"NoDefaultBeforeATrigger", CircleXml, {}, {}, "A value is needed"},
        {"DefaultBeforeATrigger", CircleXml, {}, {earlierAnswer(1, Parameter::Point, QPointF(2, 3), QStringLiteral("2,3"))}, "2,3"},
        {"LastOfSeveralEarlierAnswers", CircleXml, {QStringLiteral("0,0")},
         {earlierAnswer(2, Parameter::Distance, 1.0, QStringLiteral("1")), earlierAnswer(2, Parameter::Distance, 2.5, QStringLiteral("2.5"))}, "2.5"},
        {"DefaultOfAnotherTypeIsNone", CircleXml, {}, {earlierAnswer(1, Parameter::Distance, 2.0, QStringLiteral("2"))}, "A value is needed"},
        {"KeywordDefault", option, {}, {earlierAnswer(1, Parameter::Option, QStringLiteral("window"), QStringLiteral("window"), QStringLiteral("window"))}, "window"},
        {"KeywordNoLongerOffered", option, {}, {earlierAnswer(1, Parameter::Option, QStringLiteral("zoom"), QStringLiteral("zoom"), QStringLiteral("zoom"))}, "A value is needed"},
        {"LoopAnsweredEnds", LineXml, {QStringLiteral("0,0"), QStringLiteral("1,1")},
         {earlierAnswer(2, Parameter::Point, QPointF(5, 5), QStringLiteral("5,5"))}, "finished"},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto t = makeTemplate(c.parameters);
        PromptSession session(t.get());
        session.setDefaults(c.earlier);
        session.start();
        for (const QString& input : c.before)
            ASSERT_TRUE(session.feed(input));
        // Counted before Enter, so that a default taken adds one answer and an ending adds none.
        const int before = int(session.answers().size());
        QString error;
        const bool taken = session.feed(QString(), &error);
        const QString expected = QLatin1String(c.expected);
        // Must stay ahead of the next branch, because the word itself begins with a small letter
        // and would be taken for an answer text.
        if (expected == QLatin1String("finished")) {
            EXPECT_TRUE(taken);
            EXPECT_TRUE(session.isFinished());
            EXPECT_EQ(session.answers().size(), before);
            // An ending by Enter leaves an empty last line in the transcript, unlike a default,
            // which leaves its text.
            EXPECT_EQ(session.transcript().last(), QString());
        } else if (expected.at(0).isDigit() || expected.at(0).isLower()) {
            ASSERT_TRUE(taken) << qPrintable(error);
            ASSERT_EQ(session.answers().size(), before + 1);
            EXPECT_EQ(session.answers().last().text, expected);
        } else {
            EXPECT_FALSE(taken);
            EXPECT_EQ(error, expected);
            EXPECT_TRUE(session.isActive());
        }
    }
}

TEST(PromptSession, EnterAfterATriggerEndsAtAParameterNotYetAnswered)
{
    // A trigger fires on the first parameter; the second has no default.
    const auto t = makeTemplate(QStringLiteral("<parameter luid=\"1\" type=\"point\" trigger=\"true\"/><parameter luid=\"2\" type=\"number\"/>"));
    PromptSession session(t.get());
    session.start();
    ASSERT_TRUE(session.feed(QStringLiteral("1,1")));
    // Enter ends here although the number was never answered; without the fired trigger the same
    // line would be refused as needing a value.
    ASSERT_TRUE(session.feed(QString()));
    EXPECT_TRUE(session.isFinished());
    EXPECT_EQ(session.transcript(), (QStringList{QStringLiteral("t"), QStringLiteral("1,1"), QString()}));
}

// Steps backwards through a line command and checks what each step undoes: the answer, the last
// point and a fired trigger.
TEST(PromptSession, BackGoesPastFiredTriggersToTheStart)
{
    const auto t = makeTemplate(LineXml);
    PromptSession session(t.get());
    QSignalSpy prompts(&session, &PromptSession::promptChanged);
    session.start();
    EXPECT_FALSE(session.back());
    ASSERT_TRUE(session.feed(QStringLiteral("3,4")));
    EXPECT_TRUE(session.hasLastPoint());
    // Drops the prompts counted so far, so that the next check sees only the one sent by back().
    prompts.clear();
    ASSERT_TRUE(session.back());
    EXPECT_EQ(prompts.count(), 1);
    EXPECT_EQ(session.parameter()->luid(), 1);
    EXPECT_TRUE(session.answers().isEmpty());
    // The last point came from the answer just removed, and none was set before, so none remains.
    EXPECT_FALSE(session.hasLastPoint());
    ASSERT_TRUE(session.feed(QStringLiteral("0,0")));
    ASSERT_TRUE(session.feed(QStringLiteral("1,0")));
    ASSERT_TRUE(session.feed(QStringLiteral("1,1")));
    // Past a fired trigger, its step is reported taken back, once per answer.
    QSignalSpy takenBack(&session, &PromptSession::stepTakenBack);
    ASSERT_TRUE(session.back());
    EXPECT_EQ(takenBack.count(), 1);
    EXPECT_EQ(session.answers().size(), 2);
    // Removing 1,1 brings back the point before it, 1,0; the next step brings back 0,0.
    EXPECT_EQ(session.lastPoint(), QPointF(1, 0));
    ASSERT_TRUE(session.back());
    EXPECT_EQ(takenBack.count(), 2);
    EXPECT_EQ(session.lastPoint(), QPointF(0, 0));
    // A trigger that fired no more: Enter is refused again at the loop.
    EXPECT_FALSE(session.feed(QString()));
    // Takes back the start point. Its parameter has no trigger, so the number of reported steps
    // stays at two.
    ASSERT_TRUE(session.back());
    EXPECT_EQ(takenBack.count(), 2) << "the start point fired no trigger";
    EXPECT_EQ(session.parameter()->luid(), 1);
    // No answers are left, so back() refuses, but the session stays active at its first prompt.
    EXPECT_FALSE(session.back());
    EXPECT_TRUE(session.isActive());
}

// "@1,1" entered twice moves the last point from -1,-1 to 0,0 and on to 1,1. Each back() restores
// the point that was current before the removed answer, down to the one set by the host.
TEST(PromptSession, BackRestoresTheLastPointOfBeforeTheAnswer)
{
    const auto t = makeTemplate(QStringLiteral("<parameter luid=\"1\" type=\"point\"/><parameter luid=\"2\" type=\"point\"/>"
                                               "<parameter luid=\"3\" type=\"point\" trigger=\"true\"/>"));
    PromptSession session(t.get());
    session.setLastPoint(QPointF(-1, -1));
    session.start();
    ASSERT_TRUE(session.feed(QStringLiteral("@1,1")));
    ASSERT_TRUE(session.feed(QStringLiteral("@1,1")));
    EXPECT_EQ(session.lastPoint(), QPointF(1, 1));
    ASSERT_TRUE(session.back());
    EXPECT_EQ(session.lastPoint(), QPointF(0, 0));
    ASSERT_TRUE(session.back());
    EXPECT_EQ(session.lastPoint(), QPointF(-1, -1));
    // The host's last point is no answer, so there is nothing left to step back over.
    EXPECT_FALSE(session.back());
}

TEST(PromptSession, NewDefaultsChangeThePromptShown)
{
    const auto t = makeTemplate(CircleXml);
    PromptSession session(t.get());
    session.start();
    ASSERT_TRUE(session.feed(QStringLiteral("0,0")));
    QSignalSpy prompts(&session, &PromptSession::promptChanged);
    const QList<Answer> earlier{earlierAnswer(2, Parameter::Distance, 2.0, QStringLiteral("2"))};
    session.setDefaults(earlier);
    ASSERT_EQ(prompts.count(), 1);
    // The prompt shows the default through the parameter's format, "2.000", while the answer's own
    // text stays "2".
    EXPECT_EQ(prompts.at(0).at(0).toString(), QStringLiteral("Radius <2.000>: "));
    // The same defaults again leave the prompt text unchanged, so no second signal is sent.
    session.setDefaults(earlier);
    EXPECT_EQ(prompts.count(), 1);
    session.setDefaults({});
    EXPECT_EQ(session.prompt(), QStringLiteral("Radius: "));
    EXPECT_EQ(prompts.count(), 2);
}

TEST(PromptSession, ADeletedParameterCancels)
{
    const auto t = makeTemplate(CircleXml);
    PromptSession session(t.get());
    QSignalSpy cancelled(&session, &PromptSession::cancelled);
    session.start();
    Parameter* center = t->parameters().front();
    ASSERT_TRUE(t->removeParameter(center));
    // removeParameter() only takes the parameter out of the template; deleting it is then up to
    // the caller. The session must notice the deletion and not keep using the old pointer.
    delete center;
    EXPECT_EQ(session.parameter(), nullptr);
    QString error;
    // The line is refused because its parameter is gone. After that the session counts as
    // cancelled, and the signal has been sent exactly once.
    EXPECT_FALSE(session.feed(QStringLiteral("1,1"), &error));
    EXPECT_EQ(error, QStringLiteral("No parameter is asked"));
    EXPECT_TRUE(session.isCancelled());
    EXPECT_EQ(cancelled.count(), 1);
}

// The first ending is final: a second cancel() and a later finish() change nothing and send no
// signal. Feeding, picking and stepping back are all refused from then on.
TEST(PromptSession, CancelEndsAndRefusesInput)
{
    const auto t = makeTemplate(CircleXml);
    PromptSession session(t.get());
    QSignalSpy cancelled(&session, &PromptSession::cancelled);
    QSignalSpy finished(&session, &PromptSession::finished);
    session.start();
    session.cancel();
    session.cancel();
    session.finish();
    EXPECT_TRUE(session.isCancelled());
    EXPECT_FALSE(session.isActive());
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(finished.count(), 0);
    QString error;
    EXPECT_FALSE(session.feed(QStringLiteral("1,1"), &error));
    EXPECT_EQ(error, QStringLiteral("No parameter is asked"));
    EXPECT_FALSE(session.pick(QPointF(1, 1)));
    EXPECT_FALSE(session.back());
}

// Destroys the template under a running session and under one not yet started; both must end
// cancelled with a single signal.
TEST(PromptSession, ADestroyedTemplateCancels)
{
    for (const bool started : {true, false}) {
        SCOPED_TRACE(started ? "started" : "not started");
        auto t = makeTemplate(CircleXml);
        // Confirms that the template really is gone, since the rest of the test would prove
        // nothing otherwise.
        QPointer<Template> watched(t.get());
        PromptSession session(t.get());
        QSignalSpy cancelled(&session, &PromptSession::cancelled);
        if (started)
            session.start();
        t.reset();
        ASSERT_TRUE(watched.isNull());
        // Called in both rounds. The session must not touch the destroyed template here, nor send
        // the cancel signal again.
        session.start();
        EXPECT_TRUE(session.isCancelled());
        EXPECT_EQ(cancelled.count(), 1);
        EXPECT_EQ(session.commandTemplate(), nullptr);
        EXPECT_EQ(session.parameter(), nullptr);
        EXPECT_TRUE(session.prompt().isEmpty());
        EXPECT_FALSE(session.feed(QStringLiteral("1,1")));
        // The template's name is still in the transcript, so it cannot be read from the template
        // at this point.
        EXPECT_EQ(session.transcript().value(0), QStringLiteral("t"));
    }
}

// Calls finish() from inside the trigger signal, that is, while feed() is still handling the line.
TEST(PromptSession, TheHostMayFinishOrAnswerFromTheTrigger)
{
    const auto t = makeTemplate(LineXml);
    PromptSession session(t.get());
    QObject::connect(&session, &PromptSession::triggered, [&] {
        // Reading the last answer is possible here because it is added before the trigger fires.
        // The earlier trigger for 1,0 passes through without finishing.
        if (session.answers().last().keyword == QLatin1String("Close"))
            session.finish();
    });
    QSignalSpy prompts(&session, &PromptSession::promptChanged);
    session.start();
    ASSERT_TRUE(session.feed(QStringLiteral("0,0")));
    ASSERT_TRUE(session.feed(QStringLiteral("1,0")));
    prompts.clear();
    // The line counts as taken even though the session ended during the call, and no further
    // prompt may be announced after that.
    ASSERT_TRUE(session.feed(QStringLiteral("close")));
    EXPECT_TRUE(session.isFinished());
    EXPECT_EQ(prompts.count(), 0);
    EXPECT_EQ(session.transcript().last(), QStringLiteral("Close"));
}

// One picked point is read according to the parameter asked: as coordinates, a distance or an
// angle from the last point.
TEST(PromptSession, PickAnswersPointsDistancesAndAngles)
{
    const auto t = makeTemplate(QStringLiteral(
        "<parameter luid=\"1\" type=\"distance\"/><parameter luid=\"2\" type=\"point\"/>"
        "<parameter luid=\"3\" type=\"distance\"/><parameter luid=\"4\" type=\"angle\"/><parameter luid=\"5\" type=\"option\"/>"));
    PromptSession session(t.get());
    session.start();
    QString error;
    // A distance needs a last point to measure from, and none has been given so far.
    EXPECT_FALSE(session.pick(QPointF(1, 1), &error));
    EXPECT_EQ(error, QStringLiteral("No last point: give a point first"));
    ASSERT_TRUE(session.feed(QStringLiteral("2")));
    // A point with a coordinate that is not a number is refused before it can become an answer.
    EXPECT_FALSE(session.pick(QPointF(qQNaN(), 0), &error));
    ASSERT_TRUE(session.pick(QPointF(1, 1)));
    // From 1,1 to 4,5 is 5. The picked point only serves to measure and does not become the last
    // point: the next pick at 1,2 gives 90 degrees, which is its direction from 1,1 and not from
    // 4,5.
    ASSERT_TRUE(session.pick(QPointF(4, 5)));
    ASSERT_TRUE(session.pick(QPointF(1, 2)));
    EXPECT_FALSE(session.pick(QPointF(1, 1), &error));
    EXPECT_EQ(error, QStringLiteral("This parameter takes no point"));
    QStringList texts;
    for (const Answer& a : session.answers())
        texts.append(a.text);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("2"), QStringLiteral("1,1"), QStringLiteral("5"), QStringLiteral("90")}));
}

// Covers the two ways a host supplies what the session cannot read: a resolver called for typed
// lines, and answer() with a ready value.
TEST(PromptSession, TheResolverAndTheHostAnswerOtherTypes)
{
    const auto t = makeTemplate(QStringLiteral(
        "<parameter luid=\"1\" type=\"entity\"/><parameter luid=\"2\" type=\"number\"/>"
        "<parameter luid=\"3\" type=\"point\"/><parameter luid=\"4\" type=\"entity\" trigger=\"true\"/>"));
    PromptSession session(t.get());
    session.start();
    QString error;
    // Without a resolver an entity prompt refuses typed input and refers the user to the drawing.
    EXPECT_FALSE(session.feed(QStringLiteral("last"), &error));
    EXPECT_EQ(error, QStringLiteral("Choose this in the drawing"));
    // The resolver fills in the value alone; the comparison at the end shows that luid, type and
    // typed text are on the answer as well. On failure its message becomes the error of feed().
    session.setResolver([](const Parameter& parameter, const QString& input, Answer* answer, QString* message) {
        if (parameter.type() != Parameter::Entity || input != QLatin1String("last")) {
            *message = QStringLiteral("No such object");
            return false;
        }
        answer->value = 42;
        return true;
    });
    EXPECT_FALSE(session.feed(QStringLiteral("first"), &error));
    EXPECT_EQ(error, QStringLiteral("No such object"));
    ASSERT_TRUE(session.feed(QStringLiteral("last")));
    EXPECT_FALSE(session.answer(QStringLiteral("abc"), QString(), &error));
    EXPECT_EQ(error, QStringLiteral("The value does not fit a number parameter"));
    EXPECT_FALSE(session.answer(qInf(), QString(), &error));
    // The int is stored as a double because the parameter is a number, and the missing text is
    // made from the value: "7".
    ASSERT_TRUE(session.answer(7, QString()));
    ASSERT_TRUE(session.answer(QPointF(1, 2), QStringLiteral("1,2")));
    // A point passed in by the host moves the last point just as a typed one does.
    EXPECT_EQ(session.lastPoint(), QPointF(1, 2));
    // A text can be made for a number but not for an entity value, so the host has to provide one.
    EXPECT_FALSE(session.answer(QVariant::fromValue(99), QString(), &error));
    EXPECT_EQ(error, QStringLiteral("The answer needs a text"));
    // A line break is refused in the text, since each answer is one line of the transcript.
    EXPECT_FALSE(session.answer(99, QStringLiteral("line\nbreak"), &error));
    ASSERT_TRUE(session.answer(99, QStringLiteral("#99")));
    const QList<Answer> answers = session.answers();
    ASSERT_EQ(answers.size(), 4);
    // The int from the resolver is kept as an int; sameAnswer would notice a conversion.
    EXPECT_TRUE(sameAnswer(answers.at(0), earlierAnswer(1, Parameter::Entity, 42, QStringLiteral("last"))));
    EXPECT_TRUE(sameAnswer(answers.at(1), earlierAnswer(2, Parameter::Number, 7.0, QStringLiteral("7"))));
    EXPECT_TRUE(sameAnswer(answers.at(3), earlierAnswer(4, Parameter::Entity, 99, QStringLiteral("#99"))));
    EXPECT_TRUE(session.isFinished());
}

// --- Prompt texts -----------------------------------------------------------

struct PromptCase
{
    const char* name;
    QString parameter;
    // An answer without a valid value means that no defaults are set for the case.
    Answer earlier;
    const char* expected;
};

// Checks how the prompt is put together: text, keywords in brackets, the default in angle
// brackets, then a colon. A format is used only if it holds exactly one floating-point conversion
// of an accepted form; otherwise the answer's own text is shown.
TEST(PromptSession, PromptTextHonoursOnlyASafeFormat)
{
    // An empty format leaves the property out, which gives the case without any format.
    const auto radius = [](const char* format) {
        return parameterXml(QStringLiteral("distance"), property(QStringLiteral("prompt"), QStringLiteral("Radius"))
                                                            + (*format ? property(QStringLiteral("format"), QLatin1String(format)) : QString()));
    };
    const Answer r = earlierAnswer(1, Parameter::Distance, 2.5, QStringLiteral("2.5"));
    // Has enough digits to show rounding: with no digits after the point, 1234.5678 becomes 1235.
    const Answer big = earlierAnswer(1, Parameter::Distance, 1234.5678, QStringLiteral("1234.5678"));
    // Two rows traced: "%+08.2f" fills 2.5 up with zeros to eight characters, sign included,
    // giving "+0002.50". A bare "%.f" means precision zero, and after "%%" the following ".f" is
    // plain text and no conversion. The refused formats all end in the same "Radius <2.5>: ".
    const PromptCase cases[] = {
        {"Prompt", parameterXml(QStringLiteral("point"), property(QStringLiteral("prompt"), QStringLiteral("Specify the center point"))), {}, "Specify the center point: "},
        {"DescriptionWithoutPrompt", parameterXml(QStringLiteral("point")), {}, "Value: "},
        {"OwnColonKeptOnce", parameterXml(QStringLiteral("point"), property(QStringLiteral("prompt"), QStringLiteral("Pick: "))), {}, "Pick: "},
        {"Keywords", parameterXml(QStringLiteral("point"), property(QStringLiteral("prompt"), QStringLiteral("Next")) + property(QStringLiteral("options"), QStringLiteral("Close|Undo"))), {}, "Next [Close/Undo]: "},
        {"KeywordsThenDefault", parameterXml(QStringLiteral("option"), property(QStringLiteral("options"), QStringLiteral("extents|window"))),
         earlierAnswer(1, Parameter::Option, QStringLiteral("window"), QStringLiteral("window"), QStringLiteral("window")), "Value [extents/window] <window>: "},
        {"PointDefault", parameterXml(QStringLiteral("point"), property(QStringLiteral("format"), QStringLiteral("%.3f"))),
         earlierAnswer(1, Parameter::Point, QPointF(1, 2.5), QStringLiteral("1,2.5")), "Value <1,2.5>: "},
        {"DefaultWithoutFormat", radius(""), r, "Radius <2.5>: "},
        {"FixedFormat", radius("%.3f"), r, "Radius <2.500>: "},
        {"GeneralFormat", radius("%g"), r, "Radius <2.5>: "},
        {"FlagsWidthAndText", radius("r=%+08.2f mm"), r, "Radius <r=+0002.50 mm>: "},
        {"PercentSigns", radius("%%%.1f%%"), r, "Radius <%2.5%>: "},
        {"Exponent", radius("%.2e"), r, "Radius <2.50e+00>: "},
        {"BarePrecisionIsZero", radius("%5.f"), big, "Radius < 1235>: "},
        {"BarePrecisionWithoutWidth", radius("%.f"), big, "Radius <1235>: "},
        {"BarePrecisionAfterPercentSigns", radius("%%.f %.e"), big, "Radius <%.f 1e+03>: "},
        {"StringConversionRefused", radius("%s%n"), r, "Radius <2.5>: "},
        {"TwoConversionsRefused", radius("%f%f"), r, "Radius <2.5>: "},
        {"LongDoubleRefused", radius("%Lf"), r, "Radius <2.5>: "},
        {"StarWidthRefused", radius("%*f"), r, "Radius <2.5>: "},
        {"HugePrecisionRefused", radius("%.500f"), r, "Radius <2.5>: "},
        {"IntegerConversionRefused", radius("%d"), r, "Radius <2.5>: "},
        {"NoConversionRefused", radius("mm"), r, "Radius <2.5>: "},
        {"LoneTrailingPercentRefused", radius("%f%"), r, "Radius <2.5>: "},
    };
    // Under the decimal-comma locale the defaults must still be shown with a point, because a
    // comma separates the coordinates of a point.
    inEachLocale([&] {
        for (const PromptCase& c : cases) {
            SCOPED_TRACE(c.name);
            const auto t = makeTemplate(c.parameter);
            PromptSession session(t.get());
            if (c.earlier.value.isValid())
                session.setDefaults({c.earlier});
            session.start();
            EXPECT_EQ(session.prompt(), QString::fromUtf8(c.expected));
        }
    });
}

// --- Transcripts --------------------------------------------------------------

QList<Template*> exampleTemplates()
{
    // The templates belong to the caller, which has to delete them.
    QList<Template*> all;
    TemplateTools tools;
    // The macro must expand to a string literal, as it is joined with the path at compile time.
    const QDir dir(QStringLiteral(VELT_SOURCE_DIR "/examples/templates"));
    // Sorted by name, so the templates come in the same order on each machine and file system.
    for (const QString& file : dir.entryList({QStringLiteral("*.tcmd")}, QDir::Files, QDir::Name)) {
        QList<Template*> found;
        FileError error;
        EXPECT_TRUE(tools.loadTemplate(dir.filePath(file), found, &error)) << qPrintable(error.message);
        all += found;
    }
    return all;
}

// What a user might type at each kind of prompt, in turn.
QString inputFor(const PromptSession& session, int round)
{
    // Called only while the session is active, since there is no parameter to read otherwise.
    const Parameter* p = session.parameter();
    // Without a last point the first form is used, which is an absolute point such as "1.5,2";
    // "@3,4" or "7" would be refused.
    if (!session.hasLastPoint())
        round = 0;
    switch (p->type()) {
    case Parameter::Point: {
        // Six forms, so repeated rounds at a looping prompt go through absolute, relative, polar
        // and bare-distance input.
        const char* forms[] = {"1.5,2", "@3,4", "10<30", "@2<-45", "7", "@"};
        return QLatin1String(forms[round % 6]);
    }
    case Parameter::Distance: {
        const char* forms[] = {"1in", "@3,4", "2*pi"};
        return QLatin1String(forms[round % 3]);
    }
    case Parameter::Angle: {
        const char* forms[] = {"1r", "@-1,1", "100g"};
        return QLatin1String(forms[round % 3]);
    }
    case Parameter::Number:
        return QStringLiteral("0.1+0.2");
    case Parameter::String:
        return QStringLiteral("  Walls ");
    default: {
        const QStringList keywords = session.keywords();
        // Two letters are enough to pass through keyword matching as an abbreviation or a
        // beginning. This works as long as they fit only one of the keywords offered.
        return keywords.isEmpty() ? QStringLiteral("the selection") : keywords.at(round % keywords.size()).left(2);
    }
    }
}

bool resolveAnything(const Parameter&, const QString& input, Answer* answer, QString*)
{
    // Stores the line itself as the value, so a replay of the same text gives an equal answer for
    // types the session cannot read.
    answer->value = input;
    return true;
}

// Answers each example template, then feeds the transcript to a second session and expects the
// same answers, transcript and ending.
TEST(PromptSession, TranscriptsOfEveryExampleTemplateReplayToEqualAnswers)
{
    const QList<Template*> templates = exampleTemplates();
    // Guards against an empty or wrong folder, with which the loop would pass without testing
    // anything.
    ASSERT_GE(templates.size(), 13);
    for (const Template* t : templates) {
        SCOPED_TRACE(t->nameString().toStdString());
        PromptSession session(t);
        session.setResolver(&resolveAnything);
        // Needed for the bare distance "7". The replay sets no pointer position, because the
        // transcript already holds the resulting coordinates.
        session.setCursor(QPointF(100, 50));
        session.start();
        // Bounded because a looping parameter would keep asking; eight rounds also reach each of
        // the six point forms at such a loop.
        for (int round = 0; round < 8 && session.isActive(); ++round) {
            QString error;
            ASSERT_TRUE(session.feed(inputFor(session, round), &error)) << qPrintable(error);
        }
        // Ends a command that is still looping. This leaves the empty last line which ends the
        // replay in the same way.
        if (session.isActive())
            ASSERT_TRUE(session.feed(QString()));
        const QStringList transcript = session.transcript();
        EXPECT_EQ(transcript.first(), t->nameString());

        PromptSession replay(t);
        replay.setResolver(&resolveAnything);
        replay.start();
        // The first line is the command's name, which is not an answer and so is not fed.
        for (const QString& line : transcript.mid(1)) {
            QString error;
            ASSERT_TRUE(replay.feed(line, &error)) << qPrintable(line) << ": " << qPrintable(error);
        }
        // Checked before the loop, which uses one index for both lists.
        ASSERT_EQ(replay.answers().size(), session.answers().size());
        for (int i = 0; i < session.answers().size(); ++i)
            EXPECT_TRUE(sameAnswer(replay.answers().at(i), session.answers().at(i))) << "answer " << i;
        // Feeding canonical texts must produce the same texts again, so a transcript can be
        // replayed any number of times.
        EXPECT_EQ(replay.transcript(), transcript);
        EXPECT_EQ(replay.isFinished(), session.isFinished());
    }
    // The sessions were local to the loop and are gone by now, so no session is left pointing at a
    // template.
    qDeleteAll(templates);
}

// Carries the answers of one run into the next as defaults and takes the radius with Enter.
TEST(PromptSession, ADefaultTakenIsAnAnswerInTheTranscript)
{
    const auto t = makeTemplate(CircleXml);
    QList<Answer> earlier;
    {
        PromptSession first(t.get());
        first.start();
        ASSERT_TRUE(first.feed(QStringLiteral("0,0")));
        // A point at the radius prompt gives its distance from the center: 3,4 away from 0,0 is 5.
        ASSERT_TRUE(first.feed(QStringLiteral("@3,4")));
        // A copy of the answers, since the first session ends with this block.
        earlier = first.answers();
    }
    PromptSession again(t.get());
    again.setDefaults(earlier);
    again.start();
    ASSERT_TRUE(again.feed(QStringLiteral("1,1")));
    // The format shapes only what the prompt shows. The transcript below holds "5", the answer's
    // own text, and can therefore be fed again.
    EXPECT_EQ(again.prompt(), QStringLiteral("Radius <5.000>: "));
    ASSERT_TRUE(again.feed(QString()));
    EXPECT_TRUE(again.isFinished());
    EXPECT_EQ(again.transcript(), (QStringList{QStringLiteral("t"), QStringLiteral("1,1"), QStringLiteral("5")}));
}

} // namespace
