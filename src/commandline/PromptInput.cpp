#include "commandline/PromptInput.h"

#include <Cs/PromptSession.h>

#include <QRegularExpression>

#include <muParser.h>
#include <muParserTemplateMagic.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace KALDOR::VELT::Cs::PromptInput {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double E = 2.71828182845904523536;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// The length of the unsigned decimal number at `p` (digits, a point, an
// exponent), 0 when none starts there. `end` may be null for a text ending
// in NUL.
int numberLength(const char* p, const char* end)
{
    const char* q = p;
    auto more = [&](const char* at) { return end ? at < end : *at != 0; };
    bool digits = false;
    while (more(q) && isDigit(*q)) {
        ++q;
        digits = true;
    }
    if (more(q) && *q == '.') {
        ++q;
        while (more(q) && isDigit(*q)) {
            ++q;
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (more(q) && (*q == 'e' || *q == 'E')) {
        const char* e = q + 1;
        if (more(e) && (*e == '+' || *e == '-'))
            ++e;
        if (more(e) && isDigit(*e)) {
            while (more(e) && isDigit(*e))
                ++e;
            q = e;
        }
    }
    return int(q - p);
}

// Whether the decimal number of `length` characters at `p` (digits, a
// point, an exponent) is at least 1 in magnitude: a number beyond the range
// of doubles overflows then, and underflows to 0 otherwise.
bool isLarge(const char* p, int length)
{
    long long exponent = 0;
    long long place = 0; // the power of ten of the first digit that is not 0
    long long zerosAfterPoint = 0;
    bool seen = false;
    bool point = false;
    for (int i = 0; i < length; ++i) {
        const char c = p[i];
        if (c == '.') {
            point = true;
        } else if (c == 'e' || c == 'E') {
            const bool negative = p[i + 1] == '-';
            const char* digits = p + i + (p[i + 1] == '+' || negative ? 2 : 1);
            const auto result = std::from_chars(digits, p + length, exponent);
            // An exponent beyond long long is beyond any double either way.
            if (result.ec != std::errc())
                exponent = 1LL << 40;
            if (negative)
                exponent = -exponent;
            break;
        } else if (!seen && c == '0') {
            zerosAfterPoint += point ? 1 : 0;
        } else if (!seen) {
            seen = true;
            place = point ? -(zerosAfterPoint + 1) : 0;
        } else if (!point) {
            ++place;
        }
    }
    return seen && place + exponent >= 0;
}

// Converts without any locale. A number beyond the range of doubles is
// infinite when it is too large, so that it is refused like any other
// result that is not finite, and 0 when it is too small: an underflow to
// zero is a value.
double toDouble(const char* p, int length)
{
    double value = 0;
    const auto result = std::from_chars(p, p + length, value);
    if (result.ec == std::errc::result_out_of_range && result.ptr == p + length)
        return isLarge(p, length) ? std::numeric_limits<double>::infinity() : 0.0;
    if (result.ec != std::errc() || result.ptr != p + length)
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

// Set by every step of an evaluation whose value is not finite: a NaN or an
// infinity inside an expression can vanish from its result (min(1;0/0) is
// 1, 1/(1/0) is 0), and it must refuse the whole expression.
thread_local bool stepNotFinite = false;

double checked(double value)
{
    if (!std::isfinite(value))
        stepNotFinite = true;
    return value;
}

// Numbers inside expressions are read here rather than by the parser's
// stream reader, whose decimal point follows a locale shared by every user
// of the parser in the process.
int readValue(const char* expression, int* position, double* value)
{
    const int length = numberLength(expression, nullptr);
    if (length == 0)
        return 0;
    *value = checked(toDouble(expression, length));
    *position += length;
    return 1;
}

using Math = mu::MathImpl<double>;

template <double (*F)(double)>
double checkedUnary(double x)
{
    return checked(F(x));
}

template <double (*F)(double, double)>
double checkedBinary(double x, double y)
{
    return checked(F(x, y));
}

template <double (*F)(const double*, int)>
double checkedList(const double* values, int count)
{
    return checked(F(values, count));
}

double add(double x, double y)
{
    return x + y;
}

double subtract(double x, double y)
{
    return x - y;
}

double multiply(double x, double y)
{
    return x * y;
}

double divide(double x, double y)
{
    return x / y;
}

// The parser's own functions and operators, each step checked: the same
// names and the same mathematics as mu::Parser's.
void defineCheckedSteps(mu::Parser& parser)
{
    parser.ClearFun();
    parser.DefineFun("sin", checkedUnary<Math::Sin>);
    parser.DefineFun("cos", checkedUnary<Math::Cos>);
    parser.DefineFun("tan", checkedUnary<Math::Tan>);
    parser.DefineFun("asin", checkedUnary<Math::ASin>);
    parser.DefineFun("acos", checkedUnary<Math::ACos>);
    parser.DefineFun("atan", checkedUnary<Math::ATan>);
    parser.DefineFun("atan2", checkedBinary<Math::ATan2>);
    parser.DefineFun("sinh", checkedUnary<Math::Sinh>);
    parser.DefineFun("cosh", checkedUnary<Math::Cosh>);
    parser.DefineFun("tanh", checkedUnary<Math::Tanh>);
    parser.DefineFun("asinh", checkedUnary<Math::ASinh>);
    parser.DefineFun("acosh", checkedUnary<Math::ACosh>);
    parser.DefineFun("atanh", checkedUnary<Math::ATanh>);
    parser.DefineFun("log2", checkedUnary<Math::Log2>);
    parser.DefineFun("log10", checkedUnary<Math::Log10>);
    parser.DefineFun("log", checkedUnary<Math::Log>);
    parser.DefineFun("ln", checkedUnary<Math::Log>);
    parser.DefineFun("exp", checkedUnary<Math::Exp>);
    parser.DefineFun("sqrt", checkedUnary<Math::Sqrt>);
    parser.DefineFun("sign", checkedUnary<Math::Sign>);
    parser.DefineFun("rint", checkedUnary<Math::Rint>);
    parser.DefineFun("abs", checkedUnary<Math::Abs>);
    parser.DefineFun("sum", checkedList<Math::Sum>);
    parser.DefineFun("avg", checkedList<Math::Avg>);
    parser.DefineFun("min", checkedList<Math::Min>);
    parser.DefineFun("max", checkedList<Math::Max>);
    // The built-in operators are evaluated inside the parser, out of reach:
    // ours replace them, with the same precedence and associativity.
    parser.EnableBuiltInOprt(false);
    parser.DefineOprt("+", checkedBinary<add>, mu::prADD_SUB, mu::oaLEFT, true);
    parser.DefineOprt("-", checkedBinary<subtract>, mu::prADD_SUB, mu::oaLEFT, true);
    parser.DefineOprt("*", checkedBinary<multiply>, mu::prMUL_DIV, mu::oaLEFT, true);
    parser.DefineOprt("/", checkedBinary<divide>, mu::prMUL_DIV, mu::oaLEFT, true);
    parser.DefineOprt("^", checkedBinary<Math::Pow>, mu::prPOW, mu::oaRIGHT, true);
}

class Evaluator
{
public:
    Evaluator()
    {
        // The parser's decimal point is process-wide state: set it once.
        static const bool pointSet = [] {
            mu::Parser().SetDecSep('.');
            return true;
        }();
        Q_UNUSED(pointSet);
        // The parser's own _pi and _e stop after twelve decimals.
        m_parser.DefineConst("pi", Pi);
        m_parser.DefineConst("_pi", Pi);
        m_parser.DefineConst("_e", E);
        m_parser.SetArgSep(';');
        m_parser.AddValIdent(&readValue);
        defineCheckedSteps(m_parser);
    }

    // Ok with one finite value, Syntax when the parser refuses the text,
    // Refused for a list or a value that is not finite at any step.
    Status evaluate(const std::string& expression, double* value, QString* error)
    {
        stepNotFinite = false;
        try {
            m_parser.SetExpr(expression);
            int count = 0;
            const double* results = m_parser.Eval(count);
            if (count != 1) {
                *error = PromptSession::tr("One value is expected, not a list: ';' only separates a function's arguments");
                return Status::Refused;
            }
            *value = results[0];
        } catch (...) {
            // mu::Parser::exception_type for every fault of the text; nothing
            // leaves the library.
            return Status::Syntax;
        }
        if (stepNotFinite || !std::isfinite(*value)) {
            *error = notFiniteMessage();
            return Status::Refused;
        }
        return Status::Ok;
    }

private:
    mu::Parser m_parser;
};

Evaluator& evaluator()
{
    // One per thread: making a parser costs far more than reading a number.
    thread_local Evaluator instance;
    return instance;
}

bool isExpressionChar(char16_t u)
{
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
        return true;
    switch (u) {
    case '_': case '.': case '+': case '-': case '*': case '/': case '^':
    case '(': case ')': case ';': case ' ': case '\t':
        return true;
    default:
        return false;
    }
}

// A plain signed number, read without the parser; false when the text is
// anything else.
bool readPlain(QStringView text, double* value)
{
    if (text.size() > 64)
        return false;
    char buffer[65];
    int length = 0;
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return false;
        buffer[length++] = char(c.unicode());
    }
    int start = 0;
    bool negative = false;
    if (length > 0 && (buffer[0] == '+' || buffer[0] == '-')) {
        negative = buffer[0] == '-';
        start = 1;
    }
    const int number = numberLength(buffer + start, buffer + length);
    if (number == 0 || start + number != length)
        return false;
    const double magnitude = toDouble(buffer + start, number);
    *value = negative ? -magnitude : magnitude;
    return true;
}

// The trailing run of ASCII letters of `text` (a unit or angle suffix).
QStringView trailingLetters(QStringView text)
{
    int i = int(text.size());
    while (i > 0 && isAsciiLetter(text.at(i - 1)))
        --i;
    return text.mid(i);
}

// Cosine and sine of an angle in degrees, exact on the axes: 10<90 is
// (0,10), not (6e-16,10).
void unitVector(double degrees, double* x, double* y)
{
    double r = std::fmod(degrees, 360.0);
    if (r < 0)
        r += 360.0;
    if (r == 0) {
        *x = 1, *y = 0;
    } else if (r == 90) {
        *x = 0, *y = 1;
    } else if (r == 180) {
        *x = -1, *y = 0;
    } else if (r == 270) {
        *x = 0, *y = -1;
    } else {
        *x = std::cos(r * Pi / 180.0);
        *y = std::sin(r * Pi / 180.0);
    }
}

bool isFinite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

QString noDirectionMessage()
{
    return PromptSession::tr("No direction: the point is on the last point");
}

// Degrees from a scalar angle text, without the point forms. A suffix may
// follow a constant without a space ("pir", "_er").
Status readScalarAngle(QStringView text, double* degrees, QString* error)
{
    text = text.trimmed();
    double factor = 0;
    if (text.endsWith(QChar(0x00b0))) {
        factor = 1;
    } else if (!text.isEmpty()) {
        const char16_t s = text.back().unicode();
        factor = s == 'd' ? 1.0 : s == 'r' ? 180.0 / Pi : s == 'g' ? 0.9 : 0.0;
    }
    double value = 0;
    Status status = Status::Syntax;
    if (factor != 0) {
        status = readNumber(text.chopped(1), &value, error);
        value *= factor;
    }
    if (status == Status::Syntax)
        status = readNumber(text, &value, error);
    if (status != Status::Ok)
        return status;
    if (!std::isfinite(value)) {
        *error = notFiniteMessage();
        return Status::Refused;
    }
    *degrees = value;
    return Status::Ok;
}

double unitFactor(QStringView name)
{
    static const struct
    {
        const char* name;
        double mm;
    } table[] = {{"mm", 1},      {"cm", 10},    {"m", 1000},     {"km", 1e6},
                 {"in", 25.4},   {"ft", 304.8}, {"yd", 914.4},   {"mi", 1609344}};
    for (const auto& unit : table) {
        if (name == QLatin1String(unit.name))
            return unit.mm;
    }
    return 0;
}

} // namespace

Units unitsOf(const QString& dim)
{
    Units units;
    for (const QString& part : dim.split(QLatin1Char('@'))) {
        const QString name = part.trimmed();
        if (name.isEmpty() || units.names.contains(name))
            continue;
        units.names.append(name);
        units.factors.append(unitFactor(name));
    }
    return units;
}

QString screen(QStringView input)
{
    if (input.size() > MaxInputLength)
        return PromptSession::tr("Input too long: more than %1 characters").arg(MaxInputLength);
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (c == QLatin1Char('\t'))
            continue;
        // U+2028 and U+2029 break lines as a line feed does.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            return PromptSession::tr("Input holds a control character");
        if (c.unicode() == 0xfffd)
            return PromptSession::tr("Input is not valid text");
        if (c.isHighSurrogate() && i + 1 < input.size() && input.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            return PromptSession::tr("Input is not valid text");
    }
    return {};
}

Status readNumber(QStringView text, double* value, QString* error)
{
    text = text.trimmed();
    if (text.isEmpty())
        return Status::Syntax;
    double plain = 0;
    if (readPlain(text, &plain)) {
        if (!std::isfinite(plain)) {
            *error = notFiniteMessage();
            return Status::Refused;
        }
        *value = plain;
        return Status::Ok;
    }
    if (text.size() > MaxInputLength) {
        *error = PromptSession::tr("Input too long: more than %1 characters").arg(MaxInputLength);
        return Status::Refused;
    }
    int depth = 0;
    std::string expression;
    expression.reserve(size_t(text.size()));
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!isExpressionChar(u))
            return Status::Syntax;
        if (u == '(' && ++depth > MaxNesting) {
            *error = PromptSession::tr("Too many nested parentheses: more than %1").arg(MaxNesting);
            return Status::Refused;
        }
        if (u == ')')
            --depth;
        expression.push_back(char(u));
    }
    return evaluator().evaluate(expression, value, error);
}

