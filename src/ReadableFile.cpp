/*
 * Opens regular files and drives an XML reader over a document. A fault raised on the reader stays
 * there and ends the loop in readDocument; takeXmlError then copies it into a FileError, which
 * debugContentError can log.
 */
#include "ReadableFile.h"

#include <Cs/FileError.h>

#include "Logging.h"

#include <QFileInfo>
#include <QXmlStreamReader>

namespace KALDOR {
namespace VELT {
namespace Cs {

bool openForReading(QFile& file, QString& error)
{
    // Missing files and directories are left to QFile, which names them.
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile() && !info.isDir()) {
        error = QStringLiteral("Not a regular file");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool readDocument(QXmlStreamReader& xml, QLatin1String root, const std::function<void()>& readRoot)
{
    // A raised error makes atEnd() true, which ends the loop. Whatever readRoot leaves unread
    // comes up here next: with root "a" and `<a><b/></a>`, an unread b is reported as unexpected.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == root)
            readRoot();
        else
            raiseUnexpectedElement(xml);
    }
    return !xml.hasError();
}

void raiseUnexpectedElement(QXmlStreamReader& xml)
{
    xml.raiseError(QStringLiteral("Unexpected element: ") + xml.name().toString());
}

void takeXmlError(const QXmlStreamReader& xml, FileError* error)
{
    if (!error)
        return;
    // The file name is not touched, so debugContentError can name the file only if the caller has
    // set it.
    error->kind = FileError::ContentError;
    error->line = xml.lineNumber();
    error->column = xml.columnNumber();
    error->message = xml.errorString();
}

void debugContentError(const FileError& error)
{
    if (error.kind == FileError::ContentError)
        debugStream() << "An error has occurred while loading " << QFileInfo(error.fileName).fileName()
                 << " at line " << error.line << ", column " << error.column << ": " << error.message;
}

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
