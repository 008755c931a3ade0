#include "Canvas.h"

#include <QMap>
#include <QMouseEvent>
#include <QPainter>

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

} // namespace

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(320, 200);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
}

void Canvas::addEntity(const QPainterPath& path, qreal width)
{
    m_entities.append({path, layerColour(m_layer), width});
    update();
}

QList<Canvas::Entity*> Canvas::chosen(bool all)
{
    QList<Entity*> list;
    if (!all && !m_entities.isEmpty()) {
        list << &m_entities.last();
    } else if (all) {
        for (Entity& entity : m_entities)
            list << &entity;
    }
    return list;
}

bool Canvas::moveEntities(bool all, const QPointF& by)
{
    const QList<Entity*> list = chosen(all);
    for (Entity* entity : list)
        entity->path.translate(by);
    update();
    return !list.isEmpty();
}

bool Canvas::copyEntities(bool all, const QPointF& by)
{
    QList<Entity> copies;
    for (const Entity* entity : chosen(all)) {
        copies << *entity;
        copies.last().path.translate(by);
    }
    m_entities.append(copies);
    update();
    return !copies.isEmpty();
}

bool Canvas::rotateEntities(bool all, const QPointF& around, qreal degrees)
{
    QTransform turn;
    turn.translate(around.x(), around.y());
    turn.rotate(degrees);
    turn.translate(-around.x(), -around.y());
    const QList<Entity*> list = chosen(all);
    for (Entity* entity : list)
        entity->path = turn.map(entity->path);
    update();
    return !list.isEmpty();
}

bool Canvas::eraseEntities(bool all)
{
    if (m_entities.isEmpty())
        return false;
    if (!all)
        m_entities.removeLast();
    else
        m_entities.clear();
    update();
    return true;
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
    return index >= 0 && index < m_entities.size() ? m_entities.at(index).path.boundingRect() : QRectF();
}

bool Canvas::bandShown() const
{
    return m_band != Band::None && m_pointerInside;
}

void Canvas::setGrid(bool on)
{
    m_grid = on;
    update();
}

void Canvas::setLayer(const QString& layer)
{
    m_layer = layer;
}

void Canvas::setPreview(const QPainterPath& path)
{
    m_preview = path;
    update();
}

void Canvas::setBand(Band band, const QPointF& from)
{
    m_band = band;
    m_bandFrom = from;
    update();
}

void Canvas::zoomExtents()
{
    // Fitted when next painted: a window laid out after a script has its
    // final size only then.
    m_fitPending = true;
    update();
}

void Canvas::fitExtents()
{
    m_fitPending = false;
    QRectF extent;
    for (const Entity& entity : qAsConst(m_entities))
        extent = extent.united(entity.path.boundingRect());
    const qreal margin = 30;
    if (extent.isEmpty() || width() < 3 * margin || height() < 3 * margin)
        return;
    m_scale = std::min((width() - 2 * margin) / std::max<qreal>(extent.width(), 1),
                       (height() - 2 * margin) / std::max<qreal>(extent.height(), 1));
    // The extent's centre in the middle of the widget.
    const QPointF centre = extent.center() * m_scale;
    m_origin = QPointF(width() / 2.0 - centre.x(), centre.y() - height() / 2.0);
}

QTransform Canvas::view() const
{
    // Drawing y grows upwards; the widget's downwards.
    return QTransform(m_scale, 0, 0, -m_scale, m_origin.x(), height() + m_origin.y());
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
        fitExtents();
    QPainter p(this);
    p.fillRect(rect(), QColor(250, 251, 253));
    if (m_grid) {
        p.setPen(QPen(QColor(200, 206, 216), 1.5));
        for (int x = 20; x < width(); x += 20) {
            for (int y = 20; y < height(); y += 20)
                p.drawPoint(x, y);
        }
    }
    p.setRenderHint(QPainter::Antialiasing);
    const QTransform toView = view();
    for (const Entity& entity : qAsConst(m_entities)) {
        p.setPen(QPen(entity.colour, std::max<qreal>(2, entity.width * m_scale), Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.drawPath(toView.map(entity.path));
    }
    p.setPen(QPen(QColor(120, 130, 150), 1.5, Qt::DashLine));
    p.drawPath(toView.map(m_preview));
    if (m_band != Band::None && m_pointerInside) {
        const QPointF from = toView.map(m_bandFrom);
        const QPointF to = toView.map(m_pointer);
        p.setPen(QPen(QColor(30, 120, 220), 1, Qt::DashLine));
        if (m_band == Band::Rectangle) {
            p.drawRect(QRectF(from, to).normalized());
        } else if (m_band == Band::Circle) {
            const qreal r = std::hypot(to.x() - from.x(), to.y() - from.y());
            p.drawEllipse(from, r, r);
            p.drawLine(from, to);
        } else {
            p.drawLine(from, to);
        }
    }
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton && picked)
        picked(toDrawing(eventPoint(event)));
    else if (event->button() == Qt::RightButton && confirmed)
        confirmed();
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    m_pointer = toDrawing(eventPoint(event));
    m_pointerInside = true;
    if (hovered)
        hovered(m_pointer);
    if (m_band != Band::None)
        update();
}

void Canvas::leaveEvent(QEvent*)
{
    m_pointerInside = false;
    update();
}
