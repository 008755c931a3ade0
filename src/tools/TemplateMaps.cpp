#include <Cs/TemplateTools.h>

#include "templates/TemplateFormat.h"
#include "tools/FileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageLogger>
#include <QSaveFile>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdio>

namespace KALDOR {
namespace VELT {
namespace Cs {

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

void print(const QByteArray& line)
{
    std::printf("%s", line.constData());
    std::fflush(stdout);
}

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

// Reads the "map" entries of the "maps" element the reader stands on. Every
// fault is raised on the reader; entries read before it stay in `map`.
void readEntries(QXmlStreamReader& reader, const QDir& directory, QHash<QString, QString>& map)
{
    while (reader.readNextStartElement()) {
        if (reader.name() != MapElement) {
            reader.raiseError(TemplateFormat::unexpectedElement(reader));
            return;
        }
        QString key;
        QString value;
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute& attribute : attributes) {
            if (attribute.name() == KeyAttribute) {
                key = attribute.value().toString();
            } else if (attribute.name() == ValueAttribute) {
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
        reader.skipCurrentElement();
        if (reader.hasError())
            return;
        map.insert(key, directory.absoluteFilePath(value));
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
    bool clean = true;
    const auto report = [&](const FileError& error, const QByteArray& line) {
        print(line);
        if (faults)
            faults->append(error);
        clean = false;
    };

    const QFileInfoList files =
        QDir(directory).entryInfoList(QStringList(QStringLiteral("*.tcmd")), QDir::Files, QDir::Name);
    for (const QFileInfo& info : files) {
        const QString path = info.absoluteFilePath();
        QFile file(path);
        const auto unreadable = [&] {
            report(fault(FileError::OpenError, path, 0, 0, file.errorString()),
                   "Can not read file " + path.toLocal8Bit() + ": " + file.errorString().toLocal8Bit()
                       + '\n');
        };
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            unreadable();
            continue;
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
                       "template name is not defined\n");
                break;
            }
            const QString name = QString::fromUtf8(line.mid(open + 1, close - open - 1));
            if (name.isEmpty()) {
                report(fault(FileError::ContentError, path, lineNumber, column,
                             QStringLiteral("template name is empty")),
                       "template name is empty\n");
                break;
            }
            if (map.contains(name)) {
                const QString message = QStringLiteral("There is a same template name in ") + path;
                report(fault(FileError::ContentError, path, lineNumber, column, message),
                       message.toLocal8Bit() + '\n');
                continue;
            }
            map.insert(name, path);
        }
        if (file.error() != QFileDevice::NoError)
            unreadable();
    }
    return clean;
}

bool TemplateTools::loadMap(const QString& file, QHash<QString, QString>& map, FileError* error)
{
    const QString fileName = QFileInfo(file).fileName();
    QFile device(file);
    if (!device.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageLogger().debug("Can not read file %s: %s", fileName.toLocal8Bit().constData(),
                               device.errorString().toLocal8Bit().constData());
        if (error)
            *error = fault(FileError::OpenError, file, 0, 0, device.errorString());
        return false;
    }

    const QDir directory = QFileInfo(file).absoluteDir();
    QXmlStreamReader reader(&device);
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() != MapsElement) {
            reader.raiseError(QStringLiteral("Unexpected element ") + reader.name().toString());
            break;
        }
        readEntries(reader, directory, map);
    }

    if (reader.hasError()) {
        QMessageLogger().debug("An error has occurred while loading %s at line %lld, column %lld: %s",
                               fileName.toLocal8Bit().constData(),
                               static_cast<long long>(reader.lineNumber()),
                               static_cast<long long>(reader.columnNumber()),
                               reader.errorString().toLocal8Bit().constData());
        if (error) {
            *error = fault(FileError::ContentError, file, reader.lineNumber(), reader.columnNumber(),
                           reader.errorString());
        }
        return false;
    }
    if (error)
        *error = FileError();
    return true;
}

bool TemplateTools::saveMap(const QString& file, const QHash<QString, QString>& map)
{
    const QByteArray fileName = QFileInfo(file).fileName().toLocal8Bit();
    // The old map is replaced only by a completely written new one.
    QSaveFile device(file);
    if (!device.open(QIODevice::WriteOnly | QIODevice::Text)) {
        print("Can not write to file " + fileName + ": " + device.errorString().toLocal8Bit() + '\n');
        return false;
    }

    QXmlStreamWriter writer(&device);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(MapsElement);
    writer.writeAttribute(NameAttribute, NameValue);
    writer.writeAttribute(VersionAttribute, VersionValue);
    QStringList keys = map.keys();
    std::sort(keys.begin(), keys.end());
    for (const QString& key : qAsConst(keys)) {
        writer.writeEmptyElement(MapElement);
        writer.writeAttribute(KeyAttribute, key);
        writer.writeAttribute(ValueAttribute, QFileInfo(map.value(key)).fileName());
    }
    writer.writeEndElement();
    writer.writeEndDocument();

    // commit() does not notice when flushing the buffered tail fails (a full
    // disk), and would replace the old map with a cut-off one: flush first.
    if (writer.hasError() || !device.flush() || !device.commit()) {
        print("Can not write to file " + fileName + ": " + device.errorString().toLocal8Bit() + '\n');
        return false;
    }
    return true;
}

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
