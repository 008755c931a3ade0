/*
 * A command palette laid over its parent widget: a line edit filters the actions of a pool, and
 * the list below shows the hits. Typed text goes to the search model as its query; the model's
 * reset then has the first row chosen and the frame sized anew. PaletteRows adds the category,
 * toggle state and section titles to the hits, and HitDelegate paints them. The line edit holds
 * the focus throughout, so the keys that move through the list or run a command are caught in an
 * event filter on it. Escape, a loss of focus, a press outside or a triggered command hides the
 * palette.
 */
#include "Palette.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/ActionSearch.h>
#include <Cs/ActionSearchModel.h>

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>

using namespace KALDOR::VELT::Cs;

namespace {

const QString RecentKey = QStringLiteral("palette/recent");
// The most rows shown without scrolling, and also the step of Page Up and Page Down.
constexpr int VisibleRows = 8;
constexpr int Padding = 8;
constexpr int IconSize = 20;

QFont smallFont(const QFont& font)
{
    QFont small = font;
    small.setPointSizeF(small.pointSizeF() * 0.88);
    return small;
}

// The height of a section's title above its first row.
int titleHeight(const QFont& font)
{
    // The title is drawn 4 pixels below the top of its row, which leaves 4 of these 8 beneath it.
    // Both paint() and sizeHint() use this height; if they differed, the hit under a title would
    // be cut off or leave a gap.
    return QFontMetrics(smallFont(font)).height() + 8;
}

// One hit: icon, the display text with the matched letters in bold, a
// toggle's state and the shortcut at the right, the hint beneath in small
// grey letters with the category at its right. A row that begins a section
// has the section's title above it.
class HitDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints from the outside in: the shortcut and the toggle's badge take their room at the right
    // first, and the display text gets what is left between them and the icon.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        painter->save();
        const QColor quiet = QColor(118, 124, 134);
        const QFont small = smallFont(item.font);
        const QFontMetrics smallMetrics(small);
        QRect row = item.rect;
        const QString section = index.data(Palette::SectionRole).toString();
        if (!section.isEmpty()) {
            QFont title = small;
            title.setBold(true);
            painter->setFont(title);
            painter->setPen(quiet);
            painter->drawText(QRect(row.left() + Padding, row.top() + 4, row.width() - 2 * Padding, smallMetrics.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, section.toUpper());
            // From here on the row is the hit alone, so the highlight of a selected row does not
            // cover the section's title.
            row.setTop(row.top() + titleHeight(item.font));
        }
        const bool enabled = index.data(ActionSearchModel::EnabledRole).toBool();
        if (item.state & QStyle::State_Selected)
            painter->fillRect(row, QColor(221, 233, 250));
        const QColor text = enabled ? QColor(30, 34, 40) : QColor(150, 154, 160);
        const QRect area = row.adjusted(Padding, 4, -Padding, -4);

        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        if (!icon.isNull()) {
            icon.paint(painter, QRect(area.left(), area.top() + (area.height() - IconSize) / 2, IconSize, IconSize),
                       Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
        }
        // The icon's room is kept even when there is no icon, so that the texts of the rows line
        // up.
        const int left = area.left() + IconSize + Padding;

        const QFontMetrics metrics(item.font);
        // The right end of the room still free on the first line. With 500 here and a shortcut 40
        // wide it moves to 452, and a badge would end there.
        int right = area.right();
        const QString shortcut = index.data(ActionSearchModel::ShortcutRole).toString();
        if (!shortcut.isEmpty()) {
            const int width = metrics.horizontalAdvance(shortcut);
            painter->setPen(quiet);
            painter->setFont(item.font);
            painter->drawText(QRect(right - width, area.top(), width, metrics.height()), Qt::AlignRight | Qt::AlignVCenter,
                              shortcut);
            right -= width + Padding;
        }
        const QVariant state = index.data(Qt::CheckStateRole);
        // PaletteRows gives no value for an action that is not checkable, and such a row gets no
        // badge.
        if (state.isValid()) {
            const bool on = state.toInt() == Qt::Checked;
            const QString word = on ? QStringLiteral("On") : QStringLiteral("Off");
            const int width = smallMetrics.horizontalAdvance(word) + 10;
            // Two pixels taller than the small letters and moved up by one, which centres the
            // badge on the first line.
            const QRect badge(right - width, area.top() + (metrics.height() - smallMetrics.height()) / 2 - 1, width,
                              smallMetrics.height() + 2);
            painter->setPen(Qt::NoPen);
            painter->setBrush(on ? QColor(214, 238, 218) : QColor(232, 234, 238));
            painter->setRenderHint(QPainter::Antialiasing);
            painter->drawRoundedRect(badge, 4, 4);
            painter->setPen(on ? QColor(30, 110, 50) : quiet);
            painter->setFont(small);
            painter->drawText(badge, Qt::AlignCenter, word);
            right -= width + Padding;
        }

        // A text layout rather than drawText(), since the matched letters need a format of their
        // own within the one string.
        QTextLayout title(index.data(Qt::DisplayRole).toString(), item.font);
        QVector<QTextLayout::FormatRange> bold;
        for (const ActionSearch::Range& range : index.data(ActionSearchModel::RangesRole).value<QList<ActionSearch::Range>>()) {
            QTextLayout::FormatRange format;
            format.start = range.start;
            format.length = range.length;
            format.format.setFontWeight(QFont::Bold);
            bold.append(format);
        }
        title.setFormats(bold);
        title.beginLayout();
        // A single line is laid out, so a long text cannot wrap into the hint beneath it; the clip
        // below cuts whatever is still wider than the room.
        QTextLine line = title.createLine();
        if (line.isValid())
            line.setLineWidth(right - left);
        title.endLayout();
        painter->setPen(text);
        painter->setClipRect(QRect(left, area.top(), right - left, area.height()));
        title.draw(painter, QPointF(left, area.top()));
        // The category is aligned to the far right of the row, which may lie outside the clip when
        // a shortcut or badge has narrowed it.
        painter->setClipping(false);

        painter->setFont(small);
        painter->setPen(quiet);
        const int second = area.top() + metrics.height() + 2;
        // The second line has its own right end, because the shortcut and the badge take no room
        // from it.
        int hintRight = area.right();
        const QString category = index.data(Palette::CategoryRole).toString();
        if (!category.isEmpty()) {
            const int width = smallMetrics.horizontalAdvance(category);
            painter->drawText(QRect(hintRight - width, second, width, smallMetrics.height()), Qt::AlignRight | Qt::AlignVCenter,
                              category);
            hintRight -= width + Padding;
        }
        const QString hint = index.data(Qt::ToolTipRole).toString();
        painter->drawText(QRect(left, second, hintRight - left, smallMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          smallMetrics.elidedText(hint, Qt::ElideRight, hintRight - left));
        // Undoes the pen, brush, font and render hint set above, as the view goes on painting
        // other rows with the same painter.
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int title = index.data(Palette::SectionRole).toString().isEmpty() ? 0 : titleHeight(option.font);
        // The 10 pixels are the margins of 4 above and below plus the 2 between the lines, as
        // paint() lays them out. Letters 16 and 14 high give a row of 40, or 62 with a section
        // title of 14 + 8.
        return QSize(option.rect.width(),
                     title + QFontMetrics(option.font).height() + QFontMetrics(smallFont(option.font)).height() + 10);
    }
};

// The hits as the list shows them: with each action's form as its category,
// a checkable action's state, and, with nothing typed, the titles of the
// recent section and of the rest.
// Closes the palette at a press anywhere else, in its window or another; the
// press goes on to do what it does there.
class OutsidePresses : public QObject
{
public:
    explicit OutsidePresses(Palette* palette)
        : QObject(palette)
        , m_palette(palette)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TabletPress:
        case QEvent::TouchBegin:
            // Installed on the application, the filter also sees events sent to objects that are
            // no widgets, such as native windows; the cast leaves those out.
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget != m_palette && !m_palette->isAncestorOf(widget))
                m_palette->hide();
            break;
        default:
            break;
        }
        // The event is never swallowed, so one press both closes the palette and reaches what was
        // pressed.
        return false;
    }

