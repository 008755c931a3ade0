/*
 * Turns the answers given to a drawing command into a path and a pen width. The answers are first
 * reduced to the points that still stand; the branch for the command then joins these by straight
 * lines or an arc, or builds a shape on them. Nothing is kept between calls, so the same answers
 * give the same entity, and an unfinished list gives an empty or simpler path.
 */
#include "Entities.h"

#include <QLineF>
#include <QStringList>

#include <cmath>

using KALDOR::VELT::Cs::Parameter;
using KALDOR::VELT::Cs::PromptSession;

namespace {

constexpr double Pi = 3.14159265358979323846;

// The points answered, in order; the keyword "Undo" takes back the point
// before it.
QList<QPointF> pointsOf(const QList<PromptSession::Answer>& answers)
{
    QList<QPointF> points;
    for (const PromptSession::Answer& answer : answers) {
        if (answer.type != Parameter::Point)
            continue;
        // Picks A, B, C, then "Undo" and a pick D leave A, B, D. The first point is never taken
        // back, and a point answer with any other keyword adds nothing.
        if (answer.keyword.isEmpty())
            points << answer.value.toPointF();
        else if (answer.keyword == QLatin1String("Undo") && points.size() > 1)
            points.removeLast();
    }
    return points;
}

bool closes(const QList<PromptSession::Answer>& answers)
{
    for (const PromptSession::Answer& answer : answers) {
        if (answer.keyword.compare(QLatin1String("Close"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QPainterPath through(const QList<QPointF>& points, bool closed)
{
    QPainterPath path;
    // A lone point makes no segment, so the path stays empty and even a "Close" has no effect on
    // it.
    if (points.size() < 2)
        return path;
    path.moveTo(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    if (closed)
        path.closeSubpath();
    return path;
}

// The arc from `a` through `b` to `c`, as short segments; the straight
// path when the three points are in line.
QPainterPath arcThrough(const QPointF& a, const QPointF& b, const QPointF& c)
{
    // Four times the signed area of the triangle a, b, c. It nears zero as the points fall in
    // line, where the centre below would need a division by zero.
    const double d = 2 * (a.x() * (b.y() - c.y()) + b.x() * (c.y() - a.y()) + c.x() * (a.y() - b.y()));
    if (std::abs(d) < 1e-9)
        return through({a, b, c}, false);
    const double a2 = a.x() * a.x() + a.y() * a.y();
    const double b2 = b.x() * b.x() + b.y() * b.y();
    const double c2 = c.x() * c.x() + c.y() * c.y();
    const QPointF centre((a2 * (b.y() - c.y()) + b2 * (c.y() - a.y()) + c2 * (a.y() - b.y())) / d,
                         (a2 * (c.x() - b.x()) + b2 * (a.x() - c.x()) + c2 * (b.x() - a.x())) / d);
    const double radius = QLineF(centre, a).length();
    auto angle = [&centre](const QPointF& p) { return std::atan2(p.y() - centre.y(), p.x() - centre.x()); };
    // Brings a difference of two atan2 angles into one positive turn, so that the middle and the
    // end can be compared by how far they lie from the start.
    auto turn = [](double t) { return t < 0 ? t + 2 * Pi : t; };
    const double start = angle(a);
    const double toEnd = turn(angle(c) - start);
    const double toMiddle = turn(angle(b) - start);
    // Counter-clockwise when the middle point comes before the end that way.
    const double sweep = toMiddle < toEnd ? toEnd : toEnd - 2 * Pi;
    QPainterPath path(a);
    const int steps = 64;
    for (int i = 1; i <= steps; ++i) {
        // From (1,0) through (0,1) to (-1,0) the sweep is Pi; through (0,-1) the middle lies at
        // 3/2 Pi, past the end at Pi, so the sweep becomes -Pi.
        const double t = start + sweep * i / steps;
        path.lineTo(centre + QPointF(radius * std::cos(t), radius * std::sin(t)));
    }
    return path;
}

} // namespace

DrawnEntity entityOf(const QString& command, const QList<PromptSession::Answer>& answers)
{
    const QList<QPointF> points = pointsOf(answers);
    DrawnEntity entity;
    if (command == QLatin1String("line")) {
        entity.path = through(points, closes(answers));
    } else if (command == QLatin1String("polyline")) {
        entity.path = through(points, closes(answers));
        for (const PromptSession::Answer& answer : answers) {
            // A later distance replaces an earlier one as the width.
            if (answer.type == Parameter::Distance)
                entity.width = answer.value.toDouble();
        }
    } else if (command == QLatin1String("rectangle")) {
        // Normalized, so the corners may come in any order: (5,5) and (1,2) give the rectangle at
        // (1,2), 4 wide and 3 high.
        if (points.size() >= 2)
            entity.path.addRect(QRectF(points.at(0), points.at(1)).normalized());
    } else if (command == QLatin1String("circle")) {
        for (const PromptSession::Answer& answer : answers) {
            if (answer.type == Parameter::Distance && !points.isEmpty())
                entity.path.addEllipse(points.first(), answer.value.toDouble(), answer.value.toDouble());
        }
    } else if (command == QLatin1String("arc")) {
        if (points.size() >= 3)
            entity.path = arcThrough(points.at(0), points.at(1), points.at(2));
        else
            entity.path = through(points, false);
    }
    return entity;
}

bool isDrawingCommand(const QString& command)
{
    // Must name the same commands as the branches of entityOf.
    static const QStringList names{QStringLiteral("line"), QStringLiteral("polyline"), QStringLiteral("rectangle"),
                                   QStringLiteral("circle"), QStringLiteral("arc")};
    return names.contains(command);
}
