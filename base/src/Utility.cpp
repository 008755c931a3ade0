/*
 * Lists the plain files of one existing directory, adding absolute paths behind whatever the
 * caller's vector already holds.
 */
#include <VELT/Base.h>

#include <QDir>
#include <QFile>

namespace VxCu {

int Ensure::_ensure(const Context<Ensure>::Data&, void*)
{
    return 0;
}

bool Utility::Ls(const char* directory, std::vector<std::string>& names, int, bool, const char* pattern)
{
    const QDir dir(QFile::decodeName(directory ? directory : ""));
    if (!dir.exists())
        return false;
    // A null or empty pattern leaves this list empty, and entryInfoList then applies no name
    // filter.
    QStringList filters;
    if (pattern && *pattern)
        filters << QString::fromLocal8Bit(pattern);
    const QFileInfoList entries = dir.entryInfoList(filters, QDir::Files, QDir::Name);
    for (const QFileInfo& info : entries)
        names.push_back(QFile::encodeName(info.absoluteFilePath()).toStdString());
    return true;
}

} // namespace VxCu
