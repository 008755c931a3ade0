/*
 * Runs a command as a dialogue: the parameters of a template are asked one after another, and
 * answers arrive as typed text, picked points or ready values. start() copies the template into a
 * list of Asked records and ask() makes one of them current. feed(), pick() and answer() turn
 * their input into an Answer, and accept() has it checked by the validator and the observer before
 * take() records it and asks the next parameter or ends the session. Answers and steps grow and
 * shrink together, which lets takeBack() undo. Listeners may call back into the session from a
 * notice, so a generation counter shows whether it has moved on meanwhile.
 */
#include <Cs/PromptSession.h>

#include "commandline/PromptSessionImpl.h"

#include <QCoreApplication>
#include <QMetaMethod>

#include <algorithm>
#include <cmath>
#include <utility>

namespace KALDOR::VELT::Cs {

using PromptInput::Status;

namespace {

// The types whose value is held as a double; reading, defaults and ready values treat them alike,
// except that a distance may not be negative.
bool isScalar(Parameter::Type type)
{
    return type == Parameter::Number || type == Parameter::Distance || type == Parameter::Angle;
}

// For these types a value that names no keyword is refused, and typed text goes straight to
// keyword matching without asking the resolver.
bool takesKeywordsOnly(Parameter::Type type)
{
    return type == Parameter::Option || type == Parameter::Optgroup;
}

// Value, keyword and text all get the same word. Callers pass the written form, so answers and
// transcript do not depend on the user's language. The luid and type are left for accept() to fill
// in.
PromptSession::Answer keywordAnswer(const QString& keyword)
{
    PromptSession::Answer answer;
    answer.value = keyword;
    answer.keyword = keyword;
    answer.text = keyword;
    return answer;
}

// The keyword of `keywords` that `text` names exactly (case aside), else -1.
int exactKeyword(const QStringList& keywords, const QString& text)
{
    for (int i = 0; i < keywords.size(); ++i) {
        if (keywords.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The keyword a typed text names exactly: by its translated word, by its
// written form, or by the written form after an underscore.
int exactTypedKeyword(const PromptSessionImpl::Asked& asked, const QString& text)
{
    // No abbreviations here: a string parameter takes free text, and text that merely begins like
    // a keyword must stay text. With the keyword Close, "_close" answers Close while "cl" is kept
    // as the string "cl".
    int found = exactKeyword(asked.shown, text);
    if (found < 0)
        found = exactKeyword(asked.keywords, text);
    if (found < 0 && text.startsWith(QLatin1Char('_')))
        found = exactKeyword(asked.keywords, text.mid(1));
    return found;
}

// The keywords of a parameter in the user's language: its options
// translated as one text, in the context the parameter's other texts are
// translated in (its template's name).
QStringList shownKeywords(const Parameter* parameter, const QString& options, const QStringList& written)
{
    if (written.isEmpty())
        return written;
    // The two byte arrays own the characters that translate() reads through plain pointers. The -1
    // passed as its count asks for no plural form.
    const QByteArray context = parameter->parent() ? parameter->parent()->objectName().toLocal8Bit() : QByteArray();
    const QByteArray source = options.toUtf8();
    return PromptInput::translatedKeywords(
        written, QCoreApplication::translate(context.constData(), source.constData(), nullptr, -1));
}

} // namespace

// hadTemplate keeps the fact that a template was given, because tpl alone cannot tell a template
// deleted before start() (the session is cancelled) from none at all (the session finishes at
// once).
PromptSessionImpl::PromptSessionImpl(PromptSession* session, const Template* commandTemplate)
    : q(session)
    , tpl(commandTemplate)
    , hadTemplate(commandTemplate != nullptr)
{
    if (commandTemplate) {
        name = commandTemplate->nameString();
        // A template that dies under a waiting or active session cancels it; a session that has
        // already ended is left as it is. With q as the context, the connection goes away with the
        // session.
        QObject::connect(commandTemplate, &QObject::destroyed, q, [this] {
            if (state == State::Waiting || state == State::Active)
                end(State::Cancelled, false);
        });
    }
}

// Copies what the questions need, in two passes: the jumps in "next" may point forward, so they
// can be turned into indexes only once the whole list is there.
void PromptSessionImpl::readTemplate()
{
    parameters.clear();
    if (!tpl)
        return;
    name = tpl->nameString();
    const std::vector<Parameter*>& list = tpl->parameters();
    for (const Parameter* p : list) {
        Asked asked;
        asked.parameter = p;
        asked.type = p->type();
        asked.luid = p->luid();
        asked.trigger = p->isTrigger();
        asked.text = p->textPropertyString("prompt");
        if (asked.text.isEmpty())
            asked.text = p->descriptionString();
        asked.format = p->textPropertyString("format");
        const QString options = p->textPropertyString("options");
        asked.keywords = PromptInput::keywordsOf(options);
        asked.shown = shownKeywords(p, options, asked.keywords);
        // These two lookups are case sensitive, so "finish" and "back" must be spelled as in
        // "options". A missing property gives -1, as the keyword list holds no empty entry.
        asked.finishKeyword = asked.keywords.indexOf(p->textPropertyString("finish").trimmed());
        asked.backKeyword = asked.keywords.indexOf(p->textPropertyString("back").trimmed());
        if (asked.type == Parameter::Distance)
            asked.units = PromptInput::unitsOf(p->textPropertyString("dim"));
        parameters.append(asked);
    }
    // By default a parameter leads to the following one and the last to -1, which ends the
    // session. A "next" property overrides this by luid: with luids 10, 20, 30 and next = 20 on
    // the third, its index becomes 1 and the session loops between the last two. A value that is
    // no integer, or a luid not in the list, keeps the default order.
    for (int i = 0; i < parameters.size(); ++i) {
        Asked& asked = parameters[i];
        asked.next = i + 1 < parameters.size() ? i + 1 : -1;
        // The index serves both lists because the first pass appended exactly one record for each
        // entry of the template's list.
        const QVariant next = list.at(size_t(i))->property("next");
        bool ok = false;
        const int luid = next.isValid() ? next.toInt(&ok) : 0;
        if (!ok)
            continue;
        for (int j = 0; j < parameters.size(); ++j) {
            if (parameters.at(j).luid == luid) {
                asked.next = j;
                break;
            }
        }
    }
}

// Makes a parameter the current one and announces its prompt. A parameter deleted since
// readTemplate() cannot be answered, so the session is cancelled instead.
void PromptSessionImpl::ask(int index)
{
    if (!parameters.at(index).parameter) {
        end(State::Cancelled, false);
        return;
    }
    current = index;
    // Remembers which question this is. Any later ask, answer, step back or end raises the counter
    // again.
    const quint64 asking = ++generation;
    // The text is made only for a listener (prompt() makes it on demand): a
    // script or an issued line needs none.
    static const QMetaMethod promptSignal = QMetaMethod::fromSignal(&PromptSession::promptChanged);
    const bool heard = q->isSignalConnected(promptSignal);
    if (!heard && (!observer || !observer->sessionPromptWanted()))
        return;
    const QString prompt = promptOf(parameters.at(index));
    // The observer hears of the prompt first and may answer or end the session right there. The
    // prompt is stale then, and emitting it would show an old question after the newer one.
    if (observer) {
        observer->sessionPromptChanged(q, prompt);
        if (generation != asking || !heard)
            return;
    }
    Q_EMIT q->promptChanged(prompt);
}

// The gate before feed(), pick() and answer(). current is negative both before start() and after
// the end, so one test covers the two. It is not a pure query: finding the parameter deleted ends
// the session.
bool PromptSessionImpl::asking(QString* error)
{
    if (current < 0)
        return refuse(error, PromptSession::tr("No parameter is asked"));
    if (!parameters.at(current).parameter) {
        // Deleted out of its template: nothing is left to answer.
        end(State::Cancelled, false);
        return refuse(error, PromptSession::tr("No parameter is asked"));
    }
    return true;
}

// The common way in for typed, picked and ready answers. The luid and type are set here from the
// current parameter, overriding whatever a resolver or caller left in them.
bool PromptSessionImpl::accept(Answer answer, QString* error)
{
    const Asked& asked = parameters.at(current);
    answer.luid = asked.luid;
    answer.type = asked.type;
    // The back keyword is handled before the validator and the observer, so neither is asked about
    // it, and it is not recorded as an answer.
    if (asked.backKeyword >= 0 && answer.keyword == asked.keywords.at(asked.backKeyword)) {
        if (!takeBack())
            return refuse(error, PromptSession::tr("Nothing to take back"));
        return true;
    }
    if (validator) {
        QString message;
        if (!validator(answer, &message))
            return refuse(error, message.isEmpty() ? PromptSession::tr("The answer is refused") : message);
        // The validator may have ended the session meanwhile.
        if (state != State::Active || current < 0)
            return refuse(error, PromptSession::tr("No parameter is asked"));
    }
    // The observer has its say only after the validator has agreed, and it too may end the session
    // during the call, hence the same test again.
    if (observer) {
        QString message;
        if (!observer->sessionValidates(q, answer, &message))
            return refuse(error, message.isEmpty() ? PromptSession::tr("The answer is refused") : message);
        if (state != State::Active || current < 0)
            return refuse(error, PromptSession::tr("No parameter is asked"));
    }
    take(answer);
    return true;
}

void PromptSessionImpl::take(Answer answer)
{
    const Asked& asked = parameters.at(current);
    const bool finishing = asked.finishKeyword >= 0 && answer.keyword == asked.keywords.at(asked.finishKeyword);
    // Saves the state as it was before this answer, so it must come before the last point and
    // fired are changed below; takeBack() restores exactly these values.
    steps.append(Step{current, hasLast, last, asked.trigger, fired});
    // Only a real point moves the last point. A keyword given to a point parameter does not, nor
    // does a point that was used to measure a distance or an angle.
    if (answer.type == Parameter::Point && answer.keyword.isEmpty()) {
        hasLast = true;
        last = answer.value.toPointF();
    }
    answers.append(answer);
    const quint64 taken = ++generation;
    if (asked.trigger) {
        // Set before the notices go out, so that a listener feeding an empty input from its
        // handler already finds the command fired.
        fired = true;
        if (observer) {
            observer->sessionTriggered(q);
            if (state != State::Active || generation != taken)
                return;
        }
        Q_EMIT q->triggered();
        // The host may have ended the session, or answered again, meanwhile.
        if (state != State::Active || generation != taken)
            return;
    }
    // The finishing keyword ends the session even when a next parameter exists, but only after the
    // answer is recorded and the trigger notices are sent.
    if (finishing || asked.next < 0)
        end(State::Finished, false);
    else
        ask(asked.next);
}

// Undoes the latest answer and asks its parameter again. The index comes from the step, not from
// current - 1, since "next" may have jumped. The result is true once an answer was removed, even
// if a listener then moved the session on; it is false when nothing could be undone.
bool PromptSessionImpl::takeBack()
{
    if (state != State::Active || answers.isEmpty())
        return false;
    const Step step = steps.takeLast();
    answers.removeLast();
    hasLast = step.hadLast;
    last = step.last;
    // Goes back to what it was before the step: undoing the first trigger clears it, undoing a
    // second one leaves it set.
    fired = step.firedBefore;
    const quint64 taken = ++generation;
    // Only a step that had sent a trigger notice is announced as taken back, so a host can pair
    // the two.
    if (step.trigger) {
        if (observer) {
            observer->sessionStepTakenBack(q);
            if (state != State::Active || generation != taken)
                return true;
        }
        Q_EMIT q->stepTakenBack();
        if (state != State::Active || generation != taken)
            return true;
    }
    ask(step.asked);
    return true;
}

// Does not look at the present state; callers make sure that the session has not ended yet. All
// fields are set before anyone is told, so listeners see an ended session, and the raised counter
// stops an ask() still waiting for its observer to return.
void PromptSessionImpl::end(State to, bool byEmptyInput)
{
    state = to;
    current = -1;
    endedByEmptyInput = byEmptyInput;
    ++generation;
    if (observer)
        observer->sessionEnded(q, to == State::Finished);
    if (to == State::Finished)
        Q_EMIT q->finished();
    else
        Q_EMIT q->cancelled();
}

// Returns false throughout, so that callers can set the message and leave in one statement. error
// may be null.
bool PromptSessionImpl::refuse(QString* error, const QString& message) const
{
    if (error)
        *error = message;
    return false;
}

PromptInput::Place PromptSessionImpl::place() const
{
    PromptInput::Place place;
    place.hasLast = hasLast;
    place.last = last;
    place.hasCursor = hasCursor;
    place.cursor = cursor;
    return place;
}

// Reads a point or a scalar. Any type not tested for is read as an angle, so callers must pass no
// others. The status goes back beside the result because readTyped() treats Syntax and Refused
// differently.
bool PromptSessionImpl::readValue(const Asked& asked, QStringView input, Answer* answer, QString* error, Status* status)
{
    const PromptInput::Place here = place();
    if (asked.type == Parameter::Point) {
        QPointF point;
        *status = PromptInput::readPoint(input, here, &point, error);
        if (*status != Status::Ok)
            return false;
        answer->value = point;
        answer->text = PromptInput::pointText(point);
        return true;
    }
    double value = 0;
    if (asked.type == Parameter::Number)
        *status = PromptInput::readNumber(input, &value, error);
    else if (asked.type == Parameter::Distance)
        *status = PromptInput::readDistance(input, asked.units, here, &value, error);
    else
        *status = PromptInput::readAngle(input, here, &value, error);
    if (*status != Status::Ok)
        return false;
    answer->value = value;
    // The text is made from the value, not from what was typed: "1+2" is kept as "3".
    answer->text = PromptInput::numberText(value);
    return true;
}

// What was expected, for an input that was neither a value nor a keyword. The keyword-only types
// return early, as their message lists the keywords already; the value types get them appended.
// The words listed are the translated ones.
QString PromptSessionImpl::typeMessage(const Asked& asked) const
{
    QString message;
    switch (asked.type) {
    case Parameter::Number:
        message = PromptSession::tr("Invalid number: expected a number or an expression");
        break;
    case Parameter::Distance:
        message = PromptSession::tr("Invalid distance: expected a number, a number with a unit or a point");
        break;
    case Parameter::Angle:
        message = PromptSession::tr("Invalid angle: expected degrees, a number with d, °, r or g, or a point");
        break;
    case Parameter::Point:
        message = PromptSession::tr("Invalid point: expected x,y, @dx,dy, d<a, @d<a or a distance");
        break;
    case Parameter::Option:
    case Parameter::Optgroup:
        if (asked.keywords.isEmpty())
            return PromptSession::tr("Invalid option: this parameter has no keywords");
        return PromptSession::tr("Invalid option: expected %1").arg(asked.shown.join(QLatin1Char('/')));
    default:
        return PromptSession::tr("Choose this in the drawing");
    }
    if (!asked.keywords.isEmpty())
        message += PromptSession::tr("; or a keyword: %1").arg(asked.shown.join(QLatin1Char('/')));
    return message;
}

// Turns trimmed, non-empty text into an answer. Strings take anything, an exact keyword first;
// scalars and points try the value before the keywords; other types ask the resolver, if there is
// one, before the keywords. The resolver is handed the parameter itself, so asking() must have
// found it alive.
bool PromptSessionImpl::readTyped(const Asked& asked, const QString& input, Answer* answer, QString* error)
{
    QString message;
    if (asked.type == Parameter::String) {
        const int exact = exactTypedKeyword(asked, input);
        if (exact >= 0) {
            *answer = keywordAnswer(asked.keywords.at(exact));
        } else {
            answer->value = input;
            answer->text = input;
        }
        return true;
    }
    if (isScalar(asked.type) || asked.type == Parameter::Point) {
        Status status = Status::Syntax;
        if (readValue(asked, input, answer, &message, &status))
            return true;
        if (status == Status::Refused)
            return refuse(error, message);
        // The reader's message is dropped for a plain syntax failure, so that the final refusal
        // names the keywords as well.
        message.clear();
    } else if (!takesKeywordsOnly(asked.type) && resolver) {
        Answer resolved;
        // When the resolver declines, its message is kept and shown if no keyword matches either.
        if (resolver(*asked.parameter, input, &resolved, &message)) {
            if (resolved.text.isEmpty())
                resolved.text = input;
            // The resolver may supply a text of its own, which did not go through the check in
            // feed() and will end up in the transcript.
            const QString fault = PromptInput::screen(resolved.text);
            if (!fault.isEmpty())
                return refuse(error, fault);
            *answer = resolved;
            return true;
        }
    }
    QString ambiguous;
    const int keyword = PromptInput::matchKeyword(asked.keywords, asked.shown, input, &ambiguous);
    if (keyword >= 0) {
        *answer = keywordAnswer(asked.keywords.at(keyword));
        return true;
    }
    if (keyword == -2)
        return refuse(error, ambiguous);
    return refuse(error, message.isEmpty() ? typeMessage(asked) : message);
}

// Looks through the steps, which hold only answers not taken back, so a parameter whose sole
// answer was undone counts as unanswered.
bool PromptSessionImpl::answeredInSession(int index) const
{
    for (const Step& step : steps) {
        if (step.asked == index)
            return true;
    }
    return false;
}

// Finds the earlier answer for this parameter and checks that it still fits, as it may stem from a
// different state of the template. An entry whose type has changed under the same luid is ignored.
// The result is false, with answer untouched, when there is no usable default.
bool PromptSessionImpl::defaultOf(const Asked& asked, Answer* answer) const
{
    const auto found = std::find_if(defaults.cbegin(), defaults.cend(),
                                    [&asked](const Answer& given) { return given.luid == asked.luid; });
    if (found == defaults.cend() || found->type != asked.type)
        return false;
    Answer given = *found;
    if (!given.keyword.isEmpty()) {
        // The keyword must still be among the options; the current spelling replaces the stored
        // one when they differ in case.
        const int keyword = exactKeyword(asked.keywords, given.keyword);
        if (keyword < 0)
            return false;
        *answer = keywordAnswer(asked.keywords.at(keyword));
        return true;
    }
    if (takesKeywordsOnly(asked.type))
        return false;
    if (isScalar(asked.type)) {
        bool ok = false;
        const double value = given.value.toDouble(&ok);
        if (!ok || !std::isfinite(value) || (asked.type == Parameter::Distance && value < 0))
            return false;
        // Stored as a double even if the default came as an integer or a numeric text, so later
        // readers find a single kind.
        given.value = value;
        if (given.text.isEmpty())
            given.text = PromptInput::numberText(value);
    } else if (asked.type == Parameter::Point) {
        if (!given.value.canConvert<QPointF>())
            return false;
        const QPointF point = given.value.toPointF();
        if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
            return false;
        given.value = point;
        if (given.text.isEmpty())
            given.text = PromptInput::pointText(point);
    } else if (asked.type == Parameter::String) {
        given.value = given.value.toString();
        if (given.text.isEmpty())
            given.text = given.value.toString();
    }
    // Applies to the remaining types too, whose values are passed on unchecked: without a text
    // that passes the input check there is no default to show or record.
    if (given.text.isEmpty() || !PromptInput::screen(given.text).isEmpty())
        return false;
    *answer = given;
    return true;
}

// An empty input means "done" or "take the default", and the order decides which. If a trigger
// parameter leads back to itself and has a default, the first empty input takes the default; once
// it has been answered, the next one finishes the command. Without that first test the default
// would be taken again and again.
bool PromptSessionImpl::takeEmpty(QString* error)
{
    if (fired && answeredInSession(current)) {
        end(State::Finished, true);
        return true;
    }
    Answer answer;
    if (defaultOf(parameters.at(current), &answer))
        return accept(answer, error);
    // With no default to take, an empty input ends a command that has fired, even at a parameter
    // not answered yet.
    if (fired) {
        end(State::Finished, true);
        return true;
    }
    return refuse(error, PromptSession::tr("A value is needed"));
}

// Builds the prompt once and keeps it in the record until setDefaults() drops it. The text
// "Radius:" with the keyword Diameter, the default 5 and no format gives "Radius [Diameter] <5>:
// ".
QString PromptSessionImpl::promptOf(const Asked& asked) const
{
    if (asked.promptMade)
        return asked.prompt;
    QString text = asked.text.trimmed();
    // A prompt written with its own colon keeps one.
    if (text.endsWith(QLatin1Char(':')))
        text = text.chopped(1).trimmed();
    if (!asked.keywords.isEmpty())
        text += QStringLiteral(" [") + asked.shown.join(QLatin1Char('/')) + QLatin1Char(']');
    Answer answer;
    if (defaultOf(asked, &answer)) {
        // The parameter's format shapes only the number shown; taking the default still records
        // the answer's own text.
        QString shown = isScalar(asked.type) && answer.keyword.isEmpty()
            ? PromptInput::formattedNumber(asked.format, answer.value.toDouble())
            : answer.text;
        // Answers hold the written keyword, while the prompt shows the translated word at the same
        // index.
        if (!answer.keyword.isEmpty())
            shown = asked.shown.value(exactKeyword(asked.keywords, answer.keyword), shown);
        text += QStringLiteral(" <") + shown + QLatin1Char('>');
    }
    asked.prompt = text + QStringLiteral(": ");
    asked.promptMade = true;
    return asked.prompt;
}

PromptSession::PromptSession(const Template* commandTemplate, QObject* parent)
    : QObject(parent)
    , d(new PromptSessionImpl(this, commandTemplate))
{
}

PromptSession::~PromptSession()
{
    // The observer is told while the private part still exists, since the session's methods depend
    // on it.
    if (d->observer)
        d->observer->sessionDestroyed(this);
    delete d;
}

const Template* PromptSession::commandTemplate() const
{
    return d->tpl.data();
}

// Works once: any state but Waiting makes it return. A template deleted meanwhile cancels the
// session, and one without parameters finishes it without a question.
void PromptSession::start()
{
    if (d->state != PromptSessionImpl::State::Waiting)
        return;
    if (d->hadTemplate && !d->tpl) {
        d->end(PromptSessionImpl::State::Cancelled, false);
        return;
    }
    d->readTemplate();
    if (d->parameters.isEmpty()) {
        d->end(PromptSessionImpl::State::Finished, false);
        return;
    }
    // Must come before ask(), whose listeners may answer at once; accept() and take() go on only
    // in an active session.
    d->state = PromptSessionImpl::State::Active;
    d->ask(0);
}

const Parameter* PromptSession::parameter() const
{
    return d->current < 0 ? nullptr : d->parameters.at(d->current).parameter.data();
}

QString PromptSession::prompt() const
{
    return d->current < 0 ? QString() : d->promptOf(d->parameters.at(d->current));
}

// The written forms, not the translated words that the prompt shows.
QStringList PromptSession::keywords() const
{
    return d->current < 0 ? QStringList() : d->parameters.at(d->current).keywords;
}

bool PromptSession::isActive() const
{
    return d->state == PromptSessionImpl::State::Active;
}

bool PromptSession::isFinished() const
{
    return d->state == PromptSessionImpl::State::Finished;
}

bool PromptSession::isCancelled() const
{
    return d->state == PromptSessionImpl::State::Cancelled;
}

// The raw input is checked before trimming, so that a control character at either end is caught
// rather than trimmed away. True means the input was used, which includes a step back and an empty
// input that ends the session.
bool PromptSession::feed(const QString& input, QString* error)
{
    if (!d->asking(error))
        return false;
    const QString fault = PromptInput::screen(input);
    if (!fault.isEmpty())
        return d->refuse(error, fault);
    const QString text = input.trimmed();
    if (text.isEmpty())
        return d->takeEmpty(error);
    Answer answer;
    if (!d->readTyped(d->parameters.at(d->current), text, &answer, error))
        return false;
    return d->accept(answer, error);
}

// Works out what a picked point would answer without recording anything. It repeats the tests of
// asking() because the public const call comes here directly, and it cannot end the session as
// asking() does. For a distance with the last point at 0,0, picking 3,4 gives 5.
bool PromptSessionImpl::pickAnswer(const QPointF& point, Answer* answer, QString* error, bool withText) const
{
    if (current < 0 || !parameters.at(current).parameter)
        return refuse(error, PromptSession::tr("No parameter is asked"));
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return refuse(error, PromptInput::notFiniteMessage());
    const Asked& asked = parameters.at(current);
    answer->luid = asked.luid;
    answer->type = asked.type;
    // Cleared because the caller's answer may hold something from before.
    answer->keyword.clear();
    answer->text.clear();
    if (asked.type == Parameter::Point) {
        answer->value = point;
        if (withText)
            answer->text = PromptInput::pointText(point);
        return true;
    }
    if (asked.type != Parameter::Distance && asked.type != Parameter::Angle)
        return refuse(error, PromptSession::tr("This parameter takes no point"));
    double value = 0;
    QString message;
    const Status status = asked.type == Parameter::Distance ? PromptInput::distanceTo(point, place(), &value, &message)
                                                            : PromptInput::angleTo(point, place(), &value, &message);
    if (status != Status::Ok)
        return refuse(error, message);
    answer->value = value;
    if (withText)
        answer->text = PromptInput::numberText(value);
    return true;
}

bool PromptSession::pick(const QPointF& point, QString* error)
{
    if (!d->asking(error))
        return false;
    Answer answer;
    if (!d->pickAnswer(point, &answer, error))
        return false;
    return d->accept(answer, error);
}

bool PromptSession::pickAnswer(const QPointF& point, Answer* answer, QString* error) const
{
    // Filled apart from the caller's answer, which thus stays unchanged on a refusal and may be
    // null when only the verdict is wanted.
    Answer picked;
    if (!d->pickAnswer(point, &picked, error))
        return false;
    if (answer)
        *answer = picked;
    return true;
}

// Takes a value that needs no reading. text, when given, becomes the recorded text and must pass
// the same check as typed input.
bool PromptSession::answer(const QVariant& value, const QString& text, QString* error)
{
    if (!d->asking(error))
        return false;
    const PromptSessionImpl::Asked& asked = d->parameters.at(d->current);
    const QString fault = PromptInput::screen(text);
    if (!fault.isEmpty())
        return d->refuse(error, fault);
    const QString unfit = PromptSession::tr("The value does not fit a %1 parameter")
                              .arg(QLatin1String(Parameter::typ2Str(asked.type)));
    Answer given;
    // A string that names a keyword exactly in its written form counts as that keyword for every
    // type; translated words and abbreviations are not tried here.
    const int keyword = value.userType() == QMetaType::QString ? exactKeyword(asked.keywords, value.toString()) : -1;
    if (keyword >= 0) {
        given = keywordAnswer(asked.keywords.at(keyword));
    } else if (takesKeywordsOnly(asked.type)) {
        return d->refuse(error, unfit);
    } else if (isScalar(asked.type)) {
        // Only true numeric kinds pass. A string such as "5" would convert to a double but is
        // refused; feed() is the way for text.
        const int kind = value.userType();
        bool ok = kind == QMetaType::Double || kind == QMetaType::Float || kind == QMetaType::Int
            || kind == QMetaType::LongLong || kind == QMetaType::UInt || kind == QMetaType::ULongLong;
        const double number = ok ? value.toDouble(&ok) : 0;
        if (!ok || !std::isfinite(number) || (asked.type == Parameter::Distance && number < 0))
            return d->refuse(error, unfit);
        given.value = number;
        given.text = PromptInput::numberText(number);
    } else if (asked.type == Parameter::Point) {
        // The kind has to be tested as well, because toPointF() yields 0,0 for a value that holds
        // no point, and that would pass as finite.
        const int kind = value.userType();
        const QPointF point = value.toPointF();
        if ((kind != QMetaType::QPointF && kind != QMetaType::QPoint) || !std::isfinite(point.x())
            || !std::isfinite(point.y()))
            return d->refuse(error, unfit);
        given.value = point;
        given.text = PromptInput::pointText(point);
    } else if (asked.type == Parameter::String) {
        if (!value.canConvert<QString>())
            return d->refuse(error, unfit);
        given.value = value.toString();
        given.text = given.value.toString();
    } else {
        // The value is taken as it is and no text can be made from it, so the caller must supply
        // one or the answer is refused below.
        given.value = value;
    }
    // Replaces only the text; the value and the keyword stay as found above.
    if (!text.isEmpty())
        given.text = text;
    if (given.text.isEmpty())
        return d->refuse(error, PromptSession::tr("The answer needs a text"));
    return d->accept(given, error);
}

void PromptSession::cancel()
{
    if (d->state == PromptSessionImpl::State::Waiting || d->state == PromptSessionImpl::State::Active)
        d->end(PromptSessionImpl::State::Cancelled, false);
}

void PromptSession::finish()
{
    if (d->state == PromptSessionImpl::State::Waiting || d->state == PromptSessionImpl::State::Active)
        d->end(PromptSessionImpl::State::Finished, false);
}

bool PromptSession::back()
{
    return d->takeBack();
}

QList<PromptSession::Answer> PromptSession::answers() const
{
    return d->answers;
}

// The command name, then one text for each answer still standing. A default taken by an empty
// input appears as its text; the empty line at the end is added only when an empty input finished
// the session.
QStringList PromptSession::transcript() const
{
    QStringList lines{d->name};
    for (const Answer& answer : d->answers)
        lines.append(answer.text);
    if (d->endedByEmptyInput)
        lines.append(QString());
    return lines;
}

// May be called before or during the session. The prompt is compared before and after, so
// listeners hear of it only when the visible text changes; while nothing is asked both are empty
// and no notice is sent.
void PromptSession::setDefaults(const QList<Answer>& earlier)
{
    const QString before = prompt();
    d->defaults.clear();
    for (const Answer& answer : earlier) {
        // The last answer to a luid is its default.
        auto same = std::find_if(d->defaults.begin(), d->defaults.end(),
                                 [&answer](const Answer& given) { return given.luid == answer.luid; });
        if (same != d->defaults.end())
            *same = answer;
        else
            d->defaults.append(answer);
    }
    // Must happen before the prompt is read again, or the cached text with the old default would
    // come back and no change would be seen.
    for (const PromptSessionImpl::Asked& asked : std::as_const(d->parameters))
        asked.promptMade = false;
    const QString after = prompt();
    if (after != before) {
        if (d->observer)
            d->observer->sessionPromptChanged(this, after);
        Q_EMIT promptChanged(after);
    }
}

bool PromptSession::hasLastPoint() const
{
    return d->hasLast;
}

QPointF PromptSession::lastPoint() const
{
    return d->hasLast ? d->last : QPointF();
}

// A point that is not finite is ignored and the former one kept. The point set here is not a step
// of its own: taking back an earlier answer replaces it with the one from before that answer.
void PromptSession::setLastPoint(const QPointF& point)
{
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return;
    d->hasLast = true;
    d->last = point;
}

// Sends no notice; the position is only kept for place(), which hands it to the readers so that a
// bare distance has a direction.
void PromptSession::setCursor(const QPointF& point)
{
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return;
    d->hasCursor = true;
    d->cursor = point;
}

// Asked only for types that are not numbers, distances, angles, points, strings or keyword-only.
// Without one, typed text for such a parameter can only name a keyword.
void PromptSession::setResolver(Resolver resolver)
{
    d->resolver = std::move(resolver);
}

void PromptSession::setValidator(Validator validator)
{
    d->validator = std::move(validator);
}

} // namespace KALDOR::VELT::Cs
