// Registers a few commands and a factory, posts commands into the pipes of an
// invoker guarded by an escaper, and drives the invoker until nothing runs,
// printing each step.

#include "ProgramArguments.h"

#include <Cs/Command.h>
#include <Cs/CommandFactory.h>
#include <Cs/CommandInvoker.h>
#include <Cs/CommandManager.h>
#include <Cs/CommandPipe.h>
#include <Cs/Escaper.h>
#include <Cs/EscaperPipe.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include <cstdio>

using namespace KALDOR::VELT::Cs;

namespace {

void say(const QString& line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

// Prints its name when it runs; `done` is raised afterwards.
class PrintCommand : public Command
{
public:
    PrintCommand(const QString& name, bool deletable, bool* done = nullptr)
        : Command(name), m_deletable(deletable), m_done(done)
    {
    }

    bool deletable() const override { return m_deletable; }
    void execute() override
    {
        say(QStringLiteral("  run   %1").arg(objectName()));
        if (m_done)
            *m_done = true;
    }

private:
    bool m_deletable;
    bool* m_done;
};

// Makes a throw-away command for every "draw_*" and "unsafe_*" name.
class OnDemandFactory : public CommandFactory
{
public:
    Command* createCommand(const QString& name) override
    {
        if (!name.startsWith(QLatin1String("draw_")) && !name.startsWith(QLatin1String("unsafe_")))
            return nullptr;
        return new PrintCommand(name, true);
    }
};

// Drops "unsafe_*" commands and holds "save" until a document is open.
class DocumentEscaper : public Escaper
{
public:
    explicit DocumentEscaper(const bool* opened) : m_opened(opened) {}

    int escape(int pipeId, Command* command) override
    {
        const QString name = command->objectName();
        int answer = Run;
        if (name.startsWith(QLatin1String("unsafe_")))
            answer = Drop;
        else if (name == QLatin1String("save") && !*m_opened)
            answer = m_held.contains(name) ? 3 : Hold;
        if (answer == Hold)
            m_held << name;
        static const char* const words[] = {"drop", "run", "hold", "wait"};
        say(QStringLiteral("  ask   pipe %1 %2: %3")
                .arg(pipeId)
                .arg(name, QString::fromLatin1(words[answer])));
        return answer;
    }

private:
    const bool* m_opened;
    QStringList m_held;
};

QStringList heads(const CommandInvoker& invoker)
{
    QStringList names;
    for (int i = 0; CommandPipe* pipe = invoker.commandPipe(i); ++i) {
        QString name;
        names << (pipe->topCommand(name) ? name : QString());
    }
    return names;
}

// The walk takes no option of its own: only --help and --version.
void readCommandLine()
{
    QCoreApplication::setApplicationName(QStringLiteral("csexample"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CSEXAMPLE_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A walk through the command core: a registry of commands and a factory, the pipes of an "
                       "invoker under an escaper, and work handed between threads. Prints each step."));
    parser.addHelpOption();
    parser.addVersionOption();
    processCommandLine(parser);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    readCommandLine();

    bool opened = false;
    PrintCommand open(QStringLiteral("open"), false, &opened);
    PrintCommand save(QStringLiteral("save"), false);
    OnDemandFactory onDemand;
    CommandManager manager;
    manager.attachCommand(&open);
    manager.attachCommand(&save);
    manager.attachCommandFactory(&onDemand);

    CommandInvoker invoker;
    DocumentEscaper escaper(&opened);
    invoker.escaperPipe(0)->postEscaper(&escaper);

    // Commands made on demand are deletable: the pipes destroy them.
    const struct
    {
        int pipe;
        const char* name;
    } posts[] = {{1, "save"}, {0, "draw_line"}, {2, "open"}, {0, "unsafe_format"}, {3, "draw_circle"}, {4, "zoom"}};
    for (const auto& post : posts) {
        const QString name = QString::fromLatin1(post.name);
        Command* command = manager.command(name);
        if (!command) {
            say(QStringLiteral("post  %1: no such command").arg(name));
            continue;
        }
        invoker.commandPipe(post.pipe)->postCommand(command);
        say(QStringLiteral("post  pipe %1 %2").arg(post.pipe).arg(name));
    }

    // Keep going while something runs or some pipe moves (a drop or a hold).
    int round = 0;
    for (;;) {
        const QStringList before = heads(invoker);
        say(QStringLiteral("invoke %1").arg(++round));
        const bool ran = invoker.invoke();
        if (!ran && heads(invoker) == before)
            break;
    }
    say(QStringLiteral("nothing left to run after %1 rounds").arg(round));

    // Work on a pool thread that hands a piece back to this thread.
    const int total = invoker.runOnWorkThread(new Runnable([&invoker] {
        const int piece = invoker.runOnMainThread(new Runnable([] {
            say(QStringLiteral("  main thread piece runs on the main thread: %1")
                    .arg(QThread::currentThread() == qApp->thread() ? QStringLiteral("yes") : QStringLiteral("no")));
            return 40;
        }));
        return piece + 2;
    }));
    say(QStringLiteral("work thread result %1").arg(total));
    return 0;
}
