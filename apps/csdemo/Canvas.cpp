/*
 * Keeps the drawing as paths in a map ordered by id and paints it through one transform, view(),
 * whose scale and pixel origin are changed by fit(), zoomAbout() and panning. Changes to the
 * entities, the grid or the preview just store the new state and ask for a repaint; paintEvent()
 * settles a pending fit before it reads the view. Mouse positions go back through the inverse
 * transform, so the picked and hovered callbacks receive drawing units. The callbacks may be unset
 * and are tested before use.
 */
#include "Canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace {

QColor layerColour(const QString& layer)
{
    static const QMap<QString, QColor> colours{
        {QStringLiteral("0"), QColor(40, 60, 90)},
        {QStringLiteral("Walls"), QColor(180, 60, 40)},
        {QStringLiteral("Doors"), QColor(40, 140, 80)},
        {QStringLiteral("Dimensions"), QColor(120, 80, 170)},
    };
    // A layer missing from the table gets the colour of layer 0.
    return colours.value(layer, QColor(40, 60, 90));
}

QPointF eventPoint(const QMouseEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->position();
#else
    return event->localPos();
#endif
}

// Views stay usable: a zoom never goes beyond these scales.
constexpr qreal MinScale = 1e-3;
constexpr qreal MaxScale = 1e4;

} // namespace

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(320, 200);
    setAutoFillBackground(false);
    // Without tracking, moves arrive only while a button is held, and hovered would miss plain
    // pointer motion.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
}

int Canvas::addEntity(const QPainterPath& path, qreal width)
{
    return addEntity({path, layerColour(m_layer), width});
}

int Canvas::addEntity(const Entity& entity)
{
    // Ids start at 1 and are not handed out again after take(), so an id kept for undo cannot come
    // to name another entity, and 0 is free to mean none.
    m_entities.insert(++m_lastId, entity);
    update();
    return m_lastId;
}

Canvas::Entity Canvas::entity(int id) const
{
    return m_entities.value(id);
}

Canvas::Entity Canvas::take(int id)
{
    const Entity entity = m_entities.take(id);
    update();
    return entity;
}

void Canvas::put(int id, const Entity& entity)
{
    m_entities.insert(id, entity);
    update();
}

QPainterPath Canvas::path(int id) const
{
    return m_entities.value(id).path;
}

void Canvas::setPath(int id, const QPainterPath& path)
{
    auto it = m_entities.find(id);
    // An unknown id is ignored; the map's operator[] would create an empty entity under it.
    if (it != m_entities.end()) {
        it->path = path;
        update();
    }
}

QList<int> Canvas::chosen(bool all) const
{
    if (all)
        return m_entities.keys();
    // lastKey() needs a non-empty map. The highest id is the newest entity still present, even if
    // an older one was changed since.
    return m_entities.isEmpty() ? QList<int>() : QList<int>{m_entities.lastKey()};
}

int Canvas::count() const
{
    return int(m_entities.size());
}

bool Canvas::isEmpty() const
{
    return m_entities.isEmpty();
}

QRectF Canvas::entityBounds(int index) const
{
    const QList<int> ids = m_entities.keys();
    return index >= 0 && index < ids.size() ? m_entities.value(ids.at(index)).path.boundingRect() : QRectF();
}

QPainterPath Canvas::preview() const
{
    return m_preview;
}

void Canvas::setGrid(bool on)
{
    m_grid = on;
    update();
}

void Canvas::setGridSpacing(qreal spacing)
{
    // snapToGrid() divides by the spacing, and paintEvent() multiplies it until the points are far
    // enough apart, a loop that zero would never end.
    if (spacing > 0) {
        m_gridSpacing = spacing;
        update();
    }
}

QPointF Canvas::snapToGrid(const QPointF& point) const
{
    return QPointF(std::round(point.x() / m_gridSpacing) * m_gridSpacing,
                   std::round(point.y() / m_gridSpacing) * m_gridSpacing);
}

void Canvas::setLayer(const QString& layer)
{
    m_layer = layer;
}

QString Canvas::layer() const
{
    return m_layer;
}

void Canvas::setPreview(const QPainterPath& path)
{
    m_preview = path;
    update();
}

void Canvas::zoomExtents()
{
    zoomWindow(QRectF());
}

void Canvas::zoomWindow(const QRectF& area)
{
    // Fitted when next painted: a window laid out after a script has its
    // final size only then.
    m_fitPending = true;
    // The corners may come in any order. Two equal corners give a null rectangle, which fit()
    // takes as a request for the extents.
    m_fitArea = area.normalized();
    update();
}

qreal Canvas::pixelSize() const
{
    return 1 / m_view.scale;
}

