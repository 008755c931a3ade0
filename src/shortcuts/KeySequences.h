#pragma once

#include <QKeySequence>
#include <QString>

namespace KALDOR {
namespace VELT {
namespace Cs {
namespace KeySequences {

// Chord `index` of `keys`: its key and modifiers in one int, on Qt 5 and Qt 6.
int chord(const QKeySequence& keys, int index);

// Why `keys` can be no shortcut (a chord with an unknown key, or a modifier
// alone); empty when it can. An empty sequence is valid: no shortcut.
QString fault(const QKeySequence& keys);

// Parses portable text ("Ctrl+K, Ctrl+C", any case) into `keys`. Unlike
// QKeySequence::fromString, which drops chords past the fourth and turns
// what it does not know into an unknown key, this names the fault; empty
// when the text is a valid sequence (empty text: no shortcut).
QString parse(const QString& text, QKeySequence* keys);

// Whether `prefix` has fewer chords than `keys` and they begin it.
bool isPrefix(const QKeySequence& prefix, const QKeySequence& keys);

// `keys` cut to its first `count` chords.
QKeySequence leading(const QKeySequence& keys, int count);

} // namespace KeySequences
} // namespace Cs
} // namespace VELT
} // namespace KALDOR
