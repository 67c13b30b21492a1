#!/usr/bin/env python3
"""Every real INMET file of ../shared/data/inmet imported by the program and checked, day by
day, against this script's own reading of the raw file: rain, extremes, bulbs, sunshine, wind.

Usage: check_real_archive.py SOLANTA DATA_DIR
Exits 77 (skipped) when DATA_DIR is absent, 1 on any disagreement. The reading here is written
apart from the importer (its own column matching, its own day rules from the documented layouts)
so that a fault in one is not copied into the other.
"""
import csv
import datetime
import math
import os
import re
import subprocess
import sys
import tempfile
import unicodedata

MISSING = float("nan")


def plain(text):
    text = unicodedata.normalize("NFKD", text)
    return "".join(c for c in text if not unicodedata.combining(c)).upper()


def number(cell):
    cell = cell.strip().replace(",", ".")
    if cell == "" or cell.lower() == "null":
        return MISSING
    value = float(cell)
    return MISSING if value == -9999 else value


def decode(raw):
    try:
        return raw.decode("utf-8")
    except UnicodeDecodeError:
        return raw.decode("latin-1")


# --- the columns, by this script's own words ------------------------------------------------
def kind_of(name):
    n = plain(name).replace("?", "A")
    squashed = n.replace(" ", "")
    extreme = any(w in n for w in ("MAX", "MIN"))
    if n.startswith("DATA"):
        return "date"
    if n.startswith("HORA"):
        return "hour"
    if "PRECIPITA" in n:
        return "rain"
    if "BULBOSECO" in squashed:
        return "dry"
    if "BULBOUMIDO" in squashed:
        return "wet"
    if "ORVALHO" in n:
        return None if extreme else "dew"
    if "TEMPMAXIMA" in squashed or ("TEMPERATURA" in n and "MAXIMA" in n and "HORA" not in n):
        return "max"
    if "TEMPMINIMA" in squashed or ("TEMPERATURA" in n and "MINIMA" in n and "HORA" not in n):
        return "min"
    if "MAXIMANAHORA" in squashed or "MAX.NAHORA" in squashed:
        return "max" if "TEMP" in n else None
    if "MINIMANAHORA" in squashed or "MIN.NAHORA" in squashed:
        return "min" if "TEMP" in n else None
    if ("TEMPCOMPMEDIA" in squashed) or ("TEMPERATURA" in n and "MEDIA" in n and not extreme):
        return "mean"
    if ("UMIDADERELATIVA" in squashed) and not extreme:
        return "meanhum" if "MEDIA" in n else "hum"
    if "VELOCIDADE" in n and "VENTO" in n and "RAJADA" not in n and not extreme:
        return "meanwind" if "MEDIA" in n else "wind"
    if "RADIACAO" in n:
        return "rad"
    if "INSOLACAO" in n:
        return "sun"
    return None


class RawFile:
    def __init__(self, path):
        lines = decode(open(path, "rb").read()).replace("\r\n", "\n").split("\n")
        self.text = lines[0].startswith("-----")
        at = next(i for i, l in enumerate(lines) if l.count(";") >= 2 and
                  (plain(l.split(";")[0]).startswith("DATA") or plain(l).startswith("ESTACAO;DATA")))
        names = lines[at].replace("VelocidadeVentoInsolacao", "VelocidadeVento;Insolacao").split(";")
        if names[-1].strip() == "":
            names.pop()
        self.col = {}
        for i, name in enumerate(names):
            k = kind_of(name)
            if k and k not in self.col:
                self.col[k] = i
        self.lat = self.lon = None
        for l in lines[:at]:
            key = plain(l.split(":")[0]).strip()
            value = l.split(":", 1)[1].strip().strip(";") if ":" in l else ""
            if key.startswith("LATITUDE"):
                self.lat = number(value)
            if key.startswith("LONGITUDE"):
                self.lon = number(value)
        self.rows = {}
        for l in lines[at + 1:]:
            cells = l.split(";")
            if len(cells) < len(names):
                continue  # the "</pre>" of a saved page, a row cut short
            date = self.date(cells[self.col["date"]])
            hour = int(cells[self.col["hour"]].strip()[:2]) if "hour" in self.col else -1
            self.rows[(date, hour)] = {k: number(cells[i]) for k, i in self.col.items() if k not in ("date", "hour")}
        hours = {h for (_, h) in self.rows}
        dates = {d for (d, _) in self.rows}
        if "hour" not in self.col:
            self.layout = "daily"
        elif len(self.rows) > 4 * len(dates):
            self.layout = "hourly"
        else:
            self.layout = "text" if self.text else "synoptic"
        self.hours = hours

    @staticmethod
    def date(cell):
        cell = cell.strip()
        if "/" in cell and len(cell.split("/")[0]) == 2:
            d, m, y = cell.split("/")
        else:
            y, m, d = cell.replace("/", "-").split("-")
        return datetime.date(int(y), int(m), int(d))


