// Files that a hostile or careless third party could hand to each reader. Every
// one is read in a child process, which shows crashes, hangs, leaks and memory
// floods as failures of the case instead of the whole program.
#include "Isolated.h"
#include "QtPrinters.h"
#include "Readers.h"

#include <Cs/CommandLine.h>
#include <Cs/FileError.h>
#include <Cs/Parameter.h>
#include <Cs/PromptSession.h>
#include <Cs/Template.h>
#include <Cs/TemplateTools.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Reliability;

namespace {

const QByteArray Marker = "VELT-MARKER-c41d";
// Generous: the 10 MB cases hold a few copies of their value, in UTF-16.
constexpr qint64 PeakGrowthCeilingKb = 400 * 1024;

// One reader's file and everything a hostile file may point at.
struct Scene
{
    QTemporaryDir inputDir;   // holds the file handed to the reader, and a neighbour
    QTemporaryDir outsideDir; // holds a file no reader may open
    QString input;
    QString neighbour;
    QString outside;

    explicit Scene(const Reader& reader)
        : input(inputDir.filePath(reader.fileName))
        , neighbour(inputDir.filePath(QStringLiteral("neighbour.txt")))
        , outside(outsideDir.filePath(QStringLiteral("secret.txt")))
    {
        for (const QString& path : {neighbour, outside}) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(Marker + '\n');
        }
    }

    QString write(const QByteArray& contents) const
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            ADD_FAILURE() << "cannot write " << input.toStdString();
        return input;
    }
};

enum class Expect { Loads, Refused, Either };

struct HostileCase
{
    const char* name;
    // Lays out the hostile file and gives the path to hand to the reader.
    std::function<QString(const Reader&, const Scene&)> make;
    std::function<Expect(const Reader&)> expect;
    int keptLength = 1; ///< the least length of the longest value kept, when it loads
};

const QByteArray Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

QByteArray inText(const Reader& r, const QByteArray& text, const QByteArray& prolog = Declaration)
{
    return prolog + r.format.textBefore + text + r.format.textAfter;
}

QByteArray inAttribute(const Reader& r, const QByteArray& value)
{
    return Declaration + r.format.attrBefore + value + r.format.attrAfter;
}

QByteArray nested(const Reader& r, int depth, bool closed)
{
    QByteArray xml = Declaration + r.format.nestBefore + QByteArray("<x>").repeated(depth);
    if (closed)
        xml += QByteArray("</x>").repeated(depth) + r.format.nestAfter;
    return xml;
}

QByteArray toUtf16LE(const QByteArray& latin)
{
    QByteArray out("\xff\xfe");
    for (char c : latin)
        out.append(c).append('\0');
    return out;
}

