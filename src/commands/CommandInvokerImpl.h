#pragma once

#include "Impl.h"

#include <QList>

QT_BEGIN_NAMESPACE
class QEventLoop;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

class CommandInvoker;
class CommandPipe;
class EscaperPipe;
class Runnable;

class CommandInvokerImpl : public Impl<CommandInvoker>
{
public:
    explicit CommandInvokerImpl(CommandInvoker* q) : q(q) {}

    // Runs the work and stores its result; empty work returns 0.
    static int run(Runnable* runnable);

    CommandInvoker* q;
    QList<QEventLoop*>* eventLoops = nullptr; // the caller's
    QList<CommandPipe*> commandPipes;         // owned, index = id
    QList<EscaperPipe*> escaperPipes;         // owned
    bool invokeEnabled = true;
    bool escapeEnabled = true;
    bool invokeSucceed = false;
};

} // namespace KALDOR::VELT::Cs
