#pragma once

#include <Cs/velt_cs_export.h>

#include <QObject>

#include <vector>

QT_BEGIN_NAMESPACE
class QXmlStreamReader;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

class Parameter;
class TemplateImpl;

/// The description of one command: its name (also the object name), a set
/// of named properties (Qt dynamic properties of the object) and the ordered
/// list of its parameters, which are child objects of the template.
///
/// Every `const char*` text a template hands out or takes is UTF-8: `name`,
/// `textProperty` and the constructor's name (`QString::fromUtf8` reads them;
/// `nameString` and `textPropertyString` give them decoded). Its parameters
/// differ: see `Parameter`.
class VELT_CS_EXPORT Template : public QObject
{
    Q_OBJECT

public:
    /// Empty name, no parameters, the property "last_tpl" true, no parent.
    Template();
    /// As above with `name` (UTF-8, not null; not kept) as name and object name.
    explicit Template(const char* name);
    /// Deletes the parameters with the other child objects.
    ~Template() override;

    /// The name in UTF-8; never null. Owned by the template, valid until the
    /// next load.
    const char* name() const;

    /// The property `name` as text ("true"/"false" for a boolean, the digits
    /// for an integer), empty when there is none. Owned by the template; the
    /// pointer stays valid while the property is unchanged and the template
    /// lives.
    const char* textProperty(const char* name) const;
    /// The property `name` as an integer; 0 when there is none or it does not
    /// convert.
    int inteProperty(const char* name) const;

    /// The name decoded from UTF-8, as the reader stores it.
    QString nameString() const;
    /// The text of `textProperty(name)` decoded from UTF-8, as the reader
    /// stores every template property; empty when there is none.
    QString textPropertyString(const char* name) const;

    /// The parameters in order; the template owns them.
    const std::vector<Parameter*>& parameters() const;
    /// Appends `p` and makes the template its parent (and owner); false for
    /// null or a parameter already in the list.
    bool appendParameter(Parameter* p);
    /// Takes `p` out of the list; it is not deleted and stays a child object
    /// of the template. False for null or a parameter not in the list.
    bool removeParameter(Parameter* p);

    /// Reads one "template" element: the reader stands on its start tag and
    /// on return on its end tag, or has an error raised. Parameters read are
    /// appended to those already there.
    void load(QXmlStreamReader& reader);

private:
    friend class TemplateImpl;
    TemplateImpl* d;
};

} // namespace KALDOR::VELT::Cs
