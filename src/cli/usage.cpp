// Help, usage and version texts.
#include "cli/usage.h"

#include <string_view>

#include "cli/output_columns.h"
#include "eto/eto_method.h"

namespace cli {

namespace {

// Counted in characters, not bytes, and applied only by wrapped(). The literal lines of the texts
// below are broken by hand, so a change of this number moves the wrapped parts alone and leaves
// the rest as typed.
constexpr std::size_t kHelpWidth = 79;

// The length in code points, which the wrapping and the column padding use in place of size():
// "MÉTODO" is 7 bytes but 6 characters, and counting bytes would break lines too early and push
// accented names out of their column. It expects valid UTF-8 and takes each code point as one
// screen column, so a combining mark or a double-width character would be miscounted.
std::size_t characters(std::string_view utf8) {
  std::size_t count = 0;
  // Bytes of the form 10xxxxxx continue a character and add 0; the others start one and add 1. "É"
  // is C3 89: C3 masks to C0 and counts, 89 masks to 80 and does not. The inner parentheses are
  // needed, because != binds tighter than &.
  for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// The words of `text` in lines of at most kHelpWidth characters, each line after the
// first starting with `indent` (the first starts with `lead`).
std::string wrapped(std::string_view lead, std::string_view indent, std::string_view text) {
  // The lead is copied as it is and the first word follows it with no space added, so a lead must
  // bring its own trailing space, as "MÉTODO: " does. An empty text gives the lead alone and a
  // line end.
  std::string out(lead);
  // The characters already on the current line, kept in step with every addition to `out` so that
  // the line never has to be measured again. It restarts from the indent after each break.
  std::size_t column = characters(lead);
  // True while the current line holds only its lead or indent. It does two things: no space is put
  // before the first word, and no break is made before it, so a word too long for any line does
  // not leave an empty line above it.
  bool lineStart = true;
  while (!text.empty()) {
    // Only the space separates words. A line end inside `text` would be taken as part of a word
    // and would not reset the column, so callers pass running text without one.
    const std::size_t end = text.find(' ');
    // For the last word `end` is npos, and substr then takes all that is left. The view points
    // into the caller's characters, so it stays good when `text` is shortened on the next line.
    const std::string_view word = text.substr(0, end);
    // The separating space goes with the word. The last word needs its own case: npos + 1 wraps to
    // 0, nothing would be removed and the loop would never end.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // The 1 is the space that would come before the word. With 70 characters on the line, a word
    // of 8 makes 79 and stays, while one of 9 makes 80 and moves to the next line. Words are never
    // split, so one longer than the room after the indent runs past the width.
    if (!lineStart && column + 1 + characters(word) > kHelpWidth) {
      // The break takes the place of the space between the two words, so a wrapped line carries no
      // blank at its end.
      out += "\n" + std::string(indent);
      column = characters(indent);
      // Set again so that the word about to be added sits right at the indent; without this it
      // would get a space and stand one column too far right.
      lineStart = true;
    }
    // Two spaces in a row in the text yield an empty word between them, which still adds its space
    // here, so doubled spaces inside a line are kept.
    if (!lineStart) {
      out += ' ';
      ++column;
    }
    out += word;
    column += characters(word);
    // Cleared even when the word was empty, so the word after it is set off by a space and may be
    // moved to a new line.
    lineStart = false;
  }
  // The line end is part of the result, so callers join the pieces without adding one, and a text
  // that follows starts on a fresh line.
  return out + "\n";
}

}  // namespace

// The synopsis, also placed whole inside helpText: a command or option changed here changes in
// both texts, while the longer description of it in helpText is separate and has to be edited by
// hand. The method names come from eto::methodNameList, so that line follows the list without an
// edit here.
std::string usageText() {
  // The compiler joins the neighbouring literals into one before the + is applied, and the + works
  // because wrapped() returns a std::string. Two literals with a + between them would not compile,
  // so a new piece of text goes inside the run of literals, or next to a std::string. The
  // continuation lines carry their own leading spaces to stand under the first argument of their
  // command.
  return "uso: solanta                       (programa interativo)\n"
         "     solanta import LOCALIDADE ARQUIVO.csv [--replace] [--fill-gaps]\n"
         "                    [--implausible missing]\n"
         "     solanta import LOCALIDADE ARQUIVO... [--from inmet] [--hour HHMM]\n"
         "                    [--utc-offset H] [--fill-gaps] [--implausible missing]\n"
         "                    [--replace]\n"
         "     solanta config [--lat G --lon G --alt M | --from ARQUIVO] [--fetch M]\n"
         "                    [--albedo A] [--angstrom-a A] [--angstrom-b B] [--cad MM]\n"
         "                    [--penman-c C] [--radiation-c C]\n"
         "     solanta export LOCALIDADE [--typed] [--from D/M/A] [--to D/M/A]\n"
         "                    [--wind-height Z] [--krs K] [--sep ';']\n"
         "     solanta truncate LOCALIDADE --after D/M/A\n"
         "     solanta report LOCALIDADE --from ANO --to ANO\n"
         "                    [--svg ARQUIVO.svg [--method MÉTODO]] [--wind-height Z]\n"
         "                    [--krs K]\n"
         "                    [--sep ';']\n"
         "     solanta balance LOCALIDADE --method MÉTODO [--from D/M/A --to D/M/A]\n"
         "                     [--cad MM] [--svg ARQUIVO.svg] [--wind-height Z]\n"
         "                     [--krs K] [--sep ';']\n"
         "     solanta check LOCALIDADE [--from D/M/A] [--to D/M/A] [--sep ';']\n"
         "     solanta --help [columns] | --version\n" +
         wrapped("     MÉTODO: ", "             ", eto::methodNameList());
}

// The full help: a title, the synopsis from usageText, then a section for each command and for the
// rules they share. Except for the synopsis and the method list it is fixed text. The numbers in
// it are typed in, not taken from the constants the code uses: the 1,15 of the wind, for one, does
// not follow records::kWindScale. The CSV column names in the report and balance sections likewise
// repeat the headers written in table_csv.cpp, so a change there needs the same change here.
std::string helpText() {
  // The text is UTF-8 and its lines are broken by hand, so an edited paragraph has to be wrapped
  // again by hand, counting an accented letter as one character. Only the MÉTODO entry of the
  // balance section passes through wrapped(), because its length depends on eto::methodHelpList;
  // the remark on upper and lower case is added to the list before the wrapping, so that both flow
  // as one paragraph.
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
         "      dias sem observação (a data e dezesseis NA), no máximo cinquenta anos\n"
         "      de uma vez; o resumo diz quantos e onde.\n"
         "      --implausible missing: uma leitura que quebra uma regra é gravada como\n"
         "      NA em vez de parar a importação; cada uma aparece na saída de erros\n"
         "      (linha, coluna, regra), para revisar depois com check.\n"
         "      --replace: um dia já gravado dá lugar à linha da mesma data, calculada\n"
         "      com o Config.agm atual; as linhas antes do primeiro dia (até a véspera\n"
         "      dele) e depois do último são acrescentadas. As linhas seguem o\n"
         "      calendário, cada data uma vez só. Antes de gravar, o arquivo fica\n"
         "      guardado como LOCALIDADE.agm.~N~ (veja Nomes abaixo); o resumo conta\n"
         "      só os dias que mudam. Se nenhum muda, nada é gravado nem copiado.\n"
         "\n"
         "  import LOCALIDADE ARQUIVO... --from inmet [--hour HHMM] [--utc-offset H]\n"
         "      Lê arquivos do arquivo nacional do INMET (BDMEP) de uma estação, as\n"
         "      três formas (texto das convencionais, CSV novo, anuais das automáticas;\n"
         "      também reconhecidos sem --from pela primeira linha; os anuais juntos,\n"
         "      em qualquer ordem) e grava os dias como a importação de um CSV: as\n"
         "      colunas pelo nome e unidade, vírgula decimal, null, -9999 ou vazio\n"
         "      como leitura ausente. Convencionais: bulbos da linha de --hour (1200\n"
         "      UTC; ou 0000, 1800), máxima e insolação da de 0000, mínima e chuva da\n"
         "      de 1200. Horários: o dia local (UTC mais --utc-offset, sem ela -3),\n"
         "      extremos e média de vento com 18 das 24 horas, somas com todas,\n"
         "      bulbos às 1200 UTC. Bulbo úmido do ponto de orvalho ou da umidade\n"
         "      (fórmula do psicrômetro), insolação da radiação global (Angström com\n"
         "      a e b do Config.agm; kJ/m² em MJ/m², negativos 0), vento a 10 m levado\n"
         "      a 2 m (FAO-56, eq. 47) em km/dia / 1,15. Sem tanque Classe A: ECA\n"
         "      ausente. O resumo diz as colunas usadas e conta as leituras derivadas.\n"
         "      --fill-gaps, --implausible missing e --replace valem como para um CSV.\n"
         "\n"
         "  config [--lat G --lon G --alt M | --from ARQUIVO] [...]\n"
         "      Sem opções, mostra os dez valores do Config.agm. Com latitude,\n"
         "      longitude (graus, negativas ao sul e a oeste) e altitude (m), ou\n"
         "      --from com o cabeçalho de um arquivo do INMET, grava o Config.agm\n"
         "      como a tela; o anterior fica em Config.agm.~N~. Sem elas: --fetch 10\n"
         "      (m), --albedo 0.23, --angstrom-a 0.25, --angstrom-b 0.50 (FAO-56),\n"
         "      --cad 100 (mm), --penman-c 1, --radiation-c 1. Faixas: latitude -90 a\n"
         "      90, longitude -180 a 180, altitude -500 a 9000, bordadura 1 a 10000,\n"
         "      albedo e a de 0 a 1, b acima de 0 até 1, CAD e C acima de 0.\n"
         "\n"
         "  export LOCALIDADE [--typed] [--from D/M/A] [--to D/M/A] [--wind-height Z]\n"
         "         [--krs K] [--sep ';']\n"
         "      Escreve os dias do arquivo da estação em CSV na saída padrão: as\n"
         "      dezenove grandezas com a precisão gravada (onze algarismos; um valor\n"
         "      não observado, NA no arquivo, é uma célula vazia), de day, month, year\n"
         "      a etoHargreaves; depois etoFao56, a ETo FAO-56 (veja abaixo), vazia\n"
         "      nos dias sem valor; num arquivo com valores ausentes, por último\n"
         "      fao56Estimado: as entradas que a FAO-56 estimou no dia (Rs, ea, u2;\n"
         "      vazia se nenhuma). Um arquivo sem valor ausente não tem essa coluna.\n"
         "      Nomes, unidades e o que é cada coluna: solanta --help columns.\n"
         "      --typed: só as colunas que o import lê, com cabeçalho: a data em A-M-D\n"
         "      (2024-01-07, que planilhas de qualquer idioma mantêm) e as oito\n"
         "      observações como digitadas (o vento gravado dividido por 1,15). Com\n"
         "      import --replace, devolve ao arquivo os dias corrigidos numa planilha;\n"
         "      os dias não mexidos ficam com os mesmos bytes.\n"
         "\n"
         "  truncate LOCALIDADE --after D/M/A\n"
         "      Remove todos os dias depois dessa data, que precisa estar gravada no\n"
         "      arquivo. Antes, o arquivo fica guardado como LOCALIDADE.agm.~N~.\n"
         "      Num arquivo danificado, a data do último dia inteiro corta o dano.\n"
         "\n"
         "  report LOCALIDADE --from ANO --to ANO [--svg ARQ [--method MÉTODO]]\n"
         "         [--wind-height Z] [--krs K] [--sep ';']\n"
         "      O Relatório Geral em CSV, com uma decimal como na tela, pela regra\n"
         "      dos resumos (abaixo); ANO é um ano inteiro. Por mês:\n"
         "        Tbs, Tbu, Tmax, Tmin em °C, UR% em %, INS em h/dia, Vento em\n"
         "        km/dia (o gravado, já x 1,15), ECA em mm/dia: médias diárias;\n"
         "        Chu, TCA, Penman, RadiacaoSolar, Linacre, Hargreaves em mm/mês:\n"
         "        totais do mês, média dos anos em que o mês está completo;\n"
         "        dias: os dias contados no mês; anos: os anos do total da chuva;\n"
         "        por último FAO56 em mm/mês, formada como as outras de ETo.\n"
         "      Um valor que nenhum ano dá fica em branco. Na linha M/T as médias\n"
         "      são a média dos meses que têm uma, os totais a soma dos doze meses\n"
         "      (em branco se falta um). A saída de erros diz quais totais de ETo\n"
         "      vêm de outros anos que a chuva, os dias sem valor FAO-56 e os dias\n"
         "      com entrada FAO-56 estimada. Sem dia algum nos anos, sai com 1.\n"
         "      --svg desenha o gráfico do clima: chuva, ETo do MÉTODO de --method\n"
         "      (penman se omitido; --method só vale com --svg) e temperaturas.\n"
         "\n"
         "  balance LOCALIDADE --method MÉTODO [--from D/M/A --to D/M/A] [--cad MM]\n"
         "          [--svg ARQ] [--wind-height Z] [--krs K] [--sep ';']\n"
         "      O Balanço Hídrico mensal em CSV, com uma decimal como na tela: Geral\n"
         "      sem datas, Parcial com --from e --to, em anos inteiros como nas telas\n"
         "      (o dia e o mês das datas não limitam os dias). ETo e Ppt de cada mês\n"
         "      são os totais do report pela regra dos resumos: a média dos anos em\n"
         "      que o mês tem todos os dias. Por exemplo, um arquivo de 7/1/2024 a\n"
         "      31/1/2025 dá janeiro de 2025 e os outros meses de 2024, cada um de\n"
         "      1 ano dos 2 do período; num arquivo de 1/1/1995 a 31/12/1996, de\n"
         "      1/1/1996 a 31/12/1996 (ou de 1/6/1996 a 30/6/1996) dá os totais de\n"
         "      1996. A saída de erros diz os meses de menos anos que o período\n"
         "      (Geral: do primeiro ao último ano do arquivo). Um mês\n"
         "      sem ano completo não tem balanço: sai com 1 e diz quais. ETo, Ppt,\n"
         "      P-ETo, Er, Def e Exc em mm/mês; N_Ac., Arm, Alt e CAD em mm.\n"
         "      --cad é a capacidade de água disponível do solo, em mm (maior que\n"
         "      zero); sem ela, 100, como nas telas (o CAD do Config.agm não é\n"
         "      usado). --svg desenha também o gráfico do balanço nesse arquivo.\n" +
         wrapped("      MÉTODO: ", "      ", eto::methodHelpList() + ", em maiúsculas ou minúsculas.") +
         "      Com fao56, um dia sem valor deixa o mês dele incompleto naquele ano.\n"
         "\n"
         "  check LOCALIDADE [--from D/M/A] [--to D/M/A] [--sep ';']\n"
         "      Lê o arquivo da estação uma vez e escreve em CSV uma linha por\n"
         "      ocorrência: line (a linha do arquivo), date, field, value e rule. As\n"
         "      regras: as da entrada de dados (bulbo úmido até o seco, mínima até a\n"
         "      máxima, temperaturas de -60 a 60 °C, insolação de 0 à duração do dia\n"
         "      mais 0,1 h, chuva, tanque e vento não negativos); umidade relativa\n"
         "      fora de 0 a 100; data fora do calendário ou fora de ordem, dia\n"
         "      faltando ou gravado duas vezes; valores derivados (campos 12 a 19)\n"
         "      diferentes do recálculo com o Config.agm atual; temperatura, tanque ou\n"
         "      vento a mais de 4 desvios-padrão da média do seu mês no período\n"
         "      verificado (a chuva não); valores ausentes: uma linha por mês de um\n"
         "      ano e leitura com valor ausente, na linha e data do primeiro, com o\n"
         "      que a regra dos resumos faz do mês. Um resumo por regra vai para a\n"
         "      saída de erros. Sai com 0 sem ocorrência; com 1 havendo alguma, com o\n"
         "      arquivo danificado (uma linha diz onde; nenhuma linha de CSV) ou sem\n"
         "      um Config.agm legível. Dias gravados depois de um Ctrl-Z, que nenhum\n"
         "      leitor vê, têm uma linha na saída de erros e também dão 1.\n"
         "\n"
         "  --help columns\n"
         "      Cada coluna da saída de cada comando, com o nome em português, a\n"
         "      unidade e o que é.\n"
         "\n"
         "Opções:\n"
         "  --sep ','   vírgula separa os campos, ponto decimal (padrão)\n"
         "  --sep ';'   ponto e vírgula separa os campos, vírgula decimal\n"
         "  O import reconhece as duas formas pela primeira linha.\n"
         "  Datas: D/M/A (31/12/1995) ou A-M-D (1995-12-31).\n"
         "  --wind-height Z   altura do anemômetro, em m (de 0,5 a 100; sem ela, 2)\n"
         "  --krs K   o kRs da FAO-56 para um dia sem insolação (0,1 a 0,3; sem\n"
         "            ela, 0,16, de um lugar no interior; 0,19 no litoral)\n"
         "  Os números de --cad, --wind-height, --krs e os de config aceitam\n"
         "  vírgula ou ponto decimal, como as telas (80,5 ou 80.5).\n"
         "\n"
         "Nomes: LOCALIDADE vira LOCALIDADE.agm (um nome com \".\" fica como está);\n"
         "os nomes distinguem maiúsculas, como nas telas. O Config.agm não é uma\n"
         "estação. As cópias LOCALIDADE.agm.~N~ de import --replace e truncate têm\n"
         "N um a mais que o maior número das cópias que já existem (a primeira é\n"
         "~1~; ~09~ conta como 9); uma cópia nunca é gravada por cima. Um nome com\n"
         "\"/\", ou \".agm\", \".\" ou \"..\", é recusado: uma localidade é um arquivo\n"
         "do diretório atual.\n"
         "\n"
         "Gravação:\n"
         "  Quem grava um arquivo o tranca, e quem lê vê o arquivo antes ou depois\n"
         "  de uma gravação, nunca no meio; um arquivo trancado é esperado até 5 s\n"
         "  (\"em uso por outro programa; tente de novo\"). Um dia é uma linha\n"
         "  inteira de 19 valores com o seu fim de linha: depois de uma linha\n"
         "  danificada ninguém lê nem acrescenta dias, e truncate LOCALIDADE --after\n"
         "  o último dia inteiro corta o dano. Ctrl-C, SIGTERM e SIGHUP param uma\n"
         "  gravação entre dias (nada gravado) ou depois do resumo (status 0); sob\n"
         "  nohup o SIGHUP fica ignorado. Um arquivo\n"
         "  substituído mantém dono, grupo e permissões; um arquivo só para leitura\n"
         "  é recusado. --svg não substitui um arquivo de estação, o Config.agm,\n"
         "  uma cópia, o arquivo de impressão nem os arquivos ocultos do programa;\n"
         "  um pipe que nenhum programa abre para ler em 5 s é recusado.\n"
         "\n"
         "Resumos de um registro com falhas:\n"
         "  A média mensal de uma leitura (Tbs, Tbu, Tmax, Tmin, UR, INS, Vento,\n"
         "  ECA) é tomada nos dias que a têm; um mês de um ano em que ela falta em\n"
         "  mais de 5 dias, ou em mais de 3 seguidos, não dá média nesse ano (a\n"
         "  regra da OMM). Num período, a média é a dos dias dos meses dos anos que\n"
         "  passam. Um total mensal (chuva, as ETo) só conta num mês de um ano em\n"
         "  que todos os dias o têm; num período, é a média dos anos em que o mês\n"
         "  está completo. Um dia que o arquivo não tem conta como ausente. O\n"
         "  report, o balance e os gráficos seguem a regra sempre, também num\n"
         "  arquivo sem valor ausente; as telas, só quando um valor contado falta,\n"
         "  e dizem então quantos na linha de baixo.\n"
         "\n"
         "FAO-56:\n"
         "  A ETo de Penman-Monteith do boletim FAO Irrigation and Drainage Paper 56\n"
         "  é calculada na hora, dia a dia, das observações gravadas (máxima e\n"
         "  mínima, bulbos seco e úmido, insolação e vento) e do Config.agm atual\n"
         "  (latitude, altitude e os coeficientes a e b de Angström). Nunca é\n"
         "  gravada: a linha da estação continua com dezenove valores. Não há valor\n"
         "  sem a máxima ou a mínima, nem quando a pressão de vapor ou a radiação\n"
         "  de céu claro não é positiva (noite polar). O vento gravado vale a 2 m;\n"
         "  --wind-height Z traz o vento medido a Z metros para 2 m (FAO-56,\n"
         "  equação 47). Uma leitura ausente é estimada como diz o capítulo 3 da\n"
         "  FAO-56: sem insolação, Rs da amplitude térmica (equação 50, com o kRs\n"
         "  de --krs); sem um dos bulbos, ea da mínima (ponto de orvalho = mínima);\n"
         "  sem vento, 2 m/s. Rs/Rso fica entre 0,3 e 1,0, como na ASCE-EWRI\n"
         "  (2005).\n"
         "\n"
         "Config.agm: latitude e longitude em graus decimais, negativas ao sul e a\n"
         "oeste (-20.5 é 20°30' S); altitude em m.\n"
         "\n"
         "Corrigir dias numa planilha:\n"
         "  solanta export Fazenda --typed --sep ';' > fazenda.csv\n"
         "  (corrija as leituras na planilha e grave de novo como CSV)\n"
         "  solanta import Fazenda fazenda.csv --replace\n"
         "\n"
         "Do arquivo nacional a um relatório:\n"
         "  solanta config --from dados.txt\n"
         "  solanta import Estação dados.txt --from inmet --fill-gaps\n"
         "  solanta check Estação > suspeitos.csv\n"
         "  solanta report Estação --from 1961 --to 1990 > normais.csv\n"
         "\n"
         "Saída: 0 com sucesso (também com um aviso quando a saída falha depois de\n"
         "uma gravação feita); 1 para dados ruins ou falha de arquivo (e, no check,\n"
         "para qualquer ocorrência); 2 para uso incorreto da linha de comando: uma\n"
         "linha diz o erro, e a seguinte é solanta --help.\n";
}

// Built from the tables of outputColumns(), one block for each: an empty line, the command, a
// sentence on its rows, then the columns in the table's order. A column added to a table shows up
// here with no change to this function. Text that does not fit its line is wrapped, so the entries
// may be of any length.
std::string columnsHelpText() {
  // Where the descriptions start, counting the four spaces before the name. That leaves 79 - 24 =
  // 55 characters a line for them. A name of up to 19 characters keeps them aligned with at least
  // one space between.
  constexpr std::size_t kNameWidth = 24;
  std::string text =
      "As colunas do CSV de cada comando: nome no cabeçalho, nome em português,\n"
      "unidade e o que é. Com --sep ';' os números têm vírgula decimal.\n";
  // With no tables the result is the introduction alone.
  for (const CommandColumns& table : outputColumns()) {
    // The empty line comes before each command rather than after it, which parts the first block
    // from the introduction and leaves none at the end. The colon is joined to the sentence before
    // wrapping, so it cannot land alone on a line.
    text += "\n" + std::string(table.command) + "\n" + wrapped("  ", "  ", std::string(table.rows) + ":");
    for (const OutputColumn& column : table.columns) {
      // Rebuilt for each column and padded on the next line; wrapped() puts the first word
      // directly after it, so the padding alone decides where the description begins.
      std::string lead = "    " + std::string(column.name);
      // "fao56Estimado" makes a lead of 4 + 13 = 17 characters and gets 7 spaces. A lead of 24 or
      // more gets a single space, so its description starts further right on that first line only.
      // The test comes before the subtraction because the sizes are unsigned: 24 - 30 would wrap
      // to an enormous count.
      lead.append(kNameWidth > characters(lead) ? kNameWidth - characters(lead) : 1, ' ');
      // A header that is already the Portuguese name is not named twice.
      std::string words(column.portuguese == column.name ? "" : column.portuguese);
      // The separators depend on what is already there, so a missing part leaves no stray mark.
      // The name "chuva", the unit "mm" and the meaning "total do mês" give "chuva, mm: total do
      // mês"; when the header is itself "chuva", what remains is "mm: total do mês".
      if (!column.unit.empty()) words += (words.empty() ? "" : ", ") + std::string(column.unit);
      if (!column.meaning.empty()) words += (words.empty() ? "" : ": ") + std::string(column.meaning);
      // The indent is as wide as the padded lead, so the following lines of a description stand
      // under its first word. For a name too long for its column they start at 24 all the same, a
      // little to the left of the first line's text.
      text += wrapped(lead, std::string(kNameWidth, ' '), words);
    }
  }
  // Each piece added above ends its own line, so the text closes with a line end like the usage
  // and help texts.
  return text;
}

// SOLANTA_VERSION has to be text, such as a quoted literal, since a bare number could not be added
// to a std::string. Starting from std::string rather than from a literal is what lets the + join
// the parts.
std::string versionText() { return std::string("solanta ") + SOLANTA_VERSION + "\n"; }

}  // namespace cli
