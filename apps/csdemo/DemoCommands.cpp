/*
 * Implements the commands that draw, change and view the demo's drawing, and the factory that
 * makes most of them by name. Template commands read their answers by prompt number; depending on
 * the command, the work is done in step() as answers come in, or in execute(). They reach the
 * drawing through the canvas in their DemoContext and remember entities by id. Undo takes entities
 * out or transforms them back, and redo puts them back under the same ids, so the ids other
 * commands hold stay valid. SelectionEscaper drops the commands that need an object while there is
 * none.
 */
#include "DemoCommands.h"
#include "Canvas.h"
#include "Entities.h"

#include <Cs/PromptSession.h>

#include <QCoreApplication>
#include <QMap>
#include <QTransform>

using namespace KALDOR::VELT::Cs;

namespace {

QPainterPath segment(const QPointF& from, const QPointF& to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

// A command of the demo, made for one run; the command line owns it.
class DemoCommand : public TemplateCommand
{
public:
    DemoCommand(const QString& name, const DemoContext& context) : TemplateCommand(name), m_context(context) {}

    bool deletable() const override { return true; }
    // Empty for the commands whose work is finished in step(); the line, modify and grid commands
    // override it.
    void execute() override {}

protected:
    DemoContext m_context;
};

// The line: each point draws its segment at once, an entity of its own;
// Undo takes the last back, Close joins the last point to the first.
class LineCommand : public DemoCommand
{
public:
    using DemoCommand::DemoCommand;

    bool validate(const PromptSession::Answer& answer, QString* error) const override
    {
        // Two segments mean three points. With one segment, closing would only draw the same line
        // backwards.
        if (answer.keyword == QLatin1String("Close") && m_segments.size() < 2) {
            *error = QCoreApplication::translate("LineCommand", "Close needs two segments");
            return false;
        }
        return true;
    }
    void step() override
    {
        // For the vertices A, B, C a step draws B to C, and a Close step draws C to A.
        const QList<QPointF> vertices = QList<QPointF>{point(1)} + points(2);
        const QPainterPath path = keyword(2) == QLatin1String("Close") ? segment(vertices.last(), vertices.first())
                                                                        : segment(vertices.value(vertices.size() - 2), vertices.last());
        m_segments.append(m_context.canvas->addEntity(path));
    }
    // Needs an earlier step() to match, as takeLast() must not meet an empty list. The entity is
    // dropped for good and not kept for redo().
    void stepBack() override { m_context.canvas->take(m_segments.takeLast()); }
    void execute() override
    {
        // A closed outline ends where it began, so the first point becomes the last point instead
        // of the one typed before Close.
        if (keyword(2) == QLatin1String("Close"))
            setLastPoint(point(1));
    }
    void undo() override
    {
        // m_kept runs parallel to m_segments, and redo() pairs the two by index; entries left from
        // an earlier undo would shift the pairs.
        m_kept.clear();
        for (const int id : qAsConst(m_segments))
            m_kept.append(m_context.canvas->take(id));
    }
    void redo() override
    {
        for (int i = 0; i < m_segments.size(); ++i)
            m_context.canvas->put(m_segments.at(i), m_kept.value(i));
    }

private:
    QList<int> m_segments;
    QList<Canvas::Entity> m_kept; // while undone
};

// Polyline, rectangle, circle and arc: one entity, drawn at the first step
// and grown by the later ones (a polyline's points).
class ShapeCommand : public DemoCommand
{
public:
    ShapeCommand(const QString& name, const QString& shape, const DemoContext& context)
        : DemoCommand(name, context), m_shape(shape)
    {
    }

    QPainterPath preview(const PromptSession::Answer& tentative) const override
    {
        // A polyline's next segment is the command line's rubber band.
        if (m_shape == QLatin1String("polyline"))
            return QPainterPath();
        // Uses the same entityOf() as show(), so the dashed outline agrees with what the same
        // answers will draw.
        return entityOf(m_shape, answers() << tentative).path;
    }
    void step() override { show(); }
    // The shape is rebuilt from the answers that are left, so a step back needs no record of what
    // the step had drawn.
    void stepBack() override { show(); }
    void undo() override
    {
        // No entity exists when the answers made no shape; then undo and redo do nothing.
        if (m_id)
            m_entity = m_context.canvas->take(m_id);
    }
    void redo() override
    {
        if (m_id)
            m_context.canvas->put(m_id, m_entity);
    }

private:
    // The entity of the answers so far, drawn or redrawn; gone when they
    // make none (a polyline's first segment taken back).
    void show()
    {
        const DrawnEntity drawn = entityOf(m_shape, answers());
        if (drawn.path.isEmpty()) {
            if (m_id)
                m_context.canvas->take(m_id);
            m_id = 0;
        } else if (m_id) {
            // Only the path is replaced. Colour and width stay as they were when the entity was
            // first added, and so does its id.
            m_context.canvas->setPath(m_id, drawn.path);
        } else {
            m_id = m_context.canvas->addEntity(drawn.path, drawn.width);
        }
    }

    QString m_shape;
    // Zero while nothing is drawn; the canvas numbers its entities from 1.
    int m_id = 0;
    Canvas::Entity m_entity; // while undone
};

// Move, copy, rotate and erase work on the objects chosen at their first
// prompt: "last" (also a click) or "all".
class ModifyCommand : public DemoCommand
{
public:
    enum Kind { Move, Copy, Rotate, Erase };

    ModifyCommand(const QString& name, Kind kind, const DemoContext& context) : DemoCommand(name, context), m_kind(kind) {}

    QPainterPath preview(const PromptSession::Answer& tentative) const override
    {
        // Prompt 3 asks for the destination or the angle. Before it there is no change to show,
        // and Erase has none at all.
        if (tentative.luid != 3 || m_kind == Erase)
            return QPainterPath();
        QPainterPath moved;
        for (const int id : targets())
            moved.addPath(change(tentative.value).map(m_context.canvas->path(id)));
        return moved;
    }
    // A copy is made at each destination given.
    void step() override
    {
        if (m_kind != Copy)
            return;
        if (m_ids.isEmpty())
            m_ids = chosen();
        // The ids made for one destination stay together, so that stepBack() can remove exactly
        // that destination's copies.
        QList<int> made;
        // The shift runs from the base point to the new destination and is applied to the
        // originals. With base (10, 10), the destinations (30, 15) and (50, 10) shift by (20, 5)
        // and (40, 0), not on from the previous copy.
        const QTransform by = change(value(3));
        for (const int id : qAsConst(m_ids)) {
            // The whole entity is copied, so a copy keeps the original's colour and width whatever
            // layer is current.
            Canvas::Entity copy = m_context.canvas->entity(id);
            copy.path = by.map(copy.path);
            made.append(m_context.canvas->addEntity(copy));
        }
        m_copies.append(made);
    }
    void stepBack() override
    {
        // The other kinds change nothing before execute(), so they have nothing to take back.
        if (m_kind == Copy && !m_copies.isEmpty()) {
            for (const int id : m_copies.takeLast())
                m_context.canvas->take(id);
        }
    }
    void execute() override
    {
        // The ids must be fixed before redo() works on them: "last" could name another object by
        // the time of a later undo or redo. For Copy, redo() puts nothing back here, since m_kept
        // is empty and step() has already drawn the copies.
        m_ids = targets();
        redo();
    }
    void undo() override
    {
        if (m_kind == Erase) {
            for (auto it = m_erased.constBegin(); it != m_erased.constEnd(); ++it)
                m_context.canvas->put(it.key(), it.value());
        } else if (m_kind == Copy) {
            m_kept.clear();
            for (const QList<int>& made : qAsConst(m_copies)) {
                for (const int id : made)
                    m_kept.insert(id, m_context.canvas->take(id));
            }
        } else {
            // Move and Rotate keep no old paths. The inverse brings them back: a move by (20, 5)
            // is undone by (-20, -5).
            transform(change(value(3)).inverted());
        }
    }
    void redo() override
    {
        if (m_kind == Erase) {
            for (const int id : qAsConst(m_ids))
                m_erased.insert(id, m_context.canvas->take(id));
        } else if (m_kind == Copy) {
            for (auto it = m_kept.constBegin(); it != m_kept.constEnd(); ++it)
                m_context.canvas->put(it.key(), it.value());
        } else {
            transform(change(value(3)));
        }
    }

private:
    // An answer other than "all" means the last object, which is also what a click gives.
    QList<int> chosen() const { return m_context.canvas->chosen(value(1).toString() == QLatin1String("all")); }
    // What the command works on: fixed at its first copy, as "last" then
    // names the copy.
    QList<int> targets() const { return m_ids.isEmpty() ? chosen() : m_ids; }
    // What `last` (the destination, or the angle) does to the objects.
    QTransform change(const QVariant& last) const
    {
        const QPointF base = point(2);
        QTransform t;
        if (m_kind == Rotate) {
            // Qt applies the operation added last first: the base goes to the origin, the turn is
            // made, and the base goes back. With base (10, 0) and 90 degrees, (15, 0) becomes (5,
            // 0), then (0, 5), then (10, 5). As drawing y grows upwards, positive angles turn
            // anticlockwise on screen.
            t.translate(base.x(), base.y());
            t.rotate(last.toDouble());
            t.translate(-base.x(), -base.y());
        } else {
            const QPointF by = last.toPointF() - base;
            t.translate(by.x(), by.y());
        }
        return t;
    }
    void transform(const QTransform& t)
    {
        for (const int id : qAsConst(m_ids))
            m_context.canvas->setPath(id, t.map(m_context.canvas->path(id)));
    }

    Kind m_kind;
    QList<int> m_ids;                   // the objects it ran on
    QList<QList<int>> m_copies;         // a copy's entities, per destination
    QMap<int, Canvas::Entity> m_kept;   // copies while undone
    QMap<int, Canvas::Entity> m_erased; // erased objects
};

class LayerCommand : public DemoCommand
{
public:
    using DemoCommand::DemoCommand;

    void step() override
    {
        // Must be read before setLayer() replaces it, or undo() would set the new layer again.
        m_before = m_context.canvas->layer();
        m_context.canvas->setLayer(text(1));
    }
    // Only the current layer goes back; entities hold their own colour and are not repainted in
    // another.
    void undo() override { m_context.canvas->setLayer(m_before); }
    void redo() override { m_context.canvas->setLayer(text(1)); }

private:
    QString m_before;
};

class GridCommand : public DemoCommand
{
public:
    using DemoCommand::DemoCommand;

    // The canvas ignores zero and negative numbers, so the old spacing then stays.
    void execute() override { m_context.canvas->setGridSpacing(number(1)); }
};

class ZoomCommand : public DemoCommand
{
public:
    ZoomCommand(const DemoContext& context) : DemoCommand(QStringLiteral("CmdZoom"), context) {}

    // DemoWindow holds this one object and uses it for each zoom, so it must survive its runs.
    bool deletable() const override { return false; }
    QPainterPath preview(const PromptSession::Answer& tentative) const override
    {
        QPainterPath frame;
        // Only the second corner has a frame to show, drawn from the first corner at prompt 2.
        if (tentative.luid == 3)
            frame.addRect(QRectF(point(2), tentative.value.toPointF()).normalized());
        return frame;
    }
    void step() override
    {
        // The second corner completes a window. After "window" alone, or just the first corner,
        // neither branch applies and the view stays.
        if (has(3))
            m_context.canvas->zoomWindow(QRectF(point(2), point(3)));
        else if (keyword(1) == QLatin1String("extents"))
            m_context.canvas->zoomExtents();
    }
};

// A toggle's line, run at once: no template, no undo entry.
class PlainCommand : public Command
{
public:
    PlainCommand(const QString& name, std::function<void()> run) : Command(name), m_run(std::move(run)) {}

    bool deletable() const override { return true; }
    void execute() override { m_run(); }

private:
    std::function<void()> m_run;
};

} // namespace

DemoCommandFactory::DemoCommandFactory(const DemoContext& context) : m_context(context) {}

Command* DemoCommandFactory::createCommand(const QString& name)
{
    static const QMap<QString, QString> shapes{{QStringLiteral("CmdPolyline"), QStringLiteral("polyline")},
                                               {QStringLiteral("CmdRectangle"), QStringLiteral("rectangle")},
                                               {QStringLiteral("CmdCircle"), QStringLiteral("circle")},
                                               {QStringLiteral("CmdArc"), QStringLiteral("arc")}};
    static const QMap<QString, ModifyCommand::Kind> modifications{{QStringLiteral("CmdMove"), ModifyCommand::Move},
                                                                  {QStringLiteral("CmdCopy"), ModifyCommand::Copy},
                                                                  {QStringLiteral("CmdRotate"), ModifyCommand::Rotate},
                                                                  {QStringLiteral("CmdErase"), ModifyCommand::Erase}};
    // The lambdas below capture the canvas pointer and a copy of the log function rather than the
    // factory, so a command does not depend on the factory once made. The canvas must outlive
    // both.
    Canvas* canvas = m_context.canvas;
    const auto log = m_context.log;
    if (name == QLatin1String("CmdLine"))
        return new LineCommand(name, m_context);
    if (shapes.contains(name))
        return new ShapeCommand(name, shapes.value(name), m_context);
    if (modifications.contains(name))
        return new ModifyCommand(name, modifications.value(name), m_context);
    if (name == QLatin1String("CmdLayer"))
        return new LayerCommand(name, m_context);
    if (name == QLatin1String("CmdGrid"))
        return new GridCommand(name, m_context);
    // One lambda serves both names: "gridOn" compares equal and shows the grid, "gridOff" does not
    // and hides it.
    if (name == QLatin1String("gridOn") || name == QLatin1String("gridOff"))
        return new PlainCommand(name, [canvas, name] { canvas->setGrid(name == QLatin1String("gridOn")); });
    // Snap and Ortho act on each pick, as their actions are checked: their
    // lines only say so.
    if (name == QLatin1String("snapOn") || name == QLatin1String("snapOff") || name == QLatin1String("ortho"))
        return new PlainCommand(name, [log, name] { log(QCoreApplication::translate("DemoCommandFactory", "    ran %1").arg(name)); });
    // A name not listed above gives null. CmdZoom is one of these, as it comes from
    // newZoomCommand().
    return nullptr;
}

TemplateCommand* newZoomCommand(const DemoContext& context)
{
    // The caller becomes the owner; DemoWindow keeps the object in m_zoom and detaches it from the
    // manager before it goes.
    return new ZoomCommand(context);
}

SelectionEscaper::SelectionEscaper(const DemoContext& context) : m_context(context) {}

int SelectionEscaper::escape(int, Command* command)
{
    static const QStringList names{QStringLiteral("CmdMove"), QStringLiteral("CmdCopy"), QStringLiteral("CmdRotate"),
                                   QStringLiteral("CmdErase")};
    // On an empty drawing CmdErase is dropped but CmdLine runs, and with one entity present both
    // run. The pipe number is not used, so the rule is the same on whichever pipe this is posted.
    if (!names.contains(command->objectName()) || !m_context.canvas->isEmpty())
        return Run;
    m_context.log(QCoreApplication::translate("SelectionEscaper", "    escaper dropped %1: nothing to work on").arg(command->objectName()));
    return Drop;
}
