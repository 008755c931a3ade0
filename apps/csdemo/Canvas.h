#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QWidget>

#include <functional>

// The drawing of the demo: entities in drawing units (y up), shown at a
// scale with the origin near the bottom left; the entity being made as a
// grey preview, and a rubber band from the last point to the pointer while
// a point or a distance is asked. Clicks and moves are handed out in
// drawing units.
class Canvas : public QWidget
{
public:
    enum class Band { None, Line, Rectangle, Circle };

    explicit Canvas(QWidget* parent);

    // Adds an entity drawn with a pen `width` drawing units wide (0: thin).
    void addEntity(const QPainterPath& path, qreal width = 0);
    // The last entity, or all of them, moved, copied, turned or erased;
    // false when there is none.
    bool moveEntities(bool all, const QPointF& by);
    bool copyEntities(bool all, const QPointF& by);
    bool rotateEntities(bool all, const QPointF& around, qreal degrees);
    bool eraseEntities(bool all);
    int count() const;
    bool isEmpty() const;
    // The bounds of entity `index`, in drawing units.
    QRectF entityBounds(int index) const;
    // Whether a rubber band is drawn: one is set and the pointer is inside.
    bool bandShown() const;

    void setGrid(bool on);
    void setLayer(const QString& layer);
    // What the running command has made so far; empty for none.
    void setPreview(const QPainterPath& path);
    // The rubber band from `from` to the pointer; Band::None hides it.
    void setBand(Band band, const QPointF& from = QPointF());
    // Fits every entity in the view.
    void zoomExtents();

    QPointF toDrawing(const QPointF& widgetPoint) const;
    QPointF toWidget(const QPointF& drawingPoint) const;

    std::function<void(const QPointF&)> picked;  // a left click
    std::function<void(const QPointF&)> hovered; // the pointer moved
    std::function<void()> confirmed;             // a right click: Enter

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;

private:
    struct Entity
    {
        QPainterPath path;
        QColor colour;
        qreal width = 0;
    };
    QList<Entity*> chosen(bool all);
    QTransform view() const;
    void fitExtents();

    QList<Entity> m_entities;
    QPainterPath m_preview;
    Band m_band = Band::None;
    QPointF m_bandFrom;
    QPointF m_pointer;
    bool m_pointerInside = false;
    QString m_layer = QStringLiteral("0");
    bool m_grid = true;
    bool m_fitPending = false;
    qreal m_scale = 2;
    QPointF m_origin{60, -40}; // from the bottom left corner, in pixels
};
