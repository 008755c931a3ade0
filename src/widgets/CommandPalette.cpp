/*
 * Shows a searchable list of commands over a window and runs the chosen one. Text typed in the
 * line edit goes to the ActionSearchModel as its query; the model's reset then selects the first
 * hit and fits the palette's size to the rows. PaletteRows adds sections, categories and states to
 * the hits for HitDelegate to paint. The focus stays in the line edit, and eventFilter hands the
 * steering keys from there to the list. Opening remembers the widget that had the focus, and
 * close() gives it back before a chosen action runs.
 */
#include "widgets/CommandPaletteImpl.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/ActionSearch.h>
#include <Cs/ActionSearchModel.h>
#include <Cs/CommandLine.h>
#include <Cs/PromptSession.h>
#include <Cs/Template.h>

#include <QAction>
#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QSettings>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace KALDOR::VELT::Cs {

namespace {

// The settings entry that keepRecentIn reads and the recentChanged slot writes.
const QString RecentKey = QStringLiteral("palette/recent");
// Both the tallest the list grows and the distance a page key moves.
constexpr int VisibleRows = 8;
constexpr int Padding = 8;
constexpr int IconSize = 20;

// A font of 10 points becomes one of 8.8.
QFont smallFont(const QFont& font)
{
    QFont small = font;
    small.setPointSizeF(small.pointSizeF() * 0.88);
    return small;
}

// The height of a section's title above its first row.
int titleHeight(const QFont& font)
{
    // sizeHint adds this height and paint moves the row down by it, so both have to take it from
    // here. The 8 pixels are 4 above the title and 4 below.
    return QFontMetrics(smallFont(font)).height() + 8;
}

// Serves both the painted badge and the description for screen readers, so the two agree.
QString stateWord(bool on)
{
    return on ? CommandPalette::tr("On") : CommandPalette::tr("Off");
}

// One hit: icon, the display text with the matched letters in bold, a
// toggle's state and the shortcut at the end, the hint beneath in small
// quiet letters with the category at its end. A row that begins a section
// has the section's title above it. Laid out left to right, then mirrored
// for a right-to-left row; every colour comes from the row's palette.
class HitDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // initStyleOption fills a copy with the index's own font, palette and state, since the
        // option passed in is const.
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        painter->save();
        const bool selected = item.state & QStyle::State_Selected;
        const bool enabled = index.data(ActionSearchModel::EnabledRole).toBool();
        const QPalette& colours = item.palette;
        const QColor quiet = selected ? colours.color(QPalette::HighlightedText) : colours.color(QPalette::PlaceholderText);
        const QFont small = smallFont(item.font);
        const QFontMetrics smallMetrics(small);
        const QRect whole = item.rect;
        QRect row = whole;
        // Rectangles below are worked out left to right and turned over within the whole row: in a
        // row 300 wide, one at 8 with width 20 lands at 272 when the direction is right to left.
        const auto mirrored = [&](const QRect& rect) { return QStyle::visualRect(item.direction, whole, rect); };
        const auto alignment = [&](Qt::Alignment align) { return QStyle::visualAlignment(item.direction, align); };

