#pragma once

#include "Latin1.h"
#include "XmlReading.h"

#include <Cs/FileError.h>
#include <Cs/UiLayout.h>
#include <Cs/UiLayoutChanges.h>

#include <QFile>
#include <QLatin1String>

#include <functional>

QT_BEGIN_NAMESPACE
class QFile;
class QIODevice;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

struct FileError;

// Reader and writer of layout files and of change files (both "*.vlayout",
// told apart by their root element); both use these names.
namespace LayoutFile {

inline constexpr QLatin1String LayoutElement = latin1("Layout");
inline constexpr QLatin1String MenuElement = latin1("Menu");
inline constexpr QLatin1String RibbonElement = latin1("Ribbon");
inline constexpr QLatin1String TabElement = latin1("Tab");
inline constexpr QLatin1String GroupElement = latin1("Group");
inline constexpr QLatin1String ToolbarElement = latin1("Toolbar");
inline constexpr QLatin1String ActionElement = latin1("Action");
inline constexpr QLatin1String SeparatorElement = latin1("Separator");

inline constexpr QLatin1String ChangesElement = latin1("LayoutChanges");
inline constexpr QLatin1String AddElement = latin1("Add");
inline constexpr QLatin1String RemoveElement = latin1("Remove");
inline constexpr QLatin1String MoveElement = latin1("Move");
inline constexpr QLatin1String AddContainerElement = latin1("AddContainer");
inline constexpr QLatin1String RemoveContainerElement = latin1("RemoveContainer");
inline constexpr QLatin1String RenameElement = latin1("Rename");
inline constexpr QLatin1String HideElement = latin1("Hide");
inline constexpr QLatin1String ShowElement = latin1("Show");

inline constexpr QLatin1String NameAttribute = latin1("name");
inline constexpr QLatin1String VersionAttribute = latin1("version");
inline constexpr QLatin1String IdAttribute = latin1("id");
inline constexpr QLatin1String TitleAttribute = latin1("title");
inline constexpr QLatin1String HiddenAttribute = latin1("hidden");
inline constexpr QLatin1String SizeAttribute = latin1("size");
inline constexpr QLatin1String LayoutAttribute = latin1("layout");
inline constexpr QLatin1String BaseAttribute = latin1("base");
inline constexpr QLatin1String ContainerAttribute = latin1("container");
inline constexpr QLatin1String ItemAttribute = latin1("item");
inline constexpr QLatin1String SeparatorAttribute = latin1("separator");
inline constexpr QLatin1String AfterAttribute = latin1("after");
inline constexpr QLatin1String ToAttribute = latin1("to");
inline constexpr QLatin1String KindAttribute = latin1("kind");
inline constexpr QLatin1String ParentAttribute = latin1("parent");

inline constexpr QLatin1String TrueValue = latin1("true");
inline constexpr QLatin1String FalseValue = latin1("false");
inline constexpr QLatin1String SmallValue = latin1("small");
inline constexpr QLatin1String LargeValue = latin1("large");

// The element name of a container kind, and the kind of an element name
// (false when it names none).
QLatin1String kindName(UiLayout::Kind kind);
bool kindOf(QStringView name, UiLayout::Kind* kind);

// The most a layout file may hold: the readers take the whole file at once,
// and no layout comes near this.
inline constexpr qint64 MaxBytes = 64 * 1024 * 1024;

// Opens `file` as openForReading does, and only when it holds at most
// MaxBytes. False with the reason in `error` when it was not opened.
bool open(QFile& file, QString& error);

// Saves `path` atomically through `write`, unless `invalid` says why the
// file could not be read back: then nothing is written, and `*error` (when
// not null) is a WriteError with that reason, as it is for a failed write.
bool save(const QString& path, const QString& invalid, const std::function<bool(QIODevice*)>& write,
          FileError* error);

// Loads the file `path` into `*target` through `read` (a call of readLayout
// or readChanges): `*target` is the file's content, or empty on a fault,
// which goes to `*error`, or without one to the debug line every loader
// prints.
template <typename T, typename Read>
bool load(const QString& path, T* target, FileError* error, const Read& read)
{
    FileError fault;
    fault.fileName = path;
    T content;
    QFile file(path);
    if (!open(file, fault.message))
        fault.kind = FileError::OpenError;
    else
        read(&file, &content, &fault);
    *target = fault.hasError() ? T() : content;
    if (error)
        *error = fault;
    else
        debugContentError(fault);
    return !fault.hasError();
}

// Why the reader would refuse `entry` as the writer writes it (a missing
// container, item or id, an Add of a container, an AddContainer id that
// starts with "ID_", a value XML cannot hold, a type or kind that is none),
// in the reader's words; empty when it would read it.
QString entryFault(const UiLayoutChanges::Entry& entry);

// Read the whole of `device` into `*layout` or `*changes`. Stop at the first
// fault and return false with its line, column and text in `*error`.
// `*places`, when not null, gets where each container and action of the
// layout is first named, and where each entry of the changes stands.
bool readLayout(QIODevice* device, UiLayout* layout, FileError* error, QHash<QString, UiLayout::Place>* places = nullptr);
bool readChanges(QIODevice* device, UiLayoutChanges* changes, FileError* error,
                 QList<UiLayoutChanges::Place>* places = nullptr);

// Write one file; false when the writer had an error.
bool writeLayout(QIODevice* device, const UiLayout& layout);
bool writeChanges(QIODevice* device, const UiLayoutChanges& changes);

} // namespace LayoutFile
} // namespace KALDOR::VELT::Cs
