// A save that cannot complete must leave the file it would replace as it was,
// and a save that completes must not pull the old contents away from a reader
// that still has the file open.
#include "Isolated.h"
#include "QtPrinters.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/FileError.h>
#include <Cs/ShortcutScheme.h>
#include <Cs/TemplateTools.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QKeySequence>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace KALDOR::VELT::Cs;
using Reliability::ChildResult;
using Reliability::runIsolated;

namespace {

struct Saver
{
    const char* name;
    const char* fileName;
    // Writes a file of `entries` entries to `path`, its fault to `error`.
    bool (*save)(const QString& path, int entries, FileError* error);
};

bool saveActions(const QString& path, int entries, FileError* error)
{
    ActionPool pool;
    for (int i = 0; i < entries; ++i) {
        Action* action = pool.insertAction(QStringLiteral("ID_ACTION_%1").arg(i));
        action->setScript(QStringLiteral("command%1").arg(i));
        action->setHint(QStringLiteral("A hint long enough to make the file grow quickly %1").arg(i));
    }
    return error ? pool.save(path, error) : pool.save(path);
}

bool saveMap(const QString& path, int entries, FileError* error)
{
    QHash<QString, QString> map;
    for (int i = 0; i < entries; ++i)
        map.insert(QStringLiteral("template_name_%1").arg(i), QStringLiteral("/d/templates_file_%1.tcmd").arg(i));
    TemplateTools tools;
    return tools.saveMap(path, map, error);
}

bool saveShortcuts(const QString& path, int entries, FileError* error)
{
    ShortcutScheme scheme;
    for (int i = 0; i < entries; ++i)
        scheme.setShortcut(QStringLiteral("ID_ACTION_WITH_A_LONG_NAME_%1").arg(i), QKeySequence(QStringLiteral("Ctrl+K, Ctrl+%1").arg(i % 10)));
    return error ? scheme.save(path, error) : scheme.save(path);
}

const Saver savers[] = {
    {"ActionFile", "actions.vcui", saveActions},
    {"MapFile", ".map", saveMap},
    {"ShortcutFile", "keys.vkeys", saveShortcuts},
};

// What a save that failed reports: "refused: " with the fault's kind, file
// and message.
QByteArray refusal(const FileError& error)
{
    return QByteArray("refused: ") + (error.kind == FileError::WriteError ? "write error" : "other error") + " of "
        + error.fileName.toUtf8() + ": " + error.message.toUtf8();
}

// Both sizes matter: a small file sits in the write buffer until the file is
// closed, so only the last flush can fail; a large one fails in mid-write.
struct Size
{
    const char* name;
    int entries;
};
const Size sizes[] = {{"Buffered", 20}, {"Streamed", 2000}};

const QByteArray OldContents = "<previous contents, which must survive>\n";

class NothingLost : public ::testing::TestWithParam<std::tuple<std::size_t, std::size_t>>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QString::fromLatin1(saver().fileName));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(OldContents);
    }

    const Saver& saver() const { return savers[std::get<0>(GetParam())]; }
    int entries() const { return sizes[std::get<1>(GetParam())].entries; }

    QByteArray contents() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // Whatever a failed save left behind beside the file.
    QStringList strays() const
    {
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeAll(QString::fromLatin1(saver().fileName));
        return names;
    }

    QTemporaryDir dir;
    QString path;
};

