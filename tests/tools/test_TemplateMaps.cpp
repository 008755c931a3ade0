/*
 * Checks the maps that lead from a template name to the file that holds the template. The path
 * runs from buildMap, which scans a directory and stores absolute paths, through saveMap, which
 * writes bare file names, to loadMap, which puts those names back under the directory of the map
 * file. Faults of content go to the caller's FileError or list if one is passed, and otherwise
 * come out as text: Qt messages from loadMap, standard output from buildMap. saveMap reports a
 * failure on standard output.
 */
#include <Cs/TemplateTools.h>

#include "Capture.h"
#include "QtPrinters.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using KALDOR::VELT::Cs::FileError;
using KALDOR::VELT::Cs::TemplateTools;
using Map = QHash<QString, QString>;
using ::testing::HasSubstr;

namespace {

const QString Data = QStringLiteral(VELT_TEST_DATA "/maps");

} // namespace

// googletest finds PrintTo by argument-dependent lookup, so it has to be in the namespace of
// QHash. These macros open that namespace when Qt is built with one of its own and have no effect
// otherwise.
QT_BEGIN_NAMESPACE
// Sorted, so a failing comparison reads easily.
static void PrintTo(const Map& map, std::ostream* os)
{
    QStringList keys = map.keys();
    std::sort(keys.begin(), keys.end());
    *os << '{';
    for (const QString& key : qAsConst(keys))
        *os << ' ' << key.toStdString() << " -> " << map.value(key).toStdString();
    *os << " }";
}
QT_END_NAMESPACE

TEST(MapFile, NamesTheMapOfExistingDirectoriesOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString withMap = dir.filePath(QStringLiteral("with"));
    const QString without = dir.filePath(QStringLiteral("without"));
    ASSERT_TRUE(QDir().mkpath(withMap) && QDir().mkpath(without));
    ASSERT_TRUE(QFileInfo::exists(writeFile(dir, QStringLiteral("with/.map"), "<maps/>")));
    const QString plainFile = writeFile(dir, QStringLiteral("file.tcmd"), "<templates/>");

    struct Case
    {
        const char* name;
        QString directory;
        // Empty where the path is no existing directory; otherwise the absolute path a map would
        // have, whether it is there or not.
        QString mapFile;
        bool exists;
    };
    // The relative row must give the same absolute name as the first row. The empty path is a case
    // of its own because QDir reads an empty path as the current directory, which would give a
    // name here.
    const Case cases[] = {
        {"directory with a map", withMap, withMap + QStringLiteral("/.map"), true},
        {"directory without a map", without, without + QStringLiteral("/.map"), false},
        {"relative directory", QDir::current().relativeFilePath(withMap), withMap + QStringLiteral("/.map"), true},
        {"a file", plainFile, QString(), false},
        {"missing path", dir.filePath(QStringLiteral("none")), QString(), false},
        {"empty path", QString(), QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TemplateTools::mapFile(c.directory), c.mapFile);
        EXPECT_EQ(TemplateTools::isMapExist(c.directory), c.exists);
    }
}

