#include "manual_source.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace manual {

namespace {

std::size_t indentation(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string_view::npos ? line.size() : first;
}

bool blank(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }

[[noreturn]] void fault(int line, const std::string& what) {
  throw std::runtime_error("doc/manual.md:" + std::to_string(line) + ": " + what);
}

// The term of "termo — texto": the part before the first " — " outside a `literal`.
std::size_t termEnd(std::string_view text) {
  bool literal = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '`') {
      literal = !literal;
    } else if (!literal && text.substr(i, 5) == " \xE2\x80\x94 ") {
      return i;
    }
  }
  return std::string_view::npos;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

Block block(Block::Kind kind, std::size_t indent, int line, std::string text = "") {
  Block made;
  made.kind = kind;
  made.depth = static_cast<int>(indent / 2);
  made.text = std::move(text);
  made.line = line;
  return made;
}

}  // namespace

std::vector<Block> readManual(const std::string& text) {
  const std::vector<std::string> lines = splitLines(text);
  std::vector<Block> blocks;
  bool open = false;       // a paragraph or item takes the next line
  bool afterBlank = true;  // a blank line (or a heading) came before this line
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const int number = static_cast<int>(i) + 1;
    if (!line.empty() && line.back() == '\r') fault(number, "a CR LF line end; the manual has LF only");
    if (blank(line)) {
      open = false;
      afterBlank = true;
      continue;
    }
    const std::size_t indent = indentation(line);
    const std::string_view rest = std::string_view(line).substr(indent);
    if (rest.starts_with("<!--")) {
      std::string note(rest);
      while (note.find("-->") == std::string::npos) {
        if (++i == lines.size()) fault(number, "a note <!-- without its -->");
        note += "\n" + lines[i];
      }
      if (note == "<!-- colunas -->") blocks.push_back(block(Block::Kind::columns, 0, number));
      open = false;
      continue;
    }
    if (rest.starts_with("```")) {
      Block fenced = block(Block::Kind::example, indent, number);
      std::istringstream info{std::string(rest.substr(3))};
      std::string word;
      if (info >> word) {
        if (word != "ajuda") fault(number, "a fence of \"" + word + "\"; the fences are ``` and ```ajuda");
        fenced.kind = Block::Kind::help;
        while (info >> word) {
          if (word == "sinopse")
            fenced.synopsis = true;
          else if (word == "colunas")
            fenced.columns = true;
          else if (word == "man")
            fenced.inManPage = true;
          else if (word == "exemplo")
            fenced.example = true;
          else if (word == "comando")
            fenced.command = true;
          else
            fault(number,
                  "```ajuda " + word + ": the words after ajuda are sinopse, colunas, man, exemplo and comando");
        }
        if (indent != 0) fault(number, "a help block starts at the margin");
        if ((fenced.inManPage ? 1 : 0) + (fenced.example ? 1 : 0) + (fenced.command ? 1 : 0) > 1)
          fault(number, "a help block is one of man, exemplo and comando");
      }
      for (++i;; ++i) {
        if (i == lines.size()) fault(number, "a ``` block without its closing ```");
        const std::string& inner = lines[i];
        if (indentation(inner) == indent && std::string_view(inner).substr(indent) == "```") break;
        if (!blank(inner) && indentation(inner) < indent)
          fault(static_cast<int>(i) + 1, "a line left of its block's ```");
        fenced.lines.push_back(inner.size() > indent ? inner.substr(indent) : std::string());
      }
      blocks.push_back(fenced);
      open = false;
      afterBlank = false;
      continue;
    }
    if (indent == 0 && (rest.starts_with("# ") || rest.starts_with("## "))) {
      const bool section = rest.starts_with("# ");
      blocks.push_back(block(section ? Block::Kind::section : Block::Kind::subsection, 0, number,
                             std::string(rest.substr(section ? 2 : 3))));
      open = false;
      afterBlank = true;
      continue;
    }
    if (indent % 2 != 0) fault(number, "an indentation of " + std::to_string(indent) + " spaces; it goes by 2");
    if (rest.starts_with("- ")) {
      Block item = block(Block::Kind::item, indent, number);
      const std::string_view body = rest.substr(2);
      const std::size_t end = termEnd(body);
      item.term = end == std::string_view::npos ? "" : std::string(body.substr(0, end));
      item.text = std::string(end == std::string_view::npos ? body : body.substr(end + 5));
      // A list's first item is spaced from the text above it, even the parent item's.
      item.compact = !afterBlank && !blocks.empty() && blocks.back().kind == Block::Kind::item &&
                     blocks.back().depth >= item.depth;
      blocks.push_back(item);
      open = true;
      afterBlank = false;
      continue;
    }
    if (open) {
      blocks.back().text += "\n" + std::string(rest);
      continue;
    }
    blocks.push_back(block(Block::Kind::paragraph, indent, number, std::string(rest)));
    open = true;
    afterBlank = false;
  }
  return blocks;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFileIfChanged(const std::string& path, const std::string& text) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::ostringstream old;
      old << in.rdbuf();
      if (old.str() == text) return;
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace manual
