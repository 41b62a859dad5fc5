#!/bin/bash
# Synthesises the game's sound effects and music loops with sox.
#   bash tools/gen_sounds.sh
# Effects: assets/Audio/Effect/<Name>.wav (16-bit, 22050 Hz, mono).
# Music:   assets/Audio/Music/<Name>.ogg (22050 Hz, mono, quiet loops).
# The character's own sounds: assets/Audio/Borrak/<Name>.wav (its spoken lines come from
# tools/gen_voices.py, in the line-type folders beside them).
# sox runs in repeatable mode (-R), so a rerun rewrites identical files.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
OUT="$(cd "$HERE/.." && pwd)/assets/Audio"
FX="$OUT/Effect"
MUSIC="$OUT/Music"
BORRAK="$OUT/Borrak"
mkdir -p "$FX" "$MUSIC" "$BORRAK"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

command -v sox >/dev/null || { echo "gen_sounds: sox is not installed (apt-get install sox libsox-fmt-all)" >&2; exit 1; }

RATE=22050
count=0

# syn FILE SECONDS SYNTH-ARGS... [-- EFFECTS...]: one synthesised clip, normalised to -3 dB.
syn() {
    local file="$1" len="$2"; shift 2
    local synth=() fx=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do synth+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    fx=("$@")
    sox -R -n -r $RATE -c 1 -b 16 "$file" synth "$len" "${synth[@]}" gain -6 "${fx[@]}" norm -3
}

# fx NAME SECONDS SYNTH-ARGS... [-- EFFECTS...]
fx() {
    local name="$1"; shift
    syn "$FX/$name.wav" "$@"
    count=$((count + 1))
}

# note FILE SECONDS WAVE FREQ [VOLUME]: a plucked-envelope note for jingles.
note() {
    local file="$1" len="$2" wave="$3" freq="$4" vol="${5:-0.8}"
    sox -R -n -r $RATE -c 1 -b 16 "$file" synth "$len" "$wave" "$freq" \
        fade t 0.005 "$len" "$(echo "$len * 0.6" | bc -l)" vol "$vol"
}

rest() { sox -R -n -r $RATE -c 1 -b 16 "$1" trim 0 "$2"; }

# cat_to OUT IN...: plays the inputs one after another.
cat_to() { local out="$1"; shift; sox -R "$@" "$out"; }

# -- launch, slingshot
fx Launch   0.45 pinknoise synth 0.45 sine mix 260-900 -- highpass 300 lowpass 3500 fade q 0.06 0.45 0.3
fx Stretch  0.55 sawtooth 70-130 synth 0.55 sine amod 18 -- lowpass 900 tremolo 22 60 fade 0.05 0.55 0.1
fx Dash     0.3 pinknoise synth 0.3 sine mix 500-1800 -- highpass 800 fade q 0.02 0.3 0.22

# -- hits on materials (three or two variants each)
i=0
for f in 190 230 160; do
    fx "Hit_Wood_$i" 0.14 sine $f synth 0.14 brownnoise mix -- bandpass $((f * 4)) 600h fade q 0.002 0.14 0.12
    i=$((i + 1))
done
i=0
for f in 90 110 75; do
    fx "Hit_Stone_$i" 0.2 brownnoise synth 0.2 sine mix $f -- lowpass 900 fade q 0.002 0.2 0.18
    i=$((i + 1))
done
i=0
for f in 2100 2600 3100; do
    fx "Hit_Glass_$i" 0.35 sine $f synth 0.35 sine mix $((f * 3 / 2)) synth 0.35 sine mix $((f * 9 / 4)) \
        -- fade q 0.001 0.35 0.33
    i=$((i + 1))
done
i=0
for f in 420 560; do
    fx "Hit_Metal_$i" 0.5 sine $f synth 0.5 sine mix $((f * 263 / 100)) synth 0.5 sine mix $((f * 427 / 100)) \
        -- fade q 0.001 0.5 0.48
    i=$((i + 1))
done

