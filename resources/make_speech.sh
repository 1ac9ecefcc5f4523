#!/bin/sh
# Makes the three spoken take-off call-outs of the sound set with espeak-ng and sox.
#
# The results are committed in resources/speech/; the build only copies them, so neither
# tool is needed to build the module. Run this again only to change a call-out:
#
#     resources/make_speech.sh            # writes resources/speech/NAME.wav
#     resources/make_speech.sh OUTDIR     # writes OUTDIR/NAME.wav instead
#
# Stored format: mono, 11025 Hz, 8-bit unsigned PCM (TPDF-dithered by sox), peaks at
# -4 dBFS. The voice is a male American voice, a little slow and low; everything up to
# the 5.5 kHz the rate allows is kept, since the final /s/ of "knots" lives up there.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/speech}
voice=${ACPX_SPEECH_VOICE:-en-us+m3}

for tool in espeak-ng sox; do
    command -v "$tool" >/dev/null 2>&1 || { echo "make_speech.sh: $tool is not installed" >&2; exit 1; }
done
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

# say NAME WORDS-PER-MINUTE TEXT
say() {
    espeak-ng -v "$voice" -s "$2" -p 35 -g 2 -w "$tmp/$1.wav" "$3"
    # Trim the synthesiser's leading and trailing silence, take out the rumble below
    # the voice, resample with a steep anti-alias filter, set the level, soften the
    # edges and keep a few milliseconds of lead-in so the call-out starts cleanly.
    sox -R -V1 "$tmp/$1.wav" -e floating-point -b 32 "$tmp/$1.trim.wav" \
        silence 1 0.005 0.3% reverse silence 1 0.005 0.3% reverse
    sox -R -V1 "$tmp/$1.trim.wav" -c 1 -r 11025 -b 8 -e unsigned-integer "$out/$1.wav" \
        highpass 150 rate -v 11025 norm -4 \
        fade t 0.01 -0 0.02 pad 0.02 0.04
    echo "$out/$1.wav: $(soxi -D "$out/$1.wav") s"
}

say V80KTS 150 "eighty knots"
say V1KTS 150 "vee one"
say VRKTS 150 "rotate"