# --- the conversions an operator's typed day needs -------------------------------------------
def es(t):
    return 4.5812267 * math.exp(17.269 * t / (237.3 + t))


def wet_bulb(dry, ea):
    if math.isnan(dry) or math.isnan(ea):
        return MISSING
    if ea >= es(dry):
        return dry
    lo, hi = min(-60.0, dry), dry
    for _ in range(60):
        mid = (lo + hi) / 2
        if es(mid) - 0.584 * (dry - mid) < ea:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def typed_wind(speed):
    return speed * 4.87 / math.log(67.8 * 10 - 5.42) * 86.4 / 1.15


def sky(date, lat):
    """Ra (MJ/m2/day) and N (h) as the daily computation takes them."""
    leap = date.year % 4 == 0
    before = [0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334]
    j = date.day + before[date.month - 1] + (1 if leap and date.month > 2 else 0)
    g = (j - 1) * 6.2831853 / 365
    dec = (0.006918 - 0.399912 * math.cos(g) + 0.070257 * math.sin(g) - 0.006758 * math.cos(2 * g) +
           0.000907 * math.sin(2 * g) - 0.002697 * math.cos(3 * g) + 0.00148 * math.sin(3 * g))
    phi = lat / 57.2957795
    c = -math.tan(phi) * math.tan(dec)
    ws = 0.0
    while True:
        ws += 0.001
        if math.cos(ws) <= c or ws > math.pi:
            break
    n = 2 * ws * 57.2957795 / 15
    e = (1.00011 + 0.034221 * math.cos(g) + 0.00128 * math.sin(g) + 0.000719 * math.cos(2 * g) +
         0.000077 * math.sin(2 * g))
    ra = 37.6 * e * (ws * math.sin(phi) * math.sin(dec) + math.cos(phi) * math.cos(dec) * math.sin(ws))
    return ra, n


def sunshine_of(kj, date, lat, a=0.25, b=0.5):
    if math.isnan(kj):
        return MISSING
    ra, n = sky(date, lat)
    return min(max(((max(kj, 0) / 1000) / ra - a) / b * n, 0.0), n)


def hour_ra_kj(date, utc_start, lat, lon):
    """Extraterrestrial radiation of the hour from utc_start, kJ/m2 (FAO-56 eqs. 28-33)."""
    j = date.timetuple().tm_yday
    dr = 1 + 0.033 * math.cos(2 * math.pi / 365 * j)
    dec = 0.409 * math.sin(2 * math.pi / 365 * j - 1.39)
    b = 2 * math.pi * (j - 81) / 364
    sc = 0.1645 * math.sin(2 * b) - 0.1255 * math.cos(b) - 0.025 * math.sin(b)
    phi = math.radians(lat)
    ws = math.acos(max(-1, min(1, -math.tan(phi) * math.tan(dec))))
    w = math.pi / 12 * (utc_start + 0.5 + lon / 15 + sc - 12)
    w = math.remainder(w, 2 * math.pi)
    w1, w2 = max(-ws, min(ws, w - math.pi / 24)), max(-ws, min(ws, w + math.pi / 24))
    if w2 <= w1:
        return 0.0
    return 12 * 60 / math.pi * 0.0820 * dr * ((w2 - w1) * math.sin(phi) * math.sin(dec) +
                                              math.cos(phi) * math.cos(dec) * (math.sin(w2) - math.sin(w1))) * 1000


# --- the days each layout makes -------------------------------------------------------------
READINGS = ["dry", "wet", "max", "min", "sun", "rain", "wind"]


