// Keywords and command names in the user's language, and scripts that run
// in every language.

#include <Cs/CommandLine.h>
#include <Cs/CommandLineWidget.h>
#include <Cs/PromptSession.h>
#include <Cs/Template.h>
#include <Cs/TemplatePool.h>

#include "QtPrinters.h"

#include <QCoreApplication>
#include <QHash>
#include <QPair>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using KALDOR::VELT::Cs::CommandLine;
using KALDOR::VELT::Cs::CommandLineWidget;
using KALDOR::VELT::Cs::PromptSession;
using KALDOR::VELT::Cs::TemplatePool;

namespace {

// A catalogue made up in memory, installed for as long as it lives.
class Catalogue : public QTranslator
{
public:
    // The context is stored as a QByteArray, so keys compare by its characters; a plain const
    // char* in the key would compare by address and miss equal names held elsewhere.
    explicit Catalogue(const QList<QPair<QPair<const char*, QString>, QString>>& entries)
    {
        for (const auto& entry : entries)
            m_texts.insert(qMakePair(QByteArray(entry.first.first), entry.first.second), entry.second);
        // Installed after the table is filled, so that the first lookup Qt makes already finds the
        // entries.
        QCoreApplication::installTranslator(this);
    }
    // The destructor body runs before m_texts is destroyed, so the translator is out of Qt's list
    // while its table is still whole.
    ~Catalogue() override { QCoreApplication::removeTranslator(this); }

    // The base class judges by loaded catalogue data, and none is loaded here; without this
    // override the translator would count as empty.
    bool isEmpty() const override { return false; }
    // Disambiguation and plural count are ignored. An unknown pair gives a null string, which
    // tells Qt that this translator has no entry, so the source text is used in the end.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return m_texts.value(qMakePair(QByteArray(context), QString::fromUtf8(source)));
    }

private:
    // Keyed by context and source together, because the same words can belong to several
    // templates: "Close|Undo" is filed under "line", and "Close|Undo|Arc" under "pline".
    QHash<QPair<QByteArray, QString>, QString> m_texts;
};

// Handed out by pointer because the constructor installs `this`, and a QObject can be neither
// copied nor moved. The catalogue stays installed until the caller drops the pointer, so the
// result must be kept in a variable.
std::unique_ptr<Catalogue> german()
{
    // Keywords are looked up as one string per prompt, under the template's name, and the words
    // pair up by position: in "pick", Farbe stands for Color because both come second. Command
    // names sit under "commands". The words for "pick" are chosen to clash in both languages:
    // Schließen and Schicht share "Sch", Close and Color share "C".
    return std::make_unique<Catalogue>(QList<QPair<QPair<const char*, QString>, QString>>{
        {{"pline", QStringLiteral("Close|Undo|Arc")}, QStringLiteral("Schließen|Zurück|Bogen")},
        {{"pick", QStringLiteral("Close|Color|Layer")}, QStringLiteral("Schließen|Farbe|Schicht")},
        {{"pick", QStringLiteral("Exact|Pi")}, QStringLiteral("Genau|Pi")},
        {{"pick", QStringLiteral("Center")}, QStringLiteral("Mitte")},
        // One word for two: not used.
        {{"yesno", QStringLiteral("Yes|No")}, QStringLiteral("Ja")},
        {{"line", QStringLiteral("Close|Undo")}, QStringLiteral("Schließen|Zurück")},
        {{"commands", QStringLiteral("line")}, QStringLiteral("Linie")},
        {{"commands", QStringLiteral("circle")}, QStringLiteral("Kreis")},
        {{"commands", QStringLiteral("ZoomAll")}, QStringLiteral("AllesZoomen")},
        // A translation that is another template's name loses to it.
        {{"commands", QStringLiteral("note")}, QStringLiteral("Circle")},
    });
}

// VELT_TEST_DATA has to be a string literal from the build, since it is joined to the suffix at
// compile time. The name, transcript and completion tests load this directory, the keyword tests
// the next one.
const QString Templates = QStringLiteral(VELT_TEST_DATA "/templates");
const QString Keywords = QStringLiteral(VELT_TEST_DATA "/translated");

