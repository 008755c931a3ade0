#include <Cs/Template.h>
#include <Cs/TemplateTools.h>

#include "Logging.h"
#include "XmlReading.h"
#include "host/Host.h"
#include "templates/TemplateFormat.h"
#include "tools/TemplateToolsImpl.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <cstdio>
#include <functional>

namespace KALDOR::VELT::Cs {

using namespace TemplateFormat;

// One entry of the checker's property vocabulary: a name and its value rule.
struct PropertyRule
{
    enum Kind {
        Text,    // any non-empty text
        Integer, // decimal integer
        Boolean, // "true" or "false"
        OnOff,   // "on" or "off"
        Options, // the parse function of the parameter's type
    };
    QLatin1String name; // with its length, so that most names differ by size alone
    Kind rule;
};

namespace {

bool acceptAll(const char*)
{
    return true;
}

constexpr PropertyRule TemplateRules[] = {
    {name("echo"), PropertyRule::Text}, {name("echo_obj"), PropertyRule::Text},
    {name("function"), PropertyRule::Text}, {name("validate"), PropertyRule::Text},
    {name("init_after"), PropertyRule::Text}, {name("term"), PropertyRule::Text},
    {name("custom"), PropertyRule::Text}, {name("init"), PropertyRule::Text},
    {name("multi_cmd"), PropertyRule::Text}, {name("partial_echo_obj"), PropertyRule::Text},
    {name("form_id"), PropertyRule::Integer}, {name("icon_id"), PropertyRule::Integer},
    {name("parent_echo"), PropertyRule::Integer}, {name("parent_form"), PropertyRule::Integer},
    {name("ref_id"), PropertyRule::Integer}, {name("level"), PropertyRule::Integer},
    {name("scope"), PropertyRule::Integer}, {name("no_ftr"), PropertyRule::Integer},
    {name("no_nest"), PropertyRule::Integer},
    {name("repeatable"), PropertyRule::Boolean}, {name("last_tpl"), PropertyRule::Boolean},
    {name("child"), PropertyRule::Boolean}, {name("shade_echo"), PropertyRule::Boolean},
    {name("show_tol"), PropertyRule::Boolean}, {name("mod_entity"), PropertyRule::Boolean},
    {name("lookup"), PropertyRule::Boolean}, {name("rt_echo"), PropertyRule::Boolean},
    {name("auto_reduce"), PropertyRule::Boolean},
    {name("auto_repeat"), PropertyRule::OnOff},
};

constexpr PropertyRule ParameterRules[] = {
    {name("list"), PropertyRule::Integer}, {name("next"), PropertyRule::Integer},
    {name("cif"), PropertyRule::Integer}, {name("comp"), PropertyRule::Integer},
    {name("page_fld"), PropertyRule::Integer},
    {name("mod_entity"), PropertyRule::Boolean}, {name("disable_hi"), PropertyRule::Boolean},
    {name("dim"), PropertyRule::Text}, {name("prompt"), PropertyRule::Text},
    {name("format"), PropertyRule::Text}, {name("callback"), PropertyRule::Text},
    {name("template"), PropertyRule::Text}, {name("append"), PropertyRule::Text},
    {name("modify"), PropertyRule::Text}, {name("unpick"), PropertyRule::Text},
    {name("selected"), PropertyRule::Text}, {name("info_id"), PropertyRule::Text},
    {name("options"), PropertyRule::Options}, {name("switch"), PropertyRule::Options},
};

// The rule of `name` in `table`, or null for a name outside the vocabulary.
template <std::size_t N>
const PropertyRule* findRule(const PropertyRule (&table)[N], const QString& name)
{
    for (const PropertyRule& entry : table) {
        if (isName(name, entry.name))
            return &entry;
    }
    return nullptr;
}

template <typename Text>
bool isInteger(const Text& value)
{
    bool ok = false;
    value.toUtf8().toInt(&ok, 10);
    return ok;
}

template <typename Text>
bool isBoolean(const Text& value)
{
    return value == QLatin1String("true") || value == QLatin1String("false");
}

bool fail(QXmlStreamReader& reader, const QString& message)
{
    reader.raiseError(message);
    return false;
}

// The name of a "template" or "property" element, which carries exactly one
// attribute, "name"; false with the fault raised otherwise.
bool checkNameAttribute(QXmlStreamReader& reader, QString& name)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    if (attributes.size() != 1)
        return fail(reader, QStringLiteral("Attributes size error"));
    if (attributes.first().qualifiedName() != NameAttribute)
        return fail(reader, unexpectedAttribute(attributes.first()));
    name.resize(0);
    name += attributes.first().value();
    return true;
}

// Faults of a property's name and value that come before its vocabulary.
bool checkPropertyFilled(QXmlStreamReader& reader, const QString& name, const QString& value)
{
    if (name.isEmpty())
        return fail(reader, QStringLiteral("empty property"));
    if (value.isEmpty())
        return fail(reader, QStringLiteral("empty value for property: ") + name);
    return true;
}

bool failOutline(QXmlStreamReader& reader)
{
    return fail(reader, unexpectedOutlineElement(reader));
}

QString propertyValueError(const QString& value)
{
    return QStringLiteral("property value error: ") + value;
}

// Reads a whole template file: the root "templates" and each of its
// "template" children, handed to `onTemplate`, which returns false to stop.
// Both the checker and the loader walk files this way.
void walkTemplates(QXmlStreamReader& reader, const std::function<bool()>& onTemplate)
{
    while (!reader.atEnd() && !reader.hasError()) {
        if (readToken(reader) != QXmlStreamReader::StartElement)
            continue;
        if (reader.qualifiedName() != TemplatesElement) {
            failOutline(reader);
            return;
        }
        readContent(reader, [&reader, &onTemplate] {
            return reader.qualifiedName() == TemplateElement ? onTemplate() : failOutline(reader);
        });
    }
}

// Opens `path` and lets `walk` read it; the first fault, if any, as a
// FileError.
FileError readFile(const QString& path, const std::function<void(QXmlStreamReader&)>& walk)
{
    FileError result;
    result.fileName = path;
    QFile file(path);
    if (!openForReading(file, result.message)) {
        result.kind = FileError::OpenError;
        return result;
    }
    QXmlStreamReader reader(&file);
    walk(reader);
    if (reader.hasError())
        takeXmlError(reader, &result);
    file.close();
    return result;
}

bool report(const FileError& result, FileError* error)
{
    if (error)
        *error = result;
    return !result.hasError();
}

} // namespace

