#pragma once

#include <Cs/PromptSession.h>

#include <QPainterPath>
#include <QString>

// What a drawing command makes of its answers, in drawing units: the path
// of its entity and the width of its pen (0: thin).
struct DrawnEntity
{
    QPainterPath path;
    qreal width = 0;
};

// The entity of the drawing command `command` (line, polyline, rectangle,
// circle, arc) from `answers`, which may be those given so far; an empty
// path when they make none yet, or for any other command.
DrawnEntity entityOf(const QString& command, const QList<KALDOR::VELT::Cs::PromptSession::Answer>& answers);

// Whether `command` is one of the drawing commands.
bool isDrawingCommand(const QString& command);
