#pragma once

// Some library operations print their faults themselves (the map builder and
// writer to standard output, the file loaders to Qt's debug output). cstool
// reports the same faults from the structured results, so these printouts
// are kept out of its own output.

// Sends Qt's debug, info and warning messages nowhere; critical and fatal
// ones still reach standard error.
void installQuietMessageHandler();

// Points standard output at /dev/null while it lives.
class SilencedStdout
{
public:
    SilencedStdout();
    ~SilencedStdout();
    SilencedStdout(const SilencedStdout&) = delete;
    SilencedStdout& operator=(const SilencedStdout&) = delete;

private:
    int m_saved = -1;
};
