#!/usr/bin/env python3
"""Prints the table of a benchmark run: each measured figure as a ratio
against its baseline from the same run, beside the target.

Usage: report.py BENCH_JSON MEMORY_JSON DATA_DIR [SCHEMA] [--instructions FILE] [--markdown FILE]

The ratio is taken from the least time of each benchmark's repetitions:
load from elsewhere on the machine only ever adds time, so the least is the
steadiest estimate on a shared machine. The ratio of the medians is shown
beside it, and for the file benchmarks the ratio of instruction counts
(callgrind), which does not move with the load at all.
"""

import json
import os
import re
import resource
import shutil
import statistics
import subprocess
import sys

UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


class Runs:
    """The repetitions of one benchmark."""

    def __init__(self, entries):
        self.entries = entries

    def times(self, real):
        key = "real_time" if real else "cpu_time"
        return sorted(e[key] * UNITS[e.get("time_unit", "ns")] for e in self.entries)

    def least(self, real=False):
        return self.times(real)[0]

    def median(self, real=False):
        return statistics.median(self.times(real))

    def counter(self, key):
        values = [e[key] for e in self.entries if key in e]
        return statistics.median(values) if values else None


def load_benchmarks(path):
    """Every repetition of every benchmark, by its plain name."""
    with open(path) as f:
        data = json.load(f)
    runs = {}
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate" or b.get("error_occurred"):
            continue
        name = re.sub(r"/(iterations:\d+|real_time|repeats:\d+)", "", b.get("run_name", b["name"]))
        runs.setdefault(name, []).append(b)
    return {name: Runs(entries) for name, entries in runs.items()}, data.get("context", {})


def load_memory(path):
    result = {}
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                line = line.strip()
                if line.startswith("{"):
                    entry = json.loads(line)
                    result[entry["kind"]] = entry
    return result


def time_xmllint(schema, directory, rounds=3):
    """Least CPU seconds of one xmllint run over every template file."""
    if not schema or not os.path.exists(schema) or not shutil.which("xmllint"):
        return None, "not available"
    if not os.path.isdir(directory):
        return None, "no files (a filtered run)"
    files = sorted(os.path.join(directory, n) for n in os.listdir(directory) if n.endswith(".tcmd"))
    if not files:
        return None, "no files"
    times = []
    failed = 0
    for _ in range(rounds):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        proc = subprocess.run(["xmllint", "--noout", "--schema", schema] + files,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        times.append((after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime))
        failed = proc.stderr.count(" fails to validate")
    note = "one process for all files; " + ("all files valid" if failed == 0 else f"{failed} files fail")
    return min(times), note


def fmt_time(s):
    if s is None:
        return "-"
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("us", 1e-6)):
        if s >= scale:
            return f"{s / scale:.3g} {unit}"
    return f"{s / 1e-9:.3g} ns"


class Table:
    HEADER = ("#", "measure", "size", "library", "baseline", "ratio", "ratio of medians", "target", "met", "note")

    def __init__(self, runs, instructions):
        self.runs = runs
        self.instructions = instructions
        self.rows = []

    def add(self, *cells):
        self.rows.append(tuple(str(c) for c in cells))

    def ratio(self, item, what, size, measured, baseline, per=1, target=None, goal=None, real=False, note=""):
        """Measured against baseline, per unit of work. `target` bounds the
        ratio; `goal` is (text, test of the measured seconds per unit) for a
        target of another kind."""
        m, b = self.runs.get(measured), self.runs.get(baseline)
        target_text = f"<= {target}" if target is not None else (goal[0] if goal else "-")
        if not m or not b:
            self.add(item, what, size, "-", "-", "-", "-", target_text, "not measured", note or "missing from the run")
            return
        ms, bs = m.least(real) / per, b.least(real) / per
        ratio = ms / bs
        if target is not None:
            met = "yes" if ratio <= target else "no"
        elif goal:
            met = "yes" if goal[1](ms) else "no"
        else:
            met = "-"
        im, ib = self.instructions.get(measured), self.instructions.get(baseline)
        if im and ib:
            note = "; ".join(filter(None, [f"instructions: {im / ib:.2f}", note]))
        self.add(item, what, size, fmt_time(ms), fmt_time(bs), f"{ratio:.2f}",
                 f"{m.median(real) / b.median(real):.2f}", target_text, met, note)

    def markdown(self):
        lines = ["| " + " | ".join(self.HEADER) + " |", "|" + "---|" * len(self.HEADER)]
        lines += ["| " + " | ".join(row) + " |" for row in self.rows]
        return "\n".join(lines)


