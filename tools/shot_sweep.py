#!/usr/bin/env python3
"""Sweeps a level's first bird over the launch angles and tells which shots touch a target.

    python3 tools/shot_sweep.py [LEVEL ...] [--check] [--binary build/borrak] [--jobs N]

Without levels it sweeps every level of the areas that can be entered in the area table
(data/Sarvi/output/bird_birdarea.json). For each level it plays headless, from the slingshot with
the level's first bird, the full pull (the level's pull range) and the half pull at 0, 5, ... 45
degrees above level, one shot per run, pressing as tools/record_shots.py does. A shot touches when
a pig or a building loses health after the release while that bird flies (for ten seconds after
the release, bounces and the fall of what it hit included), beyond what the same level does by
itself in a run where the bird is called and never shot.

Prints one line per level and pull: the angles that touch, marked '#', the others '.'. With
--check it exits with 1 when on some level fewer than half of the full-pull shots or fewer than
half of the half-pull shots touch.
"""
import argparse
import concurrent.futures
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import record_shots  # noqa: E402

ANGLES = list(range(0, 50, 5))
FLIGHT = 600  # frames after the release that count as the bird's flight
DAMAGE = re.compile(r"\{(Pig|Building)\} \S+?血量[\d.]+\(-[\d.]+\)")


def entered_levels():
    with open(os.path.join(record_shots.ROOT, "data/Sarvi/output/bird_birdarea.json")) as f:
        areas = json.load(f)
    return [(a["id"], n) for a in areas if a.get("available") for n in range(1, a["level_count"] + 1)]


def pull_range(area, level):
    path = os.path.join(record_shots.ROOT, "assets/Prefabs/Area/Area%d/Level%d.json" % (area, level))
    with open(path) as f:
        doc = json.load(f)
    for c in doc.get("components", []):
        if c.get("class") == "Level.Manager.LevelInitialManager":
            return float(c.get("fields", {}).get("birdSlingshotMaxDistance", 2.3))
    return 2.3


def damage(log):
    return sorted(m.group(0) for m in DAMAGE.finditer(log))


def sweep_level(binary, area, level):
    """The touching angles of the full and the half pull: ({angle: bool}, {angle: bool})."""
    centre, anchor, intro = record_shots.layout(area, level)
    runner = record_shots.Runner(binary, area, level)
    call = 160 if intro else 10
    events = []
    record_shots.press(events, call, record_shots.CALL)
    release = call + 90 + 20
    baseline = damage(runner.run(events, release + FLIGHT)[0])
    full = pull_range(area, level)
    result = []
    for pull in (full, full / 2):
        hits = {}
        for angle in ANGLES:
            shot = list(events)
            record_shots.shot(shot, call + 90, centre, anchor, angle, pull)
            hits[angle] = damage(runner.run(shot, release + FLIGHT)[0]) != baseline
        result.append(hits)
    return result


def passes(hits):
    return 2 * sum(hits.values()) >= len(hits)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("levels", nargs="*", help="levels as AREA:LEVEL (every entered level when none)")
    ap.add_argument("--binary", default=os.path.join(record_shots.ROOT, "build/borrak"))
    ap.add_argument("--check", action="store_true", help="fail when a level has too few touching shots")
    ap.add_argument("--jobs", type=int, default=4)
    args = ap.parse_args()
    levels = [tuple(int(x) for x in s.split(":")) for s in args.levels] or entered_levels()
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = pool.map(lambda l: sweep_level(args.binary, *l), levels)
        for (area, level), (full, half) in zip(levels, results):
            for name, hits in (("full", full), ("half", half)):
                ok = passes(hits)
                print("level %d:%d %s pull: %s  %d of %d touch (angles %s)%s" % (
                    area, level, name, "".join("#" if hits[a] else "." for a in ANGLES), sum(hits.values()),
                    len(hits), ",".join(str(a) for a in ANGLES if hits[a]) or "none", "" if ok else "  TOO FEW"))
                if not ok:
                    failed.append("%d:%d %s" % (area, level, name))
    sys.stdout.flush()
    if args.check and failed:
        print("too few touching shots: " + ", ".join(failed), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
