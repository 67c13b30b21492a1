// The manual's reader and the man page writer (tools/manual): the blocks a writer of the
// manual relies on, the faults it is told about by line, and roff that cannot misfire.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "man_page.h"
#include "manual_source.h"

using manual::Block;

namespace {

std::string pageOf(const std::string& text) {
  manual::ManPageParts parts;
  parts.version = "9.9";
  parts.date = "2026";
  parts.list = [](const std::string& name) { return name == "{métodos}" ? std::string("a|b") : std::string(); };
  parts.columns = ".\\\" the columns\n";
  return manual::manPage(manual::readManual(text), parts);
}

TEST(ManualSource, ItemsParagraphsAndHelpBlocks) {
  const std::vector<Block> blocks = manual::readManual(
      "# COMANDOS\n"
      "\n"
      "```ajuda comando\n"
      "  truncate LOCALIDADE\n"
      "      Remove.\n"
      "```\n"
      "\n"
      "- `truncate` *LOCALIDADE* — Remove os dias,\n"
      "  depois da data.\n"
      "  - a — um\n"
      "  - b — dois\n"
      "\n"
      "  Mais um parágrafo.\n"
      "\n"
      "- um ponto sem termo\n");
  ASSERT_EQ(blocks.size(), 7u);
  EXPECT_EQ(blocks[0].kind, Block::Kind::section);
  EXPECT_EQ(blocks[1].kind, Block::Kind::help);
  EXPECT_TRUE(blocks[1].command);
  EXPECT_EQ(blocks[1].lines, (std::vector<std::string>{"  truncate LOCALIDADE", "      Remove."}));
  EXPECT_EQ(blocks[2].term, "`truncate` *LOCALIDADE*");
  EXPECT_EQ(blocks[2].text, "Remove os dias,\ndepois da data.");
  EXPECT_FALSE(blocks[2].compact);
  EXPECT_EQ(blocks[3].depth, 1);
  EXPECT_FALSE(blocks[3].compact);  // the first of its list
  EXPECT_TRUE(blocks[4].compact);
  EXPECT_EQ(blocks[5].kind, Block::Kind::paragraph);
  EXPECT_EQ(blocks[5].depth, 1);  // a paragraph of the item at the margin
  EXPECT_EQ(blocks[6].term, "");
}

TEST(ManualSource, FaultsNameTheirLine) {
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {"texto\n\n```ajuda\n  sem fim\n", "doc/manual.md:3: a ``` block without its closing ```"},
      {"```ajuda resumo\n```\n", "doc/manual.md:1: ```ajuda resumo"},
      {"```ajuda man exemplo\n```\n", "doc/manual.md:1: a help block is one of man, exemplo and comando"},
      {"- item\n   três espaços\n", "doc/manual.md:2: an indentation of 3 spaces"},
      {"<!-- nota\nsem fim\n", "doc/manual.md:1: a note <!-- without its -->"},
      {"linha\r\n", "doc/manual.md:1: a CR LF line end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      manual::readManual(c.text);
      ADD_FAILURE() << "no fault";
    } catch (const std::runtime_error& fault) {
      EXPECT_NE(std::string(fault.what()).find(c.says), std::string::npos) << fault.what();
    }
  }
}

TEST(ManPage, MarkupBecomesFontsAndNothingMisfires) {
  const std::string page = pageOf(
      "# EXEMPLO\n"
      "\n"
      "Um `--sep ';'` em **negrito** e *itálico*; um \\* e um \\~ sozinhos, 2 * 3.\n"
      ".agm no começo de uma linha\n"
      "'aspas no começo\n"
      "\n"
      "```\n"
      ".nf literal\n"
      "```\n");
  EXPECT_NE(page.find(".SH EXEMPLO\n.PP\n"), std::string::npos) << page;
  EXPECT_NE(page.find("Um \\fB\\-\\-sep ';'\\fR em \\fBnegrito\\fR e \\fIitálico\\fR; um * e um ~ sozinhos, 2 * 3."),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("\n\\&.agm no começo"), std::string::npos) << page;
  EXPECT_NE(page.find("\n\\&'aspas"), std::string::npos) << page;
  EXPECT_NE(page.find(".nf\n\\&.nf literal\n.fi\n"), std::string::npos) << page;
  EXPECT_NE(page.find(".TH SOLANTA 1 \"2026\" \"solanta 9.9\""), std::string::npos);
}

TEST(ManPage, HelpBlocksShowOnlyWhereTheyAreMarked) {
  const std::string page = pageOf(
      "# SINOPSE\n"
      "\n"
      "```ajuda sinopse\n"
      "uso: solanta truncate LOCALIDADE --after D/M/A\n"
      "     MÉTODO: {métodos}\n"
      "```\n"
      "\n"
      "```ajuda\n"
      "  só na ajuda\n"
      "```\n"
      "\n"
      "```ajuda man\n"
      "Resumos:\n"
      "  A regra\n"
      "  dos meses.\n"
      "```\n"
      "\n"
      "```ajuda comando\n"
      "  truncate LOCALIDADE --after D/M/A\n"
      "      Remove os dias.\n"
      "        tabela  como está\n"
      "```\n"
      "\n"
      "<!-- colunas -->\n");
  EXPECT_NE(page.find("\\fBsolanta\\fR \\fBtruncate\\fR \\fILOCALIDADE\\fR \\fB\\-\\-after\\fR \\fID/M/A\\fR\n.br\n"
                      "\\fIMÉTODO\\fR: \\fBa\\fR|\\fBb\\fR\n"),
            std::string::npos)
      << page;
  EXPECT_EQ(page.find("só na ajuda"), std::string::npos);
  EXPECT_EQ(page.find("Resumos:"), std::string::npos);  // the section's heading stands for it
  EXPECT_NE(page.find(".PP\nA regra\ndos meses.\n"), std::string::npos) << page;
  EXPECT_NE(page.find(".TP\n\\fBtruncate\\fR \\fILOCALIDADE\\fR \\fB\\-\\-after\\fR \\fID/M/A\\fR\nRemove os dias.\n"
                      ".nf\n  tabela  como está\n.fi\n"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find(".\\\" the columns\n"), std::string::npos);
}

}  // namespace