# -- breaking
fx Break_Wood  0.55 brownnoise synth 0.55 square amod 14 -- bandpass 900 1200h fade q 0.002 0.55 0.45
fx Break_Stone 0.75 brownnoise synth 0.75 brownnoise amod 9 -- lowpass 700 fade q 0.002 0.75 0.6
sox -R -n -r $RATE -c 1 -b 16 "$TMP/gl1.wav" synth 0.7 whitenoise gain -6 highpass 3000 fade q 0.001 0.7 0.65 vol 0.6
sox -R -n -r $RATE -c 1 -b 16 "$TMP/gl2.wav" synth 0.7 sine 2900 synth 0.7 sine mix 4300 fade q 0.001 0.7 0.6 delay 0.06
sox -R -n -r $RATE -c 1 -b 16 "$TMP/gl3.wav" synth 0.7 sine 3600 fade q 0.001 0.7 0.5 delay 0.15
sox -R -m "$TMP/gl1.wav" "$TMP/gl2.wav" "$TMP/gl3.wav" -b 16 "$FX/Break_Glass.wav" trim 0 0.8 norm -3
count=$((count + 1))

# -- pigs
fx PigHurt_0 0.22 square 420-260 -- lowpass 1400 tremolo 35 70 fade 0.01 0.22 0.08
fx PigHurt_1 0.26 square 480-300 -- lowpass 1200 tremolo 28 70 fade 0.01 0.26 0.1
fx PigDeath  0.7 square 520-110 synth 0.7 sine fmod 6 -- lowpass 1300 tremolo 12 40 fade 0.01 0.7 0.3
i=0
for f in 170 200 150; do
    note "$TMP/o1.wav" 0.12 sawtooth $f
    rest "$TMP/o2.wav" 0.06
    note "$TMP/o3.wav" 0.14 sawtooth $((f - 20))
    sox -R "$TMP/o1.wav" "$TMP/o2.wav" "$TMP/o3.wav" "$FX/PigOink_$i.wav" gain -6 lowpass 900 tremolo 30 80 norm -3
    count=$((count + 1))
    i=$((i + 1))
done

# -- birds
i=0
for f in 2400 2900 2100; do
    fx "BirdIdle_$i" 0.08 sine $f-$((f + 1300)) -- fade q 0.005 0.08 0.03 pad 0 0.05 repeat $((2 + i % 2))
    i=$((i + 1))
done
fx BirdHurt  0.28 square 1100-520 -- lowpass 2500 tremolo 40 60 fade 0.005 0.28 0.1
fx BirdSkill 0.4 sine 400-1600 synth 0.4 sine mix 800-3200 -- fade 0.01 0.4 0.15
fx Split   0.3 square 900-1500 synth 0.3 sine mix 1800-3000 -- lowpass 3500 fade q 0.005 0.3 0.12 pad 0 0.02 repeat 1
fx Spin    0.7 sawtooth 200-600 synth 0.7 sine amod 12 -- lowpass 1200 tremolo 14 80 fade 0.05 0.7 0.2
fx Inflate 0.5 sine 120-420 synth 0.5 sine mix 240-840 -- tremolo 9 50 fade 0.02 0.5 0.12

# -- projectiles and blasts
fx Boom    1.2 brownnoise synth 1.2 sine mix 55-30 -- lowpass 400 overdrive 10 fade q 0.002 1.2 1.05
fx Bubble  0.12 sine 300-1100 -- fade q 0.005 0.12 0.05 pad 0 0.03 repeat 1
fx Egg     0.16 sine 620-140 -- fade q 0.002 0.16 0.1
fx Strike  0.22 pinknoise synth 0.22 sine mix 140-60 -- lowpass 2000 fade q 0.001 0.22 0.2
fx Teleport 0.6 sine 300-2400 synth 0.6 sine fmod 9 -- phaser 0.6 0.66 3 0.6 2 -t fade 0.02 0.6 0.2

# -- interface
fx Click   0.04 sine 1300 -- fade q 0.001 0.04 0.035
note "$TMP/c1.wav" 0.07 square 988 0.5
note "$TMP/c2.wav" 0.22 square 1319 0.5
cat_to "$FX/Coin.wav" "$TMP/c1.wav" "$TMP/c2.wav"; sox -R "$FX/Coin.wav" "$TMP/coin.wav" norm -3; mv "$TMP/coin.wav" "$FX/Coin.wav"
count=$((count + 1))

# jingle FILE WAVE "freq:len freq:len ...": notes in a row (freq 0 = rest).
jingle() {
    local file="$1" wave="$2" spec="$3" parts=() k=0
    for nl in $spec; do
        local fq="${nl%%:*}" ln="${nl##*:}"
        if [ "$fq" = 0 ]; then rest "$TMP/j$k.wav" "$ln"; else note "$TMP/j$k.wav" "$ln" "$wave" "$fq"; fi
        parts+=("$TMP/j$k.wav"); k=$((k + 1))
    done
    sox -R "${parts[@]}" "$TMP/jingle.wav"
    sox -R "$TMP/jingle.wav" -b 16 "$file" gain -6 "${@:4}" norm -3
    count=$((count + 1))
}

