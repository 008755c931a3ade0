#include <VELT/Base.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using KALDOR::VELT::Ap::Base;
using KALDOR::VELT::Ap::Function;
namespace General = KALDOR::VELT::Ap::General;

namespace {
QString shout(const char* text)
{
    return QString::fromLatin1(text).toUpper();
}
} // namespace

TEST(Base, FunctionTableStartsEmptyAndNullRemoves)
{
    Base* base = Base::instance();
    EXPECT_EQ(base, Base::instance());
    EXPECT_EQ(base->function(Function::TextFromHost), nullptr);
    EXPECT_EQ(base->function(241), nullptr);

    base->setFunction(240, reinterpret_cast<void*>(&shout));
    EXPECT_EQ(base->function(240), reinterpret_cast<void*>(&shout));
    base->setFunction(240, nullptr);
    EXPECT_EQ(base->function(240), nullptr);
}

TEST(General, NamesAndLabelsNestAndAreJournalledOnlyWhenAskedTo)
{
    EXPECT_FALSE(General::isJournalEnabled());
    EsGeneralAttachName("unrecorded");
    EsGeneralDetachName("unrecorded");
    EXPECT_TRUE(General::journal().empty());

    General::setJournalEnabled(true);
    General::clearJournal();
    EsGeneralAttachName("outer");
    EsGeneralAttachLabel(0);
    EsGeneralAttachName("inner");
    EXPECT_EQ(General::names(), (std::vector<std::string>{"outer", "inner"}));
    EsGeneralDetachName("inner");
    EsGeneralDetachLabel(0);
    EsGeneralDetachName("outer");
    EXPECT_TRUE(General::names().empty());
    EXPECT_TRUE(General::labels().empty());
    EXPECT_EQ(General::journal(),
              (std::vector<std::string>{"attachName outer", "attachLabel 0", "attachName inner",
                                        "detachName inner", "detachLabel 0", "detachName outer"}));
    General::setJournalEnabled(false);
}

TEST(ErrorFlush, ExecResultFollowsWorkAndReports)
{
    struct Case
    {
        const char* name;
        int workResult;
        bool report;
        bool expectFailure;
    };
    const Case cases[] = {
        {"clean", 0, false, false},
        {"work failed", 3, false, true},
        {"error reported", 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VxEs::ErrorFlush flush(VxEs::Mode(0), "label");
        const int result = flush.exec([&](bool) {
            if (c.report)
                VxEs::ErrorFlush::report("boom");
            return c.workResult;
        });
        EXPECT_EQ(result != 0, c.expectFailure);
        EXPECT_EQ(flush.text(), "label");
    }
}

TEST(ErrorFlush, ReportGoesToInnermostExec)
{
    VxEs::ErrorFlush outer(VxEs::Mode(0), "outer");
    int innerResult = -1;
    const int outerResult = outer.exec([&](bool) {
        VxEs::ErrorFlush inner(VxEs::Mode(0), "inner");
        innerResult = inner.exec([](bool) {
            VxEs::ErrorFlush::report("inner fault");
            return 0;
        });
        return 0;
    });
    EXPECT_NE(innerResult, 0);
    EXPECT_EQ(outerResult, 0);
    EXPECT_EQ(VxEs::ErrorFlush::lastMessage(), "inner fault");
}

TEST(Utility, LsListsMatchingFilesAsOpenablePaths)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"b.tcmd", "a.tcmd", "c.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QDir(dir.path()).mkdir(QStringLiteral("sub.tcmd"));

    std::vector<std::string> names;
    EXPECT_TRUE(VxCu::Utility::Ls(QFile::encodeName(dir.path()).constData(), names, 2, true, "*.tcmd"));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(QString::fromStdString(names[0]), dir.filePath(QStringLiteral("a.tcmd")));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(names[1])));

    names.clear();
    EXPECT_FALSE(VxCu::Utility::Ls("/no/such/dir", names, 2, true, "*.tcmd"));
    EXPECT_TRUE(names.empty());
}
