#pragma once

#include <Cs/velt_cs_export.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace KALDOR::VELT::Cs {

class Template;
class TemplatePoolImpl;

/// The command templates of the application, found by name and read from the
/// template files of an ordered list of directories the first time they are
/// asked for. The pool owns every template it holds (they are its children).
///
/// The pool reads files with the runtime reader of `TemplateTools::loadTemplate`
/// (and its maps with `TemplateTools::loadMap`), which takes values as they
/// are: it never calls the parse functions of `TemplateTools::setParseFunction`.
/// Those serve the strict checker only; to have a folder's option values
/// checked, run `TemplateTools::checkTemplate` on its files with a
/// `TemplateTools` whose parse functions are set.
class VELT_CS_EXPORT TemplatePool : public QObject
{
    Q_OBJECT

public:
    /// Makes an empty pool with Qt parent `parent` (which owns it when not null).
    explicit TemplatePool(QObject* parent = nullptr);
    /// Deletes the pool and, as its children, every template it holds.
    ~TemplatePool() override;

    /// The template called `name`, read on demand from the directories (through
    /// their maps, else from "<name>.tcmd"), or null. The pool owns it; it
    /// stays valid until replaced by `insertTemplate` or the pool is destroyed.
    /// A name searched in vain is not searched again until the directories change.
    Template* getTemplate(const QString& name);
    /// Converts `name` (not kept) through the host's text hook, then
    /// as above.
    Template* getTemplate(const char* name);

    /// Stores `t` under its name and takes ownership of it. A different template
    /// stored under that name is deleted. False only for null.
    bool insertTemplate(Template* t);
    /// Takes `t` out of the lookup. It is not deleted and the pool still owns
    /// it. False for null or when `t` is not the template stored under its name.
    bool removeTemplate(Template* t);

    /// Adds the existing directory `dir` (stored as an absolute path, once) to
    /// the end of the search order. False when it does not exist.
    bool appendDirectory(const QString& dir);
    /// Removes `dir` from the search order; what was read from it stays. False
    /// when it was not listed.
    bool removeDirectory(const QString& dir);
    /// `appendDirectory` for each entry in order.
    void appendDirectoryList(const QStringList& dirs);
    /// `removeDirectory` for each entry in order.
    void removeDirectoryList(const QStringList& dirs);

    /// Loads the map of every listed directory not loaded yet: its ".map" file
    /// when it has one, else a map built by scanning its template files. True
    /// when at least one map was loaded or built without fault.
    bool load();
    /// Appends `dir` and loads its map as above. False when it does not exist,
    /// its map was loaded before, or its map had a fault.
    bool load(const QString& dir);
    /// Reads every template of one template file into `list`; the caller owns
    /// them and the pool is not changed. False when the file had a fault (the
    /// templates before it are still appended).
    bool load(const QString& file, QList<Template*>& list);

    /// Every template name the pool knows without reading a file: the
    /// names its loaded maps list and those of the templates it holds,
    /// sorted (by `QString`'s `operator<`), each once. A name is listed
    /// whether or not its file can be read.
    QStringList names() const;

private:
    friend class TemplatePoolImpl;
    TemplatePoolImpl* d;
};

} // namespace KALDOR::VELT::Cs
