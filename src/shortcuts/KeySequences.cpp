#include "shortcuts/KeySequences.h"

#include <QStringList>
#include <QStringView>

namespace KALDOR::VELT::Cs {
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
bool endsInModifier(QStringView chord)
{
    static const QLatin1String modifiers[] = {QLatin1String("ctrl"), QLatin1String("control"), QLatin1String("shift"),
                                              QLatin1String("alt"), QLatin1String("meta"), QLatin1String("num")};
    const int plus = int(chord.lastIndexOf(QLatin1Char('+'), chord.size() - 2));
    const QStringView last = chord.mid(plus + 1).trimmed();
    for (const QLatin1String& modifier : modifiers) {
        if (last.compare(modifier, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Whether `text` is `lower` in any case; `lower` is ASCII.
bool equalsIgnoringCase(QStringView text, QLatin1String lower)
{
    if (text.size() != lower.size())
        return false;
    for (int i = 0; i < lower.size(); ++i) {
        const ushort c = text.at(i).unicode();
        if ((c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c) != ushort(lower.at(i).unicode()))
            return false;
    }
    return true;
}

// The modifier a portable name with its "+" stands for, or 0.
int modifierOf(QStringView name)
{
    static const struct
    {
        QLatin1String name;
        int modifier;
    } modifiers[] = {{QLatin1String("ctrl+"), int(Qt::CTRL)}, {QLatin1String("shift+"), int(Qt::SHIFT)},
                     {QLatin1String("alt+"), int(Qt::ALT)},   {QLatin1String("meta+"), int(Qt::META)},
                     {QLatin1String("num+"), int(Qt::KeypadModifier)}};
    for (const auto& m : modifiers) {
        if (equalsIgnoringCase(name, m.name))
            return m.modifier;
    }
    return 0;
}

// One chord of portable text as QKeySequence reads it. Modifiers, a single
// character and F1 to F35 are read here, as Qt reads them; anything else
// (named keys, a "+" key) is left to Qt, whose lookup of key names is the
// slow part of reading a scheme. A modifier named twice ("Ctrl+Ctrl+A"),
// which Qt would take as once, sets `*repeated`.
// The index of `c` in `text` from `from` on, or -1. Chords are a few
// characters long: a plain loop, where QStringView::indexOf's call and set-up
// were a tenth of reading a scheme.
int indexIn(QStringView text, char16_t c, int from = 0)
{
    const QChar* chars = text.data();
    for (int i = from, size = int(text.size()); i < size; ++i) {
        if (chars[i].unicode() == c)
            return i;
    }
    return -1;
}

int decodeChord(QStringView text, bool* repeated)
{
    int modifiers = 0;
    int start = 0;
    int plus;
    while ((plus = indexIn(text, u'+', start + 1)) != -1 && plus + 1 < text.size()) {
        const int modifier = modifierOf(text.mid(start, plus - start + 1));
        if (modifier == 0)
            break;
        *repeated = *repeated || (modifiers & modifier) != 0;
        modifiers |= modifier;
        start = plus + 1;
    }
    const QStringView key = text.mid(start);
    if (indexIn(key, u'+') == -1) {
        if (key.size() == 1) {
            const ushort c = key.at(0).unicode();
            if (c < 0x80)
                return modifiers | (c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
            return modifiers | int(key.at(0).toLower().toUpper().unicode());
        }
        if (key.size() >= 2 && key.size() <= 3 && key.at(0).toLower() == QLatin1Char('f')) {
            int number = 0;
            bool digits = true;
            for (const QChar c : key.mid(1)) {
                digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
                number = number * 10 + (c.unicode() - '0');
            }
            if (digits && number >= 1 && number <= 35)
                return modifiers | (Qt::Key_F1 + number - 1);
        }
    }
    const QKeySequence one = QKeySequence::fromString(text.toString(), QKeySequence::PortableText);
    return one.count() == 1 ? chord(one, 0) : 0;
}

// Splits portable text into chords at the commas QKeySequence splits at: a
// comma ends a chord unless it is the key itself ("Ctrl+," or ",, Shift+A").
// Stops after `most` + 1 chords: one more is all it takes to refuse.
int splitChords(QStringView text, QStringView* chords, int most)
{
    int count = 0;
    QStringView rest = text;
    while (!rest.isEmpty() && count <= most) {
        int p = indexIn(rest, u',');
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
        if (count < most)
            chords[count] = p == -1 ? rest : rest.left(p - skip);
        ++count;
        rest = p == -1 ? QStringView() : rest.mid(p + 1);
    }
    return count;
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

QString parse(QStringView text, Keys* keys)
{
    *keys = Keys();
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    QStringView chords[MaxChords];
    const int count = splitChords(trimmed, chords, MaxChords);
    if (count > MaxChords)
        return QStringLiteral("more than four chords");
    Keys parsed;
    for (int i = 0; i < count; ++i) {
        const QStringView part = chords[i].trimmed();
        if (part.isEmpty())
            return QStringLiteral("an empty chord");
        bool repeated = false;
        parsed.chords[i] = decodeChord(part, &repeated);
        if (repeated)
            return QStringLiteral("a modifier given twice");
        const QString reason = chordFault(parsed.chords[i]);
        if (!reason.isEmpty())
            return endsInModifier(part) ? QStringLiteral("a modifier alone") : reason;
    }
    *keys = parsed;
    return QString();
}

Keys Keys::of(const QKeySequence& keys)
{
    Keys result;
    for (int i = 0; i < keys.count() && i < MaxChords; ++i)
        result.chords[i] = chord(keys, i);
    return result;
}

QKeySequence Keys::sequence() const
{
    return QKeySequence(chords[0], chords[1], chords[2], chords[3]);
}

int Keys::count() const
{
    int n = 0;
    while (n < MaxChords && chords[n] != 0)
        ++n;
    return n;
}

Keys Keys::leading(int count) const
{
    Keys result;
    for (int i = 0; i < count && i < MaxChords; ++i)
        result.chords[i] = chords[i];
    return result;
}

bool Keys::isPrefixOf(const Keys& keys) const
{
    const int n = count();
    if (n == 0 || n >= keys.count())
        return false;
    for (int i = 0; i < n; ++i) {
        if (chords[i] != keys.chords[i])
            return false;
    }
    return true;
}

} // namespace KeySequences
} // namespace KALDOR::VELT::Cs