bool isPointShaped(QStringView text)
{
    text = text.trimmed();
    return text.startsWith(QLatin1Char('@')) || text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('<'));
}

Status distanceTo(const QPointF& point, const Place& place, double* value, QString* error)
{
    if (!place.hasLast) {
        *error = noLastPointMessage();
        return Status::Refused;
    }
    const double d = std::hypot(point.x() - place.last.x(), point.y() - place.last.y());
    if (!std::isfinite(d)) {
        *error = notFiniteMessage();
        return Status::Refused;
    }
    *value = d;
    return Status::Ok;
}

Status angleTo(const QPointF& point, const Place& place, double* degrees, QString* error)
{
    if (!place.hasLast) {
        *error = noLastPointMessage();
        return Status::Refused;
    }
    const double dx = point.x() - place.last.x();
    const double dy = point.y() - place.last.y();
    if (!std::isfinite(dx) || !std::isfinite(dy)) {
        *error = notFiniteMessage();
        return Status::Refused;
    }
    if (dx == 0 && dy == 0) {
        *error = noDirectionMessage();
        return Status::Refused;
    }
    double a = std::atan2(dy, dx) * 180.0 / Pi;
    if (a < 0)
        a += 360.0;
    *degrees = a;
    return Status::Ok;
}

namespace {

// `v` in the first unit of `units`, from the unit `suffix` (listed at
// `listed`, -1 when it is not listed; empty for none).
Status inFirstUnit(double v, QStringView suffix, int listed, const Units& units, double* value, QString* error)
{
    double factor = 1;
    if (!suffix.isEmpty()) {
        if (listed < 0) {
            *error = units.names.isEmpty()
                ? PromptSession::tr("Unit not allowed: %1; this distance takes none").arg(suffix)
                : PromptSession::tr("Unit not allowed: %1; allowed: %2").arg(suffix, units.names.join(QLatin1String(", ")));
            return Status::Refused;
        }
        if (listed > 0) {
            if (units.factors.at(0) == 0 || units.factors.at(listed) == 0) {
                *error = PromptSession::tr("Unit cannot be converted: %1").arg(suffix);
                return Status::Refused;
            }
            factor = units.factors.at(listed) / units.factors.at(0);
        }
    }
    v *= factor;
    if (!std::isfinite(v)) {
        *error = notFiniteMessage();
        return Status::Refused;
    }
    if (v < 0) {
        *error = PromptSession::tr("A distance cannot be negative");
        return Status::Refused;
    }
    *value = v + 0.0; // no "-0"
    return Status::Ok;
}

} // namespace

