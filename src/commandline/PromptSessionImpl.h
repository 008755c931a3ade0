#pragma once

#include <Cs/PromptSession.h>
#include <Cs/Template.h>

#include "Impl.h"
#include "commandline/PromptInput.h"

#include <QHash>
#include <QPointer>
#include <QVector>

namespace KALDOR::VELT::Cs {

class PromptSessionImpl : public Impl<PromptSession>
{
public:
    using Answer = PromptSession::Answer;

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
        QStringList keywords;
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
    };

    enum class State { Waiting, Active, Finished, Cancelled };

    PromptSessionImpl(PromptSession* session, const Template* commandTemplate);

    void readTemplate();
    void ask(int index);
    // Takes `answer` for the parameter asked: records it, fires the trigger,
    // asks the next parameter or finishes.
    void take(Answer answer);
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
    // Answers up to here belong to the command: a trigger fired after them.
    int committed = 0;
    bool fired = false;
    bool endedByEmptyInput = false;
    // Counts every change of what is asked, so that a signal's receiver that
    // answered or took back meanwhile is noticed.
    quint64 generation = 0;
    QHash<int, Answer> defaults;
    bool hasLast = false;
    QPointF last;
    bool hasCursor = false;
    QPointF cursor;
    PromptSession::Resolver resolver;
    PromptSession::Validator validator;
};

} // namespace KALDOR::VELT::Cs
