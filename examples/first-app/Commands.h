#pragma once

#include <Cs/CommandFactory.h>
#include <Cs/TemplateCommand.h>

#include <QList>
#include <QPair>

namespace KALDOR::VELT::Cs {
class CommandLine;
}

class Drawing;

// A line of segments: each point given draws one, at once; Undo takes the
// last back, Close joins the last point to the first and ends the line.
class LineCommand : public KALDOR::VELT::Cs::TemplateCommand
{
public:
    LineCommand(const QString& name, Drawing* drawing);

    bool deletable() const override { return true; }
    bool validate(const KALDOR::VELT::Cs::PromptSession::Answer& answer, QString* error) const override;
    void step() override;
    void stepBack() override;
    void execute() override;
    void undo() override;
    void redo() override;

private:
    Drawing* m_drawing;
    QList<QPair<int, QPainterPath>> m_segments; // id and path of each, in order
};

// A circle by its centre and radius, or its diameter after the keyword.
class CircleCommand : public KALDOR::VELT::Cs::TemplateCommand
{
public:
    CircleCommand(const QString& name, Drawing* drawing);

    bool deletable() const override { return true; }
    QPainterPath preview(const KALDOR::VELT::Cs::PromptSession::Answer& tentative) const override;
    void step() override;
    void execute() override;
    void undo() override;
    void redo() override;

private:
    // The circle of the answers, with `radius` when it is given.
    QPainterPath circle(double radius) const;

    Drawing* m_drawing;
    int m_id = 0;
    QPainterPath m_path;
};

// Moves a picked entity from a base point to a destination point.
class MoveCommand : public KALDOR::VELT::Cs::TemplateCommand
{
public:
    MoveCommand(const QString& name, Drawing* drawing);

    bool deletable() const override { return true; }
    QPainterPath preview(const KALDOR::VELT::Cs::PromptSession::Answer& tentative) const override;
    void execute() override;
    void undo() override;
    void redo() override;

private:
    void moveBy(const QPointF& offset);

    Drawing* m_drawing;
};

// Undo and Redo, as the Edit menu's actions issue them: plain commands, run
// at once, through the command line (which first ends a running command).
class HistoryCommand : public KALDOR::VELT::Cs::Command
{
public:
    HistoryCommand(const QString& name, KALDOR::VELT::Cs::CommandLine* commandLine);

    bool deletable() const override { return true; }
    void execute() override;

private:
    KALDOR::VELT::Cs::CommandLine* m_commandLine;
};

// Makes the commands of the templates by their names.
class Commands : public KALDOR::VELT::Cs::CommandFactory
{
public:
    Commands(Drawing* drawing, KALDOR::VELT::Cs::CommandLine* commandLine);

    KALDOR::VELT::Cs::Command* createCommand(const QString& name) override;

private:
    Drawing* m_drawing;
    KALDOR::VELT::Cs::CommandLine* m_commandLine;
};