def load_instructions(path):
    """Instruction counts by benchmark name, one "name count" a line."""
    result = {}
    if path and os.path.exists(path):
        with open(path) as f:
            for line in f:
                parts = line.split()
                if len(parts) == 2 and parts[1].isdigit():
                    result[parts[0]] = int(parts[1])
    return result


def take_option(argv, name):
    if name not in argv:
        return None
    i = argv.index(name)
    value = argv[i + 1]
    del argv[i:i + 2]
    return value


def main(argv):
    markdown = take_option(argv, "--markdown")
    instructions = load_instructions(take_option(argv, "--instructions"))
    bench_json, memory_json, data_dir = argv[1:4]
    schema = argv[4] if len(argv) > 4 else None

    runs, context = load_benchmarks(bench_json)
    memory = load_memory(memory_json)
    t = Table(runs, instructions)

    def counter(name, key):
        r = runs.get(name)
        return r.counter(key) if r else None

    per_file = counter("templates/bare_pass", "bytes_per_file") or 0
    tsize = f"1,000 files of {per_file / 1000:.1f} KB, 4 templates x 6 parameters"
    t.ratio(1, "validateTemplates / bare QXmlStreamReader pass", tsize,
            "templates/validate", "templates/bare_pass", target=1.2)
    bare = runs.get("templates/bare_pass")
    lint, lint_note = time_xmllint(schema, os.path.join(data_dir, "templates"))
    if lint is not None and bare:
        t.add(1, "xmllint --noout --schema / bare pass", tsize, fmt_time(lint), fmt_time(bare.least()),
              f"{lint / bare.least():.2f}", "-", "-", "-", lint_note)
    else:
        t.add(1, "xmllint --noout --schema / bare pass", tsize, "-", "-", "-", "-", "-", "-", lint_note)
    t.ratio(2, "loadTemplate / bare pass", tsize, "templates/load", "templates/bare_pass", target=2)
    read = counter("pool/first_lookup", "bytes_read_per_first_lookup")
    pfile = counter("pool/first_lookup", "bytes_per_file")
    t.ratio(2, "getTemplate, first lookup through the map / bare pass of its one file",
            "2,500 files (10,000 names), one name per file", "pool/first_lookup", "pool/bare_pass", per=2500,
            goal=("reads one file", lambda _: read is not None and pfile and read <= 1.05 * pfile),
            note=f"one first lookup read {read:.0f} bytes; one file is {pfile:.0f} bytes" if read else "")
    t.ratio(2, "getTemplate, repeated lookup / bare QHash lookup", "10,000 names",
            "pool/repeat_lookup", "pool/bare_hash_lookup", per=10000, goal=("< 100 ns", lambda s: s < 100e-9))

    asize = "1 file, 10,000 actions, no icons"
    t.ratio(3, "ActionPool::load / bare pass with one QAction per element", asize,
            "actions/load", "actions/bare_pass", target=1.5)
    t.ratio(3, "ActionPool::save / bare QXmlStreamWriter of the same elements", asize,
            "actions/save", "actions/bare_write")
    t.ratio(3, "ActionPool::fromFolder / bare pass of every file", "100 files of 100 actions",
            "actions/from_folder", "actions/bare_folder_pass")

    t.ratio(4, "clone into a menu / plain QAction added to a menu, per clone", "10,000 actions",
            "clones/menu", "clones/bare_menu", per=10000)
    t.ratio(4, "one setRibbonText reaching every clone / QAction::setText, per clone", "1,000 clones",
            "clones/set_ribbon_text", "clones/bare_set_text", per=1000)

    t.ratio(5, "create and destroy Action / plain QAction, per object", "100,000 objects",
            "objects/action", "objects/bare_qaction", per=100000, target=1)
    qa, ac = memory.get("qaction"), memory.get("action")
    if qa and ac:
        r = ac["peak_bytes"] / qa["peak_bytes"]
        t.add(5, "peak heap of live Action / plain QAction, per object", "100,000 objects",
              f"{ac['bytes_per_object']:.1f} B", f"{qa['bytes_per_object']:.1f} B", f"{r:.3f}", "-", "<= 1",
              "yes" if r <= 1 else "no",
              "malloc bytes in use (mallinfo2), a fresh process each; the action pool keeps "
              f"{ac['kept_after_delete_bytes'] / 1e6:.1f} MB for reuse after the delete")
        cold_a = (ac["create_ns"] + ac["destroy_ns"]) * 1e-9
        cold_q = (qa["create_ns"] + qa["destroy_ns"]) * 1e-9
        t.add(5, "one cold create + destroy cycle, Action / plain QAction, per object", "100,000 objects",
              fmt_time(cold_a), fmt_time(cold_q), f"{cold_a / cold_q:.2f}", "-", "-", "-",
              "the same fresh processes; first touch of the memory included; one sample each")
    else:
        t.add(5, "peak heap of live Action / plain QAction", "100,000 objects", "-", "-", "-", "-", "<= 1",
              "not measured", "missing from the run")

    t.ratio(6, "post + invoke (escaper, host bracket) / bare std::deque loop calling execute",
            "1,000,000 commands", "commands/invoke", "commands/bare_deque", per=1000000, target=5)
    t.ratio(6, "post + invoke / the same bare loop, each command under the host bracket",
            "1,000,000 commands", "commands/invoke", "commands/bare_deque_host_bracket", per=1000000,
            note="the library's own share; the stand-in host takes a lock for each of its four name and label calls")
    t.ratio(6, "CommandManager::command / bare QHash lookup", "10,000 names",
            "commands/manager_lookup", "commands/bare_hash_lookup", per=10000)

    t.ratio(7, "runOnMainThread round trip from a worker / bare blocking queued call", "1,000 round trips",
            "threads/run_on_main_thread", "threads/bare_blocking_call", per=1000, real=True)
    share = counter("threads/run_on_work_thread", "cpu_share")
    floor = counter("threads/bare_event_wait", "cpu_share")
    floor_text = f"{floor * 100:.1f} %" if floor is not None else "-"
    if share is not None:
        t.add(7, "runOnWorkThread: waiting thread's CPU time / wait", "10 waits of 20 ms", f"{share * 100:.1f} %",
              floor_text, f"{share:.3f}", "-", "< 0.05", "yes" if share < 0.05 else "no",
              "median share; baseline: an event loop that sleeps until the work ends")
    else:
        t.add(7, "runOnWorkThread: waiting thread's CPU time / wait", "10 waits of 20 ms", "-", floor_text,
              "-", "-", "< 0.05", "not measured", "missing from the run")

    ssize = "10,000 actions of CAD texts"
    t.ratio(8, "ActionSearch::search, three letters / bare case-insensitive QString::contains over the display texts",
            ssize, "search/three_letters", "search/bare_contains_three", target=3,
            note="50 hits ranked; the baseline only finds")
    t.ratio(8, "ActionSearch::search, one letter / the same bare contains", ssize,
            "search/one_letter", "search/bare_contains_one",
            note="nearly every action is a hit: most of the time goes to ranking them")
    t.ratio(8, "first one-letter search of a new index / the same bare contains", ssize,
            "search/first_one_letter", "search/bare_contains_one",
            note="makes the collation key of every tied display text, once")
    t.ratio(8, "index built after loading / reading the same texts, every character, from the actions", ssize,
            "search/build_index", "search/bare_read_texts", target=1.5)
    t.ratio(8, "index refreshed after one text changed / the same reading", ssize,
            "search/refresh_one_changed", "search/bare_read_texts",
            note="looks at every action for changes, indexes one")

    ksize = "10,000 actions, 1 % sharing keys"
    t.ratio(9, "ShortcutManager::conflicts / bare QHash grouping of the same sequences", ksize,
            "shortcuts/conflicts", "shortcuts/bare_group", target=2)
    t.ratio(9, "ShortcutManager::apply / bare QAction::setShortcut loop", ksize,
            "shortcuts/apply", "shortcuts/bare_set_shortcut", target=1.5)
    t.ratio(9, "ShortcutScheme::load / bare QXmlStreamReader pass", "1 file, 10,000 entries",
            "shortcuts/load", "shortcuts/bare_pass", target=1.5)
    t.ratio(9, "ShortcutScheme::load, entries in reverse name order / in name order", "1 file, 1,000,000 entries",
            "shortcuts/load_large_reversed", "shortcuts/load_large_in_order", target=1.5)

    psize = "100,000 points: x,y @dx,dy d<a @d<a"
    t.ratio(10, "PromptSession::feed of typed points / bare split at ',' and '<' with QString::toDouble", psize,
            "prompt/point_inputs", "prompt/bare_split", per=100000, target=3,
            note="sessions of a line, 100 points each; every answer with its canonical text and next prompt")
    t.ratio(10, "PromptSession::feed of typed points into one session / the same bare split", psize,
            "prompt/point_inputs_one_session", "prompt/bare_split", per=100000, target=2.5,
            note="one session of a line keeps all 100,000 answers, as a point import does")
    kept = memory.get("answer")
    if kept:
        t.add(10, "heap kept per point answer of a running session", "100,000 points in one session",
              f"{kept['bytes_per_object']:.1f} B", "-", "-", "-", "-", "-",
              "malloc bytes in use (mallinfo2) while the session holds every answer: value, canonical text, "
              "the step that takes it back")
    t.ratio(10, "PromptSession::feed of an expression / muparser alone, SetExpr and Eval", "one expression of 8 operators",
            "prompt/expression_input", "prompt/bare_muparser", target=2)
    t.ratio(12, "CommandLine::runScript / reading its lines and parsing their points bare",
            "a script of 100,000 lines, 10 points a command", "command_line/run_script",
            "command_line/bare_read_parse", target=3,
            note="the baseline splits each point text at ',' and calls toDouble")

    t.ratio(15, "CommandLine::issue through a TemplateCommand, posted and run / a new session fed the point, "
            "a bare command posted and invoked", "100,000 runs of one point, no undo stack",
            "template_command/issue_run", "template_command/bare_session_post", target=1.5,
            note="both turn the event loop once per run")
    t.ratio(15, "CommandLine::setCursor with a one-line command preview / the command's preview alone",
            "100,000 pointer moves", "template_command/set_cursor", "template_command/bare_preview", target=2,
            note="the path emitted by previewChanged to one receiver")

    palette_size = "100,000 actions, nothing typed, 50 rows"
    t.ratio(11, "csdemo's palette opened / ActionSearch::search alone with the same limit", palette_size,
            "palette/open_empty_query", "palette/bare_search_empty_query", target=2,
            note="the index built before; rows laid out and placed")
    t.ratio(11, "first opening of a new palette / first search of a new index", palette_size,
            "palette/first_open", "palette/bare_first_search",
            note="index and collation keys made at the opening")

    lsize = "20 menus x 50 entries, ribbon 10 x 8 x 10"
    t.ratio(13, "UiLayoutChanges::apply of 1,000 changes / deep copy of the layout, texts too", lsize,
            "layouts/apply", "layouts/bare_deep_copy", target=2)
    t.ratio(13, "UiLayoutChanges::apply of 1,000 changes / copy of every container and item, texts shared", lsize,
            "layouts/apply", "layouts/bare_copy_shared_texts",
            note="what Qt's implicit sharing leaves of any copy")
    t.ratio(13, "UiLayout::load / bare QXmlStreamReader pass", "1 file, 10,110 items",
            "layouts/load", "layouts/bare_pass", target=1.5)
    t.ratio(13, "UiLayoutChanges::apply of 100,000 Adds, each after the one before / of 10,000",
            "one menu", "layouts/apply_chained_adds/100000", "layouts/apply_chained_adds/10000", target=15,
            note="linear: 10")
    t.ratio(13, "UiLayoutChanges::between of a 64,000-action menu and its reverse / of a 4,000-action one",
            "one menu", "layouts/between_reversed/64000", "layouts/between_reversed/4000", target=24,
            note="n log n: 21")

    bsize = "20 menus x 50 entries, a ribbon of 10 tabs x 8 groups x 10 actions"
    t.ratio(14, "UiLayoutBuilder::build / the same menus and ribbon built by hand from clones", bsize,
            "layouts/build", "layouts/bare_build", target=1.5,
            note="both make their clones; deleting what was built is outside the timing")

    table = t.markdown()
    print()
    print(table)
    print()
    print("Times are CPU time per unit of work, the least of the repetitions (thread round trips: wall-clock). "
          f"Host: {context.get('num_cpus', '?')} CPUs, load average "
          f"{', '.join(f'{x:.2f}' for x in context.get('load_avg', []))}.")
    if markdown:
        with open(markdown, "w") as f:
            f.write(table + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