jingle "$FX/Victory.wav"   triangle "523:0.12 659:0.12 784:0.12 1047:0.5"
jingle "$FX/Win_0.wav"     triangle "784:0.1 988:0.1 1175:0.3"
jingle "$FX/Win_1.wav"     square   "659:0.1 0:0.04 659:0.1 880:0.35" lowpass 3000
jingle "$FX/Lose_0.wav"    sawtooth "220:0.14 185:0.14 165:0.14 147:0.1 165:0.3" lowpass 1200 tremolo 8 40
jingle "$FX/Lose_1.wav"    square   "180:0.1 0:0.05 170:0.1 0:0.05 160:0.1 0:0.05 150:0.3" lowpass 900
jingle "$FX/Fail.wav"      sawtooth "392:0.25 370:0.25 349:0.25 330:0.7" lowpass 1100 tremolo 5 30
jingle "$FX/WaveStart.wav" square   "440:0.16 0:0.04 440:0.12 660:0.45" lowpass 2400
jingle "$FX/PropUse.wav"   sine     "880:0.06 1109:0.06 1319:0.06 1760:0.25"

# -- the character, knocked out: a wobbling whistle that falls away as it drops
syn "$BORRAK/Dying.wav" 1.3 sine 1100-180 synth 1.3 sine amod 7 synth 1.3 triangle mix 550-90 \
    -- tremolo 9 35 fade q 0.02 1.3 0.4
count=$((count + 1))

# -- music: quiet loops built from a bass line and a melody, mixed and encoded as ogg
# song FILE BPM "bass notes" "melody notes": notes as freq:beats, 0 = rest.
song() {
    local file="$1" bpm="$2" bass="$3" mel="$4" k=0 parts=()
    local beat; beat=$(echo "60 / $bpm" | bc -l)
    for nl in $bass; do
        local fq="${nl%%:*}" b="${nl##*:}" ln
        ln=$(echo "$beat * $b" | bc -l)
        if [ "$fq" = 0 ]; then rest "$TMP/b$k.wav" "$ln"; else note "$TMP/b$k.wav" "$ln" triangle "$fq" 0.7; fi
        parts+=("$TMP/b$k.wav"); k=$((k + 1))
    done
    sox -R "${parts[@]}" "$TMP/bass.wav"
    parts=(); k=0
    for nl in $mel; do
        local fq="${nl%%:*}" b="${nl##*:}" ln
        ln=$(echo "$beat * $b" | bc -l)
        if [ "$fq" = 0 ]; then rest "$TMP/m$k.wav" "$ln"; else note "$TMP/m$k.wav" "$ln" sine "$fq" 0.6; fi
        parts+=("$TMP/m$k.wav"); k=$((k + 1))
    done
    sox -R "${parts[@]}" "$TMP/mel.wav"
    sox -R -m "$TMP/bass.wav" "$TMP/mel.wav" -r $RATE -c 1 -C 2 "$file" norm -14
    count=$((count + 1))
}

# Title: 120 bpm, 24 beats = 12 s, C - Am - F - G.
song "$MUSIC/Title.ogg" 120 \
    "131:2 196:2 110:2 165:2 87:2 131:2 98:2 147:2 131:2 196:2 98:2 147:2" \
    "523:1 659:1 784:2 659:1 587:1 523:2 440:1 523:1 587:2 523:1 494:1 440:2 494:1 587:1 784:2 659:1 587:1 523:2"
# Level: 132 bpm, 24 beats, a lighter walking tune in F.
song "$MUSIC/Level.ogg" 132 \
    "87:1 131:1 87:1 131:1 117:1 175:1 117:1 175:1 131:1 196:1 131:1 196:1 87:1 131:1 98:1 147:1 87:1 131:1 117:1 175:1 131:1 196:1 87:2" \
    "698:0.5 0:0.5 880:1 1047:1 880:1 932:1 0:1 784:1 698:1 659:1 0:1 784:1 880:1 698:1 0:1 587:1 659:1 698:1 784:1 880:2 0:1 698:2 0:1"

echo "gen_sounds: wrote $count clips under $OUT"
