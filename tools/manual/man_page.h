// The manual's blocks as a roff man page (man(7) macros, UTF-8).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "manual_source.h"

namespace manual {

struct ManPageParts {
  std::string version;                                  // "1.0.0"
  std::string date;                                     // the page's date, "2026"
  std::function<std::string(const std::string&)> list;  // "{métodos}" -> "penman|pan|..."
  std::string columns;                                  // roff of the column tables, for <!-- colunas -->
};

std::string manPage(const std::vector<Block>& blocks, const ManPageParts& parts);

// `text` with roff's special characters escaped (no markup read).
std::string roffText(const std::string& text);

}  // namespace manual
