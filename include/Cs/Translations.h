#pragma once

#include <Cs/velt_cs_export.h>

#include <QLocale>

namespace KALDOR::VELT::Cs {

/// Installs the library's own catalogue for `locale` (its command line
/// messages, prompts and widget texts), compiled into the library, in the
/// running application; the catalogue installed by an earlier call is
/// removed first. Qt finds a catalogue by the locale's UI languages, so
/// "de_AT" falls back to "de". False when the library has no catalogue for
/// the locale (its texts are then the English ones they are written in) or
/// when there is no QCoreApplication. The texts of the application's action,
/// template and layout files come from the application's catalogues
/// (`cstool strings` collects them).
VELT_CS_EXPORT bool loadTranslations(const QLocale& locale);

} // namespace KALDOR::VELT::Cs
