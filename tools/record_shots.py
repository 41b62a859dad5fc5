#!/usr/bin/env python3
"""Records a level's pointer script from a list of shots and plays it headless.

    python3 tools/record_shots.py 1:1 30:2.3 40:1.8 [--out FILE] [--binary build/borrak]

Each shot is ANGLE:PULL: the launch direction in degrees above +x and the pull distance from the
slingshot centre (the bird is pulled the other way; a pull beyond the level's pull range, 2.3
unless the layout sets "birdSlingshotMaxDistance", counts as the full range). Put "--" before the
shots when one starts with a minus sign. A shot may go on with more fields, each after a colon:

    pX,Y   before the shot, a press at pixel (X, Y): a waiting bird or a prop of a list, a list's
           button; up to six, in order, 10 frames apart from 30 frames after the bird was called
    tN     N frames after the release, a tap at the call's place: the bird's skill
    sN     N frames after the release, a press on the prop-skill box's button (102, 38)

for example 10:1.7:p1008,494:p1008,427:s20 unfolds the prop list, puts its first prop on the
slingshot and fires the prop's skill 20 frames after the launch. The script
presses as tests/scenarios/scripts/README.md describes: the first bird is called at frame 10
(160 on a level with a camera introduction), each shot starts 90 frames after its bird was
called, and the next bird is called 20 frames after the flight has ended. The end of a flight is
found by replaying the level: the earliest press that brings the next bird to the slingshot.
After the last shot one more call ends the level (won, or lost when pigs are left).

Prints the outcome read from the save file (won, score), the birds used and the number of frames
after which the outcome is saved, and writes the script to --out when given.
"""
import argparse
import json
import math
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
W, H, LENS = 1072, 603, 5.0
CALL = (760, 585)


def expand(node):
    """An object with the template it names filled in: the template's name, transform and children,
    with the instance's own name, transform and added children over them (overrides of the
    template's inner objects are not read: the slingshot's places are never overridden)."""
    if "prefab" not in node:
        return node
    with open(os.path.join(ROOT, "assets", node["prefab"] + ".json")) as f:
        base = expand(json.load(f))
    out = dict(base)
    out.update({k: v for k, v in node.items() if k in ("name", "transform")})
    out["transform"] = dict(base.get("transform", {}), **node.get("transform", {}))
    out["children"] = base.get("children", []) + node.get("children", [])
    return out


def layout(area, level):
    with open(os.path.join(ROOT, "assets/Prefabs/Area/Area%d/Level%d.json" % (area, level))) as f:
        doc = json.load(f)
    sling = next(c for c in map(expand, doc["children"]) if c["name"] == "Slingshot")
    base = sling["transform"]["position"]
    pos = next(c for c in sling["children"] if c["name"] == "Position")
    pts = {c["name"]: c["transform"]["position"] for c in pos["children"]}
    centre = (base[0] + pts["CenterPosition"][0], base[1] + pts["CenterPosition"][1])
    anchor = (base[0] + pts["CameraCenterPosition"][0], base[1] + pts["CameraCenterPosition"][1])
    # The introduction's start is found under the slingshot's places, or named by the layout.
    fields = next((c.get("fields", {}) for c in doc.get("components", [])
                   if c.get("class") == "Level.Manager.LevelInitialManager"), {})
    return centre, anchor, "InitCameraPosition" in pts or "initCameraPosition" in fields


def pixel(world, anchor):
    k = H / (2 * LENS)
    return (round(W / 2 + (world[0] - anchor[0]) * k, 1), round(H / 2 + (world[1] - anchor[1]) * k, 1))


def press(events, frame, at):
    events.append({"frame": frame, "type": "move", "x": at[0], "y": at[1]})
    events.append({"frame": frame + 1, "type": "down", "x": at[0], "y": at[1], "button": 0})
    events.append({"frame": frame + 2, "type": "up", "x": at[0], "y": at[1], "button": 0})


def shot(events, frame, centre, anchor, angle, pull):
    """Grabs at `frame` + 2, drags in twelve steps, lets go six frames after; returns the release frame."""
    c = pixel(centre, anchor)
    a = math.radians(angle)
    end = pixel((centre[0] - pull * math.cos(a), centre[1] - pull * math.sin(a)), anchor)
    events.append({"frame": frame, "type": "move", "x": c[0], "y": c[1]})
    events.append({"frame": frame + 2, "type": "down", "x": c[0], "y": c[1], "button": 0})
    for i in range(1, 13):
        p = (round(c[0] + (end[0] - c[0]) * i / 12, 1), round(c[1] + (end[1] - c[1]) * i / 12, 1))
        events.append({"frame": frame + 2 + i, "type": "move", "x": p[0], "y": p[1]})
    events.append({"frame": frame + 20, "type": "up", "x": end[0], "y": end[1], "button": 0})
    return frame + 20


def write(events, path):
    events = sorted(events, key=lambda e: e["frame"])  # stable: a frame's events keep their order
    with open(path, "w") as f:
        f.write("[\n" + ",\n".join("  " + json.dumps(e, ensure_ascii=False)
                                  for e in events) + "\n]\n")


