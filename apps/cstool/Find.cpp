// cstool find: what a query typed into a command palette finds.

#include "Subcommands.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/ActionSearch.h>

#include <QJsonArray>
#include <QJsonObject>

using namespace KALDOR::VELT::Cs;

namespace {

// Loads the actions of a file or folder into a pool, ranks them against a query and prints the
// hits as a table or as JSON. runFind turns the parsed invocation into a path, one query string
// and a limit; findActions then loads, searches, settles the exit code and prints. The hits carry
// pointers to actions, so the pool has to stay in scope until the last row or JSON object is
// built.
QString orDash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// Keeps the order of the hits. Each range becomes a pair, so start 0 and length 3 give [0, 3]. An
// empty text or script stays an empty string here, while the table shows a dash for it.
QJsonArray toJson(const QList<ActionSearch::Hit>& hits)
{
    QJsonArray array;
    for (const ActionSearch::Hit& hit : hits) {
        QJsonArray ranges;
        for (const ActionSearch::Range& range : hit.ranges)
            ranges.append(QJsonArray{range.start, range.length});
        array.append(QJsonObject{
            {QStringLiteral("text"), ActionSearch::displayText(hit.action)},
            {QStringLiteral("name"), hit.action->name()},
            {QStringLiteral("script"), hit.action->script()},
            {QStringLiteral("score"), hit.score},
            {QStringLiteral("ranges"), ranges},
        });
    }
    return array;
}

// A failed load ends text output at once with ExitUsage. JSON goes on and searches whatever the
// pool holds, so its reader still gets one object with both hits and faults.
int findActions(const QString& path, const QString& query, int limit, Report::Format format)
{
    ActionPool pool;
    Report report(format);
    // JSON output holds a path that is not there; text output has said so
    // on standard error.
    if (!loadActions(path, pool, &report) && format == Report::Text)
        return ExitUsage;
    const ActionSearch search(&pool);
    const QList<ActionSearch::Hit> hits = search.search(query, limit);
    // Faults first; without them, finding nothing is what fails.
    const int exitCode = report.exitCode() != ExitOk ? report.exitCode() : hits.isEmpty() ? int(ExitFault) : int(ExitOk);

    QTextStream& out = standardOutput();
    if (format == Report::Json) {
        writeJson(out, QJsonObject{{QStringLiteral("hits"), toJson(hits)}, {QStringLiteral("faults"), report.toJson()}});
        return exitCode;
    }
    report.writeLines(out);
    if (hits.isEmpty()) {
        out << QStringLiteral("No action matches \"%1\".").arg(query) << '\n';
    } else {
        QList<QStringList> rows;
        for (const ActionSearch::Hit& hit : hits) {
            rows << QStringList{orDash(ActionSearch::displayText(hit.action)), hit.action->name(),
                                orDash(hit.action->script()), QString::number(hit.score)};
        }
        writeTable(out, {QStringLiteral("Text"), QStringLiteral("Name"), QStringLiteral("Script"), QStringLiteral("Score")},
                   rows);
    }
    out.flush();
    return exitCode;
}

const char* const FindHelp =
    "Ranks the actions of an action file, or of every action file of a folder,\n"
    "for QUERY as a command palette does, best first, so that authors see what\n"
    "a few typed letters find: display text, name, script and score of each\n"
    "hit. The letters match without regard to case or accents; every word of\n"
    "QUERY must match the display text, ribbon text, hint, script or name; the\n"
    "words may be given as one argument or as several. An empty QUERY (\"\")\n"
    "lists every action in the order of their display texts.\n"
    "Hidden and widget actions are never found.\n";

// Needs at least one argument, since at(0) does not check its index. With a path alone, mid(1) is
// empty and the query becomes an empty string.
int runFind(const Invocation& invocation)
{
    // The option's description in FindCommand names this default too; change both together.
    int limit = 50;
    if (invocation.options.contains(QStringLiteral("limit"))) {
        const QString value = invocation.options.value(QStringLiteral("limit"));
        bool number = false;
        // toInt clears number for text that is no integer or does not fit an int. So "abc" and
        // "99999999999" fail on number, "0" and "-3" on the range test.
        limit = value.toInt(&number);
        if (!number || limit < 1)
            return invocation.usageError(QStringLiteral("--limit needs a whole number of 1 or more, not \"%1\"").arg(value));
    }
    // "find PATH zoom ext" asks what "find PATH 'zoom ext'" does.
    return findActions(invocation.arguments.at(0), invocation.arguments.mid(1).join(QLatin1Char(' ')), limit,
                       invocation.format);
}

} // namespace

extern const Subcommand FindCommand;
// The lambda is called on the spot, which lets the object be const although its fields are
// assigned one by one.
const Subcommand FindCommand = [] {
    Subcommand command;
    command.name = "find";
    command.arguments = "PATH QUERY...";
    command.summary = "rank the actions of a file or folder for a query";
    command.help = FindHelp;
    command.json = "{hits, faults}, each hit {text, name, script, score, ranges}, the ranges [start, "
                   "length] pairs of the matched letters";
    command.exitStatus = "0 when something was found, 1 when nothing was or the file has a fault (what was "
                         "read before it is searched)";
    command.options = {SubcommandOption{"limit", "N", "show at most N hits (default 50)"}};
    command.run = runFind;
    return command;
}();