// Ten levels of ten: a hundred million copies of "ha" if anything expanded them.
QByteArray laughingDoctype(const char* root)
{
    QByteArray doctype = "<!DOCTYPE " + QByteArray(root) + " [\n<!ENTITY l0 \"ha\">\n";
    for (int i = 1; i <= 9; ++i)
        doctype += "<!ENTITY l" + QByteArray::number(i) + " \""
            + ("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">\n";
    return doctype + "]>\n";
}

QByteArray rootOf(const Reader& r)
{
    const QByteArray& before = r.format.textBefore;
    const int end = before.indexOf('>');
    const int space = before.indexOf(' ');
    return before.mid(1, (space >= 0 && space < end ? space : end) - 1);
}

QByteArray entityDoctype(const Reader& r, const QByteArray& declarations)
{
    return Declaration + "<!DOCTYPE " + rootOf(r) + " [\n" + declarations + "]>\n";
}

QString symlinkTo(const Scene& s, const QString& target)
{
    if (!QFile::link(target, s.input))
        ADD_FAILURE() << "cannot link " << s.input.toStdString();
    return s.input;
}

Expect refused(const Reader&)
{
    return Expect::Refused;
}
Expect loads(const Reader&)
{
    return Expect::Loads;
}
Expect either(const Reader&)
{
    return Expect::Either;
}

const std::vector<HostileCase>& hostileCases()
{
    static const std::vector<HostileCase> all = {
        {"EmptyFile", [](const Reader&, const Scene& s) { return s.write(QByteArray()); }, refused},
        {"InvalidUtf8InText",
         [](const Reader& r, const Scene& s) { return s.write(inText(r, "ok\xc3\x28\xff\xfe\xc0\x80")); }, refused},
        {"InvalidUtf8InAttribute",
         [](const Reader& r, const Scene& s) { return s.write(inAttribute(r, "ID_\xed\xa0\x80\xf8\x88\x80\x80\x80")); },
         refused},
        {"Latin1DeclaredAsUtf8", [](const Reader& r, const Scene& s) { return s.write(inText(r, "caf\xe9")); },
         refused},
        {"Utf16DeclaredOverSingleBytes",
         [](const Reader& r, const Scene& s) {
             return s.write(inText(r, "text", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"));
         },
         refused},
        {"UnsupportedEncoding",
         [](const Reader& r, const Scene& s) {
             return s.write(inText(r, "text", "<?xml version=\"1.0\" encoding=\"x-no-such-codec\"?>\n"));
         },
         refused},
        {"Utf16BytesDeclaredAsUtf8",
         [](const Reader& r, const Scene& s) { return s.write(toUtf16LE(inText(r, "text"))); }, refused},
        {"HundredThousandNestedClosed",
         [](const Reader& r, const Scene& s) { return s.write(nested(r, 100000, true)); },
         [](const Reader& r) { return r.format.skipsNested ? Expect::Loads : Expect::Refused; }},
        {"HundredThousandNestedOpen",
         [](const Reader& r, const Scene& s) { return s.write(nested(r, 100000, false)); }, refused},
        {"TenMegabyteAttribute",
         [](const Reader& r, const Scene& s) {
             return s.write(inAttribute(r, "ID_" + QByteArray(10 * 1024 * 1024, 'a')));
         },
         loads, 3 + 10 * 1024 * 1024},
        {"BillionLaughsInText",
         [](const Reader& r, const Scene& s) { return s.write(inText(r, "&l9;", Declaration + laughingDoctype(rootOf(r)))); },
         refused},
        {"BillionLaughsInAttribute",
         [](const Reader& r, const Scene& s) {
             return s.write(Declaration + laughingDoctype(rootOf(r)) + r.format.attrBefore + "&l9;"
                            + r.format.attrAfter);
         },
         refused},
        {"ExternalEntityByPath",
         [](const Reader& r, const Scene& s) {
             return s.write(entityDoctype(r, "<!ENTITY e SYSTEM \"" + s.outside.toUtf8() + "\">\n")
                            + r.format.textBefore + "&e;" + r.format.textAfter);
         },
         refused},
        {"ExternalEntityByUrl",
         [](const Reader& r, const Scene& s) {
             return s.write(entityDoctype(r, "<!ENTITY e SYSTEM \"file://" + s.outside.toUtf8() + "\">\n")
                            + r.format.textBefore + "&e;" + r.format.textAfter);
         },
         refused},
        {"ExternalEntityBesideTheFile",
         [](const Reader& r, const Scene& s) {
             return s.write(entityDoctype(r, "<!ENTITY e SYSTEM \"neighbour.txt\">\n") + r.format.textBefore + "&e;"
                            + r.format.textAfter);
         },
         refused},
        {"ExternalEntityInAttribute",
         [](const Reader& r, const Scene& s) {
             return s.write(entityDoctype(r, "<!ENTITY e SYSTEM \"" + s.outside.toUtf8() + "\">\n")
                            + r.format.attrBefore + "&e;" + r.format.attrAfter);
         },
         refused},
        {"ExternalParameterEntity",
         [](const Reader& r, const Scene& s) {
             return s.write(entityDoctype(r, "<!ENTITY % p SYSTEM \"" + s.outside.toUtf8() + "\">\n%p;\n")
                            + r.format.textBefore + "text" + r.format.textAfter);
         },
         either},
        {"ExternalDtd",
         [](const Reader& r, const Scene& s) {
             return s.write(Declaration + "<!DOCTYPE " + rootOf(r) + " SYSTEM \"" + s.outside.toUtf8() + "\">\n"
                            + r.format.textBefore + "text" + r.format.textAfter);
         },
         either},
        {"Directory",
         [](const Reader&, const Scene& s) {
             QDir().mkdir(s.input);
             return s.input;
         },
         refused},
        {"NamedPipeWithoutWriter",
         [](const Reader&, const Scene& s) {
             if (::mkfifo(QFile::encodeName(s.input).constData(), 0600) != 0)
                 ADD_FAILURE() << "mkfifo failed";
             return s.input;
         },
         refused},
        {"SymlinkToNamedPipe",
         [](const Reader&, const Scene& s) {
             const QString fifo = s.inputDir.filePath(QStringLiteral("fifo"));
             ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
             return symlinkTo(s, fifo);
         },
         refused},
        {"DevZero", [](const Reader&, const Scene&) { return QStringLiteral("/dev/zero"); }, refused},
        {"DevUrandom", [](const Reader&, const Scene&) { return QStringLiteral("/dev/urandom"); }, refused},
        {"SymlinkToDevZero", [](const Reader&, const Scene& s) { return symlinkTo(s, QStringLiteral("/dev/zero")); },
         refused},
    };
    return all;
}

// What a child reports back: the verdict, the message, and what it saw.
struct Report
{
    bool ok = false;
    int kind = 0;
    QString message;
    bool markerSeen = false;
    int longestValue = 0;
};

QByteArray encode(const ReadOutcome& outcome)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    bool marker = outcome.error.message.contains(QString::fromLatin1(Marker));
    int longest = 0;
    for (const QString& value : outcome.values) {
        marker = marker || value.contains(QString::fromLatin1(Marker));
        longest = std::max(longest, int(value.size()));
    }
    out << outcome.ok << int(outcome.error.kind) << outcome.error.message.left(300) << marker << longest;
    return bytes;
}

Report decode(const QByteArray& bytes)
{
    Report report;
    QDataStream in(bytes);
    in >> report.ok >> report.kind >> report.message >> report.markerSeen >> report.longestValue;
    return report;
}

// Watches files for being opened, through inotify.
class OpenWatch
{
public:
    OpenWatch()
        : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
    }
    ~OpenWatch() { ::close(fd); }

    void watch(const QString& path) { inotify_add_watch(fd, QFile::encodeName(path).constData(), IN_OPEN | IN_ACCESS); }

    // Each open since the last call: the name inside a watched directory, or
    // "" for a watched file itself.
    QStringList opened()
    {
        QStringList names;
        alignas(inotify_event) char buffer[8192];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->mask & (IN_OPEN | IN_ACCESS))
                    names << QString::fromLocal8Bit(event->len ? event->name : "");
                p += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int fd;
};

using Param = std::tuple<std::size_t, std::size_t>; // hostile case, reader

class HostileFile : public ::testing::TestWithParam<Param>
{
public:
    // Fonts are set up once here rather than in every child (each action
    // makes a QFont).
    static void SetUpTestSuite() { QGuiApplication::font(); }
};

TEST_P(HostileFile, IsReadSafely)
{
    const HostileCase& hostile = hostileCases()[std::get<0>(GetParam())];
    const Reader& reader = readers()[std::get<1>(GetParam())];
    Scene scene(reader);
    ASSERT_TRUE(scene.inputDir.isValid() && scene.outsideDir.isValid());
    const QString path = hostile.make(reader, scene);

    OpenWatch secret;
    secret.watch(scene.outside);
    OpenWatch neighbours;
    neighbours.watch(scene.inputDir.path());

    const ChildResult child = runIsolated([&] { return encode(reader.read(path)); }, 10000);
    ASSERT_FALSE(child.timedOut) << "the reader hung on " << path.toStdString();
    ASSERT_TRUE(child.exitedCleanly) << "the reader crashed, leaked or tripped a sanitizer (status "
                                     << child.status << ")";
    EXPECT_LT(child.peakGrowthKb, PeakGrowthCeilingKb);

    const Report report = decode(child.report);
    switch (hostile.expect(reader)) {
    case Expect::Loads:
        EXPECT_TRUE(report.ok) << report.message.toStdString();
        if (reader.keepsValues)
            EXPECT_GE(report.longestValue, hostile.keptLength);
        break;
    case Expect::Refused:
        EXPECT_FALSE(report.ok);
        break;
    case Expect::Either:
        break;
    }
    if (!report.ok) {
        EXPECT_NE(report.kind, int(KALDOR::VELT::Cs::FileError::NoError));
        EXPECT_FALSE(report.message.isEmpty());
    }
    EXPECT_FALSE(report.markerSeen) << "text of a file outside the named one reached the reader";

    // Nothing but the named file may have been opened: neither the file
    // outside nor anything beside it (the directory itself is opened to
    // list it, or as the input of the "Directory" case).
    EXPECT_TRUE(secret.opened().isEmpty()) << "the file outside was opened";
    QStringList opened = neighbours.opened();
    opened.removeAll(reader.fileName);
    opened.removeAll(QStringLiteral("fifo"));
    opened.removeAll(QString());
    EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();
}

std::string caseName(const ::testing::TestParamInfo<Param>& info)
{
    return std::string(hostileCases()[std::get<0>(info.param)].name) + "_" + readers()[std::get<1>(info.param)].name;
}

INSTANTIATE_TEST_SUITE_P(AllReaders, HostileFile,
                         ::testing::Combine(::testing::Range<std::size_t>(0, hostileCases().size()),
                                            ::testing::Range<std::size_t>(0, readers().size())),
                         caseName);

} // namespace

