#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The only code of the library that calls the host's base services. Every
// helper falls back to Qt when the host offers nothing.
namespace KALDOR::VELT::Cs {
namespace Host {

// Text from the host's byte encoding (host function 240, else local 8-bit).
// A null pointer gives an empty string.
QString fromHost(const char* text);

// Text into the host's byte encoding (host function 241, else local 8-bit).
QByteArray toHost(const QString& text);

// The files of `directory` matching `pattern`, as the host's directory lister
// gives them: the directory goes out through `toHost`, each name comes back
// through `fromHost`. Empty when the directory cannot be listed.
QStringList listFiles(const QString& directory, const char* pattern);

// Runs `work` as the named command: attach name and label 0, the work under
// an error flush of mode 0 with `label`, then detach label and name. True
// when the flush reported success.
bool runCommand(const QByteArray& label, const std::function<void()>& work);

} // namespace Host
} // namespace KALDOR::VELT::Cs
