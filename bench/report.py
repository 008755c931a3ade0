#!/usr/bin/env python3
"""Prints the table of the benchmark run: each measured figure as a ratio
against its baseline from the same run, beside the target.

Usage: report.py BENCH_JSON MEMORY_JSON DATA_DIR [SCHEMA] [--markdown FILE]
"""

import json
import os
import re
import resource
import shutil
import statistics
import subprocess
import sys
import time


def load_benchmarks(path):
    """Median of the repetitions of every benchmark, by its plain name."""
    with open(path) as f:
        data = json.load(f)
    runs = {}
    for b in data["benchmarks"]:
        name = re.sub(r"/(iterations:\d+|real_time|repeats:\d+)", "", b.get("run_name", b["name"]))
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") != "median":
                continue
        elif name in runs and runs[name].get("run_type") == "aggregate":
            continue
        runs[name] = b
    return runs, data.get("context", {})


def seconds(b, real=False):
    unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b.get("time_unit", "ns")]
    return b["real_time" if real else "cpu_time"] * unit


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
    """CPU seconds of one xmllint run over every template file (median)."""
    if not schema or not os.path.exists(schema) or not shutil.which("xmllint"):
        return None, "not available"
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
    note = "all files valid" if failed == 0 else f"{failed} files fail the schema"
    return statistics.median(times), note


def fmt_time(s):
    if s is None:
        return "-"
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("us", 1e-6), ("ns", 1e-9)):
        if s >= scale:
            return f"{s / scale:.3g} {unit}"
    return f"{s / 1e-9:.3g} ns"


