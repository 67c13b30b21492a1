// Help, usage and version texts.
#include "cli/usage.h"

#include <string_view>

#include "eto/eto_method.h"

namespace cli {

namespace {

constexpr std::size_t kHelpWidth = 79;

std::size_t characters(std::string_view utf8) {
  std::size_t count = 0;
  for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// The words of `text` in lines of at most kHelpWidth characters, each line after the
// first starting with `indent` (the first starts with `lead`).
std::string wrapped(std::string_view lead, std::string_view indent, std::string_view text) {
  std::string out(lead);
  std::size_t column = characters(lead);
  bool lineStart = true;
  while (!text.empty()) {
    const std::size_t end = text.find(' ');
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!lineStart && column + 1 + characters(word) > kHelpWidth) {
      out += "\n" + std::string(indent);
      column = characters(indent);
      lineStart = true;
    }
    if (!lineStart) {
      out += ' ';
      ++column;
    }
    out += word;
    column += characters(word);
    lineStart = false;
  }
  return out + "\n";
}

}  // namespace

std::string usageText() {
  return "uso: solanta                       (programa interativo)\n"
         "     solanta import LOCALIDADE ARQUIVO.csv [--replace] [--fill-gaps]\n"
         "                    [--implausible missing]\n"
         "     solanta export LOCALIDADE [--typed] [--from D/M/A] [--to D/M/A]\n"
         "                    [--wind-height Z] [--sep ';']\n"
         "     solanta truncate LOCALIDADE --after D/M/A\n"
         "     solanta report LOCALIDADE --from ANO --to ANO [--method MÉTODO]\n"
         "                    [--svg ARQUIVO.svg] [--wind-height Z] [--sep ';']\n"
         "     solanta balance LOCALIDADE --method MÉTODO [--from D/M/A --to D/M/A]\n"
         "                     [--cad MM] [--svg ARQUIVO.svg] [--wind-height Z]\n"
         "                     [--sep ';']\n"
         "     solanta check LOCALIDADE [--from D/M/A] [--to D/M/A] [--sep ';']\n"
         "     solanta --help | --version\n" +
         wrapped("     MÉTODO: ", "             ", eto::methodNameList());
}

std::string helpText() {
  return "SOLANTA - caderneta da estação agrometeorológica.\n"
         "\n" +
         usageText() +
         "\n"
         "Sem argumentos, abre o programa interativo (tela de texto 80x25).\n"
         "Os comandos trabalham no diretório atual, com o Config.agm e os arquivos de\n"
         "estação (LOCALIDADE.agm) que o programa interativo usa.\n"
         "\n"
         "  import LOCALIDADE ARQUIVO.csv\n"
         "      Lê observações diárias de um CSV (\"-\": a entrada padrão), calcula cada\n"
         "      dia com o Config.agm como a entrada de dados e cria o arquivo da\n"
         "      estação ou acrescenta ao fim dele. A primeira linha é um cabeçalho\n"
         "      (nomes quaisquer), a menos que o primeiro campo dela seja uma data:\n"
         "      então ela já é o primeiro dia. Colunas, nesta ordem:\n"
         "        data                             D/M/A ou A-M-D\n"
         "        bulbo seco, bulbo úmido          °C\n"
         "        temperatura máxima, mínima       °C\n"
         "        insolação                        h (horas de sol no dia)\n"
         "        precipitação                     mm\n"
         "        evaporação do tanque Classe A    mm (ECA)\n"
         "        vento                            km/dia (percurso do dia, como\n"
         "                                         lido; gravado x 1,15)\n"
         "      Uma célula vazia, NA ou null (maiúsculas ou minúsculas) é uma leitura\n"
         "      não observada, gravada como NA (o * dos diálogos); os valores que\n"
         "      dependem dela ficam NA também. Uma linha sem leitura alguma é um dia\n"
         "      sem observação. Células vazias depois da nona coluna não contam.\n"
         "      Os dias seguem a última data do arquivo, sem falhas. Cada dia passa\n"
         "      pelas regras da entrada de dados: bulbo úmido até o bulbo seco, mínima\n"
         "      até a máxima, temperaturas de -60 a 60 °C, insolação de 0 até a duração\n"
         "      do dia mais 0,1 h, precipitação, ECA e vento não negativos. Tudo ou\n"
         "      nada: a primeira linha ruim para a importação e o arquivo fica como\n"
         "      estava. Um ano de dois dígitos (07/01/24, como uma planilha reescreve\n"
         "      as datas) num arquivo de anos de quatro é recusado.\n"
         "      --fill-gaps: os dias que faltam entre duas linhas são gravados como\n"
         "      dias sem observação (a data e dezesseis NA), no máximo dez anos de\n"
         "      uma vez; o resumo diz quantos e onde.\n"
         "      --implausible missing: uma leitura que quebra uma regra é gravada como\n"
         "      NA em vez de parar a importação; cada uma aparece na saída de erros\n"
         "      (linha, coluna, regra), para revisar depois com check.\n"
         "      --replace: um dia já gravado dá lugar à linha da mesma data, calculada\n"
         "      com o Config.agm atual; as linhas antes do primeiro dia (até a véspera\n"
         "      dele) e depois do último são acrescentadas. As linhas seguem o\n"
         "      calendário, cada data uma vez só. Antes de gravar, o arquivo fica\n"
         "      guardado como LOCALIDADE.agm.~N~ (o próximo número livre); o resumo\n"
         "      conta só os dias que mudam. Se nenhum muda, nada é gravado nem copiado.\n"
         "\n"
         "  export LOCALIDADE [--typed] [--from D/M/A] [--to D/M/A] [--wind-height Z]\n"
         "      Escreve os dias do arquivo da estação em CSV na saída padrão: as\n"
         "      dezenove grandezas com a precisão gravada (onze algarismos; um valor\n"
         "      não observado, NA no arquivo, é uma célula vazia):\n"
         "        day, month, year; dryBulbTemp, wetBulbTemp, maxTemp, minTemp e\n"
         "        meanTemp em °C; sunshineHours em h; precipitation e panEvaporation\n"
         "        em mm; wind em km/dia, já x 1,15; relativeHumidity em %;\n"
         "        panCoefficient sem unidade; etoPan, etoPenman, etoRadiation,\n"
         "        etoLinacre e etoHargreaves em mm/dia;\n"
         "        por último etoFao56, a ETo FAO-56 (veja abaixo) em mm/dia, vazia\n"
         "        nos dias sem valor.\n"
         "      --typed: só as colunas que o import lê, com cabeçalho: a data em A-M-D\n"
         "      (2024-01-07, que planilhas de qualquer idioma mantêm) e as oito\n"
         "      observações como digitadas (o vento gravado dividido por 1,15). Com\n"
         "      import --replace, devolve ao arquivo os dias corrigidos numa planilha;\n"
         "      os dias não mexidos ficam com os mesmos bytes.\n"
         "\n"
         "  truncate LOCALIDADE --after D/M/A\n"
         "      Remove todos os dias depois dessa data, que precisa estar gravada no\n"
         "      arquivo. Antes, o arquivo fica guardado como LOCALIDADE.agm.~N~.\n"
         "\n"
         "  report LOCALIDADE --from ANO --to ANO [--method MÉTODO] [--svg ARQ]\n"
         "         [--wind-height Z]\n"
         "      O Relatório Geral em CSV, com uma decimal como na tela. Por mês:\n"
         "        Tbs, Tbu, Tmax, Tmin em °C, UR% em %, INS em h/dia, Vento em\n"
         "        km/dia (o gravado, já x 1,15), ECA em mm/dia: médias dos dias do\n"
         "        mês;\n"
         "        Chu, TCA, Penman, RadiacaoSolar, Linacre, Hargreaves em mm/mês:\n"
         "        totais do mês divididos pelo número de anos do período;\n"
         "        dias: os dias contados no mês;\n"
         "        por último FAO56 em mm/mês, formada como as outras de ETo; os dias\n"
         "        sem valor FAO-56 ficam fora da soma e a saída de erros diz quantos.\n"
         "      Um mês sem dia fica em branco.\n"
         "      A linha M/T, como na tela: as médias são de doze meses (um mês sem\n"
         "      dia conta como zero), os totais são a soma dos meses. Sem dia algum\n"
         "      nos anos, sai com 1. --svg desenha o gráfico do clima: chuva, ETo do\n"
         "      MÉTODO (penman se omitido) e temperaturas.\n"
         "\n"
         "  balance LOCALIDADE --method MÉTODO [--from D/M/A --to D/M/A] [--cad MM]\n"
         "          [--svg ARQ] [--wind-height Z]\n"
         "      O Balanço Hídrico mensal em CSV, com uma decimal como na tela: Geral\n"
         "      sem datas, Parcial com --from e --to, em anos inteiros como nas telas\n"
         "      (o dia e o mês das datas não limitam os dias). ETo, Ppt, P-ETo, Er,\n"
         "      Def e Exc em mm/mês (médias dos anos do período); N_Ac., Arm, Alt e\n"
         "      CAD em mm.\n"
         "      --cad é a capacidade de água disponível do solo, em mm (maior que\n"
         "      zero); sem ela, 100, como nas telas (o CAD do Config.agm não é\n"
         "      usado). --svg desenha também o gráfico do balanço nesse arquivo.\n" +
         wrapped("      MÉTODO: ", "      ", eto::methodHelpList() + ".") +
         "      Com fao56, os dias sem valor contam como nada.\n"
         "\n"
         "  check LOCALIDADE [--from D/M/A] [--to D/M/A]\n"
         "      Lê o arquivo da estação uma vez e escreve em CSV uma linha por\n"
         "      ocorrência: line (a linha do arquivo), date, field, value e rule. As\n"
         "      regras: as da entrada de dados (bulbo úmido até o seco, mínima até a\n"
         "      máxima, temperaturas de -60 a 60 °C, insolação de 0 à duração do dia\n"
         "      mais 0,1 h, chuva, tanque e vento não negativos); umidade relativa\n"
         "      fora de 0 a 100; data fora do calendário ou fora de ordem, dia\n"
         "      faltando ou gravado duas vezes; valores derivados (campos 12 a 19)\n"
         "      diferentes do recálculo com o Config.agm atual; temperatura, tanque ou\n"
         "      vento a mais de 4 desvios-padrão da média do seu mês no período\n"
         "      verificado (a chuva não). Um resumo por regra vai para a saída de\n"
         "      erros. Sai com 0 sem ocorrência, com 1 havendo alguma.\n"
         "\n"
         "Opções:\n"
         "  --sep ','   vírgula separa os campos, ponto decimal (padrão)\n"
         "  --sep ';'   ponto e vírgula separa os campos, vírgula decimal\n"
         "  O import reconhece as duas formas pela primeira linha.\n"
         "  Datas: D/M/A (31/12/1995) ou A-M-D (1995-12-31).\n"
         "  --wind-height Z   altura do anemômetro, em m (0.5 a 100; sem ela, 2)\n"
         "\n"
         "FAO-56:\n"
         "  A ETo de Penman-Monteith do boletim FAO Irrigation and Drainage Paper 56\n"
         "  é calculada na hora, dia a dia, das observações gravadas (máxima e\n"
         "  mínima, bulbos seco e úmido, insolação e vento) e do Config.agm atual\n"
         "  (latitude, altitude e os coeficientes a e b de Angström). Nunca é\n"
         "  gravada: a linha da estação continua com dezenove valores. Não há valor\n"
         "  quando a pressão de vapor ou a radiação de céu claro não é positiva\n"
         "  (noite polar). O vento gravado vale a 2 m; --wind-height Z traz o vento\n"
         "  medido a Z metros para 2 m (FAO-56, equação 47).\n"
         "\n"
         "Config.agm: latitude e longitude em graus decimais, negativas ao sul e a\n"
         "oeste (-20.5 é 20°30' S); altitude em m.\n"
         "\n"
         "Corrigir dias numa planilha:\n"
         "  solanta export Fazenda --typed --sep ';' > fazenda.csv\n"
         "  (corrija as leituras na planilha e grave de novo como CSV)\n"
         "  solanta import Fazenda fazenda.csv --replace\n"
         "\n"
         "Saída: 0 com sucesso, 1 para dados ruins ou falha de arquivo (e, no check,\n"
         "para qualquer ocorrência), 2 para uso incorreto da linha de comando.\n";
}

std::string versionText() { return std::string("solanta ") + SOLANTA_VERSION + "\n"; }

}  // namespace cli