        const QString section = index.data(CommandPalette::SectionRole).toString();
        if (!section.isEmpty()) {
            QFont title = small;
            title.setBold(true);
            painter->setFont(title);
            painter->setPen(colours.color(QPalette::PlaceholderText));
            painter->drawText(mirrored(QRect(row.left() + Padding, row.top() + 4, row.width() - 2 * Padding,
                                             smallMetrics.height())),
                              alignment(Qt::AlignLeft | Qt::AlignVCenter), section.toUpper());
            // From here on the row is the part below the title, so the highlight does not cover
            // the title and the hit is laid out as in any other row.
            row.setTop(row.top() + titleHeight(item.font));
        }
        if (selected)
            painter->fillRect(row, colours.brush(QPalette::Highlight));
        // Selection comes before the disabled colour, as the text has to stand out from the
        // highlight.
        const QColor text = selected ? colours.color(QPalette::HighlightedText)
            : enabled                ? colours.color(QPalette::Text)
                                     : colours.color(QPalette::Disabled, QPalette::Text);
        const QRect area = row.adjusted(Padding, 4, -Padding, -4);

        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        if (!icon.isNull()) {
            icon.paint(painter, mirrored(QRect(area.left(), area.top() + (area.height() - IconSize) / 2, IconSize, IconSize)),
                       Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
        }
        // The icon's space is kept even when there is no icon, so that all names start at the same
        // place.
        const int left = area.left() + IconSize + Padding;

        const QFontMetrics metrics(item.font);
        // The free right edge of the first line, moved left by each part drawn there. From 390, a
        // shortcut 50 wide leaves 332 and a badge 30 wide then leaves 294; the name gets what
        // remains.
        int right = area.right();
        const QString shortcut = index.data(ActionSearchModel::ShortcutRole).toString();
        if (!shortcut.isEmpty()) {
            const int width = metrics.horizontalAdvance(shortcut);
            painter->setPen(quiet);
            painter->setFont(item.font);
            painter->drawText(mirrored(QRect(right - width, area.top(), width, metrics.height())),
                              alignment(Qt::AlignRight | Qt::AlignVCenter), shortcut);
            right -= width + Padding;
        }
        // PaletteRows gives no value for an action that is not checkable, and then no badge is
        // drawn.
        const QVariant state = index.data(Qt::CheckStateRole);
        if (state.isValid()) {
            const bool on = state.toInt() == Qt::Checked;
            const QString word = stateWord(on);
            const int width = smallMetrics.horizontalAdvance(word) + 10;
            // Already mirrored here, so the rectangle and the word in it are drawn without another
            // turn.
            const QRect badge = mirrored(QRect(right - width, area.top() + (metrics.height() - smallMetrics.height()) / 2 - 1,
                                               width, smallMetrics.height() + 2));
            // On in the highlight's colours, off as a quiet button.
            painter->setPen(on ? Qt::NoPen : QPen(quiet));
            painter->setBrush(on ? colours.brush(QPalette::Highlight) : colours.brush(QPalette::Button));
            painter->setRenderHint(QPainter::Antialiasing);
            // The half pixel puts the one-pixel outline on pixel centres, which keeps it sharp
            // with antialiasing.
            painter->drawRoundedRect(QRectF(badge).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
            painter->setPen(on ? colours.color(QPalette::HighlightedText) : colours.color(QPalette::ButtonText));
            painter->setFont(small);
            painter->drawText(badge, Qt::AlignCenter, word);
            right -= width + Padding;
        }

        const QString display = index.data(Qt::DisplayRole).toString();
        // A text layout is used because a single drawText call has one font, while the matched
        // letters need bold within the same line.
        QTextLayout title(display, item.font);
        QTextOption layoutOption(alignment(Qt::AlignLeft));
        layoutOption.setTextDirection(item.direction);
        title.setTextOption(layoutOption);
        QVector<QTextLayout::FormatRange> bold;
        for (const ActionSearch::Range& range :
             index.data(ActionSearchModel::RangesRole).value<QList<ActionSearch::Range>>()) {
            QTextLayout::FormatRange format;
            format.start = range.start;
            format.length = range.length;
            format.format.setFontWeight(QFont::Bold);
            bold.append(format);
        }
        title.setFormats(bold);
        title.beginLayout();
        // Just one line is made: words that would wrap to a second line are not drawn, and the
        // clip below cuts off a word too wide for the first.
        QTextLine line = title.createLine();
        if (line.isValid())
            line.setLineWidth(right - left);
        title.endLayout();
        const QRect titleRect = mirrored(QRect(left, area.top(), right - left, area.height()));
        painter->setPen(text);
        painter->setClipRect(titleRect);
        title.draw(painter, titleRect.topLeft());
        painter->setClipping(false);

        painter->setFont(small);
        painter->setPen(quiet);
        const int second = area.top() + metrics.height() + 2;
        // The second line has its own right edge: the category takes its width first, and the hint
        // is elided to what is left.
        int hintRight = area.right();
        const QString category = index.data(CommandPalette::CategoryRole).toString();
        if (!category.isEmpty()) {
            const int width = smallMetrics.horizontalAdvance(category);
            painter->drawText(mirrored(QRect(hintRight - width, second, width, smallMetrics.height())),
                              alignment(Qt::AlignRight | Qt::AlignVCenter), category);
            hintRight -= width + Padding;
        }
        const QString hint = index.data(Qt::ToolTipRole).toString();
        painter->drawText(mirrored(QRect(left, second, hintRight - left, smallMetrics.height())),
                          alignment(Qt::AlignLeft | Qt::AlignVCenter),
                          smallMetrics.elidedText(hint, Qt::ElideRight, hintRight - left));
        painter->restore();
    }

    // Has to match paint: the 10 pixels are the margins of 4 above and below plus the gap of 2
    // between the lines. Font heights of 17 and 15 give 42, and a row with a section title gets 23
    // more.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int title = index.data(CommandPalette::SectionRole).toString().isEmpty() ? 0 : titleHeight(option.font);
        return QSize(option.rect.width(),
                     title + QFontMetrics(option.font).height() + QFontMetrics(smallFont(option.font)).height() + 10);
    }
};