def day_of(raw, date, hour_of_bulbs=12):
    get = lambda h, k: raw.rows.get((date, h), {}).get(k, MISSING)
    d = dict.fromkeys(READINGS, MISSING)
    if raw.layout == "daily":
        row = raw.rows.get((date, -1), {})
        g = lambda k: row.get(k, MISSING)
        d["dry"] = g("mean") if "mean" in raw.col else g("dry")
        d["wet"] = wet_bulb(d["dry"], g("meanhum") / 100 * es(d["dry"])) if "meanhum" in raw.col else MISSING
        d["max"], d["min"], d["sun"], d["rain"] = g("max"), g("min"), g("sun"), g("rain")
        speed = g("meanwind") if "meanwind" in raw.col else g("wind")
        d["wind"] = typed_wind(speed)
        return d
    if raw.layout in ("text", "synoptic"):
        first = lambda k: next((get(h, k) for h in (0, 12, 18) if not math.isnan(get(h, k))), MISSING)
        if "dry" in raw.col:
            d["dry"] = get(hour_of_bulbs, "dry")
            if "wet" in raw.col:
                d["wet"] = get(hour_of_bulbs, "wet")
            elif "dew" in raw.col:
                d["wet"] = wet_bulb(d["dry"], es(get(hour_of_bulbs, "dew")))
            elif "hum" in raw.col:
                d["wet"] = wet_bulb(d["dry"], get(hour_of_bulbs, "hum") / 100 * es(d["dry"]))
        elif "mean" in raw.col:
            d["dry"] = first("mean")
            d["wet"] = wet_bulb(d["dry"], first("meanhum") / 100 * es(d["dry"]))
        d["max"], d["min"], d["sun"] = get(0, "max"), get(12, "min"), get(0, "sun")
        if raw.layout == "text":
            d["rain"] = get(12, "rain")
        else:
            before = date - datetime.timedelta(days=1)
            evening = raw.rows.get((before, 18), {}).get("rain", MISSING)
            d["rain"] = evening + get(0, "rain") + get(12, "rain")
        if "meanwind" in raw.col:
            d["wind"] = typed_wind(first("meanwind"))
        elif "wind" in raw.col:
            d["wind"] = typed_wind(sum(get(h, "wind") for h in (0, 12, 18)) / 3)
        return d
    # Hourly: the local day, UTC-3; local hour L is UTC hour L + 3 of the date (of the next
    # date from 21 local on).
    hours = []
    for local in range(24):
        utc = datetime.datetime(date.year, date.month, date.day, local) + datetime.timedelta(hours=3)
        hours.append(raw.rows.get((utc.date(), utc.hour)))
    present = sum(h is not None for h in hours)
    vals = lambda k: [h.get(k, MISSING) if h else MISSING for h in hours]
    have = lambda k: [v for v in vals(k) if not math.isnan(v)]
    if "max" in raw.col and len(have("max")) >= 18:
        d["max"] = max(have("max"))
    if "min" in raw.col and len(have("min")) >= 18:
        d["min"] = min(have("min"))
    if "rain" in raw.col:
        d["rain"] = sum(vals("rain"))
    noon = hours[9]
    if "dry" in raw.col and noon:
        d["dry"] = noon.get("dry", MISSING)
        if "dew" in raw.col:
            d["wet"] = wet_bulb(d["dry"], es(noon.get("dew", MISSING)))
        elif "hum" in raw.col:
            d["wet"] = wet_bulb(d["dry"], noon.get("hum", MISSING) / 100 * es(d["dry"]))
    wk = "wind" if "wind" in raw.col else "meanwind"
    if wk in raw.col and len(have(wk)) >= 18:
        d["wind"] = typed_wind(sum(have(wk)) / len(have(wk)))
    if "rad" in raw.col and present >= 18:
        total = 0.0
        for local, v in enumerate(vals("rad")):
            utc = local + 3
            if math.isnan(v):
                low = min(hour_ra_kj(date, utc - 1, raw.lat, raw.lon), hour_ra_kj(date, utc, raw.lat, raw.lon))
                if low <= 100:
                    continue
                total = MISSING
                break
            total += max(v, 0)
        d["sun"] = sunshine_of(total, date, raw.lat)
    return d


# --- the program's import and the comparison ------------------------------------------------
def imported(solanta, paths, workdir):
    run = lambda *args: subprocess.run([solanta, *args], cwd=workdir, capture_output=True, text=True)
    run("config", "--from", paths[0])
    result = run("import", "Posto", *paths, "--from", "inmet", "--fill-gaps", "--implausible", "missing")
    if result.returncode != 0:
        return result, {}
    days = {}
    rows = list(csv.reader(run("export", "Posto", "--typed").stdout.splitlines()))[1:]
    for r in rows:
        date = datetime.date.fromisoformat(r[0])
        vals = [float(x) if x != "" else MISSING for x in r[1:]]
        days[date] = dict(zip(["dry", "wet", "max", "min", "sun", "rain", "pan", "wind"], vals))
    return result, days


TOLERANCE = {"sun": 2e-3}


