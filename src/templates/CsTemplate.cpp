/*
 * Implements a template: a QObject with a name, dynamic Qt properties and an ordered list of
 * parameters. load() walks one template element, handing each property to
 * TemplateImpl::readProperty and each parameters block to readParameters. Faults are raised on the
 * reader, and the content loops stop once it has an error. The file's text decides how a property
 * is stored, as integer, boolean or UTF-8 bytes, and the getters convert from that form.
 */
#include <Cs/Parameter.h>
#include <Cs/Template.h>

#include "templates/TemplateFormat.h"
#include "templates/TemplateImpl.h"

#include <QVariant>
#include <QXmlStreamReader>

#include <algorithm>

namespace KALDOR::VELT::Cs {

using namespace TemplateFormat;

namespace {
constexpr char LastTemplateProperty[] = "last_tpl";
} // namespace

Template::Template()
    : d(new TemplateImpl(this))
{
    // Set for every new template, so the property exists even when the file says nothing about
    // "repeatable".
    setProperty(LastTemplateProperty, true);
}

Template::Template(const char* name)
    : Template()
{
    d->setName(QString::fromUtf8(name));
}

// The parameters are not deleted here: they are child objects, so the QObject destructor deletes
// them after d is gone.
Template::~Template()
{
    delete d;
}

// The pointer is valid only until the name is next set.
const char* Template::name() const
{
    return d->name.c_str();
}

const char* Template::textProperty(const char* name) const
{
    return d->texts.text(this, name);
}

int Template::inteProperty(const char* name) const
{
    return PropertyText::integer(this, name);
}

QString Template::nameString() const
{
    return QString::fromStdString(d->name);
}

// Integers and booleans come out as text as well: 7 gives "7" and true gives "true". A property
// that is not set gives an empty string.
QString Template::textPropertyString(const char* name) const
{
    return QString::fromUtf8(property(name).toByteArray());
}

const std::vector<Parameter*>& Template::parameters() const
{
    return d->parameters;
}

// Makes the template the parameter's owner through setParent(). A pointer already in the list is
// refused, so it cannot appear twice.
bool Template::appendParameter(Parameter* p)
{
    if (!p || std::find(d->parameters.begin(), d->parameters.end(), p) != d->parameters.end())
        return false;
    p->setParent(this);
    d->parameters.push_back(p);
    return true;
}

// Takes the parameter off the list only. It remains a child of the template and is deleted with it
// unless the caller gives it another parent.
bool Template::removeParameter(Parameter* p)
{
    const auto found = std::find(d->parameters.begin(), d->parameters.end(), p);
    if (!p || found == d->parameters.end())
        return false;
    d->parameters.erase(found);
    return true;
}

void Template::load(QXmlStreamReader& reader)
{
    // A template without "name" keeps the name it had. The copy of the
    // attributes goes before the children are read: while it lives, the
    // reader copies its attribute list at every child's start tag.
    {
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute& attribute : attributes) {
            if (attribute.qualifiedName() == NameAttribute)
                d->setName(attribute.value().toString());
            else
                reader.raiseError(unexpectedAttribute(attribute));
        }
    }
    readContent(reader, [this, &reader] {
        // This view points into the reader's own data and is valid only until the reader moves on,
        // so the comparisons come before the child is read.
        const QStringView element = reader.qualifiedName();
        if (element == PropertyElement)
            d->readProperty(reader);
        else if (element == ParametersElement)
            d->readParameters(reader);
        else
            reader.raiseError(unexpectedElement(reader));
        return !reader.hasError();
    });
}

// Keeps both forms of the name in step: name() hands out the UTF-8 bytes, while
// ParameterImpl::translate() and the pool's check of its last template use objectName().
void TemplateImpl::setName(const QString& text)
{
    name = text.toUtf8().toStdString();
    q->setObjectName(text);
}

void TemplateImpl::readProperty(QXmlStreamReader& reader)
{
    const QString key = readNameAttribute(reader);
    QString value;
    readTextContent(reader, &value);
    // An empty text is skipped, so the property keeps its earlier value or stays unset.
    if (!reader.hasError() && !key.isEmpty() && !value.isEmpty())
        storeProperty(key, value);
}

// The key is tested before the value, and the first match decides the stored type. "form_id" with
// "12" becomes the integer 12, another key with "on" becomes true, and "ON" stays text because the
// comparison is case-sensitive.
void TemplateImpl::storeProperty(const QString& key, const QString& value)
{
    const QByteArray property = key.toUtf8();
    if (key == QLatin1String("form_id") || key == QLatin1String("icon_id") || key == QLatin1String("parent_echo")
        || key == QLatin1String("scope")) {
        // Text that is not a decimal number is stored as 0.
        q->setProperty(property.constData(), value.toInt(nullptr, 10));
    } else if (key == QLatin1String("repeatable")) {
        // Stored only as its effect on "last_tpl".
        q->setProperty(LastTemplateProperty, value != QLatin1String("false"));
    } else if (value == QLatin1String("true") || value == QLatin1String("on")) {
        q->setProperty(property.constData(), true);
    } else if (value == QLatin1String("false") || value == QLatin1String("off")) {
        q->setProperty(property.constData(), false);
    } else {
        q->setProperty(property.constData(), value.toUtf8());
    }
}

// Appends to the list, so a second "parameters" element adds to the first.
void TemplateImpl::readParameters(QXmlStreamReader& reader)
{
    readContent(reader, [this, &reader] {
        if (reader.qualifiedName() == ParameterElement) {
            // The parent comes first: the parameter's translations use the
            // template's name. A parameter that failed is kept like the rest
            // of what was read; the file loader drops the whole template.
            auto* parameter = new Parameter;
            parameter->setParent(q);
            parameter->load(reader);
            // No duplicate check as in appendParameter() is needed, since the object was created
            // just above.
            parameters.push_back(parameter);
        } else {
            reader.raiseError(unexpectedElement(reader));
        }
        return !reader.hasError();
    });
}

} // namespace KALDOR::VELT::Cs
