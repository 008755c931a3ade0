#pragma once

#include "Report.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// What cstool knows a file to be, by its name.
enum class FileKind { Template, Actions, Map, Shortcuts, Layout, Other };

// The kind of the file `path` names: ".map" is a map; "*.tcmd" and "*.vcui"
// (without regard to case, as the library lists them) are template and
// action files, "*.vkeys" (any case too) shortcut schemes, "*.vlayout"
// layouts or a user's changes to one.
FileKind kindOf(const QString& path);

// Whether `path` names a file the user meant as a map but did not call
// ".map", such as "x.map".
bool isMisnamedMap(const QString& path);

// One entry of a folder scan with a known kind: a file, a dangling symbolic
// link, a loop of links, a pipe... whatever the name leads to.
struct ScanEntry
{
    QString path;      // the folder's path joined with the name
    FileKind kind = FileKind::Other;
    bool openable = true; // false: the name is not valid in the local encoding,
                          // so Qt cannot open it; `path` shows its bad bytes
                          // escaped as \xNN
    QString unlisted;     // for a subfolder that cannot be listed: the reason
};

// The entries of a known kind in `folder`, and in its subfolders when
// `recursive`, in path order. Names are read as bytes, so that no entry
// vanishes for a name Qt cannot decode. Subfolders reached through
// symbolic links are not entered, so loops end.
QList<ScanEntry> scanFolder(const QString& folder, bool recursive);

// The fault of an entry Qt cannot open by its name, or of a subfolder that
// cannot be listed.
Fault unopenableName(const ScanEntry& entry);

// Positions of the entries of a map file by key, as the map reader records
// them (the "<" of each entry), so that faults about an entry point at it;
// the last entry of a key counts.
QHash<QString, QPair<qint64, qint64>> entryPositions(const QString& mapFile);

// Whether the place `line`:`column` (both from 1) of the XML file `path`
// lies inside a comment; false for a file that is no regular file.
bool isInComment(const QString& path, qint64 line, qint64 column);

// The map the template pool would build for `directory` (its "*.tcmd"
// files), with every fault of the scan added to `report`: names Qt cannot
// open, unreadable files, and the names the map builder rejects.
QHash<QString, QString> buildFolderMap(const QString& directory, Report* report);

// A name of the file system as text: every byte that is not part of
// well-formed UTF-8, and every control character, written as \xNN.
QString shownName(const QByteArray& name);
