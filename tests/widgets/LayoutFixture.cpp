/*
 * Builds a fixed layout of menus, a ribbon and a toolbar, and fills a pool with actions for it.
 * The two are joined only by action ids: sampleLayout puts six ids into its containers, and
 * fillPool inserts four of them, so ID_MISSING_A and ID_MISSING_B have no action from here.
 * ID_LAYER goes one step further, through class names that LayerFactory turns into a widget and a
 * mapper.
 */
#include "LayoutFixture.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/Builder.h>
#include <Cs/Factory.h>
#include <Cs/WidgetMapper.h>

#include <QComboBox>

using namespace KALDOR::VELT::Cs;

namespace {

// Answers only for the names LayerBox and LayerMapper and returns null for others. fillPool writes
// the same two names into ID_LAYER, so they have to be changed in both places.
class LayerFactory : public Factory
{
public:
    QWidget* createWidget(const QString& className, QWidget* parent) override
    {
        return className == QLatin1String("LayerBox") ? new QComboBox(parent) : nullptr;
    }
    QObject* createMapper(const QString& className, QObject* parent) override
    {
        return className == QLatin1String("LayerMapper") ? new WidgetMapper(parent) : nullptr;
    }
    QObject* createObject(const QString&, QObject*) override { return nullptr; }
};

// A null action gives a separator, and size then has no effect.
void add(UiLayout& layout, const char* id, const char* action, UiLayout::Size size = UiLayout::Size::Small)
{
    layout.insertItem(QString::fromLatin1(id), -1,
                      action ? UiLayout::Item::actionItem(QString::fromLatin1(action), size)
                             : UiLayout::Item::separatorItem());
}

void container(UiLayout& layout, UiLayout::Kind kind, const char* id, const char* title, const char* parent = "")
{
    layout.addContainer(kind, QString::fromLatin1(id), QString::fromLatin1(title), QString::fromLatin1(parent));
}

} // namespace

UiLayout sampleLayout()
{
    using Kind = UiLayout::Kind;
    UiLayout layout(QStringLiteral("test"), 1);
    container(layout, Kind::Menu, "draw", "&Draw");
    add(layout, "draw", "ID_LINE");
    add(layout, "draw", nullptr);
    container(layout, Kind::Menu, "more", "&More", "draw");
    add(layout, "more", "ID_CIRCLE");
    add(layout, "draw", "ID_MISSING_A");
    add(layout, "draw", "ID_LAYER");
    // In the menus and the ribbon, ID_MOVE is found only inside hidden containers, secret and
    // quiet; the toolbar quick holds it without being hidden.
    container(layout, Kind::Menu, "secret", "&Secret");
    add(layout, "secret", "ID_MOVE");
    layout.setHidden(QStringLiteral("secret"), true);

    container(layout, Kind::Ribbon, "ribbon", "Ribbon");
    container(layout, Kind::Tab, "home", "&Home", "ribbon");
    container(layout, Kind::Group, "shapes", "&Shapes", "home");
    add(layout, "shapes", "ID_LINE", UiLayout::Size::Large);
    add(layout, "shapes", "ID_CIRCLE");
    add(layout, "shapes", "ID_MISSING_B");
    add(layout, "shapes", "ID_LAYER");
    container(layout, Kind::Group, "quiet", "Quiet", "home");
    add(layout, "quiet", "ID_MOVE");
    layout.setHidden(QStringLiteral("quiet"), true);
    container(layout, Kind::Tab, "later", "Later", "ribbon");
    layout.setHidden(QStringLiteral("later"), true);

    container(layout, Kind::Toolbar, "quick", "&Quick Tools");
    add(layout, "quick", "ID_MOVE");
    add(layout, "quick", nullptr);
    add(layout, "quick", "ID_MISSING_A");
    add(layout, "quick", "ID_LINE");
    return layout;
}

void fillPool(ActionPool& pool)
{
    // A static local is set up once in the process, so the factory is added a single time however
    // many pools are filled.
    static bool registered = Builder::appendFactory(new LayerFactory);
    Q_UNUSED(registered);
    // The menu texts have a mnemonic and the ribbon texts do not, so it can be told which of the
    // two was used.
    const struct
    {
        const char* name;
        const char* menu;
        const char* ribbon;
    } actions[] = {
        {"ID_LINE", "&Line", "Line"},
        {"ID_CIRCLE", "&Circle", "Circle"},
        {"ID_MOVE", "&Move", "Move"},
    };
    for (const auto& a : actions) {
        Action* action = pool.insertAction(QString::fromLatin1(a.name));
        action->setMenuText(QString::fromLatin1(a.menu));
        action->setRibbonText(QString::fromLatin1(a.ribbon));
    }
    // Has to come after the loop, which puts ID_LINE into the pool.
    Action* line = pool.action(QStringLiteral("ID_LINE"));
    line->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    line->setHint(QStringLiteral("Draws a line"));
    Action* layer = pool.insertAction(QStringLiteral("ID_LAYER"));
    layer->setType(QStringLiteral("widget"));
    layer->setWidget(QStringLiteral("LayerBox"));
    layer->setMapper(QStringLiteral("LayerMapper"));
    layer->setMenuText(QStringLiteral("&Layer"));
}
