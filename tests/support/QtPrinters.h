/*
 * Declares the printers GoogleTest picks by overload; a test must include them before it compares
 * such values.
 */
#pragma once

// Lets GoogleTest print Qt values in failure messages.

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <ostream>

// The overloads share the namespace of Qt's types, where argument-dependent lookup finds them.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& value, std::ostream* os);
void PrintTo(const QByteArray& value, std::ostream* os);
void PrintTo(const QStringList& value, std::ostream* os);
void PrintTo(const QVariant& value, std::ostream* os);
void PrintTo(const QSize& value, std::ostream* os);
void PrintTo(const QRect& value, std::ostream* os);
QT_END_NAMESPACE
