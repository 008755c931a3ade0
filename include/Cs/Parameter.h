#pragma once

#include <Cs/velt_cs_export.h>

#include <QObject>

#include <string>

QT_BEGIN_NAMESPACE
class QXmlStreamReader;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

class ParameterImpl;

/// One input of a command template: what the command asks the user for, with
/// an identifier, a type, a description, the checker and trigger flags and a
/// set of named properties (Qt dynamic properties of the object).
///
/// A parameter read from a template file is a child object of its template,
/// which owns it.
///
/// Encodings of the `const char*` texts a parameter hands out:
/// - `description`: the local 8-bit encoding (`QString::fromLocal8Bit`);
/// - `textProperty("prompt")` and `textProperty("format")`: the host's
///   encoding, as the host's text hook makes it (the local 8-bit encoding
///   when the host has none);
/// - `textProperty` of every other property: UTF-8 (`QString::fromUtf8`).
///
/// `descriptionString` and `textPropertyString` decode each text that way.
///
/// The description and the "prompt" and "format" properties are read
/// through `QCoreApplication::translate`, with the template's name as the
/// context, before they are stored.
class VELT_CS_EXPORT Parameter : public QObject
{
    Q_OBJECT

public:
    /// The kind of input; the names are those of the template file.
    enum Type {
        Null,     ///< "null"
        String,   ///< "string"
        Number,   ///< "number"
        Distance, ///< "distance"
        Angle,    ///< "angle"
        Point,    ///< "point"
        Entity,   ///< "entity"
        Option,   ///< "option"
        Continue, ///< "continue"
        Form,     ///< "form"
        Window,   ///< "window"
        Command,  ///< "command"
        Pin,      ///< "pin"
        Optgroup, ///< "optgroup"
    };
    Q_ENUM(Type)

    /// Luid 1, switch id 0, type "null", both flags false, no description,
    /// no parent.
    Parameter();
    /// As above, then luid = atoi(`luid`), type = str2Typ(`type`), the
    /// description as given and trigger true exactly for "true". No pointer
    /// may be null; none is kept.
    Parameter(const char* luid, const char* type, const char* description, const char* trigger);
    /// Deletes the private part; the parameter's own children go with it.
    ~Parameter() override;

    /// The parameter's identifier within its command.
    int luid() const;
    /// The identifier given by the "switch" property.
    int switchid() const;
    /// What kind of input the parameter is.
    Type type() const;
    /// Whether the parameter is a checker.
    bool isChecker() const;
    /// Whether the parameter is a trigger.
    bool isTrigger() const;
    /// The description, in the local 8-bit encoding; never null. Owned by the
    /// parameter, valid until the next load.
    const char* description() const;

    /// The property `name` as text ("true"/"false" for a boolean, the digits
    /// for an integer; the encoding is listed in the class note), empty when
    /// there is none. Owned by the parameter; the
    /// pointer stays valid while the property is unchanged and the parameter
    /// lives.
    const char* textProperty(const char* name) const;
    /// The property `name` as an integer; 0 when there is none or it does not
    /// convert.
    int inteProperty(const char* name) const;

    /// The description decoded from the local 8-bit encoding, as the reader
    /// stores it.
    QString descriptionString() const;
    /// The text of `textProperty(name)` decoded as the reader stores it:
    /// "prompt" and "format" from the host's byte encoding (the host's text
    /// hook, else the local 8-bit encoding), every other property from UTF-8;
    /// empty when there is none.
    QString textPropertyString(const char* name) const;

    /// Reads one "parameter" element: the reader stands on its start tag and
    /// on return on its end tag, or has an error raised. Set the parent
    /// template first: its name is the context of the translations.
    void load(QXmlStreamReader& reader);

    /// The file-format name of `type` (0 to 13).
    static const char* typ2Str(Type type);
    /// The type named exactly `name`; "null" for any other text.
    static Type str2Typ(const std::string& name);

private:
    friend class ParameterImpl;
    ParameterImpl* d;
};

} // namespace KALDOR::VELT::Cs
