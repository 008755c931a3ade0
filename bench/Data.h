#pragma once

#include <QString>
#include <QStringList>

// Input files the benchmarks make for themselves, so that every run measures
// the same sizes on any machine. They live below one data directory (the
// environment variable VELT_BENCH_DATA, else "bench-data" in the working
// directory) and are written again by every run.
namespace Bench {

// The data directory, made when missing.
QString dataRoot();

// A directory of template files: each holds four templates of six
// parameters (about 8 KB), valid for the strict checker.
struct TemplateSet
{
    QString directory;
    QStringList files;     // absolute paths, in name order
    QStringList names;     // every template name, file by file
    QStringList firstNames; // the first template name of each file
    qint64 bytes = 0;      // all files together
};

// `files` template files in `subdirectory` of the data directory; with
// `withMap` also the directory's ".map" file naming every template.
const TemplateSet& templateSet(const QString& subdirectory, int files, bool withMap);

// One action file of `count` actions without icons.
struct ActionFile
{
    QString path;
    int actions = 0;
    qint64 bytes = 0;
};
const ActionFile& actionFile(int count);

// A folder of `files` action files of `perFile` actions each.
struct ActionFolder
{
    QString directory;
    QStringList files;
    int actions = 0;
    qint64 bytes = 0;
};
const ActionFolder& actionFolder(int files, int perFile);

// The fields of one generated action, for writers that rebuild the files.
struct ActionRecord
{
    QString name, type, form, ribbon, menu, hint, help, desc, script, widget, mapper, options;
    bool checked = false;
};
ActionRecord actionRecord(int index);

// A copy of `text` that shares no data with it.
QString deepCopy(const QString& text);

} // namespace Bench