Status readDistance(QStringView text, const Units& units, const Place& place, double* value, QString* error)
{
    text = text.trimmed();
    if (isPointShaped(text)) {
        QPointF point;
        const Status status = readPoint(text, place, &point, error);
        return status == Status::Ok ? distanceTo(point, place, value, error) : status;
    }
    // A unit is the longest end of the trailing letters that is one and
    // leaves a number before it: a unit may follow a constant ("piin"), and
    // a keyword such as "Multiple" starts like a unit.
    const QStringView letters = trailingLetters(text);
    for (int start = 0; start < letters.size(); ++start) {
        const QStringView suffix = letters.mid(start);
        const int listed = int(units.names.indexOf(suffix.toString()));
        if (listed < 0 && unitFactor(suffix) == 0)
            continue;
        double v = 0;
        const Status status = readNumber(text.chopped(suffix.size()), &v, error);
        if (status == Status::Ok)
            return inFirstUnit(v, suffix, listed, units, value, error);
        if (status == Status::Refused)
            return status;
    }
    double v = 0;
    const Status status = readNumber(text, &v, error);
    return status == Status::Ok ? inFirstUnit(v, QStringView(), -1, units, value, error) : status;
}

Status readAngle(QStringView text, const Place& place, double* degrees, QString* error)
{
    text = text.trimmed();
    if (isPointShaped(text)) {
        QPointF point;
        const Status status = readPoint(text, place, &point, error);
        return status == Status::Ok ? angleTo(point, place, degrees, error) : status;
    }
    return readScalarAngle(text, degrees, error);
}

