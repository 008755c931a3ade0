// cstool strings: the catalogue it writes holds the contexts and texts the
// library asks for at run time, with their locations, and merges as
// lupdate does.

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/CommandLine.h>
#include <Cs/PromptSession.h>
#include <Cs/TemplatePool.h>
#include <Cs/UiLayout.h>
#include <Cs/UiLayoutBuilder.h>

#include "QtPrinters.h"
#include "ToolRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace KALDOR::VELT::Cs;

namespace {

// Runs cstool as a separate process and checks what it leaves behind: its exit code, its two
// output streams and the .ts file. Most checks take one path: collect() writes a catalogue into
// the test's own temporary folder, readCatalogue() flattens it to a list, and find() looks a text
// up by context and source. One test goes on to translate the catalogue, compile it with lrelease
// and install it, so that menus, prompts and keywords are looked up in it by the library itself.
// The tests on the hostile data run from this folder, so that messages quote relative names.
const QString Data = QStringLiteral(VELT_SOURCE_DIR "/tests/apps/data/strings");

// Relative arguments are resolved in `directory`; a test that compares messages holding file names
// passes Data there and names its inputs relatively.
ToolRun cstool(const QStringList& arguments, const QString& directory = QString())
{
    return runTool(QStringLiteral(CSTOOL_PATH), arguments, directory);
}

// One message of a catalogue as read back.
struct Entry
{
    // Repeated in each entry, because a catalogue states it once for a whole group of messages.
    QString context;
    QString source;
    QString translation;
    // Empty when the translation carries no type attribute, which is how a finished one is
    // written; otherwise "unfinished" or "obsolete".
    QString type;
    QStringList locations; // "file:line"
};

// Reads in one forward pass and relies on the order of a .ts file: a context's name comes before
// its messages, and a message's start before its parts. The parts are put into the last entry, so
// one that came before any message would have no entry to go to. Failures are reported with EXPECT
// because ASSERT cannot be used in a function that returns a value.
QList<Entry> readCatalogue(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QList<Entry> entries;
    QString context;
    // Ends both at the end of the document and at malformed XML; hasError() after the loop tells
    // the two apart.
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            // Holds for the messages that follow until the next name is met.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entries.append(Entry{context, QString(), QString(), QString(), {}});
        } else if (xml.name() == QLatin1String("location")) {
            // A message may have several locations, so they add up: filename "old.vcui" with line
            // "1" becomes "old.vcui:1".
            entries.last().locations << xml.attributes().value(QLatin1String("filename")).toString() + QLatin1Char(':')
                    + xml.attributes().value(QLatin1String("line")).toString();
        } else if (xml.name() == QLatin1String("source")) {
            entries.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be taken first, as readElementText() moves the reader on to the
            // end tag, which has no attributes.
            entries.last().type = xml.attributes().value(QLatin1String("type")).toString();
            entries.last().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

// Returns the first match, or null when there is none, which tests also use to show that a text is
// absent. The pointer goes into `entries` and is valid as long as that list lives unchanged.
const Entry* find(const QList<Entry>& entries, const QString& context, const QString& source)
{
    for (const Entry& entry : entries) {
        if (entry.context == context && entry.source == source)
            return &entry;
    }
    return nullptr;
}

// Translates every unfinished text of the catalogue `path` as "DE:" before
// it (each keyword of an options text on its own), in place, the way a
// translator in Linguist would.
void translateAll(const QString& path)
{
    // The file is edited as text, not through an XML writer, so the rest of what cstool wrote
    // reaches lrelease as it was.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    // Closed here because the same object is opened again for writing below, and opening an open
    // QFile fails.
    file.close();
    // The entries come from the file on disk, which stays untouched during the loop; the changes
    // gather in `text`.
    for (const Entry& entry : readCatalogue(path)) {
        // "Fast|Slow" becomes "DE:Fast|DE:Slow", and a source without a bar is one part. Trimming
        // affects the translation alone: the depth prompt, whose source has line breaks around it,
        // is translated as "DE:Specify the depth".
        QStringList parts = entry.source.trimmed().split(QLatin1Char('|'));
        for (QString& part : parts)
            part = QStringLiteral("DE:") + part;
        // Has to match the written layout to the letter: the translation on the line after the
        // source, twelve spaces in. The source is escaped as in XML, so "&Drill" is looked for as
        // "&amp;Drill".
        const QString from = QStringLiteral("<source>%1</source>\n            <translation type=\"unfinished\"></translation>")
                                 .arg(entry.source.toHtmlEscaped());
        // Both values go into one arg() call, so a percent sign and digit inside a source cannot
        // be taken for the place of the translation.
        const QString to = QStringLiteral("<source>%1</source>\n            <translation>%2</translation>")
                               .arg(entry.source.toHtmlEscaped(), parts.join(QLatin1Char('|')).toHtmlEscaped());
        // Without this check a changed layout would go unnoticed, since replace() does nothing
        // when there is no match. As replace() changes each occurrence, a source that stood in two
        // contexts would fail here the second time.
        ASSERT_TRUE(text.contains(from)) << entry.source.toStdString();
        text.replace(from, to);
    }
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// Gives each test a temporary folder of its own, removed afterwards, so that no catalogue left by
// one test is merged into that of another.
class CstoolStrings : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Collects the fixture application's texts into `ts`.
    void collect(const QString& ts)
    {
        // A catalogue already at `ts` is merged into, not replaced; the merge test relies on this
        // by writing one first.
        const ToolRun run = cstool({QStringLiteral("strings"), QStringLiteral("-o"), ts, Data + QStringLiteral("/app")});
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    }

    QTemporaryDir dir;
};

// Proves the contexts by use instead of by name: a text collected under another context than the
// one the library asks for would show up here without its "DE:".
TEST_F(CstoolStrings, ContextsAreThoseOfTheRunTime)
{
    const QString ts = path(QStringLiteral("workshop_de.ts"));
    collect(ts);
    translateAll(ts);
    const QString qm = path(QStringLiteral("workshop_de.qm"));
    // QTranslator loads the compiled .qm form, so the .ts file goes through lrelease first.
    const ToolRun release = runTool(QStringLiteral(LRELEASE_PATH), {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm});
    ASSERT_EQ(release.exitCode, 0) << release.err.toStdString();

    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(qm));
    // Installed before the actions and the layout are loaded, so that their texts can be looked up
    // in it from the start.
    QCoreApplication::installTranslator(&catalogue);
    // Takes the translator out again on each way out of the test, a failed ASSERT included, so
    // that later tests see untranslated texts. Declared after `catalogue`, it is destroyed before
    // it.
    struct Removed
    {
        QTranslator* t;
        ~Removed() { QCoreApplication::removeTranslator(t); }
    } removed{&catalogue};

    // A menu built from the layout and the actions.
    ActionPool pool;
    ASSERT_TRUE(pool.load(Data + QStringLiteral("/app/tools.vcui")));
    UiLayout layout;
    ASSERT_TRUE(layout.load(Data + QStringLiteral("/app/app.vlayout")));
    QMainWindow window;
    // Declared after the pool and the window it works with, so it is destroyed before them.
    UiLayoutBuilder builder(&pool);
    builder.build(layout, &window);
    QMenu* menu = builder.menu(QStringLiteral("tools"));
    ASSERT_TRUE(menu);
    // The mark follows "DE:" because the whole source, mnemonic included, was translated as one
    // text.
    EXPECT_EQ(menu->title(), QStringLiteral("DE:&Tools"));
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("DE:&Drill"));
    EXPECT_EQ(menu->actions().at(1)->text(), QStringLiteral("DE:&Mill"));
    EXPECT_EQ(pool.action(QStringLiteral("ID_DRILL"))->hint(), QStringLiteral("DE:Drill a hole"));
    EXPECT_EQ(builder.toolBar(QStringLiteral("standard"))->windowTitle(), QStringLiteral("DE:Standard"));

