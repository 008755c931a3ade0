#pragma once

#include <Cs/Parameter.h>

#include "Impl.h"
#include "templates/PropertyText.h"

#include <QString>

#include <string>

namespace KALDOR::VELT::Cs {

class ParameterImpl : public Impl<Parameter>
{
public:
    explicit ParameterImpl(Parameter* owner) : q(owner) {}

    // The runtime reader's steps for the attributes and for one "property"
    // of a "parameter" element.
    void readAttributes(QXmlStreamReader& reader);
    void readProperty(QXmlStreamReader& reader);
    void storeProperty(const QString& name, const QString& value);
    // `text` translated with the parent template's name as context.
    QString translate(const QString& text) const;

    Parameter* q;
    int luid = 1;
    int switchid = 0;
    Parameter::Type type = Parameter::Null;
    bool checker = false;
    bool trigger = false;
    std::string description;
    PropertyText texts;
};

} // namespace KALDOR::VELT::Cs
