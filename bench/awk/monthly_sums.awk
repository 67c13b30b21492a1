# The monthly sums behind the climate report and the water balance, over a station file:
# for each month of the year, the days counted and the sum of every value column (4 to 19).
#   awk -f monthly_sums.awk Century.agm
{
  month = $2 + 0
  days[month]++
  for (i = 4; i <= 19; i++) sum[month, i] += $i
}
END {
  for (month = 1; month <= 12; month++) {
    line = month " " days[month]
    for (i = 4; i <= 19; i++) line = line " " sprintf("%.1f", sum[month, i])
    print line
  }
}
