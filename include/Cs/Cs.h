#pragma once

// The whole public interface of the command system library.

#include <Cs/Command.h>
#include <Cs/CommandFactory.h>
#include <Cs/CommandInvoker.h>
#include <Cs/CommandManager.h>
#include <Cs/CommandPipe.h>
#include <Cs/Escaper.h>
#include <Cs/EscaperPipe.h>
#include <Cs/FileError.h>

#include <Cs/Action.h>
#include <Cs/ActionMapper.h>
#include <Cs/ActionPool.h>
#include <Cs/WidgetMapper.h>

#include <Cs/ShortcutManager.h>
#include <Cs/ShortcutScheme.h>

#include <Cs/Builder.h>
#include <Cs/Factory.h>

#include <Cs/Parameter.h>
#include <Cs/Template.h>
#include <Cs/TemplatePool.h>
#include <Cs/TemplateTools.h>
