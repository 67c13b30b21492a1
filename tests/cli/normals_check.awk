# Climatological normals of the CSV that `solanta export` writes, computed on their own to
# check `solanta normals`: per calendar month and element, the mean of the years' monthly
# values, where 80 % of the years of the period give one. A monthly mean is taken when at
# most 5 days, and at most 3 in a row, lack the value (a day the file does not hold lacks
# it); a monthly total or count of days only when every day has it.
#   awk -F, -v from=1991 -v to=2020 -f normals_check.awk export.csv
# prints "month,element,normal,years" lines, the normal with ten decimals or empty.
BEGIN {
  split("maxTemp minTemp meanTemp dryBulbTemp relativeHumidity sunshineHours wind precipitation rainDays " \
        "etoPan etoPenman etoRadiation etoLinacre etoHargreaves etoFao56", element, " ")
  elements = 15
  # 1 for a mean by the 3/5 rule, 0 for a total or a count of whole months.
  for (e = 1; e <= 7; e++) isMean[e] = 1
}
NR == 1 {
  for (i = 1; i <= NF; i++) column[$i] = i
  next
}
function length_of(m, y) {
  if (m == 2) return y % 4 == 0 ? 29 : 28
  return (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : 31
}
{
  d = $column["day"] + 0; m = $column["month"] + 0; y = $column["year"] + 0
  if (y < from || y > to) next
  for (e = 1; e <= elements; e++) {
    name = element[e]
    if (name == "meanTemp") {
      a = $column["maxTemp"]; b = $column["minTemp"]
      if (a == "" || b == "") continue
      v = (a + b) / 2
    } else if (name == "rainDays") {
      a = $column["precipitation"]
      if (a == "") continue
      v = (a + 0 >= 1) ? 1 : 0
    } else {
      v = $column[name]
      if (v == "") continue
      v = v + 0
    }
    sum[y, m, e] += v; count[y, m, e]++; held[y, m, e, d] = 1
  }
}
END {
  N = to - from + 1
  for (m = 1; m <= 12; m++) {
    for (e = 1; e <= elements; e++) {
      n = 0; total = 0
      for (y = from; y <= to; y++) {
        len = length_of(m, y); missing = 0; run = 0; longest = 0
        for (d = 1; d <= len; d++) {
          if ((y, m, e, d) in held) { run = 0 } else { missing++; run++; if (run > longest) longest = run }
        }
        if (isMean[e]) { ok = missing <= 5 && longest <= 3 } else { ok = missing == 0 }
        if (!ok) continue
        n++
        total += isMean[e] ? sum[y, m, e] / count[y, m, e] : sum[y, m, e]
      }
      if (n > 0 && 5 * n >= 4 * N) printf "%d,%s,%.10f,%d\n", m, element[e], total / n, n
      else printf "%d,%s,,%d\n", m, element[e], n
    }
  }
}
