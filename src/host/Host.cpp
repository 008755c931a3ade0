#include "host/Host.h"

#include <VELT/Base.h>

#include <string>
#include <vector>

namespace KALDOR::VELT::Cs {
namespace Host {

namespace {
template <typename F>
F hostFunction(int type)
{
    return reinterpret_cast<F>(Ap::Base::instance()->function(type));
}
} // namespace

QString fromHost(const char* text)
{
    if (!text)
        return QString();
    using FromHost = QString (*)(const char*);
    if (FromHost convert = hostFunction<FromHost>(Ap::Function::TextFromHost))
        return convert(text);
    return QString::fromLocal8Bit(text);
}

QByteArray toHost(const QString& text)
{
    using ToHost = QByteArray (*)(const QString&);
    if (ToHost convert = hostFunction<ToHost>(Ap::Function::TextToHost))
        return convert(text);
    return text.toLocal8Bit();
}

QStringList listFiles(const QString& directory, const char* pattern)
{
    const QByteArray hostDirectory = toHost(directory);
    std::vector<std::string> names;
    // A directory that cannot be listed lists nothing; the result adds no more.
    VxCu::Utility::Ls(hostDirectory.constData(), names, 2, true, pattern);
    QStringList files;
    for (const std::string& name : names)
        files << fromHost(name.c_str());
    return files;
}

bool runCommand(const QByteArray& label, const std::function<void()>& work)
{
    EsGeneralAttachName(label.constData());
    EsGeneralAttachLabel(0);
    int result;
    {
        VxEs::ErrorFlush flush(VxEs::Mode(0), label.constData());
        result = flush.exec([&work](bool) {
            work();
            return 0;
        });
    }
    EsGeneralDetachLabel(0);
    EsGeneralDetachName(label.constData());
    return result == 0;
}

} // namespace Host
} // namespace KALDOR::VELT::Cs
