/*
 * Finds the files of a folder that cstool can check, sorts them into kinds by name, and answers
 * questions about map files. It lists folders through the system's own calls and carries each path
 * twice, as raw bytes for those calls and as text for the user, so that names Qt cannot encode are
 * still reported. scanFolder returns the sorted entries; buildFolderMap uses them to learn which
 * templates can be opened before the library builds its map. unopenableName turns an entry that
 * cannot be read into a fault.
 */
#include "Scan.h"

#include <Cs/FileError.h>
#include <Cs/TemplateTools.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>

using namespace KALDOR::VELT::Cs;

namespace {

const QLatin1String MapFileName(".map");

// The length of the well-formed UTF-8 sequence at `i`, or 0.
int utf8Length(const QByteArray& bytes, int i)
{
    const auto byte = [&bytes](int at) { return static_cast<unsigned char>(bytes.at(at)); };
    const unsigned char lead = byte(i);
    int length;
    // Lowest value allowed for the second byte. It is raised after E0 and F0 to refuse characters
    // written longer than needed; C0 and C1 are left out below for the same reason.
    unsigned int low = 0x80;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, low = lead == 0xE0 ? 0xA0 : 0x80;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, low = lead == 0xF0 ? 0x90 : 0x80;
    else
        return 0;
    // A sequence cut off by the end of the name is not well formed.
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        // After ED the second byte stops at 9F, which keeps out surrogates, and after F4 at 8F,
        // which keeps out codes above U+10FFFF. So E2 82 AC gives 3, while ED A0 80 gives 0.
        const unsigned int high = (k == 1 && lead == 0xED) ? 0x9F : (k == 1 && lead == 0xF4) ? 0x8F : 0xBF;
        if (next < (k == 1 ? low : 0x80) || next > high)
            return 0;
    }
    return length;
}

// The name with every byte that is not part of well-formed UTF-8, and every
// control character, written as \xNN.
QString escapedName(const QByteArray& name)
{
    QString shown;
    for (int i = 0; i < name.size();) {
        const int length = utf8Length(name, i);
        const unsigned char byte = static_cast<unsigned char>(name.at(i));
        // The backslash is escaped as well, so a name that really contains the characters \x41
        // shows as \x5Cx41 and cannot be mistaken for an escaped byte.
        if (length == 0 || (length == 1 && (byte < 0x20 || byte == 0x7F || byte == '\\'))) {
            shown += QLatin1String("\\x") + QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
            // Only the one bad byte is consumed; the next may start a good sequence, so FF 41
            // shows as \xFFA.
            ++i;
        } else {
            shown += QString::fromUtf8(name.constData() + i, length);
            i += length;
        }
    }
    return shown;
}

QString joined(const QString& folder, const QString& name)
{
    // Avoids a double slash when the folder is the root or was typed with a slash at its end.
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

void scan(const QByteArray& rawFolder, const QString& folder, bool openable, bool recursive, QList<ScanEntry>* entries,
          bool top = true)
{
    // For the top folder a failure adds no entry, so the result looks like that of an empty
    // folder.
    DIR* dir = ::opendir(rawFolder.constData());
    if (!dir) {
        // The files in a subfolder nobody may list must not vanish unsaid.
        if (!top)
            entries->append(ScanEntry{folder, FileKind::Other, openable, QString::fromLocal8Bit(std::strerror(errno))});
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray rawPath = rawFolder.endsWith('/') ? rawFolder + name : rawFolder + '/' + name;
        const QString decoded = QFile::decodeName(name);
        // A name can be opened through Qt only if decoding and encoding it gives the same bytes
        // back. One bad folder name makes everything below it unopenable, hence the flag is passed
        // down.
        const bool nameOpenable = openable && QFile::encodeName(decoded) == name;
        const QString path = joined(folder, nameOpenable ? decoded : escapedName(name));
        struct stat own;
        // lstat looks at the link itself, so linked folders are not entered and a loop of links
        // cannot trap the recursion. An entry that vanished since it was listed is skipped.
        if (::lstat(rawPath.constData(), &own) != 0)
            continue;
        if (S_ISDIR(own.st_mode)) {
            if (recursive)
                scan(rawPath, path, nameOpenable, recursive, entries, false);
            continue;
        }
        // A link to a folder is neither a file nor followed.
        struct stat target;
        // A link whose target is missing fails stat and stays in the list, where its name decides
        // the kind.
        if (S_ISLNK(own.st_mode) && ::stat(rawPath.constData(), &target) == 0 && S_ISDIR(target.st_mode))
            continue;
        const FileKind kind = kindOf(decoded);
        // Ordinary files of kind Other are dropped, so that kind in the list marks a subfolder
        // that could not be listed.
        if (kind != FileKind::Other)
            entries->append(ScanEntry{path, kind, nameOpenable});
    }
    ::closedir(dir);
}

} // namespace

