// The columns of the commands' CSV, described once for --help columns.
#include "cli/output_columns.h"

#include "records/record_fields.h"

namespace cli {

namespace {

// The report's monthly totals, by the rule of the summaries.
constexpr const char* kMonthTotalByRule = "total do mês, média dos anos em que o mês está completo";

using records::DailyRecord;

// What the field table's name and unit leave unsaid, for the fields that need a word more.
struct FieldNote {
  // The pointer to member ties a note to its entry in records::kRecordFields, so reordering that
  // table leaves each note with its field.
  double DailyRecord::*member;
  std::string_view stored;  // in the export: the value as the station file keeps it
  std::string_view typed;   // in the typed columns: the reading as typed; empty: as stored
};

// Twelve fields have a note, and only the wind has a separate typed text, because its stored value
// is the reading times 1.15. A field added without an entry here gets an empty meaning, with no
// error.
constexpr FieldNote kFieldNotes[] = {
    {&DailyRecord::dryBulbTemp, "temperatura do bulbo seco", ""},
    {&DailyRecord::wetBulbTemp, "temperatura do bulbo úmido", ""},
    {&DailyRecord::maxTemp, "do dia", ""},
    {&DailyRecord::minTemp, "do dia", ""},
    {&DailyRecord::sunshineHours, "horas de brilho solar no dia", ""},
    {&DailyRecord::precipitation, "chuva do dia", ""},
    {&DailyRecord::panEvaporation, "evaporação do tanque Classe A no dia", ""},
    {&DailyRecord::wind, "percurso do vento no dia como gravado, o lido vezes 1,15",
     "percurso do vento no dia como lido (o arquivo grava 1,15 vezes ele)"},
    {&DailyRecord::meanTemp, "(máxima + mínima) / 2", ""},
    {&DailyRecord::relativeHumidity, "dos bulbos seco e úmido", ""},
    {&DailyRecord::panCoefficient, "sem unidade", ""},
    {&DailyRecord::etoPan, "evapotranspiração de referência do dia", ""},
};

// Searches by member. For the wind, typed chooses between the text on the reading and the one on
// the stored value; for dryBulbTemp both calls give the stored text, as its typed text is empty.
std::string_view noteOf(const records::RecordField& field, bool typed) {
  for (const FieldNote& note : kFieldNotes)
    if (note.member == field.member) return typed && !note.typed.empty() ? note.typed : note.stored;
  return {};
}

// The nineteen values of a station line under their export names, then the FAO-56 column.
std::vector<OutputColumn> exportColumns() {
  std::vector<OutputColumn> columns;
  // Room for the field table and the two FAO-56 columns appended after it.
  columns.reserve(records::kDailyRecordFields + 2);
  // The columns take the order of the field table, so a field moved there moves here too. The
  // false asks for the note on the stored value.
  for (const records::RecordField& field : records::kRecordFields)
    columns.push_back({field.csvName, field.name, field.unit, noteOf(field, false)});
  columns.push_back({"etoFao56", "ETo FAO-56 Penman-Monteith", "mm/dia",
                     "calculada na hora com o Config.agm atual, nunca gravada; vazia num dia sem valor"});
  // The fifth value sets onlyWithMissing, which stays false in the other columns: whoever reads
  // the table must take this column as conditional.
  columns.push_back({"fao56Estimado", "FAO-56 estimado", "",
                     "só num arquivo com valores ausentes: as entradas que a FAO-56 estimou no dia (Rs, ea, u2); "
                     "vazia quando nenhuma",
                     true});
  return columns;
}

// The columns import reads: the date, then the eight readings under their Portuguese names.
std::vector<OutputColumn> typedColumns() {
  // The date is put in by hand because the loop below adds the readings alone. It has to stay
  // first, as readObservedDay takes field 0 as the date and field i as reading i - 1.
  std::vector<OutputColumn> columns{{"data", "data", "", "A-M-D (2024-01-07); o import lê também D/M/A"}};
  columns.reserve(1 + records::kReadings);
  for (std::size_t index : records::kReadingFields) {
    const records::RecordField& field = records::kRecordFields[index];
    // The typed header is Portuguese already, so field.name serves as both header name and
    // Portuguese name. The true gives the wind its text for the value before the factor 1.15.
    columns.push_back({field.name, field.name, field.unit, noteOf(field, true)});
  }
  return columns;
}

}  // namespace

const std::vector<CommandColumns>& outputColumns() {
  static const std::vector<CommandColumns> tables = {
      {"export LOCALIDADE", "um dia por linha, cada valor com os onze algarismos gravados", exportColumns()},
      {"export LOCALIDADE --typed (e as colunas que o import lê)", "um dia por linha, as leituras como digitadas",
       typedColumns()},
      {"report LOCALIDADE",
       "uma linha por mês e a linha M/T (média dos meses que têm uma, totais somados), uma decimal, pela "
       "regra dos resumos (solanta --help)",
       {
           {"mes", "mês", "", "Jan a Dez, e M/T"},
           {"Tbs", "temperatura do bulbo seco", "°C", "média diária do mês"},
           {"Tbu", "temperatura do bulbo úmido", "°C", "média diária do mês"},
           {"Tmax", "temperatura máxima", "°C", "média diária do mês"},
           {"Tmin", "temperatura mínima", "°C", "média diária do mês"},
           {"UR%", "umidade relativa", "%", "média diária do mês"},
           {"INS", "insolação", "h/dia", "média diária do mês"},
           {"Vento", "vento", "km/dia", "média diária do mês, o valor gravado"},
           {"ECA", "evaporação do tanque Classe A", "mm/dia", "média diária do mês"},
           {"Chu", "chuva", "mm/mês", kMonthTotalByRule},
           {"TCA", "ETo do tanque Classe A", "mm/mês", kMonthTotalByRule},
           {"Penman", "ETo de Penman", "mm/mês", kMonthTotalByRule},
           {"RadiacaoSolar", "ETo da radiação solar", "mm/mês",
            kMonthTotalByRule},
           {"Linacre", "ETo de Linacre", "mm/mês", kMonthTotalByRule},
           {"Hargreaves", "ETo de Hargreaves", "mm/mês", kMonthTotalByRule},
           {"dias", "dias", "", "os dias observados do mês (com ao menos uma leitura)"},
           {"sem_obs", "dias sem observação", "", "os dias do mês gravados sem leitura alguma"},
           {"anos", "anos", "", "os anos em que o total da chuva do mês se apoia"},
           {"em_curso", "mês em curso", "",
            "no mês que o registro ainda não terminou, os dias que ele tem: as médias são as desses dias, e os "
            "totais os deles quando nenhum ano completo dá o do mês; vazio nos outros"},
           {"FAO56", "ETo FAO-56 Penman-Monteith", "mm/mês", kMonthTotalByRule},
       }},
      {"balance LOCALIDADE --method MÉTODO",
       "uma linha por mês e a linha Tot, uma decimal; ETo e chuva de cada mês como no report",
       {
           {"mes", "mês", "", "Jan a Dez, e Tot"},
           {"ETo", "evapotranspiração de referência", "mm/mês", "do MÉTODO"},
           {"Ppt", "precipitação", "mm/mês", ""},
           {"P-ETo", "precipitação menos ETo", "mm/mês", ""},
           {"N_Ac.", "negativo acumulado", "mm", "de P-ETo, 0 ou menos; vazio em Tot"},
           {"Arm", "armazenamento", "mm", "água no solo no fim do mês; vazio em Tot"},
           {"Alt", "alteração do armazenamento", "mm", "desde o fim do mês anterior; vazio em Tot"},
           {"Er", "evapotranspiração real", "mm/mês", ""},
           {"Def", "deficiência hídrica", "mm/mês", "ETo menos a real"},
           {"Exc", "excedente hídrico", "mm/mês", "a água além da CAD"},
           {"CAD", "capacidade de água disponível", "mm", "a de --cad (100 sem ela); vazio em Tot"},
       }},
      {"crop LOCALIDADE --plant D/M/A",
       "um dia por linha, do plantio à colheita, três decimais; vazio onde o modo não tem o valor",
       {
           {"data", "data", "", "A-M-D"},
           {"estagio", "estágio", "", "ini, des, med ou fim"},
           {"Kcb", "coeficiente basal da cultura", "", "vazio no Kc único"},
           {"Ke", "coeficiente de evaporação do solo", "", "vazio no Kc único"},
           {"Kc", "coeficiente da cultura", "", "Kcb + Ke no dual"},
           {"ETo", "evapotranspiração de referência", "mm/dia", "do MÉTODO"},
           {"ETc", "evapotranspiração da cultura", "mm/dia", "Kc ETo, sem estresse"},
           {"Ks", "coeficiente de estresse hídrico", "", ""},
           {"ETc_aj", "evapotranspiração da cultura ajustada", "mm/dia", "(Ks Kcb + Ke) ETo, ou Ks Kc ETo"},
           {"chuva", "chuva", "mm", "como gravada"},
           {"irrigacao", "irrigação", "mm", "a lâmina bruta aplicada no dia"},
           {"Dr", "depleção da zona das raízes", "mm", "no fim do dia"},
           {"De", "depleção da camada de evaporação", "mm", "no fim do dia; vazio no Kc único"},
           {"TAW", "água disponível total", "mm", "na profundidade das raízes do dia"},
           {"RAW", "água facilmente disponível", "mm", "p TAW"},
           {"DP", "percolação profunda", "mm", "abaixo das raízes"},
           {"URmin", "umidade relativa mínima", "%", "100 ea / e°(Tmax); vazio sem máxima"},
           {"u2", "vento a 2 m", "m/s", ""},
           {"p", "fração de depleção", "", "p + 0,04 (5 - ETc)"},
           {"Zr", "profundidade das raízes", "m", ""},
           {"lamina_liquida", "lâmina líquida", "mm", "a parte da irrigação que entra no solo"},
       }},
      {"check LOCALIDADE",
       "uma linha por ocorrência",
       {
           {"line", "linha", "", "a linha do arquivo de estação, a partir de 1"},
           {"date", "data", "", "a data gravada, D/M/A"},
           {"field", "campo", "",
            "a leitura suspeita, pelo nome de coluna do export; date nas regras de data; vazio para o dia inteiro"},
           {"value", "valor", "",
            "o valor gravado, na unidade do campo; nas regras de data, a data ou os dias faltando"},
           {"test", "teste", "", "o teste, numa palavra (streak, outlier...), a que --mark-missing aceita"},
           {"rule", "regra", "", "a regra quebrada, em palavras"},
       }},
      {"check LOCALIDADE --missing",
       "uma linha por sequência de dias gravados sem uma leitura, leitura a leitura",
       {
           {"field", "campo", "", "o nome de coluna do export da leitura"},
           {"first", "primeiro dia", "", "a data gravada do primeiro dia da sequência, D/M/A"},
           {"last", "último dia", "", "a data gravada do último dia da sequência, D/M/A"},
           {"days", "dias", "", "os dias gravados da sequência"},
       }},
  };
  return tables;
}

}  // namespace cli
