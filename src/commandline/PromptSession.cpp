#include <Cs/PromptSession.h>

#include "commandline/PromptSessionImpl.h"

#include <muParser.h>

namespace KALDOR::VELT::Cs {

PromptSession::PromptSession(const Template* commandTemplate, QObject* parent)
    : QObject(parent)
    , d(new PromptSessionImpl(this, commandTemplate))
{
}

PromptSession::~PromptSession()
{
    delete d;
}

const Template* PromptSession::commandTemplate() const { return d->tpl.data(); }
void PromptSession::start() {}
const Parameter* PromptSession::parameter() const { return nullptr; }
QString PromptSession::prompt() const { return {}; }
QStringList PromptSession::keywords() const { return {}; }
bool PromptSession::isActive() const { return false; }
bool PromptSession::isFinished() const { return false; }
bool PromptSession::isCancelled() const { return false; }
bool PromptSession::feed(const QString&, QString*) { return false; }
bool PromptSession::pick(const QPointF&, QString*) { return false; }
bool PromptSession::answer(const QVariant&, const QString&, QString*) { return false; }
void PromptSession::cancel() {}
void PromptSession::finish() {}
bool PromptSession::back() { return false; }
QList<PromptSession::Answer> PromptSession::answers() const { return d->answers; }
QStringList PromptSession::transcript() const { return {}; }
void PromptSession::setDefaults(const QList<Answer>&) {}
bool PromptSession::hasLastPoint() const { return false; }
QPointF PromptSession::lastPoint() const { return {}; }
void PromptSession::setLastPoint(const QPointF&) {}
void PromptSession::setCursor(const QPointF&) {}
void PromptSession::setResolver(Resolver resolver) { d->resolver = std::move(resolver); }

} // namespace KALDOR::VELT::Cs
