/*
 * Implements one parameter of a template: plain fields filled from its XML attributes, and dynamic
 * Qt properties filled from its property elements. load() reads the attributes, then the children,
 * and ParameterImpl::storeProperty picks the stored form of each value. The description and the
 * host texts pass through translate(), which takes its context from the parent's objectName(), so
 * the parent must be set and named before load(). The QString getters decode with the encoding
 * that was used for storing.
 */
#include <Cs/Parameter.h>

#include "host/Host.h"
#include "templates/ParameterImpl.h"
#include "templates/TemplateFormat.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariant>
#include <QXmlStreamReader>

#include <cstdlib>
#include <cstring>

namespace KALDOR::VELT::Cs {

using namespace TemplateFormat;

Parameter::Parameter()
    : d(new ParameterImpl(this))
{
}

// None of the four pointers may be null. A luid that does not start with a number becomes 0, not
// the default 1, and only the exact text "true" sets the trigger.
Parameter::Parameter(const char* luid, const char* type, const char* description, const char* trigger)
    : Parameter()
{
    d->luid = std::atoi(luid);
    d->type = str2Typ(type);
    d->description = description;
    d->trigger = std::strcmp(trigger, "true") == 0;
}

Parameter::~Parameter()
{
    delete d;
}

int Parameter::luid() const
{
    return d->luid;
}

int Parameter::switchid() const
{
    return d->switchid;
}

Parameter::Type Parameter::type() const
{
    return d->type;
}

bool Parameter::isChecker() const
{
    return d->checker;
}

bool Parameter::isTrigger() const
{
    return d->trigger;
}

const char* Parameter::description() const
{
    return d->description.c_str();
}

const char* Parameter::textProperty(const char* name) const
{
    return d->texts.text(this, name);
}

int Parameter::inteProperty(const char* name) const
{
    return PropertyText::integer(this, name);
}

// Reverses the toLocal8Bit() of readAttributes().
QString Parameter::descriptionString() const
{
    return QString::fromLocal8Bit(d->description.c_str(), int(d->description.size()));
}

QString Parameter::textPropertyString(const char* name) const
{
    const QByteArray text = property(name).toByteArray();
    // "prompt" and "format" are held in the host's encoding, so decoding them as UTF-8 would
    // garble non-ASCII text. For an unset property, constData() still points to an empty C string,
    // not null.
    if (isHostTextProperty(QLatin1String(name)))
        return Host::fromHost(text.constData());
    return QString::fromUtf8(text);
}

void Parameter::load(QXmlStreamReader& reader)
{
    // This must come first: once readContent() moves the reader on, its attributes are those of a
    // child element.
    d->readAttributes(reader);
    readContent(reader, [this, &reader] {
        if (reader.qualifiedName() == PropertyElement)
            d->readProperty(reader);
        else
            reader.raiseError(unexpectedElement(reader));
        return !reader.hasError();
    });
}

// The unsigned cast lets one comparison guard both ends of the table: -1 turns into a huge number,
// fails the test against 14 and gives "".
const char* Parameter::typ2Str(Type type)
{
    return unsigned(type) < unsigned(TypeCount) ? TypeNames[type] : "";
}

// The index in TypeNames is the enum value, so "distance" gives Type(3); the table and the enum
// must keep the same order. An unknown name gives Null, just as "null" does.
Parameter::Type Parameter::str2Typ(const std::string& name)
{
    const int type = typeFromName(QLatin1String(name.c_str(), int(name.size())));
    return type < 0 ? Null : Type(type);
}

// Text without a translation comes back unchanged. The -1 means that no plural form is asked for.
QString ParameterImpl::translate(const QString& text) const
{
    const QByteArray context = q->parent() ? q->parent()->objectName().toLocal8Bit() : QByteArray();
    return QCoreApplication::translate(context.constData(), text.toUtf8().constData(), nullptr, -1);
}

void ParameterImpl::readAttributes(QXmlStreamReader& reader)
{
    // This copy is gone before load() reads the children, which avoids the cost described in
    // Template::load().
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringView name = attribute.qualifiedName();
        const QString value = attribute.value().toString();
        // A luid that is not a decimal number becomes 0, while an element without the attribute
        // keeps the default 1.
        if (name == LuidAttribute)
            luid = value.toInt(nullptr, 10);
        else if (name == TypeAttribute)
            type = Parameter::str2Typ(value.toUtf8().toStdString());
        else if (name == DescriptionAttribute)
            description = translate(value).toLocal8Bit().toStdString();
        else if (name == TriggerAttribute)
            trigger = value == QLatin1String("true");
        else if (name == CheckerAttribute)
            checker = value == QLatin1String("true");
        else
            reader.raiseError(unexpectedAttribute(attribute));
    }
}

void ParameterImpl::readProperty(QXmlStreamReader& reader)
{
    const QString name = readNameAttribute(reader);
    // Text directly inside the property replaces the value; "string" items
    // are joined onto it.
    QString value;
    const bool isDim = name == DimProperty;
    readContent(
        reader,
        [&] {
            if (isDim && reader.qualifiedName() == StringElement) {
                QString item;
                readTextContent(reader, &item);
                // Items "10", "" and "30" give "10@@30". An empty item at the start leaves no
                // separator: "" and then "30" give just "30".
                value = value.isEmpty() ? item : value + QLatin1Char(DimSeparator) + item;
            } else {
                reader.raiseError(unexpectedElement(reader));
            }
            return !reader.hasError();
        },
        &value);
    if (!reader.hasError() && !name.isEmpty() && !value.isEmpty())
        storeProperty(name, value);
}

// The order of the tests matters: "true" and "false" become booleans before the host texts are
// looked at, so a "prompt" of "true" is neither translated nor encoded. "on" and "off" stay text
// here, unlike in a template's own properties.
void ParameterImpl::storeProperty(const QString& name, const QString& value)
{
    const QByteArray key = name.toUtf8();
    if (name == QLatin1String("list") || name == QLatin1String("next") || name == QLatin1String("disable_hi")) {
        q->setProperty(key.constData(), value.toUtf8().toInt(nullptr, 10));
    } else if (value == QLatin1String("true") || value == QLatin1String("false")) {
        q->setProperty(key.constData(), value == QLatin1String("true"));
    } else if (isHostTextProperty(name)) {
        q->setProperty(key.constData(), Host::toHost(translate(value)));
    } else if (name == QLatin1String("switch")) {
        // "id,label[,...]": empty parts count, so ",," still splits.
        const QStringList parts = value.split(QLatin1Char(','), Qt::KeepEmptyParts);
        // "3,Pick,x" sets switchid to 3 and the property to "Pick", and the third part is ignored.
        // "3" alone has one part and changes nothing.
        if (parts.size() >= 2) {
            switchid = parts.at(0).toInt(nullptr, 10);
            q->setProperty(key.constData(), parts.at(1).toUtf8());
        }
    } else {
        q->setProperty(key.constData(), value.toUtf8());
    }
}

} // namespace KALDOR::VELT::Cs
