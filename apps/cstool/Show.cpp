// cstool show.

#include "Scan.h"
#include "Subcommands.h"

#include <Cs/FileError.h>
#include <Cs/Parameter.h>
#include <Cs/Template.h>
#include <Cs/TemplateTools.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

using namespace KALDOR::VELT::Cs;

namespace {

// The dynamic properties of a template or parameter as name and value, in
// name order.
template<typename T>
QList<QPair<QString, QString>> properties(const T* object)
{
    // The byte-wise sort gives the text tables an order that does not depend on when a property
    // was set; "Zoom" comes before "angle", as capitals sort first.
    QList<QByteArray> names = object->dynamicPropertyNames();
    std::sort(names.begin(), names.end());
    QList<QPair<QString, QString>> result;
    for (const QByteArray& name : qAsConst(names)) {
        if (name.startsWith("_q_"))
            continue; // Qt's own bookkeeping
        // The value is taken as text whatever its type, so both output formats show the same
        // characters for it.
        result << qMakePair(QString::fromUtf8(name), object->textPropertyString(name.constData()));
    }
    return result;
}

// Values go in as strings, so a property holding 5 appears as "5" and not as a number.
QJsonObject toJson(const QList<QPair<QString, QString>>& properties)
{
    QJsonObject object;
    for (const auto& property : properties)
        object.insert(property.first, property.second);
    return object;
}

// A parameter that is both gives "trigger,checker"; one that is neither gives "-", so that its
// table cell is not left blank.
QString parameterFlags(const Parameter* parameter)
{
    QStringList flags;
    if (parameter->isTrigger())
        flags << QStringLiteral("trigger");
    if (parameter->isChecker())
        flags << QStringLiteral("checker");
    return flags.isEmpty() ? QStringLiteral("-") : flags.join(QLatin1Char(','));
}

// A template found as the template pool finds it: through the folder's map
// (read from its map file, else built from its template files), else in
// "<name>.tcmd"; the first template of that name in the file. The faults met
// on the way go to the report.
struct Lookup
{
    QString file; // as the user would write it; empty when no file names the template
    // Owned by this struct. `found` points into this list, so it is good only while the Lookup
    // lives.
    QList<Template*> loaded;
    // Null is the sign of a failed lookup. `file` can be set all the same, when the file was
    // located but does not hold the template or cannot be read.
    const Template* found = nullptr;

    // Frees the templates after a failed load or search too. showTemplate keeps its Lookup as a
    // local until the output is written, since the writers read through `found`.
    ~Lookup() { qDeleteAll(loaded); }

