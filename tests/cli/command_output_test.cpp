// Messages of the command line: the screens' spelling of "ã" becomes the proper one.
#include "cli/command_output.h"

#include <gtest/gtest.h>

#include "console/cp850.h"

namespace {

TEST(CommandLineText, SpellsNaoAndLeavesOtherLettersAlone) {
  EXPECT_EQ(cli::commandLineText(console::cp("näo é um arquivo comum")), "não é um arquivo comum");
  EXPECT_EQ(cli::commandLineText(console::cp("gravaçäo incompleta; säo dez")), "gravação incompleta; são dez");
  EXPECT_EQ(cli::commandLineText(console::cp("Bärental.agm: sem permissäo de escrita")),
            "Bärental.agm: sem permissão de escrita");
}

}  // namespace