// One row of the keyword table. The template, the earlier answers and the input drive a session;
// the last three fields describe the outcome, and a row expects either an error, a keyword or a
// value.
struct KeywordCase
{
    // Becomes the suffix of the test's name, so it must be unique in the table and made of letters
    // and digits.
    const char* name;
    bool inGerman;
    const char* templateName;
    // Each of these must be accepted, or the input would meet the wrong prompt. For "pick", {"f"}
    // leads to the number prompt and {"f", "2"} to the string prompt.
    QStringList before; // answers to the parameters asked first
    QString input;
    // The written keyword taken, or empty for a value; `value` for a number
    // or a string answer.
    QString keyword;
    // Compared when both keyword and error are empty. A double is compared with a small tolerance,
    // anything else exactly.
    QVariant value;
    // A non-empty text means that the input must be refused with exactly this message; keyword and
    // value are then not looked at.
    QString error; // when refused
};

// GoogleTest finds this overload through the argument's type and prints the row's name in place of
// its raw bytes.
void PrintTo(const KeywordCase& c, std::ostream* os)
{
    *os << c.name;
}

// Must stay above the table, which copies it: objects in one source file are initialised from top
// to bottom.
const QString PlinePoint = QStringLiteral(
    "Invalid point: expected x,y, @dx,dy, d<a, @d<a or a distance; or a keyword: Schließen/Zurück/Bogen");

// Plain input is matched against the translated words, input with an underscore against the
// written ones: "B" starts Bogen and "_A" starts Arc, and both give Arc. A written keyword typed
// in full also counts without the underscore, so "close" is taken but "Clo" is refused. At the
// number prompt constants win over keywords: "_e" is 2.718..., while "_ex" reaches Exact.
const KeywordCase keywordCases[] = {
    {"TranslatedExact", true, "pline", {}, QStringLiteral("Schließen"), QStringLiteral("Close")},
    {"TranslatedInAnyCase", true, "pline", {}, QStringLiteral("schließen"), QStringLiteral("Close")},
    {"TranslatedStart", true, "pline", {}, QStringLiteral("zur"), QStringLiteral("Undo")},
    {"TranslatedAbbreviation", true, "pline", {}, QStringLiteral("B"), QStringLiteral("Arc")},
    {"WrittenExact", true, "pline", {}, QStringLiteral("close"), QStringLiteral("Close")},
    {"WrittenStartIsNoKeyword", true, "pline", {}, QStringLiteral("Clo"), QString(), QVariant(), PlinePoint},
    {"UnderscoreExact", true, "pline", {}, QStringLiteral("_Close"), QStringLiteral("Close")},
    {"UnderscoreStart", true, "pline", {}, QStringLiteral("_cl"), QStringLiteral("Close")},
    {"UnderscoreAbbreviation", true, "pline", {}, QStringLiteral("_A"), QStringLiteral("Arc")},
    {"UnderscoreOnlyBeforeWrittenForms", true, "pline", {}, QStringLiteral("_Schl"), QString(), QVariant(), PlinePoint},
    {"TranslatedAmbiguous", true, "pick", {}, QStringLiteral("Sch"), QString(), QVariant(),
     QStringLiteral("Ambiguous keyword Sch: Schließen or Schicht")},
    {"UnderscoreAmbiguous", true, "pick", {}, QStringLiteral("_C"), QString(), QVariant(),
     QStringLiteral("Ambiguous keyword C: Close or Color")},
    {"UnderscoreDecides", true, "pick", {}, QStringLiteral("_Col"), QStringLiteral("Color")},
    {"OptionNamesTranslatedWords", true, "pick", {}, QStringLiteral("C"), QString(), QVariant(),
     QStringLiteral("Invalid option: expected Schließen/Farbe/Schicht")},
    {"OptionTranslatedAbbreviation", true, "pick", {}, QStringLiteral("f"), QStringLiteral("Color")},
    {"ConstantEIsAValue", true, "pick", {QStringLiteral("f")}, QStringLiteral("_e"), QString(), std::exp(1.0)},
    {"ConstantPiIsAValue", true, "pick", {QStringLiteral("f")}, QStringLiteral("_pi"), QString(), std::acos(-1.0)},
    {"PiIsAValueBeforeAKeyword", true, "pick", {QStringLiteral("f")}, QStringLiteral("pi"), QString(), std::acos(-1.0)},
    {"NumberPromptKeyword", true, "pick", {QStringLiteral("f")}, QStringLiteral("gen"), QStringLiteral("Exact")},
    {"NumberPromptUnderscore", true, "pick", {QStringLiteral("f")}, QStringLiteral("_ex"), QStringLiteral("Exact")},
    {"StringTranslatedExact", true, "pick", {QStringLiteral("f"), QStringLiteral("2")}, QStringLiteral("Mitte"),
     QStringLiteral("Center")},
    {"StringUnderscoreExact", true, "pick", {QStringLiteral("f"), QStringLiteral("2")}, QStringLiteral("_center"),
     QStringLiteral("Center")},
    {"StringStartIsAString", true, "pick", {QStringLiteral("f"), QStringLiteral("2")}, QStringLiteral("Mit"), QString(),
     QStringLiteral("Mit")},
    {"WrongNumberOfWordsUnused", true, "yesno", {}, QStringLiteral("Ja"), QString(), QVariant(),
     QStringLiteral("Invalid option: expected Yes/No")},
    {"WrongNumberOfWordsKeepsWritten", true, "yesno", {}, QStringLiteral("n"), QStringLiteral("No")},
    {"EnglishNoGermanWord", false, "pline", {}, QStringLiteral("Schließen"), QString(), QVariant(),
     QStringLiteral("Invalid point: expected x,y, @dx,dy, d<a, @d<a or a distance; or a keyword: Close/Undo/Arc")},
    {"EnglishStart", false, "pline", {}, QStringLiteral("c"), QStringLiteral("Close")},
    {"EnglishUnderscore", false, "pline", {}, QStringLiteral("_u"), QStringLiteral("Undo")},
    {"KeywordWithItsOwnUnderscore", false, "own", {}, QStringLiteral("_All"), QStringLiteral("_All")},
    {"UnderscoreBeforeAKeywordWithOne", false, "own", {}, QStringLiteral("_None"), QStringLiteral("None")},
    {"EnglishAmbiguous", false, "pick", {}, QStringLiteral("C"), QString(), QVariant(),
     QStringLiteral("Ambiguous keyword C: Close or Color")},
};

