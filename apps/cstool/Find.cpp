// cstool find: what a query typed into a command palette finds.

#include "Subcommands.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/ActionSearch.h>

#include <QJsonArray>
#include <QJsonObject>

using namespace KALDOR::VELT::Cs;

namespace {

QString orDash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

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

} // namespace

int findActions(const QString& path, const QString& query, int limit, Report::Format format)
{
    ActionPool pool;
    Report report(format);
    if (!loadActions(path, pool, &report))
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
