#include "actions/ActionFile.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/FileError.h>

#include "XmlReading.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace KALDOR::VELT::Cs {
namespace ActionFile {

namespace {

// The texts of one "Action" element as read, before they are applied.
struct ActionTexts
{
    QString form;
    QString ribbonText;
    QString menuText;
    QString icon;
    QString hint;
    QString help;
    QString desc;
    QString script;
    QString widget;
    QString mapper;
    QString checked;
    QString options;
    QString condition;
};

struct TextChild
{
    QLatin1String element;
    QString ActionTexts::*field;
    bool translated;
};

// "Text" is not here: it holds the two children below instead of text.
const TextChild actionChildren[] = {
    {FormElement, &ActionTexts::form, false},
    {IconElement, &ActionTexts::icon, false},
    {HintElement, &ActionTexts::hint, true},
    {HelpElement, &ActionTexts::help, false},
    {DescElement, &ActionTexts::desc, true},
    {ScriptElement, &ActionTexts::script, false},
    {WidgetElement, &ActionTexts::widget, false},
    {MapperElement, &ActionTexts::mapper, false},
    {CheckedElement, &ActionTexts::checked, false},
    {OptionsElement, &ActionTexts::options, false},
    {ConditionElement, &ActionTexts::condition, false},
};

const TextChild textChildren[] = {
    {RibbonElement, &ActionTexts::ribbonText, true},
    {MenuElement, &ActionTexts::menuText, true},
};

class Reader
{
public:
    Reader(QIODevice* device, ActionPool* pool)
        : xml(device)
        , pool(pool)
    {
    }

    bool read()
    {
        return readDocument(xml, ActionsElement, [this] { readActions(); });
    }

    QXmlStreamReader xml;

private:
    void readActions()
    {
        while (readChildElement(xml)) {
            if (xml.name() == ActionElement)
                readAction();
            else
                raiseUnexpectedElement(xml);
        }
    }

    void readAction()
    {
        // No copy of the attributes may outlive this: while one is held, the
        // reader copies its attribute list at every child's start tag.
        QString name;
        QString type;
        {
            const QXmlStreamAttributes attributes = xml.attributes();
            name = attributes.value(NameAttribute).toString();
            type = attributes.value(TypeAttribute).toString();
        }
        // The filter sees the name without its "ID_" prefix.
        if (ActionPool::filter && ActionPool::filter(name.mid(ActionNamePrefix.size()))) {
            skipElement(xml);
            return;
        }

        Action* action = new Action(pool);
        action->setName(name);
        action->setType(type);

        // An error inside stops the loops; the action still gets what was
        // read and joins the pool.
        ActionTexts texts;
        const QByteArray context = name.toLocal8Bit();
        while (readChildElement(xml)) {
            if (xml.name() == TextElement) {
                while (readChildElement(xml))
                    readTextChild(textChildren, texts, context);
            } else {
                readTextChild(actionChildren, texts, context);
            }
        }
        apply(texts, action);
        pool->insertAction(action);
    }

    // Reads the current element into its field, or skips it when unknown.
    template <int N>
    void readTextChild(const TextChild (&children)[N], ActionTexts& texts, const QByteArray& context)
    {
        for (const TextChild& child : children) {
            if (xml.name() != child.element)
                continue;
            // A child element inside the text is an error of the reader.
            QString text;
            readElementText(xml, &text);
            texts.*child.field = child.translated
                ? QCoreApplication::translate(context.constData(), text.toUtf8().constData(), nullptr, -1)
                : text;
            return;
        }
        skipElement(xml);
    }

    static void apply(const ActionTexts& texts, Action* action)
    {
        action->setRibbonText(texts.ribbonText);
        action->setMenuText(texts.menuText);
        action->setIcon(texts.icon);
        action->setHelp(texts.help);
        action->setDesc(texts.desc);
        action->setHint(texts.hint);
        action->setForm(texts.form);
        action->setScript(texts.script);
        action->setCondition(texts.condition);
        const QString type = action->type();
        if (type == WidgetType) {
            action->setWidget(texts.widget);
            action->setMapper(texts.mapper);
        } else if (type == ToggleType) {
            action->setCheckable(true);
            action->setChecked(texts.checked == TrueText);
            action->setOptions(texts.options);
        } else if (type == CheckBoxType) {
            action->setCheckable(true);
        }
    }

    ActionPool* pool;
};

} // namespace

bool read(QIODevice* device, ActionPool* pool, FileError* error)
{
    Reader reader(device, pool);
    if (reader.read())
        return true;
    takeXmlError(reader.xml, error);
    return false;
}

bool write(QIODevice* device, const QList<Action*>& actions)
{
    QXmlStreamWriter xml(device);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(ActionsElement);
    xml.writeAttribute(NameAttribute, QStringLiteral("Pravon"));
    xml.writeAttribute(VersionAttribute, QStringLiteral("Pravon 23.10"));
    for (const Action* action : actions) {
        const QString type = action->type();
        xml.writeStartElement(ActionElement);
        xml.writeAttribute(NameAttribute, action->name());
        xml.writeAttribute(TypeAttribute, type);
        xml.writeTextElement(FormElement, action->form());
        xml.writeStartElement(TextElement);
        xml.writeTextElement(RibbonElement, action->ribbonText());
        xml.writeTextElement(MenuElement, action->menuText());
        xml.writeEndElement();
        xml.writeTextElement(IconElement, action->iconName());
        xml.writeTextElement(HintElement, action->hint());
        xml.writeTextElement(HelpElement, action->help());
        xml.writeTextElement(DescElement, action->desc());
        xml.writeTextElement(ScriptElement, action->script());
        if (type == WidgetType) {
            xml.writeTextElement(WidgetElement, action->widget());
            xml.writeTextElement(MapperElement, action->mapper());
        } else if (type == ToggleType) {
            xml.writeTextElement(CheckedElement, action->isChecked() ? TrueText : FalseText);
            xml.writeTextElement(OptionsElement, action->options());
        }
        // The condition is read from files but never written back.
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError();
}

} // namespace ActionFile
} // namespace KALDOR::VELT::Cs