namespace {

// The two numbers of a point, the second read by `readSecond`: Syntax when
// either is no number, else the first refusal.
Status readParts(QStringView first, QStringView second, Status (*readSecond)(QStringView, double*, QString*),
                 double* a, double* b, QString* error)
{
    QString firstError;
    QString secondError;
    const Status s1 = readNumber(first, a, &firstError);
    const Status s2 = readSecond(second, b, &secondError);
    if (s1 == Status::Syntax || s2 == Status::Syntax)
        return Status::Syntax;
    if (s1 == Status::Refused || s2 == Status::Refused) {
        *error = s1 == Status::Refused ? firstError : secondError;
        return Status::Refused;
    }
    return Status::Ok;
}

// x,y
Status readCartesian(QStringView x, QStringView y, QPointF* point, QString* error)
{
    double a = 0;
    double b = 0;
    const Status status = readParts(x, y, readNumber, &a, &b, error);
    if (status == Status::Ok)
        *point = QPointF(a, b);
    return status;
}

// d<a: d away from the origin at the angle a, in any angle form.
Status readPolar(QStringView distance, QStringView angle, QPointF* point, QString* error)
{
    double d = 0;
    double degrees = 0;
    const Status status = readParts(distance, angle, readScalarAngle, &d, &degrees, error);
    if (status == Status::Ok) {
        double x = 0;
        double y = 0;
        unitVector(degrees, &x, &y);
        *point = QPointF(d * x, d * y);
    }
    return status;
}

// A bare distance: that far from the last point toward the cursor.
Status readTowardCursor(QStringView text, const Place& place, QPointF* point, QString* error)
{
    double d = 0;
    const Status status = readNumber(text, &d, error);
    if (status != Status::Ok)
        return status;
    if (!place.hasLast) {
        *error = noLastPointMessage();
        return Status::Refused;
    }
    const double dx = place.cursor.x() - place.last.x();
    const double dy = place.cursor.y() - place.last.y();
    const double length = std::hypot(dx, dy);
    if (!place.hasCursor || length == 0 || !std::isfinite(length)) {
        *error = PromptSession::tr("No direction: the pointer is on the last point");
        return Status::Refused;
    }
    *point = QPointF(place.last.x() + dx / length * d, place.last.y() + dy / length * d);
    return Status::Ok;
}

} // namespace

