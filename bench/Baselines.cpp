/*
 * Parses action files with a plain QXmlStreamReader and walks the texts of loaded actions. Each
 * pass boils its work down to one number, which gives the reads a use and lets the caller check
 * them. A file that cannot be opened adds nothing to that number.
 */
#include "Baselines.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>

#include <QAction>
#include <QFile>
#include <QXmlStreamReader>

namespace Bench {

namespace {

// Adds up the code units of `text`: reads every character once.
quint64 sum(const QString& text)
{
    quint64 total = 0;
    const ushort* units = text.utf16();
    for (int i = 0; i < text.size(); ++i)
        total += units[i];
    return total;
}

} // namespace

quint64 bareReadTexts(const KALDOR::VELT::Cs::ActionPool& pool)
{
    quint64 total = 0;
    for (const KALDOR::VELT::Cs::Action* action : pool.actions()) {
        total += sum(action->name()) + sum(action->menuText()) + sum(action->ribbonText()) + sum(action->hint())
            + sum(action->script()) + sum(action->type());
    }
    return total;
}

qint64 bareXmlPass(const QStringList& files)
{
    qint64 tokens = 0;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QXmlStreamReader reader(&file);
        // Also ends on a parse error, so a malformed file contributes the tokens up to that point.
        while (!reader.atEnd()) {
            reader.readNext();
            ++tokens;
        }
    }
    return tokens;
}

int bareActionPass(const QString& path, QObject* parent, QMap<QString, QAction*>* byName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    int made = 0;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("Action")) {
            auto* action = new QAction(parent);
            const QString name = reader.attributes().value(QLatin1String("name")).toString();
            action->setObjectName(name);
            // The parent owns the action and the map only points at it. Two elements with one name
            // give 2 made but 1 entry, the later action replacing the earlier.
            if (byName)
                byName->insert(name, action);
            ++made;
        }
    }
    return made;
}

} // namespace Bench