TEST(SaveMap, WritesBareFileNamesInKeyOrderAndLoadsBackFullPaths)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Keys out of order, two that differ only in case, and one with an ampersand, which XML needs
    // escaped. The files lie in two directories, and the map keeps neither: /e/z.tcmd goes out as
    // z.tcmd and comes back in the directory of the map file.
    const Map saved{
        {QStringLiteral("b"), QStringLiteral("/d/y.tcmd")},
        {QStringLiteral("a"), QStringLiteral("/d/x.tcmd")},
        {QStringLiteral("B"), QStringLiteral("/e/z.tcmd")},
        {QStringLiteral("a&b"), QStringLiteral("/d/amp.tcmd")},
    };
    const QString file = dir.filePath(QStringLiteral(".map"));
    TemplateTools tools;

    StdoutCapture out;
    EXPECT_TRUE(tools.saveMap(file, saved));
    EXPECT_EQ(out.take().toStdString(), "");
    // Compared byte for byte with a stored file, so the order of the entries and the layout are
    // part of the check, and a change to either needs a new golden.map.
    EXPECT_EQ(readFile(file), readFile(Data + QStringLiteral("/golden.map")));

    // loadMap adds to the map it is given, so kept has to survive. The error starts with a kind
    // set, to show that a good load clears it.
    Map loaded{{QStringLiteral("kept"), QStringLiteral("/k.tcmd")}};
    FileError error;
    error.kind = FileError::ContentError;
    EXPECT_TRUE(tools.loadMap(file, loaded, &error));
    EXPECT_FALSE(error.hasError());
    const QDir base(dir.path());
    EXPECT_EQ(loaded, (Map{
                          {QStringLiteral("kept"), QStringLiteral("/k.tcmd")},
                          {QStringLiteral("a"), base.absoluteFilePath(QStringLiteral("x.tcmd"))},
                          {QStringLiteral("b"), base.absoluteFilePath(QStringLiteral("y.tcmd"))},
                          {QStringLiteral("B"), base.absoluteFilePath(QStringLiteral("z.tcmd"))},
                          {QStringLiteral("a&b"), base.absoluteFilePath(QStringLiteral("amp.tcmd"))},
                      }));
}

TEST(LoadMap, ReadsEntriesLeniently)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // No root attributes, value before key, a repeated key, content and
    // comments inside entries.
    const QString file = writeFile(dir, QStringLiteral("lenient.map"), "<maps>\n"
                                "  <!-- a comment -->\n"
                                "  <map value=\"x.tcmd\" key=\"a\"/>\n"
                                "  <map key=\"a\" value=\"y.tcmd\"><note>skipped</note></map>\n"
                                "  <map key=\"b\" value=\"z.tcmd\">text</map>\n"
                                "</maps>\n");
    // The key a comes twice, first with x.tcmd and then with y.tcmd, and the later one wins; the
    // note element and the text inside entries are skipped.
    Map map;
    EXPECT_TRUE(TemplateTools().loadMap(file, map));
    EXPECT_EQ(map, (Map{{QStringLiteral("a"), dir.filePath(QStringLiteral("y.tcmd"))},
                        {QStringLiteral("b"), dir.filePath(QStringLiteral("z.tcmd"))}}));
}

// Each entry's place is the "<" of its element; a key given twice has its
// last entry's, as its value is.
TEST(LoadMap, RecordsWhereEachEntryStarts)
{
    QTemporaryDir dir;
    const QString file = writeFile(dir, QStringLiteral(".map"),
                                   "<maps><map key=\"a\" value=\"a.tcmd\"/>\n"
                                   "  <!-- b --><map key=\"b\"\n value=\"b.tcmd\"></map>\n"
                                   "    <map key=\"a\" value=\"c.tcmd\"/></maps>\n");
    Map map;
    QHash<QString, QPair<qint64, qint64>> positions;
    FileError error;
    ASSERT_TRUE(TemplateTools().loadMap(file, map, positions, &error)) << error.message.toStdString();
    EXPECT_EQ(positions, (QHash<QString, QPair<qint64, qint64>>{{QStringLiteral("a"), {4, 5}}, {QStringLiteral("b"), {2, 13}}}));
    EXPECT_EQ(map.value(QStringLiteral("a")), dir.filePath(QStringLiteral("c.tcmd")));
}

