#include "shortcuts/KeySequences.h"

#include <QStringList>

namespace KALDOR {
namespace VELT {
namespace Cs {
namespace KeySequences {

namespace {

const int MaxChords = 4;

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

QString chordFault(int combined)
{
    const int key = combined & ~int(Qt::KeyboardModifierMask);
    if (key == 0 || isModifierKey(key))
        return QStringLiteral("a modifier alone");
    if (key == Qt::Key_unknown)
        return QStringLiteral("an unknown key");
    return QString();
}

// Whether the last key of a chord's text names a modifier ("Ctrl+Shift"),
// which QKeySequence reads as an unknown key.
bool endsInModifier(const QString& chord)
{
    static const QStringList modifiers{QStringLiteral("ctrl"), QStringLiteral("control"), QStringLiteral("shift"),
                                       QStringLiteral("alt"), QStringLiteral("meta"), QStringLiteral("num")};
    const int plus = chord.lastIndexOf(QLatin1Char('+'), chord.size() - 2);
    return modifiers.contains(chord.mid(plus + 1).trimmed().toLower());
}

// Splits portable text into chords at the commas QKeySequence splits at: a
// comma ends a chord unless it is the key itself ("Ctrl+," or ",, Shift+A").
QStringList splitChords(const QString& text)
{
    QStringList chords;
    QString rest = text;
    while (!rest.isEmpty()) {
        int p = rest.indexOf(QLatin1Char(','));
        int skip = 0;
        if (p == rest.size() - 1) {
            p = -1;
        } else if (p != -1) {
            if (rest.at(p + 1) == QLatin1Char(','))
                ++p;
            if (p + 1 < rest.size() && rest.at(p + 1) == QLatin1Char(' ')) {
                skip = 1;
                ++p;
            }
        }
        chords << (p == -1 ? rest : rest.left(p - skip));
        rest = p == -1 ? QString() : rest.mid(p + 1);
    }
    return chords;
}

} // namespace

int chord(const QKeySequence& keys, int index)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return keys[uint(index)].toCombined();
#else
    return int(keys[uint(index)]);
#endif
}

QString fault(const QKeySequence& keys)
{
    for (int i = 0; i < keys.count(); ++i) {
        const QString reason = chordFault(chord(keys, i));
        if (!reason.isEmpty())
            return reason;
    }
    return QString();
}

QString parse(const QString& text, QKeySequence* keys)
{
    *keys = QKeySequence();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    const QStringList chords = splitChords(trimmed);
    if (chords.size() > MaxChords)
        return QStringLiteral("more than four chords");
    int combined[MaxChords] = {0, 0, 0, 0};
    for (int i = 0; i < chords.size(); ++i) {
        const QString part = chords.at(i).trimmed();
        const QKeySequence one = QKeySequence::fromString(part, QKeySequence::PortableText);
        if (part.isEmpty() || one.count() != 1)
            return QStringLiteral("an empty chord");
        const QString reason = chordFault(chord(one, 0));
        if (!reason.isEmpty())
            return endsInModifier(part) ? QStringLiteral("a modifier alone") : reason;
        combined[i] = chord(one, 0);
    }
    *keys = QKeySequence(combined[0], combined[1], combined[2], combined[3]);
    return QString();
}

bool isPrefix(const QKeySequence& prefix, const QKeySequence& keys)
{
    const int count = prefix.count();
    if (count == 0 || count >= keys.count())
        return false;
    for (int i = 0; i < count; ++i) {
        if (chord(prefix, i) != chord(keys, i))
            return false;
    }
    return true;
}

QKeySequence leading(const QKeySequence& keys, int count)
{
    int combined[MaxChords] = {0, 0, 0, 0};
    for (int i = 0; i < count && i < keys.count(); ++i)
        combined[i] = chord(keys, i);
    return QKeySequence(combined[0], combined[1], combined[2], combined[3]);
}

} // namespace KeySequences
} // namespace Cs
} // namespace VELT
} // namespace KALDOR
