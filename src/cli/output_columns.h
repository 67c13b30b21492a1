// What every column of every command's CSV is: its Portuguese name, unit and meaning.
#pragma once

#include <string_view>
#include <vector>

namespace cli {

struct OutputColumn {
  std::string_view name;         // as the header writes it ("dryBulbTemp", "Tbs")
  std::string_view portuguese;   // "bulbo seco"; the same as the name when the header is Portuguese
  std::string_view unit;         // "°C"; empty for a count, a label or a ratio
  std::string_view meaning;      // one phrase more where the name does not say it all; may be empty
  bool onlyWithMissing = false;  // written only for a file that holds a missing value
};

// One command's table: how it is called, a line on its rows, and its columns in order.
struct CommandColumns {
  std::string_view command;  // "export LOCALIDADE"
  std::string_view rows;     // "um dia por linha, ..."
  std::vector<OutputColumn> columns;
};

// The tables of export, export --typed (the columns import reads), report, balance and check,
// in the order of the usage text.
const std::vector<CommandColumns>& outputColumns();

}  // namespace cli
