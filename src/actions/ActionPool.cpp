#include <Cs/ActionPool.h>

#include <Cs/Action.h>
#include <Cs/FileError.h>

#include "actions/ActionFile.h"
#include "actions/ActionNames.h"
#include "actions/ActionPoolImpl.h"
#include "XmlReading.h"
#include "SaveFile.h"
#include "host/Host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace KALDOR::VELT::Cs {

ActionPool::Filter ActionPool::filter = nullptr;

void DestroyedWatch::watch(Action* action)
{
    connect(action, &QObject::destroyed, this, &DestroyedWatch::destroyedObject, Qt::UniqueConnection);
}

void DestroyedWatch::destroyedObject(QObject* object)
{
    m_pool->forget(object);
}

bool ActionPoolImpl::Distinct::next()
{
    for (; m_next != m_actions.cend(); ++m_next) {
        Action* action = m_next.value();
        QString name = action->objectName();
        // The pool's key shares the name's data until the action is renamed.
        const QString& key = m_next.key();
        if ((name.constData() != key.constData() || name.size() != key.size()) && name != key) {
            // Given under its name, or under the first key that is not.
            if (m_actions.value(name) == action)
                continue;
            if (m_strays.contains(action))
                continue;
            m_strays.insert(action);
        }
        m_at = m_next++;
        m_name = std::move(name);
        return true;
    }
    m_name.clear();
    return false;
}

void ActionPoolImpl::forget(const QObject* object)
{
    for (auto it = actions.begin(); it != actions.end();) {
        if (static_cast<const QObject*>(it.value()) == object)
            it = actions.erase(it);
        else
            ++it;
    }
}

ActionPool::ActionPool()
    : QObject(nullptr)
    , d(new ActionPoolImpl(this))
{
}

ActionPool::~ActionPool()
{
    // The actions the pool made are its children and go after this.
    delete d;
}

Action* ActionPool::action(const QString& name) const
{
    if (name.startsWith(QLatin1String("ID_")))
        return d->actions.value(name);
    for (Action* action : qAsConst(d->actions)) {
        if (action->script() == name)
            return action;
    }
    return nullptr;
}

Action* ActionPool::action(const char* name) const
{
    return action(Host::fromHost(name));
}

const QList<Action*> ActionPool::actions() const
{
    return d->actions.values();
}

QStringList ActionPool::scriptList() const
{
    QStringList scripts;
    scripts.reserve(d->actions.size());
    for (const Action* action : qAsConst(d->actions))
        scripts << action->script();
    return scripts;
}

void ActionPool::insertAction(Action* action)
{
    if (!action)
        return;
    connect(action, &Action::triggered, this, &ActionPool::onTriggered);
    // An action destroyed elsewhere must not stay behind as a dangling entry.
    d->watch.watch(action);
    const QString name = action->name();
    // Action files are mostly written in name order: a name past the last one
    // goes straight to the end of the map instead of down the tree.
    if (!d->actions.isEmpty() && d->actions.lastKey() < name)
        d->actions.insert(d->actions.constEnd(), name, action);
    else
        d->actions.insert(name, action);
}

Action* ActionPool::insertAction(const QString& name)
{
    Action* action = new Action(this);
    action->setName(name);
    insertAction(action);
    return action;
}

Action* ActionPool::insertAction(const char* name)
{
    return insertAction(Host::fromHost(name));
}

Action* ActionPool::removeAction(const QString& name)
{
    Action* action = d->actions.value(name);
    if (!action)
        return nullptr;
    action->disconnect(this);
    d->actions.remove(name);
    return action;
}

Action* ActionPool::removeAction(const char* name)
{
    return removeAction(Host::fromHost(name));
}

void ActionPool::removeAction(Action* action)
{
    if (action)
        removeAction(action->name());
}

void ActionPool::setActionFilter(Filter function)
{
    filter = function;
}

bool ActionPool::load(const QString& fileName)
{
    FileError error;
    if (load(fileName, &error))
        return true;
    debugContentError(error);
    return false;
}

bool ActionPool::load(const char* fileName)
{
    return load(Host::fromHost(fileName));
}

bool ActionPool::load(const QString& fileName, FileError* error)
{
    FileError fault;
    fault.fileName = fileName;
    QFile file(fileName);
    if (!openForReading(file, fault.message)) {
        fault.kind = FileError::OpenError;
    } else {
        ActionFile::read(&file, this, &fault);
    }
    if (error)
        *error = fault;
    return !fault.hasError();
}

bool ActionPool::save(const QString& fileName)
{
    return save(fileName, nullptr);
}

bool ActionPool::save(const QString& fileName, FileError* error)
{
    const QList<Action*> all = actions();
    return saveAtomically(fileName, [&all](QIODevice* device) { return ActionFile::write(device, all); }, error);
}

bool ActionPool::save(const char* fileName)
{
    return save(Host::fromHost(fileName));
}

ActionPool* ActionPool::fromFolder(const QString& folder)
{
    ActionPool* pool = new ActionPool;
    const QFileInfoList files = QDir(folder).entryInfoList(
        QStringList{QStringLiteral("*.vcui")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files)
        pool->load(file.absoluteFilePath());
    return pool;
}

ActionPool* ActionPool::fromFolder(const QString& folder, QList<FileError>* faults)
{
    ActionPool* pool = new ActionPool;
    // Dangling links and other entries that are no plain file are listed
    // too (QDir::System), so that they are reported rather than passed over.
    const QFileInfoList files = QDir(folder).entryInfoList(
        QStringList{QStringLiteral("*.vcui")}, QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        FileError error;
        if (!pool->load(file.absoluteFilePath(), &error) && faults)
            faults->append(error);
    }
    return pool;
}

Action* ActionPoolImpl::triggeringOf(const ActionPool* pool)
{
    return pool->d->triggering.data();
}

void ActionPool::onTriggered(Action* action)
{
    if (!action)
        return;
    QString line = action->script();
    if (action->type() == ToggleType)
        line += action->isChecked() ? QLatin1String("On") : QLatin1String("Off");
    // Readers of `commandIssued` inside the library (the search counting
    // uses) ask which action it was. A trigger nested in the signal puts the
    // outer action back after it; the pool may be gone by then.
    const QPointer<ActionPool> alive(this);
    const QPointer<Action> outer = d->triggering;
    d->triggering = action;
    Q_EMIT commandIssued(line);
    if (alive)
        d->triggering = outer;
}

} // namespace KALDOR::VELT::Cs
