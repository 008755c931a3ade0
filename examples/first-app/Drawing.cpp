/*
 * Keeps paths in a map sorted by id and schedules a repaint after each change. Painting and mouse
 * input share the transform from view(): paths go through it to pixels, pointer positions through
 * its inverse to drawing units. A click changes no entity here; it only emits a signal, and the
 * receiver can look up the entity with entityAt().
 */
#include "Drawing.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>

#include <utility>

namespace {

constexpr qreal Scale = 2;     // pixels per drawing unit
constexpr qreal Margin = 20;   // from the bottom left corner, in pixels
constexpr qreal PickSize = 8;  // how near a click must be, in pixels

QPointF eventPoint(const QMouseEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->position();
#else
    return event->localPos();
#endif
}

} // namespace

Drawing::Drawing(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(400, 260);
    // Without tracking, moves arrive only while a button is held, and hovered() would miss the
    // rest.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
}

int Drawing::add(const QPainterPath& path)
{
    // Ids start at 1, which leaves 0 free as entityAt()'s "none".
    m_entities.insert(++m_lastId, path);
    update();
    return m_lastId;
}

QPainterPath Drawing::take(int id)
{
    const QPainterPath path = m_entities.take(id);
    update();
    return path;
}

void Drawing::put(int id, const QPainterPath& path)
{
    m_entities.insert(id, path);
    update();
}

QPainterPath Drawing::path(int id) const
{
    return m_entities.value(id);
}

void Drawing::setPath(int id, const QPainterPath& path)
{
    // An entity that was taken out stays out; put() alone would insert it again.
    if (m_entities.contains(id))
        put(id, path);
}

int Drawing::entityAt(const QPointF& point) const
{
    // A thin band around each outline: a circle is picked on its rim, as in
    // CAD programs, not anywhere inside it.
    QPainterPathStroker band;
    // The stroke lies half on each side: 2 * 8 / 2 = 8 units wide, so 4 units or 8 pixels either
    // way.
    band.setWidth(2 * PickSize / Scale);
    // Backwards, so that of overlapping entities the highest id, painted last, wins.
    for (auto it = m_entities.constEnd(); it != m_entities.constBegin();) {
        --it;
        if (band.createStroke(it.value()).contains(point))
            return it.key();
    }
    return 0;
}

QList<int> Drawing::ids() const
{
    return m_entities.keys();
}

void Drawing::setPreview(const QPainterPath& path)
{
    m_preview = path;
    update();
}

QTransform Drawing::view() const
{
    // Drawing y grows upwards, the widget's downwards.
    return QTransform(Scale, 0, 0, -Scale, Margin, height() - Margin);
}

void Drawing::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    // Mapping the paths, not the painter, keeps pen widths in pixels.
    const QTransform toView = view();
    p.setPen(QPen(QColor(30, 50, 80), 2));
    for (const QPainterPath& path : std::as_const(m_entities))
        p.drawPath(toView.map(path));
    p.setPen(QPen(QColor(30, 120, 220), 1, Qt::DashLine));
    p.drawPath(toView.map(m_preview));
}

void Drawing::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const QPointF point = view().inverted().map(eventPoint(event));
    if (event->button() == Qt::LeftButton)
        Q_EMIT picked(point);
    else if (event->button() == Qt::RightButton)
        Q_EMIT confirmed();
}

void Drawing::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT hovered(view().inverted().map(eventPoint(event)));
}