namespace {

class TruncatedFile : public ::testing::TestWithParam<std::size_t>
{
};

// A valid file cut short anywhere before the end of its root element is
// refused with a position, whatever the cut breaks: a name, an entity, a
// multi-byte character, a comment.
TEST_P(TruncatedFile, IsRefusedAtEveryCut)
{
    const Reader& reader = readers()[GetParam()];
    QFile fixture(QStringLiteral(VELT_TEST_DATA "/") + reader.fixture);
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray whole = fixture.readAll();
    QTemporaryDir dir;
    const QString path = dir.filePath(reader.fileName);

    auto readCut = [&](int size) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(whole.left(size));
        file.close();
        return reader.read(path);
    };
    ASSERT_TRUE(readCut(whole.size()).ok) << "the fixture itself must be valid";

    const int rootEnd = whole.lastIndexOf('>');
    for (int size = 0; size < rootEnd; ++size) {
        SCOPED_TRACE(::testing::Message() << "cut after " << size << " bytes");
        const ReadOutcome outcome = readCut(size);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.error.kind, KALDOR::VELT::Cs::FileError::ContentError);
        EXPECT_FALSE(outcome.error.message.isEmpty());
        EXPECT_GE(outcome.error.line, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(AllReaders, TruncatedFile, ::testing::Range<std::size_t>(0, readers().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(readers()[info.param].name);
                         });

} // namespace

namespace {

// An action file names its icons, which the reader then loads: a name that
// leads to something other than a file must be passed over, not opened.
TEST(HostileIcon, ThatIsNoFileIsPassedOver)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.png"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const Reader& reader = readers()[0];
    ASSERT_STREQ(reader.name, "ActionFile");

