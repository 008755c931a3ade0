#pragma once

// Pools of actions made from short descriptions, for the search tests.

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/ActionSearch.h>

#include <QLocale>
#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

// One action: its menu text, and optionally ribbon text, hint, script, type
// and name (made from the menu text when empty). Beyond the ribbon text,
// say which: ActionSpec{"Quit"}.withName("ID_EXIT").
struct ActionSpec
{
    const char* menu;
    const char* ribbon = "";
    const char* hint = "";
    const char* script = "";
    const char* type = "";
    const char* name = "";

    ActionSpec withHint(const char* text) const { return with(&ActionSpec::hint, text); }
    ActionSpec withScript(const char* text) const { return with(&ActionSpec::script, text); }
    ActionSpec withType(const char* text) const { return with(&ActionSpec::type, text); }
    ActionSpec withName(const char* text) const { return with(&ActionSpec::name, text); }

private:
    ActionSpec with(const char* ActionSpec::*field, const char* text) const
    {
        ActionSpec spec = *this;
        spec.*field = text;
        return spec;
    }
};

// "ID_" followed by the letters and digits of `text` in capitals.
QString nameFor(const QString& text);

// Adds the actions to `pool` (which owns them) and returns them in order.
QList<KALDOR::VELT::Cs::Action*> fill(KALDOR::VELT::Cs::ActionPool& pool, const std::vector<ActionSpec>& specs);

// The display texts of the hits, in order.
QStringList shown(const QList<KALDOR::VELT::Cs::ActionSearch::Hit>& hits);
// The display texts found for `query`.
QStringList found(const KALDOR::VELT::Cs::ActionSearch& search, const QString& query, int limit = 50);

// Collation follows the default locale: the tests pin it, whatever the
// machine's is.
class PinnedLocale
{
public:
    PinnedLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~PinnedLocale() { QLocale::setDefault(QLocale::system()); }
};

namespace KALDOR::VELT::Cs {
void PrintTo(const ActionSearch::Range& range, std::ostream* os);
} // namespace KALDOR::VELT::Cs
