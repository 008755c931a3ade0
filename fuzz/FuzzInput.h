#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: the readers take file names, so the fuzzer's
// bytes go into one file per process, kept in memory (/dev/shm) when it can.
// Before the first input, Qt's message output and standard output are
// silenced (the readers report every fault there, which slows fuzzing down
// many times over) and the offscreen QApplication that actions and icons need
// is made.
namespace VeltFuzz {

// A path in this process's scratch directory, with the given file name.
QString scratchPath(const QString& fileName);

// Replaces the contents of `path` with the given bytes.
void writeFile(const QString& path, const uint8_t* data, size_t size);

} // namespace VeltFuzz
