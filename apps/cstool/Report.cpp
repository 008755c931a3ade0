/*
 * Gathers faults from the subcommands and turns them into text lines, a JSON array or an exit
 * code, next to the helpers that check path arguments and lay out tables. A library error enters
 * through faultOf, is kept in a Report in the order it was added, and leaves through write or
 * toJson. The two path checks share one process-wide set of arguments that cannot be encoded, so
 * such arguments must be noted before either check runs. Text output escapes what it prints
 * through printable, while JSON keeps the strings as they are.
 */
#include "Report.h"

#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>

QTextStream& standardOutput()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& standardError()
{
    static QTextStream stream(stderr);
    return stream;
}

void complain(const QString& message)
{
    standardError() << "cstool: " << message << '\n';
    standardError().flush();
}

namespace {

QSet<QString>& unencodableArguments()
{
    static QSet<QString> arguments;
    return arguments;
}

const QLatin1String UnencodableName("the name is not valid in the local encoding");

} // namespace

void addUnencodableArgument(const QString& shown)
{
    unencodableArguments().insert(shown);
}

bool isDirectoryArgument(const QString& directory, Report* report)
{
    QString reason;
    // Looked up before the disk is asked: the noted spelling has its bad bytes written out, and a
    // different folder could really bear that name. The lookup needs exactly the string that was
    // noted.
    if (unencodableArguments().contains(directory))
        reason = QStringLiteral("cannot read: ") + UnencodableName;
    else if (QFileInfo(directory).isDir())
        return true;
    else
        reason = QStringLiteral("not a directory");
    // The two-argument form of arg fills both places in one pass, so a folder named "%2" is
    // printed as it is.
    complain(QStringLiteral("%1: %2").arg(directory, reason));
    // In text form the complaint is the whole message, so the caller must itself return the usage
    // code on false. In JSON form the added fault is marked unreadable, which makes exitCode give
    // ExitUsage.
    if (report && report->format() == Report::Json)
        report->add(Fault{directory, 0, 0, reason, true});
    return false;
}

QString printable(const QString& text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        char32_t code = c.unicode();
        // Qt strings hold UTF-16, so a character above U+FFFF takes two units and is judged as one
        // code. A surrogate without its partner keeps its own value and ends up escaped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text.at(i + 1));
        const int length = code > 0xffff ? 2 : 1;
        if (QChar::isPrint(code) || code == ' ') {
            shown += text.mid(i, length);
        } else {
            const int digits = code < 0x100 ? 2 : code <= 0xffff ? 4 : 8;
            const char* prefix = code < 0x100 ? "\\x" : code <= 0xffff ? "\\u" : "\\U";
            shown += QLatin1String(prefix) + QString::number(uint(code), 16).toUpper().rightJustified(digits, QLatin1Char('0'));
        }
        // Steps over the second half of a pair; the loop adds the remaining one.
        i += length - 1;
    }
    return shown;
}

bool pathArgumentExists(const QString& path, Report* report)
{
    QString reason;
    // stat follows links, so a link whose target is gone counts as no such file. The branches
    // below read errno, which holds the reason only until another call changes it. Unlike
    // isDirectoryArgument, this function needs a report that is not null.
    struct stat status;
    if (unencodableArguments().contains(path))
        reason = QStringLiteral("cannot read: ") + UnencodableName;
    else if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return true;
    // A loop of links or a folder on the way that may not be entered is not
    // "missing"; the system's own words say what it is.
    else if (errno == ENOENT || errno == ENOTDIR)
        reason = QStringLiteral("no such file or directory");
    else
        reason = QStringLiteral("cannot read: ") + QString::fromLocal8Bit(std::strerror(errno));
    complain(QStringLiteral("%1: %2").arg(path, reason));
    if (report->format() == Report::Json)
        report->add(Fault{path, 0, 0, reason, true});
    return false;
}

Fault faultOf(const KALDOR::VELT::Cs::FileError& error, const QString& path)
{
    using KALDOR::VELT::Cs::FileError;
    const QString file = error.fileName.isEmpty() ? path : error.fileName;
    if (error.kind == FileError::OpenError)
        return Fault{file, 0, 0, QStringLiteral("cannot read: ") + error.message, true};
    return Fault{file, error.line, error.column, error.message};
}

namespace {

// Qt's reader gives the column just after the last character it read, which
// is that character's column from 1; before any character it gives 0.
qint64 reportedColumn(const Fault& fault)
{
    return fault.line > 0 && fault.column < 1 ? 1 : fault.column;
}

QString severityName(const Fault& fault)
{
    return fault.severity == Fault::Warning ? QStringLiteral("warning") : QStringLiteral("error");
}

} // namespace

