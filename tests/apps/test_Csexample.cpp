// csexample run as a process: its command line and its walk.

#include "QtPrinters.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

namespace {

// Takes no working directory, so the program runs in that of the tests.
ToolRun csexample(const QStringList& arguments)
{
    return runTool(QStringLiteral(CSEXAMPLE_PATH), arguments);
}

} // namespace

TEST(CsExample, HelpPrintsUsageAndRunsNothing)
{
    const ToolRun run = csexample({QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.err);
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage:"))) << qPrintable(run.out);
    // A walk started in spite of --help would print its steps after the usage text; this looks for
    // a word of them.
    EXPECT_FALSE(run.out.contains(QStringLiteral("post"))) << qPrintable(run.out);
}

TEST(CsExample, UnknownOptionOrArgumentIsAUsageError)
{
    // A long option, a short one and a plain word, each refused before anything reaches standard
    // output.
    for (const QString& argument : {QStringLiteral("--bogus"), QStringLiteral("-x"), QStringLiteral("extra")}) {
        SCOPED_TRACE(qPrintable(argument));
        const ToolRun run = csexample({argument});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(QStringLiteral("Usage:"))) << qPrintable(run.err);
        EXPECT_TRUE(run.out.isEmpty()) << qPrintable(run.out);
    }
}

TEST(CsExample, WalkEndsWithTheWorkThreadResult)
{
    const ToolRun run = csexample({});
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.err);
    // The newlines at both ends demand a whole line, so "result 420" would not pass.
    EXPECT_TRUE(run.out.contains(QStringLiteral("\nwork thread result 42\n"))) << qPrintable(run.out);
}
