// The columns of the commands' CSV, described once for --help columns.
#include "cli/output_columns.h"

namespace cli {

namespace {

// The nineteen values of a station line, in file order, under their export names. (One
// row per field: when the records layer has its own table of fields, these rows come
// from it.)
const std::vector<OutputColumn> kStoredDay = {
    {"day", "dia", "", ""},
    {"month", "mês", "", ""},
    {"year", "ano", "", ""},
    {"dryBulbTemp", "temperatura do bulbo seco", "°C", ""},
    {"wetBulbTemp", "temperatura do bulbo úmido", "°C", ""},
    {"maxTemp", "temperatura máxima", "°C", "do dia"},
    {"minTemp", "temperatura mínima", "°C", "do dia"},
    {"sunshineHours", "insolação", "h", "horas de brilho solar no dia"},
    {"precipitation", "precipitação", "mm", "chuva do dia"},
    {"panEvaporation", "evaporação do tanque Classe A (ECA)", "mm", "do dia"},
    {"wind", "vento", "km/dia", "percurso do vento no dia como gravado, o lido vezes 1,15"},
    {"meanTemp", "temperatura média", "°C", "(máxima + mínima) / 2"},
    {"relativeHumidity", "umidade relativa", "%", "dos bulbos seco e úmido"},
    {"panCoefficient", "coeficiente do tanque", "", "sem unidade"},
    {"etoPan", "ETo do tanque Classe A", "mm/dia", "evapotranspiração de referência do dia"},
    {"etoPenman", "ETo de Penman", "mm/dia", ""},
    {"etoRadiation", "ETo da radiação solar", "mm/dia", ""},
    {"etoLinacre", "ETo de Linacre", "mm/dia", ""},
    {"etoHargreaves", "ETo de Hargreaves", "mm/dia", ""},
};

std::vector<OutputColumn> exportColumns() {
  std::vector<OutputColumn> columns = kStoredDay;
  columns.push_back({"etoFao56", "ETo FAO-56 Penman-Monteith", "mm/dia",
                     "calculada na hora com o Config.agm atual, nunca gravada; vazia num dia sem valor"});
  return columns;
}

}  // namespace

const std::vector<CommandColumns>& outputColumns() {
  static const std::vector<CommandColumns> tables = {
      {"export LOCALIDADE", "um dia por linha, cada valor com os onze algarismos gravados", exportColumns()},
      {"export LOCALIDADE --typed (e as colunas que o import lê)",
       "um dia por linha, as leituras como digitadas",
       {
           {"data", "data", "", "D/M/A (o import lê também A-M-D)"},
           {"bulbo seco", "temperatura do bulbo seco", "°C", ""},
           {"bulbo úmido", "temperatura do bulbo úmido", "°C", ""},
           {"temperatura máxima", "temperatura máxima", "°C", ""},
           {"temperatura mínima", "temperatura mínima", "°C", ""},
           {"insolação", "insolação", "h", "horas de brilho solar no dia"},
           {"precipitação", "precipitação", "mm", ""},
           {"ECA", "evaporação do tanque Classe A", "mm", ""},
           {"vento", "vento", "km/dia", "percurso do vento no dia, como lido (o arquivo grava 1,15 vezes ele)"},
       }},
      {"report LOCALIDADE",
       "uma linha por mês e a linha M/T (médias de doze meses, totais somados), uma decimal",
       {
           {"mes", "mês", "", "Jan a Dez, e M/T"},
           {"Tbs", "temperatura do bulbo seco", "°C", "média dos dias do mês"},
           {"Tbu", "temperatura do bulbo úmido", "°C", "média dos dias do mês"},
           {"Tmax", "temperatura máxima", "°C", "média dos dias do mês"},
           {"Tmin", "temperatura mínima", "°C", "média dos dias do mês"},
           {"UR%", "umidade relativa", "%", "média dos dias do mês"},
           {"INS", "insolação", "h/dia", "média dos dias do mês"},
           {"Vento", "vento", "km/dia", "média dos dias do mês, o valor gravado"},
           {"ECA", "evaporação do tanque Classe A", "mm/dia", "média dos dias do mês"},
           {"Chu", "chuva", "mm/mês", "total do mês dividido pelos anos do período"},
           {"TCA", "ETo do tanque Classe A", "mm/mês", "total do mês dividido pelos anos do período"},
           {"Penman", "ETo de Penman", "mm/mês", "total do mês dividido pelos anos do período"},
           {"RadiacaoSolar", "ETo da radiação solar", "mm/mês", "total do mês dividido pelos anos do período"},
           {"Linacre", "ETo de Linacre", "mm/mês", "total do mês dividido pelos anos do período"},
           {"Hargreaves", "ETo de Hargreaves", "mm/mês", "total do mês dividido pelos anos do período"},
           {"dias", "dias", "", "os dias contados no mês"},
           {"FAO56", "ETo FAO-56 Penman-Monteith", "mm/mês",
            "total do mês dividido pelos anos do período, sem os dias sem valor"},
       }},
      {"balance LOCALIDADE --method MÉTODO",
       "uma linha por mês e a linha Tot, uma decimal; médias dos anos do período",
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
      {"check LOCALIDADE",
       "uma linha por ocorrência",
       {
           {"line", "linha", "", "a linha do arquivo de estação, a partir de 1"},
           {"date", "data", "", "a data gravada, D/M/A"},
           {"field", "campo", "", "o nome de coluna do export; date nas regras de data; vazio para o dia inteiro"},
           {"value", "valor", "",
            "o valor gravado, na unidade do campo; nas regras de data, a data ou os dias faltando"},
           {"rule", "regra", "", "a regra quebrada, em palavras"},
       }},
  };
  return tables;
}

}  // namespace cli
