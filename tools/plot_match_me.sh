#!/usr/bin/env bash
# Draws the Match Me runs (tessel_soak --match-me) as a chart: above, the computer's memory against the game
# number, one line per simulated player (the mean over the runs) with its band from the 10th to the 90th
# percentile; below, the player's mean share of the sets with the 40-60 % band the level aims for.
#
# Usage: tools/plot_match_me.sh [CSV] [SVG]   (docs/match_me.csv and docs/match_me.svg unless told)
# Needs gnuplot (Debian: sudo apt-get install gnuplot-nox).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
csv="${1:-$root/docs/match_me.csv}"
svg="${2:-$root/docs/match_me.svg}"

if ! command -v gnuplot > /dev/null; then
  echo "gnuplot is missing; on Debian: sudo apt-get install gnuplot-nox" >&2
  exit 1
fi
[ -r "$csv" ] || { echo "no runs at $csv: make them with build/tools/soak/tessel_soak --match-me > $csv" >&2; exit 1; }

# Columns, as the tool writes them: 1 user, 2 game, 4 cards_mean, 5 cards_p10, 6 cards_p90, 7 share_mean.
data="$(grep -v '^#' "$csv" | tail -n +2)"
games="$(awk -F, '{ if ($2 > n) n = $2 } END { print n + 0 }' <<< "$data")"
runs="$(awk -F, 'NR == 1 { print $3 }' <<< "$data")"

gnuplot <<GNUPLOT
set terminal svg size 760,720 font "DejaVu Sans,13" background rgb 'white'
set output "$svg"
set datafile separator comma
\$runs << EOD
$data
EOD
users = "last2 last4 last7 last12 last24 best"
colours = "#a6761d #1b9e77 #d95f02 #7570b3 #e7298a #666666"
is(u) = strcol(1) eq u
set multiplot layout 2,1 margins 0.1, 0.97, 0.1, 0.97 spacing 0, 0.09
set xrange [1:$games]
set logscale x
set xtics (1, 2, 3, 5, 10, 20, 30, 50, 100)
set grid xtics ytics linecolor rgb '#dddddd'
unset key
set ylabel "cards the computer keeps in mind"
set yrange [0:68]
set ytics (2, 8, 16, 24, 32, 40, 48, 56, 64)
set format x ""
plot for [i=1:words(users)] \$runs using 2:(is(word(users, i)) ? \$5 : NaN):(is(word(users, i)) ? \$6 : NaN) \
       with filledcurves fillcolor rgb word(colours, i) fillstyle transparent solid 0.15 noborder notitle, \
     for [i=1:words(users)] \$runs using 2:(is(word(users, i)) ? \$4 : NaN) with lines linewidth 2 \
       linecolor rgb word(colours, i) title word(users, i)
set format x "%g"
set xlabel "game number ($runs runs of each player)"
set ylabel "player's mean share of the sets"
set yrange [0:100]
set ytics 0, 10, 100 format "%g %%"
set key at graph 0.5, graph 0.88 center center horizontal maxrows 1 samplen 2 width 1 \
    title "lines: the mean over the runs; bands above: 10th to 90th percentile" font ",12"
set object 1 rect from 1, 40 to $games, 60 behind fillcolor rgb '#f0f0f0' fillstyle solid noborder
plot for [i=1:words(users)] \$runs using 2:(is(word(users, i)) ? \$7 : NaN) with lines linewidth 2 \
       linecolor rgb word(colours, i) title word(users, i)
unset multiplot
GNUPLOT
echo "wrote $svg"
