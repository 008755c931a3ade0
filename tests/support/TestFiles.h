#pragma once

// Fixture files made at test time.

#include <QByteArray>
#include <QDir>
#include <QString>

QT_BEGIN_NAMESPACE
class QTemporaryDir;
QT_END_NAMESPACE

// Writes `content` as the whole file `path`; false when it was not written.
bool writeFile(const QString& path, const QByteArray& content);

// Writes `content` to the file `name` inside `dir` and gives its path; a file
// that cannot be written fails the running test.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content);

// Reads a whole file; empty when it cannot be read.
QByteArray readFile(const QString& path);

// Copies the plain files of `from`, dot files included, into `to`; false
// when one could not be copied.
bool copyFiles(const QString& from, const QString& to);

#ifdef VELT_TEST_DATA
// The fixture file `name` of the data folder beside the test's sources
// (each test program is given its own folder as VELT_TEST_DATA).
inline QString dataPath(const char* name)
{
    return QDir(QStringLiteral(VELT_TEST_DATA)).filePath(QString::fromUtf8(name));
}
#endif