    for (const QString& icon : {fifo, folder, QStringLiteral("/dev/./zero"), QStringLiteral("/dev/./urandom")}) {
        SCOPED_TRACE(icon.toStdString());
        Scene scene(reader);
        const QString path = scene.write(
            "<Actions><Action name=\"ID_a\" type=\"plain\"><Icon>" + icon.toUtf8() + "</Icon></Action></Actions>\n");
        const ChildResult child = runIsolated(
            [&] {
                const ReadOutcome outcome = reader.read(path);
                // values: name, type, form, ribbon, menu, then the icon name
                return QByteArray(outcome.ok ? "ok " : "refused ") + outcome.values.value(5).toUtf8();
            },
            10000);
        ASSERT_FALSE(child.timedOut) << "the icon was opened and blocked the reader";
        ASSERT_TRUE(child.exitedCleanly);
        EXPECT_EQ(child.report, QByteArray("ok ")) << "the icon name is kept only for an icon that was loaded";
    }
}

} // namespace

namespace {

// Building a map reads every "*.tcmd" entry of a directory: one that is a
// named pipe, or a link to one, must not stop the scan.
TEST(HostileDirectory, NamedPipesAmongTemplateFilesAreNotOpened)
{
    QTemporaryDir dir;
    QFile valid(dir.filePath(QStringLiteral("a.tcmd")));
    ASSERT_TRUE(valid.open(QIODevice::WriteOnly));
    valid.write("<templates>\n<template name=\"line\">\n</template>\n</templates>\n");
    valid.close();
    const QString fifo = dir.filePath(QStringLiteral("b.tcmd"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, dir.filePath(QStringLiteral("c.tcmd"))));

    const ChildResult child = runIsolated(
        [&] {
            KALDOR::VELT::Cs::TemplateTools tools;
            QHash<QString, QString> map;
            tools.buildMap(dir.path(), map);
            return map.keys().join(QLatin1Char(' ')).toUtf8();
        },
        10000);
    ASSERT_FALSE(child.timedOut) << "a named pipe was opened and blocked the scan";
    ASSERT_TRUE(child.exitedCleanly);
    EXPECT_EQ(child.report, QByteArray("line"));
}

} // namespace

