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
    QDebug(&text) << value;
    *os << text.toStdString();
}
QT_END_NAMESPACE