class TranslatedKeywords : public ::testing::TestWithParam<KeywordCase>
{
};

// Replays the earlier answers, feeds the input under test and compares the session's last answer
// with the row. Whatever language was typed, the answer has to carry the written keyword, which is
// what lets scripts run in every language.
TEST_P(TranslatedKeywords, InputNamesTheWrittenKeyword)
{
    const KeywordCase& c = GetParam();
    // Templates are translated as they are read: the catalogue comes first.
    std::unique_ptr<Catalogue> catalogue = c.inGerman ? german() : nullptr;
    // Declared after the catalogue and before the session, so that destruction runs session, pool,
    // catalogue and the translations outlive what was read with them.
    TemplatePool pool;
    pool.load(Keywords);
    PromptSession session(pool.getTemplate(QString::fromUtf8(c.templateName)));
    session.start();
    for (const QString& answer : c.before)
        ASSERT_TRUE(session.feed(answer));
    // Read before the input is fed, because an accepted answer moves the session on to the next
    // parameter, which has its own keywords.
    const QStringList written = session.keywords();

    QString error;
    const bool taken = session.feed(c.input, &error);
    if (!c.error.isEmpty()) {
        EXPECT_FALSE(taken);
        EXPECT_EQ(error, c.error);
        return;
    }
    // Stops here on a refusal, since last() must not be called on an empty list of answers.
    ASSERT_TRUE(taken) << error.toStdString();
    const PromptSession::Answer answer = session.answers().last();
    EXPECT_EQ(answer.keyword, c.keyword);
    // Keyword, text and value must all hold the written form: "zur" gives "Undo" in all three, not
    // "zur" or "Zurück".
    if (!c.keyword.isEmpty()) {
        EXPECT_TRUE(written.contains(c.keyword));
        EXPECT_EQ(answer.text, c.keyword);
        EXPECT_EQ(answer.value, QVariant(c.keyword));
    } else if (c.value.userType() == QMetaType::Double) {
        EXPECT_DOUBLE_EQ(answer.value.toDouble(), c.value.toDouble());
    } else {
        // String answers come back as typed. "Mit" is only the start of Mitte, and at a string
        // prompt a start is not enough for a keyword, so the value is "Mit".
        EXPECT_EQ(answer.value, c.value);
    }
}

