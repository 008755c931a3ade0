#pragma once

#include "Impl.h"

#include <Cs/TemplatePool.h>

#include <QHash>
#include <QString>
#include <QStringList>

#include <set>

namespace KALDOR::VELT::Cs {

class TemplatePoolImpl : public Impl<TemplatePool>
{
public:
    explicit TemplatePoolImpl(TemplatePool* owner) : q(owner) {}

    // Loads or builds the map of the absolute directory `dir` into
    // `templateFiles` and marks it loaded whatever the result.
    bool loadDirectory(const QString& dir);
    // The template file that may define `name`: its map entry, else
    // "<name>.tcmd" in the first directory that holds one; empty when none.
    QString findFile(const QString& name) const;
    // Stores the templates read from a file, keeping any template already
    // stored under the same name (callers may hold it) and deleting the
    // re-read duplicate instead.
    void adopt(const QList<Template*>& list);
    // Rebuilds `templates` in one piece once an eighth of it came in since
    // the last rebuild (see the definition).
    void compactIndex();

    TemplatePool* q;
    QStringList directories;
    QStringList loadedDirectories;
    QHash<QString, Template*> templates;
    QHash<QString, QString> templateFiles;
    Template* lastTemplate = nullptr;
    std::set<QString> missing;
    // The size of `templates` at its last rebuild.
    int compactedSize = 0;
};

} // namespace KALDOR::VELT::Cs
