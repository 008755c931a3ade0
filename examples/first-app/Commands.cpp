/*
 * Turns the answers given to a template's prompts into changes of a Drawing, and makes the command
 * that belongs to a name. A line changes the drawing in step(), while its prompts still run; a
 * circle and a move change it in execute(). Line and circle keep the id and path of what they
 * added, so that undo() can take it out and redo() can put it back under the same id. A move keeps
 * no state of its own and works out its offset from the answers each time.
 */
#include "Commands.h"
#include "Drawing.h"

#include <Cs/CommandLine.h>
#include <Cs/PromptSession.h>

#include <QCoreApplication>
#include <QLineF>

using namespace KALDOR::VELT::Cs;

namespace {

// The luids of the templates' parameters (ui/templates).
enum LineLuid { LineStart = 1, LineNext = 2 };
enum CircleLuid { CircleCentre = 1, CircleRadius = 2, CircleDiameter = 3 };
enum MoveLuid { MoveObject = 1, MoveBase = 2, MoveDestination = 3 };

QPainterPath segment(const QPointF& from, const QPointF& to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

} // namespace

LineCommand::LineCommand(const QString& name, Drawing* drawing) : TemplateCommand(name), m_drawing(drawing) {}

bool LineCommand::validate(const PromptSession::Answer& answer, QString* error) const
{
    // Closing a single segment would draw it back over itself.
    if (answer.keyword == QLatin1String("Close") && m_segments.size() < 2) {
        *error = QCoreApplication::translate("LineCommand", "Close needs two segments");
        return false;
    }
    return true;
}

// Needs at least one next point besides the start. With start A and next points B and C, the
// vertices are A, B, C: an ordinary step draws B to C, and Close draws C back to A.
void LineCommand::step()
{
    const QList<QPointF> vertices = QList<QPointF>{point(LineStart)} + points(LineNext);
    const QPainterPath path = keyword(LineNext) == QLatin1String("Close")
        ? segment(vertices.last(), vertices.first())
        : segment(vertices.at(vertices.size() - 2), vertices.last());
    // One entry per step, in drawing order; validate() counts them and stepBack() removes the
    // newest.
    m_segments.append({m_drawing->add(path), path});
}

// Needs a segment to take back, since takeLast() must not be called on an empty list. The entry
// leaves the list too, so a later undo() or redo() does not touch it.
void LineCommand::stepBack()
{
    m_drawing->take(m_segments.takeLast().first);
}

void LineCommand::execute()
{
    // Each segment is drawn as it is given; a closed line ends where it began.
    if (keyword(LineNext) == QLatin1String("Close"))
        setLastPoint(point(LineStart));
}

// The list is kept, as redo() reads the ids and paths from it.
void LineCommand::undo()
{
    for (const auto& segment : std::as_const(m_segments))
        m_drawing->take(segment.first);
}

void LineCommand::redo()
{
    for (const auto& segment : std::as_const(m_segments))
        m_drawing->put(segment.first, segment.second);
}

CircleCommand::CircleCommand(const QString& name, Drawing* drawing) : TemplateCommand(name), m_drawing(drawing)
{
}

QPainterPath CircleCommand::circle(double radius) const
{
    QPainterPath path;
    path.addEllipse(point(CircleCentre), radius, radius);
    return path;
}

// Each prompt's value is read in its own unit: a tentative diameter of 10 previews a radius of 5.
// The centre prompt has no circle to show yet.
QPainterPath CircleCommand::preview(const PromptSession::Answer& tentative) const
{
    if (tentative.luid == CircleRadius)
        return circle(tentative.value.toDouble());
    if (tentative.luid == CircleDiameter)
        return circle(tentative.value.toDouble() / 2);
    return QPainterPath();
}

void CircleCommand::step()
{
    // A radius ends the command; the Diameter keyword asks for the diameter.
    if (keyword(CircleRadius).isEmpty())
        finishSession();
}

void CircleCommand::execute()
{
    // Escape after the Diameter keyword, before the diameter: no circle.
    if (!keyword(CircleRadius).isEmpty() && !has(CircleDiameter))
        return;
    // A diameter, when given, decides the size; otherwise the radius answer holds a number, as the
    // keyword case without a diameter has returned above.
    m_path = circle(has(CircleDiameter) ? number(CircleDiameter) / 2 : number(CircleRadius));
    m_id = m_drawing->add(m_path);
}

void CircleCommand::undo()
{
    // m_id stays 0 when execute() returned without a circle, and then there is nothing to take
    // out.
    if (m_id)
        m_drawing->take(m_id);
}

void CircleCommand::redo()
{
    if (m_id)
        m_drawing->put(m_id, m_path);
}

MoveCommand::MoveCommand(const QString& name, Drawing* drawing) : TemplateCommand(name), m_drawing(drawing) {}

QPainterPath MoveCommand::preview(const PromptSession::Answer& tentative) const
{
    if (tentative.luid != MoveDestination)
        return QPainterPath();
    // Shifts a copy of the path, so the entity itself stays put until execute().
    return m_drawing->path(value(MoveObject).toInt()).translated(tentative.value.toPointF() - point(MoveBase));
}

// Works on the entity's current path, so the shifts add up: a base of (2,1) and a destination of
// (5,5) move it by (3,4), and undo() by (-3,-4).
void MoveCommand::moveBy(const QPointF& offset)
{
    const int id = value(MoveObject).toInt();
    m_drawing->setPath(id, m_drawing->path(id).translated(offset));
}

void MoveCommand::execute()
{
    moveBy(point(MoveDestination) - point(MoveBase));
}

void MoveCommand::undo()
{
    moveBy(point(MoveBase) - point(MoveDestination));
}

void MoveCommand::redo()
{
    // The answers are still held, so the same offset comes out again.
    execute();
}

HistoryCommand::HistoryCommand(const QString& name, CommandLine* commandLine) : Command(name), m_commandLine(commandLine) {}

void HistoryCommand::execute()
{
    // One class serves both names, told apart by the name passed on to Command; a name other than
    // "undo" means redo.
    if (objectName() == QLatin1String("undo"))
        m_commandLine->undo();
    else
        m_commandLine->redo();
}

Commands::Commands(Drawing* drawing, CommandLine* commandLine) : m_drawing(drawing), m_commandLine(commandLine) {}

// Each call makes a new command, since commands carry the state of one run. Names are matched
// exactly, case included, and an unknown one gives nullptr.
Command* Commands::createCommand(const QString& name)
{
    if (name == QLatin1String("line"))
        return new LineCommand(name, m_drawing);
    if (name == QLatin1String("circle"))
        return new CircleCommand(name, m_drawing);
    if (name == QLatin1String("move"))
        return new MoveCommand(name, m_drawing);
    if (name == QLatin1String("undo") || name == QLatin1String("redo"))
        return new HistoryCommand(name, m_commandLine);
    return nullptr;
}
