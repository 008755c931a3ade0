#pragma once

#include <Cs/Template.h>

#include "Impl.h"
#include "templates/PropertyText.h"

#include <QString>

#include <string>
#include <vector>

namespace KALDOR::VELT::Cs {

class TemplateImpl : public Impl<Template>
{
public:
    explicit TemplateImpl(Template* owner) : q(owner) {}

    void setName(const QString& text);
    // The runtime reader's steps for a template-level "property" and for a
    // "parameters" element.
    void readProperty(QXmlStreamReader& reader);
    void storeProperty(const QString& name, const QString& value);
    void readParameters(QXmlStreamReader& reader);

    Template* q;
    std::string name;
    std::vector<Parameter*> parameters;
    PropertyText texts;
};

} // namespace KALDOR::VELT::Cs