TEST_P(NothingLost, FullDiskKeepsThePreviousFile)
{
    // A file size limit fails writes as a full disk does (EFBIG instead of
    // ENOSPC); it is set in a child so that the test program keeps its own.
    const ChildResult child = runIsolated([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit = {rlim_t(OldContents.size()) + 64, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        return QByteArray(saver().save(path, entries(), nullptr) ? "saved" : "refused");
    });
    ASSERT_TRUE(child.exitedCleanly) << "status " << child.status;
    EXPECT_EQ(child.report, QByteArray("refused"));
    EXPECT_EQ(contents(), OldContents);
    EXPECT_TRUE(strays().isEmpty()) << strays().join(QLatin1Char(' ')).toStdString();
}

TEST_P(NothingLost, FullDiskSaysWhy)
{
    // The temporary file is made; writing it fails.
    const ChildResult child = runIsolated([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit = {rlim_t(OldContents.size()) + 64, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        FileError error;
        return saver().save(path, entries(), &error) ? QByteArray("saved") : refusal(error);
    });
    ASSERT_TRUE(child.exitedCleanly) << "status " << child.status;
    EXPECT_EQ(child.report, QByteArray("refused: write error of ") + path.toUtf8() + ": " + QByteArray(std::strerror(EFBIG)));
    EXPECT_EQ(contents(), OldContents);
}

TEST_P(NothingLost, ReadOnlyDirectoryKeepsThePreviousFile)
{
    // Permission bits do not stop root, so root saves as "nobody" in a child.
    // The file itself stays writable: only the directory refuses.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    const ChildResult child = runIsolated([&] {
        // Only the effective user changes, so that the child can become root
        // again for its leak check: the sanitizer reads its suppressions file
        // then, and the checkout holding it may be readable by root alone.
        const bool asRoot = ::geteuid() == 0;
        if (asRoot && (::setegid(65534) != 0 || ::seteuid(65534) != 0))
            return QByteArray("cannot drop root");
        FileError error;
        const bool saved = saver().save(path, entries(), &error);
        if (asRoot) {
            if (::seteuid(0) != 0 || ::setegid(0) != 0)
                return QByteArray("cannot become root again");
            // A change of user makes the process undumpable, which keeps
            // LeakSanitizer from inspecting it.
            ::prctl(PR_SET_DUMPABLE, 1);
        }
        return saved ? QByteArray("saved") : refusal(error);
    });
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    ASSERT_TRUE(child.exitedCleanly) << "status " << child.status;
    // The temporary file cannot be made beside the old one.
    EXPECT_EQ(child.report, QByteArray("refused: write error of ") + path.toUtf8() + ": " + QByteArray(std::strerror(EACCES)));
    EXPECT_EQ(contents(), OldContents);
    EXPECT_TRUE(strays().isEmpty()) << strays().join(QLatin1Char(' ')).toStdString();
}

TEST_P(NothingLost, ReaderHoldingTheFileKeepsWhatItOpened)
{
    // Another process opens the file, waits until the save is done, then
    // reads through its descriptor from the start.
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    QFile held(path);
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    const int fd = held.handle();
    const auto readHeld = [&] {
        ::close(go[1]);
        char byte;
        (void)!::read(go[0], &byte, 1);
        QByteArray seen(4096, '\0');
        const ssize_t n = ::pread(fd, seen.data(), size_t(seen.size()), 0);
        seen.truncate(n < 0 ? 0 : int(n));
        return seen;
    };
    // The child must run while the parent saves, so it is started first and
    // collected after; runIsolated would wait for it at once.
    const pid_t holder = ::fork();
    if (holder == 0) {
        const QByteArray seen = readHeld();
        const bool same = seen == OldContents;
        ::_exit(same ? 0 : 1);
    }
    ASSERT_GT(holder, 0);
    ::close(go[0]);
    held.close(); // the holder keeps its own copy of the descriptor

    const bool saved = saver().save(path, entries(), nullptr);
    ::close(go[1]); // lets the holder read
    int status = 0;
    ::waitpid(holder, &status, 0);

    EXPECT_TRUE(saved);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the holder did not see the previous contents through its open file";
    EXPECT_NE(contents(), OldContents);
    EXPECT_TRUE(strays().isEmpty()) << strays().join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Savers, NothingLost,
                         ::testing::Combine(::testing::Range<std::size_t>(0, std::size(savers)),
                                            ::testing::Range<std::size_t>(0, std::size(sizes))),
                         [](const ::testing::TestParamInfo<std::tuple<std::size_t, std::size_t>>& info) {
                             return std::string(savers[std::get<0>(info.param)].name) + "_"
                                 + sizes[std::get<1>(info.param)].name;
                         });

} // namespace
