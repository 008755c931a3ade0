#pragma once

// cstool reports every fault from the library's structured results. The
// library's own debug messages (category "velt.cs") would repeat them, so
// they are off unless QT_LOGGING_RULES turns them on again; Qt's own
// debug, info and warning chatter stays out of the report.
void installQuietMessageHandler();
