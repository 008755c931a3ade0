// The library's own catalogues: complete for German, compiled in, installed
// by loadTranslations.

#include <Cs/CommandLine.h>
#include <Cs/PromptSession.h>
#include <Cs/Template.h>
#include <Cs/TemplatePool.h>
#include <Cs/Translations.h>
#include <Cs/UiLayout.h>
#include <Cs/UiLayoutChanges.h>
#include <Cs/UiLayoutEditor.h>

#include "QtPrinters.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using KALDOR::VELT::Cs::CommandLine;
using KALDOR::VELT::Cs::loadTranslations;
using KALDOR::VELT::Cs::TemplatePool;

namespace {

// The texts of a catalogue that are neither translated nor gone, as
// "context: source".
QStringList untranslated(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QStringList found;
    QString context;
    QString source;
    // Goes through the file in one pass and relies on the order of the .ts format: a context has
    // its name first and a message has its source before its translation, so context and source
    // are the right ones when a translation is reached.
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Has to be read before the text, as readElementText moves the reader on to the end
            // tag, where there are no attributes.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural text holds its forms as child elements.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // An entry marked vanished or obsolete has a type of its own and is left out even when
            // empty; a finished entry has no type, so an empty text there counts as not
            // translated.
            if (type == QLatin1String("unfinished") || (type.isEmpty() && text.isEmpty()))
                found << context + QStringLiteral(": ") + source;
        }
    }
    // A broken file ends the loop early and could give a short or empty list, which would look
    // like a complete catalogue without this check.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return found;
}

TEST(LibraryCatalogue, GermanHasEveryTextOfTheSources)
{
    // lupdate merges what the sources hold into a copy: a text new to the
    // catalogue comes in unfinished.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("VELT_Cs_de.ts"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELT_SOURCE_DIR "/translations/VELT_Cs_de.ts"), copy));
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(VELT_SOURCE_DIR));
    // The relative paths src and include hold from the working directory set above. With
    // -no-obsolete, entries whose text is gone from the sources are dropped from the copy.
    lupdate.start(QStringLiteral(VELT_LUPDATE), {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                                                 QStringLiteral("src"), QStringLiteral("include"),
                                                 QStringLiteral("-ts"), copy});
    // Waits up to two minutes; the result is also false if lupdate could not be started.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    const QStringList missing = untranslated(copy);
    EXPECT_TRUE(missing.isEmpty()) << "not translated in translations/VELT_Cs_de.ts (./build.sh translations "
                                      "adds them, then translate them):\n"
                                   << missing.join(QLatin1Char('\n')).toStdString();
}

class LoadTranslations : public ::testing::Test
{
protected:
    // Runs after each test, also one ended by a failed ASSERT. Installed translations hold for the
    // whole application, so the German texts would otherwise still be there for later tests in the
    // same process.
    ~LoadTranslations() override { loadTranslations(QLocale::c()); }
};

TEST_F(LoadTranslations, InstallsTheGermanCatalogueAndRemovesIt)
{
    TemplatePool pool;
    CommandLine commandLine(&pool);
    // The catalogue is the one for German in general; a locale with a country, here Austria, has
    // to find it too. commandLine was made before this call, so its prompt has to follow a later
    // change of language.
    ASSERT_TRUE(loadTranslations(QLocale(QLocale::German, QLocale::Austria)));
    EXPECT_EQ(commandLine.prompt(), QStringLiteral("Befehl: "));
    QString error;
    EXPECT_FALSE(commandLine.enter(QStringLiteral("zap"), &error));
    EXPECT_EQ(error, QStringLiteral("Unbekannter Befehl: zap"));
    using Kind = KALDOR::VELT::Cs::UiLayout::Kind;
    KALDOR::VELT::Cs::UiLayout shipped(QStringLiteral("app"), 1);
    ASSERT_TRUE(shipped.addContainer(Kind::Menu, QStringLiteral("file"), QStringLiteral("File")));
    ASSERT_TRUE(shipped.addContainer(Kind::Toolbar, QStringLiteral("tools"), QStringLiteral("Tools")));
    ASSERT_TRUE(shipped.addContainer(Kind::Ribbon, QStringLiteral("ribbon"), QString()));
    ASSERT_TRUE(shipped.addContainer(Kind::Tab, QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("ribbon")));
    ASSERT_TRUE(shipped.addContainer(Kind::Group, QStringLiteral("draw"), QStringLiteral("Draw"), QStringLiteral("home")));
    KALDOR::VELT::Cs::UiLayoutEditor editor{shipped, KALDOR::VELT::Cs::UiLayoutChanges(), nullptr};
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Menüs, Menüband und Werkzeugleisten anpassen"));
    // The kind of each container in the tree, as the user reads it.
    QStringList kinds;
    // The iterator goes depth first, parents before children, so the kinds come in the order the
    // containers were added above: the ribbon, then home inside it, then draw inside home. Column
    // 1 holds the kind.
    for (QTreeWidgetItemIterator it(editor.findChild<QTreeWidget*>(QStringLiteral("layout"))); *it; ++it)
        kinds << (*it)->text(1);
    EXPECT_EQ(kinds, QStringList({QStringLiteral("Menü"), QStringLiteral("Werkzeugleiste"), QStringLiteral("Menüband"),
                                  QStringLiteral("Registerkarte"), QStringLiteral("Gruppe")}));

    // No catalogue for French: the texts are the English ones again.
    EXPECT_FALSE(loadTranslations(QLocale(QLocale::French)));
    EXPECT_EQ(commandLine.prompt(), QStringLiteral("Command: "));
}

} // namespace
