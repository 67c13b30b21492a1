// The words for the program's own files.
#include "cli/program_file_text.h"

namespace cli {

std::string programFileText(records::ProgramFile file) {
  switch (file) {
    case records::ProgramFile::none: break;
    case records::ProgramFile::stationFile: return "é um arquivo de estação ou a configuração";
    case records::ProgramFile::backup: return "é uma cópia de segurança";
    case records::ProgramFile::sideFile: return "é um arquivo interno do programa";
    case records::ProgramFile::printFile: return "é o arquivo de impressão";
  }
  return {};
}

}  // namespace cli
