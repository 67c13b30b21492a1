# The two passes of the report screens, written plainly: the monthly sums of the climate
# report, then the rain and ETo of each month of each year for the water balance.
#   awk -f screens.awk Century.agm Century.agm
FNR == NR { m = $2 + 0; d[m]++
  s4[m] += $4; s5[m] += $5; s6[m] += $6; s7[m] += $7; s8[m] += $8; s9[m] += $9; s10[m] += $10
  s11[m] += $11; s13[m] += $13; s15[m] += $15; s16[m] += $16; s17[m] += $17; s18[m] += $18; s19[m] += $19
  next }
{ k = $3 * 100 + $2; rain[k] += $9; eto[k] += $16 }
END { for (m = 1; m <= 12; m++) printf "%d %d %.1f %.1f %.1f\n", m, d[m], s4[m] / d[m], s9[m] / 100, s16[m] / 100
  for (k in rain) { n++; tr += rain[k]; te += eto[k] }
  printf "months %d rain %.1f eto %.1f\n", n, tr, te }
