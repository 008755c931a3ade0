#include <Cs/Translations.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace KALDOR::VELT::Cs {

namespace {

// The one catalogue of the library that is installed; the application owns
// it, so that it goes with the application.
QPointer<QTranslator>& installed()
{
    static QPointer<QTranslator> translator;
    return translator;
}

} // namespace

bool loadTranslations(const QLocale& locale)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    QPointer<QTranslator>& current = installed();
    delete current.data(); // removes itself from the application
    auto* translator = new QTranslator(app);
    if (!translator->load(locale, QStringLiteral("VELT_Cs"), QStringLiteral("_"), QStringLiteral(":/velt-cs/translations"))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    current = translator;
    return true;
}

} // namespace KALDOR::VELT::Cs
