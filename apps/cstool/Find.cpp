// cstool find: what a query typed into a command palette finds.

#include "Subcommands.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/ActionSearch.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopedPointer>

using namespace KALDOR::VELT::Cs;

namespace {

QString orDash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

void writeJson(QTextStream& out, const QList<ActionSearch::Hit>& hits)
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
    out << QJsonDocument(array).toJson(QJsonDocument::Indented);
}

} // namespace

int findActions(const QString& path, const QString& query, int limit, Report::Format format)
{
    int exitCode = ExitOk;
    QScopedPointer<ActionPool> pool(loadActions(path, &exitCode));
    if (!pool)
        return exitCode;
    const ActionSearch search(pool.data());
    const QList<ActionSearch::Hit> hits = search.search(query, limit);

    QTextStream& out = standardOutput();
    if (format == Report::Json) {
        writeJson(out, hits);
    } else if (hits.isEmpty()) {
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
    if (exitCode != ExitOk)
        return exitCode;
    return hits.isEmpty() ? ExitFault : ExitOk;
}
