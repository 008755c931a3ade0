#include <Cs/TemplateCommand.h>

#include "commandline/TemplateCommandImpl.h"

namespace KALDOR::VELT::Cs {

const PromptSession::Answer* TemplateCommandImpl::last(int luid) const
{
    for (auto it = answers.crbegin(); it != answers.crend(); ++it) {
        if (it->luid == luid)
            return &*it;
    }
    return nullptr;
}

TemplateCommand::TemplateCommand(const QString& name) : Command(name), d(new TemplateCommandImpl(this)) {}

TemplateCommand::~TemplateCommand()
{
    delete d;
}

QList<PromptSession::Answer> TemplateCommand::answers() const
{
    return d->answers;
}

void TemplateCommand::setAnswers(const QList<PromptSession::Answer>& answers)
{
    d->answers = answers;
}

bool TemplateCommand::has(int luid) const
{
    return d->last(luid) != nullptr;
}

QVariant TemplateCommand::value(int luid) const
{
    const PromptSession::Answer* answer = d->last(luid);
    return answer ? answer->value : QVariant();
}

QPointF TemplateCommand::point(int luid) const
{
    const PromptSession::Answer* answer = d->last(luid);
    if (!answer || !answer->keyword.isEmpty() || answer->value.userType() != QMetaType::QPointF)
        return QPointF();
    return answer->value.toPointF();
}

double TemplateCommand::number(int luid) const
{
    const PromptSession::Answer* answer = d->last(luid);
    if (!answer || !answer->keyword.isEmpty() || answer->value.userType() != QMetaType::Double)
        return 0;
    return answer->value.toDouble();
}

QString TemplateCommand::keyword(int luid) const
{
    const PromptSession::Answer* answer = d->last(luid);
    return answer ? answer->keyword : QString();
}

QString TemplateCommand::text(int luid) const
{
    const PromptSession::Answer* answer = d->last(luid);
    return answer ? answer->text : QString();
}

QList<QPointF> TemplateCommand::points(int luid) const
{
    QList<QPointF> points;
    for (const PromptSession::Answer& answer : qAsConst(d->answers)) {
        if (answer.luid == luid && answer.keyword.isEmpty() && answer.value.userType() == QMetaType::QPointF)
            points.append(answer.value.toPointF());
    }
    return points;
}

void TemplateCommand::setLastPoint(const QPointF& point)
{
    d->hasLastPoint = true;
    d->lastPoint = point;
}

bool TemplateCommand::hasLastPoint() const
{
    return d->hasLastPoint;
}

QPointF TemplateCommand::lastPoint() const
{
    return d->hasLastPoint ? d->lastPoint : QPointF();
}

void TemplateCommand::finishSession()
{
    d->finishAsked = true;
}

void TemplateCommand::clearLastPoint()
{
    d->hasLastPoint = false;
    d->lastPoint = QPointF();
}

bool TemplateCommand::deletable() const
{
    return true;
}

bool TemplateCommand::validate(const PromptSession::Answer&, QString*) const
{
    return true;
}

void TemplateCommand::step() {}

void TemplateCommand::stepBack() {}

QPainterPath TemplateCommand::preview(const PromptSession::Answer&) const
{
    return QPainterPath();
}

void TemplateCommand::undo() {}

void TemplateCommand::redo()
{
    execute();
}

} // namespace KALDOR::VELT::Cs
