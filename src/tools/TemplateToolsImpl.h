#pragma once

#include <Cs/TemplateTools.h>

#include "Impl.h"

#include <QByteArray>
#include <QList>
#include <QString>

QT_BEGIN_NAMESPACE
class QXmlStreamReader;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

struct PropertyRule;

class TemplateToolsImpl : public Impl<TemplateTools>
{
public:
    // Parameter types 0 ("null") to 12 ("pin") have a check of their own;
    // "optgroup" values are accepted as they are.
    static constexpr int ParseFunctionCount = 13;

    explicit TemplateToolsImpl(TemplateTools* owner);

    // The strict checker, one function for each element of the file. Each
    // stands on the element's start tag, consumes it up to its end tag and
    // returns true, or raises the first fault on the reader and returns false.
    bool checkTemplate(QXmlStreamReader& reader);
    bool checkTemplateProperty(QXmlStreamReader& reader);
    bool checkParameters(QXmlStreamReader& reader);
    bool checkParameter(QXmlStreamReader& reader);
    bool checkParameterAttributes(QXmlStreamReader& reader);
    bool checkParameterProperty(QXmlStreamReader& reader);
    // The "finish" and "back" values of the parameter that ended, against
    // its keywords.
    bool checkActingKeywords(QXmlStreamReader& reader);
    bool checkString(QXmlStreamReader& reader, const QString& property, QString& item);
    // The vocabulary check of a filled property: `rule` is null for a name
    // outside the vocabulary, which raises `unknown` followed by the name.
    bool checkPropertyValue(QXmlStreamReader& reader, const PropertyRule* rule, const QString& unknown,
                            const QString& name, const QString& value) const;
    // Whether the option text `value` suits a parameter of `currentType`.
    bool parseOptions(const QString& value) const;

    // The lines of the tools' messages, in the local 8-bit encoding:
    // "Can not read file" naming `file` as given, the positioned line naming
    // the file without its directory, and the one of the two that suits
    // `error`. They go out only through `print` (standard output, a newline
    // added) and `debug` (Qt debug output without file, line or function),
    // always as data: names and messages may hold '%'.
    static QByteArray unreadable(const QString& file, const QString& reason);
    static QByteArray positioned(const FileError& error);
    static QByteArray describe(const FileError& error);
    static void print(const QByteArray& line);
    static void debug(const QByteArray& line);

    // Both loadMap(): the entries of `file` into `map`, and where each
    // starts into `positions` when not null.
    static bool loadMap(const QString& file, QHash<QString, QString>& map,
                        QHash<QString, QPair<qint64, qint64>>* positions, FileError* error);

    TemplateTools* q;
    int currentType = 0;
    TemplateTools::ParseFunction parseFunctions[ParseFunctionCount];
    // Whether "finish" and "back", the command line's own, are known.
    bool commandLineProperties = false;
    // A "finish" or "back" value and where its property ended; checked
    // once the parameter's "options", which may follow, are known.
    struct ActingKeyword
    {
        QString value;
        qint64 line = 0;
        qint64 column = 0;
    };
    QList<ActingKeyword> actingKeywords;
    QString parameterOptions;
    // Where a fault raised after its place was passed stands; 0 for none.
    qint64 faultLine = 0;
    qint64 faultColumn = 0;
    // The name, value and "string" item of the property being checked, kept
    // from one property to the next so that their storage is reused instead
    // of allocated afresh for every property of a file.
    QString propertyName;
    QString propertyValue;
    QString stringItem;
};

} // namespace KALDOR::VELT::Cs
