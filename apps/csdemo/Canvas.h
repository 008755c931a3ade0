#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QWidget>

#include <functional>

// The drawing of the demo: entities in drawing units (y up), each under an
// id that stays when it is taken out and put back (undo, redo), shown at a
// scale with the origin near the bottom left; over them, dashed, the preview
// of the running command. The wheel zooms about the pointer, the middle
// button pans. Clicks and moves are handed out in drawing units.
class Canvas : public QWidget
{
public:
    struct Entity
    {
        QPainterPath path;
        QColor colour;
        qreal width = 0; // of the pen, in drawing units (0: thin)
    };

    explicit Canvas(QWidget* parent);

    // Adds an entity in the colour of the current layer, or as given; its id.
    int addEntity(const QPainterPath& path, qreal width = 0);
    int addEntity(const Entity& entity);
    // Takes entity `id` out, or puts it back under its id.
    Entity take(int id);
    void put(int id, const Entity& entity);
    QPainterPath path(int id) const;
    Entity entity(int id) const;
    void setPath(int id, const QPainterPath& path);
    // The id of the last entity drawn, or every id: what "last" and "all"
    // choose. Empty when the drawing is.
    QList<int> chosen(bool all) const;
    int count() const;
    bool isEmpty() const;
    // The bounds of the entity at `index`, in the order drawn, in drawing units.
    QRectF entityBounds(int index) const;
    // The preview (or rubber band) drawn, in drawing units.
    QPainterPath preview() const;

    void setGrid(bool on);
    void setGridSpacing(qreal spacing);
    // `point` on the nearest grid point.
    QPointF snapToGrid(const QPointF& point) const;
    void setLayer(const QString& layer);
    QString layer() const;
    // What the running command would draw; empty for none.
    void setPreview(const QPainterPath& path);

    // Fits every entity in the view, or the rectangle `area`.
    void zoomExtents();
    void zoomWindow(const QRectF& area);
    // The drawing units a pixel spans.
    qreal pixelSize() const;

    QPointF toDrawing(const QPointF& widgetPoint) const;
    QPointF toWidget(const QPointF& drawingPoint) const;

    std::function<void(const QPointF&)> picked;  // a left click
    std::function<void(const QPointF&)> hovered; // the pointer moved
    std::function<void()> confirmed;             // a right click: Enter

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct View
    {
        qreal scale = 2;
        QPointF origin{60, -40}; // from the bottom left corner, in pixels
    };
    QTransform view() const;
    void fit();
    void zoomAbout(const QPointF& widgetPoint, qreal factor);

    QMap<int, Entity> m_entities;
    int m_lastId = 0;
    QPainterPath m_preview;
    QString m_layer = QStringLiteral("0");
    bool m_grid = true;
    qreal m_gridSpacing = 10;
    View m_view;
    // What the next paint fits into the view: set, and empty for the extents.
    bool m_fitPending = false;
    QRectF m_fitArea;
    bool m_panning = false;
    QPointF m_panFrom;
};
