#include "XmlReading.h"

#include <Cs/FileError.h>

#include "Logging.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QXmlStreamReader>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QStringDecoder>
#else
#include <QTextCodec>
#include <memory>
#endif

namespace KALDOR::VELT::Cs {

namespace {

// Raises the fault of an entity the reader left unexpanded, for the token
// the reader stands on: an entity no declaration in the file gives (under a
// DTD outside the file), or the declaration of an external entity, whose
// references the reader drops without a token.
void checkEntities(QXmlStreamReader& xml)
{
    if (xml.tokenType() == QXmlStreamReader::EntityReference) {
        xml.raiseError(QStringLiteral("Entity '%1' is not declared in the file").arg(xml.name().toString()));
        return;
    }
    const QXmlStreamEntityDeclarations declarations = xml.entityDeclarations();
    for (const QXmlStreamEntityDeclaration& entity : declarations) {
        // An unparsed entity (with a notation) is data for attributes only.
        if ((!entity.systemId().isEmpty() || !entity.publicId().isEmpty()) && entity.notationName().isEmpty()) {
            xml.raiseError(QStringLiteral("External entity '%1' is not read").arg(entity.name().toString()));
            return;
        }
    }
}

// Decodes a file's bytes as the XML reader does, telling when the bytes
// stop being valid in the encoding.
class Decoder
{
public:
    // `encoding` is the declared one; without one, a byte order mark in
    // `head` or else UTF-8.
    Decoder(const QString& encoding, const QByteArray& head)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        const auto found = encoding.isEmpty() ? QStringConverter::encodingForData(head)
                                              : QStringConverter::encodingForName(encoding.toLatin1().constData());
        if (found || encoding.isEmpty())
            m_decoder = QStringDecoder(found.value_or(QStringConverter::Utf8));
#else
        QTextCodec* codec = encoding.isEmpty() ? QTextCodec::codecForUtfText(head, QTextCodec::codecForMib(106))
                                               : QTextCodec::codecForName(encoding.toLatin1());
        if (codec)
            m_decoder.reset(codec->makeDecoder());
#endif
    }

    bool isValid() const
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        return m_decoder.isValid();
#else
        return bool(m_decoder);
#endif
    }

    QString decode(const char* bytes, int size)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        return m_decoder.decode(QByteArrayView(bytes, size));
#else
        return m_decoder->toUnicode(bytes, size);
#endif
    }

    bool failed() const
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        return m_decoder.hasError();
#else
        return m_decoder->hasFailure();
#endif
    }

private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QStringDecoder m_decoder;
#else
    std::unique_ptr<QTextDecoder> m_decoder;
#endif
};

// A line and column counted over decoded text, as the reader counts them.
struct Position
{
    qint64 line = 1;
    qint64 column = 0;

    void pass(const QString& text)
    {
        for (const QChar c : text) {
            if (c == QLatin1Char('\n')) {
                ++line;
                column = 0;
            } else {
                ++column;
            }
        }
    }
};

constexpr int BlockSize = 4096;

// Where the first byte of `device` (read from its start) that `encoding`
// cannot decode stands: false when none is found. The reader decodes ahead
// in blocks and stops at the block, so its own position says little. One
// pass finds the block; a second counts up to it and then feeds its bytes
// one at a time.
bool findBadByte(QIODevice* device, const QString& encoding, Position* at)
{
    if (!device->seek(0))
        return false;
    const QByteArray head = device->peek(4);
    Decoder scout(encoding, head);
    if (!scout.isValid())
        return false;
    qint64 blockStart = 0;
    QByteArray block;
    for (;;) {
        block = device->read(BlockSize);
        if (block.isEmpty())
            return false;
        scout.decode(block.constData(), int(block.size()));
        if (scout.failed())
            break;
        blockStart += block.size();
    }
    if (!device->seek(0))
        return false;
    Decoder decoder(encoding, head);
    for (qint64 done = 0; done < blockStart;) {
        const QByteArray bytes = device->read(std::min<qint64>(BlockSize, blockStart - done));
        if (bytes.isEmpty())
            return false;
        at->pass(decoder.decode(bytes.constData(), int(bytes.size())));
        done += bytes.size();
    }
    for (int i = 0; i < block.size(); ++i) {
        const QString text = decoder.decode(block.constData() + i, 1);
        if (decoder.failed()) {
            // The bad byte's own column, counted from 1.
            ++at->column;
            return true;
        }
        at->pass(text);
    }
    return false;
}