TemplateToolsImpl::TemplateToolsImpl(TemplateTools* owner)
    : q(owner)
{
    for (TemplateTools::ParseFunction& function : parseFunctions)
        function = acceptAll;
}

bool TemplateToolsImpl::checkTemplate(QXmlStreamReader& reader)
{
    QString name;
    if (!checkNameAttribute(reader, name))
        return false;
    return readContent(reader, [this, &reader] {
        const QStringView element = reader.qualifiedName();
        if (element == PropertyElement)
            return checkTemplateProperty(reader);
        if (element == ParametersElement)
            return checkParameters(reader);
        return fail(reader, unexpectedElement(reader));
    });
}

bool TemplateToolsImpl::checkTemplateProperty(QXmlStreamReader& reader)
{
    QString& name = propertyName;
    QString& value = propertyValue;
    value.resize(0);
    if (!checkNameAttribute(reader, name))
        return false;
    if (!readTextContent(reader, &value, Blanks::AreWhitespace))
        return false;
    if (!checkPropertyFilled(reader, name, value))
        return false;
    return checkPropertyValue(reader, findRule(TemplateRules, name), QStringLiteral("Unknown template property: "), name,
                              value);
}

bool TemplateToolsImpl::checkParameters(QXmlStreamReader& reader)
{
    return readContent(reader, [this, &reader] {
        if (reader.qualifiedName() == ParameterElement)
            return checkParameter(reader);
        return fail(reader, unexpectedElement(reader));
    });
}

