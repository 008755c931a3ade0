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

// The code point at `i` of `text`, a surrogate pair read whole.
char32_t codePointAt(const QString& text, int i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    return c.unicode();
}

bool isInvisible(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return (category == QChar::Other_Control && c != '\t') || category == QChar::Other_Format
        || category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

// The index of the first character of `text` that cannot be seen (a control
// character but a tab, a line or paragraph separator, a format character
// such as U+FEFF or U+200B), -1 when there is none: an alias holding one
// would look like another, or act on the terminal that shows it.
int firstInvisible(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (isInvisible(codePointAt(text, i)))
            return i;
    }
    return -1;
}

// "U+200B".
QString codeOf(char32_t c)
{
    return QStringLiteral("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

// Why the character at `at` of `text`, which cannot be seen, may stand in no
// alias file; `what` names the part.
QString invisibleFault(const QString& text, int at, const QString& what)
{
    const char32_t c = codePointAt(text, at);
    if (QChar::category(c) == QChar::Other_Format)
        return QStringLiteral("Invisible character %1 in the %2").arg(codeOf(c), what);
    return QStringLiteral("Control character in the %1").arg(what);
}

// `text` with each character that cannot be seen written as <U+XXXX>.
QString shown(const QString& text)
{
    QString visible;
    for (int i = 0; i < text.size(); ++i) {
        const char32_t c = codePointAt(text, i);
        const int length = c > 0xffff ? 2 : 1;
        if (isInvisible(c))
            visible += QLatin1Char('<') + codeOf(c) + QLatin1Char('>');
        else
            visible += text.mid(i, length);
        i += length - 1;
    }
    return visible;
}

// Why `part` cannot stand on either side of a line; empty when it can.
QString partFault(const QString& part, const char* what)
{
    const QString name = QLatin1String(what);
    if (part.isEmpty())
        return QStringLiteral("Empty %1").arg(name);
    const int invisible = firstInvisible(part);
    if (invisible >= 0)
        return invisibleFault(part, invisible, name) + QStringLiteral(": ") + shown(part);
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

bool read(const QString& path, Aliases* aliases, FileError* error, QList<FileError>* every)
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
            // What cannot be seen is shown where it stands.
            const int invisible = firstInvisible(*text);
            if (invisible >= 0) {
                fault->column = invisible + 1;
                fault->message =
                    invisibleFault(*text, invisible, invisible < comma ? QStringLiteral("alias") : QStringLiteral("command"));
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
        error, every);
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
        // The system's reason, as the other writers give it.
        saveAtomically(path, [&bytes](QIODevice* device) { return device->write(bytes) == bytes.size(); }, &fault);
    } else {
        fault.kind = FileError::WriteError;
    }
    if (error)
        *error = fault;
    return !fault.hasError();
}

} // namespace KALDOR::VELT::Cs::AliasFile