bool isEncodingError(const QXmlStreamReader& xml)
{
    // Qt's own message, in the language Qt's catalogue gives it: named
    // through variables, so that the library's catalogue does not take it in.
    static const char context[] = "QXmlStream";
    static const char message[] = "Encountered incorrectly encoded content.";
    return xml.error() == QXmlStreamReader::NotWellFormedError
        && xml.errorString() == QCoreApplication::translate(context, message);
}

} // namespace

QXmlStreamReader::TokenType readToken(QXmlStreamReader& xml)
{
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token != QXmlStreamReader::EntityReference && token != QXmlStreamReader::DTD)
        return token;
    checkEntities(xml);
    return xml.tokenType();
}

bool readDocument(QXmlStreamReader& xml, QLatin1String root, const std::function<void()>& readRoot)
{
    while (!xml.atEnd()) {
        if (readToken(xml) != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == root)
            readRoot();
        else
            raiseUnexpectedElement(xml);
    }
    return !xml.hasError();
}

bool readChildElement(QXmlStreamReader& xml, TagStart* tag)
{
    while (!xml.atEnd()) {
        if (tag)
            tag->step(xml);
        switch (readToken(xml)) {
        case QXmlStreamReader::StartElement:
            return true;
        case QXmlStreamReader::EndElement:
        case QXmlStreamReader::Invalid:
            return false;
        default:
            break;
        }
    }
    return false;
}

void skipElement(QXmlStreamReader& xml)
{
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        const QXmlStreamReader::TokenType token = readToken(xml);
        if (token == QXmlStreamReader::StartElement)
            ++depth;
        else if (token == QXmlStreamReader::EndElement)
            --depth;
    }
}

bool readElementText(QXmlStreamReader& xml, QString* text)
{
    // Resizing a null string would give it a buffer of its own.
    if (!text->isEmpty())
        text->resize(0);
    while (!xml.atEnd()) {
        switch (readToken(xml)) {
        case QXmlStreamReader::Characters:
            // A string without a buffer gets one of the text's size, not one
            // grown by appending; a caller's buffer is reused. Never
            // toString(): it may share the reader's buffer, which the reader
            // must then copy at the next token.
            if (text->capacity() == 0) {
                const auto chunk = xml.text();
                *text = QString(chunk.data(), int(chunk.size()));
            } else {
                text->append(xml.text());
            }
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            break;
        case QXmlStreamReader::EndElement:
            return true;
        case QXmlStreamReader::StartElement:
            xml.raiseError(QStringLiteral("Expected character data."));
            return false;
        default:
            return false;
        }
    }
    return false;
}

void raiseUnexpectedElement(QXmlStreamReader& xml)
{
    xml.raiseError(QStringLiteral("Unexpected element: ") + xml.name().toString());
}

void takeXmlError(const QXmlStreamReader& xml, FileError* error)
{
    if (!error)
        return;
    error->kind = FileError::ContentError;
    error->line = xml.lineNumber();
    error->column = xml.columnNumber();
    error->message = xml.errorString();
    QIODevice* device = xml.device();
    if (!isEncodingError(xml) || !device || device->isSequential())
        return;
    const qint64 pos = device->pos();
    Position at;
    if (findBadByte(device, xml.documentEncoding().toString(), &at)) {
        error->line = at.line;
        error->column = at.column;
    }
    device->seek(pos);
}

} // namespace KALDOR::VELT::Cs
