// Reading the options of "solanta crop": numbers, lists of numbers and names.
#include "cli/crop_arguments.h"

#include <cmath>
#include <functional>

#include "numbers/number_syntax.h"
#include "records/date.h"
#include "records/date_text.h"

namespace cli {

namespace {

using Failure = std::optional<std::string>;

// "0.15,1.10,0.30", or with decimal commas "0,15;1,10;0,30".
std::optional<std::vector<double>> numberList(const std::string& text, std::size_t count) {
  const char sep = text.find(';') != std::string::npos ? ';' : ',';
  std::vector<double> numbers;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(sep, start), text.size());
    std::optional<double> value = numbers::parseFieldNumber(text.substr(start, end - start));
    if (!value || !std::isfinite(*value)) return std::nullopt;
    numbers.push_back(*value);
    start = end + 1;
  }
  if (numbers.size() != count) return std::nullopt;
  return numbers;
}

struct Reader {
  const std::map<std::string, std::string>& values;

  const std::string* given(const std::string& option) const {
    auto found = values.find(option);
    return found == values.end() ? nullptr : &found->second;
  }

  // A number within [lowest, highest]; the refusal names the option and the range.
  Failure number(const std::string& option, double lowest, double highest, const std::string& what,
                 std::optional<double>& target) const {
    const std::string* text = given(option);
    if (text == nullptr) return {};
    std::optional<double> value = numbers::parseFieldNumber(*text);
    if (!value || !(*value >= lowest && *value <= highest))
      return option + " aceita " + what + ", não '" + *text + "'";
    target = value;
    return {};
  }

  Failure coefficients(const std::string& option, std::optional<crop::StageCoefficients>& target) const {
    const std::string* text = given(option);
    if (text == nullptr) return {};
    std::optional<std::vector<double>> v = numberList(*text, 3);
    if (!v || (*v)[0] < 0 || (*v)[1] < 0 || (*v)[2] < 0 || (*v)[0] > 2 || (*v)[1] > 2 || (*v)[2] > 2)
      return option + " aceita três coeficientes de 0 a 2, INI,MED,FIM (como 0.15,1.10,0.30), não '" + *text + "'";
    target = crop::StageCoefficients{(*v)[0], (*v)[1], (*v)[2]};
    return {};
  }
};

Failure readStages(const Reader& r, crop::SeasonChoice& c) {
  const std::string* text = r.given("--stages");
  if (text == nullptr) return {};
  std::optional<std::vector<double>> v = numberList(*text, 4);
  bool whole = v.has_value();
  for (std::size_t i = 0; whole && i < 4; ++i)
    whole = (*v)[i] == std::floor((*v)[i]) && (*v)[i] >= 1 && (*v)[i] <= 1000;
  if (!whole)
    return "--stages aceita quatro durações em dias inteiros de 1 a 1000, INI,DES,MED,FIM (como 20,30,60,25), não '" +
           *text + "'";
  c.stages = crop::StageLengths{static_cast<int>((*v)[0]), static_cast<int>((*v)[1]), static_cast<int>((*v)[2]),
                                static_cast<int>((*v)[3])};
  return {};
}

Failure readRootDepths(const Reader& r, crop::SeasonChoice& c) {
  const std::string* text = r.given("--zr");
  if (text == nullptr) return {};
  std::optional<std::vector<double>> v = numberList(*text, 2);
  if (!v || !((*v)[0] > 0) || (*v)[1] < (*v)[0] || (*v)[1] > 5)
    return "--zr aceita a profundidade das raízes no plantio e a máxima, em metros, INI,MAX (como 0.2,0.8; "
           "0 < INI <= MAX <= 5), não '" + *text + "'";
  c.rootDepthsM = std::pair{(*v)[0], (*v)[1]};
  return {};
}

Failure readNames(const Reader& r, crop::SeasonChoice& c) {
  if (const std::string* name = r.given("--crop")) {
    c.preset = crop::cropNamed(*name);
    if (c.preset == nullptr) {
      std::string names;
      for (const crop::CropPreset& p : crop::cropPresets()) names += (names.empty() ? "" : ", ") + std::string(p.name);
      return "cultura desconhecida: " + *name + " (--crop aceita " + names + ")";
    }
  }
  if (const std::string* name = r.given("--soil")) {
    c.texture = crop::textureNamed(*name);
    if (c.texture == nullptr) {
      std::string names;
      for (const crop::SoilTexture& t : crop::soilTextures()) names += (names.empty() ? "" : ", ") + std::string(t.name);
      return "textura desconhecida: " + *name + " (--soil aceita " + names + ")";
    }
  }
  return {};
}

