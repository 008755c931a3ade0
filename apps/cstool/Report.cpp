#include "Report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVector>

#include <algorithm>

namespace {

QString severityName(Fault::Severity severity)
{
    return severity == Fault::Warning ? QStringLiteral("warning") : QStringLiteral("error");
}

} // namespace

QJsonArray Report::toJson() const
{
    QJsonArray array;
    for (const Fault& fault : m_faults) {
        array.append(QJsonObject{
            {QStringLiteral("file"), fault.file},
            {QStringLiteral("line"), fault.line},
            {QStringLiteral("column"), fault.column},
            {QStringLiteral("severity"), severityName(fault.severity)},
            {QStringLiteral("message"), fault.message},
        });
    }
    return array;
}

void Report::write(QTextStream& out, const QString& summary) const
{
    if (m_format == Json) {
        out << QJsonDocument(toJson()).toJson(QJsonDocument::Indented);
        out.flush();
        return;
    }
    for (const Fault& fault : m_faults) {
        // A fault without a position names the file alone, as compilers do.
        const QString severity = severityName(fault.severity);
        if (fault.line > 0)
            out << fault.file << ':' << fault.line << ':' << fault.column << ": " << severity << ": " << fault.message << '\n';
        else
            out << fault.file << ": " << severity << ": " << fault.message << '\n';
    }
    if (!summary.isEmpty())
        out << summary << '\n';
    out.flush();
}

bool parseFormat(const QString& name, Report::Format* format)
{
    if (name == QLatin1String("text"))
        *format = Report::Text;
    else if (name == QLatin1String("json"))
        *format = Report::Json;
    else
        return false;
    return true;
}

QString counted(int count, const QString& singular, const QString& plural)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? singular : plural);
}

void writeTable(QTextStream& out, const QStringList& headers, const QList<QStringList>& rows,
                const QString& indent)
{
    const int columns = headers.size();
    QVector<int> widths(columns, 0);
    const auto measure = [&](const QStringList& row) {
        for (int c = 0; c < columns && c < row.size(); ++c) {
            for (const QString& line : row.at(c).split(QLatin1Char('\n')))
                widths[c] = std::max(widths[c], int(line.size()));
        }
    };
    measure(headers);
    for (const QStringList& row : rows)
        measure(row);

    const auto writeRow = [&](const QStringList& row) {
        QVector<QStringList> cells(columns);
        int height = 1;
        for (int c = 0; c < columns; ++c) {
            if (c < row.size())
                cells[c] = row.at(c).split(QLatin1Char('\n'));
            height = std::max(height, int(cells[c].size()));
        }
        for (int l = 0; l < height; ++l) {
            QString line = indent;
            for (int c = 0; c < columns; ++c) {
                const QString cell = l < cells[c].size() ? cells[c].at(l) : QString();
                line += c + 1 < columns ? cell.leftJustified(widths[c] + 2) : cell;
            }
            // Trailing blanks of short last cells help nobody.
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            out << line << '\n';
        }
    };
    writeRow(headers);
    QStringList rules;
    for (int width : widths)
        rules << QString(width, QLatin1Char('-'));
    writeRow(rules);
    for (const QStringList& row : rows)
        writeRow(row);
}