Status readPoint(QStringView text, const Place& place, QPointF* point, QString* error)
{
    text = text.trimmed();
    const bool relative = text.startsWith(QLatin1Char('@'));
    if (relative)
        text = text.mid(1).trimmed();
    QPointF p;
    const int comma = int(text.indexOf(QLatin1Char(',')));
    const int less = int(text.indexOf(QLatin1Char('<')));
    Status status = Status::Ok;
    if (relative && text.isEmpty()) {
        // "@" alone: the last point itself.
    } else if (comma >= 0 || less >= 0) {
        const int at = comma >= 0 ? comma : less;
        const QStringView first = text.left(at);
        const QStringView second = text.mid(at + 1);
        if ((comma >= 0 && less >= 0) || second.contains(QLatin1Char(',')) || second.contains(QLatin1Char('<'))
            || second.contains(QLatin1Char('@')) || first.contains(QLatin1Char('@')))
            return Status::Syntax;
        status = comma >= 0 ? readCartesian(first, second, &p, error) : readPolar(first, second, &p, error);
    } else if (relative) {
        return Status::Syntax;
    } else {
        status = readTowardCursor(text, place, &p, error);
    }
    if (status != Status::Ok)
        return status;
    if (relative) {
        if (!place.hasLast) {
            *error = noLastPointMessage();
            return Status::Refused;
        }
        p += place.last;
    }
    if (!isFinite(p)) {
        *error = notFiniteMessage();
        return Status::Refused;
    }
    *point = p;
    return Status::Ok;
}

