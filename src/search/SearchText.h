#pragma once

#include <QStringView>
#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>
#include <vector>

namespace KALDOR::VELT::Cs {
namespace SearchText {

// Texts are searched in a folded form: case folded, Latin letters without
// their accents (some become two letters: "æ" is "ae"), every kind of white
// space a plain space. Each folded unit carries flags.
enum Flag : quint8 {
    WordStart = 1, // the first letter or digit of a word of the original text
};

// Longer texts are searched in their first so many code units only, which
// keeps the cost of a match bounded whatever a file holds.
constexpr int MaxLength = 1024;

// Where a folded unit came from in the original text: [first, end).
using Span = std::pair<int, int>;

// Folded units and their flags. Plain vectors: an allocator that left new
// elements unset measured no gain (index build 2.14 ms with it, 2.08 without).
using Units = std::vector<char16_t>;
using Flags = std::vector<quint8>;

// The room `fold` needs to write the folded form of a text of `length`
// units: a letter may fold to two ("æ" is "ae").
inline size_t foldRoom(int length)
{
    return 2 * size_t(std::min(length, MaxLength));
}

// Writes the folded form of `text` (at most MaxLength units) at `out` and its
// flags at `flags`, each with room for foldRoom(text.size()) units, and
// returns the number of units it is; ORs the units' bits into `*mask` when
// not null, and appends each unit's origin to `spans` when not null.
int fold(QStringView text, char16_t* out, quint8* flags, quint64* mask, std::vector<Span>* spans = nullptr);

// The same, appended to `out` and `flags`.
void fold(QStringView text, Units& out, Flags& flags, quint64* mask, std::vector<Span>* spans = nullptr);

// The bit of a folded unit in a letter mask (0 for a space): a text can only
// match a query whose mask is a subset of its own.
inline quint64 maskBit(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        return quint64(1) << (c - u'a');
    if (c >= u'0' && c <= u'9')
        return quint64(1) << (26 + (c - u'0'));
    if (c == u' ')
        return 0;
    return quint64(1) << (36 + c % 28);
}

// A folded text to match in.
struct Field
{
    const char16_t* text = nullptr;
    const quint8* flags = nullptr;
    int length = 0;
};

constexpr int NoMatch = INT_MIN;

// Whether `letters` appear in `field` in order, gaps allowed.
bool inOrder(const Field& field, const char16_t* letters, int count);

// The score of the letters [start, start + length) of `field`, matched as
// one run.
int runScore(const Field& field, int start, int length);

// The best-scoring place of `word` as a contiguous part of `field`: its
// score, or NoMatch. With `positions`, appends the matched units.
int bestSubstring(const Field& field, const char16_t* word, int length, std::vector<int>* positions);

// Finds the best-scoring way to match `letters` in order in `field`.
// In fuzzy mode any positions in order do; in word-start mode the letters
// form pieces, each starting a word of the field and running on in
// consecutive units, and a letter with `newPiece` set always starts a piece.
// Returns the score, or NoMatch; with `positions`, appends the matched units.
class Aligner
{
public:
    enum Mode { Fuzzy, WordStarts };

    int align(const Field& field, const char16_t* letters, const quint8* newPiece, int count, Mode mode,
              std::vector<int>* positions);

private:
    std::vector<int> m_previous;
    std::vector<int> m_current;
    std::vector<int> m_from;
};

} // namespace SearchText
} // namespace KALDOR::VELT::Cs
