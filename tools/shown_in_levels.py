#!/usr/bin/env python3
"""Replays every level's recorded script in developer mode and tells what each level shows.

    python3 tools/shown_in_levels.py [--binary build/borrak] [--jobs 4] [--json FILE]

The levels are those of the area table (data/Sarvi/output/bird_birdarea.json); a level's scripts
are the files tests/scenarios/scripts/Area<A>Level<L>*.json. Each script is played headless with
--dev, with a save folder of its own, for 600 frames past its last event, and its log is searched
for the developer lines of:

- a launch, "发射鸟 <id> <name>", for each bird kind of assets/Prefabs/Bird;
- a skill use, "使用技能 <class> <name>", for each bird, pig, building and prop skill class;
- the yellow-medal strike, "黄奖牌飞镖打击";
- a buff start, "Buff开始 7 <name>", for buff 7.

Prints, for each of these, the scripts whose log has it, then the ones no level shows, and the
levels that have no script. Exits 0 whatever is missing: it reports, it doesn't judge.
"""
import argparse
import concurrent.futures
import glob
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = os.path.join(ROOT, "tests/scenarios/scripts")
AREAS = os.path.join(ROOT, "data/Sarvi/output/bird_birdarea.json")
SKILL_KINDS = ("Bird", "Pig", "Building", "Prop")
EXTRA_FRAMES = 600


def bird_kinds():
    """(label, log pattern) for each bird template: its id and name as the launch line gives them."""
    out = []
    for path in sorted(glob.glob(os.path.join(ROOT, "assets/Prefabs/Bird/*.json"))):
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
        for comp in doc.get("components", []):
            if comp.get("class", "").endswith("BirdEntity"):
                fields = comp.get("fields", {})
                bird_id, name = fields.get("id", 0), fields.get("name", "")
                out.append(("bird %s (%d)" % (name, bird_id), "发射鸟 %d %s" % (bird_id, name)))
    return out


def skill_classes():
    """(label, log pattern) for each skill class, read from its header's class declaration."""
    out = []
    for kind in SKILL_KINDS:
        for path in sorted(glob.glob(os.path.join(ROOT, "game/Scripts/Skill/Entity", kind, "*.h"))):
            with open(path, encoding="utf-8") as f:
                for cls in re.findall(r'ENGINE_CLASS\(\w+,\s*"([^"]+)"\)', f.read()):
                    out.append(("%s skill %s" % (kind.lower(), cls.rsplit(".", 1)[-1]), "使用技能 %s " % cls))
    return out


def wanted():
    return bird_kinds() + skill_classes() + [("yellow-medal strike", "黄奖牌飞镖打击"), ("buff 7", "Buff开始 7 ")]


def levels():
    with open(AREAS, encoding="utf-8") as f:
        return [(a["id"], n, a.get("available", True)) for a in json.load(f) for n in range(1, a["level_count"] + 1)]


def last_frame(script):
    with open(script, encoding="utf-8") as f:
        return max((e["frame"] for e in json.load(f)), default=0)


def play(binary, area, level, script):
    """The developer log of one replay (stdout and stderr together)."""
    frames = last_frame(script) + EXTRA_FRAMES
    with tempfile.TemporaryDirectory(prefix="borrak-shown-") as home:
        env = dict(os.environ, XDG_DATA_HOME=home)
        cmd = [binary, "--headless", "--dev", "--level", "%d:%d" % (area, level), "--frames", str(frames),
               "--input", script]
        run = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=900)
    return run.stdout.decode("utf-8", "replace"), run.returncode


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", default=os.path.join(ROOT, "build/borrak"))
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--json", help="also write {item: [scripts]} to this file")
    args = ap.parse_args()

    plays, unscripted = [], []
    for area, level, available in levels():
        scripts = sorted(glob.glob(os.path.join(SCRIPTS, "Area%dLevel%d*.json" % (area, level))))
        # Area1Level1*.json must not take Area1Level10's scripts.
        scripts = [s for s in scripts if not re.match(r"Area%dLevel%d\d" % (area, level), os.path.basename(s))]
        if not scripts:
            unscripted.append("%d:%d%s" % (area, level, "" if available else " (area not open)"))
        plays += [(area, level, s) for s in scripts]

    logs = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = {pool.submit(play, args.binary, a, l, s): os.path.basename(s) for a, l, s in plays}
        for fut in concurrent.futures.as_completed(futures):
            text, status = fut.result()
            if status != 0:
                print("warning: %s exited with %d" % (futures[fut], status), file=sys.stderr)
            logs[futures[fut]] = text

    shown = {}
    for label, pattern in wanted():
        shown[label] = sorted(name for name, text in logs.items() if pattern in text)
    width = max(len(label) for label in shown)
    for label, names in shown.items():
        print("%-*s  %s" % (width, label, ", ".join(n[:-5] for n in names) if names else "-"))
    missing = [label for label, names in shown.items() if not names]
    print("\nshown in no level (%d):" % len(missing))
    for label in missing:
        print("  " + label)
    if unscripted:
        print("\nlevels without a recorded script: " + ", ".join(unscripted))
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump({"shown": shown, "missing": missing, "unscripted": unscripted}, f, ensure_ascii=False,
                      indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
