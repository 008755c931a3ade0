#pragma once

#include <Cs/FileError.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

// The tool's standard output (results) and standard error (messages).
QTextStream& standardOutput();
QTextStream& standardError();

// Writes "cstool: MESSAGE" to standard error.
void complain(const QString& message);

// Whether `directory` is one; complains when not, and for JSON output adds
// the reason to `report` (when given) as the fault of an unreadable path.
class Report;
bool isDirectoryArgument(const QString& directory, Report* report = nullptr);

// `text` as text output shows it: every character that is not printable (a
// control or format character, a line break inside a name, a lone
// surrogate) written as \xNN, \uNNNN or \UNNNNNNNN, so that nothing a file
// holds can act on the terminal. JSON output escapes them itself.
QString printable(const QString& text);

// Notes that an argument of the command line is not valid in the local
// encoding, so that no file of that name can be opened; `shown` is how the
// argument reached the subcommand, its bad bytes written as \xNN.
void addUnencodableArgument(const QString& shown);

// Exit codes of every subcommand.
enum ExitCode {
    ExitOk = 0,    // all is well
    ExitFault = 1, // a checked file has a fault, or what was asked for is not there
    ExitUsage = 2, // a usage error or an unreadable path
};

// A fault in a checked file, as cstool reports it.
struct Fault
{
    QString file;
    qint64 line = 0; // 0 when the fault concerns the whole file
    qint64 column = 0;
    QString message;
    bool unreadable = false; // the file could not be read at all
    enum Severity { Error, Warning };
    Severity severity = Error; // a warning alone does not fail a subcommand
};

// The library's record of a fault as cstool reports it; `path` stands in when
// the record names no file. A file that could not be opened is unreadable.
Fault faultOf(const KALDOR::VELT::Cs::FileError& error, const QString& path);

// Collects faults and writes them either as compiler-style lines
// ("path:line:column: error: message", "path: error: message" without a
// position; "warning" for a warning) followed by a summary, or as one JSON array. Every subcommand
// that reports faults goes through it, so the forms never drift apart.
//
// Columns count characters from 1, as editors do. The library gives 0 for a
// fault before the first character of a line (an empty file); it is
// reported at column 1.
class Report
{
public:
    enum Format { Text, Json };

    explicit Report(Format format = Text) : m_format(format) {}

    void add(const Fault& fault) { m_faults.append(fault); }
    void add(const QList<Fault>& faults) { m_faults.append(faults); }
    int count() const { return m_faults.size(); }
    int count(Fault::Severity severity) const;
    bool hasUnreadable() const;
    Format format() const { return m_format; }

    // ExitUsage when a file could not be read, else ExitFault with errors,
    // else ExitOk.
    int exitCode() const;

    // Writes the faults; in text form `summary` (when not empty) follows
    // them, in JSON form the array is the whole document.
    void write(QTextStream& out, const QString& summary = QString()) const;
    // Writes the faults as text lines only.
    void writeLines(QTextStream& out) const;
    // The faults as JSON: {file, line, column, severity, message} each, line
    // and column null for a fault without a position.
    QJsonArray toJson() const;

private:
    Format m_format;
    QList<Fault> m_faults;
};

// Writes one JSON document, indented.
void writeJson(QTextStream& out, const QJsonObject& document);
void writeJson(QTextStream& out, const QJsonArray& document);

// Whether the path `path`, given on the command line, leads to something.
// When not, complains with the reason and, for JSON output, adds the reason to
// `report` as the fault of an unreadable path.
bool pathArgumentExists(const QString& path, Report* report);

// Parses the value of "--format"; false for an unknown name.
bool parseFormat(const QString& name, Report::Format* format);

// "1 file" or "3 files".
QString counted(int count, const QString& singular, const QString& plural);

// Writes rows as a table with a header line and aligned columns. A cell may
// hold several lines; the last column is not padded.
void writeTable(QTextStream& out, const QStringList& headers, const QList<QStringList>& rows,
                const QString& indent = QString());
