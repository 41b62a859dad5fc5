#!/usr/bin/python3
"""Speaks every line of the character into assets/Audio/Borrak/<Type>/<sound name>.ogg.

    /usr/bin/python3 tools/gen_voices.py                    # every clip
    /usr/bin/python3 tools/gen_voices.py Normal/1001 Custom/1 --out /tmp/v   # some clips elsewhere
    /usr/bin/python3 tools/gen_voices.py --list             # clip, pinyin and text of every line

The lines come from the five line tables (data/Sarvi/output/common_borraksay*.json) and the few
lines the game makes in code (CUSTOM_LINES). A clip sits where the game looks for it: the line
type's folder, then the line's sound name (its id when the table leaves the name empty).

The Chinese text is turned into pinyin with tone digits, which espeak-ng's pinyin voice reads with
its tones: espeak-ng's plain Mandarin voice knows the reading of each character (shown by -X) but
says the tone digits as English numbers, so it is used only for the lookup. Its per-character
readings miss the context of a few characters: READINGS corrects those words, and the tone changes
of 不 and 一 are worked out here. sox then trims, levels and encodes the speech (mono 22050 Hz ogg)
in its repeatable mode, and espeak-ng has no chance in it, so a rerun writes the same bytes.

The custom lines without a sound name all share the clip Custom/1, which can't say each of their
texts: it is a short neutral chirp instead of speech.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
TABLES = os.path.join(ROOT, "data", "Sarvi", "output")
OUT = os.path.join(ROOT, "assets", "Audio", "Borrak")

# Line type names, as the game builds the folder, and the table each comes from.
TYPES = [("Normal", "common_borraksaynormal.json"), ("Effect", "common_borraksayeffect.json"),
         ("Select", "common_borraksayselect.json"), ("Option", "common_borraksayoption.json"),
         ("Fixed", "common_borraksayfixed.json")]

# Lines the game says from code with a sound name of their own: (sound name, text).
CUSTOM_LINES = [("150", "我说话")]
SHARED_CUSTOM_CLIP = "1"    # the sound name of every custom line made without one

# A line's "$" is a number put in when the level starts; the clip can't know it and says "几"
# ("a few") there, which reads naturally in every sentence that holds one.
NUMBER_WORD = "几"

# Words whose reading differs from the per-character default in these lines.
READINGS = {
    "只": "zhi1",            # the measure word, not "only"
    "地方": "di4 fang1",
    "欢迎": "huan1 ying2",
    "没中": "mei2 zhong4",
    "打中": "da3 zhong4",
    "不还": "bu4 huan2",
    "睡觉": "shui4 jiao4",
    "我得": "wo3 dei3",
    "单薄": "dan1 bo2",
    "数数": "shu3 shu3",
    "数不清": "shu3 bu4 qing1",
    "度假": "du4 jia4",
    "打不了": "da3 bu4 liao3",
    "当是": "dang4 shi4",
    "当我": "dang4 wo3",
    "这儿": "zher4",
}

PUNCTUATION = {"，": ",", "、": ",", "。": ".", "！": "!", "？": "?", "…": ",", "—": ",", "~": ".", "～": ".",
               "：": ",", "；": ",", ",": ",", ".": ".", "!": "!", "?": "?"}

VOICE = ["-v", "cmn-latn-pinyin", "-s", "170", "-p", "62"]
RATE = "22050"
QUALITY = "1"               # ogg quality: speech stays clear, a clip stays a few kilobytes a second


def fail(message):
    print("gen_voices: " + message, file=sys.stderr)
    sys.exit(1)


def is_hanzi(c):
    return "\u3400" <= c <= "\u9fff"


def lookup_readings(text):
    """Per-character pinyin from espeak-ng's Mandarin dictionary, one entry per Chinese character."""
    out = subprocess.run(["espeak-ng", "-v", "cmn", "-q", "-X", text], capture_output=True, check=True).stdout
    found = re.findall(r"^Replace: (\S+)\s+([a-z]+[1-5])\s*$", out.decode("utf-8", "replace"), re.M)
    chars = [c for c in text if is_hanzi(c)]
    if [c for c, _ in found] != chars:
        fail("espeak-ng has no reading for some characters of %r" % text)
    return [p for _, p in found]


def tone(syllable):
    return syllable[-1]


def apply_tone_sandhi(text, reading):
    """The tone changes of 不 and 一 before the next syllable, which the voice leaves to the text.

    不 is said bu2 before a fourth tone. 一 is said yi2 before a fourth tone (个 counts as one) and
    yi4 before the other tones, except as a number of its own: after 第, or before no syllable.
    """
    for i, c in enumerate(text):
        if c not in "不一" or i not in reading or not reading.get(i + 1):
            continue
        after = "4" if text[i + 1] == "个" else tone(reading[i + 1])
        if c == "不" and reading[i] == "bu4" and after == "4":
            reading[i] = "bu2"
        elif c == "一" and reading[i] == "yi1" and text[i - 1:i] != "第":
            reading[i] = "yi2" if after == "4" else "yi4"