class Runner:
    def __init__(self, binary, area, level):
        self.binary, self.area, self.level = binary, area, level

    def run(self, events, frames):
        with tempfile.TemporaryDirectory() as home:
            script = os.path.join(home, "script.json")
            write(events, script)
            out = subprocess.run([self.binary, "--headless", "--dev", "--level", "%d:%d" % (self.area, self.level),
                                  "--frames", str(frames), "--input", script],
                                 env=dict(os.environ, XDG_DATA_HOME=home), capture_output=True, text=True)
            save = None
            try:
                with open(os.path.join(home, "Borrak/save.json")) as f:
                    for a in json.load(f)["allArea"]:
                        if a["id"] == self.area:
                            save = a["levelList"][self.level - 1]
            except (OSError, ValueError, KeyError):
                pass
            return out.stderr + out.stdout, save

    def fresh_bird_hits(self, log):
        """First damaging contacts of birds at full health: one per launched bird that hit something."""
        n = 0
        for m in re.finditer(r"\{Bird\} \S+?血量([\d.]+)\(([-+][\d.]+)\)", log):
            if abs(float(m.group(1)) - float(m.group(2)) - 100) < 0.05 and float(m.group(2)) < 0:
                n += 1
        return n

    def won(self, save):
        return bool(save and save.get("isSuccess"))


SKILL_BOX = (102, 38)


def bird_skills(log):
    return log.count("使用技能 Skill.Entity.Bird.")


def parse_shot(text):
    """ANGLE:PULL with its extra fields (see the help): (angle, pull, presses before, presses after)."""
    fields = text.split(":")
    if len(fields) < 2:
        raise ValueError("shot %r: expected ANGLE:PULL" % text)
    before, after = [], []
    for f in fields[2:]:
        if f[:1] == "p":
            x, y = (float(v) for v in f[1:].split(","))
            before.append((x, y))
        elif f[:1] in ("t", "s") and f[1:].isdigit():
            after.append((int(f[1:]), CALL if f[0] == "t" else SKILL_BOX))
        else:
            raise ValueError("shot %r: unknown field %r" % (text, f))
    if len(before) > 6:
        raise ValueError("shot %r: at most six presses before the shot" % text)
    return float(fields[0]), float(fields[1]), before, after


def record(runner, shots, centre, anchor, intro, verbose=False):
    events = []
    call = 160 if intro else 10
    for i, (angle, pull, before, after) in enumerate(shots):
        press(events, call, CALL)
        for j, at in enumerate(before):
            press(events, call + 30 + 10 * j, at)
        release = shot(events, call + 90, centre, anchor, angle, pull)
        for delay, at in sorted(after):
            press(events, release + delay, at)
        # The earliest call that brings the next bird: probe with a straight shot after it.
        def called(x):
            plain = list(events)
            press(plain, x, CALL)
            log, save = runner.run(plain, x + 800)
            if runner.won(save):  # no pig left: the call ended the level
                return True
            # A press that fires the flying bird's skill is a tap, not a call, even when the skill
            # ends the flight (the black bird's blast): the call comes after the flight.
            if bird_skills(log) > bird_skills(runner.run(events, x + 800)[0]):
                return False
            probe = list(plain)
            shot(probe, x + 90, centre, anchor, 0, 2.3)
            # A press that came too early is ignored, and the probe's grab then only calls the bird.
            return runner.fresh_bird_hits(runner.run(probe, x + 800)[0]) > runner.fresh_bird_hits(log)
        # The call comes after the shot's own taps: an earlier press would only fire the skill.
        lo = max([release + 1] + [release + delay + 3 for delay, _ in after])
        hi = release + 1500
        while lo < hi:
            mid = (lo + hi) // 2
            if called(mid):
                hi = mid
            else:
                lo = mid + 1
        if hi == release + 1500:
            # Nothing shows the end of the last flight when no bird is left: wait 400 frames.
            hi = release + 400
        call = hi + 20 - 1  # the call's press ("down") 20 frames after the earliest working one
        if verbose:
            print("shot %d (%g deg, pull %g): released at %d, next call at %d" % (i + 1, angle, pull, release,
                                                                                call + 1), file=sys.stderr)
    press(events, call, CALL)
    return events, call + 2


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("level")
    ap.add_argument("shots", nargs="+")
    ap.add_argument("--out")
    ap.add_argument("--binary", default=os.path.join(ROOT, "build/borrak"))
    ap.add_argument("-v", "--verbose", action="store_true")
    args = ap.parse_args()
    area, level = (int(x) for x in args.level.split(":"))
    try:
        shots = [parse_shot(s) for s in args.shots]
    except ValueError as e:
        ap.error(str(e))
    centre, anchor, intro = layout(area, level)
    runner = Runner(args.binary, area, level)
    events, last = record(runner, shots, centre, anchor, intro, args.verbose)
    # The frame count after which a win is in the save file.
    log, save = runner.run(events, last + 1200)
    won = runner.won(save)
    hi = last + 1200
    if won:
        lo = last
        while lo < hi:
            mid = (lo + hi) // 2
            if runner.won(runner.run(events, mid)[1]):
                hi = mid
            else:
                lo = mid + 1
    print("level %s: %s, score %s, %d birds, %s %d frames" % (
        args.level, "won" if won else "not won", save.get("maxScore") if save else None, len(shots),
        "outcome saved after" if won else "ran", hi))
    if args.out:
        write(events, args.out)


if __name__ == "__main__":
    main()
