#pragma once

#include <Cs/CommandFactory.h>
#include <Cs/Escaper.h>
#include <Cs/TemplateCommand.h>

#include <functional>

class Canvas;

// What the demo's commands work on: the drawing, and the log.
struct DemoContext
{
    Canvas* canvas = nullptr;
    std::function<void(const QString&)> log;
};

// Makes the demo's commands by their templates' "function" (CmdLine,
// CmdCircle, ...) and the plain commands the toggles issue (gridOn, snapOff,
// ortho, ...). Each is a new object the command line owns.
class DemoCommandFactory : public KALDOR::VELT::Cs::CommandFactory
{
public:
    explicit DemoCommandFactory(const DemoContext& context);

    KALDOR::VELT::Cs::Command* createCommand(const QString& name) override;

private:
    DemoContext m_context;
};

// The zoom: registered with the manager rather than made per run, so it is
// the application's (no undo entry: a view is no change to the drawing).
// "extents" zooms at once; "window" asks for two corners.
KALDOR::VELT::Cs::TemplateCommand* newZoomCommand(const DemoContext& context);

// Drops the commands that change chosen objects while the drawing is empty.
class SelectionEscaper : public KALDOR::VELT::Cs::Escaper
{
public:
    explicit SelectionEscaper(const DemoContext& context);

    int escape(int pipe, KALDOR::VELT::Cs::Command* command) override;

private:
    DemoContext m_context;
};
