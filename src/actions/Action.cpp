#include <Cs/Action.h>

#include "actions/ActionImpl.h"
#include "actions/ActionPoolImpl.h"
#include "actions/ActionNames.h"
#include "host/Host.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaType>
#include <QVariant>

#include <boost/pool/singleton_pool.hpp>

#include <new>

namespace KALDOR::VELT::Cs {

namespace {

struct ActionChunkTag
{
};

// Fixed-size chunks for Action objects: first block 32 chunks, each further
// block twice the previous, unbounded. No lock: the header tells callers to
// make and delete actions on the GUI thread only.
using ActionChunks = boost::singleton_pool<ActionChunkTag, sizeof(Action),
                                           boost::default_user_allocator_new_delete,
                                           boost::details::pool::null_mutex, 32, 0>;

QStringList& iconDirectories()
{
    static QStringList directories;
    return directories;
}

// Stores `value` in `field`; true when it changed.
bool assign(QString& field, const QString& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

void* Action::operator new(std::size_t size)
{
    // A derived class with members of its own does not fit in a chunk.
    if (size != sizeof(Action))
        return ::operator new(size);
    if (void* chunk = ActionChunks::malloc())
        return chunk;
    throw std::bad_alloc();
}

void Action::operator delete(void* pointer, std::size_t size)
{
    if (!pointer)
        return;
    if (size != sizeof(Action)) {
        ::operator delete(pointer);
        return;
    }
    ActionChunks::free(pointer);
}

Action::Action(QObject* parent)
    : QAction(parent)
    , d(new ActionImpl(this))
{
    // Lets triggered(Action*) cross queued connections.
    static const int actionPointerType = qRegisterMetaType<Action*>();
    Q_UNUSED(actionPointerType)
}

Action::~Action()
{
    // Before anything else of the action goes: no pool hands it out from here.
    if (d->pool)
        ActionPoolImpl::of(d->pool.data())->forget(this);
    for (const QPointer<ActionPool>& pool : qAsConst(d->otherPools)) {
        if (pool)
            ActionPoolImpl::of(pool.data())->forget(this);
    }
    delete d;
}

QString Action::name() const
{
    return objectName();
}

void Action::setName(const QString& name)
{
    setObjectName(name);
}

void Action::setName(const char* name)
{
    setName(Host::fromHost(name));
}

#define VELT_ACTION_TEXT_PROPERTY(getter, setter)                                                  \
    QString Action::getter() const                                                                 \
    {                                                                                              \
        return d->getter;                                                                          \
    }                                                                                              \
    void Action::setter(const QString& value)                                                      \
    {                                                                                              \
        d->getter = value;                                                                         \
    }                                                                                              \
    void Action::setter(const char* value)                                                         \
    {                                                                                              \
        setter(Host::fromHost(value));                                                             \
    }

VELT_ACTION_TEXT_PROPERTY(type, setType)
VELT_ACTION_TEXT_PROPERTY(form, setForm)
VELT_ACTION_TEXT_PROPERTY(hint, setHint)
VELT_ACTION_TEXT_PROPERTY(help, setHelp)
VELT_ACTION_TEXT_PROPERTY(desc, setDesc)
VELT_ACTION_TEXT_PROPERTY(script, setScript)
VELT_ACTION_TEXT_PROPERTY(widget, setWidget)
VELT_ACTION_TEXT_PROPERTY(mapper, setMapper)
VELT_ACTION_TEXT_PROPERTY(options, setOptions)
VELT_ACTION_TEXT_PROPERTY(condition, setCondition)
VELT_ACTION_TEXT_PROPERTY(iconName, setIconName)

#undef VELT_ACTION_TEXT_PROPERTY

QString Action::ribbonText() const
{
    return d->ribbonText;
}

void Action::setRibbonText(const QString& text)
{
    if (assign(d->ribbonText, text))
        Q_EMIT ribbonTextChanged(text);
}

void Action::setRibbonText(const char* text)
{
    setRibbonText(Host::fromHost(text));
}

QString Action::menuText() const
{
    return d->menuText;
}

void Action::setMenuText(const QString& text)
{
    if (assign(d->menuText, text))
        Q_EMIT menuTextChanged(text);
}

void Action::setMenuText(const char* text)
{
    setMenuText(Host::fromHost(text));
}

void Action::setIcon(const QString& name)
{
    if (name.isEmpty())
        return;
    QString path = name;
    if (!QFileInfo(path).isFile()) {
        if (!path.contains(QLatin1Char('.')))
            path += QLatin1String(".png");
        if (!QFileInfo(path).isFile()) {
            const QString file = path;
            for (const QString& directory : iconDirectories()) {
                path = QDir(directory).filePath(file);
                if (QFileInfo(path).isFile())
                    break;
            }
        }
    }
    // Only a regular file is loaded: a named pipe would block the image
    // reader's open, and a device or directory is no image anyway.
    if (!QFileInfo(path).isFile())
        return;
    const QIcon icon(path);
    if (icon.cacheKey() == QAction::icon().cacheKey())
        return;
    d->iconName = name;
    QAction::setIcon(icon);
    Q_EMIT iconChanged(path);
}

void Action::setIconDirList(const QStringList& dirs)
{
    iconDirectories() = dirs;
}

QStringList Action::iconDirList()
{
    return iconDirectories();
}

void Action::setShortcut(const QKeySequence& shortcut)
{
    // An empty sequence always goes through, so clones can be told to clear
    // theirs again.
    if (!shortcut.isEmpty() && QAction::shortcut() == shortcut)
        return;
    QAction::setShortcut(shortcut);
    Q_EMIT shortcutChanged(shortcut);
}

void Action::trigger()
{
    Q_EMIT triggered(this);
}

ActionMapper* Action::actionMapper() const
{
    return nullptr;
}

WidgetMapper* Action::widgetMapper() const
{
    return d->widgetMapper;
}

void Action::setChecked(bool checked)
{
    QAction::setChecked(checked);
    Q_EMIT checkedChanged(checked);
}

void Action::setEnabled(bool enabled)
{
    QAction::setEnabled(enabled);
    Q_EMIT enabledChanged(enabled);
}

void Action::setVisible(bool visible)
{
    QAction::setVisible(visible);
    Q_EMIT visibleChanged(visible);
}

void Action::onChanged()
{
    d->syncFrom(qobject_cast<const QAction*>(sender()));
}

void ActionImpl::syncFrom(const QAction* clone)
{
    if (!clone)
        return;
    // Each emission reaches every clone, whose changed() comes straight back
    // here; syncing keeps that echo out.
    if (clone->isChecked() != q->isChecked() && !syncing) {
        const bool checked = clone->isChecked();
        syncing = true;
        q->QAction::setChecked(checked);
        Q_EMIT q->checkedChanged(checked);
        syncing = false;
    }
    // A hidden QAction reports itself disabled; that must not disable the
    // action and every other clone.
    if (clone->isVisible() && clone->isEnabled() != q->isEnabled() && !syncing) {
        const bool enabled = clone->isEnabled();
        syncing = true;
        q->QAction::setEnabled(enabled);
        Q_EMIT q->enabledChanged(enabled);
        syncing = false;
    }
}

void Action::onTriggered()
{
    // A clone marked "Dynamic" carries its own command line, which from now
    // on is the action's.
    if (const QObject* clone = sender()) {
        const QVariant dynamic = clone->property(DynamicProperty);
        if (dynamic.isValid() && dynamic.toBool())
            d->script = clone->property(CommandProperty).toString();
    }
    Q_EMIT triggered(this);
}

QString Action::text() const
{
    return QAction::text();
}

void Action::setText(const QString& text)
{
    QAction::setText(text);
}

} // namespace KALDOR::VELT::Cs