void Canvas::fit()
{
    m_fitPending = false;
    QRectF extent = m_fitArea;
    if (m_fitArea.isNull()) {
        for (const Entity& entity : qAsConst(m_entities))
            extent = extent.united(entity.path.boundingRect());
    }
    const qreal margin = 30;
    if ((extent.width() <= 0 && extent.height() <= 0) || width() < 3 * margin || height() < 3 * margin)
        return;
    // The tighter axis decides. For an extent from (0, 0) to (100, 50) in a 640 by 400 widget, 580
    // / 100 = 5.8 wins over 340 / 50 = 6.8, and the origin becomes (30, -55). The 1e-6 keeps a
    // flat extent, such as a horizontal line, from dividing by zero.
    m_view.scale = qBound(MinScale,
                          std::min((width() - 2 * margin) / std::max<qreal>(extent.width(), 1e-6),
                                   (height() - 2 * margin) / std::max<qreal>(extent.height(), 1e-6)),
                          MaxScale);
    // The extent's centre in the middle of the widget.
    const QPointF centre = extent.center() * m_view.scale;
    m_view.origin = QPointF(width() / 2.0 - centre.x(), centre.y() - height() / 2.0);
}

void Canvas::zoomAbout(const QPointF& at, qreal factor)
{
    const qreal scale = qBound(MinScale, m_view.scale * factor, MaxScale);
    // The factor is taken again from the clamped scale, so at a limit it becomes 1 and the origin
    // stays put. With the origin at x 60, a factor of 1.5 about x 100 moves it to 100 - 40 * 1.5 =
    // 40.
    factor = scale / m_view.scale;
    // The drawing point under `at` stays under it.
    m_view.origin = QPointF(at.x() - (at.x() - m_view.origin.x()) * factor,
                            at.y() - height() + (height() + m_view.origin.y() - at.y()) * factor);
    m_view.scale = scale;
    update();
}

QTransform Canvas::view() const
{
    // Drawing y grows upwards; the widget's downwards.
    return QTransform(m_view.scale, 0, 0, -m_view.scale, m_view.origin.x(), height() + m_view.origin.y());
}

QPointF Canvas::toDrawing(const QPointF& widgetPoint) const
{
    return view().inverted().map(widgetPoint);
}

QPointF Canvas::toWidget(const QPointF& drawingPoint) const
{
    return view().map(drawingPoint);
}

void Canvas::paintEvent(QPaintEvent*)
{
    if (m_fitPending)
        fit();
    QPainter p(this);
    p.fillRect(rect(), QColor(250, 251, 253));
    const QTransform toView = view();
    if (m_grid) {
        // The grid's points in drawing units, thinned out when they would
        // crowd closer than 8 pixels.
        qreal step = m_gridSpacing;
        // A spacing of 10 at scale 0.1 goes from 1 pixel to 5 and then 25, so points are drawn 250
        // units apart. They still lie on the real grid, and snapping keeps the full spacing.
        while (step * m_view.scale < 8)
            step *= 5;
        const QRectF shown = toView.inverted().mapRect(QRectF(rect()));
        p.setPen(QPen(QColor(200, 206, 216), 1.5));
        for (qreal x = std::ceil(shown.left() / step) * step; x <= shown.right(); x += step) {
            for (qreal y = std::ceil(shown.top() / step) * step; y <= shown.bottom(); y += step)
                p.drawPoint(toView.map(QPointF(x, y)));
        }
    }
    p.setRenderHint(QPainter::Antialiasing);
    for (const Entity& entity : qAsConst(m_entities)) {
        // Widths follow the zoom but never fall below 2 pixels. The path is mapped rather than the
        // painter, so this pen width is in pixels.
        p.setPen(QPen(entity.colour, std::max<qreal>(2, entity.width * m_view.scale), Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.drawPath(toView.map(entity.path));
    }
    p.setPen(QPen(QColor(30, 120, 220), 1.5, Qt::DashLine));
    p.drawPath(toView.map(m_preview));
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::MiddleButton) {
        m_panning = true;
        m_panFrom = eventPoint(event);
        setCursor(Qt::ClosedHandCursor);
    } else if (event->button() == Qt::LeftButton && picked) {
        picked(toDrawing(eventPoint(event)));
    } else if (event->button() == Qt::RightButton && confirmed) {
        confirmed();
    }
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    if (m_panning) {
        const QPointF at = eventPoint(event);
        // The origin is kept in widget pixels, so the pointer's shift is added unscaled, and
        // m_panFrom moves along so that each event adds only its own part.
        m_view.origin += at - m_panFrom;
        m_panFrom = at;
        update();
    }
    if (hovered)
        hovered(toDrawing(eventPoint(event)));
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && m_panning) {
        m_panning = false;
        setCursor(Qt::CrossCursor);
    }
}

void Canvas::wheelEvent(QWheelEvent* event)
{
    // One notch (120) zooms by a fifth, in or out.
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return;
    const QPointF at = event->position();
    // The power makes turns add up: half a notch gives about 1.095, and a notch back undoes a
    // notch forward.
    zoomAbout(at, std::pow(1.2, delta / 120.0));
    if (hovered)
        hovered(toDrawing(at));
    event->accept();
}