TEST(LoadMap, FaultStopsWithPositionedMessageAndKeepsEarlierEntries)
{
    struct Case
    {
        const char* name;
        QByteArray entry; // the third line of the file
        QString message;
    };
    // A value must be a plain file name: a slash, a backslash, a single dot and two dots are all
    // refused, so such an entry can not lead out of the map's directory. Names are compared with
    // their prefix, so p:map is not taken for map even though its local name is the same.
    const Case cases[] = {
        {"unknown attribute", R"(<map key="k" id="b" value="k.tcmd"/>)", QStringLiteral("Unexpected attribute: id")},
        {"unknown element", R"(<entry key="k" value="k.tcmd"/>)", QStringLiteral("Unexpected element: entry")},
        {"prefixed element", R"(<p:map xmlns:p="urn:p" key="k" value="k.tcmd"/>)",
         QStringLiteral("Unexpected element: p:map")},
        {"prefixed attribute", R"(<map xmlns:p="urn:p" key="k" p:value="k.tcmd"/>)",
         QStringLiteral("Unexpected attribute: p:value")},
        {"parent directory", R"(<map key="k" value="../k.tcmd"/>)", QStringLiteral("Invalid file name: ../k.tcmd")},
        {"absolute path", R"(<map key="k" value="/etc/k.tcmd"/>)", QStringLiteral("Invalid file name: /etc/k.tcmd")},
        {"subdirectory", R"(<map key="k" value="sub/k.tcmd"/>)", QStringLiteral("Invalid file name: sub/k.tcmd")},
        {"backslash", R"(<map key="k" value="..\k.tcmd"/>)", QStringLiteral("Invalid file name: ..\\k.tcmd")},
        {"dot", R"(<map key="k" value="."/>)", QStringLiteral("Invalid file name: .")},
        {"dot dot", R"(<map key="k" value=".."/>)", QStringLiteral("Invalid file name: ..")},
        {"no key", R"(<map value="k.tcmd"/>)", QStringLiteral("Incomplete map entry")},
        {"empty key", R"(<map key="" value="k.tcmd"/>)", QStringLiteral("Incomplete map entry")},
        {"no value", R"(<map key="k"/>)", QStringLiteral("Incomplete map entry")},
        {"empty value", R"(<map key="k" value=""/>)", QStringLiteral("Incomplete map entry")},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The entry under test lies between two good ones. first is read before the fault and
        // stays; after must be absent, which shows that loading stops at the fault instead of
        // skipping the entry.
        const QString file = writeFile(dir, QStringLiteral("bad.map"), "<maps>\n"
                                    "  <map key=\"first\" value=\"first.tcmd\"/>\n  "
                                        + c.entry
                                        + "\n"
                                          "  <map key=\"after\" value=\"after.tcmd\"/>\n"
                                          "</maps>\n");
        MessageCapture debug;
        Map map;
        FileError error;
        EXPECT_FALSE(TemplateTools().loadMap(file, map, &error));
        EXPECT_EQ(map, (Map{{QStringLiteral("first"), dir.filePath(QStringLiteral("first.tcmd"))}}));
        EXPECT_EQ(error.kind, FileError::ContentError);
        EXPECT_EQ(error.fileName, file);
        EXPECT_EQ(error.line, 3);
        EXPECT_EQ(error.message, c.message);
        EXPECT_EQ(debug.messages(), QStringList());
        EXPECT_FALSE(TemplateTools().loadMap(file, map));
        // The column differs from case to case, so it is taken from the error of the first call;
        // the line is 3 in each. The message has the bare file name, while error.fileName holds
        // the full path.
        EXPECT_EQ(debug.messages(),
                  QStringList(QStringLiteral("An error has occurred while loading bad.map at line 3, column %1: %2")
                                  .arg(error.column)
                                  .arg(c.message)));
    }
}