namespace {

// The line-based readers, of scripts and alias files: hostile text where the
// XML readers take hostile markup. Each wraps a piece of text into a line it
// keeps, so that a fault in that text has a known position.
struct TextReader
{
    const char* name;
    QString fileName;
    QByteArray before, after; ///< around the text, on its line
    // True when read; the fault in `error` otherwise.
    bool (*read)(const QString& path, KALDOR::VELT::Cs::FileError* error);
};

bool runScript(const QString& path, KALDOR::VELT::Cs::FileError* error)
{
    // No command is known: the text stands in a comment.
    KALDOR::VELT::Cs::CommandLine commandLine(nullptr);
    return commandLine.runScript(path, error);
}

bool loadAliases(const QString& path, KALDOR::VELT::Cs::FileError* error)
{
    KALDOR::VELT::Cs::CommandLine commandLine(nullptr);
    return commandLine.loadAliases(path, error);
}

const std::vector<TextReader>& textReaders()
{
    static const std::vector<TextReader> all = {
        {"ScriptFile", QStringLiteral("input.vscr"), "; ", "\n", runScript},
        {"AliasFile", QStringLiteral("input.valias"), "", ",line\n", loadAliases},
    };
    return all;
}

struct TextCase
{
    const char* name;
    // The file, from the reader's line around `text` after a first line.
    QByteArray text;
    bool loads;
    qint64 column; ///< of the fault inside `text`, from 1; 0: an open error
    // Lays the input out instead, when not null.
    QString (*make)(const Scene&) = nullptr;
};

QString makeDirectory(const Scene& s)
{
    QDir().mkdir(s.input);
    return s.input;
}

QString makeFifo(const Scene& s)
{
    ::mkfifo(QFile::encodeName(s.input).constData(), 0600);
    return s.input;
}

QString linkToDevZero(const Scene& s)
{
    return symlinkTo(s, QStringLiteral("/dev/zero"));
}

const std::vector<TextCase>& textCases()
{
    static const std::vector<TextCase> all = {
        {"MegabyteLine", QByteArray(1024 * 1024, 'a'), true, 0},
        {"TenMegabyteLine", QByteArray(10 * 1024 * 1024, 'a'), false, 1},
        {"NulBytes", QByteArray("ab\0\0cd", 6), false, 3},
        {"InvalidUtf8", "caf\xc3\xa9 caf\xe9", false, 9},
        {"LoneCarriageReturns", "ab\rcd\re", false, 3},
        {"Directory", {}, false, 0, makeDirectory},
        {"NamedPipeWithoutWriter", {}, false, 0, makeFifo},
        {"SymlinkToDevZero", {}, false, 0, linkToDevZero},
    };
    return all;
}

using TextParam = std::tuple<std::size_t, std::size_t>; // text case, reader

class HostileText : public ::testing::TestWithParam<TextParam>
{
};

TEST_P(HostileText, IsReadSafelyWithItsFaultPositioned)
{
    const TextCase& hostile = textCases()[std::get<0>(GetParam())];
    const TextReader& reader = textReaders()[std::get<1>(GetParam())];
    // The fixture's Scene wants a Reader only for the file's name.
    Reader named = readers()[0];
    named.fileName = reader.fileName;
    Scene scene(named);
    const QString path = hostile.make ? hostile.make(scene)
                                      : scene.write(reader.before + "first" + reader.after + reader.before
                                                    + hostile.text + reader.after);
    const ChildResult child = runIsolated(
        [&] {
            KALDOR::VELT::Cs::FileError error;
            const bool ok = reader.read(path, &error);
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << ok << int(error.kind) << error.line << error.column << error.message.left(300);
            return bytes;
        },
        10000);
    ASSERT_FALSE(child.timedOut) << "the reader hung on " << path.toStdString();
    ASSERT_TRUE(child.exitedCleanly) << "status " << child.status;
    EXPECT_LT(child.peakGrowthKb, PeakGrowthCeilingKb);
    bool ok = false;
    int kind = 0;
    qint64 line = 0, column = 0;
    QString message;
    QDataStream in(child.report);
    in >> ok >> kind >> line >> column >> message;
    EXPECT_EQ(ok, hostile.loads) << message.toStdString();
    if (hostile.loads)
        return;
    EXPECT_FALSE(message.isEmpty());
    if (hostile.column == 0) {
        EXPECT_EQ(kind, int(KALDOR::VELT::Cs::FileError::OpenError));
        return;
    }
    EXPECT_EQ(kind, int(KALDOR::VELT::Cs::FileError::ContentError));
    EXPECT_EQ(line, 2);
    EXPECT_EQ(column, hostile.column == 1 ? 1 : reader.before.size() + hostile.column);
}

INSTANTIATE_TEST_SUITE_P(TextReaders, HostileText,
                         ::testing::Combine(::testing::Range<std::size_t>(0, textCases().size()),
                                            ::testing::Range<std::size_t>(0, textReaders().size())),
                         [](const ::testing::TestParamInfo<TextParam>& info) {
                             return std::string(textCases()[std::get<0>(info.param)].name) + "_"
                                 + textReaders()[std::get<1>(info.param)].name;
                         });


// Lines a user, a script or a pasted clipboard could type at a prompt: each is
// fed in a child to a session asking each kind of parameter, and must be
// refused with a message, leaving the prompt to take a value after it.
TEST(HostileInput, LinesTypedAtAPromptAreRefused)
{
    const QString nested = QString(100000, QLatin1Char('(')) + QLatin1Char('1') + QString(100000, QLatin1Char(')'));
    const QString shortButDeep = QString(2000, QLatin1Char('(')) + QLatin1Char('1') + QString(2000, QLatin1Char(')'));
    const struct
    {
        const char* name;
        QString line;
    } lines[] = {
        {"OneMegabyteLine", QString(1 << 20, QLatin1Char('7'))},
        {"HundredThousandNestedParentheses", nested},
        {"ShortButDeeplyNested", shortButDeep},
        {"NulBytes", QString::fromUtf8("1\0,\0" "2", 5)},
        {"InvalidUtf8", QString::fromUtf8("\xc3\x28,\xa0\xa1\xf0\x28\x8c\x28")},
    };
    const char* const types[] = {"number", "distance", "angle", "point", "string", "option"};
    for (const auto& line : lines) {
        for (const char* type : types) {
            if (QLatin1String(type) == QLatin1String("string") && line.line == shortButDeep)
                continue; // a name may be made of parentheses
            SCOPED_TRACE(std::string(line.name) + " at a " + type + " prompt");
            const ChildResult child = runIsolated(
                [&] {
                    using namespace KALDOR::VELT::Cs;
                    Template t("hostile");
                    auto* p = new Parameter("1", type, "Value", "false");
                    p->setProperty("options", QStringLiteral("One"));
                    t.appendParameter(p);
                    PromptSession session(&t);
                    session.setLastPoint(QPointF(0, 0));
                    session.setCursor(QPointF(1, 0));
                    session.start();
                    QString error;
                    const bool taken = session.feed(line.line, &error);
                    const bool after = session.feed(QStringLiteral("1"));
                    return QByteArray(taken ? "taken" : "refused") + (after ? " then 1" : " then not 1") + ": "
                        + error.toUtf8();
                },
                10000);
            ASSERT_FALSE(child.timedOut);
            ASSERT_TRUE(child.exitedCleanly) << "status " << child.status;
            EXPECT_LT(child.peakGrowthKb, PeakGrowthCeilingKb);
            const QByteArray expected = QLatin1String(type) == QLatin1String("option") ? "refused then not 1: " : "refused then 1: ";
            EXPECT_TRUE(child.report.startsWith(expected)) << child.report.toStdString();
            EXPECT_GT(child.report.size(), expected.size()) << "no message";
        }
    }
}

} // namespace