// Closes the palette at a press anywhere else, in its window or another; the
// press goes on to do what it does there.
class OutsidePresses : public QObject
{
public:
    // Being a child of the palette, it is deleted with it, so m_palette does not outlive its
    // target. showEvent and hideEvent switch it on and off.
    explicit OutsidePresses(CommandPalette* palette)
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
            // The application's filter also sees events sent to objects that are not widgets, such
            // as windows; the cast leaves those out. Presses on the palette or its children do not
            // close it.
            if (auto* widget = qobject_cast<QWidget*>(watched);
                widget && widget != m_palette && !m_palette->isAncestorOf(widget))
                m_palette->hide();
            break;
        default:
            break;
        }
        return false;
    }

private:
    CommandPalette* m_palette;
};

// The hits as the list shows them: with each action's form as its category,
// a checkable action's state, what a screen reader says of the row, and,
// with nothing typed, the titles of the recent section and of the rest.
class PaletteRows : public QIdentityProxyModel
{
public:
    // The typed pointer is kept beside the source model to ask for actions by row. That works
    // because an identity proxy neither sorts nor filters: row numbers are the same in both
    // models.
    PaletteRows(ActionSearchModel* hits, QObject* parent)
        : QIdentityProxyModel(parent)
        , m_hits(hits)
    {
        setSourceModel(hits);
    }

