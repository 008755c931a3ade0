#include "templates/TemplatePoolImpl.h"

#include "host/Host.h"
#include "tools/FileName.h"

#include <Cs/Template.h>
#include <Cs/TemplateTools.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace KALDOR::VELT::Cs {

bool TemplatePoolImpl::loadDirectory(const QString& dir)
{
    TemplateTools tools;
    const bool loaded = TemplateTools::isMapExist(dir)
        ? tools.loadMap(TemplateTools::mapFile(dir), templateFiles)
        : tools.buildMap(dir, templateFiles);
    loadedDirectories.append(dir);
    return loaded;
}

QString TemplatePoolImpl::findFile(const QString& name) const
{
    const auto mapped = templateFiles.constFind(name);
    if (mapped != templateFiles.constEnd())
        return mapped.value();
    // The name comes from the caller's command line: it may only name a file
    // directly inside a template directory.
    const QString fileName = name + QLatin1String(".tcmd");
    if (!isPlainFileName(fileName))
        return QString();
    for (const QString& dir : directories) {
        const QFileInfo file(QDir(dir), fileName);
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return QString();
}

void TemplatePoolImpl::adopt(const QList<Template*>& list)
{
    for (Template* t : list) {
        if (templates.contains(QString::fromUtf8(t->name())))
            delete t;
        else
            q->insertTemplate(t);
    }
}

// Entries added file by file lie scattered between the templates read with
// them, so that with many templates a lookup of a name not used lately
// misses the caches on both the entry and its key. A rebuild puts entries
// and keys side by side; doing it when the index has grown by an eighth
// keeps most of it compact for a total cost linear in its size.
void TemplatePoolImpl::compactIndex()
{
    const int size = templates.size();
    if (size < 64 || size < compactedSize + compactedSize / 8)
        return;
    QHash<QString, Template*> compact;
    compact.reserve(size);
    for (auto it = templates.cbegin(); it != templates.cend(); ++it)
        compact.insert(QString(it.key().constData(), it.key().size()), it.value());
    templates.swap(compact);
    compactedSize = size;
}

TemplatePool::TemplatePool(QObject* parent) : QObject(parent), d(new TemplatePoolImpl(this)) {}

TemplatePool::~TemplatePool()
{
    d->lastTemplate = nullptr;
    delete d;
}

Template* TemplatePool::getTemplate(const QString& name)
{
    if (d->lastTemplate && d->lastTemplate->objectName() == name)
        return d->lastTemplate;
    if (Template* stored = d->templates.value(name))
        return stored;
    // Checked before the maps too: a map entry whose file turned out not to
    // define the name would otherwise have that file read on every lookup.
    if (d->missing.count(name))
        return nullptr;

    const QString file = d->findFile(name);
    if (file.isEmpty()) {
        d->missing.insert(name);
        return nullptr;
    }
    QList<Template*> list;
    if (!TemplateTools().loadTemplate(file, list)) {
        qDeleteAll(list);
        return nullptr;
    }
    d->adopt(list);
    d->compactIndex();

    // The name was not stored before, so what is stored now came from this file.
    Template* found = d->templates.value(name);
    if (!found) {
        d->missing.insert(name);
        return nullptr;
    }
    d->lastTemplate = found;
    return found;
}

Template* TemplatePool::getTemplate(const char* name)
{
    return getTemplate(Host::fromHost(name));
}

bool TemplatePool::insertTemplate(Template* t)
{
    if (!t)
        return false;
    Template*& slot = d->templates[QString::fromUtf8(t->name())];
    if (slot != t) {
        Template* replaced = slot;
        slot = t;
        if (replaced) {
            if (d->lastTemplate == replaced)
                d->lastTemplate = t;
            delete replaced;
        }
    }
    t->setParent(this);
    return true;
}

bool TemplatePool::removeTemplate(Template* t)
{
    if (!t)
        return false;
    const auto stored = d->templates.find(QString::fromUtf8(t->name()));
    if (stored == d->templates.end() || stored.value() != t)
        return false;
    if (d->lastTemplate == t)
        d->lastTemplate = nullptr;
    d->templates.erase(stored);
    return true;
}

bool TemplatePool::appendDirectory(const QString& dir)
{
    d->missing.clear();
    const QString path = QDir(dir).absolutePath();
    if (d->directories.contains(path))
        return true;
    if (!QDir(path).exists())
        return false;
    d->directories.append(path);
    return true;
}

bool TemplatePool::removeDirectory(const QString& dir)
{
    const QString path = QDir(dir).absolutePath();
    if (!d->directories.removeOne(path))
        return false;
    d->loadedDirectories.removeOne(path);
    return true;
}

void TemplatePool::appendDirectoryList(const QStringList& dirs)
{
    for (const QString& dir : dirs)
        appendDirectory(dir);
}

void TemplatePool::removeDirectoryList(const QStringList& dirs)
{
    for (const QString& dir : dirs)
        removeDirectory(dir);
}

bool TemplatePool::load()
{
    bool loaded = false;
    const QStringList dirs = d->directories;
    for (const QString& dir : dirs) {
        if (d->loadedDirectories.contains(dir) || !appendDirectory(dir))
            continue;
        if (d->loadDirectory(dir))
            loaded = true;
    }
    return loaded;
}

bool TemplatePool::load(const QString& dir)
{
    const QString path = QDir(dir).absolutePath();
    if (!appendDirectory(dir) || !QDir(path).exists() || d->loadedDirectories.contains(path))
        return false;
    return d->loadDirectory(path);
}

bool TemplatePool::load(const QString& file, QList<Template*>& list)
{
    return TemplateTools().loadTemplate(file, list);
}

QStringList TemplatePool::names() const
{
    QStringList all = d->templateFiles.keys();
    for (auto it = d->templates.cbegin(); it != d->templates.cend(); ++it) {
        if (!d->templateFiles.contains(it.key()))
            all.append(it.key());
    }
    std::sort(all.begin(), all.end());
    return all;
}

} // namespace KALDOR::VELT::Cs