// The rows hold QStrings and are built at start-up; ValuesIn copies them, so the table has to be
// defined above this line.
INSTANTIATE_TEST_SUITE_P(Table, TranslatedKeywords, ::testing::ValuesIn(keywordCases),
                         [](const ::testing::TestParamInfo<KeywordCase>& info) { return info.param.name; });

TEST(TranslatedPrompt, ShowsTranslatedKeywordsAndKeepsTheWrittenOnes)
{
    const auto catalogue = german();
    TemplatePool pool;
    pool.load(Keywords);
    CommandLine commandLine(&pool);
    ASSERT_TRUE(commandLine.enter(QStringLiteral("pick")));
    EXPECT_EQ(commandLine.prompt(), QStringLiteral("Choose [Schließen/Farbe/Schicht]: "));
    // Unlike the prompt, keywords() keeps the written forms, so code that compares against "Close"
    // works under any catalogue.
    EXPECT_EQ(commandLine.session()->keywords(), (QStringList{QStringLiteral("Close"), QStringLiteral("Color"),
                                                              QStringLiteral("Layer")}));
    // These answer the option, the number and the string in turn and so finish the run. Only then
    // does the next "pick" start a command instead of answering a prompt.
    for (const char* line : {"farbe", "2", "x"})
        ASSERT_TRUE(commandLine.enter(QString::fromUtf8(line)));
    // The keyword kept as the next run's default is shown translated.
    ASSERT_TRUE(commandLine.enter(QStringLiteral("pick")));
    EXPECT_EQ(commandLine.prompt(), QStringLiteral("Choose [Schließen/Farbe/Schicht] <Farbe>: "));
}