def to_pinyin(text):
    """The text as tone-numbered pinyin syllables, with its pauses kept as ASCII punctuation."""
    text = text.replace("$", NUMBER_WORD)
    hanzi = [i for i, c in enumerate(text) if is_hanzi(c)]
    reading = dict(zip(hanzi, lookup_readings(text)))
    for word, syllables in READINGS.items():
        # A word may take fewer syllables than it has characters (这儿 is one): the rest say nothing.
        parts = syllables.split() + [""] * (len(word) - len(syllables.split()))
        for m in re.finditer(re.escape(word), text):
            for k, p in enumerate(parts):
                reading[m.start() + k] = p
    apply_tone_sandhi(text, reading)
    words = []
    for i, c in enumerate(text):
        if i in reading:
            if reading[i]:
                words.append(reading[i])
        elif c in PUNCTUATION:
            if words and words[-1][-1] not in ",.!?":
                words[-1] += PUNCTUATION[c]
        elif not c.isspace():
            fail("no reading for %r in %r" % (c, text))
    return " ".join(words)


def read_lines():
    """Every spoken clip as (clip name "Type/sound", text), in table order."""
    lines = []
    for type_name, file_name in TYPES:
        path = os.path.join(TABLES, file_name)
        try:
            with open(path, encoding="utf-8") as f:
                records = json.load(f)
        except (OSError, ValueError) as e:
            fail("%s: %s" % (path, e))
        if not isinstance(records, list):
            fail("%s: expected a list of line records" % path)
        for r in records:
            if not isinstance(r, dict) or not isinstance(r.get("id"), int) or not isinstance(r.get("content"), str):
                fail("%s: a record without an integer id and a text content: %r" % (path, r))
            sound = r.get("sound_name") or str(r["id"])
            if not re.fullmatch(r"[A-Za-z0-9_]+", sound):
                fail("%s: line %d: sound name %r is not a plain file name" % (path, r["id"], sound))
            lines.append(("%s/%s" % (type_name, sound), r["content"]))
    for sound, text in CUSTOM_LINES:
        lines.append(("Custom/" + sound, text))
    return lines


def sox(*args):
    # -R: repeatable (fixed seeds, no time stamps); -D: no dither.
    subprocess.run(["sox", "-R", "-D", *args], check=True)


def speak(text, dest, tmp):
    pinyin = to_pinyin(text)
    # The pinyin voice falls back to English for what it can't read as pinyin, and would say
    # "three" for a tone digit: its phonemes show such a switch as "(en)".
    phonemes = subprocess.run(["espeak-ng", *VOICE, "-q", "-x", pinyin], capture_output=True, check=True).stdout
    if b"(" in phonemes:
        fail("espeak-ng does not read %r as pinyin: %s" % (pinyin, phonemes.decode("utf-8", "replace").strip()))
    raw = os.path.join(tmp, "speech.wav")
    subprocess.run(["espeak-ng", *VOICE, "-w", raw, pinyin], check=True)
    # Trim the voice's silent lead-in and tail, then level it with the sound effects.
    sox(raw, "-r", RATE, "-c", "1", "-C", QUALITY, dest, "silence", "1", "0.02", "0.5%", "reverse", "silence", "1",
        "0.02", "0.5%", "reverse", "pad", "0.03", "0.06", "norm", "-3")


def chirp(dest):
    # Two soft rising notes: the character makes a sound without saying anything in particular.
    sox("-n", "-r", RATE, "-c", "1", "-C", QUALITY, dest, "synth", "0.16", "sine", "520-700", "synth", "0.16",
        "sine", "mix", "1040-1400", "fade", "q", "0.01", "0.16", "0.08", "pad", "0", "0.04", "repeat", "1", "norm",
        "-6")


def main():
    ap = argparse.ArgumentParser(description="Speaks the character's lines into ogg clips.")
    ap.add_argument("clips", nargs="*", help='only these clips, as "Type/sound name" (e.g. Normal/1001, Custom/1)')
    ap.add_argument("--out", default=OUT, help="folder that gets the line type folders (default: %(default)s)")
    ap.add_argument("--list", action="store_true", help="print each clip's name, pinyin and text, write nothing")
    args = ap.parse_args()

    for tool in ("espeak-ng", "sox"):
        if shutil.which(tool) is None:
            fail("%s is not installed (apt-get install espeak-ng sox libsox-fmt-all)" % tool)
    lines = read_lines()
    shared = "Custom/" + SHARED_CUSTOM_CLIP
    known = {name for name, _ in lines} | {shared}
    unknown = [c for c in args.clips if c not in known]
    if unknown:
        fail("no such clip: " + ", ".join(unknown))
    if args.list:
        for name, text in lines:
            print("%s\t%s\t%s" % (name, to_pinyin(text), text))
        return
    wanted = set(args.clips) or known

    with tempfile.TemporaryDirectory(prefix="gen_voices") as tmp:
        count = 0
        for name, text in lines + [(shared, None)]:
            if name not in wanted:
                continue
            dest = os.path.join(args.out, name + ".ogg")
            os.makedirs(os.path.dirname(dest), exist_ok=True)
            if text is None:
                chirp(dest)
            else:
                speak(text, dest, tmp)
            count += 1
    print("gen_voices: wrote %d clips under %s" % (count, args.out))


if __name__ == "__main__":
    main()
