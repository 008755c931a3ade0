#include "Baselines.h"

#include <QAction>
#include <QFile>
#include <QXmlStreamReader>

namespace Bench {

qint64 bareXmlPass(const QStringList& files)
{
    qint64 tokens = 0;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QXmlStreamReader reader(&file);
        while (!reader.atEnd()) {
            reader.readNext();
            ++tokens;
        }
    }
    return tokens;
}

int bareActionPass(const QString& path, QObject* parent)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    int made = 0;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("Action")) {
            auto* action = new QAction(parent);
            action->setObjectName(reader.attributes().value(QLatin1String("name")).toString());
            ++made;
        }
    }
    return made;
}

} // namespace Bench