    // A prompt, its keywords and the command's name.
    TemplatePool templates;
    templates.load(Data + QStringLiteral("/app"));
    CommandLine commandLine(&templates);
    // The command is entered by its translated name, the text "drill" in the context "commands".
    ASSERT_TRUE(commandLine.enter(QStringLiteral("DE:drill")));
    EXPECT_EQ(commandLine.prompt(), QStringLiteral("DE:Specify the center: "));
    ASSERT_TRUE(commandLine.enter(QStringLiteral("0,0")));
    // Put together from two texts, the prompt and "Fast|Slow", with the keywords shown between
    // slashes. The prompt's source is looked up with its line breaks, while the translation shown
    // has none.
    EXPECT_EQ(commandLine.prompt(), QStringLiteral("DE:Specify the depth [DE:Fast/DE:Slow]: "));
    // Entering the last answer may end the command, so a guarded pointer is kept and checked
    // before the answers are read.
    const QPointer<PromptSession> session = commandLine.session();
    // "DE:s" is enough to tell "DE:Slow" from "DE:Fast", and case does not matter.
    ASSERT_TRUE(commandLine.enter(QStringLiteral("DE:s")));
    ASSERT_TRUE(session);
    // The answer holds the keyword as the template spells it, not its translation, so code that
    // reads it does not depend on the language.
    EXPECT_EQ(session->answers().last().keyword, QStringLiteral("Slow"));
}