    void run(const QString& directory, const QString& name, Report* report)
    {
        QHash<QString, QString> map;
        // An existing map file rules out building a map from the folder, even when it fails to
        // load: the fault is reported, and the search goes on with what `map` then holds and after
        // that with the template's own file.
        if (TemplateTools::isMapExist(directory)) {
            FileError error;
            if (!TemplateTools().loadMap(TemplateTools::mapFile(directory), map, &error)) {
                // The path is left empty because the next line names the file from the folder as
                // typed: for DIR "ui" the fault is shown at "ui/.map".
                Fault fault = faultOf(error, QString());
                fault.file = QDir(directory).filePath(QStringLiteral(".map"));
                report->add(fault);
            }
        } else {
            map = buildFolderMap(directory, report);
        }
        const QString own = name + QLatin1String(".tcmd");
        QString path = map.value(name);
        // The map goes first; the own file is tried when the map has no path for the name. A name
        // with "/" is passed over, since "sub/line" would otherwise reach "sub/line.tcmd" below
        // the folder. isFile() also turns down a folder that happens to be called "line.tcmd".
        if (path.isEmpty() && !own.contains(QLatin1Char('/')) && QFileInfo(QDir(directory), own).isFile())
            path = QDir(directory).absoluteFilePath(own);
        // No fault is added for a name that leads nowhere: showTemplate sees the null `found` and
        // says so itself.
        if (path.isEmpty())
            return;
        // Keeps the file name and puts the typed folder before it: with DIR "ui", the path
        // "/work/ui/a.tcmd" is shown as "ui/a.tcmd".
        file = QDir(directory).filePath(QFileInfo(path).fileName());
        FileError error;
        if (!TemplateTools().loadTemplate(path, loaded, &error)) {
            // The pool takes nothing from a file it could not read to the end.
            Fault fault = faultOf(error, path);
            fault.file = file;
            report->add(fault);
            return;
        }
        // A map may lead to a file without a template of this name; the loop then ends with
        // `found` still null.
        for (const Template* t : qAsConst(loaded)) {
            if (t->objectName() == name) {
                found = t;
                return;
            }
        }
    }
};

void writeText(QTextStream& out, const Template* found, const QString& file)
{
    out << printable(QStringLiteral("Template \"%1\" from %2").arg(found->nameString(), file)) << "\n\n";
    QList<QStringList> rows;
    for (const auto& property : properties(found))
        rows << QStringList{property.first, property.second};
    writeTable(out, {QStringLiteral("Property"), QStringLiteral("Value")}, rows);
    out << '\n';

    QList<QStringList> parameters;
    for (const Parameter* parameter : found->parameters()) {
        QStringList lines;
        // The properties of one parameter share a single cell, one "name=value" to a line.
        for (const auto& property : properties(parameter))
            lines << property.first + QLatin1Char('=') + property.second;
        // Text output leaves out a switchid of 0, while the JSON form writes it.
        if (parameter->switchid() != 0)
            lines << QStringLiteral("switchid=%1").arg(parameter->switchid());
        parameters << QStringList{QString::number(parameter->luid()),
                                  QString::fromLatin1(Parameter::typ2Str(parameter->type())),
                                  parameterFlags(parameter),
                                  parameter->descriptionString(),
                                  lines.isEmpty() ? QStringLiteral("-") : lines.join(QLatin1Char('\n'))};
    }
    if (parameters.isEmpty()) {
        out << "No parameters.\n";
    } else {
        writeTable(out, {QStringLiteral("Luid"), QStringLiteral("Type"), QStringLiteral("Flags"),
                         QStringLiteral("Description"), QStringLiteral("Properties")},
                   parameters);
    }
    out.flush();
}

// Unlike the text form, the two flags are separate booleans, so a script need not split a string.
QJsonObject toJson(const Template* found, const QString& file)
{
    QJsonArray parameters;
    for (const Parameter* parameter : found->parameters()) {
        parameters.append(QJsonObject{
            {QStringLiteral("luid"), parameter->luid()},
            {QStringLiteral("type"), QString::fromLatin1(Parameter::typ2Str(parameter->type()))},
            {QStringLiteral("trigger"), parameter->isTrigger()},
            {QStringLiteral("checker"), parameter->isChecker()},
            {QStringLiteral("description"), parameter->descriptionString()},
            {QStringLiteral("switchid"), parameter->switchid()},
            {QStringLiteral("properties"), toJson(properties(parameter))},
        });
    }
    return QJsonObject{
        {QStringLiteral("name"), found->nameString()},
        {QStringLiteral("file"), file},
        {QStringLiteral("properties"), toJson(properties(found))},
        {QStringLiteral("parameters"), parameters},
    };
}

int showTemplate(const QString& directory, const QString& name, Report::Format format)
{
    if (!isDirectoryArgument(directory))
        return ExitUsage;
    Report report(format);
    Lookup lookup;
    lookup.run(directory, name, &report);
    // A missing template must fail the run even when no fault was met: an empty report gives
    // ExitOk, which max() raises to ExitFault, while a higher code of the report stands. When the
    // template was found, the report alone decides, so a faulty map can still fail a run that
    // shows it.
    const int exitCode = lookup.found ? report.exitCode() : std::max(int(ExitFault), report.exitCode());

    if (format == Report::Json) {
        writeJson(standardOutput(), QJsonObject{
                                        {QStringLiteral("template"),
                                         lookup.found ? QJsonValue(toJson(lookup.found, lookup.file)) : QJsonValue()},
                                        {QStringLiteral("faults"), report.toJson()},
                                    });
    } else {
        // The map's fault first: it is often why the template is not found.
        report.writeLines(standardOutput());
        if (lookup.found) {
            // The blank line parts the faults from the template and is left out when there are
            // none.
            if (report.count() > 0)
                standardOutput() << '\n';
            writeText(standardOutput(), lookup.found, lookup.file);
        }
    }
    // Said in both formats, after the output, since neither a null "template" nor an empty text
    // names what was looked for.
    if (!lookup.found)
        complain(QStringLiteral("no template \"%1\" in %2").arg(name, directory));
    return exitCode;
}

const char* const ShowHelp =
    "Usage: cstool show [--format=text|json] DIR NAME\n"
    "\n"
    "Finds the template NAME the way the template pool does (the map of DIR,\n"
    "read from DIR/.map or built from DIR/*.tcmd, else NAME.tcmd) and shows\n"
    "its properties and its parameters: luid, type, flags, description and\n"
    "properties. A fault of the map or of the template file is printed first.\n"
    "\n"
    "Options:\n"
    "  --format=FORMAT    \"text\" (the default) or \"json\": {template, faults},\n"
    "                     template null when there is none of that name\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 when shown, 1 when there is no such template, 2 for a\n"
    "usage error or an unreadable path.\n";

int runShow(const Invocation& invocation)
{
    // at() requires both arguments to be there, so their number must be settled before this is
    // called.
    return showTemplate(invocation.arguments.at(0), invocation.arguments.at(1), invocation.format);
}

} // namespace

// A const object at namespace scope is local to its source file by default; this declaration gives
// it external linkage, so that other sources can refer to it.
extern const Subcommand ShowCommand;
const Subcommand ShowCommand = [] {
    Subcommand command;
    command.name = "show";
    command.arguments = "DIR NAME";
    command.summary = "show a template found in DIR";
    command.help = ShowHelp;
    command.run = runShow;
    return command;
}();