private:
    Palette* m_palette;
};

// Passes the hits through unchanged, row for row, and answers three roles itself. Because the rows
// are the same, a row number here can be used directly to ask the search model for its action.
class PaletteRows : public QIdentityProxyModel
{
public:
    PaletteRows(ActionSearchModel* hits, QObject* parent)
        : QIdentityProxyModel(parent)
        , m_hits(hits)
    {
        setSourceModel(hits);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        switch (role) {
        case Palette::CategoryRole:
            if (const Action* action = m_hits->action(index.row()))
                return action->form();
            return QVariant();
        case Qt::CheckStateRole:
            if (const Action* action = m_hits->action(index.row())) {
                if (action->isCheckable())
                    return int(action->isChecked() ? Qt::Checked : Qt::Unchecked);
            }
            // An invalid value, not Unchecked, tells the delegate that there is no state to show.
            return QVariant();
        case Palette::SectionRole:
            return section(index.row());
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }

private:
    // Compares by the action's name; a row without an action counts as not recent.
    bool isRecent(int row, const QStringList& recent) const
    {
        const Action* action = m_hits->action(row);
        return action && recent.contains(action->name());
    }

    // The recent commands come first, the disabled ones among them perhaps
    // last: only the first run of them is the recent section.
    QString section(int row) const
    {
        // The titles belong to the unfiltered list; a query of blanks counts as nothing typed.
        if (!m_hits->query().trimmed().isEmpty() || !m_hits->search())
            return QString();
        const QStringList recent = m_hits->search()->recent();
        if (recent.isEmpty() || !isRecent(0, recent))
            return QString();
        if (row == 0)
            return QStringLiteral("Recently used");
        if (isRecent(row, recent))
            return QString();
        // The title goes to the first row that is not recent. With A and B recent and the rows A,
        // B, C, D, row 2 gets it, since row 1 is recent; row 3 does not, since row 2 before it is
        // not.
        for (int before = 1; before < row; ++before) {
            if (!isRecent(before, recent))
                return QString();
        }
        return QStringLiteral("Other commands");
    }

    ActionSearchModel* m_hits;
};

} // namespace

