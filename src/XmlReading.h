#pragma once

// The helpers every XML reader of the library and the strict checker share:
// reading tokens, element texts and faults alike (and, from FileReading.h,
// opening only regular files).

#include "FileReading.h"

#include <QFile>
#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <QXmlStreamReader>

#include <functional>

namespace KALDOR::VELT::Cs {

struct FileError;

// The next token of `xml`, read as every reader and the checker read: an
// entity the reader leaves unexpanded (one declared as external, or one that
// only a DTD outside the file could declare) raises a positioned error
// instead of becoming empty text. Nothing is ever fetched.
QXmlStreamReader::TokenType readToken(QXmlStreamReader& xml);

// Reads the document of `xml`: `readRoot` for each element named `root`, an
// "Unexpected element" error for any other. True when no error was raised.
bool readDocument(QXmlStreamReader& xml, QLatin1String root, const std::function<void()>& readRoot);

class TagStart;

// Reads up to the next child element of the current element (true) or to its
// end tag (false); text, comments and processing instructions between the
// children are passed over. `tag`, when not null, then tells where the
// child's start tag begins.
bool readChildElement(QXmlStreamReader& xml, TagStart* tag = nullptr);

// Reads past the end tag of the current element, whatever it holds.
void skipElement(QXmlStreamReader& xml);

// Reads the text of the current element into `*text` (its buffer reused):
// all of its text joined, comments and processing instructions passed over.
// A child element raises "Expected character data.". False on an error.
bool readElementText(QXmlStreamReader& xml, QString* text);

// Raises "Unexpected element: NAME" for the current element of `xml`.
void raiseUnexpectedElement(QXmlStreamReader& xml);

// "Unexpected attribute: NAME", with its prefix if it has one: every
// reader's message for an attribute its element does not take.
inline QString unexpectedAttribute(const QXmlStreamAttribute& attribute)
{
    return QStringLiteral("Unexpected attribute: ") + attribute.qualifiedName().toString();
}

// Puts the error of `xml` (its text, line and column) into `*error` when
// `error` is not null. For content the file's encoding cannot decode, the
// position is that of the first bad byte (the reader tells only where it
// stopped decoding, often lines before).
void takeXmlError(const QXmlStreamReader& xml, FileError* error);

// How text that is only blanks but written as a CDATA section or as
// character references counts: the reader calls only literal whitespace
// "whitespace". The template readers take such text as a value; the strict
// checker treats it as the whitespace it is.
enum class Blanks { AreText, AreWhitespace };

// Whether `text` holds XML whitespace only (space, tab, carriage return,
// line feed).
inline bool isBlank(QStringView text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            return false;
    }
    return true;
}

// The text of an element read as chunks, of which the last with text wins.
// Adjacent text, CDATA sections and character references are one chunk
// (the reader hands them over as separate tokens); a comment, a processing
// instruction or a child element ends it. Literal whitespace at either edge
// of a chunk is layout, not part of it.
class TextChunk
{
public:
    // The winning chunk goes to `*text` (not owned; may be null: nothing is
    // kept), which holds it until a later chunk with text replaces it.
    TextChunk(QString* text, Blanks blanks)
        : m_text(text)
        , m_blanks(blanks)
    {
    }

    // Adds the text token the reader stands on to the open chunk.
    void add(const QXmlStreamReader& xml)
    {
        if (!m_text)
            return;
        const bool layout = xml.isWhitespace();
        if (m_start < 0) {
            if (layout)
                return;
            m_start = int(m_text->size());
        }
        const QStringView text = xml.text();
        if (layout) {
            if (m_layout < 0)
                m_layout = int(m_text->size());
        } else {
            m_layout = -1;
            m_filled = m_filled || (m_blanks == Blanks::AreText ? !text.isEmpty() : !isBlank(text));
        }
        m_text->append(text.data(), int(text.size()));
    }

    // Ends the open chunk, if any.
    void end()
    {
        if (m_start < 0)
            return;
        if (m_layout >= 0)
            m_text->truncate(m_layout);
        if (m_filled)
            m_text->remove(0, m_start);
        else
            m_text->truncate(m_start);
        m_start = m_layout = -1;
        m_filled = false;
    }

private:
    QString* m_text;
    Blanks m_blanks;
    int m_start = -1;  // where the open chunk starts in *m_text; -1: none is open
    int m_layout = -1; // where the open chunk's trailing layout starts; -1: none
    bool m_filled = false;
};

// Where the start tag of the element a reader has just read begins: the line
// and column of its "<". The reader tells only where each token ends, so
// `step` is called before each token is read. Text consumes the "<" after
// it; every other token ends at its ">".
class TagStart
{
public:
    void step(const QXmlStreamReader& xml)
    {
        m_line = xml.lineNumber();
        m_column = xml.columnNumber();
        m_afterText = xml.tokenType() == QXmlStreamReader::Characters && !xml.isCDATA();
    }

    qint64 line() const { return m_line; }
    qint64 column() const { return m_afterText ? m_column : m_column + 1; }

private:
    qint64 m_line = 1;
    qint64 m_column = 0;
    bool m_afterText = false;
};

} // namespace KALDOR::VELT::Cs