bool TemplateToolsImpl::checkParameter(QXmlStreamReader& reader)
{
    currentType = 0;
    actingKeywords.clear();
    parameterOptions.clear();
    // The attributes are checked apart: a copy of them still held while the
    // children are read makes the reader copy its list at every start tag.
    if (!checkParameterAttributes(reader))
        return false;
    const bool read = readContent(reader, [this, &reader] {
        if (reader.qualifiedName() == PropertyElement)
            return checkParameterProperty(reader);
        return fail(reader, unexpectedElement(reader));
    });
    return read && checkActingKeywords(reader);
}

bool TemplateToolsImpl::checkActingKeywords(QXmlStreamReader& reader)
{
    if (actingKeywords.isEmpty())
        return true;
    // Split as the command line splits them.
    QStringList keywords;
    for (const QString& part : parameterOptions.split(QLatin1Char('|'))) {
        const QString keyword = part.trimmed();
        if (!keyword.isEmpty())
            keywords.append(keyword);
    }
    for (const ActingKeyword& acting : qAsConst(actingKeywords)) {
        if (!keywords.contains(acting.value)) {
            faultLine = acting.line;
            faultColumn = acting.column;
            return fail(reader, propertyValueError(acting.value));
        }
    }
    return true;
}

bool TemplateToolsImpl::checkParameterAttributes(QXmlStreamReader& reader)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringView name = attribute.qualifiedName();
        const QStringView value = attribute.value();
        bool valid = true;
        if (isName(name, LuidAttribute)) {
            valid = isInteger(value);
        } else if (isName(name, TypeAttribute)) {
            const int type = typeFromName(value);
            valid = type >= 0;
            if (valid)
                currentType = type;
        } else if (isName(name, TriggerAttribute) || isName(name, CheckerAttribute)) {
            valid = isBoolean(value);
        } else if (!isName(name, DescriptionAttribute)) {
            return fail(reader, unexpectedAttribute(attribute));
        }
        // The message names the element, "parameter", and not the attribute:
        // that is the format's rule for a bad attribute value, and tools
        // match on it.
        if (!valid)
            return fail(reader, propertyValueError(reader.qualifiedName().toString()));
    }
    return true;
}

bool TemplateToolsImpl::checkParameterProperty(QXmlStreamReader& reader)
{
    QString& name = propertyName;
    QString& value = propertyValue;
    value.resize(0);
    if (!checkNameAttribute(reader, name))
        return false;
    const bool isDim = name == DimProperty;
    // Text directly inside the property replaces the value; "string" items
    // of "dim" are joined onto it.
    const bool ended = readContent(
        reader,
        [&] {
            if (!isDim || reader.qualifiedName() != StringElement)
                return fail(reader, unexpectedElement(reader));
            QString& item = stringItem;
            item.resize(0);
            if (!checkString(reader, name, item))
                return false;
            if (!value.isEmpty())
                value += QLatin1Char(DimSeparator);
            value += item;
            return true;
        },
        &value, Blanks::AreWhitespace);
    if (!ended || !checkPropertyFilled(reader, name, value))
        return false;
    if (name == QLatin1String("options"))
        parameterOptions = value;
    if (commandLineProperties && (name == QLatin1String("finish") || name == QLatin1String("back"))) {
        actingKeywords.append(ActingKeyword{value, reader.lineNumber(), reader.columnNumber()});
        return true;
    }
    return checkPropertyValue(reader, findRule(ParameterRules, name), QStringLiteral("Unknown parameter property: "),
                              name, value);
}

bool TemplateToolsImpl::checkString(QXmlStreamReader& reader, const QString& property, QString& item)
{
    if (!readTextContent(reader, &item, Blanks::AreWhitespace))
        return false;
    // An empty item would otherwise end the check as if the file had passed.
    return !item.isEmpty() || fail(reader, QStringLiteral("empty string in property: ") + property);
}