TEST_F(CstoolStrings, EveryTextHasItsFileAndLine)
{
    const QString ts = path(QStringLiteral("app.ts"));
    collect(ts);
    const QList<Entry> entries = readCatalogue(ts);
    // Locations are relative to the folder of the catalogue, not to the tool's working directory.
    const QString base = QDir(dir.path()).relativeFilePath(Data + QStringLiteral("/app/"));
    struct Expected
    {
        const char* context;
        QString source;
        const char* location;
    };
    // Thirteen rows; the count after the loop adds one for "Depth". A text added to the fixture
    // application therefore needs a row here or a higher count there, and a line inserted in its
    // files shifts the numbers below it.
    const Expected expected[] = {
        {"ID_DRILL", QStringLiteral("Drill"), "tools.vcui:5"},
        {"ID_DRILL", QStringLiteral("&Drill"), "tools.vcui:6"},
        {"ID_DRILL", QStringLiteral("Drill a hole"), "tools.vcui:8"},
        // The library's reader joins the text around a comment.
        {"ID_DRILL", QStringLiteral("Drills a hole at a point."), "tools.vcui:9"},
        {"ID_MILL", QStringLiteral("&Mill"), "tools.vcui:14"},
        {"commands", QStringLiteral("drill"), "tools.tcmd:3"},
        {"drill", QStringLiteral("Center"), "tools.tcmd:5"},
        {"drill", QStringLiteral("Specify the center"), "tools.tcmd:6"},
        // As the reader keeps it, the line breaks included.
        {"drill", QStringLiteral("\n                    Specify the depth\n                "), "tools.tcmd:9"},
        {"drill", QStringLiteral("%.2f mm"), "tools.tcmd:12"},
        {"drill", QStringLiteral("Fast|Slow"), "tools.tcmd:13"},
        {"workshop", QStringLiteral("&Tools"), "app.vlayout:3"},
        {"workshop", QStringLiteral("Standard"), "app.vlayout:7"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.source.toStdString());
        const Entry* entry = find(entries, QString::fromUtf8(e.context), e.source);
        ASSERT_TRUE(entry);
        // Compares the whole list, so a second location of the same text would fail too.
        EXPECT_EQ(entry->locations, QStringList{base + QLatin1Char('/') + QString::fromUtf8(e.location)});
        EXPECT_EQ(entry->type, QStringLiteral("unfinished"));
    }
    // Those and no more: the user's changes have no texts of their own.
    EXPECT_EQ(entries.size(), int(std::size(expected)) + 1); // "Depth"
}

TEST_F(CstoolStrings, MergesAsLupdateDoes)
{
    const QString ts = path(QStringLiteral("app.ts"));
    QFile old(ts);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // One message for each case of a merge: finished and still in use, a draft still in use,
    // finished but no longer in use, never translated and no longer in use, and already obsolete.
    // "&Drill" is left out on purpose of the list, to be the new text.
    old.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ID_DRILL</name>
    <message>
        <location filename="old.vcui" line="1"/>
        <source>Drill a hole</source>
        <translation>Percer un trou</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation type="unfinished">Perceuse</translation>
    </message>
    <message>
        <source>Bore a hole</source>
        <translation>Aléser un trou</translation>
    </message>
    <message>
        <source>Never translated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gone</name>
    <message>
        <source>Gone</source>
        <translation type="obsolete">Parti</translation>
    </message>
</context>
</TS>
)");
    // Closing flushes the text to disk before the tool reads it.
    old.close();
    collect(ts);
    const QList<Entry> entries = readCatalogue(ts);
    struct Expected
    {
        const char* context;
        const char* source;
        const char* translation;
        // Empty stands for a finished translation.
        const char* type;
    };
    const Expected expected[] = {
        {"ID_DRILL", "Drill a hole", "Percer un trou", ""},
        {"ID_DRILL", "Drill", "Perceuse", "unfinished"},
        {"ID_DRILL", "&Drill", "", "unfinished"},
        {"ID_DRILL", "Bore a hole", "Aléser un trou", "obsolete"},
        {"gone", "Gone", "Parti", "obsolete"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.source);
        const Entry* entry = find(entries, QString::fromUtf8(e.context), QString::fromUtf8(e.source));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->translation, QString::fromUtf8(e.translation));
        EXPECT_EQ(entry->type, QString::fromUtf8(e.type));
    }
    // With no translation to save, a text that is gone is dropped, whereas "Bore a hole" is kept
    // as obsolete.
    EXPECT_FALSE(find(entries, QStringLiteral("ID_DRILL"), QStringLiteral("Never translated")));
    // The old location is replaced by where the text is now.
    EXPECT_EQ(find(entries, QStringLiteral("ID_DRILL"), QStringLiteral("Drill a hole"))->locations.size(), 1);
    QFile merged(ts);
    ASSERT_TRUE(merged.open(QIODevice::ReadOnly));
    // The name app.ts gives no language, so fr_FR can have come from the old catalogue alone.
    EXPECT_TRUE(merged.readAll().contains("language=\"fr_FR\""));

    // Merging again changes nothing.
    QFile first(ts);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray once = first.readAll();
    first.close();
    collect(ts);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    // Compared byte for byte, so order, indentation and types must all be stable, and obsolete
    // entries must survive a second run.
    EXPECT_EQ(first.readAll(), once);
}

