/*
 * Loads a shipped layout and the user's changes to it, and keeps the result of laying one over the
 * other. That result is derived, so both the constructor and setChanges() compute it anew, and the
 * getters only return what is stored.
 */
#include "UserLayout.h"

#include <Cs/FileError.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace KALDOR::VELT::Cs;

namespace {

QString describe(const FileError& error)
{
    return error.toString();
}

} // namespace

UserLayout::UserLayout(const QString& shippedFile, const QString& userFile) : m_userFile(userFile)
{
    FileError error;
    if (!m_shipped.load(shippedFile, &error))
        m_problems << describe(error);
    // A user's file with a fault is left alone, not applied in part: the
    // next save from the editor replaces it.
    if (QFileInfo::exists(userFile) && !m_changes.load(userFile, &error)) {
        m_problems << describe(error);
        // Starts over with a new set for the shipped name and version, so nothing read before the
        // fault reaches apply().
        m_changes = UiLayoutChanges(m_shipped.name(), m_shipped.version());
    }
    QStringList dropped;
    m_layout = m_changes.apply(m_shipped, &dropped);
    for (const QString& line : dropped)
        m_problems << QStringLiteral("not applied: ") + line;
}

QString UserLayout::standardUserFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("layout.vlayout"));
}

QString UserLayout::userFile() const
{
    return m_userFile;
}

UiLayout UserLayout::shipped() const
{
    return m_shipped;
}

UiLayoutChanges UserLayout::changes() const
{
    return m_changes;
}

UiLayout UserLayout::layout() const
{
    return m_layout;
}

void UserLayout::setChanges(const UiLayoutChanges& changes)
{
    m_changes = changes;
    // Dropped changes are not collected here; problems() keeps reporting what the constructor
    // found.
    m_layout = changes.apply(m_shipped);
}

QStringList UserLayout::problems() const
{
    return m_problems;
}