TEST(LoadMap, RejectsOtherRootsMalformedAndMissingFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString other =
        writeFile(dir, QStringLiteral("other.map"), "<templates><map key=\"a\" value=\"a.tcmd\"/></templates>");
    // The closing maps tag is left out, so the entry is read in full before the end of the file
    // shows up as a fault.
    const QString truncated =
        writeFile(dir, QStringLiteral("truncated.map"), "<maps>\n<map key=\"a\" value=\"a.tcmd\"/>\n");

    MessageCapture debug;
    Map map;
    FileError error;
    EXPECT_FALSE(TemplateTools().loadMap(other, map, &error));
    EXPECT_TRUE(map.isEmpty());
    EXPECT_EQ(error.message, QStringLiteral("Unexpected element templates"));

    EXPECT_FALSE(TemplateTools().loadMap(truncated, map, &error));
    EXPECT_EQ(map.keys(), QStringList(QStringLiteral("a")));
    EXPECT_EQ(error.kind, FileError::ContentError);

    EXPECT_FALSE(TemplateTools().loadMap(dir.filePath(QStringLiteral("none.map")), map, &error));
    EXPECT_EQ(error.kind, FileError::OpenError);
    EXPECT_EQ(error.fileName, dir.filePath(QStringLiteral("none.map")));
    EXPECT_EQ(debug.messages(), QStringList());
    // Again without a FileError: one message for each file, in this order, which the indexes 0 and
    // 2 below rely on.
    for (const QString& file : {other, truncated, dir.filePath(QStringLiteral("none.map"))})
        EXPECT_FALSE(TemplateTools().loadMap(file, map));
    ASSERT_EQ(debug.messages().size(), 3);
    // Column 11 is the place after the root's start tag, whose 11 characters are read before its
    // name is refused.
    EXPECT_THAT(debug.messages().at(0).toStdString(),
                HasSubstr("loading other.map at line 1, column 11: Unexpected element templates"));
    // The error still holds the reason from the load of none.map, the last one it was passed to.
    EXPECT_EQ(debug.messages().at(2),
              QStringLiteral("Can not read file none.map: ") + error.message);
}

TEST(SaveMap, FailedSaveKeepsTheOldMap)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral(".map"));
    const Map old{{QStringLiteral("old"), QStringLiteral("/d/old.tcmd")}};
    TemplateTools tools;
    ASSERT_TRUE(tools.saveMap(file, old));
    const QByteArray before = readFile(file);

    Map bigger;
    for (int i = 0; i < 100; ++i)
        bigger.insert(QStringLiteral("name%1").arg(i), QStringLiteral("/d/file%1.tcmd").arg(i));

    // Files may not grow past a few bytes while the new map is written.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default; with the signal
    // ignored, the write fails with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. It may be raised again up to the hard limit without special
    // rights, so the old value can be put back.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    StdoutCapture out;
    const bool result = tools.saveMap(file, bigger);
    const QByteArray printed = out.take();
    // Put back before the checks, because the limit holds for the whole process and would also hit
    // what the test program itself writes to files.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(result);
    EXPECT_TRUE(printed.startsWith("Can not write to file .map: ")) << printed.constData();
    EXPECT_EQ(readFile(file), before);
    // QDir::Hidden is needed because the name starts with a dot. The failed save may not leave a
    // second file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral(".map")));

    StdoutCapture missingDirectory;
    EXPECT_FALSE(tools.saveMap(dir.filePath(QStringLiteral("none/.map")), old));
    EXPECT_TRUE(missingDirectory.take().startsWith("Can not write to file .map: "));
}

