#!/usr/bin/env bash
# How long the news of a computer's turn takes to speak, against how long the turn takes, in each language.
# speech_timeline prints the news of scripted computer's turns at the flip time of 1 s, each with the moment it is
# told; each piece is spoken by espeak-ng into a file at Orca's default rate, and its length read from the file's
# header. A reader speaks the pieces one after another, each from the moment it is told or when the one before
# ends, whichever is later (speech-dispatcher queues them); the turn's news keeps up when the last piece before the
# hand-over ("Your turn.") ends by then. espeak-ng ends every piece with 0.3 s of silence, its pause after a
# sentence: a piece followed by another keeps it, the last one ends with its last sound.
# Orca's default rate, 50, is speech-dispatcher's 2, which its espeak-ng module (EspeakNormalRate 170, EspeakMaxRate
# 449) speaks at 170 + 2 % of 279, 176 words a minute.
# Usage: bench/speech_vs_time.sh [build folder]   (needs espeak-ng; prints a table)
set -euo pipefail
build=${1:-build}
timeline=$build/bench/speech_timeline
[ -x "$timeline" ] || { echo "missing $timeline: build with TESSEL_BENCH"; exit 1; }
command -v espeak-ng >/dev/null || { echo "missing espeak-ng: apt-get install espeak-ng"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# seconds <language> <words>: the spoken length, from the WAV header (frames / frames a second), and the silence
# at its end (samples below 1 % of full scale).
seconds() {
  espeak-ng -v "$1" -s 176 -w "$work/n.wav" "$2"
  python3 - "$work/n.wav" <<'PY'
import array, sys, wave
w = wave.open(sys.argv[1])
frames = w.getnframes()
samples = array.array("h", w.readframes(frames))
sound = max((i for i, v in enumerate(samples) if abs(v) > 327), default=0) + 1
print(f"{frames / w.getframerate():.3f} {(frames - sound) / w.getframerate():.3f}")
PY
}

# The languages the build ships, from its cache (translations/CMakeLists.txt lists them).
languages=$(sed -n 's/^TESSEL_LANGUAGES:INTERNAL=//p' "$build/CMakeCache.txt" | tr ';' ' ')
[ -n "$languages" ] || { echo "no TESSEL_LANGUAGES in $build/CMakeCache.txt"; exit 1; }

printf '%-8s %-8s %10s %12s %12s %8s\n' language turn "turn (s)" "spoken (s)" "ends at (s)" margin
for language in $languages; do
  LANGUAGE=$language QT_QPA_PLATFORM=offscreen "$timeline" 2>/dev/null >"$work/$language.tsv"
  for turn in set no-set longest; do
    end=0
    spoken=0
    duration=0
    silence=0
    while IFS=$'\t' read -r name ms words; do
      [ "$name" = "$turn" ] || continue
      at=$(awk -v ms="$ms" 'BEGIN { printf "%.3f", ms / 1000 }')
      # The hand-over ends the turn: it is the next turn's first news.
      if [ "$ms" -gt 0 ] && [ "$words" = "$(tail -1 < <(grep "^$turn	" "$work/$language.tsv") | cut -f3)" ]; then
        duration=$at
        break
      fi
      read -r length silence < <(seconds "$language" "$words")
      spoken=$(awk -v a="$spoken" -v b="$length" 'BEGIN { printf "%.3f", a + b }')
      end=$(awk -v e="$end" -v t="$at" -v l="$length" 'BEGIN { s = e > t ? e : t; printf "%.3f", s + l }')
    done <"$work/$language.tsv"
    end=$(awk -v e="$end" -v s="$silence" 'BEGIN { printf "%.3f", e - s }')
    margin=$(awk -v d="$duration" -v e="$end" 'BEGIN { printf "%+.2f", d - e }')
    printf '%-8s %-8s %10s %12s %12s %8s\n' "$language" "$turn" "$duration" "$spoken" "$end" "$margin"
  done
done
