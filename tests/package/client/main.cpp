#include <Cs/Cs.h>
#include <Cs/Command.h>
#include <Cs/CommandInvoker.h>
#include <Cs/CommandPipe.h>
#include <VELT/Base.h>

#include <QCoreApplication>

#include <cstdio>

using namespace KALDOR::VELT::Cs;

namespace {
// Deletable, so the pipe destroys it after the run.
class Hello : public Command
{
public:
    Hello() : Command(QStringLiteral("hello")) {}
    bool deletable() const override { return true; }
    void execute() override { std::printf("client ran %s\n", qPrintable(objectName())); }
};
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CommandInvoker invoker;
    CommandPipe* pipe = invoker.commandPipe(2);
    if (!pipe || !pipe->postCommand(new Hello))
        return 1;
    if (!invoker.invoke())
        return 2;
    const int answer = invoker.runOnWorkThread(new Runnable([] { return 42; }));
    return answer == 42 && !invoker.invoke() ? 0 : 3;
}
