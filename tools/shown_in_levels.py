#!/usr/bin/env python3
"""Replays every level's recorded script in developer mode and tells what each level shows.

    python3 tools/shown_in_levels.py [--binary build/borrak] [--jobs 4] [--json FILE] [--check]

The levels are those of the area table (data/Sarvi/output/bird_birdarea.json); a level's scripts
are the files tests/scenarios/scripts/Area<A>Level<L>*.json. Each script is played headless with
--dev, with a save folder of its own, for 600 frames past its last event, and its log is searched
for the developer lines of:

- a launch, "发射鸟 <id> <name>", for each bird kind of assets/Prefabs/Bird;
- a skill use, "使用技能 <class> <name>", for each bird, pig, building and prop skill class;
- the yellow-medal strike, "黄奖牌飞镖打击";
- a buff start, "Buff开始 7 <name>", for buff 7;
- the start of each character action that some table line reaches, "角色行动 <id> <title>", and
  of each character effect that such an action starts, "角色效果 <id> <title>".

An action is reached when a line of a line table (common_borraksay*.json) names it as its own
follow-up or as an answer's (behaviour type 2, the id in the action table), or when a line class
of its own (Entity/Say/<type>/BorrakSay<id>.cpp, with its line in the table) pushes it. An effect
is reached when a reached action's class (Entity/Handle/Data/BorrakHandle<id>.cpp, the id
written as the record names it) starts it, or when any other game code starts it by number, and
the effect table has it. Actions and effects that exist (a record or a class) but are reached by
none are listed as left out, not asked for.

Prints, for each of these, the scripts whose log has it, then the ones no level shows, and the
levels that have no script. Without --check it exits 0 whatever is missing: it reports. With
--check it exits 1 when something is shown in no level (each named) or a replay failed.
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
import unicodedata

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = os.path.join(ROOT, "tests/scenarios/scripts")
TABLES = os.path.join(ROOT, "data/Sarvi/output")
AREAS = os.path.join(TABLES, "bird_birdarea.json")
BORRAK = os.path.join(ROOT, "game/Scripts/Borrak")
HANDLE_TYPE = 2  # a line's follow-up that is an action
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


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def read_text(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def line_tables():
    """{type name as in the line classes' folders ("Select"): rows} for each line table."""
    out = {}
    for path in sorted(glob.glob(os.path.join(TABLES, "common_borraksay*.json"))):
        kind = os.path.basename(path)[len("common_borraksay"):-len(".json")]
        out[kind.capitalize()] = read_json(path)
    return out


def actions_reached(lines, action_ids):
    """The ids of the action table that a line, or a line's own class, leads to."""
    reached = set()
    for rows in lines.values():
        for row in rows:
            for prefix in ("", "option_a_", "option_b_"):
                if row.get(prefix + "next_behavior_type") == HANDLE_TYPE:
                    reached.add(row.get(prefix + "next_id"))
    for path in glob.glob(os.path.join(BORRAK, "Entity/Say/*/BorrakSay*.cpp")):
        kind = os.path.basename(os.path.dirname(path))
        line_id = re.match(r"BorrakSay(\d+)\.cpp$", os.path.basename(path))
        if not line_id or not any(r.get("id") == int(line_id.group(1)) for r in lines.get(kind, [])):
            continue
        for pair in re.findall(r"PushRandomAction\(\s*(\d+)\s*,\s*(\d+)\s*\)", read_text(path)):
            reached.update(int(n) for n in pair)
    return reached & set(action_ids)


def effects_reached(actions, effect_ids):
    """The ids of the effect table that a reached action, or other game code, starts by number."""
    start = re.compile(r"AddBorrakBuff\(\s*(\d+)")
    reached = set()
    data = os.path.join(BORRAK, "Entity/Handle/Data")
    for action in actions:
        # The class a record names: "BorrakHandle" + its id in plain decimal.
        path = os.path.join(data, "BorrakHandle%d.cpp" % action)
        if os.path.exists(path):
            reached.update(int(n) for n in start.findall(read_text(path)))
    for path in glob.glob(os.path.join(ROOT, "game/**/*.cpp"), recursive=True):
        if os.path.dirname(path) != data:
            reached.update(int(n) for n in start.findall(read_text(path)))
    return reached & set(effect_ids)


def borrak_items():
    """(wanted, left out): (label, log pattern) for each reached action and effect, and the labels
    of the actions and effects that exist (as a record or a class) but no table line reaches."""
    handles = {r["id"]: r.get("title", "") for r in read_json(os.path.join(TABLES, "common_borrakhandle.json"))}
    buffs = {r["id"]: r.get("title", "") for r in read_json(os.path.join(TABLES, "common_borrakbuff.json"))}

    def classes(folder, prefix):
        names = glob.glob(os.path.join(BORRAK, folder, prefix + "*.h"))
        return {m.group(1) for m in (re.match(prefix + r"(\d+)\.h$", os.path.basename(n)) for n in names) if m}

    actions = actions_reached(line_tables(), handles)
    effects = effects_reached(actions, buffs)
    wanted, left_out = [], []
    for kind, log, records, reached, known in (
            ("action", "角色行动", handles, actions, classes("Entity/Handle/Data", "BorrakHandle")),
            ("effect", "角色效果", buffs, effects, classes("Entity/Buff/Data", "BorrakBuff"))):
        for i in sorted(reached):
            wanted.append(("%s %d %s" % (kind, i, records[i]), "%s %d " % (log, i)))
        # A class's own spelling (000) names it; a record id written as the record names it.
        names = {str(i): str(i) for i in records if i not in reached}
        names.update({c: c for c in known if int(c) not in reached})
        left_out += ["%s %s" % (kind, n) for n in sorted(names, key=lambda n: (int(n), n))]
    return wanted, left_out


def wanted():
    return (bird_kinds() + skill_classes() + [("yellow-medal strike", "黄奖牌飞镖打击"), ("buff 7", "Buff开始 7 ")] +
            borrak_items()[0])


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


def columns(text):
    """The width of a text on a terminal: Chinese characters take two columns."""
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", default=os.path.join(ROOT, "build/borrak"))
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--json", help="also write {item: [scripts]} to this file")
    ap.add_argument("--check", action="store_true",
                    help="exit 1 when something is shown in no level's log, or a replay failed")
    args = ap.parse_args()

    plays, unscripted = [], []
    for area, level, available in levels():
        scripts = sorted(glob.glob(os.path.join(SCRIPTS, "Area%dLevel%d*.json" % (area, level))))
        # Area1Level1*.json must not take Area1Level10's scripts.
        scripts = [s for s in scripts if not re.match(r"Area%dLevel%d\d" % (area, level), os.path.basename(s))]
        if not scripts:
            unscripted.append("%d:%d%s" % (area, level, "" if available else " (area not open)"))
        plays += [(area, level, s) for s in scripts]

    logs, failed = {}, []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = {pool.submit(play, args.binary, a, l, s): os.path.basename(s) for a, l, s in plays}
        for fut in concurrent.futures.as_completed(futures):
            text, status = fut.result()
            if status != 0:
                print("warning: %s exited with %d" % (futures[fut], status), file=sys.stderr)
                failed.append(futures[fut])
            logs[futures[fut]] = text

    shown = {}
    for label, pattern in wanted():
        shown[label] = sorted(name for name, text in logs.items() if pattern in text)
    width = max(columns(label) for label in shown)
    for label, names in shown.items():
        pad = " " * (width - columns(label) + 2)
        print(label + pad + (", ".join(n[:-5] for n in names) if names else "-"))
    missing = [label for label, names in shown.items() if not names]
    print("\nshown in no level (%d):" % len(missing))
    for label in missing:
        print("  " + label)
    left_out = borrak_items()[1]
    print("\nreached by no table line, so not asked for: " + (", ".join(left_out) or "-"))
    if unscripted:
        print("\nlevels without a recorded script: " + ", ".join(unscripted))
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump({"shown": shown, "missing": missing, "unscripted": unscripted, "left_out": left_out}, f,
                      ensure_ascii=False, indent=1)
    if not args.check:
        return 0
    for label in missing:
        print("FAIL: %s is shown in no level's replay" % label, file=sys.stderr)
    for name in sorted(failed):
        print("FAIL: the replay of %s did not end cleanly" % name, file=sys.stderr)
    return 1 if missing or failed else 0


if __name__ == "__main__":
    sys.exit(main())
