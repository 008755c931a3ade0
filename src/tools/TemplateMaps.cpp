#include <Cs/TemplateTools.h>

#include "XmlReading.h"
#include "SaveFile.h"
#include "templates/TemplateFormat.h"
#include "tools/FileName.h"
#include "tools/TemplateToolsImpl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace KALDOR::VELT::Cs {

namespace {

// Names of the map file, shared by its reader and its writer.
const QLatin1String MapFileName(".map");
const QLatin1String MapsElement("maps");
const QLatin1String MapElement("map");
const QLatin1String NameAttribute("name");
const QLatin1String VersionAttribute("version");
const QLatin1String KeyAttribute("key");
const QLatin1String ValueAttribute("value");
const QLatin1String NameValue("Pravon");
const QLatin1String VersionValue("Pravon 23.10");

const QByteArray TemplateLineStart("<template ");
// The name's opening quote is searched from just past "<template".
constexpr int TemplateNameSearchStart = 9;

FileError fault(FileError::Kind kind, const QString& fileName, qint64 line, qint64 column,
                const QString& message)
{
    FileError error;
    error.kind = kind;
    error.fileName = fileName;
    error.line = line;
    error.column = column;
    error.message = message;
    return error;
}

// Reads the "map" entries of the "maps" element the reader stands on, and
// where each starts into `positions` when not null. Every fault is raised on
// the reader; entries read before it stay in `map`.
void readEntries(QXmlStreamReader& reader, const QDir& directory, QHash<QString, QString>& map,
                 QHash<QString, QPair<qint64, qint64>>* positions)
{
    TagStart tag;
    while (readChildElement(reader, &tag)) {
        if (reader.qualifiedName() != MapElement) {
            reader.raiseError(TemplateFormat::unexpectedElement(reader));
            return;
        }
        QString key;
        QString value;
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute& attribute : attributes) {
            if (attribute.qualifiedName() == KeyAttribute) {
                key = attribute.value().toString();
            } else if (attribute.qualifiedName() == ValueAttribute) {
                value = attribute.value().toString();
            } else {
                reader.raiseError(TemplateFormat::unexpectedAttribute(attribute));
                return;
            }
        }
        if (key.isEmpty() || value.isEmpty()) {
            reader.raiseError(QStringLiteral("Incomplete map entry"));
            return;
        }
        // The value picks the file the pool opens: it must stay inside the
        // map's directory.
        if (!isPlainFileName(value)) {
            reader.raiseError(QStringLiteral("Invalid file name: ") + value);
            return;
        }
        skipElement(reader);
        if (reader.hasError())
            return;
        map.insert(key, directory.absoluteFilePath(value));
        if (positions)
            positions->insert(key, qMakePair(tag.line(), tag.column()));
    }
}

} // namespace

QString TemplateTools::mapFile(const QString& directory)
{
    if (!QFileInfo(directory).isDir())
        return QString();
    return QDir(directory).absoluteFilePath(MapFileName);
}

bool TemplateTools::isMapExist(const QString& directory)
{
    const QString file = mapFile(directory);
    return !file.isEmpty() && QFileInfo::exists(file);
}

bool TemplateTools::buildMap(const QString& directory, QHash<QString, QString>& map,
                             QList<FileError>* faults)
{
    // Dangling links, loops of links and other entries that are no plain
    // file are listed too (QDir::System), so that they are reported as
    // unreadable rather than passed over.
    const QFileInfoList files = QDir(directory).entryInfoList(QStringList(QStringLiteral("*.tcmd")),
                                                              QDir::Files | QDir::System, QDir::Name);
    bool clean = true;
    for (const QFileInfo& info : files)
        clean = addFileToMap(info.absoluteFilePath(), map, faults) && clean;
    return clean;
}

