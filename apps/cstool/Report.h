#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

// A fault in a checked file, as cstool reports it.
struct Fault
{
    enum Severity { Error, Warning };

    QString file;
    qint64 line = 0; // 0 when the fault concerns the whole file
    qint64 column = 0;
    QString message;
    Severity severity = Error;
};

// Collects faults and writes them either as compiler-style lines
// ("path:line:column: error: message", or "warning") followed by a summary, or as one JSON
// array. Every subcommand that reports faults goes through it, so the two
// forms never drift apart.
class Report
{
public:
    enum Format { Text, Json };

    explicit Report(Format format = Text) : m_format(format) {}

    void add(const Fault& fault) { m_faults.append(fault); }
    void add(const QList<Fault>& faults) { m_faults.append(faults); }
    int count() const { return m_faults.size(); }
    Format format() const { return m_format; }

    // The faults as JSON objects {file, line, column, severity, message}.
    QJsonArray toJson() const;
    // Writes the faults; in text form `summary` (when not empty) follows them.
    void write(QTextStream& out, const QString& summary = QString()) const;

private:
    Format m_format;
    QList<Fault> m_faults;
};

// Parses the value of "--format"; false for an unknown name.
bool parseFormat(const QString& name, Report::Format* format);

// "1 file" or "3 files".
QString counted(int count, const QString& singular, const QString& plural);

// Writes rows as a table with a header line and aligned columns. A cell may
// hold several lines; the last column is not padded.
void writeTable(QTextStream& out, const QStringList& headers, const QList<QStringList>& rows,
                const QString& indent = QString());
