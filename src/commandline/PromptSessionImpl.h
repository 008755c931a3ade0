#pragma once

#include <Cs/PromptSession.h>
#include <Cs/Template.h>

#include "Impl.h"
#include "commandline/PromptInput.h"

#include <QHash>
#include <QPointer>
#include <QVector>

namespace KALDOR::VELT::Cs {

// The command line's view of its sessions: told of each event before the
// session's signal, without a connection per session (a command line starts
// one session a command, a script thousands).
class SessionObserver
{
public:
    virtual ~SessionObserver() = default;
    // Whether the prompt's text is wanted at each change.
    virtual bool sessionPromptWanted() const = 0;
    virtual void sessionPromptChanged(PromptSession* session, const QString& prompt) = 0;
    virtual void sessionTriggered(PromptSession* session) = 0;
    virtual void sessionStepTakenBack(PromptSession* session) = 0;
    virtual void sessionEnded(PromptSession* session, bool finished) = 0;
    // The session is being destroyed by someone else than the observer.
    virtual void sessionDestroyed(PromptSession* session) = 0;
    // False refuses `answer`, with the message in `*error`.
    virtual bool sessionValidates(PromptSession* session, const PromptSession::Answer& answer, QString* error) = 0;
};

class PromptSessionImpl : public Impl<PromptSession>
{
public:
    using Answer = PromptSession::Answer;

    static PromptSessionImpl* of(PromptSession* session) { return session->d; }

    // What the session reads of one parameter, once, when it starts.
    struct Asked
    {
        QPointer<const Parameter> parameter;
        Parameter::Type type = Parameter::Null;
        int luid = 0;
        bool trigger = false;
        int next = -1; // index of the parameter asked after this one; -1 past the last
        QString text;  // the prompt, or the description
        QString format;
        QStringList keywords; // as written in the options
        QStringList shown;    // as the user's language has them, one for each
        // The keywords of "finish" and "back", as indexes into `keywords`;
        // -1 when the property names none of them.
        int finishKeyword = -1;
        int backKeyword = -1;
        PromptInput::Units units;
        // The prompt text, made when first asked: a loop asks it again and
        // again. Defaults change it.
        mutable QString prompt;
        mutable bool promptMade = false;
    };

    // One answer's trace, to take it back.
    struct Step
    {
        int asked = 0;
        bool hadLast = false;
        QPointF last;
        // Whether the answer was a trigger's, and whether one had fired
        // before it.
        bool trigger = false;
        bool firedBefore = false;
    };

    enum class State { Waiting, Active, Finished, Cancelled };

    PromptSessionImpl(PromptSession* session, const Template* commandTemplate);

    void readTemplate();
    void ask(int index);
    // Takes `answer` for the parameter asked: a "back" keyword takes back
    // the last answer; else the validator is asked, then the answer is
    // recorded, the trigger fired, and the next parameter asked or the
    // session finished. False when refused.
    bool accept(Answer answer, QString* error);
    void take(Answer answer);
    bool takeBack();
    // What a pick at `point` answers at the parameter asked; without its
    // text when not `withText` (a preview's tentative answer, made at every
    // move of the pointer).
    bool pickAnswer(const QPointF& point, Answer* answer, QString* error, bool withText = true) const;
    void end(State state, bool byEmptyInput);
    bool refuse(QString* error, const QString& message) const;
    // Whether a parameter is asked; refuses otherwise.
    bool asking(QString* error);

    bool readTyped(const Asked& asked, const QString& input, Answer* answer, QString* error);
    bool readValue(const Asked& asked, QStringView input, Answer* answer, QString* error, PromptInput::Status* status);
    bool takeEmpty(QString* error);
    bool defaultOf(const Asked& asked, Answer* answer) const;
    QString typeMessage(const Asked& asked) const;
    QString promptOf(const Asked& asked) const;
    bool answeredInSession(int index) const;
    PromptInput::Place place() const;

    PromptSession* q;
    QPointer<const Template> tpl;
    bool hadTemplate = false;
    QString name;
    State state = State::Waiting;
    QVector<Asked> parameters;
    int current = -1;
    QList<Answer> answers;
    QVector<Step> steps;
    bool fired = false;
    bool endedByEmptyInput = false;
    // Counts every change of what is asked, so that a signal's receiver that
    // answered or took back meanwhile is noticed.
    quint64 generation = 0;
    // One a luid; a handful at most, looked up as often as a prompt is made.
    QVector<Answer> defaults;
    bool hasLast = false;
    QPointF last;
    bool hasCursor = false;
    QPointF cursor;
    PromptSession::Resolver resolver;
    PromptSession::Validator validator;
    SessionObserver* observer = nullptr;
};

} // namespace KALDOR::VELT::Cs
