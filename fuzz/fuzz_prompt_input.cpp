// Typed input at the command line: the fuzzer's bytes, split into lines, are
// fed to a session of every example template. No line may crash a session,
// every accepted value is finite, and the transcript replayed into a new
// session gives equal answers and the same transcript. Taking back ("\back",
// or a parameter's "back" keyword such as a line's Undo) may go past fired
// triggers, each reported by stepTakenBack; a "finish" keyword (Close) ends
// the session as its last answer.
#include "FuzzInput.h"

#include <Cs/FileError.h>
#include <Cs/Parameter.h>
#include <Cs/PromptSession.h>
#include <Cs/Template.h>
#include <Cs/TemplateTools.h>

#include <QDir>
#include <QPointF>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace KALDOR::VELT::Cs;
using Answer = PromptSession::Answer;

namespace {

const std::vector<std::unique_ptr<Template>>& examples()
{
    static const std::vector<std::unique_ptr<Template>> all = [] {
        std::vector<std::unique_ptr<Template>> list;
        TemplateTools tools;
        const QDir dir(QStringLiteral(VELT_EXAMPLE_TEMPLATES));
        for (const QString& file : dir.entryList({QStringLiteral("*.tcmd")}, QDir::Files, QDir::Name)) {
            QList<Template*> found;
            FileError error;
            if (!tools.loadTemplate(dir.filePath(file), found, &error))
                std::abort(); // the examples themselves are broken
            for (Template* t : found)
                list.emplace_back(t);
        }
        if (list.empty())
            std::abort();
        return list;
    }();
    return all;
}

// The host's reading of the types the engine leaves to it: any text names
// itself.
bool resolve(const Parameter&, const QString& input, Answer* answer, QString*)
{
    answer->value = input;
    return true;
}

bool finite(const Answer& answer)
{
    const QVariant& v = answer.value;
    if (v.userType() == QMetaType::Double)
        return std::isfinite(v.toDouble());
    if (v.userType() == QMetaType::QPointF)
        return std::isfinite(v.toPointF().x()) && std::isfinite(v.toPointF().y());
    return true;
}

bool same(const Answer& a, const Answer& b)
{
    if (a.luid != b.luid || a.type != b.type || a.keyword != b.keyword || a.text != b.text
        || a.value.userType() != b.value.userType())
        return false;
    if (a.value.userType() == QMetaType::QPointF)
        return a.value.toPointF().x() == b.value.toPointF().x() && a.value.toPointF().y() == b.value.toPointF().y();
    if (a.value.userType() == QMetaType::Double)
        return a.value.toDouble() == b.value.toDouble();
    return a.value == b.value;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Feeds `lines` to a session of `t`; "\back" takes back, "\pick" clicks at
// the cursor, "\finish" ends. The earlier answers, when given, are the
// defaults.
void run(const Template& t, const QStringList& lines, const QList<Answer>* earlier, QList<Answer>* answers)
{
    PromptSession session(&t);
    session.setResolver(&resolve);
    session.setCursor(QPointF(100, 50));
    if (earlier)
        session.setDefaults(*earlier);
    int triggers = 0;
    QObject::connect(&session, &PromptSession::triggered, [&triggers] { ++triggers; });
    QObject::connect(&session, &PromptSession::stepTakenBack, [&triggers] { --triggers; });
    session.start();
    for (const QString& line : lines) {
        if (!session.isActive())
            break;
        const auto before = session.answers().size();
        if (line == QLatin1String("\\back")) {
            check(session.back() == (before > 0));
            check(session.answers().size() == before - (before > 0 ? 1 : 0));
            check(triggers >= 0);
            continue;
        }
        if (line == QLatin1String("\\finish")) {
            session.finish();
            continue;
        }
        QString error;
        const bool taken = line == QLatin1String("\\pick") ? session.pick(QPointF(100, 50), &error)
                                                           : session.feed(line, &error);
        if (!taken) {
            check(!error.isEmpty() && session.answers().size() == before && session.isActive());
            continue;
        }
        // One answer more, one less (a "back" keyword), or none and ended.
        const auto after = session.answers().size();
        check(after == before + 1 || after + 1 == before || (after == before && session.isFinished()));
        check(triggers >= 0);
        if (after > before)
            check(finite(session.answers().last()));
    }

    // The transcript says it again.
    const QStringList transcript = session.transcript();
    check(transcript.value(0) == t.nameString());
    PromptSession replay(&t);
    replay.setResolver(&resolve);
    replay.start();
    for (const QString& line : transcript.mid(1))
        check(replay.feed(line));
    const QList<Answer> given = session.answers();
    const QList<Answer> again = replay.answers();
    check(given.size() == again.size());
    for (int i = 0; i < given.size(); ++i)
        check(same(given.at(i), again.at(i)));
    check(replay.transcript() == transcript);
    *answers = given;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    const QStringList lines = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)).split(QLatin1Char('\n'));
    for (const auto& t : examples()) {
        QList<Answer> first;
        run(*t, lines, nullptr, &first);
        // Run again with the first run's answers as the defaults, so that
        // Enter takes them.
        QList<Answer> second;
        run(*t, lines, &first, &second);
    }
    return 0;
}