// The parent must not be null: it is watched for resizes and gives the palette its size and place.
Palette::Palette(ActionPool* pool, QWidget* parent)
    : QFrame(parent)
    , m_search(new ActionSearch(pool, this))
    , m_model(new ActionSearchModel(m_search, this))
    , m_edit(new QLineEdit(this))
    , m_list(new QListView(this))
    , m_noMatch(new QLabel(QStringLiteral("No matching command"), this))
    , m_outsidePresses(new OutsidePresses(this))
{
    setObjectName(QStringLiteral("palette"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::Base, Qt::white);
    setPalette(colours);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(28);
    shadow->setOffset(0, 6);
    shadow->setColor(QColor(0, 0, 0, 90));
    setGraphicsEffect(shadow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Padding, Padding, Padding, Padding);
    layout->setSpacing(6);
    m_edit->setPlaceholderText(QStringLiteral("Type a command: \"ze\" finds Zoom Extents"));
    layout->addWidget(m_edit);
    m_list->setModel(new PaletteRows(m_model, this));
    m_list->setItemDelegate(new HitDelegate(m_list));
    // Without this a click on a row would take the focus from the line edit, and that loss hides
    // the palette before the click is complete.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_list);
    m_noMatch->setObjectName(QStringLiteral("noMatch"));
    m_noMatch->setContentsMargins(Padding, 4, Padding, 4);
    QPalette quiet = m_noMatch->palette();
    quiet.setColor(QPalette::WindowText, QColor(118, 124, 134));
    m_noMatch->setPalette(quiet);
    m_noMatch->hide();
    layout->addWidget(m_noMatch);

    m_edit->installEventFilter(this);
    // The parent's resizes arrive in the same eventFilter() as the line edit's keys, which tells
    // the two apart by the watched object.
    parent->installEventFilter(this);
    connect(m_edit, &QLineEdit::textChanged, m_model, &ActionSearchModel::setQuery);
    // Connected after PaletteRows took the model as its source, so the proxy and the list have
    // already reset when this runs and place() measures the new rows.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        choose(0);
        place();
    });
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) {
        choose(index.row());
        triggerChosen();
    });
    // Written at each change, so nothing needs saving when the palette goes; without settings the
    // recent commands last only as long as the search.
    connect(m_search, &ActionSearch::recentChanged, this, [this] {
        if (m_settings)
            m_settings->setValue(RecentKey, m_search->recent());
    });
    // A child not hidden explicitly would be shown together with its parent; this keeps it away
    // until open().
    hide();
}

Palette::~Palette() = default;

void Palette::keepRecentIn(QSettings* settings)
{
    // Null ends the saving and leaves the search's recent commands as they are.
    m_settings = settings;
    if (settings)
        m_search->setRecent(settings->value(RecentKey).toStringList());
}

