/*
 * Adapts seven readers to one signature, path in and ReadOutcome out, and lists them in a table
 * with the XML pieces that place test text in each format. Every adapter makes a fresh reader
 * object and stores its verdict and error. All but the template checker then flatten the texts the
 * object holds into `values` without looking at the verdict, so texts left behind by a refused
 * load are reported too.
 */
#include "Readers.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/FileError.h>
#include <Cs/Parameter.h>
#include <Cs/ShortcutScheme.h>
#include <Cs/Template.h>
#include <Cs/TemplateTools.h>
#include <Cs/UiLayout.h>
#include <Cs/UiLayoutChanges.h>

#include <QHash>
#include <QVariant>

using namespace KALDOR::VELT::Cs;

namespace Reliability {

namespace {

// The name and every dynamic property of a template or parameter.
void collect(const QObject* object, QStringList& values)
{
    values << object->objectName();
    for (const QByteArray& name : object->dynamicPropertyNames()) {
        const QVariant value = object->property(name.constData());
        // The property's name is listed beside its value, so text that ended up in a name is seen
        // as well. Byte arrays are decoded explicitly as UTF-8; toString() gives an empty string
        // for types that have no text form.
        values << QString::fromUtf8(name)
               << (value.userType() == QMetaType::QByteArray ? QString::fromUtf8(value.toByteArray()) : value.toString());
    }
}

ReadOutcome readActions(const QString& path)
{
    ReadOutcome outcome;
    ActionPool pool;
    outcome.ok = pool.load(path, &outcome.error);
    for (const Action* a : pool.findChildren<Action*>()) {
        // The order matters: the icon test takes value 5 of a single action as its icon name,
        // after name, type, form, ribbon text and menu text. New fields belong at the end.
        outcome.values << a->name() << a->type() << a->form() << a->ribbonText() << a->menuText() << a->iconName()
                       << a->hint() << a->help() << a->desc() << a->script() << a->widget() << a->mapper()
                       << a->options() << a->condition();
    }
    return outcome;
}

ReadOutcome loadTemplates(const QString& path)
{
    ReadOutcome outcome;
    TemplateTools tools;
    QList<Template*> templates;
    outcome.ok = tools.loadTemplate(path, templates, &outcome.error);
    for (const Template* t : qAsConst(templates)) {
        collect(t, outcome.values);
        for (const Parameter* p : t->parameters())
            collect(p, outcome.values);
    }
    // Runs after a refused load as well: templates left in the list would count as a leak and fail
    // the child. The texts were copied out before this.
    qDeleteAll(templates);
    return outcome;
}

// `values` stays empty here, which is why the table sets keepsValues to false and the tests ask
// for no least length.
ReadOutcome checkTemplates(const QString& path)
{
    ReadOutcome outcome;
    TemplateTools tools;
    outcome.ok = tools.checkTemplate(path, &outcome.error);
    return outcome;
}

ReadOutcome loadMap(const QString& path)
{
    ReadOutcome outcome;
    TemplateTools tools;
    QHash<QString, QString> map;
    outcome.ok = tools.loadMap(path, map, &outcome.error);
    // Keys and values alternate, but the order of the pairs is QHash's and must not be relied on.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        outcome.values << it.key() << it.value();
    return outcome;
}

ReadOutcome loadShortcuts(const QString& path)
{
    ReadOutcome outcome;
    ShortcutScheme scheme;
    outcome.ok = scheme.load(path, &outcome.error);
    // Each action is followed by its shortcut as portable text, which does not change with the
    // platform or the language.
    for (const QString& action : scheme.actions())
        outcome.values << action << scheme.shortcut(action).toString(QKeySequence::PortableText);
    return outcome;
}

ReadOutcome loadLayout(const QString& path)
{
    ReadOutcome outcome;
    UiLayout layout;
    outcome.ok = layout.load(path, &outcome.error);
    outcome.values << layout.name();
    // Each container gives its id and title, followed by the names of its items, so the list has
    // no fixed stride.
    for (const QString& id : layout.containers()) {
        outcome.values << id << layout.title(id);
        for (const UiLayout::Item& item : layout.items(id))
            outcome.values << item.name();
    }
    return outcome;
}

ReadOutcome loadLayoutChanges(const QString& path)
{
    ReadOutcome outcome;
    UiLayoutChanges changes;
    outcome.ok = changes.load(path, &outcome.error);
    outcome.values << changes.layout();
    // All seven fields are copied whatever the change is. Empty ones do not disturb the tests,
    // which look at the longest value and search for a marker.
    for (const UiLayoutChanges::Entry& e : changes.entries())
        outcome.values << e.container << e.item << e.after << e.to << e.id << e.title << e.parent;
    return outcome;
}

// Shared by the loader and the checker, which read the same files. The three pairs surround
// character data, an attribute value and nested elements, in that order: "ab" in the first makes a
// property echo with the text "ab". The closing false tells the tests to expect a refusal for
// unknown elements inside a template.
const Format templateFormat = {
    "<templates><template name=\"t\"><property name=\"echo\">", "</property></template></templates>\n",
    "<templates><template name=\"", "\"><property name=\"echo\">e</property></template></templates>\n",
    "<templates><template name=\"t\">", "</template></templates>\n",
    false,
};

} // namespace

const std::vector<Reader>& readers()
{
    // Built on the first call and shared afterwards. The entries copy templateFormat, which is
    // itself initialised at run time, so static initialisers of other files must not call this.
    // Tests address readers by index and need ActionFile at 0, so new ones go at the end. Each
    // textBefore has to start with the root element, because the tests cut the doctype's name out
    // of it: "<Layout name=..." gives "Layout", and "<templates><template ..." gives "templates".
    static const std::vector<Reader> all = {
        {"ActionFile", QStringLiteral("input.vcui"), QStringLiteral("valid.vcui"),
         {"<Actions><Action name=\"ID_a\" type=\"plain\"><Help>", "</Help></Action></Actions>\n",
          "<Actions><Action name=\"", "\" type=\"plain\"><Help>h</Help></Action></Actions>\n",
          "<Actions><Action name=\"ID_a\" type=\"plain\">", "</Action></Actions>\n", true},
         readActions, true},
        {"TemplateLoader", QStringLiteral("input.tcmd"), QStringLiteral("valid.tcmd"), templateFormat, loadTemplates, true},
        {"TemplateChecker", QStringLiteral("input.tcmd"), QStringLiteral("valid.tcmd"), templateFormat, checkTemplates, false},
        // The map reader keeps no character data: its text place is an entry's value.
        {"MapFile", QStringLiteral(".map"), QStringLiteral("valid.map"),
         {"<maps><map key=\"k\" value=\"", "\"/></maps>\n",
          "<maps><map key=\"", "\" value=\"v.tcmd\"/></maps>\n",
          "<maps><map key=\"k\" value=\"v.tcmd\">", "</map></maps>\n", true},
         loadMap, true},
        // Its character data is a key sequence: other text is refused.
        {"ShortcutFile", QStringLiteral("input.vkeys"), QStringLiteral("valid.vkeys"),
         {"<Shortcuts><Shortcut action=\"ID_a\">", "</Shortcut></Shortcuts>\n",
          "<Shortcuts><Shortcut action=\"", "\">Ctrl+A</Shortcut></Shortcuts>\n",
          "<Shortcuts>", "</Shortcuts>\n", false},
         loadShortcuts, true},
        // Layout files hold no text: every text place is refused.
        {"LayoutFile", QStringLiteral("input.vlayout"), QStringLiteral("valid.vlayout"),
         {"<Layout name=\"n\" version=\"1\"><Menu id=\"m\">", "</Menu></Layout>\n",
          "<Layout name=\"n\" version=\"1\"><Menu id=\"m\"><Action name=\"", "\"/></Menu></Layout>\n",
          "<Layout name=\"n\" version=\"1\"><Menu id=\"m\">", "</Menu></Layout>\n", false},
         loadLayout, true},
        {"LayoutChangesFile", QStringLiteral("input.vlayout"), QStringLiteral("valid-changes.vlayout"),
         {"<LayoutChanges layout=\"n\" base=\"1\"><Hide id=\"m\">", "</Hide></LayoutChanges>\n",
          "<LayoutChanges layout=\"n\" base=\"1\"><Rename id=\"m\" title=\"", "\"/></LayoutChanges>\n",
          "<LayoutChanges layout=\"n\" base=\"1\">", "</LayoutChanges>\n", false},
         loadLayoutChanges, true},
    };
    return all;
}

} // namespace Reliability
