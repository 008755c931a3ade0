#pragma once

#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QWidget>

// The drawing: entities in drawing units (y up, the origin near the bottom
// left), each kept under an id that stays when it is taken out and put back,
// as undo and redo do. Over them, dashed, the preview of the running command.
// Clicks and moves are handed out in drawing units.
class Drawing : public QWidget
{
    Q_OBJECT

public:
    explicit Drawing(QWidget* parent = nullptr);

    // Adds an entity; its id.
    int add(const QPainterPath& path);
    // Takes the entity `id` out of the drawing, or puts it back under its id.
    QPainterPath take(int id);
    void put(int id, const QPainterPath& path);
    QPainterPath path(int id) const;
    void setPath(int id, const QPainterPath& path);
    // The entity nearest to `point` within a few pixels; 0 for none.
    int entityAt(const QPointF& point) const;
    QList<int> ids() const;

    void setPreview(const QPainterPath& path);

Q_SIGNALS:
    void picked(const QPointF& point);  // a left click
    void hovered(const QPointF& point); // the pointer moved
    void confirmed();                   // a right click: Enter

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QTransform view() const;

    QMap<int, QPainterPath> m_entities;
    QPainterPath m_preview;
    int m_lastId = 0;
};