Failure readIrrigation(const Reader& r, crop::SeasonChoice& c, Invocation& inv) {
  const std::string* mode = r.given("--irrigate");
  if (mode == nullptr || *mode == "none") c.irrigation = crop::IrrigationMode::none;
  else if (*mode == "auto") c.irrigation = crop::IrrigationMode::automatic;
  else if (mode->empty()) return "--irrigate aceita auto, none ou o nome de um arquivo CSV";
  else {
    c.irrigation = crop::IrrigationMode::scheduled;
    inv.irrigationPath = *mode;
  }
  if (r.given("--mad") && c.irrigation != crop::IrrigationMode::automatic)
    return "--mad vale só com --irrigate auto";
  std::optional<double> efficiency;
  if (Failure f = r.number("--efficiency", 1, 100, "uma eficiência de 1 a 100 (%)", efficiency)) return f;
  if (efficiency) c.efficiencyPercent = *efficiency;
  return r.number("--mad", 0.01, 1, "uma fração da TAW de 0.01 a 1 (como 0.5)", c.allowedDepletion);
}

}  // namespace

std::vector<std::string_view> cropValueOptions() {
  return {"--plant", "--crop", "--kc",  "--kcb",    "--stages",     "--height", "--p",   "--zr",
          "--soil",  "--fc",   "--wp",  "--rew",    "--ze",         "--irrigate", "--mad", "--efficiency",
          "--method", "--sep", "--svg", "--wind-height", "--krs"};
}

std::vector<std::string_view> cropFlagOptions() { return {"--single", "--fill-eto"}; }

Failure readCropOptions(const std::map<std::string, std::string>& values, const std::set<std::string>& flags,
                        Invocation& inv) {
  const Reader r{values};
  crop::SeasonChoice& c = inv.season;
  c.single = flags.count("--single") > 0;
  inv.fillEto = flags.count("--fill-eto") > 0;
  const std::string* plant = r.given("--plant");
  if (plant == nullptr) return "crop precisa de --plant D/M/A (o dia do plantio)";
  const std::optional<records::Date> date = records::parseDateText(*plant);
  if (!date || !records::calendarDayNumber(*date)) return "data inválida em --plant (use D/M/A ou A-M-D): " + *plant;
  inv.plantDate = *date;
  if (values.count("--kc") && values.count("--kcb")) return "--kc e --kcb não valem juntos (um coeficiente ou o dual)";
  if (c.single && values.count("--kcb")) return "--single não vale com --kcb";
  for (const auto& step : std::initializer_list<std::function<Failure()>>{
           [&] { return readNames(r, c); }, [&] { return r.coefficients("--kc", c.kc); },
           [&] { return r.coefficients("--kcb", c.kcb); }, [&] { return readStages(r, c); },
           [&] { return r.number("--height", 0.01, 20, "uma altura de 0.01 a 20 (metros)", c.maxHeightM); },
           [&] { return r.number("--p", 0.1, 0.8, "uma fração de 0.1 a 0.8 (Tabela 22)", c.depletionFraction); },
           [&] { return readRootDepths(r, c); },
           [&] { return r.number("--fc", 0.01, 0.9, "um teor de água de 0.01 a 0.9 (m3/m3)", c.fieldCapacity); },
           [&] { return r.number("--wp", 0, 0.9, "um teor de água de 0 a 0.9 (m3/m3)", c.wiltingPoint); },
           [&] { return r.number("--rew", 0, 50, "uma lâmina de 0 a 50 (mm)", c.readilyEvaporable); },
           [&] { return r.number("--ze", 0.05, 0.25, "uma profundidade de 0.05 a 0.25 (metros)", c.surfaceDepthM); },
           [&] { return readIrrigation(r, c, inv); }})
    if (Failure f = step()) return f;
  if (c.fieldCapacity.has_value() != c.wiltingPoint.has_value() && c.texture == nullptr)
    return "--fc e --wp vão juntos (ou dê --soil TEXTURA)";
  return {};
}

}  // namespace cli