TEST_F(CstoolStrings, NewCatalogueTakesItsLanguageFromItsName)
{
    const QString ts = path(QStringLiteral("workshop_de.ts"));
    collect(ts);
    QFile file(ts);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // "_de" in the name is completed to "de_DE". The raw bytes are searched because
    // readCatalogue() does not keep the language.
    EXPECT_TRUE(file.readAll().contains("<TS version=\"2.1\" language=\"de_DE\">"));
}

// The summary names the catalogue as given, whatever its name holds.
TEST_F(CstoolStrings, SummaryNamesTheCatalogueAsGiven)
{
    // The "%2" looks like a place marker of QString::arg(); a summary filled in by one arg() call
    // after another would put a count in its place.
    const QString ts = path(QStringLiteral("work%2shop_de.ts"));
    const ToolRun run = cstool({QStringLiteral("strings"), QStringLiteral("-o"), ts, QStringLiteral("hostile/named.vcui")},
                               Data);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(ts));
    EXPECT_TRUE(run.out.contains(QStringLiteral("1 text in 1 file written to %1: 1 new, 0 kept, 0 obsolete").arg(ts)))
        << run.out.toStdString();
}

// One bad file spoils the whole run: hostile/named.vcui lies in the same folder and is collected
// when named alone, yet no catalogue may appear here.
TEST_F(CstoolStrings, HostileFilesAreRefusedAsCheckRefusesThem)
{
    const QString ts = path(QStringLiteral("app.ts"));
    const ToolRun run = cstool({QStringLiteral("strings"), QStringLiteral("-o"), ts, QStringLiteral("hostile")}, Data);
    EXPECT_EQ(run.exitCode, 1);
    // The expected messages are taken from the check command, so their wording is not repeated
    // here.
    const ToolRun check = cstool({QStringLiteral("check"), QStringLiteral("hostile")}, Data);
    const QStringList faults = check.outLines().filter(QStringLiteral(": error: "));
    // The count also keeps the loop below from passing on an empty list.
    ASSERT_EQ(faults.size(), 2);
    for (const QString& fault : faults)
        EXPECT_TRUE(run.outLines().contains(fault)) << fault.toStdString() << "\n" << run.out.toStdString();
    EXPECT_FALSE(QFile::exists(ts)) << "a catalogue was written";
}

// A warning alone leaves the exit code at 0. It goes to standard error, so it does not mix with a
// catalogue printed on standard output.
TEST_F(CstoolStrings, WarnsOfANameThatIsNotAscii)
{
    const ToolRun run = cstool({QStringLiteral("strings"), QStringLiteral("hostile/named.vcui")}, Data);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(QStringLiteral(
        "hostile/named.vcui:3:1: warning: the name \"ID_GRÖSSE\" is not ASCII: its translations are found only "
        "under a UTF-8 locale")))
        << run.err.toStdString();
    // The catalogue goes to standard output.
    EXPECT_TRUE(run.out.contains(QStringLiteral("<name>ID_GRÖSSE</name>"))) << run.out.toStdString();
}

// The file is empty, so its name is what gives it away. The exit code is 2 here, against 1 for
// files with faults.
TEST_F(CstoolStrings, RefusesAFileOfAnotherKind)
{
    QFile scheme(path(QStringLiteral("keys.vkeys")));
    ASSERT_TRUE(scheme.open(QIODevice::WriteOnly));
    scheme.close();
    const ToolRun run = cstool({QStringLiteral("strings"), scheme.fileName()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("not an action (.vcui), template (.tcmd) or layout (.vlayout) file")))
        << run.err.toStdString();
}

} // namespace