struct NameCase
{
    const char* name;
    QString typed;
    QString started; // the template's name, or empty for an unknown command
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

// Together the rows fix the order of lookup. An underscore asks for the exact written name and
// skips aliases and translations; otherwise a template's own name comes first, as "Circle" shows,
// then aliases, then translations. Letter case matters only after an underscore: "alleszoomen"
// starts ZoomAll, but "_zoomall" is unknown.
const NameCase nameCases[] = {
    {"Translated", QStringLiteral("Kreis"), QStringLiteral("circle")},
    {"TranslatedInAnyCase", QStringLiteral("kREIS"), QStringLiteral("circle")},
    {"OwnNameStill", QStringLiteral("line"), QStringLiteral("line")},
    {"LowerCaseNameBeforeTranslation", QStringLiteral("Circle"), QStringLiteral("circle")},
    {"TranslatedMixedCaseName", QStringLiteral("alleszoomen"), QStringLiteral("ZoomAll")},
    {"AliasBeforeTranslation", QStringLiteral("Linie"), QStringLiteral("zoom")},
    {"AliasToTranslatedName", QStringLiteral("K"), QStringLiteral("circle")},
    {"UnderscoreName", QStringLiteral("_ZoomAll"), QStringLiteral("ZoomAll")},
    {"UnderscoreIsExact", QStringLiteral("_zoomall"), QString()},
    {"UnderscoreTakesNoTranslation", QStringLiteral("_Linie"), QString()},
    {"UnderscoreBeforeAlias", QStringLiteral("_note"), QStringLiteral("note")},
};

class TranslatedNames : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(TranslatedNames, StartTheTemplate)
{
    const NameCase& c = GetParam();
    const auto catalogue = german();
    TemplatePool pool;
    pool.load(Templates);
    CommandLine commandLine(&pool);
    // Each alias competes with another rule: "linie" with the translation of line, "_note" with
    // the exact name note. "K" leads to a translated name, so it takes two steps, K to Kreis to
    // circle.
    commandLine.setAliases({{QStringLiteral("linie"), QStringLiteral("zoom")},
                            {QStringLiteral("K"), QStringLiteral("Kreis")},
                            {QStringLiteral("_note"), QStringLiteral("zoom")}});
    QString error;
    const bool started = commandLine.enter(c.typed, &error);
    if (c.started.isEmpty()) {
        EXPECT_FALSE(started);
        // The message repeats the input as typed, underscore included, as in "Unknown command:
        // _zoomall".
        EXPECT_EQ(error, QStringLiteral("Unknown command: ") + c.typed);
        return;
    }
    ASSERT_TRUE(started) << error.toStdString();
    // A template without parameters has finished already.
    if (commandLine.session())
        EXPECT_EQ(commandLine.session()->commandTemplate()->objectName(), c.started);
    // The history holds the template's own name, so a command typed as "Kreis" is recorded as
    // "circle" and can be repeated in another language.
    EXPECT_EQ(commandLine.history().last(), c.started);
}

INSTANTIATE_TEST_SUITE_P(Table, TranslatedNames, ::testing::ValuesIn(nameCases),
                         [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.name; });

// Runs `lines` on a fresh command line over the test templates, in German
// or not, and gives the transcript of the command that finished.
QStringList transcriptOf(const QStringList& lines, bool inGerman)
{
    std::unique_ptr<Catalogue> catalogue = inGerman ? german() : nullptr;
    TemplatePool pool;
    pool.load(Templates);
    CommandLine commandLine(&pool);
    QStringList transcript;
    // The signal's list replaces the whole transcript, so with several commands the last one to
    // finish is kept; if none finishes, the result is empty.
    QObject::connect(&commandLine, &CommandLine::commandFinished,
                     [&transcript](const QString&, const QStringList& lines) { transcript = lines; });
    for (const QString& line : lines) {
        QString error;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(commandLine.enter(line, &error)) << line.toStdString() << ": " << error.toStdString();
        // csdemo's way: Close ends the line.
        if (commandLine.session() && !commandLine.session()->answers().isEmpty()
            && commandLine.session()->answers().last().keyword == QLatin1String("Close"))
            commandLine.session()->finish();
    }
    return transcript;
}

TEST(TranslatedTranscripts, ReplayUnderTheOtherLanguage)
{
    // Written forms throughout, whichever language was typed; this is what makes one transcript
    // fit both languages.
    const QStringList expected{QStringLiteral("line"), QStringLiteral("0,0"), QStringLiteral("10,0"),
                               QStringLiteral("10,10"), QStringLiteral("Close")};
    // No aliases are set here, so "Linie" reaches line by its translation. "schl" is enough for
    // Schließen, as the other word of this prompt is Zurück.
    const QStringList german = transcriptOf(
        {QStringLiteral("Linie"), QStringLiteral("0,0"), QStringLiteral("10,0"), QStringLiteral("10,10"),
         QStringLiteral("schl")},
        true);
    EXPECT_EQ(german, expected);
    // The German run's own output is typed again without a catalogue, and further down the English
    // output with one. Both work because "line" and the full "Close" are accepted in either
    // language.
    EXPECT_EQ(transcriptOf(german, false), expected);
    const QStringList english = transcriptOf({QStringLiteral("line"), QStringLiteral("0,0"), QStringLiteral("10,0"),
                                              QStringLiteral("10,10"), QStringLiteral("c")},
                                             false);
    EXPECT_EQ(english, expected);
    EXPECT_EQ(transcriptOf(english, true), expected);
}

TEST(TranslatedCompletions, ListNamesAndTranslations)
{
    const auto catalogue = german();
    TemplatePool pool;
    pool.load(Templates);
    CommandLine commandLine(&pool);
    CommandLineWidget widget(&commandLine);
    // Matching ignores case, and translations are offered beside the templates' own names: "l"
    // finds both line and Linie.
    EXPECT_EQ(widget.completions(QStringLiteral("l")), (QStringList{QStringLiteral("line"), QStringLiteral("Linie")}));
    EXPECT_EQ(widget.completions(QStringLiteral("k")), QStringList{QStringLiteral("Kreis")});
    // "Circle" is another template's name already: listed once.
    EXPECT_EQ(widget.completions(QStringLiteral("ci")), QStringList{QStringLiteral("circle")});
}

} // namespace
