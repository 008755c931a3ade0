#pragma once

#include "QtPrinters.h"

#include <QString>
#include <QVariant>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

// Lets `object` (a Template or a Parameter) read the first element of `xml`
// and gives the reader's error text, empty when it read without fault.
template <typename T>
QString loadElement(T& object, const QString& xml)
{
    QXmlStreamReader reader(xml);
    reader.readNextStartElement();
    object.load(reader);
    return reader.hasError() ? reader.errorString() : QString();
}

// Equal value of the same stored type: an int 0 must not pass for false.
inline ::testing::AssertionResult sameStored(const QVariant& actual, const QVariant& expected)
{
    if (actual.userType() == expected.userType() && actual == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "stored " << actual.typeName() << " "
                                         << actual.toByteArray().toStdString() << ", expected "
                                         << expected.typeName() << " " << expected.toByteArray().toStdString();
}