QStringList keywordsOf(const QString& options)
{
    QStringList keywords;
    for (const QString& part : options.split(QLatin1Char('|'))) {
        const QString keyword = part.trimmed();
        if (!keyword.isEmpty())
            keywords.append(keyword);
    }
    return keywords;
}

namespace {

QString abbreviation(const QString& keyword)
{
    QString capitals;
    for (const QChar c : keyword) {
        if (c.isUpper())
            capitals.append(c);
    }
    return capitals;
}

int oneOf(const QStringList& keywords, const QList<int>& found, QStringView input, QString* error)
{
    if (found.size() == 1)
        return found.first();
    if (found.isEmpty())
        return -1;
    QString names;
    for (int i = 0; i < found.size(); ++i) {
        if (i > 0)
            names += i + 1 == found.size() ? PromptSession::tr(" or ")
                                          : PromptSession::tr(", ");
        names += keywords.at(found.at(i));
    }
    *error = PromptSession::tr("Ambiguous keyword %1: %2").arg(input, names);
    return -2;
}

} // namespace

int matchKeyword(const QStringList& keywords, QStringView input, QString* error)
{
    input = input.trimmed();
    if (input.isEmpty())
        return -1;
    for (int i = 0; i < keywords.size(); ++i) {
        if (input.compare(keywords.at(i), Qt::CaseInsensitive) == 0)
            return i;
    }
    QList<int> found;
    for (int i = 0; i < keywords.size(); ++i) {
        const QString capitals = abbreviation(keywords.at(i));
        if (!capitals.isEmpty() && input.compare(capitals, Qt::CaseInsensitive) == 0)
            found.append(i);
    }
    if (!found.isEmpty())
        return oneOf(keywords, found, input, error);
    for (int i = 0; i < keywords.size(); ++i) {
        if (QStringView(keywords.at(i)).startsWith(input, Qt::CaseInsensitive))
            found.append(i);
    }
    return oneOf(keywords, found, input, error);
}

