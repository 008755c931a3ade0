/*
 * Checks the pool that finds templates by name in directories of .tcmd files. A lookup can be
 * answered by a template the pool already holds, by a directory map that tells which file defines
 * the name, or by a file called after the template. A name not found is remembered, and the
 * directories are searched for it again only after they change. Templates found or inserted are
 * children of the pool, so callers hold borrowed pointers, and the tests watch them through
 * QPointer to see when they die.
 */
#include <Cs/Template.h>
#include <Cs/TemplatePool.h>

#include "QtPrinters.h"
#include "TestFiles.h"

#include <VELT/Base.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using KALDOR::VELT::Ap::Base;
using KALDOR::VELT::Cs::Template;
using KALDOR::VELT::Cs::TemplatePool;

namespace {

// VELT_TEST_DATA has to be a string literal, because it is joined with "/pool" at compile time.
// This constant must stay above the two built from it: objects at namespace scope are initialised
// in the order they are written in the file.
const QString Pool = QStringLiteral(VELT_TEST_DATA "/pool");
// plain.tcmd, a ".map" naming outer.tcmd for "inner", "second" and (stale)
// "stale", outer.tcmd (inner, second), others.tcmd (one, two), broken.tcmd.
const QString Mapped = Pool + QStringLiteral("/mapped");
// built.tcmd (built, extra) and no map.
const QString Scanned = Pool + QStringLiteral("/scanned");

// Builds the text of a .tcmd file with one empty template per name. Names go into the XML
// unescaped, so they must not hold quotes, "<" or "&".
QByteArray templatesFile(const QByteArrayList& names)
{
    QByteArray text = "<templates>\n";
    for (const QByteArray& name : names)
        text += "  <template name=\"" + name + "\"/>\n";
    return text + "</templates>\n";
}

// Stands in for a host's text conversion. Upper case makes its effect visible: "abc" arrives at
// the lookup as "ABC".
QString fromHostUpper(const char* text)
{
    return QString::fromLatin1(text).toUpper();
}

} // namespace

TEST(TemplatePool, FindsTemplatesByFileNameAndThroughMaps)
{
    TemplatePool pool;
    ASSERT_TRUE(pool.appendDirectory(Mapped));

    Template* plain = pool.getTemplate(QStringLiteral("plain"));
    ASSERT_NE(plain, nullptr);
    EXPECT_STREQ(plain->name(), "plain");
    EXPECT_EQ(plain->parent(), &pool);
    EXPECT_EQ(plain->inteProperty("form_id"), 3);
    // A repeated lookup must return the same object, not a new copy read from the file.
    EXPECT_EQ(pool.getTemplate(QStringLiteral("plain")), plain);

    // "inner" lives in outer.tcmd: only the directory's map knows that.
    EXPECT_EQ(pool.getTemplate(QStringLiteral("inner")), nullptr);
    // Appending a directory does not read its map; load() does. The failed lookup of "inner" just
    // before must not hide the name once the map is known.
    EXPECT_TRUE(pool.load());
    Template* inner = pool.getTemplate(QStringLiteral("inner"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->objectName(), QStringLiteral("inner"));
    // The file's other template came with it.
    Template* second = pool.getTemplate(QStringLiteral("second"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->parent(), &pool);
    EXPECT_EQ(pool.getTemplate(QStringLiteral("inner")), inner);

    // A directory without a map gets one built from its files.
    EXPECT_TRUE(pool.load(Scanned));
    Template* extra = pool.getTemplate(QStringLiteral("extra"));
    ASSERT_NE(extra, nullptr);
    EXPECT_STREQ(extra->name(), "extra");
    EXPECT_NE(pool.getTemplate(QStringLiteral("built")), nullptr);

    EXPECT_EQ(pool.getTemplate(QStringLiteral("nowhere")), nullptr);
    // This file exists but cannot be read as templates, and the lookup answers null just as for a
    // name with no file.
    EXPECT_EQ(pool.getTemplate(QStringLiteral("broken")), nullptr);
}

TEST(TemplatePool, NameLookupStaysInsideTheDirectories)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sub = dir.filePath(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkpath(sub));
    // The template inside is named exactly like the path used in the lookup. If the pool simply
    // joined directory and name, it would open this file and find a match, so a null result shows
    // that the name itself is refused.
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("outside.tcmd")), templatesFile({"../outside"})));
    ASSERT_TRUE(writeFile(sub + QStringLiteral("/deep.tcmd"), templatesFile({"sub/deep"})));

    TemplatePool pool;
    ASSERT_TRUE(pool.appendDirectory(dir.path()));
    EXPECT_EQ(pool.getTemplate(QStringLiteral("sub/deep")), nullptr);
    ASSERT_TRUE(pool.appendDirectory(sub));
    // From "sub", the path "../outside" would lead to the outside.tcmd written above.
    EXPECT_EQ(pool.getTemplate(QStringLiteral("../outside")), nullptr);
}

