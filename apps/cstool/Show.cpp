// cstool show and actions.

#include "Quiet.h"
#include "Subcommands.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/FileError.h>
#include <Cs/Parameter.h>
#include <Cs/Template.h>
#include <Cs/TemplatePool.h>
#include <Cs/TemplateTools.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QScopedPointer>

#include <algorithm>

using namespace KALDOR::VELT::Cs;

namespace {

// Texts the readers keep in the host's byte encoding rather than in UTF-8.
bool isLocalText(const QByteArray& name)
{
    return name == "prompt" || name == "format";
}

// The dynamic properties of a template or parameter as "name=value" lines,
// in name order; `text` gives a property's value as the object stores it.
template<typename T>
QStringList propertyLines(const T* object)
{
    QList<QByteArray> names = object->dynamicPropertyNames();
    std::sort(names.begin(), names.end());
    QStringList lines;
    for (const QByteArray& name : qAsConst(names)) {
        if (name.startsWith("_q_"))
            continue; // Qt's own bookkeeping
        const char* value = object->textProperty(name.constData());
        lines << QString::fromUtf8(name) + QLatin1Char('=')
                + (isLocalText(name) ? QString::fromLocal8Bit(value) : QString::fromUtf8(value));
    }
    return lines;
}

// The file the pool reads `name` from: the map's entry, else "<name>.tcmd".
QString templateFile(const QString& directory, const QString& name)
{
    QHash<QString, QString> map;
    TemplateTools tools;
    {
        SilencedStdout silenced;
        if (TemplateTools::isMapExist(directory))
            tools.loadMap(TemplateTools::mapFile(directory), map);
        else
            tools.buildMap(directory, map);
    }
    const QString file = map.value(name, QDir(directory).filePath(name + QLatin1String(".tcmd")));
    return QDir(directory).filePath(QFileInfo(file).fileName());
}

QString parameterFlags(const Parameter* parameter)
{
    QStringList flags;
    if (parameter->isTrigger())
        flags << QStringLiteral("trigger");
    if (parameter->isChecker())
        flags << QStringLiteral("checker");
    return flags.isEmpty() ? QStringLiteral("-") : flags.join(QLatin1Char(','));
}

} // namespace

int showTemplate(const QString& directory, const QString& name)
{
    if (!QFileInfo(directory).isDir()) {
        complain(QStringLiteral("%1: not a directory").arg(directory));
        return ExitUsage;
    }
    TemplatePool pool;
    const Template* found = nullptr;
    {
        SilencedStdout silenced;
        pool.load(directory);
        found = pool.getTemplate(name);
    }
    if (!found) {
        complain(QStringLiteral("no template \"%1\" in %2").arg(name, directory));
        return ExitFault;
    }

    QTextStream& out = standardOutput();
    out << QStringLiteral("Template \"%1\" from %2").arg(name, templateFile(directory, name)) << "\n\n";

    QList<QStringList> properties;
    for (const QString& line : propertyLines(found)) {
        const int equals = line.indexOf(QLatin1Char('='));
        properties << QStringList{line.left(equals), line.mid(equals + 1)};
    }
    writeTable(out, {QStringLiteral("Property"), QStringLiteral("Value")}, properties);
    out << '\n';

    QList<QStringList> parameters;
    for (const Parameter* parameter : found->parameters()) {
        QStringList lines = propertyLines(parameter);
        if (parameter->switchid() != 0)
            lines << QStringLiteral("switchid=%1").arg(parameter->switchid());
        parameters << QStringList{QString::number(parameter->luid()),
                                  QString::fromLatin1(Parameter::typ2Str(parameter->type())),
                                  parameterFlags(parameter),
                                  QString::fromLocal8Bit(parameter->description()),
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
    return ExitOk;
}

ActionPool* readActions(const QString& path, int* exitCode)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        complain(QStringLiteral("%1: no such file or directory").arg(path));
        return nullptr;
    }
    if (info.isDir())
        return ActionPool::fromFolder(path);
    QScopedPointer<ActionPool> pool(new ActionPool);
    FileError error;
    if (!pool->load(path, &error)) {
        if (error.kind == FileError::OpenError) {
            complain(openFailure(error, path));
            return nullptr;
        }
        // What was read before the fault is still there.
        Report report;
        report.add(Fault{path, error.line, error.column, error.message});
        report.write(standardError());
        *exitCode = ExitFault;
    }
    return pool.take();
}

int listActions(const QString& path)
{
    int exitCode = ExitOk;
    QScopedPointer<ActionPool> pool(readActions(path, &exitCode));
    if (!pool)
        return ExitUsage;

    QList<QStringList> rows;
    for (const Action* action : pool->actions()) {
        rows << QStringList{action->name(), action->type().isEmpty() ? QStringLiteral("-") : action->type(),
                            action->menuText(), action->script()};
    }
    QTextStream& out = standardOutput();
    if (rows.isEmpty())
        out << "No actions.\n";
    else
        writeTable(out, {QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("Menu text"), QStringLiteral("Script")}, rows);
    out.flush();
    return exitCode;
}
