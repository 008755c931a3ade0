#pragma once

#include <QHashFunctions>
#include <QKeySequence>
#include <QString>
#include <QStringView>

namespace KALDOR::VELT::Cs {
namespace KeySequences {

// A key sequence as its four chords, each key and modifiers in one int (0
// for none): what QKeySequence holds, without its shared private part, so
// that thousands are kept, compared and hashed without allocations.
struct Keys
{
    int chords[4] = {0, 0, 0, 0};

    static Keys of(const QKeySequence& keys);
    QKeySequence sequence() const;
    int count() const;
    bool isEmpty() const { return chords[0] == 0; }
    // The first `count` chords.
    Keys leading(int count) const;
    // Whether this has fewer chords than `keys` and they begin it.
    bool isPrefixOf(const Keys& keys) const;

    friend bool operator==(const Keys& a, const Keys& b)
    {
        return a.chords[0] == b.chords[0] && a.chords[1] == b.chords[1] && a.chords[2] == b.chords[2]
            && a.chords[3] == b.chords[3];
    }
    friend bool operator!=(const Keys& a, const Keys& b) { return !(a == b); }
    // The seed type of the Qt in use (uint on Qt 5, size_t on Qt 6): one of
    // the other width would be cut, or passed over for Qt's fallback.
    using HashValue = decltype(qHash(0));
    friend HashValue qHash(const Keys& keys, HashValue seed = 0)
    {
        return qHashBits(keys.chords, sizeof keys.chords, seed);
    }
};

// Chord `index` of `keys`: its key and modifiers in one int, on Qt 5 and Qt 6.
int chord(const QKeySequence& keys, int index);

// Why `keys` can be no shortcut (a chord with an unknown key, or a modifier
// alone); empty when it can. An empty sequence is valid: no shortcut.
QString fault(const QKeySequence& keys);

// Parses portable text ("Ctrl+K, Ctrl+C", any case) into `keys`. Unlike
// QKeySequence::fromString, which drops chords past the fourth and turns
// what it does not know into an unknown key, this names the fault; empty
// when the text is a valid sequence (empty text: no shortcut).
QString parse(QStringView text, Keys* keys);

} // namespace KeySequences
} // namespace KALDOR::VELT::Cs
