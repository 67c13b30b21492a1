// The closing screen: the authors' note, where to write to, and the acknowledgement.
#include "app/closing_screen.h"

#include <string_view>

#include "console/cp850.h"
#include "kit/screen_kit.h"

namespace app {

namespace {

// One text per row of the box, from its first row; each is followed by a line end.
constexpr std::string_view kClosingLines[] = {
    "",
    "          Os autores acreditam que a disponibilidade  de  in-",
    "       formaçöes, aliadas à velocidade no seu  trato, säo fa-",
    "       tores essenciais ao controle e à tomada de decisöes. A",
    "       informática é um instrumento indispensável  para  tais",
    "       fins. Dúvidas e sugestöes seräo bem vindas  e  deveräo",
    "       ser encaminhadas à:",
    "",
    "          Faculdade de Agronomia - Estaçäo de Vila Taruvena",
    "          G.T.V.A.N. - Departamento DELVO",
    "          Ao Coordenador do G.T.V.A.N.",
    "          Caixa Postal 000 - CEP 00000-000 - Vila Taruvena",
    "          Tel.: (000) 000-0000   Fax: (000) 000-0000",
    "",
    "       Agradecemos ao Fundo de Pesquisa de Brevane pelo apoio.",
};

}  // namespace

void showClosingScreen(console::Console& con) {
  con.setWindow(1, 2, 80, 25);
  con.textBackground(kit::kBlack);
  con.clearWindow();

  con.setWindow(1, 1, 80, 25);
  con.textBackground(kit::kBlue);
  con.textColor(kit::kWhite);
  kit::drawFrame(con, 6, 4, 75, 21);
  con.setWindow(7, 5, 74, 20);
  con.clearWindow();
  for (std::string_view line : kClosingLines) con.writeLine(console::cp(line));

  con.textBackground(kit::kBlack);
  con.textColor(kit::kLightGrey);
  con.setWindow(1, 22, 80, 25);
  con.clearWindow();
}

}  // namespace app
