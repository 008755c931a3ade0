#pragma once

#include <QMap>
#include <QStringList>

class QAction;
class QObject;

namespace KALDOR::VELT::Cs {
class ActionPool;
} // namespace KALDOR::VELT::Cs

// The bare work that the library's operations are weighed against: what any
// reader of the same files has to do at the least.
namespace Bench {

// Reads every token of every file with QXmlStreamReader and nothing else;
// returns the number of tokens.
qint64 bareXmlPass(const QStringList& files);

// Reads every token of an action file and makes one plain QAction, named
// after the element, per "Action" element; the actions become children of
// `parent`, and enter `byName` under their names when it is not null.
// Returns the number of actions made.
int bareActionPass(const QString& file, QObject* parent, QMap<QString, QAction*>* byName = nullptr);

// Reads the texts an index of the actions searches, every character, from
// every action of `pool`; returns the sum of their code units.
quint64 bareReadTexts(const KALDOR::VELT::Cs::ActionPool& pool);

} // namespace Bench