def compare(solanta, paths, lines):
    raws = [RawFile(p) for p in paths]
    with tempfile.TemporaryDirectory() as workdir:
        result, days = imported(solanta, paths, workdir)
    name = os.path.basename(paths[0]) + (f" (+{len(paths) - 1})" if len(paths) > 1 else "")
    if result.returncode != 0:
        lines.append(f"{name}: refused: {result.stderr.strip()}")
        return 1, None
    raw = raws[0]
    merged = RawFile.__new__(RawFile)
    merged.__dict__.update(raw.__dict__)
    merged.rows = {}
    for r in raws:
        merged.rows.update(r.rows)
    # The readings --implausible missing left out, as standard error names them.
    names = {"bulbo seco": "dry", "bulbo úmido": "wet", "temperatura máxima": "max", "temperatura mínima": "min",
             "insolação": "sun", "precipitação": "rain", "vento": "wind"}
    refused = set()
    for m in re.finditer(r"\(dia (\d+)/(\d+)/(\d+)\), ([^:]+):", result.stderr):
        if m.group(4) in names:
            refused.add((datetime.date(int(m.group(3)), int(m.group(2)), int(m.group(1))), names[m.group(4)]))
    faults = 0
    withValue = dict.fromkeys(READINGS, 0)
    implausible = dict.fromkeys(READINGS, 0)
    for date, stored in sorted(days.items()):
        expected = day_of(merged, date)
        for k in READINGS:
            e, s = expected[k], stored[k]
            if not math.isnan(s):
                withValue[k] += 1
            if math.isnan(e) and math.isnan(s):
                continue
            if math.isnan(s) and not math.isnan(e) and (date, k) in refused:
                implausible[k] += 1  # blanked by --implausible missing, as standard error says
                continue
            if math.isnan(e) or abs(e - s) > TOLERANCE.get(k, 1e-6) * max(1, abs(e)):
                faults += 1
                if faults <= 5:
                    lines.append(f"  {name} {date} {k}: stored {s}, the file gives {e}")
    counts = " ".join(f"{k}={withValue[k]}" for k in READINGS)
    blank = " ".join(f"{k}={v}" for k, v in implausible.items() if v)
    lines.append(f"{name}: {raw.layout}, {len(days)} days; days with a value: {counts}; disagreements: {faults}"
                 + (f"; blanked as implausible: {blank}" if blank else ""))
    return faults, days


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    solanta, data = os.path.abspath(sys.argv[1]), sys.argv[2]
    if not os.path.isdir(data):
        print(f"skipped: {data} is absent (the real INMET files live beside the repository, not in it)")
        return 77
    files = [
        ["text/83004.txt"], ["text/barreiras_83236.txt"], ["text/bom_jesus_do_piaui.txt"],
        ["csv/dados_83587_D_1990-01-01_2020-12-31.csv"], ["csv/dados_A608_D_2006-09-21_2023-09-28.csv"],
        ["csv/meteo_poa_h_96-22.csv"], ["csv/dados_A801_H_2023-01-01_2024-12-31.csv"],
        ["csv/dados_A801_H_2024-04-01_2024-05-31_chuva.csv"],
        ["automatic/INMET_S_PR_A807_CURITIBA_01-01-2018_A_31-12-2018.CSV",
         "automatic/INMET_S_PR_A807_CURITIBA_01-01-2019_A_31-12-2019.CSV",
         "automatic/INMET_S_PR_A807_CURITIBA_01-01-2020_A_31-12-2020.CSV"],
        ["automatic/INMET_NE_PE_A307_PETROLINA_01-01-2020_A_31-12-2020.CSV"],
        ["pair/dados_82983_D_2003-01-01_2025-06-30.csv"], ["pair/dados_82983_H_2003-01-01_2025-06-30.csv"],
    ]
    lines, faults, stored = [], 0, {}
    for group in files:
        paths = [os.path.join(data, f) for f in group]
        if not all(os.path.exists(p) for p in paths):
            lines.append(f"{group[0]}: absent, passed over")
            continue
        n, days = compare(solanta, paths, lines)
        faults += n
        stored[group[0]] = days
    # The monthly file is refused with its reason.
    monthly = os.path.join(data, "csv/dados_83695_M_1993-01-01_2022-12-31.csv")
    if os.path.exists(monthly):
        with tempfile.TemporaryDirectory() as workdir:
            result, _ = imported(solanta, [monthly], workdir)
        ok = result.returncode == 1 and "é um arquivo mensal do INMET" in result.stderr
        lines.append(f"{os.path.basename(monthly)}: " + ("refused as monthly" if ok else "NOT refused as monthly"))
        faults += 0 if ok else 1
    # The pair: the synoptic file's rain against INMET's own daily file.
    daily = stored.get("pair/dados_82983_D_2003-01-01_2025-06-30.csv")
    synoptic = stored.get("pair/dados_82983_H_2003-01-01_2025-06-30.csv")
    if daily and synoptic:
        both = [d for d in daily if d in synoptic and not math.isnan(daily[d]["rain"])
                and not math.isnan(synoptic[d]["rain"])]
        agree = [d for d in both if abs(daily[d]["rain"] - synoptic[d]["rain"]) <= 0.1 + 1e-9]
        share = len(agree) / len(both) if both else 0
        lines.append(f"pair 82983: rain to 0.1 mm on {len(agree)} of {len(both)} comparable days ({share:.2%})")
        for d in sorted(set(both) - set(agree)):
            lines.append(f"  {d}: daily {daily[d]['rain']}, from the synoptic rows {synoptic[d]['rain']}")
        if share < 0.99:
            faults += 1
    print("\n".join(lines))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
