#include "search/SearchText.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <array>

namespace KALDOR::VELT::Cs {
namespace SearchText {

namespace {

// Points for a matched letter, more at the start of a word and of the text,
// and for one that follows the previous matched letter; a gap costs a fixed
// amount plus one per unit skipped, and so does a late first letter (up to a
// limit, so that long texts are not pushed down for that alone).
constexpr int MatchPoints = 16;
constexpr int WordStartPoints = 24;
constexpr int TextStartPoints = 8;
constexpr int RunPoints = 16;
constexpr int GapOpening = 4;
constexpr int LeadLimit = 12;

constexpr int Impossible = INT_MIN / 4;

inline int letterPoints(const Field& field, int at)
{
    int points = MatchPoints;
    if (field.flags[at] & WordStart)
        points += WordStartPoints;
    if (at == 0)
        points += TextStartPoints;
    return points;
}

inline int leadPenalty(int at)
{
    return std::min(at, LeadLimit);
}

// The folded form of one Latin letter with a diacritic: up to two units.
struct LatinFold
{
    char16_t units[2] = {0, 0};
    quint8 count = 0;
};

constexpr char16_t LatinFirst = 0x00C0;
constexpr char16_t LatinLast = 0x024F;
constexpr char16_t LatinMoreFirst = 0x1E00;
constexpr char16_t LatinMoreLast = 0x1EFF;

bool isLatinExtra(char16_t c)
{
    return (c >= LatinFirst && c <= LatinLast) || (c >= LatinMoreFirst && c <= LatinMoreLast);
}

// The letter under the diacritics of `c`, or 0 when `c` does not decompose
// to an ASCII letter.
char16_t baseLetter(char32_t c)
{
    while (c >= 0x80 && QChar::decompositionTag(c) == QChar::Canonical) {
        const QString parts = QChar::decomposition(c);
        if (parts.isEmpty())
            break;
        c = parts.at(0).unicode();
    }
    if (c < 0x80 && QChar::isLetter(c))
        return char16_t(QChar::toLower(c));
    return 0;
}

LatinFold latinFold(char16_t c)
{
    // Letters that are not a base letter with a mark and still read as one
    // or two Latin letters to people who type them without the keyboard
    // for them.
    struct Special
    {
        char16_t letter;
        const char16_t* fold;
    };
    static const Special specials[] = {
        {0x00C6, u"ae"}, {0x00E6, u"ae"}, {0x0152, u"oe"}, {0x0153, u"oe"}, {0x00DF, u"ss"}, {0x1E9E, u"ss"},
        {0x00D8, u"o"},  {0x00F8, u"o"},  {0x0110, u"d"},  {0x0111, u"d"},  {0x00D0, u"d"},  {0x00F0, u"d"},
        {0x0126, u"h"},  {0x0127, u"h"},  {0x0131, u"i"},  {0x0141, u"l"},  {0x0142, u"l"},  {0x00DE, u"th"},
        {0x00FE, u"th"}, {0x0166, u"t"},  {0x0167, u"t"},  {0x0132, u"ij"}, {0x0133, u"ij"},
    };
    LatinFold result;
    for (const Special& special : specials) {
        if (special.letter == c) {
            for (const char16_t* unit = special.fold; *unit; ++unit)
                result.units[result.count++] = *unit;
            return result;
        }
    }
    if (const char16_t base = baseLetter(c)) {
        result.units[0] = base;
        result.count = 1;
        return result;
    }
    result.units[0] = char16_t(QChar::toCaseFolded(c));
    result.count = 1;
    return result;
}

constexpr int LatinCount = (LatinLast - LatinFirst + 1) + (LatinMoreLast - LatinMoreFirst + 1);

int latinIndex(char16_t c)
{
    return c <= LatinLast ? c - LatinFirst : (LatinLast - LatinFirst + 1) + (c - LatinMoreFirst);
}

const std::array<LatinFold, LatinCount>& latinTable()
{
    static const std::array<LatinFold, LatinCount> table = [] {
        std::array<LatinFold, LatinCount> folds;
        for (char16_t c = LatinFirst; c <= LatinLast; ++c)
            folds[latinIndex(c)] = latinFold(c);
        for (char16_t c = LatinMoreFirst; c <= LatinMoreLast; ++c)
            folds[latinIndex(c)] = latinFold(c);
        return folds;
    }();
    return table;
}

bool isCombiningMark(char16_t c)
{
    return c >= 0x0300 && c <= 0x036F;
}

// What the word-start rule needs to know of the previous character.
struct Previous
{
    bool alnum = false;
    bool lower = false;
    bool digit = false;
    bool latin = false;
};

// A word starts at a letter or digit after anything else, at a capital after
// a small letter ("ZoomExtents") and where letters and digits meet ("Layer2").
bool startsWord(char32_t c, const Previous& previous)
{
    if (!QChar::isLetterOrNumber(c))
        return false;
    if (!previous.alnum)
        return true;
    if (previous.lower && QChar::isUpper(c))
        return true;
    return QChar::isDigit(c) != previous.digit;
}

// Character classes of ASCII, for the word-start rule.
enum AsciiClass : quint8 { Other, Lower, Upper, Digit };

struct AsciiTables
{
    char16_t fold[128];
    quint8 kind[128];
    quint64 bit[128];
    // Whether a character of class [previous] followed by `c` starts a word.
    quint8 start[4][128];
};

const AsciiTables& asciiTables()
{
    static const AsciiTables tables = [] {
        AsciiTables t{};
        for (int c = 0; c < 128; ++c) {
            const bool upper = c >= 'A' && c <= 'Z';
            const bool lower = c >= 'a' && c <= 'z';
            const bool digit = c >= '0' && c <= '9';
            const bool space = c == ' ' || (c >= '\t' && c <= '\r');
            t.fold[c] = space ? u' ' : upper ? char16_t(c + 32) : char16_t(c);
            t.kind[c] = upper ? Upper : lower ? Lower : digit ? Digit : Other;
            t.bit[c] = maskBit(t.fold[c]);
        }
        for (int previous = Other; previous <= Digit; ++previous) {
            for (int c = 0; c < 128; ++c) {
                const quint8 kind = t.kind[c];
                t.start[previous][c] = kind != Other
                        && (previous == Other || (previous == Lower && kind == Upper)
                            || ((kind == Digit) != (previous == Digit)))
                    ? WordStart
                    : 0;
            }
        }
        return t;
    }();
    return tables;
}

// Folds `units` when they are all ASCII, as most texts are, and returns
// whether they were.
bool foldAscii(const char16_t* units, int length, char16_t* __restrict folded, quint8* __restrict marks,
               quint64* mask)
{
    // One quick pass first, so that the tables are read unchecked below.
    char16_t all = 0;
    for (int i = 0; i < length; ++i)
        all |= units[i];
    if (all >= 0x80)
        return false;
    if (length == 0)
        return true;
    const AsciiTables& t = asciiTables();
    folded[0] = t.fold[units[0]];
    marks[0] = t.start[Other][units[0]];
    quint64 bits = t.bit[units[0]];
    // The class of the previous character is looked up afresh rather than
    // carried along: a carried one makes each step wait for the last.
    for (int i = 1; i < length; ++i) {
        const char16_t c = units[i];
        folded[i] = t.fold[c];
        marks[i] = t.start[t.kind[units[i - 1]]][c];
        bits |= t.bit[c];
    }
    if (mask)
        *mask |= bits;
    return true;
}

} // namespace

int fold(QStringView text, char16_t* out, quint8* flags, quint64* mask, std::vector<Span>* spans)
{
    if (text.size() > MaxLength)
        text = text.left(MaxLength);
    const char16_t* units = text.utf16();
    const int length = int(text.size());
    if (foldAscii(units, length, out, flags, mask)) {
        if (spans) {
            for (int i = 0; i < length; ++i)
                spans->emplace_back(i, i + 1);
        }
        return length;
    }

    const auto& latin = latinTable();
    quint64 bits = 0;
    Previous previous;
    int written = 0;
    const auto put = [&](char16_t unit, bool start, int first, int end) {
        out[written] = unit;
        flags[written] = start ? WordStart : 0;
        ++written;
        bits |= maskBit(unit);
        if (spans)
            spans->emplace_back(first, end);
    };
    for (int i = 0; i < length; ++i) {
        const char16_t c = units[i];
        if (isCombiningMark(c) && previous.latin) {
            // An accent on a Latin letter is not searched, but highlighting
            // the letter takes it along.
            if (spans && !spans->empty())
                spans->back().second = i + 1;
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < length && QChar::isLowSurrogate(units[i + 1])) {
            const char32_t code = QChar::surrogateToUcs4(c, units[i + 1]);
            const char32_t folded = QChar::toCaseFolded(code);
            const bool start = startsWord(code, previous);
            put(QChar::highSurrogate(folded), start, i, i + 2);
            put(QChar::lowSurrogate(folded), false, i, i + 2);
            previous = Previous{QChar::isLetterOrNumber(code), QChar::isLower(code), QChar::isDigit(code), false};
            ++i;
            continue;
        }
        if (QChar::isMark(c)) {
            // Other marks stay, but belong to the word of their letter.
            put(char16_t(QChar::toCaseFolded(char32_t(c))), false, i, i + 1);
            continue;
        }
        // An unpaired surrogate is kept as it is, a character of its own.
        const bool start = startsWord(c, previous);
        if (c < 0x80) {
            const char16_t folded = QChar::isSpace(c) ? u' ' : char16_t(QChar::toLower(char32_t(c)));
            put(folded, start, i, i + 1);
        } else if (isLatinExtra(c)) {
            const LatinFold& folded = latin[latinIndex(c)];
            for (int k = 0; k < folded.count; ++k)
                put(folded.units[k], start && k == 0, i, i + 1);
        } else if (QChar::isSpace(c)) {
            put(u' ', false, i, i + 1);
        } else {
            put(char16_t(QChar::toCaseFolded(char32_t(c))), start, i, i + 1);
        }
        previous = Previous{QChar::isLetterOrNumber(c), QChar::isLower(c), QChar::isDigit(c),
                            (c < 0x80 && QChar::isLetter(c)) || isLatinExtra(c)};
    }
    if (mask)
        *mask |= bits;
    return written;
}

void fold(QStringView text, Units& out, Flags& flags, quint64* mask, std::vector<Span>* spans)
{
    const size_t first = out.size();
    out.resize(first + foldRoom(int(text.size())));
    flags.resize(out.size());
    const int written = fold(text, out.data() + first, flags.data() + first, mask, spans);
    out.resize(first + size_t(written));
    flags.resize(out.size());
}

bool inOrder(const Field& field, const char16_t* letters, int count)
{
    int next = 0;
    for (int at = 0; at < field.length && next < count; ++at) {
        if (field.text[at] == letters[next])
            ++next;
    }
    return next == count;
}

int runScore(const Field& field, int start, int length)
{
    int score = -leadPenalty(start) + RunPoints * (length - 1);
    for (int i = start; i < start + length; ++i)
        score += letterPoints(field, i);
    return score;
}

int bestSubstring(const Field& field, const char16_t* word, int length, std::vector<int>* positions)
{
    if (length <= 0 || length > field.length)
        return NoMatch;
    int best = NoMatch;
    int bestAt = -1;
    const char16_t first = word[0];
    for (int at = 0; at + length <= field.length; ++at) {
        if (field.text[at] != first)
            continue;
        if (!std::equal(word + 1, word + length, field.text + at + 1))
            continue;
        const int score = runScore(field, at, length);
        if (score > best) {
            best = score;
            bestAt = at;
        }
    }
    if (positions && bestAt >= 0) {
        for (int i = 0; i < length; ++i)
            positions->push_back(bestAt + i);
    }
    return best;
}

int Aligner::align(const Field& field, const char16_t* letters, const quint8* newPiece, int count, Mode mode,
                   std::vector<int>* positions)
{
    const int length = field.length;
    if (count <= 0 || count > length)
        return NoMatch;
    // Most texts lack the letters in order at all: find that out first.
    if (!inOrder(field, letters, count))
        return NoMatch;

    const bool wordStarts = mode == WordStarts;
    m_previous.assign(length, Impossible);
    m_current.assign(length, Impossible);
    if (positions)
        m_from.assign(size_t(count) * length, -1);

    for (int i = 0; i < count; ++i) {
        // The best predecessor at least two units back, for a jump over a gap:
        // maximum of previous[p'] + p', so that the gap's cost, which grows
        // with the distance, can be taken off afterwards.
        int jump = Impossible;
        int jumpFrom = -1;
        for (int at = 0; at < length; ++at) {
            if (i > 0 && at >= 2 && m_previous[at - 2] > Impossible && m_previous[at - 2] + at - 2 > jump) {
                jump = m_previous[at - 2] + at - 2;
                jumpFrom = at - 2;
            }
            int value = Impossible;
            int from = -1;
            if (field.text[at] == letters[i]) {
                const bool start = field.flags[at] & WordStart;
                const int points = letterPoints(field, at);
                if (i == 0) {
                    if (!wordStarts || start)
                        value = points - leadPenalty(at);
                } else {
                    if (at >= 1 && m_previous[at - 1] > Impossible) {
                        if (!wordStarts || !newPiece[i]) {
                            value = m_previous[at - 1] + points + RunPoints;
                            from = at - 1;
                        } else if (start) {
                            value = m_previous[at - 1] + points;
                            from = at - 1;
                        }
                    }
                    if ((!wordStarts || start) && jump > Impossible) {
                        const int jumped = jump - (at - 1) - GapOpening + points;
                        if (jumped > value) {
                            value = jumped;
                            from = jumpFrom;
                        }
                    }
                }
            }
            m_current[at] = value;
            if (positions)
                m_from[size_t(i) * length + at] = from;
        }
        m_previous.swap(m_current);
    }

    int best = Impossible;
    int bestAt = -1;
    for (int at = 0; at < length; ++at) {
        if (m_previous[at] > best) {
            best = m_previous[at];
            bestAt = at;
        }
    }
    if (bestAt < 0)
        return NoMatch;
    if (positions) {
        const size_t first = positions->size();
        positions->resize(first + count);
        int at = bestAt;
        for (int i = count - 1; i >= 0; --i) {
            (*positions)[first + i] = at;
            at = m_from[size_t(i) * length + at];
        }
    }
    return best;
}

} // namespace SearchText
} // namespace KALDOR::VELT::Cs
