/*
 * Builds pools of actions from short specs and turns search hits into lists of display texts, so
 * that a test can compare them with plain strings. fill() puts the actions in, then found() runs
 * the query and hands its hits to shown().
 */
#include "SearchFixture.h"

using namespace KALDOR::VELT::Cs;

QString nameFor(const QString& text)
{
    QString name = QStringLiteral("ID_");
    for (const QChar c : text) {
        // "Zoom Extents" gives ID_ZOOM_EXTENTS; characters other than letters, digits and spaces
        // are dropped.
        if (c.isLetterOrNumber())
            name += c.toUpper();
        else if (c == QLatin1Char(' '))
            name += QLatin1Char('_');
    }
    return name;
}

QList<Action*> fill(ActionPool& pool, const std::vector<ActionSpec>& specs)
{
    QList<Action*> made;
    for (const ActionSpec& spec : specs) {
        const QString menu = QString::fromUtf8(spec.menu);
        // Reads the first character, so name may be empty but not null.
        const QString name = *spec.name ? QString::fromUtf8(spec.name) : nameFor(menu);
        Action* action = pool.insertAction(name);
        action->setMenuText(menu);
        action->setRibbonText(QString::fromUtf8(spec.ribbon));
        action->setHint(QString::fromUtf8(spec.hint));
        action->setScript(QString::fromUtf8(spec.script));
        action->setType(QString::fromUtf8(spec.type));
        made << action;
    }
    return made;
}

QStringList shown(const QList<ActionSearch::Hit>& hits)
{
    QStringList texts;
    for (const ActionSearch::Hit& hit : hits)
        texts << ActionSearch::displayText(hit.action);
    return texts;
}

QStringList found(const ActionSearch& search, const QString& query, int limit)
{
    return shown(search.search(query, limit));
}

namespace KALDOR::VELT::Cs {
// Stands in Range's own namespace, where GoogleTest finds it by argument-dependent lookup.
void PrintTo(const ActionSearch::Range& range, std::ostream* os)
{
    *os << "(" << range.start << ", " << range.length << ")";
}
} // namespace KALDOR::VELT::Cs
