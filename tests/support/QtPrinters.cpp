/*
 * Formats Qt values for GoogleTest's failure messages; strings are quoted so that an empty one
 * still shows.
 */
#include "QtPrinters.h"

#include <QDebug>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& value, std::ostream* os)
{
    *os << '"' << value.toStdString() << '"';
}

void PrintTo(const QByteArray& value, std::ostream* os)
{
    *os << '"' << value.toStdString() << '"';
}

void PrintTo(const QStringList& value, std::ostream* os)
{
    *os << '[';
    for (int i = 0; i < value.size(); ++i) {
        if (i)
            *os << ", ";
        PrintTo(value.at(i), os);
    }
    *os << ']';
}

void PrintTo(const QVariant& value, std::ostream* os)
{
    QString text;
    // The temporary QDebug ends with this statement, so the text is complete before it is copied
    // out.
    QDebug(&text) << value;
    *os << text.toStdString();
}

void PrintTo(const QSize& value, std::ostream* os)
{
    *os << value.width() << 'x' << value.height();
}

// Size first, then position: 30 by 20 at (5, 6) prints as 30x20+5+6.
void PrintTo(const QRect& value, std::ostream* os)
{
    *os << value.width() << 'x' << value.height() << '+' << value.x() << '+' << value.y();
}
QT_END_NAMESPACE
