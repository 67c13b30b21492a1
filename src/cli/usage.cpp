// Help, usage and version texts.
#include "cli/usage.h"

namespace cli {

std::string usageText() {
  return "uso: solanta                       (programa interativo)\n"
         "     solanta import LOCALIDADE ARQUIVO.csv\n"
         "     solanta export LOCALIDADE [--from D/M/A] [--to D/M/A] [--sep ';']\n"
         "     solanta report LOCALIDADE --from ANO --to ANO [--sep ';']\n"
         "     solanta balance LOCALIDADE --method penman|pan|radiation|hargreaves|linacre\n"
         "                     [--from D/M/A --to D/M/A] [--svg ARQUIVO.svg] [--sep ';']\n"
         "     solanta --help | --version\n";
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
         "      Lê observações diárias de um CSV cuja primeira linha é um cabeçalho\n"
         "      (nomes quaisquer) e cujas colunas são, nesta ordem: data, bulbo seco,\n"
         "      bulbo úmido, temperatura máxima, temperatura mínima, insolação,\n"
         "      precipitação, evaporação do tanque (ECA) e vento como digitado. Calcula\n"
         "      cada dia com o Config.agm como a entrada de dados (vento x 1,15) e cria\n"
         "      o arquivo da estação ou acrescenta ao fim dele. Os dias devem seguir a\n"
         "      última data do arquivo, sem falhas. Tudo ou nada: a primeira linha ruim\n"
         "      para a importação e o arquivo fica como estava.\n"
         "\n"
         "  export LOCALIDADE [--from D/M/A] [--to D/M/A]\n"
         "      Escreve os dias do arquivo da estação em CSV na saída padrão: as\n"
         "      dezenove grandezas com a precisão gravada (onze algarismos).\n"
         "\n"
         "  report LOCALIDADE --from ANO --to ANO\n"
         "      O Relatório Geral (médias e totais mensais e a linha M/T) em CSV, com\n"
         "      uma decimal como na tela.\n"
         "\n"
         "  balance LOCALIDADE --method MÉTODO [--from D/M/A --to D/M/A] [--svg ARQ]\n"
         "      O Balanço Hídrico mensal em CSV, com uma decimal como na tela: Geral\n"
         "      sem datas, Parcial com --from e --to. MÉTODO: penman, pan (tanque\n"
         "      Classe A), radiation (radiação solar), hargreaves ou linacre. --svg\n"
         "      desenha também o gráfico do balanço nesse arquivo.\n"
         "\n"
         "Opções:\n"
         "  --sep ','   vírgula separa os campos, ponto decimal (padrão)\n"
         "  --sep ';'   ponto e vírgula separa os campos, vírgula decimal\n"
         "  O import reconhece as duas formas pela linha de cabeçalho.\n"
         "  Datas: D/M/A (31/12/1995) ou A-M-D (1995-12-31).\n"
         "\n"
         "Saída: 0 com sucesso, 1 para dados ruins ou falha de arquivo, 2 para uso\n"
         "incorreto da linha de comando.\n";
}

std::string versionText() { return std::string("solanta ") + SOLANTA_VERSION + "\n"; }

}  // namespace cli
