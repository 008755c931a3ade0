#include "Recorders.h"
#include "QtPrinters.h"

#include <Cs/CommandFactory.h>
#include <Cs/CommandManager.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Cs::Command;
using Cs::CommandManager;

namespace {

// Answers every name in `names` with a new deletable command; counts calls.
class ListFactory : public Cs::CommandFactory
{
public:
    ListFactory(QStringList names, QStringList* log) : m_names(std::move(names)), m_log(log) {}

    Command* createCommand(const QString& name) override
    {
        ++calls;
        return m_names.contains(name) ? new LoggedCommand(name, m_log, true) : nullptr;
    }

    int calls = 0;

private:
    QStringList m_names;
    QStringList* m_log;
};

class CommandManagerTest : public ::testing::Test
{
protected:
    LoggedCommand* make(const char* name)
    {
        owned.push_back(std::make_unique<LoggedCommand>(QString::fromUtf8(name), &log));
        return owned.back().get();
    }

    QStringList log;
    std::vector<std::unique_ptr<LoggedCommand>> owned;
    CommandManager manager;
};

} // namespace

TEST_F(CommandManagerTest, EmptyManagerFindsNothing)
{
    EXPECT_EQ(manager.command(QStringLiteral("x")), nullptr);
}

TEST_F(CommandManagerTest, RegisteredNamesAreCaseSensitiveAndFirstComeWins)
{
    LoggedCommand* lower = make("line");
    LoggedCommand* upper = make("Line");
    LoggedCommand* twin = make("line");
    EXPECT_TRUE(manager.attachCommand(lower));
    EXPECT_TRUE(manager.attachCommand(upper));
    EXPECT_FALSE(manager.attachCommand(twin));

    EXPECT_EQ(manager.command(QStringLiteral("line")), lower);
    EXPECT_EQ(manager.command(QStringLiteral("Line")), upper);
    EXPECT_EQ(manager.command(QStringLiteral("LINE")), nullptr);
}

TEST_F(CommandManagerTest, DetachErasesByCurrentName)
{
    LoggedCommand* first = make("arc");
    LoggedCommand* sameName = make("arc");
    LoggedCommand* stranger = make("circle");
    ASSERT_TRUE(manager.attachCommand(first));

    EXPECT_FALSE(manager.detachCommand(stranger));
    // The entry goes whichever command carries its name.
    EXPECT_TRUE(manager.detachCommand(sameName));
    EXPECT_EQ(manager.command(QStringLiteral("arc")), nullptr);

    // A rename after attaching leaves the entry under the old name.
    ASSERT_TRUE(manager.attachCommand(first));
    first->setObjectName(QStringLiteral("arc2"));
    EXPECT_FALSE(manager.detachCommand(first));
    EXPECT_EQ(manager.command(QStringLiteral("arc")), first);
    EXPECT_TRUE(log.isEmpty()) << "the manager destroyed a command";
}

TEST_F(CommandManagerTest, RegistryWinsThenFactoriesInAttachOrder)
{
    ListFactory early({QStringLiteral("box"), QStringLiteral("cone")}, &log);
    ListFactory late({QStringLiteral("box"), QStringLiteral("wedge")}, &log);
    LoggedCommand* cone = make("cone");
    ASSERT_TRUE(manager.attachCommand(cone));
    ASSERT_TRUE(manager.attachCommandFactory(&early));
    ASSERT_TRUE(manager.attachCommandFactory(&late));

    EXPECT_EQ(manager.command(QStringLiteral("cone")), cone);
    EXPECT_EQ(early.calls, 0);

    std::unique_ptr<Command> box(manager.command(QStringLiteral("box")));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(early.calls, 1);
    EXPECT_EQ(late.calls, 0) << "a later factory was asked after a hit";

    // Made commands are not registered: every lookup asks again.
    std::unique_ptr<Command> again(manager.command(QStringLiteral("box")));
    EXPECT_NE(again.get(), box.get());
    EXPECT_EQ(early.calls, 2);

    std::unique_ptr<Command> wedge(manager.command(QStringLiteral("wedge")));
    ASSERT_NE(wedge, nullptr);
    EXPECT_EQ(wedge->objectName(), QStringLiteral("wedge"));
    EXPECT_EQ(manager.command(QStringLiteral("torus")), nullptr);

    ASSERT_TRUE(manager.detachCommandFactory(&early));
    const int lateCalls = late.calls;
    std::unique_ptr<Command> fromLate(manager.command(QStringLiteral("box")));
    EXPECT_NE(fromLate, nullptr);
    EXPECT_EQ(late.calls, lateCalls + 1);
}

TEST_F(CommandManagerTest, FactoryAttachAndDetachAreOnce)
{
    ListFactory factory({}, &log);
    EXPECT_TRUE(manager.attachCommandFactory(&factory));
    EXPECT_FALSE(manager.attachCommandFactory(&factory));
    EXPECT_TRUE(manager.detachCommandFactory(&factory));
    EXPECT_FALSE(manager.detachCommandFactory(&factory));
}

TEST_F(CommandManagerTest, NullArgumentsAreRefused)
{
    EXPECT_FALSE(manager.attachCommand(nullptr));
    EXPECT_FALSE(manager.detachCommand(nullptr));
    EXPECT_FALSE(manager.attachCommandFactory(nullptr));
    EXPECT_FALSE(manager.detachCommandFactory(nullptr));
    EXPECT_EQ(manager.command(QString()), nullptr);
}

TEST(CommandManager, DestroyingItLeavesCommandsAndFactoriesAlive)
{
    QStringList log;
    LoggedCommand command(QStringLiteral("keep"), &log, true);
    ListFactory factory({}, &log);
    {
        CommandManager manager;
        manager.attachCommand(&command);
        manager.attachCommandFactory(&factory);
    }
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(command.objectName(), QStringLiteral("keep"));
}
