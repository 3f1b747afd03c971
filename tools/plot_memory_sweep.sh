#!/usr/bin/env bash
# Draws the memory sweep (tessel_soak --sweep) as a chart: the computer's share of the sets against the cards
# the user keeps in mind, one line per level, the 50 % line marked. Where Expert games did not end within the
# sweep's turn limit (most of a point's games) the chart shows a band instead of a line: the few sets taken
# there say nothing of a share.
#
# Usage: tools/plot_memory_sweep.sh [CSV] [SVG]   (docs/memory_sweep.csv and docs/memory_sweep.svg unless told)
# Needs gnuplot (Debian: sudo apt-get install gnuplot-nox).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
csv="${1:-$root/docs/memory_sweep.csv}"
svg="${2:-$root/docs/memory_sweep.svg}"

if ! command -v gnuplot > /dev/null; then
  echo "gnuplot is missing; on Debian: sudo apt-get install gnuplot-nox" >&2
  exit 1
fi
[ -r "$csv" ] || { echo "no sweep at $csv: make one with build/tools/soak/tessel_soak --sweep > $csv" >&2; exit 1; }

# Columns, as the sweep writes them: 1 level, 3 cards_in_mind, 4 games, 5 unfinished, 6 computer_share.
data="$(grep -v '^#' "$csv" | tail -n +2)"
# The largest memory at which most Expert games did not end, and the turn limit from the sweep's own header.
no_end="$(awk -F, '$1 == 3 && 2 * $5 > $4 { n = $3 } END { print n + 0 }' <<< "$data")"
cells="$(awk -F, '$1 == 3 { n = $3 } END { print n + 0 }' <<< "$data")"
turns="$(sed -n 's/.*--max-turns \([0-9]*\).*/\1/p' "$csv" | head -n 1)"

band=""
if [ "$no_end" -gt 0 ]; then
  band="set object 1 rect from 2, graph 0 to $no_end, graph 1 behind fillcolor rgb '#d95f02' fillstyle transparent solid 0.10 noborder
set label 1 \"Expert, up to $no_end cards in mind: hardly a game ends within ${turns:-the limit of} turns\" at 2.15, 4 left textcolor rgb '#a04000'"
fi

gnuplot <<GNUPLOT
set terminal svg size 760,500 font "DejaVu Sans,13" background rgb 'white'
set output "$svg"
set datafile separator comma
set logscale x 2
set xrange [2:${cells:-400}]
set yrange [0:100]
set xtics (2, 4, 8, 16, 32, 64, 128, 256, 400)
set ytics 0, 10, 100 format "%g %%"
set grid xtics ytics linecolor rgb '#dddddd'
set xlabel "cards you keep in mind (the last ones seen still on the board)"
set ylabel "computer's share of the sets"
set key below horizontal maxcols 2 width -4
$band
\$sweep << EOD
$data
EOD
# A point counts where most of its games ended.
share(level) = (\$1 == level && 2 * \$5 <= \$4) ? \$6 : NaN
plot \$sweep using 3:(share(1)) with linespoints pointtype 7 pointsize 0.6 linewidth 2 linecolor rgb '#1b9e77' title "Beginner (computer keeps 12 of 64)", \
     \$sweep using 3:(share(2)) with linespoints pointtype 5 pointsize 0.6 linewidth 2 linecolor rgb '#7570b3' title "Intermediate (75 of 225)", \
     \$sweep using 3:(share(3)) with linespoints pointtype 9 pointsize 0.8 linewidth 2 linecolor rgb '#d95f02' title "Expert (48 of 400)", \
     50 with lines dashtype 2 linecolor rgb '#555555' title "half the sets"
GNUPLOT
echo "wrote $svg"