bool Report::hasUnreadable() const
{
    for (const Fault& fault : m_faults) {
        if (fault.unreadable)
            return true;
    }
    return false;
}

int Report::count(Fault::Severity severity) const
{
    return int(std::count_if(m_faults.cbegin(), m_faults.cend(),
                             [severity](const Fault& fault) { return fault.severity == severity; }));
}

// One unreadable path outweighs any number of errors, wherever it stands in the list. Warnings
// alone still give ExitOk.
int Report::exitCode() const
{
    if (hasUnreadable())
        return ExitUsage;
    for (const Fault& fault : m_faults) {
        if (fault.severity == Fault::Error)
            return ExitFault;
    }
    return ExitOk;
}

QJsonArray Report::toJson() const
{
    QJsonArray array;
    for (const Fault& fault : m_faults) {
        const bool positioned = fault.line > 0;
        array.append(QJsonObject{
            {QStringLiteral("file"), fault.file},
            {QStringLiteral("line"), positioned ? QJsonValue(fault.line) : QJsonValue()},
            {QStringLiteral("column"), positioned ? QJsonValue(reportedColumn(fault)) : QJsonValue()},
            {QStringLiteral("severity"), severityName(fault)},
            {QStringLiteral("message"), fault.message},
        });
    }
    return array;
}

void Report::writeLines(QTextStream& out) const
{
    for (const Fault& fault : m_faults) {
        // A fault without a position names the file alone, as compilers do.
        KALDOR::VELT::Cs::FileError shown;
        // The record is filled only to borrow the library's own formatting of positions. The
        // severity goes in front of the message, as in "warning: no catalogue for de here".
        shown.fileName = printable(fault.file);
        shown.line = fault.line;
        shown.column = fault.column;
        shown.message = severityName(fault) + QStringLiteral(": ") + printable(fault.message);
        out << shown.toString() << '\n';
    }
    out.flush();
}

void Report::write(QTextStream& out, const QString& summary) const
{
    // The summary is dropped for JSON, since text after the array would make the output invalid.
    if (m_format == Json) {
        writeJson(out, toJson());
        return;
    }
    writeLines(out);
    if (!summary.isEmpty())
        out << summary << '\n';
    out.flush();
}

void writeJson(QTextStream& out, const QJsonObject& document)
{
    out << QJsonDocument(document).toJson(QJsonDocument::Indented);
    out.flush();
}

void writeJson(QTextStream& out, const QJsonArray& document)
{
    out << QJsonDocument(document).toJson(QJsonDocument::Indented);
    out.flush();
}

// Names are matched in lower case only, and `format` is left untouched when the name is unknown.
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
    // Zero takes the plural, as in "0 files".
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? singular : plural);
}

void writeTable(QTextStream& out, const QStringList& headers, const QList<QStringList>& rows,
                const QString& indent)
{
    // The headers fix the number of columns: further cells of a row are dropped, and missing ones
    // print as blanks.
    const int columns = headers.size();
    QVector<int> widths(columns, 0);
    const auto measure = [&](const QStringList& row) {
        for (int c = 0; c < columns && c < row.size(); ++c) {
            // Widths are taken after escaping, because a tab grows to the four characters \x09.
            // The cell is split first, so its line breaks start new lines and are not escaped.
            for (const QString& line : row.at(c).split(QLatin1Char('\n')))
                widths[c] = std::max(widths[c], int(printable(line).size()));
        }
    };
    measure(headers);
    for (const QStringList& row : rows)
        measure(row);

    const auto writeRow = [&](const QStringList& row) {
        QVector<QStringList> cells(columns);
        // Starting at 1 gives even a row of empty cells its own line.
        int height = 1;
        for (int c = 0; c < columns; ++c) {
            if (c < row.size()) {
                for (const QString& line : row.at(c).split(QLatin1Char('\n')))
                    cells[c] << printable(line);
            }
            height = std::max(height, int(cells[c].size()));
        }
        for (int l = 0; l < height; ++l) {
            QString line = indent;
            for (int c = 0; c < columns; ++c) {
                const QString cell = l < cells[c].size() ? cells[c].at(l) : QString();
                // Two blanks separate columns: under a header "Luid" with no wider cell, "7" is
                // padded to six characters.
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
    // The rules are passed through writeRow as ordinary cells, so they line up with the columns.
    for (int width : widths)
        rules << QString(width, QLatin1Char('-'));
    writeRow(rules);
    for (const QStringList& row : rows)
        writeRow(row);
}
