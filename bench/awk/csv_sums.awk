# The sum of every reading column (2 to 9) of an import CSV, header skipped.
#   awk -F, -f csv_sums.awk century.csv
NR > 1 { for (i = 2; i <= 9; i++) sum[i] += $i }
END { for (i = 2; i <= 9; i++) printf "%d %.1f\n", i, sum[i] }
