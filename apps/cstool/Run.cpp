// cstool run: plays a script on the templates of a folder, as the command
// line of an application would.

#include "Subcommands.h"

#include <Cs/CommandLine.h>
#include <Cs/FileError.h>
#include <Cs/Parameter.h>
#include <Cs/PromptSession.h>
#include <Cs/TemplatePool.h>
#include <Cs/Translations.h>

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <QJsonArray>
#include <QJsonObject>
#include <QPointF>
#include <QPointer>

#include <memory>
#include <vector>

using namespace KALDOR::VELT::Cs;

namespace {

// One finished command: its name, its answers and the number of answers
// given when each trigger fired.
struct Ran
{
    // The name as the command line's commandFinished signal gives it.
    QString name;
    QList<PromptSession::Answer> answers;
    // A trigger that fires after the second answer and another after the fifth give [2, 5].
    QList<int> triggers;
};

QString typeName(Parameter::Type type)
{
    return QString::fromLatin1(Parameter::typ2Str(type));
}

// A point becomes [x, y] and a double a JSON number. Everything else goes through its string form,
// so an integer 5 comes out as "5", and a value without a string form as an empty string.
QJsonValue valueToJson(const QVariant& value)
{
    if (value.userType() == QMetaType::QPointF) {
        const QPointF point = value.toPointF();
        return QJsonArray{point.x(), point.y()};
    }
    if (value.userType() == QMetaType::Double)
        return value.toDouble();
    return value.toString();
}

QJsonObject toJson(const Ran& ran)
{
    QJsonArray answers;
    for (const PromptSession::Answer& answer : ran.answers) {
        // An empty keyword is written as null, so a reader can tell an answer given by keyword
        // from a typed one without comparing strings.
        answers.append(QJsonObject{
            {QStringLiteral("luid"), answer.luid},
            {QStringLiteral("type"), typeName(answer.type)},
            {QStringLiteral("value"), valueToJson(answer.value)},
            {QStringLiteral("keyword"), answer.keyword.isEmpty() ? QJsonValue() : QJsonValue(answer.keyword)},
            {QStringLiteral("text"), answer.text},
        });
    }
    QJsonArray triggers;
    for (int count : ran.triggers)
        triggers.append(count);
    return QJsonObject{
        {QStringLiteral("name"), ran.name},
        {QStringLiteral("answers"), answers},
        {QStringLiteral("triggers"), triggers},
    };
}

void writeText(QTextStream& out, const Ran& ran)
{
    // The name is escaped here because it bypasses writeTable, which escapes the cells itself.
    out << printable(ran.name) << '\n';
    QList<QStringList> rows;
    for (const PromptSession::Answer& answer : ran.answers)
        rows << QStringList{QString::number(answer.luid), typeName(answer.type), answer.text};
    // A command that finished without answers prints its name alone, with no empty table under it.
    if (!rows.isEmpty())
        writeTable(out, {QStringLiteral("Luid"), QStringLiteral("Type"), QStringLiteral("Answer")}, rows,
                   QStringLiteral("    "));
}

using Catalogues = std::vector<std::unique_ptr<QTranslator>>;

// Installs the library's catalogue for `locale` and the application's in
// `directory` (its .qm files, "app_de.qm" for German, by the locale's UI
// languages), before any template is read: templates are translated as
// they are read. What it lacks goes to `report` as warnings.
Catalogues installCatalogues(const QLocale& locale, const QString& directory, Report* report)
{
    // Owns the installed translators. A QTranslator takes itself out of the application when it is
    // destroyed, so the caller must keep the returned list for as long as the texts are to be
    // translated.
    Catalogues installed;
    // English is what the library's texts are written in.
    if (!loadTranslations(locale) && locale.language() != QLocale::English)
        complain(QStringLiteral("the library has no catalogue for %1: its texts stay English").arg(locale.name()));
    if (directory.isEmpty())
        return installed;
    QStringList prefixes;
    // Each application catalogue is found by the part of its name before the first underscore:
    // app_de.qm and app_fr.qm give the single prefix "app", and a file without an underscore is
    // passed over.
    for (const QString& file : QDir(directory).entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
        const QString prefix = file.section(QLatin1Char('_'), 0, 0);
        if (file.contains(QLatin1Char('_')) && !prefixes.contains(prefix))
            prefixes << prefix;
    }
    for (const QString& prefix : qAsConst(prefixes)) {
        auto translator = std::make_unique<QTranslator>();
        // load tries the prefix with the locale's language names and fails when no file fits; that
        // translator is then simply dropped.
        if (translator->load(locale, prefix, QStringLiteral("_"), directory)) {
            // installTranslator stores the bare pointer and takes no ownership. Moving the
            // unique_ptr into the list afterwards leaves the object at the same address, so the
            // pointer stays good.
            QCoreApplication::installTranslator(translator.get());
            installed.push_back(std::move(translator));
        }
    }
    if (installed.empty()) {
        Fault none{directory, 0, 0, QStringLiteral("no catalogue for %1 here").arg(locale.name())};
        // As a warning this leaves the exit code alone: the script still plays, with the
        // application's texts untranslated.
        none.severity = Fault::Warning;
        report->add(none);
    }
    return installed;
}

// Checks the folders, installs the catalogues, loads templates and aliases, then connects the
// recording handlers and plays the script. Faults from every stage collect in one report, which
// also decides the exit code.
int runScriptFile(const QString& script, const QString& templates, const QString& aliases, const QString& language,
                  const QString& translations, Report::Format format)
{
    Report report(format);
    // The translations folder is looked at only when the templates folder passed, so at most one
    // of them is complained about. In text form the complaint on standard error is the only
    // output.
    if (!isDirectoryArgument(templates, &report)
        || (!translations.isEmpty() && !isDirectoryArgument(translations, &report))) {
        // A usage error runs nothing; JSON output still gives a document.
        if (format == Report::Json)
            writeJson(standardOutput(), QJsonObject{{QStringLiteral("commands"), QJsonArray()},
                                                    {QStringLiteral("faults"), report.toJson()}});
        return ExitUsage;
    }
    // Declared before the pool and the command line, and kept to the end of the function, so that
    // the translators are in place while templates are read and the script plays.
    Catalogues catalogues;
    if (!language.isEmpty())
        catalogues = installCatalogues(QLocale(language), translations, &report);
    TemplatePool pool;
    pool.load(templates);
    CommandLine commandLine(&pool);
    if (!aliases.isEmpty()) {
        QList<FileError> errors;
        // An alias file that cannot be opened is recorded as unreadable and later keeps the script
        // from running. Other faults in it only raise the exit code, and the script still plays.
        if (!commandLine.loadAliases(aliases, &errors)) {
            for (const FileError& error : qAsConst(errors))
                report.add(faultOf(error, aliases));
        }
        for (const QString& alias : commandLine.aliasFaults()) {
            // These faults name the file alone, since aliasFaults gives the alias but no line.
            // Both names go into one arg call, so a "%2" inside an alias is not taken for a
            // placeholder.
            Fault fault{aliases, 0, 0,
                        QStringLiteral("alias \"%1\" names no command of the templates: \"%2\"")
                            .arg(alias, commandLine.aliases().value(alias))};
            fault.severity = Fault::Warning;
            report.add(fault);
        }
    }

    QList<Ran> ran;
    // The session outlives its end for a while: its answers are read when
    // its command finishes.
    QPointer<PromptSession> running;
    // Counts for the session now running, shared by the handlers below and copied into its Ran
    // when the command finishes.
    QList<int> triggers;
    QObject::connect(&commandLine, &CommandLine::sessionStarted, &commandLine, [&](PromptSession* session) {
        running = session;
        // Without this, the counts of a command that ended without finishing would show up under
        // the next one.
        triggers.clear();
        // The session is the context object of its own connections, so they go away with it and
        // cannot fire for a later session.
        QObject::connect(session, &PromptSession::triggered, session,
                         [&triggers, session] { triggers.append(session->answers().size()); });
        // Taking a step back drops the newest count, so [2, 5] becomes [2]. The test is needed
        // because removeLast must not be called on an empty list.
        QObject::connect(session, &PromptSession::stepTakenBack, session, [&triggers] {
            if (!triggers.isEmpty())
                triggers.removeLast();
        });
        // No drawing to pick in: an entity, a window and the other types the
        // engine does not parse take their typed text, so that a script
        // written for the application can be checked too. A typed keyword
        // stays a keyword.
        session->setResolver([session](const Parameter&, const QString& input, PromptSession::Answer* answer, QString*) {
            // Keywords match in any letter case. The resolver then returns false and leaves the
            // answer untouched, so the session handles the input as a keyword.
            for (const QString& keyword : session->keywords()) {
                if (keyword.compare(input, Qt::CaseInsensitive) == 0)
                    return false;
            }
            // The value is the plain typed string, so JSON shows the same words under "value" and
            // "text".
            answer->value = input;
            answer->text = input;
            return true;
        });
    });
    QObject::connect(&commandLine, &CommandLine::commandFinished, &commandLine, [&](const QString& name) {
        // The answers must be copied now, while the session still exists; the list stays empty if
        // it is already gone. Commands are kept in the order they finish.
        ran.append(Ran{name, running ? running->answers() : QList<PromptSession::Answer>(), triggers});
    });

    FileError error;
    // The folders were checked above, so ExitUsage can only come from the alias file at this
    // point. A script that cannot be opened also passes through faultOf and turns the exit code
    // into ExitUsage.
    if (report.exitCode() != ExitUsage && !commandLine.runScript(script, &error))
        report.add(faultOf(error, script));

    QTextStream& out = standardOutput();
    if (format == Report::Json) {
        QJsonArray commands;
        // Commands that finished before a fault are still written, in both forms, so the output
        // shows how far the script got.
        for (const Ran& r : qAsConst(ran))
            commands.append(toJson(r));
        writeJson(out, QJsonObject{{QStringLiteral("commands"), commands}, {QStringLiteral("faults"), report.toJson()}});
        return report.exitCode();
    }
    for (const Ran& r : qAsConst(ran))
        writeText(out, r);
    // The faults follow the commands, then a count such as "1 command finished", which is written
    // even when it is zero.
    report.write(out, counted(ran.size(), QStringLiteral("command finished"), QStringLiteral("commands finished")));
    return report.exitCode();
}

// Kept by hand: a change to the options in RunCommand, to the keys written by toJson or to the
// exit codes has to be repeated in this text.
const char* const RunHelp =
    "Usage: cstool run --templates DIR [--aliases FILE] [--language LANG\n"
    "                  [--translations DIR]] [--format=text|json] SCRIPT\n"
    "\n"
    "Plays the script SCRIPT (.vscr) on the templates of DIR, as an\n"
    "application's command line does: each line is typed at the command line\n"
    "and Enter pressed; a name starts its command's session, the following\n"
    "lines answer its prompts, an empty line is Enter, lines beginning with\n"
    "';' are comments. Keywords act as there: a parameter's \"finish\"\n"
    "keyword ends the command, its \"back\" keyword takes back the last\n"
    "answer. The types the command line does not read itself (entity,\n"
    "window, ...) take the typed text as their answer (a keyword stays a\n"
    "keyword). No command runs: a last point a command sets itself (a line\n"
    "closed ending at its start) is not seen here, so an '@' after it starts\n"
    "from the last point typed. Prints each command that finished with its\n"
    "answers (luid, type, and the answer as the command line reads it back),\n"
    "then the fault that stopped the script, if any, in compiler form: the\n"
    "first line refused, or the end of a script that ends inside a command.\n"
    "With --aliases, FILE (.valias, \"alias,command\" a line) gives the\n"
    "aliases; an alias naming no command of DIR is warned about.\n"
    "\n"
    "With --language, the script plays in that language (\"de\", \"de_AT\"):\n"
    "under the library's catalogue for it and, with --translations, the\n"
    "application's catalogues in that folder (its .qm files, app_de.qm for\n"
    "German), so that typed names and keywords are read as a user of that\n"
    "language types them. The answers are shown as written in the files,\n"
    "whatever the language: a script runs the same in every language.\n"
    "\n"
    "Options:\n"
    "  --templates DIR    the folder of the template files (required)\n"
    "  --aliases FILE     the alias file\n"
    "  --language LANG    the user's language, as a locale name\n"
    "  --translations DIR the folder of the application's .qm catalogues\n"
    "  --format=FORMAT    \"text\" (the default) or \"json\": {commands,\n"
    "                     faults}, each command {name, answers, triggers}, each\n"
    "                     answer {luid, type, value, keyword, text}, triggers\n"
    "                     the number of answers given when each trigger fired\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 when the script ran to its end, 1 when it stopped at a\n"
    "fault or the alias file has one, 2 for a usage error or an unreadable\n"
    "path.\n";

int runRun(const Invocation& invocation)
{
    // An option that was left out reads as an empty string, so one given with an empty value is
    // treated as missing too.
    const QString templates = invocation.options.value(QStringLiteral("templates"));
    if (templates.isEmpty())
        return invocation.usageError(QStringLiteral("--templates DIR is required"));
    const QString language = invocation.options.value(QStringLiteral("language"));
    const QString translations = invocation.options.value(QStringLiteral("translations"));
    if (!translations.isEmpty() && language.isEmpty())
        return invocation.usageError(QStringLiteral("--translations DIR needs --language LANG"));
    // QLocale falls back to the C locale for a name it does not know, which is how an unknown
    // language is noticed. The name "C" itself is refused the same way.
    if (!language.isEmpty() && QLocale(language).language() == QLocale::C)
        return invocation.usageError(QStringLiteral("unknown language \"%1\"").arg(language));
    // Reading the first argument relies on the caller having made sure that SCRIPT was given.
    return runScriptFile(invocation.arguments.at(0), templates, invocation.options.value(QStringLiteral("aliases")),
                         language, translations, invocation.format);
}

} // namespace

// A const object at namespace scope is private to its file by default. This declaration gives it
// external linkage, so that other files can refer to it.
extern const Subcommand RunCommand;
// Filled by a lambda that runs during static initialisation. The order between files is not fixed,
// so another file's static initialiser must not read it.
const Subcommand RunCommand = [] {
    Subcommand command;
    command.name = "run";
    command.arguments = "SCRIPT";
    command.summary = "play a script (.vscr) on the templates of a folder";
    command.help = RunHelp;
    // The format is not listed here, as it reaches runRun already parsed in the invocation.
    command.options = {SubcommandOption{"templates", "DIR"}, SubcommandOption{"aliases", "FILE"},
                       SubcommandOption{"language", "LANG"}, SubcommandOption{"translations", "DIR"}};
    command.run = runRun;
    return command;
}();
