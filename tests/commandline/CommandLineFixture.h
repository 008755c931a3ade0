#pragma once

// A command line over the test templates: "line" (a next-point loop with
// Close finishing and Undo taking back), "circle" (center, radius), "note"
// (a string), "zoom" (a number, not repeatable, may run inside another
// command), "ZoomAll" (no parameters), "box" (one point; its command is
// "CmdBox"), "pt" (one point), "erase" (an entity or All) and "offset" (a
// point, then a distance shown as %.3f).

#include <Cs/CommandLine.h>
#include <Cs/TemplatePool.h>

#include "QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

// The widget tests live elsewhere and say where these templates are.
#ifndef VELT_COMMANDLINE_DATA
#define VELT_COMMANDLINE_DATA VELT_TEST_DATA
#endif

class CommandLineFixture : public ::testing::Test
{
protected:
    CommandLineFixture() { pool.load(QStringLiteral(VELT_COMMANDLINE_DATA "/templates")); }

    // Enters each line; the first refused one fails the test.
    void enterAll(const QStringList& lines)
    {
        for (const QString& line : lines) {
            QString error;
            ASSERT_TRUE(commandLine.enter(line, &error)) << line.toStdString() << ": " << error.toStdString();
        }
    }

    KALDOR::VELT::Cs::TemplatePool pool;
    KALDOR::VELT::Cs::CommandLine commandLine{&pool};
};
