#include "Quiet.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

const char* const LibraryCategory = "velt.cs";

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The library's messages arrive only when the user's rules asked for them.
    const bool library = context.category && std::strcmp(context.category, LibraryCategory) == 0;
    if (library || type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "cstool: %s\n", message.toLocal8Bit().constData());
}

} // namespace

void installQuietMessageHandler()
{
    // Rules from QT_LOGGING_RULES and QT_LOGGING_CONF take precedence over these.
    QLoggingCategory::setFilterRules(QString::fromLatin1(LibraryCategory) + QStringLiteral(".debug=false"));
    qInstallMessageHandler(quietHandler);
}