// Goes by the name alone and does not look at the disk. The map's name must match exactly, unlike
// the suffixes.
FileKind kindOf(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    if (name == MapFileName)
        return FileKind::Map;
    const QString suffix = QFileInfo(path).suffix();
    // The library lists template and action files without regard to case.
    if (suffix.compare(QLatin1String("tcmd"), Qt::CaseInsensitive) == 0)
        return FileKind::Template;
    if (suffix.compare(QLatin1String("vcui"), Qt::CaseInsensitive) == 0)
        return FileKind::Actions;
    if (suffix.compare(QLatin1String("vkeys"), Qt::CaseInsensitive) == 0)
        return FileKind::Shortcuts;
    if (suffix.compare(QLatin1String("vlayout"), Qt::CaseInsensitive) == 0)
        return FileKind::Layout;
    return FileKind::Other;
}

// True for "tools.map" or ".MAP", but not for ".map" itself.
bool isMisnamedMap(const QString& path)
{
    return kindOf(path) == FileKind::Other
        && QFileInfo(path).suffix().compare(QLatin1String("map"), Qt::CaseInsensitive) == 0;
}

QList<ScanEntry> scanFolder(const QString& folder, bool recursive)
{
    QList<ScanEntry> entries;
    scan(QFile::encodeName(folder), folder, true, recursive, &entries);
    // readdir gives no fixed order; sorting keeps the output the same from run to run.
    std::sort(entries.begin(), entries.end(),
              [](const ScanEntry& a, const ScanEntry& b) { return a.path < b.path; });
    return entries;
}

Fault unopenableName(const ScanEntry& entry)
{
    if (!entry.unlisted.isEmpty())
        return Fault{entry.path, 0, 0, QStringLiteral("cannot read the folder: ") + entry.unlisted, true};
    return Fault{entry.path, 0, 0, QStringLiteral("cannot read: the name is not valid in the local encoding"), true};
}

QHash<QString, QPair<qint64, qint64>> entryPositions(const QString& mapFile)
{
    QHash<QString, QString> map;
    QHash<QString, QPair<qint64, qint64>> positions;
    FileError error;
    // The map and the error are thrown away, so a caller cannot tell a failed load from a map
    // without positions.
    TemplateTools().loadMap(mapFile, map, positions, &error);
    return positions;
}

bool isInComment(const QString& path, qint64 line, qint64 column)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Comments are all that matter here: "<!--" opens one outside another,
    // "-->" closes it.
    bool inside = false;
    // `inside` lives outside the loop, so a comment may span lines. A line number past the end
    // gives the state at the end of the file.
    for (qint64 number = 1; !file.atEnd() && number <= line; ++number) {
        const QByteArray text = file.readLine();
        // Only openers and closers that start before the column count: with "<!--" at column 1,
        // column 1 is outside and column 2 inside.
        const int end = number == line ? int(std::min<qint64>(column - 1, text.size())) : int(text.size());
        for (int i = 0; i < end; ++i) {
            if (!inside && text.mid(i, 4) == "<!--") {
                inside = true;
                // Together with the loop's own step this passes the whole opener, so its dashes
                // cannot also serve as part of "-->".
                i += 3;
            } else if (inside && text.mid(i, 3) == "-->") {
                inside = false;
                i += 2;
            }
        }
    }
    return inside;
}

QHash<QString, QString> buildFolderMap(const QString& directory, Report* report)
{
    // Absolute paths, because they are compared with the file names in the builder's errors.
    QSet<QString> openable;
    for (const ScanEntry& entry : scanFolder(directory, false)) {
        if (entry.kind != FileKind::Template)
            continue;
        if (entry.openable)
            openable.insert(QFileInfo(entry.path).absoluteFilePath());
        else
            report->add(unopenableName(entry));
    }
    QHash<QString, QString> map;
    QList<FileError> faults;
    TemplateTools().buildMap(directory, map, &faults);
    for (const FileError& error : qAsConst(faults)) {
        // The builder lists names as Qt decodes them; one Qt cannot encode
        // back fails to open, and was reported above with its own bytes.
        if (error.kind == FileError::OpenError && !openable.contains(error.fileName))
            continue;
        Fault fault = faultOf(error, directory);
        // Puts the path back in terms of the folder as the user gave it: for "cmds", an error in
        // /work/cmds/a.tcmd is reported as cmds/a.tcmd.
        fault.file = QDir(directory).filePath(QFileInfo(error.fileName).fileName());
        report->add(fault);
    }
    // The map is returned even when faults were added, so callers have to consult the report as
    // well.
    return map;
}

// Gives other files the same spelling that scan uses for names that cannot be opened.
QString shownName(const QByteArray& name)
{
    return escapedName(name);
}