int matchKeyword(const QStringList& written, const QStringList& shown, QStringView input, QString* error)
{
    input = input.trimmed();
    // A keyword written with an underscore of its own is still found below.
    if (input.size() > 1 && input.front() == QLatin1Char('_')) {
        const int found = matchKeyword(written, input.mid(1), error);
        if (found != -1)
            return found;
    }
    if (shown == written)
        return matchKeyword(written, input, error);
    for (const QStringList* words : {&shown, &written}) {
        for (int i = 0; i < words->size(); ++i) {
            if (input.compare(words->at(i), Qt::CaseInsensitive) == 0)
                return i;
        }
    }
    return matchKeyword(shown, input, error);
}

QStringList translatedKeywords(const QStringList& written, const QString& translated)
{
    const QStringList words = keywordsOf(translated);
    return words.size() == written.size() ? words : written;
}

namespace {

// Writes the shortest digits that read back to `value`, plainly between
// 1e-7 and 1e21 and with an exponent beyond (as ECMAScript writes numbers);
// returns the end. `out` has room for 32 characters.
char* writeNumber(double value, char* out)
{
    if (value == 0) {
        *out = '0'; // "-0" too: it reads back as an equal value
        return out + 1;
    }
    char scientific[32];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific);
    const char* p = scientific;
    if (*p == '-')
        *out++ = *p++;
    char digits[20];
    int count = 0;
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            digits[count++] = *p;
    }
    int exponent = 0;
    std::from_chars(p[1] == '+' ? p + 2 : p + 1, written.ptr, exponent);
    if (exponent >= 21 || exponent < -7) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            for (int i = 1; i < count; ++i)
                *out++ = digits[i];
        }
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        return std::to_chars(out, out + 4, exponent < 0 ? -exponent : exponent).ptr;
    }
    if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = -1; i > exponent; --i)
            *out++ = '0';
        for (int i = 0; i < count; ++i)
            *out++ = digits[i];
        return out;
    }
    for (int i = 0; i < count || i <= exponent; ++i) {
        if (i == exponent + 1)
            *out++ = '.';
        *out++ = i < count ? digits[i] : '0';
    }
    return out;
}

} // namespace

QString numberText(double value)
{
    char text[32];
    const char* end = writeNumber(value, text);
    return QString::fromLatin1(text, int(end - text));
}

QString pointText(const QPointF& point)
{
    char text[64];
    char* end = writeNumber(point.x(), text);
    *end++ = ',';
    end = writeNumber(point.y(), end);
    return QString::fromLatin1(text, int(end - text));
}

bool isFloatFormat(const QString& format)
{
    // One conversion of a double, nothing that reads another argument or
    // writes through a pointer: "%s", "%n", "%*f" and "%Lf" never reach the
    // formatter.
    static const QRegularExpression single(QStringLiteral(
        "\\A(?:[^%]|%%)*%[-+ #0]*[0-9]{0,2}(?:\\.[0-9]{0,2})?[eEfFgG](?:[^%]|%%)*\\z"));
    return !format.isEmpty() && single.match(format).hasMatch();
}

QString formattedNumber(const QString& format, double value)
{
    if (!isFloatFormat(format))
        return numberText(value);
    QByteArray conversion = format.toUtf8();
    // A '.' without digits is precision 0, as in C; Qt's formatter takes the
    // default precision for it. The conversion is the one '%' not doubled.
    for (int i = 0; i < conversion.size(); ++i) {
        if (conversion.at(i) != '%')
            continue;
        if (conversion.at(i + 1) == '%') {
            ++i;
            continue;
        }
        int end = i + 1;
        while (!std::isalpha(static_cast<unsigned char>(conversion.at(end))))
            ++end;
        if (conversion.at(end - 1) == '.')
            conversion.insert(end, '0');
        break;
    }
    return QString::asprintf(conversion.constData(), value);
}

QString noLastPointMessage()
{
    return PromptSession::tr("No last point: give a point first");
}

QString notFiniteMessage()
{
    return PromptSession::tr("The value is out of range or not a number");
}

} // namespace KALDOR::VELT::Cs::PromptInput