TEST(TemplatePool, NameSearchedInVainIsRememberedUntilDirectoriesChange)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString late = dir.filePath(QStringLiteral("late.tcmd"));

    struct Case
    {
        const char* name;
        // The lambdas below capture nothing, so they convert to this plain function pointer; pool
        // and directory have to come in as arguments.
        bool (*change)(TemplatePool&, const QString& dir);
        bool changed;
    };
    // Each of these calls has to clear the remembered miss. That includes appending a directory
    // that does not exist, although that call returns false.
    const Case cases[] = {
        {"directory listed again", [](TemplatePool& p, const QString& d) { return p.appendDirectory(d); }, true},
        {"missing directory appended",
         [](TemplatePool& p, const QString& d) { return p.appendDirectory(d + QStringLiteral("/none")); }, false},
        {"directory loaded", [](TemplatePool& p, const QString& d) { return p.load(d); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file left by the previous case would let the first lookup succeed. In the first
        // round there is nothing to delete and the result does not matter.
        QFile::remove(late);
        TemplatePool pool;
        ASSERT_TRUE(pool.appendDirectory(dir.path()));
        // This miss must come before the file is written, since it is what the pool remembers.
        EXPECT_EQ(pool.getTemplate(QStringLiteral("late")), nullptr);
        ASSERT_TRUE(writeFile(late, templatesFile({"late"})));
        // The directories are not searched a second time.
        EXPECT_EQ(pool.getTemplate(QStringLiteral("late")), nullptr);

        EXPECT_EQ(c.change(pool, dir.path()), c.changed);
        Template* found = pool.getTemplate(QStringLiteral("late"));
        ASSERT_NE(found, nullptr);
        EXPECT_STREQ(found->name(), "late");
    }
}

TEST(TemplatePool, FileWithoutTheNameKeepsTemplatesCallersHold)
{
    struct Case
    {
        const char* name;
        const char* lookup; // read from a file that does not define it
        const char* held;   // defined by that file
        bool heldFirst;     // handed out before the first lookup
        const char* file;   // rewritten to define `lookup` as well
    };
    // The map sends "stale" to outer.tcmd, which defines only "inner" and "second". The name
    // "others" leads to others.tcmd by its file name, but the file defines "one" and "two". No map
    // or file name leads to "one", so it can be fetched only after the lookup of "others" has read
    // that file; hence heldFirst is false there.
    const Case cases[] = {
        {"stale map entry", "stale", "inner", true, "outer.tcmd"},
        {"file of other names", "others", "one", false, "others.tcmd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // Works on a copy, because one of the files is rewritten further down.
        ASSERT_TRUE(copyFiles(Mapped, dir.path()));
        TemplatePool pool;
        ASSERT_TRUE(pool.load(dir.path()));

        const QString lookup = QString::fromLatin1(c.lookup);
        QPointer<Template> held;
        if (c.heldFirst)
            held = pool.getTemplate(QString::fromLatin1(c.held));
        EXPECT_EQ(pool.getTemplate(lookup), nullptr);
        if (!c.heldFirst)
            held = pool.getTemplate(QString::fromLatin1(c.held));
        ASSERT_FALSE(held.isNull());

        // A second failed lookup must not throw away the file's templates, since a caller may
        // still be using one of them.
        EXPECT_EQ(pool.getTemplate(lookup), nullptr);
        EXPECT_FALSE(held.isNull());
        EXPECT_EQ(pool.getTemplate(QString::fromLatin1(c.held)), held.data());

        // The name is remembered as missing: the file is not read again...
        ASSERT_TRUE(writeFile(dir.filePath(QString::fromLatin1(c.file)),
                              templatesFile({QByteArray(c.held), QByteArray(c.lookup)})));
        EXPECT_EQ(pool.getTemplate(lookup), nullptr);
        // ...until the directories change; the re-read copy of the held
        // template is dropped, not the held one.
        ASSERT_TRUE(pool.appendDirectory(dir.path()));
        // The file is read again here and now defines both names. The new one is taken, while the
        // pool must go on answering the held name with the object already handed out.
        Template* found = pool.getTemplate(lookup);
        ASSERT_NE(found, nullptr);
        EXPECT_STREQ(found->name(), c.lookup);
        ASSERT_FALSE(held.isNull());
        EXPECT_EQ(pool.getTemplate(QString::fromLatin1(c.held)), held.data());
    }
}

TEST(TemplatePool, InsertTemplateReplacesAndOwns)
{
    TemplatePool pool;
    EXPECT_FALSE(pool.insertTemplate(nullptr));

    // The pool takes ownership on insertion, so this pointer turning null shows that the replaced
    // template was deleted.
    QPointer<Template> first = new Template("x");
    ASSERT_TRUE(pool.insertTemplate(first));
    EXPECT_EQ(first->parent(), &pool);
    EXPECT_EQ(pool.getTemplate(QStringLiteral("x")), first.data());

    Template* second = new Template("x");
    ASSERT_TRUE(pool.insertTemplate(second));
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(pool.getTemplate(QStringLiteral("x")), second);
    // Inserting the stored template again changes nothing.
    QPointer<Template> guard = second;
    // If the old entry were deleted without checking that it is the same object, this call would
    // destroy the very template it was given.
    EXPECT_TRUE(pool.insertTemplate(second));
    EXPECT_FALSE(guard.isNull());
    EXPECT_EQ(pool.getTemplate(QStringLiteral("x")), second);

    // Replacing the last template read from a file.
    ASSERT_TRUE(pool.appendDirectory(Mapped));
    QPointer<Template> read = pool.getTemplate(QStringLiteral("plain"));
    ASSERT_FALSE(read.isNull());
    Template* replacement = new Template("plain");
    ASSERT_TRUE(pool.insertTemplate(replacement));
    // The template just read is also the latest one looked up. Any pointer to it that the pool
    // keeps for quick answers must go too, or the next lookup would return a deleted object.
    EXPECT_TRUE(read.isNull());
    EXPECT_EQ(pool.getTemplate(QStringLiteral("plain")), replacement);
}

TEST(TemplatePool, RemoveTemplateKeepsItOwnedButOutOfTheLookup)
{
    // Both pointers are declared outside the block so that they can be checked after the pool is
    // gone.
    QPointer<Template> removed;
    QPointer<Template> reread;
    {
        TemplatePool pool;
        EXPECT_FALSE(pool.removeTemplate(nullptr));
        // Has the name of a file in the directory but never joins the pool. Removal has to compare
        // objects, not names.
        Template stranger("plain");
        EXPECT_FALSE(pool.removeTemplate(&stranger));

        ASSERT_TRUE(pool.appendDirectory(Mapped));
        removed = pool.getTemplate(QStringLiteral("plain"));
        ASSERT_FALSE(removed.isNull());
        // Another template of the same name is not the stored one.
        EXPECT_FALSE(pool.removeTemplate(&stranger));
        EXPECT_EQ(pool.getTemplate(QStringLiteral("plain")), removed.data());

        EXPECT_TRUE(pool.removeTemplate(removed));
        EXPECT_FALSE(pool.removeTemplate(removed));
        ASSERT_FALSE(removed.isNull());
        EXPECT_EQ(removed->parent(), &pool);
        // Neither the store nor the last template answers: the file is read again.
        reread = pool.getTemplate(QStringLiteral("plain"));
        ASSERT_FALSE(reread.isNull());
        EXPECT_NE(reread.data(), removed.data());
        EXPECT_FALSE(removed.isNull());

        // No file stands behind this name, so after removal the lookup finds nothing, unlike
        // "plain", which is read again.
        Template* direct = new Template("direct");
        ASSERT_TRUE(pool.insertTemplate(direct));
        EXPECT_TRUE(pool.removeTemplate(direct));
        EXPECT_EQ(pool.getTemplate(QStringLiteral("direct")), nullptr);
    }
    // Removal left the template a child of the pool, so the pool's destructor deletes it together
    // with the copy read later.
    EXPECT_TRUE(removed.isNull());
    EXPECT_TRUE(reread.isNull());
}

TEST(TemplatePool, HostTextNamesConvertThroughTheHook)
{
    TemplatePool pool;
    Template* upper = new Template("ABC");
    ASSERT_TRUE(pool.insertTemplate(upper));
    // With no hook set, the name is used as written and does not match "ABC".
    EXPECT_EQ(pool.getTemplate("abc"), nullptr);
    // The pointer passes through void*, so the compiler cannot check the signature; it has to
    // match what the pool calls. The hook is shared with other tests and is cleared right after
    // the one lookup that needs it.
    Base::instance()->setFunction(240, reinterpret_cast<void*>(&fromHostUpper));
    Template* found = pool.getTemplate("abc");
    Base::instance()->setFunction(240, nullptr);
    EXPECT_EQ(found, upper);
    EXPECT_EQ(pool.getTemplate("ABC"), upper);
}

TEST(TemplatePool, DirectoriesAreListedOnceByAbsolutePath)
{
    const QString absolute = QDir(Mapped).absolutePath();
    TemplatePool pool;
    // This path and the three after it are spellings of one directory: relative, absolute, with a
    // trailing slash and by way of "..". Listing it again still returns true.
    EXPECT_TRUE(pool.appendDirectory(QDir::current().relativeFilePath(absolute)));
    EXPECT_TRUE(pool.appendDirectory(absolute));
    EXPECT_TRUE(pool.appendDirectory(absolute + QStringLiteral("/")));
    EXPECT_TRUE(pool.appendDirectory(absolute + QStringLiteral("/../mapped")));
    EXPECT_FALSE(pool.appendDirectory(Pool + QStringLiteral("/none")));
    // A path to an existing file is refused as well, not just a missing one.
    EXPECT_FALSE(pool.appendDirectory(Mapped + QStringLiteral("/plain.tcmd")));

    EXPECT_TRUE(pool.removeDirectory(absolute));
    // One removal was enough, which shows that the four calls above made a single entry.
    EXPECT_FALSE(pool.removeDirectory(absolute));
    EXPECT_FALSE(pool.removeDirectory(Pool + QStringLiteral("/none")));

    // The missing directory in the list must not keep the others from being added, and naming
    // Scanned twice for removal does no harm.
    pool.appendDirectoryList({Mapped, Scanned, Pool + QStringLiteral("/none")});
    pool.removeDirectoryList({Scanned, Scanned});
    EXPECT_FALSE(pool.removeDirectory(Scanned));
    EXPECT_TRUE(pool.removeDirectory(Mapped));
}

TEST(TemplatePool, LoadReportsWhetherMapsWereRead)
{
    TemplatePool pool;
    // False means that no map was read. That covers an empty pool as well as maps already read, as
    // the calls below show.
    EXPECT_FALSE(pool.load());
    pool.appendDirectoryList({Mapped, Scanned});
    EXPECT_TRUE(pool.load());
    EXPECT_FALSE(pool.load());
    EXPECT_FALSE(pool.load(Mapped));

    TemplatePool single;
    EXPECT_TRUE(single.load(QDir::current().relativeFilePath(Scanned)));
    // Same directory as the relative path just loaded, so its map counts as read already.
    EXPECT_FALSE(single.load(Scanned));
    EXPECT_FALSE(single.load(Pool + QStringLiteral("/none")));
    // A map naming a file outside its directory fails, once.
    EXPECT_FALSE(single.load(Pool + QStringLiteral("/badmap")));
    EXPECT_FALSE(single.load(Pool + QStringLiteral("/badmap")));
    // Its entry was not taken: "x" comes from x.tcmd, not from the file named.
    Template* x = single.getTemplate(QStringLiteral("x"));
    ASSERT_NE(x, nullptr);
    EXPECT_STREQ(x->name(), "x");
    EXPECT_EQ(single.getTemplate(QStringLiteral("plain")), nullptr);

    // A directory taken out can be loaded again.
    EXPECT_TRUE(single.load(Mapped));
    // Removal also forgets that the map was read; otherwise the load after it would return false.
    EXPECT_TRUE(single.removeDirectory(Mapped));
    EXPECT_TRUE(single.load(Mapped));
}

TEST(TemplatePool, LoadFileFillsTheCallersListOnly)
{
    TemplatePool pool;
    QList<Template*> list;
    // This overload reads one file into the list without making the pool their parent, so the
    // caller has to delete the templates.
    EXPECT_TRUE(pool.load(Mapped + QStringLiteral("/outer.tcmd"), list));
    ASSERT_EQ(list.size(), 2);
    EXPECT_STREQ(list.at(0)->name(), "inner");
    EXPECT_STREQ(list.at(1)->name(), "second");
    for (Template* t : qAsConst(list))
        EXPECT_EQ(t->parent(), nullptr);
    EXPECT_EQ(pool.getTemplate(QStringLiteral("inner")), nullptr);
    // qDeleteAll frees the templates but leaves the pointers in the list. Without the clear(), the
    // emptiness check after the failed load would fail.
    qDeleteAll(list);
    list.clear();

    EXPECT_FALSE(pool.load(Mapped + QStringLiteral("/broken.tcmd"), list));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(pool.load(Mapped + QStringLiteral("/none.tcmd"), list));
}

TEST(TemplatePool, EveryTemplateStaysFoundAsTheIndexGrows)
{
    // Enough files that the name index is rebuilt several times on the way.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int files = 80;
    for (int i = 0; i < files; ++i) {
        const QByteArray n = QByteArray::number(i);
        // File a5.tcmd, for example, defines "a5" and "b5".
        ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("a%1.tcmd").arg(i)), templatesFile({"a" + n, "b" + n})));
    }
    TemplatePool pool;
    ASSERT_TRUE(pool.appendDirectory(dir.path()));
    QList<Template*> first;
    for (int i = 0; i < files; ++i) {
        Template* t = pool.getTemplate(QStringLiteral("a%1").arg(i));
        ASSERT_NE(t, nullptr) << i;
        first << t;
    }
    for (int i = 0; i < files; ++i) {
        EXPECT_EQ(pool.getTemplate(QStringLiteral("a%1").arg(i)), first.at(i)) << i;
        // No file is called after a "b" name and no map was loaded, so it can be found only if the
        // pool kept it when it read the matching "a" file.
        Template* b = pool.getTemplate(QStringLiteral("b%1").arg(i));
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->objectName(), QStringLiteral("b%1").arg(i));
    }
    // Removal still reaches the stored entry: the file is read again.
    ASSERT_TRUE(pool.removeTemplate(first.at(3)));
    Template* reread = pool.getTemplate(QStringLiteral("a3"));
    ASSERT_NE(reread, nullptr);
    // The removed template is still alive as a child of the pool, so the new one cannot have got
    // its address and the comparison means something.
    EXPECT_NE(reread, first.at(3));
}

// The command line completes names from this list, before any file is read.
TEST(TemplatePool, NamesListMappedAndHeldTemplatesSortedOnce)
{
    TemplatePool pool;
    EXPECT_TRUE(pool.names().isEmpty());
    ASSERT_TRUE(pool.load(Mapped));
    pool.insertTemplate(new Template("added"));
    // Held and mapped: listed once.
    ASSERT_NE(pool.getTemplate(QStringLiteral("inner")), nullptr);
    const QStringList names = pool.names();
    // "plain" is missing because it is neither in the map nor held: file names alone do not count.
    // "stale" is listed although its file does not define it, since the map is taken at its word.
    EXPECT_EQ(names, (QStringList{QStringLiteral("added"), QStringLiteral("inner"), QStringLiteral("second"),
                                  QStringLiteral("stale")}));
}
