#include <Cs/UserLayout.h>

#include "SaveFile.h"
#include "layouts/UserLayoutImpl.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace KALDOR::VELT::Cs {

void UserLayoutImpl::apply()
{
    notices.clear();
    layout = changes.apply(shipped, &notices);
}

UserLayout::UserLayout(const QString& shippedFile, const QString& userFile, QObject* parent)
    : QObject(parent)
    , d(new UserLayoutImpl(this))
{
    d->shippedFile = shippedFile;
    d->userFile = userFile;
    FileError error;
    if (!d->shipped.load(shippedFile, &error))
        d->faults << error;
    d->changes = UiLayoutChanges(d->shipped.name(), d->shipped.version());
    if (QFileInfo::exists(userFile)) {
        UiLayoutChanges read;
        if (read.load(userFile, &error)) {
            d->changes = read;
        } else {
            d->faults << error;
            // Whoever saves next (this, or a layout editor) replaces the
            // file: what the user wrote stays in a copy.
            keepUnreadable(userFile);
        }
    }
    d->apply();
}

UserLayout::~UserLayout()
{
    delete d;
}

QString UserLayout::standardUserFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("layout.vlayout"));
}

QString UserLayout::shippedFile() const
{
    return d->shippedFile;
}

QString UserLayout::userFile() const
{
    return d->userFile;
}

UiLayout UserLayout::shipped() const
{
    return d->shipped;
}

UiLayoutChanges UserLayout::changes() const
{
    return d->changes;
}

UiLayout UserLayout::layout() const
{
    return d->layout;
}

QList<FileError> UserLayout::faults() const
{
    return d->faults;
}

QList<UiLayoutChanges::Notice> UserLayout::notices() const
{
    return d->notices;
}

QStringList UserLayout::problems() const
{
    QStringList lines;
    for (const FileError& fault : qAsConst(d->faults)) {
        if (fault.kind == FileError::OpenError)
            lines << tr("%1: cannot read: %2").arg(fault.fileName, fault.message);
        else
            lines << fault.toString();
    }
    for (const UiLayoutChanges::Notice& notice : qAsConst(d->notices))
        lines << (notice.isDropped() ? tr("not applied: %1") : tr("re-anchored: %1")).arg(notice.text);
    return lines;
}

void UserLayout::setChanges(const UiLayoutChanges& changes)
{
    if (d->changes == changes)
        return;
    d->changes = changes;
    const UiLayout before = d->layout;
    d->apply();
    if (d->layout != before)
        emit layoutChanged();
}

bool UserLayout::save(const UiLayoutChanges& changes, FileError* error)
{
    const QString folder = QFileInfo(d->userFile).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error) {
            *error = FileError();
            error->kind = FileError::WriteError;
            error->fileName = d->userFile;
            error->message = QStringLiteral("Cannot make the folder ") + folder;
        }
        return false;
    }
    if (!changes.save(d->userFile, error))
        return false;
    setChanges(changes);
    return true;
}

} // namespace KALDOR::VELT::Cs
