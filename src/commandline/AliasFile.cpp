#include "commandline/AliasFile.h"

#include <Cs/FileError.h>

#include "SaveFile.h"
#include "commandline/TextFile.h"

#include <QIODevice>
#include <QStringList>

#include <algorithm>

namespace KALDOR::VELT::Cs::AliasFile {

namespace {

const QLatin1Char Separator(',');

bool hasSpace(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

// Why `part` cannot stand on either side of a line; empty when it can.
QString partFault(const QString& part, const char* what)
{
    const QString name = QLatin1String(what);
    if (part.isEmpty())
        return QStringLiteral("Empty %1").arg(name);
    if (hasSpace(part))
        return QStringLiteral("Space in the %1: %2").arg(name, part);
    if (part.contains(Separator))
        return QStringLiteral("Comma in the %1: %2").arg(name, part);
    return QString();
}

} // namespace

QString key(const QString& alias)
{
    return alias.toCaseFolded();
}

bool read(const QString& path, Aliases* aliases, FileError* error)
{
    Aliases read;
    QHash<QString, qint64> firstLine; // by key
    const bool ok = readTextFile(
        path,
        [&](qint64 line, const QString* text, LineFault* fault) {
            if (!text || text->trimmed().isEmpty() || isCommentLine(*text))
                return true;
            const int comma = text->indexOf(Separator);
            if (comma < 0) {
                fault->message = QStringLiteral("Expected alias,command");
                return false;
            }
            const QString alias = text->left(comma).trimmed();
            const QString command = text->mid(comma + 1).trimmed();
            fault->message = partFault(alias, "alias");
            if (fault->message.isEmpty())
                fault->message = partFault(command, "command");
            if (!fault->message.isEmpty())
                return false;
            const auto earlier = firstLine.constFind(key(alias));
            if (earlier != firstLine.constEnd()) {
                fault->message = QStringLiteral("Alias %1 given before, at line %2").arg(alias).arg(earlier.value());
                return false;
            }
            firstLine.insert(key(alias), line);
            read.insert(alias, command);
            return true;
        },
        error);
    if (ok)
        aliases->swap(read);
    return ok;
}

bool write(const QString& path, const Aliases& aliases, FileError* error)
{
    FileError fault;
    fault.fileName = path;
    QStringList names = aliases.keys();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = QString::compare(key(a), key(b));
        return folded != 0 ? folded < 0 : a < b;
    });
    QString text = QStringLiteral("; Command aliases: alias,command\n");
    QString previous;
    for (const QString& alias : qAsConst(names)) {
        const QString command = aliases.value(alias);
        QString why = partFault(alias, "alias");
        if (why.isEmpty() && alias.startsWith(QLatin1Char(';')))
            why = QStringLiteral("Alias begins with ';': %1").arg(alias);
        if (why.isEmpty() && !previous.isNull() && key(previous) == key(alias))
            why = QStringLiteral("Aliases %1 and %2 differ only in case").arg(previous, alias);
        previous = alias;
        if (why.isEmpty())
            why = partFault(command, "command");
        if (!why.isEmpty()) {
            fault.message = why;
            break;
        }
        text += alias + Separator + command + QLatin1Char('\n');
    }
    if (fault.message.isEmpty()) {
        const QByteArray bytes = text.toUtf8();
        if (!saveAtomically(path, [&bytes](QIODevice* device) { return device->write(bytes) == bytes.size(); }))
            fault.message = QStringLiteral("Cannot write the file");
    }
    if (!fault.message.isEmpty())
        fault.kind = FileError::WriteError;
    if (error)
        *error = fault;
    return !fault.hasError();
}

} // namespace KALDOR::VELT::Cs::AliasFile
