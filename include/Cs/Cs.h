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
#include <Cs/TemplateTools.h>
