#include <VELT/Base.h>

namespace {

struct Record
{
    std::vector<std::string> names;
    std::vector<int> labels;
    std::vector<std::string> journal;
};

Record& record()
{
    static Record r;
    return r;
}

} // namespace

extern "C" {

void EsGeneralAttachName(const char* name)
{
    const std::string text = name ? name : "";
    record().names.push_back(text);
    record().journal.push_back("attachName " + text);
}

void EsGeneralAttachLabel(int label)
{
    record().labels.push_back(label);
    record().journal.push_back("attachLabel " + std::to_string(label));
}

void EsGeneralDetachLabel(int label)
{
    if (!record().labels.empty())
        record().labels.pop_back();
    record().journal.push_back("detachLabel " + std::to_string(label));
}

void EsGeneralDetachName(const char* name)
{
    if (!record().names.empty())
        record().names.pop_back();
    record().journal.push_back("detachName " + std::string(name ? name : ""));
}

} // extern "C"

namespace KALDOR {
namespace VELT {
namespace Ap {
namespace General {

std::vector<std::string> names()
{
    return record().names;
}

std::vector<int> labels()
{
    return record().labels;
}

std::vector<std::string> journal()
{
    return record().journal;
}

void clearJournal()
{
    record().journal.clear();
}

} // namespace General
} // namespace Ap
} // namespace VELT
} // namespace KALDOR