bool TemplateToolsImpl::checkPropertyValue(QXmlStreamReader& reader, const PropertyRule* rule, const QString& unknown,
                                           const QString& name, const QString& value) const
{
    if (!rule)
        return fail(reader, unknown + name);
    switch (rule->rule) {
    case PropertyRule::Text:
        return true;
    case PropertyRule::Integer:
        return isInteger(value) || fail(reader, propertyValueError(value));
    case PropertyRule::Boolean:
        return isBoolean(value) || fail(reader, propertyValueError(value));
    case PropertyRule::OnOff:
        return value == QLatin1String("on") || value == QLatin1String("off") || fail(reader, propertyValueError(value));
    case PropertyRule::Options:
        return parseOptions(value) || fail(reader, QStringLiteral("options parsing error"));
    }
    return true;
}

bool TemplateToolsImpl::parseOptions(const QString& value) const
{
    if (unsigned(currentType) >= unsigned(ParseFunctionCount))
        return true;
    // The default check takes no look at the text: spare the conversion.
    if (parseFunctions[currentType] == acceptAll)
        return true;
    const QByteArray text = value.toUtf8();
    return parseFunctions[currentType](text.constData());
}

QByteArray TemplateToolsImpl::unreadable(const QString& file, const QString& reason)
{
    return "Can not read file " + file.toLocal8Bit() + ": " + reason.toLocal8Bit();
}

QByteArray TemplateToolsImpl::positioned(const FileError& error)
{
    return "An error has occurred while loading " + QFileInfo(error.fileName).fileName().toLocal8Bit() + " at line "
        + QByteArray::number(error.line) + ", column " + QByteArray::number(error.column) + ": "
        + error.message.toLocal8Bit();
}

QByteArray TemplateToolsImpl::describe(const FileError& error)
{
    return error.kind == FileError::OpenError ? unreadable(error.fileName, error.message) : positioned(error);
}

void TemplateToolsImpl::print(const QByteArray& line)
{
    std::printf("%s\n", line.constData());
    // Keeps the messages in order with other output of the process.
    std::fflush(stdout);
}

void TemplateToolsImpl::debug(const QByteArray& line)
{
    debugLine(line);
}

TemplateTools::TemplateTools()
    : d(new TemplateToolsImpl(this))
{
}

TemplateTools::~TemplateTools()
{
    delete d;
}

void TemplateTools::setParseFunction(int type, ParseFunction function)
{
    if (unsigned(type) < unsigned(TemplateToolsImpl::ParseFunctionCount))
        d->parseFunctions[type] = function ? function : acceptAll;
}

void TemplateTools::setCommandLineProperties(bool accept)
{
    d->commandLineProperties = accept;
}

bool TemplateTools::checkTemplate(const QString& path, FileError* error)
{
    d->faultLine = d->faultColumn = 0;
    FileError result = readFile(path, [this](QXmlStreamReader& reader) {
        walkTemplates(reader, [this, &reader] { return d->checkTemplate(reader); });
    });
    if (result.hasError() && d->faultLine > 0) {
        result.line = d->faultLine;
        result.column = d->faultColumn;
    }
    return report(result, error);
}

bool TemplateTools::validateTemplate(const QString& path)
{
    FileError error;
    if (checkTemplate(path, &error))
        return true;
    TemplateToolsImpl::print(TemplateToolsImpl::describe(error));
    return false;
}

bool TemplateTools::validateTemplates(const QString& directory)
{
    // A missing directory lists nothing, which passes.
    const QStringList files = Host::listFiles(directory, "*.tcmd");
    bool passed = true;
    for (const QString& file : files)
        passed = validateTemplate(file) && passed;
    return passed;
}

bool TemplateTools::loadTemplate(const QString& path, QList<Template*>& templates, FileError* error)
{
    const FileError result = readFile(path, [&templates](QXmlStreamReader& reader) {
        walkTemplates(reader, [&reader, &templates] {
            auto* loaded = new Template;
            loaded->load(reader);
            if (reader.hasError()) {
                delete loaded;
                return false;
            }
            templates.append(loaded);
            return true;
        });
    });
    // A caller that takes the fault as data formats it itself.
    if (result.hasError() && !error)
        TemplateToolsImpl::debug(TemplateToolsImpl::describe(result));
    return report(result, error);
}

} // namespace KALDOR::VELT::Cs