def main(argv):
    markdown = None
    if "--markdown" in argv:
        i = argv.index("--markdown")
        markdown = argv[i + 1]
        del argv[i:i + 2]
    bench_json, memory_json, data_dir = argv[1:4]
    schema = argv[4] if len(argv) > 4 else None

    runs, context = load_benchmarks(bench_json)
    memory = load_memory(memory_json)
    rows = []

    def counter(name, key, default=None):
        b = runs.get(name)
        return b.get(key, default) if b else default

    def ratio_row(item, what, size, measured, baseline, per=1, target=None, real=False, note=""):
        m, b = runs.get(measured), runs.get(baseline)
        if not m or not b:
            rows.append((item, what, size, "-", fmt_time(seconds(b, real) / per) if b else "-", "-",
                         f"<= {target}" if target else "-", "not measured", note or "not available yet"))
            return
        ms, bs = seconds(m, real) / per, seconds(b, real) / per
        ratio = ms / bs
        met = "-" if target is None else ("yes" if ratio <= target else "no")
        rows.append((item, what, size, fmt_time(ms), fmt_time(bs), f"{ratio:.2f}",
                     f"<= {target}" if target else "-", met, note))

    per_file = counter("templates/bare_pass", "bytes_per_file", 0)
    tsize = f"1,000 files of {per_file / 1000:.1f} KB, 4 templates x 6 parameters"
    ratio_row(1, "validateTemplates / bare QXmlStreamReader pass", tsize,
              "templates/validate", "templates/bare_pass", target=1.2)
    bare = runs.get("templates/bare_pass")
    lint, lint_note = time_xmllint(schema, os.path.join(data_dir, "templates"))
    if lint is not None and bare:
        rows.append((1, "xmllint --noout --schema / bare pass", tsize, fmt_time(lint), fmt_time(seconds(bare)),
                     f"{lint / seconds(bare):.2f}", "-", "-", f"one process for all files; {lint_note}"))
    else:
        rows.append((1, "xmllint --noout --schema / bare pass", tsize, "-", "-", "-", "-", "-", lint_note))
    ratio_row(2, "loadTemplate / bare pass", tsize, "templates/load", "templates/bare_pass", target=2)
    read = counter("pool/first_lookup", "bytes_read_per_first_lookup")
    pfile = counter("pool/first_lookup", "bytes_per_file")
    note = f"one lookup read {read:.0f} bytes; one file is {pfile:.0f} bytes" if read is not None else ""
    ratio_row(2, "getTemplate, first lookup through the map / bare pass of its file",
              "2,500 files (10,000 names), one name per file", "pool/first_lookup", "pool/bare_pass",
              per=2500, target=None, note=note)
    rep = runs.get("pool/repeat_lookup")
    ns = seconds(rep) / 10000 * 1e9 if rep else None
    ratio_row(2, "getTemplate, repeated lookup / bare QHash lookup", "10,000 names",
              "pool/repeat_lookup", "pool/bare_hash_lookup", per=10000,
              note=(f"{ns:.0f} ns per lookup; target under 100 ns: {'yes' if ns < 100 else 'no'}" if ns else ""))
    asize = "1 file, 10,000 actions, no icons"
    ratio_row(3, "ActionPool::load / bare pass with one QAction per element", asize,
              "actions/load", "actions/bare_pass", target=1.5)
    ratio_row(3, "ActionPool::save / bare QXmlStreamWriter of the same elements", asize,
              "actions/save", "actions/bare_write")
    ratio_row(3, "ActionPool::fromFolder / bare pass of every file", "100 files of 100 actions",
              "actions/from_folder", "actions/bare_folder_pass")
    ratio_row(4, "clone into a menu / plain QAction added to a menu, per clone", "10,000 actions",
              "clones/menu", "clones/bare_menu", per=10000)
    ratio_row(4, "one setRibbonText reaching every clone / QAction::setText, per clone", "1,000 clones",
              "clones/set_ribbon_text", "clones/bare_set_text", per=1000)
    ratio_row(5, "create and destroy Action / plain QAction, per object", "100,000 objects",
              "objects/action", "objects/bare_qaction", per=100000, target=1)
    qa, ac = memory.get("qaction"), memory.get("action")
    if qa and ac:
        r = ac["peak_bytes"] / qa["peak_bytes"]
        rows.append((5, "peak heap of live Action / plain QAction, per object", "100,000 objects",
                     f"{ac['bytes_per_object']:.0f} B", f"{qa['bytes_per_object']:.0f} B", f"{r:.2f}", "<= 1",
                     "yes" if r <= 1 else "no", "malloc bytes in use (mallinfo2), fresh process each"))
    else:
        rows.append((5, "peak heap of live Action / plain QAction", "100,000 objects", "-", "-", "-", "<= 1",
                     "not measured", "not available yet"))
    ratio_row(6, "post + invoke (escaper, host bracket) / bare std::deque loop calling execute",
              "1,000,000 commands", "commands/invoke", "commands/bare_deque", per=1000000, target=5)
    ratio_row(6, "CommandManager::command / bare QHash lookup", "10,000 names",
              "commands/manager_lookup", "commands/bare_hash_lookup", per=10000)
    ratio_row(7, "runOnMainThread round trip from a worker / bare blocking queued call", "1,000 round trips",
              "threads/run_on_main_thread", "threads/bare_blocking_call", per=1000, real=True)
    share = counter("threads/run_on_work_thread", "cpu_share")
    floor = counter("threads/bare_event_wait", "cpu_share")
    if share is not None:
        rows.append((7, "runOnWorkThread: waiting thread's CPU time / wait", "10 waits of 20 ms",
                     f"{share * 100:.1f} %", f"{floor * 100:.1f} %" if floor is not None else "-",
                     f"{share:.3f}", "< 0.05", "yes" if share < 0.05 else "no",
                     "baseline: an event loop that sleeps until the work ends"))
    else:
        rows.append((7, "runOnWorkThread: waiting thread's CPU time / wait", "10 waits of 20 ms", "-",
                     f"{floor * 100:.1f} %" if floor is not None else "-", "-", "< 0.05", "not measured",
                     "not available yet"))

    header = ("#", "measure", "size", "library", "baseline", "ratio", "target", "met", "note")
    lines = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    for row in rows:
        lines.append("| " + " | ".join(str(c) for c in row) + " |")
    table = "\n".join(lines)
    print()
    print(table)
    print()
    print(f"Times are CPU time per unit (median of the repetitions); thread hand-offs are wall-clock. "
          f"Host: {context.get('num_cpus', '?')} CPUs, load average "
          f"{', '.join(f'{x:.2f}' for x in context.get('load_avg', []))}.")
    if markdown:
        with open(markdown, "w") as f:
            f.write(table + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
