#include "Palette.h"

#include <Cs/ActionPool.h>
#include <Cs/ActionSearch.h>
#include <Cs/ActionSearchModel.h>

#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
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
constexpr int VisibleRows = 8;
constexpr int Padding = 8;
constexpr int IconSize = 20;

// One hit: icon, the display text with the matched letters in bold and the
// shortcut at the right, the hint beneath in small grey letters.
class HitDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        painter->save();
        const bool enabled = index.data(ActionSearchModel::EnabledRole).toBool();
        if (item.state & QStyle::State_Selected)
            painter->fillRect(item.rect, QColor(221, 233, 250));
        const QColor text = enabled ? QColor(30, 34, 40) : QColor(150, 154, 160);
        const QColor quiet = QColor(118, 124, 134);
        const QRect area = item.rect.adjusted(Padding, 4, -Padding, -4);

        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        if (!icon.isNull()) {
            icon.paint(painter, QRect(area.left(), area.top() + (area.height() - IconSize) / 2, IconSize, IconSize),
                       Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
        }
        const int left = area.left() + IconSize + Padding;

        const QFontMetrics metrics(item.font);
        const QString shortcut = index.data(ActionSearchModel::ShortcutRole).toString();
        const int shortcutWidth = shortcut.isEmpty() ? 0 : metrics.horizontalAdvance(shortcut) + Padding;
        if (!shortcut.isEmpty()) {
            painter->setPen(quiet);
            painter->setFont(item.font);
            painter->drawText(QRect(area.right() - shortcutWidth, area.top(), shortcutWidth, metrics.height()),
                              Qt::AlignRight | Qt::AlignVCenter, shortcut);
        }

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
        QTextLine line = title.createLine();
        if (line.isValid())
            line.setLineWidth(area.right() - shortcutWidth - left);
        title.endLayout();
        painter->setPen(text);
        painter->setClipRect(QRect(left, area.top(), area.right() - shortcutWidth - left, area.height()));
        title.draw(painter, QPointF(left, area.top()));
        painter->setClipping(false);

        QFont small = item.font;
        small.setPointSizeF(small.pointSizeF() * 0.88);
        const QFontMetrics smallMetrics(small);
        const QString hint = index.data(Qt::ToolTipRole).toString();
        painter->setFont(small);
        painter->setPen(quiet);
        painter->drawText(QRect(left, area.top() + metrics.height() + 2, area.right() - left, smallMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, smallMetrics.elidedText(hint, Qt::ElideRight, area.right() - left));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        QFont small = option.font;
        small.setPointSizeF(small.pointSizeF() * 0.88);
        return QSize(option.rect.width(), QFontMetrics(option.font).height() + QFontMetrics(small).height() + 10);
    }
};

} // namespace

Palette::Palette(ActionPool* pool, QWidget* parent)
    : QFrame(parent)
    , m_search(new ActionSearch(pool, this))
    , m_model(new ActionSearchModel(m_search, this))
    , m_edit(new QLineEdit(this))
    , m_list(new QListView(this))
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
    m_list->setModel(m_model);
    m_list->setItemDelegate(new HitDelegate(m_list));
    m_list->setUniformItemSizes(true);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_list);

    m_edit->installEventFilter(this);
    parent->installEventFilter(this);
    connect(m_edit, &QLineEdit::textChanged, m_model, &ActionSearchModel::setQuery);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        choose(0);
        place();
    });
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) {
        choose(index.row());
        triggerChosen();
    });
    connect(m_search, &ActionSearch::recentChanged, this, [this] {
        if (m_settings)
            m_settings->setValue(RecentKey, m_search->recent());
    });
    hide();
}

Palette::~Palette() = default;

void Palette::keepRecentIn(QSettings* settings)
{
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
    place();
    show();
    raise();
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

bool Palette::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize && isVisible())
        place();
    if (watched != m_edit || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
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

void Palette::place()
{
    const QWidget* window = parentWidget();
    const int width = std::min(std::max(window->width() * 3 / 5, 380), window->width() - 2 * Padding);
    const int rows = std::min(m_model->rowCount(), VisibleRows);
    const int rowHeight = rows > 0 ? m_list->sizeHintForRow(0) : 0;
    m_list->setFixedHeight(rows * rowHeight + 2);
    m_list->setVisible(rows > 0);
    adjustSize();
    setGeometry((window->width() - width) / 2, std::min(56, window->height() / 8), width, sizeHint().height());
}

void Palette::choose(int row)
{
    const int rows = m_model->rowCount();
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
    hide();
    m_model->trigger(index.row());
}
