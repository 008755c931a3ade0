#pragma once

/// \file
/// The whole public interface of the command system library.

/// \mainpage VELT_Cs, the command system library
///
/// The command system of a desktop CAD application, by family:
/// - commands and pipes: KALDOR::VELT::Cs::Command,
///   KALDOR::VELT::Cs::CommandFactory, KALDOR::VELT::Cs::CommandManager,
///   KALDOR::VELT::Cs::CommandPipe, KALDOR::VELT::Cs::Escaper,
///   KALDOR::VELT::Cs::EscaperPipe, KALDOR::VELT::Cs::CommandInvoker and
///   KALDOR::VELT::Cs::Runnable;
/// - UI actions: KALDOR::VELT::Cs::Action, KALDOR::VELT::Cs::ActionMapper,
///   KALDOR::VELT::Cs::WidgetMapper and KALDOR::VELT::Cs::ActionPool;
/// - the object builder: KALDOR::VELT::Cs::Builder and
///   KALDOR::VELT::Cs::Factory;
/// - command templates: KALDOR::VELT::Cs::Parameter,
///   KALDOR::VELT::Cs::Template and KALDOR::VELT::Cs::TemplatePool;
/// - template tools: KALDOR::VELT::Cs::TemplateTools, with faults as
///   KALDOR::VELT::Cs::FileError;
/// - the command line: KALDOR::VELT::Cs::PromptSession, which walks a
///   template's parameters and reads the user's input;
///   KALDOR::VELT::Cs::CommandLine, which starts the sessions of typed
///   names, aliases and scripts and runs their commands;
///   KALDOR::VELT::Cs::TemplateCommand, a command run from its template's
///   answers; and KALDOR::VELT::Cs::CommandLineWidget, which shows it;
/// - the windows users meet: KALDOR::VELT::Cs::CommandPalette (over
///   KALDOR::VELT::Cs::ActionSearch), KALDOR::VELT::Cs::ShortcutEditor
///   (over a KALDOR::VELT::Cs::UserShortcutLayer and its
///   KALDOR::VELT::Cs::ShortcutManager), KALDOR::VELT::Cs::Ribbon and
///   KALDOR::VELT::Cs::UiLayoutEditor;
/// - the user's language: KALDOR::VELT::Cs::loadTranslations installs the
///   library's own catalogue.
///
/// Include `<Cs/Cs.h>` for everything, or one header per class. The file
/// formats, the tools and the package are described in the README and the
/// pages of docs/ in the source tree.

/// \namespace KALDOR
/// The namespace of the application's libraries.
/// \namespace KALDOR::VELT
/// The namespace of the VELT application.
/// \namespace KALDOR::VELT::Cs
/// The command system library.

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
#include <Cs/ActionSearch.h>
#include <Cs/ActionSearchModel.h>
#include <Cs/WidgetMapper.h>

#include <Cs/ShortcutManager.h>
#include <Cs/ShortcutScheme.h>
#include <Cs/UserShortcutLayer.h>

#include <Cs/UiLayout.h>
#include <Cs/UiLayoutChanges.h>
#include <Cs/UserLayout.h>

#include <Cs/Builder.h>
#include <Cs/Factory.h>

#include <Cs/Ribbon.h>
#include <Cs/UiLayoutBuilder.h>
#include <Cs/UiLayoutEditor.h>
#include <Cs/CommandPalette.h>
#include <Cs/ShortcutEditor.h>

#include <Cs/Parameter.h>
#include <Cs/Template.h>
#include <Cs/TemplatePool.h>
#include <Cs/TemplateTools.h>

#include <Cs/PromptSession.h>
#include <Cs/CommandLine.h>
#include <Cs/TemplateCommand.h>
#include <Cs/CommandLineWidget.h>
#include <Cs/Translations.h>
