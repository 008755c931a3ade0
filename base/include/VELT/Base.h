#pragma once

// The host application's base services, as the command system uses them.
// This is a small stand-in: text conversion hooks, command name and label
// tracking, error reporting around a unit of work, and directory listing.

#include <VELT/velt_base_export.h>

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace KALDOR::VELT::Ap {

/// Kinds of function the host may offer in its function table.
struct VELT_BASE_EXPORT Function
{
    /// A function type number; converts from and to `int`.
    class Type
    {
    public:
        constexpr Type(int value) : m_value(value) {}
        constexpr operator int() const { return m_value; }

    private:
        int m_value;
    };

    /// `QString (*)(const char*)`: text from the host's byte encoding.
    static constexpr int TextFromHost = 240;
    /// `QByteArray (*)(const QString&)`: text into the host's byte encoding.
    static constexpr int TextToHost = 241;
};

/// The host's base singleton with its function table.
class VELT_BASE_EXPORT Base
{
public:
    /// The process-wide instance; never null, owned by the library.
    static Base* instance();

    /// The installed function of `type`, or null when none is installed.
    void* function(Function::Type type) const;
    /// Installs `function` for `type`; null removes it. The pointer is not owned.
    void setFunction(Function::Type type, void* function);

    Base(const Base&) = delete;
    Base& operator=(const Base&) = delete;

private:
    Base();
    ~Base();
    struct Data;
    Data* d;
};

} // namespace KALDOR::VELT::Ap

extern "C" {
/// Pushes a copy of `name` as the name of the command that is about to run.
VELT_BASE_EXPORT void EsGeneralAttachName(const char* name);
/// Pushes `label` as the label of the command that is about to run.
VELT_BASE_EXPORT void EsGeneralAttachLabel(int label);
/// Pops the innermost label; `label` is what the caller attached.
VELT_BASE_EXPORT void EsGeneralDetachLabel(int label);
/// Pops the innermost name; `name` is what the caller attached.
VELT_BASE_EXPORT void EsGeneralDetachName(const char* name);
}

namespace KALDOR::VELT::Ap {
/// What the name and label calls recorded, for tests and demos.
namespace General {
/// The names attached and not yet detached, innermost last.
VELT_BASE_EXPORT std::vector<std::string> names();
/// The labels attached and not yet detached, innermost last.
VELT_BASE_EXPORT std::vector<int> labels();
/// Every call in order: the name and label calls as "attachName x",
/// "attachLabel 0", "detachLabel 0", "detachName x", and each error flush as
/// "flush <mode> <text>" when made, "exec <text>" when it runs its work and
/// "~flush <text>" when destroyed.
VELT_BASE_EXPORT std::vector<std::string> journal();
/// Forgets the journal (not the open names and labels).
VELT_BASE_EXPORT void clearJournal();
/// Turns the journal on or off; it is off at start, so a long-running
/// program does not collect every call it ever made.
VELT_BASE_EXPORT void setJournalEnabled(bool enabled);
/// Whether calls are journalled.
VELT_BASE_EXPORT bool isJournalEnabled();
} // namespace General
} // namespace KALDOR::VELT::Ap

namespace VxEs {

/// Error reporting mode of an `ErrorFlush`; only 0 is used by the command system.
enum Mode : int { Default = 0 };

/// Runs a unit of work and collects the errors reported while it runs.
class VELT_BASE_EXPORT ErrorFlush
{
public:
    /// A flush for the unit of work named `text` (copied; null reads as
    /// empty).
    ErrorFlush(Mode mode, const char* text);
    virtual ~ErrorFlush();

    /// Calls `work(false)`; returns 0 when it returned 0 and no error was
    /// reported while it ran, else non-zero. Calls may nest.
    int exec(const std::function<int(bool)>& work);

    /// Records a copy of `message` against the innermost running `exec` of
    /// this thread; without one it is only kept as `lastMessage`.
    static void report(const char* message);
    /// The message of the last report on this thread, empty when none.
    static std::string lastMessage();

    /// The text given to the constructor.
    const std::string& text() const;
    /// The errors reported during the last `exec`.
    const std::vector<std::string>& errors() const;

    ErrorFlush(const ErrorFlush&) = delete;
    ErrorFlush& operator=(const ErrorFlush&) = delete;

private:
    Mode m_mode;
    std::string m_text;
    std::vector<std::string> m_errors;
    ErrorFlush* m_outer = nullptr;
};

} // namespace VxEs

namespace VxCu {

template <typename T>
struct Context
{
    /// Opaque data a check object carries; its meaning is the host's.
    struct Data
    {
        const char* file = nullptr;
        int line = 0;
    };
};

class VELT_BASE_EXPORT Ensure
{
public:
    /// Called when a check object goes out of scope; returns 0.
    static int _ensure(const Context<Ensure>::Data& data, void* context);
};

class VELT_BASE_EXPORT Utility
{
public:
    /// Appends to `names` the entries of `directory` whose names match the
    /// wildcard `pattern`, as full paths, sorted by name. `depth` and
    /// `filesOnly` are accepted for compatibility; plain files are listed.
    /// Returns false when the directory does not exist.
    static bool Ls(const char* directory, std::vector<std::string>& names, int depth, bool filesOnly,
                   const char* pattern);
};

} // namespace VxCu
