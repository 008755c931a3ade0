// The script reader and player, fed any bytes as a script file, on a few
// templates of every kind of input. Whatever stops the script, no command
// may be left running, and a script without a fault of its own must not
// stop at a fault of its own before its commands' faults.
#include "FuzzInput.h"

#include <Cs/CommandLine.h>
#include <Cs/FileError.h>
#include <Cs/TemplatePool.h>

#include <QDir>
#include <QFile>

#include <cstdlib>

using namespace KALDOR::VELT::Cs;

namespace {

const char Templates[] = R"(<templates>
<template name="line"><parameters>
  <parameter luid="1" type="point"/>
  <parameter luid="2" type="point" trigger="true"><property name="next">2</property>
    <property name="options">Close|Undo</property></parameter>
</parameters></template>
<template name="circle"><parameters>
  <parameter luid="1" type="point"/>
  <parameter luid="2" type="distance" trigger="true"><property name="dim"><string>mm</string><string>in</string></property></parameter>
</parameters></template>
<template name="rotate"><parameters>
  <parameter luid="1" type="number"/><parameter luid="2" type="angle" trigger="true"/>
  <parameter luid="3" type="option"><property name="options">Copy|Reference</property></parameter>
</parameters></template>
<template name="note"><parameters><parameter luid="1" type="string" trigger="true"/></parameters></template>
<template name="empty"/>
</templates>
)";

TemplatePool& pool()
{
    static TemplatePool* templates = [] {
        const QString dir = VeltFuzz::scratchPath(QStringLiteral("templates"));
        QDir().mkpath(dir);
        QFile file(QDir(dir).filePath(QStringLiteral("all.tcmd")));
        if (!file.open(QIODevice::WriteOnly) || file.write(Templates) != qint64(sizeof Templates - 1))
            std::abort();
        file.close();
        auto* made = new TemplatePool;
        if (!made->load(dir))
            std::abort();
        return made;
    }();
    return *templates;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = VeltFuzz::scratchPath(QStringLiteral("input.vscr"));
    VeltFuzz::writeFile(path, data, size);

    CommandLine commandLine(&pool());
    commandLine.setAliases({{QStringLiteral("c"), QStringLiteral("circle")}});
    FileError error;
    const bool ok = commandLine.runScript(path, &error);
    if (ok == error.hasError() || commandLine.session())
        std::abort();
    FileError own;
    const bool clean = CommandLine::checkScript(path, &own);
    if (clean == own.hasError())
        std::abort();
    // The file's own fault stops the script at its line at the latest.
    if (!clean && (ok || error.line > own.line))
        std::abort();
    return 0;
}
