#pragma once

#include <Cs/velt_cs_export.h>

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

QT_BEGIN_NAMESPACE
class QAction;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

class ActionMapperImpl;

/// Keeps one clone of an Action in step with the action's texts, icon and
/// shortcut. The clone is the mapper's Qt parent, which owns it.
class VELT_CS_EXPORT ActionMapper : public QObject
{
    Q_OBJECT

public:
    /// Makes a mapper for the clone `parent`, which owns it.
    explicit ActionMapper(QObject* parent);
    /// Destroys the mapper; the clone and the actions listed stay.
    ~ActionMapper() override;

    /// The listed actions that still exist, in list order; the mapper owns
    /// none of them. Nothing in the library fills the list.
    QList<QAction*> actions() const;

    /// Does nothing; derived mappers may act on `action` (not owned).
    virtual void map(QAction* action);

public Q_SLOTS:
    /// A ribbon clone without its own text shows `text`.
    void onRibbonTextChanged(const QString& text);
    /// A menu clone without its own text shows `text`.
    void onMenuTextChanged(const QString& text);
    /// A clone without its own icon loads `icon`, looked up in the icon
    /// directories first, then as a file name; no file leaves it without icon.
    void onIconChanged(const QString& icon);
    /// A clone without its own icon takes `shortcut` and the tool tip made of
    /// the sending action's hint and the shortcut in parentheses.
    void onShortcutChanged(const QKeySequence& shortcut);

private:
    friend class ActionMapperImpl;
    ActionMapperImpl* d;
};

} // namespace KALDOR::VELT::Cs