    // Roles that the hits do not supply in this form are answered here and the rest pass through.
    // A row without an action gives an empty value for the category and the state.
    QVariant data(const QModelIndex& index, int role) const override
    {
        switch (role) {
        case CommandPalette::CategoryRole:
            if (const Action* action = m_hits->action(index.row()))
                return action->form();
            return QVariant();
        case Qt::CheckStateRole:
            if (const Action* action = m_hits->action(index.row())) {
                if (action->isCheckable())
                    return int(action->isChecked() ? Qt::Checked : Qt::Unchecked);
            }
            return QVariant();
        case CommandPalette::SectionRole:
            return section(index.row());
        case Qt::AccessibleTextRole:
            return index.data(Qt::DisplayRole);
        case Qt::AccessibleDescriptionRole:
            return description(index);
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }

private:
    // What the row shows besides its text, in the order it shows them.
    QString description(const QModelIndex& index) const
    {
        // Empty parts are left out, so a checkable action may read "Category: Draw; Shortcut:
        // Ctrl+L; On".
        QStringList parts;
        const QString category = data(index, CommandPalette::CategoryRole).toString();
        if (!category.isEmpty())
            parts << CommandPalette::tr("Category: %1").arg(category);
        const QString shortcut = index.data(ActionSearchModel::ShortcutRole).toString();
        if (!shortcut.isEmpty())
            parts << CommandPalette::tr("Shortcut: %1").arg(shortcut);
        const QVariant state = data(index, Qt::CheckStateRole);
        if (state.isValid())
            parts << stateWord(state.toInt() == Qt::Checked);
        if (!index.data(ActionSearchModel::EnabledRole).toBool())
            parts << CommandPalette::tr("Unavailable");
        const QString hint = index.data(Qt::ToolTipRole).toString();
        if (!hint.isEmpty())
            parts << hint;
        return parts.join(QStringLiteral("; "));
    }

    // Actions are matched by name; a row without an action is not recent.
    bool isRecent(int row, const QStringList& recent) const
    {
        const Action* action = m_hits->action(row);
        return action && recent.contains(action->name());
    }

    // The recent commands come first, the disabled ones among them perhaps
    // last: only the first run of them is the recent section.
    QString section(int row) const
    {
        // Titles appear for an empty query; one of blanks alone counts as empty.
        if (!m_hits->query().trimmed().isEmpty() || !m_hits->search())
            return QString();
        const QStringList recent = m_hits->search()->recent();
        // Without a recent command in the first row there is no recent section, and so no title
        // for the rest either.
        if (recent.isEmpty() || !isRecent(0, recent))
            return QString();
        if (row == 0)
            return CommandPalette::tr("Recently used");
        if (isRecent(row, recent))
            return QString();
        // The second title belongs to the first row after the recent run. With rows 0, 1 and 4
        // recent, row 2 finds row 1 recent and gets it; row 3 finds row 2 not recent and gets
        // nothing.
        for (int before = 1; before < row; ++before) {
            if (!isRecent(before, recent))
                return QString();
        }
        return CommandPalette::tr("Other commands");
    }

    ActionSearchModel* m_hits;
};

// The keys the palette steers with, whatever shortcuts the actions hold.
bool isPaletteKey(const QKeyEvent* event)
{
    // Any modifier except the keypad's leaves the key to the line edit or to a shortcut. Home and
    // End are not listed, so they still move the cursor in the text.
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

} // namespace

// The width is three fifths of the window, at least 380, yet never wider than the window less 16:
// a window of 1000 gives 600, one of 500 gives 380 and one of 300 gives 284.
void CommandPaletteImpl::place()
{
    const QWidget* window = q->parentWidget();
    const int width = std::min(std::max(window->width() * 3 / 5, 380), window->width() - 2 * Padding);
    const int rows = std::min(model->rowCount(), VisibleRows);
    int height = 0;
    // Added up row by row, because rows with a section title are taller. Hits beyond the eighth
    // are reached by scrolling.
    for (int row = 0; row < rows; ++row)
        height += list->sizeHintForRow(row);
    list->setFixedHeight(height + 2 * list->frameWidth() + 2);
    list->setVisible(rows > 0);
    noMatch->setVisible(rows == 0);
    // Comes after the list's height and the visibility of both parts are set, since the size hint
    // read below depends on them.
    q->adjustSize();
    q->setGeometry((window->width() - width) / 2, std::min(56, window->height() / 8), width, q->sizeHint().height());
}

// Any row number may be passed, as it is clamped: with five rows, 9 chooses row 4 and -2 chooses
// row 0. No hits means nothing to choose.
void CommandPaletteImpl::choose(int row)
{
    const int rows = model->rowCount();
    if (rows == 0)
        return;
    const QModelIndex index = list->model()->index(std::clamp(row, 0, rows - 1), 0);
    list->setCurrentIndex(index);
    list->scrollTo(index);
}

void CommandPaletteImpl::triggerChosen()
{
    const QModelIndex index = list->currentIndex();
    // A disabled command cannot be run: the palette stays open for another.
    if (!index.isValid() || !(list->model()->flags(index) & Qt::ItemIsEnabled))
        return;
    // Closing first puts the focus back where it was before the action runs, so the action finds
    // the user's widget focused and may move the focus itself.
    close();
    model->trigger(index.row());
}

// The focus is handed back if the line edit still has it; when the user has already gone
// elsewhere, it is not pulled away from there.
void CommandPaletteImpl::close()
{
    // The focus leaving the line edit hides the palette as well.
    if (returnFocus && edit->hasFocus())
        returnFocus->setFocus(Qt::OtherFocusReason);
    q->hide();
}

bool CommandPaletteImpl::steer(int key)
{
    // With no current row this is -1, so Down chooses row 0, and Up is clamped to row 0 too.
    const int current = list->currentIndex().row();
    switch (key) {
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
        close();
        return true;
    default:
        return false;
    }
}

// The order matters in places: the search comes before the model built on it, and the list gets
// its model before the modelReset slot is connected.
CommandPalette::CommandPalette(ActionPool* pool, QWidget* window)
    : QFrame(window)
    , d(new CommandPaletteImpl(this))
{
    d->search = new ActionSearch(pool, this);
    d->model = new ActionSearchModel(d->search, this);
    d->edit = new QLineEdit(this);
    d->list = new QListView(this);
    d->noMatch = new QLabel(tr("No matching command"), this);
    d->outsidePresses = new OutsidePresses(this);
    d->openAction = new QAction(tr("Find &Command\u2026"), this);
    d->openAction->setObjectName(QStringLiteral("openPalette"));
    d->openAction->setShortcutContext(Qt::WindowShortcut);
    connect(d->openAction, &QAction::triggered, this, [this] { open(); });
    // The action is added to the window and not to the palette, because a shortcut on a hidden
    // widget would not fire.
    window->addAction(d->openAction);

    setObjectName(QStringLiteral("palette"));
    setAccessibleName(tr("Command palette"));
    setFrameShape(QFrame::StyledPanel);
    // A field to type in over a list: the colours of an input, not of the
    // window beneath.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(28);
    shadow->setOffset(0, 6);
    QColor dark = palette().color(QPalette::Shadow);
    dark.setAlpha(90);
    shadow->setColor(dark);
    setGraphicsEffect(shadow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Padding, Padding, Padding, Padding);
    layout->setSpacing(6);
    d->edit->setObjectName(QStringLiteral("query"));
    d->edit->setPlaceholderText(tr("Type a command: \"ze\" finds Zoom Extents"));
    d->edit->setAccessibleName(tr("Find a command"));
    d->edit->setAccessibleDescription(tr("Up and Down choose a command, Enter runs it, Escape closes"));
    layout->addWidget(d->edit);
    d->list->setObjectName(QStringLiteral("hits"));
    d->list->setAccessibleName(tr("Matching commands"));
    d->list->setModel(new PaletteRows(d->model, this));
    d->list->setItemDelegate(new HitDelegate(d->list));
    // The line edit steers it: the focus stays where the typing goes.
    d->list->setFocusPolicy(Qt::NoFocus);
    d->list->setFrameShape(QFrame::NoFrame);
    d->list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d->list->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(d->list);
    d->noMatch->setObjectName(QStringLiteral("noMatch"));
    d->noMatch->setContentsMargins(Padding, 4, Padding, 4);
    d->noMatch->setForegroundRole(QPalette::PlaceholderText);
    d->noMatch->hide();
    layout->addWidget(d->noMatch);

    // Two objects are watched: the line edit for its keys and its loss of focus, the window for
    // being resized.
    d->edit->installEventFilter(this);
    window->installEventFilter(this);
    // textChanged also follows setText, so the text that open() puts in is searched like typed
    // text.
    connect(d->edit, &QLineEdit::textChanged, d->model, &ActionSearchModel::setQuery);
    // The proxy was connected to this signal when it was made above and slots run in the order of
    // connection, so its rows are already renewed when choose() asks for an index.
    connect(d->model, &QAbstractItemModel::modelReset, this, [this] {
        d->choose(0);
        d->place();
    });
    // choose() sets the current row, which triggerChosen() reads; a click on a disabled command
    // runs nothing.
    connect(d->list, &QListView::clicked, this, [this](const QModelIndex& index) {
        d->choose(index.row());
        d->triggerChosen();
    });
    // Nothing is saved until keepRecentIn has supplied the settings.
    connect(d->search, &ActionSearch::recentChanged, this, [this] {
        if (d->settings)
            d->settings->setValue(RecentKey, d->search->recent());
    });
    // Without this the palette, as a child, would appear together with its window.
    hide();
}

CommandPalette::~CommandPalette()
{
    delete d;
}

// Replaces the recent list by the stored one. Passing null ends the saving but leaves the list in
// memory as it is.
void CommandPalette::keepRecentIn(QSettings* settings)
{
    d->settings = settings;
    if (settings)
        d->search->setRecent(settings->value(RecentKey).toStringList());
}

// One command line is followed at a time: the former connection is cut first, as a second one
// would record each command twice. Passing null just stops the recording.
void CommandPalette::countCommandsOf(CommandLine* commandLine)
{
    disconnect(d->commands);
    if (!commandLine)
        return;
    d->commands = connect(commandLine, &CommandLine::sessionStarted, this, [this](PromptSession* session) {
        // Sessions that do not come from a template are not recorded. The name recorded is the
        // template's object name.
        if (const Template* command = session ? session->commandTemplate() : nullptr)
            d->search->recordCommand(command->objectName());
    });
}

void CommandPalette::open(const QString& query)
{
    // The same text sends no change; the pool may have changed all the same.
    if (d->edit->text() == query)
        d->model->setQuery(query);
    else
        d->edit->setText(query);
    // Needed even if the hits are unchanged: while hidden, the palette does not follow the
    // window's size.
    d->place();
    // Focus inside the palette is not remembered, so calling open() while it is open keeps the
    // widget noted before.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus != this && !isAncestorOf(focus))
        d->returnFocus = focus;
    show();
    raise();
    d->edit->setFocus();
}

QAction* CommandPalette::openAction() const
{
    return d->openAction;
}

ActionSearchModel* CommandPalette::model() const
{
    return d->model;
}

ActionSearch* CommandPalette::search() const
{
    return d->search;
}

QLineEdit* CommandPalette::lineEdit() const
{
    return d->edit;
}

QListView* CommandPalette::list() const
{
    return d->list;
}

bool CommandPalette::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // Other resized objects are ignored, and a hidden palette waits for open() to place it.
    case QEvent::Resize:
        if (watched == parent() && isVisible())
            d->place();
        break;
    // The focus has already moved on here, so the palette just hides; close() would be for giving
    // the focus back.
    case QEvent::FocusOut:
        // The line edit's own context menu takes the focus for a while.
        if (watched == d->edit && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            hide();
        break;
    case QEvent::ShortcutOverride:
        // Accepting the override makes the key arrive as a key press, even if an action of the
        // window has it as its shortcut.
        if (watched == d->edit && isPaletteKey(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (watched == d->edit && isPaletteKey(static_cast<QKeyEvent*>(event))
            && d->steer(static_cast<QKeyEvent*>(event)->key()))
            return true;
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

// A repeated show does no harm: installing the same filter again does not make it run twice.
void CommandPalette::showEvent(QShowEvent* event)
{
    // Presses are watched only while it is open.
    qApp->installEventFilter(d->outsidePresses);
    QFrame::showEvent(event);
}

// Undoes showEvent, so that presses elsewhere in the application do not pass through the filter
// while the palette is hidden.
void CommandPalette::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(d->outsidePresses);
    QFrame::hideEvent(event);
}

} // namespace KALDOR::VELT::Cs
