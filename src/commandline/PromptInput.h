#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QStringView>

// The grammar of what a user types at a prompt, apart from any session:
// numbers and expressions, distances with units, angles, points, keywords,
// and the number texts shown and kept. Nothing here reads a locale.
namespace KALDOR::VELT::Cs::PromptInput {

// The longest input read, and the deepest nesting of parentheses handed to
// the expression parser: far beyond what anyone types, and small enough that
// nothing hostile reaches it.
constexpr int MaxInputLength = 4096;
constexpr int MaxNesting = 64;

// How a reading ended. Syntax: the text does not read as the type, so it may
// still be a keyword. Refused: it reads as the type but cannot be taken
// (not finite, a list, no last point ...); no keyword is tried.
enum class Status { Ok, Syntax, Refused };

// What a point-like input needs from the session.
struct Place
{
    bool hasLast = false;
    QPointF last;
    bool hasCursor = false;
    QPointF cursor;
};

// The units of a distance parameter, from its "dim" property ("mm@in"):
// the names listed, the first being the unit of the values.
struct Units
{
    QStringList names;
    // mm per unit of each name; 0 for a name outside the table.
    QList<double> factors;
};
Units unitsOf(const QString& dim);

// A whole line may be refused before any reading: too long, or holding a
// control character. Empty when it may be read.
QString screen(QStringView input);

// A real number or an arithmetic expression. `text` is trimmed.
Status readNumber(QStringView text, double* value, QString* error);
// A non-negative distance in the first unit of `units`, with a unit suffix
// when `units` lists any; or a point, whose distance from the last point it
// is.
Status readDistance(QStringView text, const Units& units, const Place& place, double* value, QString* error);
// Degrees, or a number with the suffix d, °, r or g; or a point, the angle
// of the line from the last point to it.
Status readAngle(QStringView text, const Place& place, double* degrees, QString* error);
// x,y   @dx,dy   d<a   @d<a   @   or a bare distance toward the cursor.
Status readPoint(QStringView text, const Place& place, QPointF* point, QString* error);
// Whether the text has the shape of a point rather than of a scalar.
bool isPointShaped(QStringView text);

// Distance and angle of a point from the last point.
Status distanceTo(const QPointF& point, const Place& place, double* value, QString* error);
Status angleTo(const QPointF& point, const Place& place, double* degrees, QString* error);

// The keywords of an "options" value: split at '|', trimmed, empty parts
// dropped.
QStringList keywordsOf(const QString& options);
// The keyword `input` names (its index in `keywords`), -1 for none; on an
// ambiguous input -2, with the message naming every candidate.
int matchKeyword(const QStringList& keywords, QStringView input, QString* error);
// The same among keywords that have a translation: `shown` holds the
// translated words, one for each of `written`. An input names a keyword when
// it equals a translated word; else a written keyword; else a translated
// word's abbreviation or start, as above. With a leading underscore
// ("_Close", "_cl") it is matched under those rules among the written forms
// first, so that a script means the same in every language; when that
// names none, the whole input is matched as above.
int matchKeyword(const QStringList& written, const QStringList& shown, QStringView input, QString* error);
// The translated words of `written`, the keywords of `options`, from
// `translated` (the options translated as one text): `written` itself when
// the translation has another number of parts.
QStringList translatedKeywords(const QStringList& written, const QString& translated);

// The shortest digits that read back to the same double, written plainly
// between 1e-7 and 1e21 and with an exponent beyond (1e+21, 5e-324); never
// localized.
QString numberText(double value);
// x,y of the shortest number texts.
QString pointText(const QPointF& point);
// `value` through `format` when that is exactly one floating conversion
// (flags, a width and a precision of at most two digits, e E f F g G; "%%"
// anywhere); the shortest text for any other format.
QString formattedNumber(const QString& format, double value);
// Whether `format` is such a single floating conversion.
bool isFloatFormat(const QString& format);

// The refusal messages that more than one place gives.
QString noLastPointMessage();
QString notFiniteMessage();

} // namespace KALDOR::VELT::Cs::PromptInput
