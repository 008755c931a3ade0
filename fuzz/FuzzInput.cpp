#include "FuzzInput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace VeltFuzz {

namespace {

QString& scratchDir()
{
    static QString dir;
    return dir;
}

void removeScratch()
{
    if (!scratchDir().isEmpty())
        QDir(scratchDir()).removeRecursively();
}

void setUp(int* argc, char*** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    if (int null = ::open("/dev/null", O_WRONLY); null >= 0) {
        std::fflush(stdout);
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: it lives as long as the fuzzing process. Fonts are set
    // up now, not inside the first input (every action makes a QFont).
    new QApplication(*argc, *argv);
    QGuiApplication::font();

    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                    : QDir::tempPath();
    scratchDir() = QStringLiteral("%1/velt-fuzz-%2").arg(base).arg(::getpid());
    QDir().mkpath(scratchDir());
    std::atexit(removeScratch);
}

} // namespace

QString scratchPath(const QString& fileName)
{
    return scratchDir() + QLatin1Char('/') + fileName;
}

void writeFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort(); // the harness itself is broken: stop rather than fuzz nothing
}

} // namespace VeltFuzz

// libFuzzer calls this once before the first input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    VeltFuzz::setUp(argc, argv);
    return 0;
}
