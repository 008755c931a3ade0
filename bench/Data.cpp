/*
 * Generates the template and action files the benchmarks read, with content computed from indices
 * alone, so equal arguments give equal bytes. Small helpers build the XML text from the inside
 * out; the public makers empty a directory, write the files there and record paths, counts and
 * sizes. Each maker keeps its results in a static map and returns a reference into it, so a later
 * call with the same key touches no file. These maps have no lock, so calls to one maker must not
 * overlap between threads.
 */
#include "Data.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <cstdio>
#include <cstdlib>

namespace Bench {

namespace {

// Pads with zeros on the left, so 7 at width 5 gives "00007" and names sort in number order. A
// longer number is not cut.
QByteArray number(int value, int width)
{
    return QByteArray::number(value).rightJustified(width, '0');
}

// A short write counts as a failure too. The process ends here, so callers need no error path and
// do not go on to measure an incomplete file.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) {
        std::fprintf(stderr, "bench: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// A fresh, empty directory below the data root.
QString freshDirectory(const QString& subdirectory)
{
    // Whatever an earlier run left below this directory is deleted, so files of a larger set
    // cannot mix with a smaller one. The name must therefore belong to one set alone and not
    // contain another set's directory.
    QDir root(dataRoot());
    QDir dir(root.filePath(subdirectory));
    if (dir.exists())
        dir.removeRecursively();
    root.mkpath(subdirectory);
    return dir.absolutePath();
}

// Indexed by the kind passed to parameterXml. The loop in templateXml runs over exactly these six
// entries, so the two must change together.
const char* const parameterTypes[] = {"point", "distance", "entity", "number", "option", "string"};

QByteArray parameterXml(int luid, int kind)
{
    QByteArray xml;
    xml += "      <parameter luid=\"" + QByteArray::number(luid) + "\" type=\"" + parameterTypes[kind]
        + "\" description=\"Value " + QByteArray::number(luid) + "\" trigger=\"" + (kind == 0 ? "true" : "false")
        + "\" checker=\"true\">\n";
    xml += "        <property name=\"prompt\">Give value " + QByteArray::number(luid) + "</property>\n";
    xml += "        <property name=\"dim\"><string>x</string><string>y</string></property>\n";
    xml += "        <property name=\"switch\">" + QByteArray::number(kind) + ",Close</property>\n";
    xml += "      </parameter>\n";
    return xml;
}

// The name goes into the XML unescaped, which holds for generated names such as "cmd_00003_1" but
// not for one with '&', '<' or a quote.
QByteArray templateXml(const QByteArray& name)
{
    QByteArray xml = "  <template name=\"" + name + "\">\n";
    xml += "    <property name=\"echo\">Draws an outline</property>\n";
    xml += "    <property name=\"function\">" + name + "_run</property>\n";
    xml += "    <property name=\"form_id\">1204</property>\n";
    xml += "    <property name=\"repeatable\">true</property>\n";
    xml += "    <property name=\"auto_repeat\">off</property>\n";
    xml += "    <parameters>\n";
    for (int p = 0; p < 6; ++p)
        xml += parameterXml(p + 1, p);
    xml += "    </parameters>\n  </template>\n";
    return xml;
}

// Covers element text and double-quoted attributes alike. The menu text "&Outline 00007..." needs
// it: it is written as "&amp;Outline 00007...".
QByteArray escaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

QByteArray actionXml(const ActionRecord& a)
{
    QByteArray xml = "    <Action name=\"" + escaped(a.name) + "\" type=\"" + escaped(a.type) + "\">\n";
    const auto element = [&xml](const char* tag, const QString& text, const char* indent = "        ") {
        xml += indent;
        xml += QByteArray("<") + tag + ">" + escaped(text) + "</" + tag + ">\n";
    };
    element("Form", a.form);
    xml += "        <Text>\n";
    element("Ribbon", a.ribbon, "            ");
    element("Menu", a.menu, "            ");
    xml += "        </Text>\n";
    element("Icon", QString());
    element("Hint", a.hint);
    element("Help", a.help);
    element("Desc", a.desc);
    element("Script", a.script);
    if (a.type == QLatin1String("widget")) {
        element("Widget", a.widget);
        element("Mapper", a.mapper);
    } else if (a.type == QLatin1String("toggle")) {
        element("Checked", a.checked ? QStringLiteral("true") : QStringLiteral("false"));
        element("Options", a.options);
    }
    xml += "    </Action>\n";
    return xml;
}

// Writes the actions first to first + count - 1, so files given adjoining ranges share no action
// name.
QByteArray actionsXml(int first, int count)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Actions name=\"Pravon\" version=\"Pravon 23.10\">\n";
    for (int i = first; i < first + count; ++i)
        xml += actionXml(actionRecord(i));
    xml += "</Actions>\n";
    return xml;
}

} // namespace

QString dataRoot()
{
    // The environment variable and the working directory are read on the first call only. The path
    // is kept absolute, so a later change of directory does not move the data.
    static const QString root = [] {
        QString path = qEnvironmentVariable("VELT_BENCH_DATA");
        if (path.isEmpty())
            path = QDir::current().absoluteFilePath(QStringLiteral("bench-data"));
        QDir().mkpath(path);
        return QDir(path).absolutePath();
    }();
    return root;
}

// The subdirectory alone is the key: a second call with the same one returns the first set,
// whatever its other arguments. Sets of different sizes need different subdirectories.
const TemplateSet& templateSet(const QString& subdirectory, int files, bool withMap)
{
    static QMap<QString, TemplateSet> made;
    const auto found = made.constFind(subdirectory);
    if (found != made.constEnd())
        return *found;

    TemplateSet set;
    set.directory = freshDirectory(subdirectory);
    QByteArray map = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<maps name=\"Pravon\" version=\"Pravon 23.10\">\n";
    for (int f = 0; f < files; ++f) {
        const QByteArray fileName = "t" + number(f, 5) + ".tcmd";
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<templates>\n";
        for (int t = 0; t < 4; ++t) {
            const QByteArray name = "cmd_" + number(f, 5) + "_" + QByteArray::number(t);
            xml += templateXml(name);
            set.names << QString::fromLatin1(name);
            if (t == 0)
                set.firstNames << QString::fromLatin1(name);
            // The map text ties each template to its file, for example "cmd_00002_3" to
            // "t00002.tcmd". It is built in any case but written only on request, and it counts in
            // neither files nor bytes.
            map += "    <map key=\"" + name + "\" value=\"" + fileName + "\"/>\n";
        }
        xml += "</templates>\n";
        const QString path = QDir(set.directory).filePath(QString::fromLatin1(fileName));
        writeFile(path, xml);
        set.files << path;
        set.bytes += xml.size();
    }
    map += "</maps>\n";
    if (withMap)
        writeFile(QDir(set.directory).filePath(QStringLiteral(".map")), map);
    // The reference stays valid while other sets are added, because QMap does not move its entries
    // on insertion and none is removed here.
    return *made.insert(subdirectory, set);
}

// A pure function of the index, so callers can rebuild what a file holds without reading it. Of
// each 100 consecutive actions 10 are toggles and 4 are check boxes; the two conditions never
// meet, as indices with remainder 7 by 25 end in 7 or 2.
ActionRecord actionRecord(int index)
{
    ActionRecord a;
    const QString n = QString::number(index).rightJustified(5, QLatin1Char('0'));
    a.name = QStringLiteral("ID_CMD_") + n;
    // Mostly plain command actions, with some toggles and check boxes as in
    // a real application's files.
    a.type = index % 10 == 3 ? QStringLiteral("toggle") : index % 25 == 7 ? QStringLiteral("check_box") : QString();
    a.form = QStringLiteral("form_") + QString::number(index % 40);
    a.ribbon = QStringLiteral("Outline ") + n;
    a.menu = QStringLiteral("&Outline ") + n + QStringLiteral("...");
    a.hint = QStringLiteral("Draws outline ") + n;
    a.help = QStringLiteral("help/outline.html#") + n;
    a.desc = QStringLiteral("Draws an outline through the points given, closing it on request");
    a.script = QStringLiteral("outline_") + n;
    a.options = QStringLiteral("keep");
    // Marks every second toggle: 3 and 23 are checked, 13 is not.
    a.checked = index % 20 == 3;
    return a;
}

QString deepCopy(const QString& text)
{
    // Building from pointer and length copies the characters; returning the argument itself would
    // only share its buffer.
    return QString(text.constData(), text.size());
}

const ActionFile& actionFile(int count)
{
    static QMap<int, ActionFile> made;
    const auto found = made.constFind(count);
    if (found != made.constEnd())
        return *found;
    ActionFile file;
    const QString dir = freshDirectory(QStringLiteral("actions-") + QString::number(count));
    file.path = QDir(dir).filePath(QStringLiteral("actions.vcui"));
    file.actions = count;
    const QByteArray xml = actionsXml(0, count);
    writeFile(file.path, xml);
    file.bytes = xml.size();
    return *made.insert(count, file);
}

const ActionFolder& actionFolder(int files, int perFile)
{
    static QMap<QPair<int, int>, ActionFolder> made;
    const auto key = qMakePair(files, perFile);
    const auto found = made.constFind(key);
    if (found != made.constEnd())
        return *found;
    ActionFolder folder;
    folder.directory = freshDirectory(QStringLiteral("action-folder-%1x%2").arg(files).arg(perFile));
    for (int f = 0; f < files; ++f) {
        const QString path = QDir(folder.directory).filePath(QStringLiteral("part%1.vcui").arg(f, 3, 10, QLatin1Char('0')));
        // Each file continues the numbering of the one before: with 100 per file, file 2 holds
        // actions 200 to 299, so names are unique across the folder.
        const QByteArray xml = actionsXml(f * perFile, perFile);
        writeFile(path, xml);
        folder.files << path;
        folder.bytes += xml.size();
    }
    folder.actions = files * perFile;
    return *made.insert(key, folder);
}

} // namespace Bench
