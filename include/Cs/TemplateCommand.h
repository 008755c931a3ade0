#pragma once

#include <Cs/Command.h>
#include <Cs/PromptSession.h>
#include <Cs/velt_cs_export.h>

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QVariant>

namespace KALDOR::VELT::Cs {

class TemplateCommandImpl;

/// A command run from its template at the command line: it reads the
/// answers its session was given, draws each step as it is given, may
/// refuse an answer, previews what it would draw, and undoes its work.
///
/// A `CommandLine` with a command manager and an invoker makes the command
/// when the session starts (by the template's "function" property, else by
/// its name), calls `step` after each trigger, and, once the session ends,
/// hands it that run's answers and runs it (`execute`) through the invoker.
/// Everything is asked on the thread of the command line.
class VELT_CS_EXPORT TemplateCommand : public Command
{
    Q_OBJECT

public:
    /// Makes a command named `name`, without answers and without a Qt parent.
    explicit TemplateCommand(const QString& name);
    /// Deletes the command's own state only.
    ~TemplateCommand() override;

    /// The answers, in the order given.
    QList<PromptSession::Answer> answers() const;
    /// Replaces the answers (the command line does so before each `step`,
    /// `stepBack`, `preview`, `validate` and `execute`).
    void setAnswers(const QList<PromptSession::Answer>& answers);
    /// Whether some answer is to the parameter `luid`.
    bool has(int luid) const;
    /// The value of the last answer to `luid`; null when there is none.
    QVariant value(int luid) const;
    /// The point of the last answer to `luid`; `QPointF()` when there is
    /// none or it is of another kind (a keyword, a number).
    QPointF point(int luid) const;
    /// The number of the last answer to `luid` (a number, a distance in the
    /// first unit, an angle in degrees); 0 when there is none or it is of
    /// another kind.
    double number(int luid) const;
    /// The keyword of the last answer to `luid` as written in the options;
    /// empty when there is none or it is no keyword.
    QString keyword(int luid) const;
    /// The canonical text of the last answer to `luid`; empty when none.
    QString text(int luid) const;
    /// Every point answer to `luid`, in order (a polyline's vertices);
    /// keywords among them are left out.
    QList<QPointF> points(int luid) const;

    /// Sets the command line's last point once the command has run (a line
    /// closed by Close ends at its start); call it from `execute`.
    void setLastPoint(const QPointF& point);
    /// Whether `setLastPoint` was called since the last `clearLastPoint`.
    bool hasLastPoint() const;
    /// The point given to `setLastPoint`; (0,0) when none.
    QPointF lastPoint() const;
    /// Forgets the point given to `setLastPoint` (the command line does so
    /// before each run).
    void clearLastPoint();

    /// True unless overridden: a command a factory makes is made for one
    /// run, and the command line (or its undo entry) deletes it. A factory
    /// that hands out a command it keeps overrides this to false.
    bool deletable() const override;

    /// Asked before `answer` is taken (the answers so far are set): false
    /// refuses it, with the message in `*error` (never null), and the prompt
    /// stays. True unless overridden.
    virtual bool validate(const PromptSession::Answer& answer, QString* error) const;
    /// Called after each trigger fired, with the answers so far (a polyline
    /// draws its segment here); a finishing keyword given at a trigger
    /// parameter is a step too. Empty unless overridden.
    virtual void step();
    /// Called from `step`: the session ends as finished once `step` returns,
    /// as if its last parameter had been answered (a circle given its radius
    /// asks no diameter, while its Diameter keyword goes on to ask it).
    void finishSession();
    /// The last step is taken back (an Undo keyword past a fired trigger):
    /// the answers are already back to what they were before it. Empty
    /// unless overridden.
    virtual void stepBack();
    /// What the command would draw with the answers so far and `tentative`
    /// as the answer to the parameter asked: what a click at the pointer
    /// would answer at point, distance and angle prompts (its text left
    /// empty: it is made at every move), else only its luid and type. An
    /// empty path (the default) leaves the command line to draw its rubber
    /// band.
    virtual QPainterPath preview(const PromptSession::Answer& tentative) const;
    /// Takes back what `execute` (and the steps) did; the undo stack calls
    /// it. Empty unless overridden.
    virtual void undo();
    /// Does again what `undo` took back; the undo stack calls it. Calls
    /// `execute` unless overridden.
    virtual void redo();

private:
    friend class TemplateCommandImpl;
    TemplateCommandImpl* d;
};

} // namespace KALDOR::VELT::Cs
