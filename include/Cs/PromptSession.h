#pragma once

#include <Cs/Parameter.h>
#include <Cs/velt_cs_export.h>

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace KALDOR::VELT::Cs {

class PromptSessionImpl;
class Template;

/// One run of one templated command at the command line: asks each of the
/// template's parameters in turn, reads what the user types, picks or the
/// host answers, and keeps the answers. No widgets: a command line widget,
/// a script player or a test drives it the same way.
///
/// Flow. `start` asks the first parameter, or finishes at once for a
/// template without parameters. After an answer to a parameter P: when P is
/// a trigger, `triggered` is emitted with the answer already in `answers`;
/// then the next parameter is the first one whose luid is P's "next"
/// property when P has one and that luid exists, else the one after P; past
/// the last one the session finishes. Empty input (only spaces included)
/// finishes the session when a trigger has fired and the parameter was
/// already answered in this session (a loop such as a line's next point);
/// else it takes the default when there is one; else it finishes the
/// session when a trigger has fired; else it is refused.
///
/// Typed values read with one grammar whatever the locale ('.' is the
/// decimal point): numbers and each part of a point or a distance may be
/// arithmetic expressions; points are `x,y`, `@dx,dy`, `d<a`, `@d<a`, `@`,
/// or a bare distance toward the cursor; distances take the unit suffixes
/// of the parameter's "dim" property; angles are in degrees, or carry the
/// suffix `d`, `°`, `r` or `g`. Keywords come from the parameter's "options"
/// property, split at '|'; in the user's language they are that text
/// translated with the template's name as the context, and the written
/// forms are accepted too (exactly, or after '_' under the keyword rules),
/// while answers keep the written forms. docs/command-line.md gives the
/// whole grammar, the keyword matching, the prompt text and every refusal
/// message.
///
/// Nothing the session is given is ever thrown out of it: every fault of an
/// input is a refusal, with its message.
class VELT_CS_EXPORT PromptSession : public QObject
{
    Q_OBJECT

public:
    /// One answer to one parameter.
    struct Answer
    {
        /// The luid of the parameter answered.
        int luid = 0;
        /// The type of the parameter answered.
        Parameter::Type type = Parameter::Type(0);
        /// A `double` for number, distance (in the first unit of "dim") and
        /// angle (degrees), a `QPointF` for point, a `QString` for string and
        /// for every keyword answer, and what the host gave for the other
        /// types.
        QVariant value;
        /// The keyword as written in the options when the answer is one,
        /// else empty.
        QString keyword;
        /// The canonical input: the text that gives the same answer again
        /// from the same state (numbers in their shortest exact form, points
        /// as absolute `x,y`, distances in the first unit, angles in degrees,
        /// keywords as written, strings as given, host answers as the host's
        /// text).
        QString text;
    };

    /// Turns typed text into an answer for a parameter of a type the engine
    /// does not parse (null, entity, continue, form, window, command, pin).
    /// Returns false to refuse, with a message in `*error`; `answer` and
    /// `error` are never null. The session fills in the answer's luid and
    /// type.
    using Resolver = std::function<bool(const Parameter& parameter, const QString& input, Answer* answer, QString* error)>;

    /// Asked before an answer is taken, with the answers so far in
    /// `answers`: false refuses `answer`, with a message in `*error` (never
    /// null), and the prompt stays. The answer's luid and type are filled in.
    using Validator = std::function<bool(const Answer& answer, QString* error)>;

    /// Makes a session for `commandTemplate`, which is not owned and may be
    /// null (the session then finishes at `start`, as for a template without
    /// parameters); Qt parent `parent` owns the session when not null. When
    /// the template is destroyed while the session is active, the session
    /// ends as cancelled.
    explicit PromptSession(const Template* commandTemplate, QObject* parent = nullptr);
    /// Leaves the template as it is; emits nothing.
    ~PromptSession() override;

    /// The template the session walks; null once it is destroyed. Not owned.
    const Template* commandTemplate() const;

    /// Asks the first parameter (emits `promptChanged`), or finishes at once
    /// when there is none. Does nothing once started.
    void start();
    /// The parameter being asked, owned by its template; null before `start`
    /// and after the end.
    const Parameter* parameter() const;
    /// The prompt of the parameter being asked: its "prompt" property (its
    /// description when there is none) trimmed, without a colon at its end,
    /// then ` [K1/K2]` for its keywords (translated, when the catalogue
    /// translates its "options" into as many keywords),
    /// then ` <D>` for its default, then `: `. A number default is shown
    /// through the parameter's "format" only when that is exactly one
    /// floating conversion such as `%.3f` or `%g`. Empty when no parameter
    /// is asked.
    QString prompt() const;
    /// The keywords of the parameter being asked, as written in its
    /// "options"; empty when none is asked.
    QStringList keywords() const;
    /// Whether the session has started and not ended.
    bool isActive() const;
    /// Whether the session ended as finished.
    bool isFinished() const;
    /// Whether the session ended as cancelled.
    bool isCancelled() const;

    /// Answers the parameter being asked with typed `input`. False when the
    /// input is refused, or no parameter is asked: the prompt stays, and
    /// `*error` (when given, not owned) says what was expected.
    bool feed(const QString& input, QString* error = nullptr);
    /// Answers with a click in the drawing at `point`: the point for a point
    /// parameter, its distance or angle from the last point for a distance
    /// or angle one. False, with a message in `*error` when given, for any
    /// other parameter or without a last point where one is needed.
    bool pick(const QPointF& point, QString* error = nullptr);
    /// Answers the parameter being asked, of any type, with `value` and its
    /// canonical `text` (e.g. an entity the host selected). A number,
    /// distance or angle value must convert to a finite `double`, a point
    /// value to a finite `QPointF`; a distance must not be negative. False,
    /// with a message in `*error` when given, otherwise.
    bool answer(const QVariant& value, const QString& text, QString* error = nullptr);
    /// What `pick(point)` would answer at the parameter asked, without
    /// taking it (luid and type filled in): a preview's tentative answer.
    /// False, with the message `pick` would give in `*error` when given,
    /// where `pick` would refuse.
    bool pickAnswer(const QPointF& point, Answer* answer, QString* error = nullptr) const;

    /// Ends a session that has not ended (started or not) as cancelled and
    /// emits `cancelled`; does nothing once ended.
    void cancel();
    /// Ends an active (or not yet started) session as finished and emits
    /// `finished`, e.g. after a "Close" keyword; does nothing once ended.
    void finish();
    /// Takes back the last answer, and asks its parameter again (emits
    /// `promptChanged`); it may go past fired triggers, back to the start:
    /// when the answer taken back is a trigger's, `stepTakenBack` is emitted
    /// first (the command takes back that step). The last point goes back to
    /// what it was before that answer. False when there is no answer.
    ///
    /// A parameter's "back" property names one of its keywords that calls
    /// `back` when given instead of being an answer; its "finish" property
    /// one that ends the session as finished when given, the keyword staying
    /// the last answer (a trigger's keyword fires the trigger first).
    bool back();

    /// The answers in the order given.
    QList<Answer> answers() const;
    /// The template's name, each answer's text, then an empty line when an
    /// empty input ended the session. Feeding the lines after the first to a
    /// new session of the same template gives equal answers.
    QStringList transcript() const;

    /// Makes the last answer in `earlier` for each parameter's luid that
    /// parameter's default (a command run again offers the values of its
    /// last run), when it is of the parameter's type (a keyword one the
    /// parameter still offers). Replaces the defaults set before; emits
    /// `promptChanged` when the prompt shown changes.
    void setDefaults(const QList<Answer>& earlier);

    /// Whether the session has a last point (set, or given by a point
    /// answer). Without one, the `@` forms, a bare number at a point prompt
    /// and a point at a distance or angle prompt are refused.
    bool hasLastPoint() const;
    /// The last point; (0,0) when there is none.
    QPointF lastPoint() const;
    /// Sets the last point, e.g. the application's last picked point.
    void setLastPoint(const QPointF& point);
    /// Sets where the pointer is in the drawing: the direction of a bare
    /// distance typed at a point prompt. None until set.
    void setCursor(const QPointF& point);

    /// Sets the function that reads typed text for the types the engine
    /// does not parse; an empty function (the default) refuses such input.
    void setResolver(Resolver resolver);
    /// Sets the function asked before each answer is taken; an empty
    /// function (the default) takes every answer.
    void setValidator(Validator validator);

Q_SIGNALS:
    /// The prompt changed to `prompt`: a parameter is asked (again), or its
    /// default changed.
    void promptChanged(const QString& prompt);
    /// A trigger parameter was answered; the answer is in `answers`.
    void triggered();
    /// The session ended as finished.
    void finished();
    /// The session ended as cancelled.
    void cancelled();
    /// `back` took back a trigger's answer (already out of `answers`): the
    /// command takes back the step it did at that trigger.
    void stepTakenBack();

private:
    friend class PromptSessionImpl;
    PromptSessionImpl* d;
};

} // namespace KALDOR::VELT::Cs

// Answers travel through queued connections and signal spies.
Q_DECLARE_METATYPE(KALDOR::VELT::Cs::PromptSession::Answer)
Q_DECLARE_METATYPE(QList<KALDOR::VELT::Cs::PromptSession::Answer>)