void Palette::open(const QString& query)
{
    // The same text sends no change; the pool may have changed all the same.
    if (m_edit->text() == query)
        m_model->setQuery(query);
    else
        m_edit->setText(query);
    // Resizes of the parent are ignored while the palette is hidden, so its place may be out of
    // date by now.
    place();
    show();
    raise();
    // The steering keys are read from the line edit, and losing the focus closes the palette, so
    // both need it to have the focus first.
    m_edit->setFocus();
}

ActionSearchModel* Palette::model() const
{
    return m_model;
}

ActionSearch* Palette::search() const
{
    return m_search;
}

QLineEdit* Palette::lineEdit() const
{
    return m_edit;
}

QListView* Palette::list() const
{
    return m_list;
}

// The keys the palette steers with, whatever shortcuts the actions hold.
static bool isPaletteKey(const QKeyEvent* event)
{
    // The keypad's Enter and arrows carry the keypad modifier and still count; Ctrl+Up or
    // Shift+Return does not.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

bool Palette::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == parent() && isVisible())
            place();
        break;
    case QEvent::FocusOut:
        // The line edit's own context menu takes the focus for a while.
        if (watched == m_edit && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            hide();
        break;
    case QEvent::ShortcutOverride:
        // Accepting the override makes Qt deliver the key as an ordinary key press instead of
        // firing a shortcut. An action with Escape as its shortcut would otherwise run while the
        // palette stayed open.
        if (watched == m_edit && isPaletteKey(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    // Past this point there are only key presses of the line edit; returning true for one keeps
    // the edit from handling it as well.
    if (watched != m_edit || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    // This is -1 when no row is current, so Down then asks for row 0. Steps past either end are
    // left to choose() to limit.
    const int current = m_list->currentIndex().row();
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
        choose(current - 1);
        return true;
    case Qt::Key_Down:
        choose(current + 1);
        return true;
    case Qt::Key_PageUp:
        choose(current - VisibleRows);
        return true;
    case Qt::Key_PageDown:
        choose(current + VisibleRows);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        triggerChosen();
        return true;
    case Qt::Key_Escape:
        hide();
        return true;
    default:
        return QFrame::eventFilter(watched, event);
    }
}

void Palette::showEvent(QShowEvent* event)
{
    // Presses are watched only while it is open.
    qApp->installEventFilter(m_outsidePresses);
    QFrame::showEvent(event);
}

void Palette::hideEvent(QHideEvent* event)
{
    // Each way of closing ends here, so the filter does not go on seeing the whole application's
    // events afterwards.
    qApp->removeEventFilter(m_outsidePresses);
    QFrame::hideEvent(event);
}

void Palette::place()
{
    const QWidget* window = parentWidget();
    // Three fifths of the window, at least 380, but never wider than the window less its margins:
    // 1000 gives 600, 500 gives 380 and 300 gives 284.
    const int width = std::min(std::max(window->width() * 3 / 5, 380), window->width() - 2 * Padding);
    const int rows = std::min(m_model->rowCount(), VisibleRows);
    int height = 0;
    // Summed row by row, since a row that begins a section is taller than the others. Rows beyond
    // the visible ones are reached by scrolling.
    for (int row = 0; row < rows; ++row)
        height += m_list->sizeHintForRow(row);
    m_list->setFixedHeight(height + 2);
    m_list->setVisible(rows > 0);
    m_noMatch->setVisible(rows == 0);
    adjustSize();
    // The height comes from the layout, after the list or the "no match" label has been shown or
    // hidden above. The top is an eighth of the window's height, at most 56: a window 320 high
    // puts it at 40.
    setGeometry((window->width() - width) / 2, std::min(56, window->height() / 8), width, sizeHint().height());
}

void Palette::choose(int row)
{
    const int rows = m_model->rowCount();
    // With no rows the clamp below would have an upper bound of -1, under its lower one, which
    // std::clamp does not allow. Otherwise, with 12 rows, Page Down from row 9 asks for 17 and
    // gets 11.
    if (rows == 0)
        return;
    const QModelIndex index = m_model->index(std::clamp(row, 0, rows - 1));
    m_list->setCurrentIndex(index);
    m_list->scrollTo(index);
}

void Palette::triggerChosen()
{
    const QModelIndex index = m_list->currentIndex();
    // A disabled command cannot be run: the palette stays open for another.
    if (!index.isValid() || !(m_model->flags(index) & Qt::ItemIsEnabled))
        return;
    // Hidden before the command runs, so that a dialog it opens or a widget it focuses does not
    // compete with the palette.
    hide();
    m_model->trigger(index.row());
}
