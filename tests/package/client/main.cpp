/*
 * Posts one command to an invoker's pipe and runs it, then gets an int back from a runnable, and
 * exits with 0 or with the number of the step that failed, 1 to 5. With CLIENT_CATALOGUE defined
 * it first installs a translator and prints the menu text of one loaded action.
 */
#include <Cs/Cs.h>
#include <Cs/Command.h>
#include <Cs/CommandInvoker.h>
#include <Cs/CommandPipe.h>
#include <VELT/Base.h>

#include <QCoreApplication>
#ifdef CLIENT_CATALOGUE
#include <Cs/Action.h>
#include <Cs/ActionPool.h>

#include <QApplication>
#include <QTranslator>
#endif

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
#ifdef CLIENT_CATALOGUE
    // The catalogue the package's velt_cs_add_translations built. Actions
    // need a GUI application; the client shows no window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTranslator catalogue;
    if (!catalogue.load(QStringLiteral(CLIENT_CATALOGUE)) || !QCoreApplication::installTranslator(&catalogue))
        return 4;
    // Loaded after the translator is installed, so that texts translated while loading can come
    // from the catalogue.
    ActionPool pool;
    if (!pool.load(QStringLiteral(CLIENT_ACTIONS)))
        return 5;
    std::printf("client menu %s\n", qPrintable(pool.action(QStringLiteral("ID_HELLO"))->menuText()));
#else
    QCoreApplication app(argc, argv);
#endif
    CommandInvoker invoker;
    CommandPipe* pipe = invoker.commandPipe(2);
    if (!pipe || !pipe->postCommand(new Hello))
        return 1;
    if (!invoker.invoke())
        return 2;
    const int answer = invoker.runOnWorkThread(new Runnable([] { return 42; }));
    // The second invoke() has to return false, as nothing was posted since the first; a true gives
    // 3 even when the answer is 42.
    return answer == 42 && !invoker.invoke() ? 0 : 3;
}