TEST(BuildMap, ScansEveryTemplateLineAndReportsEachFault)
{
    const QString build = Data + QStringLiteral("/build");
    const QDir base(build);
    Map map;
    QList<FileError> faults;
    StdoutCapture out;
    // With a list for the faults nothing is printed here; the second call below passes none and
    // must build the same map.
    EXPECT_FALSE(TemplateTools().buildMap(build, map, &faults));
    EXPECT_EQ(out.take().toStdString(), "");
    StdoutCapture again;
    Map printedMap;
    EXPECT_FALSE(TemplateTools().buildMap(build, printedMap));
    const std::string printed = again.take().toStdString();
    EXPECT_EQ(printedMap, map);

    const QString dup = base.absoluteFilePath(QStringLiteral("b_dup.tcmd"));
    // The clash names the file that keeps the name.
    EXPECT_EQ(printed, "There is a same template name in " + base.absoluteFilePath(QStringLiteral("a_multi.tcmd")).toStdString()
                           + "\n"
                             "template name is empty\n"
                             "template name is not defined\n");
    // A fault ends the scan of its file only; later files are still read.
    EXPECT_EQ(map, (Map{
                       {QStringLiteral("alpha"), base.absoluteFilePath(QStringLiteral("a_multi.tcmd"))},
                       {QStringLiteral("beta"), base.absoluteFilePath(QStringLiteral("a_multi.tcmd"))},
                       {QStringLiteral("gamma"), dup},
                       {QStringLiteral("omega"), base.absoluteFilePath(QStringLiteral("e_after.tcmd"))},
                   }));
    ASSERT_EQ(faults.size(), 3);
    // The fault belongs to b_dup.tcmd, the file where the name came up again, while the printed
    // text names a_multi.tcmd, which had it first.
    EXPECT_EQ(faults.at(0).fileName, dup);
    EXPECT_EQ(faults.at(0).line, 2);
    EXPECT_EQ(faults.at(1).fileName, base.absoluteFilePath(QStringLiteral("c_empty.tcmd")));
    EXPECT_EQ(faults.at(1).line, 2);
    EXPECT_EQ(faults.at(1).column, 5);
    EXPECT_EQ(faults.at(1).message, QStringLiteral("template name is empty"));
    EXPECT_EQ(faults.at(2).message, QStringLiteral("template name is not defined"));
    for (const FileError& fault : faults)
        EXPECT_EQ(fault.kind, FileError::ContentError);
}

TEST(BuildMap, CleanDirectoryStoresAbsolutePathsSilently)
{
    const QString clean = Data + QStringLiteral("/clean");
    const QString path = QDir(clean).absoluteFilePath(QStringLiteral("one.tcmd"));
    Map map;
    StdoutCapture out;
    // Given as a relative path, yet the map must hold absolute ones, or its entries would change
    // meaning with the current directory.
    EXPECT_TRUE(TemplateTools().buildMap(QDir::current().relativeFilePath(clean), map));
    EXPECT_EQ(out.take().toStdString(), "");
    EXPECT_EQ(map, (Map{{QStringLiteral("first"), path}, {QStringLiteral("second"), path}}));

    // A name another directory gave already keeps its first file.
    const Map before{{QStringLiteral("first"), QStringLiteral("/elsewhere/first.tcmd")}};
    map = before;
    StdoutCapture again;
    // The clash makes the result false, but second is still added and first keeps its old path: a
    // false result does not mean an unchanged map.
    EXPECT_FALSE(TemplateTools().buildMap(clean, map));
    EXPECT_EQ(again.take().toStdString(), "There is a same template name in /elsewhere/first.tcmd\n");
    EXPECT_EQ(map.value(QStringLiteral("first")), QStringLiteral("/elsewhere/first.tcmd"));
    EXPECT_EQ(map.value(QStringLiteral("second")), path);
}

TEST(BuildMap, UnreadableFileIsReportedAndTheOthersScanned)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The opening line alone is enough: neither file closes its template, and the name in b.tcmd
    // is still found.
    const QString locked = writeFile(dir, QStringLiteral("a.tcmd"), "<template name=\"hidden\">\n");
    writeFile(dir, QStringLiteral("b.tcmd"), "<template name=\"seen\">\n");
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
    QFile probe(locked);
    // A user such as root can read the file despite its permissions, and then there is no fault to
    // test.
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "permissions do not stop this user from reading";

    Map map;
    QList<FileError> faults;
    StdoutCapture out;
    EXPECT_FALSE(TemplateTools().buildMap(dir.path(), map, &faults));
    // A file that can not be opened is printed even though a list is passed, and is recorded in
    // the list as well. This differs from the faults of content above, which go to the list only.
    EXPECT_THAT(out.take().toStdString(),
                testing::StartsWith("Can not read file " + locked.toStdString() + ": "));
    EXPECT_EQ(map.keys(), QStringList(QStringLiteral("seen")));
    ASSERT_EQ(faults.size(), 1);
    EXPECT_EQ(faults.at(0).kind, FileError::OpenError);
}
