# The report pacing.sh and pacing_wayland.sh share: each face shown or covered, against its time in the turns'
# timeline, from the watcher's events of a round; sourced.
# shellcheck shell=bash

# Reads the watcher's events for one round and prints each against its time, from the second click (ms); appends
# each event's distance from its time to the file DISTANCES, one "ORDER NAME DISTANCE" a line.
report() {  # report EVENTS DISTANCES COL_A ROW_A COL_B ROW_B
  awk -v out="$2" -v a="$3 $4" -v b="$5 $6" '
    function show(order, name, what, at, nominal, gap,   d, off) {
      d = at - nominal
      off = d < 0 ? -d : d
      printf "  %-34s %9.1f ms   nominal %7.1f   off %+7.1f ms (seen within %.1f ms)%s\n", what, at, nominal, d, gap,
        (off > 17 ? "   OVER A FRAME" : "")
      print order, name, d >>out
    }
    $2 == "press" { presses[++np] = $1; pressgap[np] = $3; next }
    $2 == "shown" || $2 == "hidden" { n++; t[n] = $1; kind[n] = $2; cell[n] = $3 " " $4; gap[n] = $5; next }
    /^samples/ { samples = $0 }
    END {
      if (np < 2) { print "  fewer than two presses seen"; exit 1 }
      zero = presses[2]
      # The user s two cards, each shown at its press, hidden 1.7 s and 2.7 s after the second.
      for (i = 1; i <= n && !(kind[i] == "shown" && cell[i] == a); i++) {}
      if (i > n) { print "  the first card never showed"; exit 1 }
      show(1, "user_card_1_shown", "card " a " shown (click 1)", t[i] - zero, presses[1] - zero, gap[i])
      for (j = i; j <= n && !(kind[j] == "shown" && cell[j] == b); j++) {}
      if (j > n) { print "  the second card never showed"; exit 1 }
      show(2, "user_card_2_shown", "card " b " shown (click 2)", t[j] - zero, 0, gap[j])
      for (k = j; k <= n && !(kind[k] == "hidden" && cell[k] == a); k++) {}
      if (k <= n) show(3, "user_slot_1_hidden", "slot 1 hidden", t[k] - zero, 1700, gap[k])
      for (m = j; m <= n && !(kind[m] == "hidden" && cell[m] == b); m++) {}
      if (m <= n) show(4, "user_slot_2_hidden", "slot 2 hidden", t[m] - zero, 2700, gap[m])
      last = (k > m ? k : m)
      # Then the computer s turn: the next two faces to appear, and their vanishing.
      c = 0
      for (q = last + 1; q <= n && c < 2; q++) if (kind[q] == "shown") { c++; pc[c] = q }
      if (c == 0) print "  no computer turn followed (the two cards were a set)"
      for (s = 1; s <= c; s++) {
        show(4 + s, "computer_card_" s "_shown", "computer card " cell[pc[s]] " shown", t[pc[s]] - zero,
             3700 + 600 * s, gap[pc[s]])
      }
      for (s = 1; s <= c; s++) {
        for (h = pc[s] + 1; h <= n && !(kind[h] == "hidden" && cell[h] == cell[pc[s]]); h++) {}
        if (h <= n) show(6 + s, "computer_slot_" s "_hidden", "computer slot " s " hidden", t[h] - zero,
                         3700 + 2900 + 1000 * (s - 1), gap[h])
      }
      printf "  the second click was seen within %.1f ms; %s\n", pressgap[2], samples
    }' "$1"
}

# Each event over the rounds: the median distance from its time and the largest.
summary() {  # summary DISTANCES
  sort -k1,1n -k3,3g "$1" | awk '
    function flush(   med, k) {
      if (n == 0) return
      med = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
      printf "  %-24s %3d   %+8.1f   %+8.1f   %5.2f%s\n", name, n, med, (-v[1] > v[n] ? v[1] : v[n]),
        (med < 0 ? -med : med) / 17, ((med > 17 || med < -17) ? "   median over a frame" : "")
      if ((med < 0 ? -med : med) > worst_median) worst_median = (med < 0 ? -med : med)
      for (k = 1; k <= n; k++) if ((v[k] < 0 ? -v[k] : v[k]) > 17) over++
      n = 0
    }
    $1 != order { flush(); order = $1; name = $2 }
    { v[++n] = $3; total++ }
    END {
      flush()
      printf "largest median distance: %.1f ms = %.2f frames of 17 ms; %d of %d events more than a frame off\n",
        worst_median, worst_median / 17, over, total
    }'
}