bool TemplateTools::addFileToMap(const QString& path, QHash<QString, QString>& map, QList<FileError>* faults)
{
    bool clean = true;
    // A caller that takes the faults as data formats them itself.
    const auto report = [&](const FileError& error, const QByteArray& line) {
        if (faults)
            faults->append(error);
        else
            TemplateToolsImpl::print(line);
        clean = false;
    };

    QFile file(path);
    const auto unreadable = [&](const QString& message) {
        const FileError error = fault(FileError::OpenError, path, 0, 0, message);
        report(error, TemplateToolsImpl::describe(error));
    };
    QString openError;
    if (!openForReading(file, openError)) {
        unreadable(openError);
        return false;
    }
    // A file may hold several templates: every "<template " line names one.
    // A line whose name cannot be taken ends the scan of that file.
    qint64 lineNumber = 0;
    while (!file.atEnd()) {
        const QByteArray raw = file.readLine();
        ++lineNumber;
        const QByteArray line = raw.trimmed();
        if (!line.startsWith(TemplateLineStart))
            continue;
        const qint64 column = raw.indexOf(line) + 1;
        const int open = line.indexOf('"', TemplateNameSearchStart);
        const int close = open < 0 ? -1 : line.indexOf('"', open + 1);
        if (close < 0) {
            report(fault(FileError::ContentError, path, lineNumber, column,
                         QStringLiteral("template name is not defined")),
                   "template name is not defined");
            break;
        }
        const QString name = QString::fromUtf8(line.mid(open + 1, close - open - 1));
        if (name.isEmpty()) {
            report(fault(FileError::ContentError, path, lineNumber, column, QStringLiteral("template name is empty")),
                   "template name is empty");
            break;
        }
        const auto earlier = map.constFind(name);
        if (earlier != map.constEnd()) {
            // Named is the file that keeps the name, where the author looks
            // for the clash.
            const QString message = QStringLiteral("There is a same template name in ") + earlier.value();
            report(fault(FileError::ContentError, path, lineNumber, column, message), message.toLocal8Bit());
            continue;
        }
        map.insert(name, path);
    }
    if (file.error() != QFileDevice::NoError)
        unreadable(file.errorString());
    return clean;
}

bool TemplateTools::loadMap(const QString& file, QHash<QString, QString>& map, FileError* error)
{
    return TemplateToolsImpl::loadMap(file, map, nullptr, error);
}

bool TemplateTools::loadMap(const QString& file, QHash<QString, QString>& map,
                            QHash<QString, QPair<qint64, qint64>>& positions, FileError* error)
{
    return TemplateToolsImpl::loadMap(file, map, &positions, error);
}

bool TemplateToolsImpl::loadMap(const QString& file, QHash<QString, QString>& map,
                                QHash<QString, QPair<qint64, qint64>>* positions, FileError* error)
{
    FileError result;
    result.fileName = file;
    QFile device(file);
    QString openError;
    if (!openForReading(device, openError)) {
        result = fault(FileError::OpenError, file, 0, 0, openError);
        if (!error)
            TemplateToolsImpl::debug(TemplateToolsImpl::unreadable(QFileInfo(file).fileName(), result.message));
    } else {
        const QDir directory = QFileInfo(file).absoluteDir();
        QXmlStreamReader reader(&device);
        while (!reader.atEnd() && !reader.hasError()) {
            if (readToken(reader) != QXmlStreamReader::StartElement)
                continue;
            if (reader.qualifiedName() != MapsElement) {
                reader.raiseError(TemplateFormat::unexpectedOutlineElement(reader));
                break;
            }
            readEntries(reader, directory, map, positions);
        }
        if (reader.hasError()) {
            takeXmlError(reader, &result);
            if (!error)
                TemplateToolsImpl::debug(TemplateToolsImpl::positioned(result));
        }
    }
    if (error)
        *error = result;
    return !result.hasError();
}

bool TemplateTools::saveMap(const QString& file, const QHash<QString, QString>& map, FileError* error)
{
    QStringList keys = map.keys();
    std::sort(keys.begin(), keys.end());
    const auto write = [&keys, &map](QIODevice* device) {
        QXmlStreamWriter writer(device);
        writer.setAutoFormatting(true);
        writer.writeStartDocument();
        writer.writeStartElement(MapsElement);
        writer.writeAttribute(NameAttribute, NameValue);
        writer.writeAttribute(VersionAttribute, VersionValue);
        for (const QString& key : qAsConst(keys)) {
            writer.writeEmptyElement(MapElement);
            writer.writeAttribute(KeyAttribute, key);
            writer.writeAttribute(ValueAttribute, QFileInfo(map.value(key)).fileName());
        }
        writer.writeEndElement();
        writer.writeEndDocument();
        return !writer.hasError();
    };
    FileError fault;
    if (saveAtomically(file, write, &fault)) {
        if (error)
            *error = FileError();
        return true;
    }
    if (error)
        *error = fault;
    else
        TemplateToolsImpl::print("Can not write to file " + QFileInfo(file).fileName().toLocal8Bit() + ": "
                                 + fault.message.toLocal8Bit());
    return false;
}

} // namespace KALDOR::VELT::Cs
