#include "man_page.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace manual {

namespace {

std::string escaped(char c) {
  if (c == '\\') return "\\e";
  if (c == '-') return "\\-";
  return std::string(1, c);
}

// A line that would start with a control character ('.' or '\'') starts with \& instead.
std::string safeLineStarts(const std::string& roff) {
  std::string out;
  bool lineStart = true;
  for (char c : roff) {
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    out += c;
    lineStart = c == '\n';
  }
  return out;
}

// A closing `mark` for the one opening at `from`, or npos.
std::size_t closing(std::string_view text, std::size_t from, std::string_view mark) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
      continue;
    }
    if (text.substr(i, mark.size()) == mark && i > from && text[i - 1] != ' ') return i;
  }
  return std::string_view::npos;
}

std::string inline_(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' && i + 1 < text.size()) {
      out += escaped(text[++i]);
    } else if (c == '`') {
      const std::size_t end = text.find('`', i + 1);
      if (end == std::string_view::npos) throw std::runtime_error("a ` without its closing `: " + std::string(text));
      out += "\\fB";
      for (char literal : text.substr(i + 1, end - i - 1)) out += escaped(literal);
      out += "\\fR";
      i = end;
    } else if (text.substr(i, 2) == "**" && i + 2 < text.size() && text[i + 2] != ' ' &&
               closing(text, i + 2, "**") != std::string_view::npos) {
      const std::size_t end = closing(text, i + 2, "**");
      out += "\\fB" + inline_(text.substr(i + 2, end - i - 2)) + "\\fR";
      i = end + 1;
    } else if (c == '*' && i + 1 < text.size() && text[i + 1] != ' ' &&
               closing(text, i + 1, "*") != std::string_view::npos) {
      const std::size_t end = closing(text, i + 1, "*");
      out += "\\fI" + inline_(text.substr(i + 1, end - i - 1)) + "\\fR";
      i = end;
    } else {
      out += escaped(c);
    }
  }
  return out;
}

// The width a term takes on the page: its characters without the markup.
std::size_t termWidth(std::string_view term) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < term.size(); ++i) {
    if (term[i] == '`' || term[i] == '*') continue;
    if (term[i] == '\\') ++i;
    width += (static_cast<unsigned char>(term[i]) & 0xC0) != 0x80;
  }
  return width;
}

// A command line in the usage's notation: the program's words in bold, the ones the user
// replaces (in capitals) in italics, brackets, bars and remarks in roman.
std::string notation(std::string_view entry) {
  bool remark = false;  // "(programa interativo)"
  std::string words;
  while (!entry.empty()) {
    const std::size_t end = entry.find(' ');
    std::string_view word = entry.substr(0, end);
    entry.remove_prefix(end == std::string_view::npos ? entry.size() : end + 1);
    if (word.empty()) continue;
    if (!words.empty()) words += ' ';
    if (word.starts_with('(')) remark = true;
    if (remark) {
      words += roffText(std::string(word));
      remark = !word.ends_with(')');
      continue;
    }
    std::string core;
    auto flush = [&] {
      if (core.empty()) return;
      const bool replaced = core[0] >= 'A' && core[0] <= 'Z';
      const bool spelled = core.find_first_not_of('.') != std::string::npos;  // not "..."
      words += spelled ? (replaced ? "\\fI" : "\\fB") + roffText(core) + "\\fR" : roffText(core);
      core.clear();
    };
    for (char c : word) {
      if (c == '[' || c == ']' || c == '|' || c == ':') {
        flush();
        words += c;
      } else {
        core += c;
      }
    }
    flush();
  }
  return safeLineStarts(words);
}

// The help's usage lines as the man page's synopsis: one command a line, the words of the
// program in bold, the ones the user replaces in italics.
std::string synopsis(const Block& block, const ManPageParts& parts) {
  std::vector<std::string> entries;
  for (std::string line : block.lines) {
    if (line.starts_with("uso: ")) line = line.substr(5);
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    line = line.substr(first);
    const std::size_t open = line.find('{');
    if (open != std::string::npos) {
      const std::size_t close = line.find('}', open);
      line = line.substr(0, open) + parts.list(line.substr(open, close - open + 1)) + line.substr(close + 1);
    }
    if (line.starts_with("solanta") || entries.empty() || line.find(':') != std::string::npos)
      entries.push_back(line);
    else
      entries.back() += " " + line;
  }
  std::string out;
  for (const std::string& entry : entries) out += (out.empty() ? "" : "\n.br\n") + notation(entry);
  return out + "\n";
}

// A command's help (its synopsis at two spaces, its text at six) as a definition: the
// synopsis the term, the text filled, lines indented deeper (tables) kept as they are, and
// a sentence that starts with an option a paragraph of its own.
std::string command(const Block& help) {
  const std::size_t termIndent = help.lines.front().find_first_not_of(' ');
  const std::size_t bodyIndent = termIndent + 4;
  std::size_t n = 1;
  std::string term(help.lines.front().substr(termIndent));
  for (; n < help.lines.size() && help.lines[n].find_first_not_of(' ') != bodyIndent; ++n)
    term += " " + help.lines[n].substr(help.lines[n].find_first_not_of(' '));
  std::string out = ".TP\n" + notation(term) + "\n";
  bool table = false;
  bool sentenceEnded = false;
  for (; n < help.lines.size(); ++n) {
    const std::string& line = help.lines[n];
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos) continue;
    if (indent > bodyIndent) {
      if (!table) out += ".nf\n";
      table = true;
      out += roffText(line.substr(bodyIndent)) + "\n";
      continue;
    }
    if (table) out += ".fi\n";
    table = false;
    const std::string text = line.substr(indent);
    if (text.starts_with("--") && sentenceEnded) out += ".IP\n";
    out += roffText(text) + "\n";
    sentenceEnded = text.ends_with('.');
  }
  if (table) out += ".fi\n";
  return out;
}

// A help section under its own title: a first line ending in ':' above indented lines.
bool titled(const Block& help) {
  return help.lines.size() > 1 && help.lines[0].ends_with(':') && help.lines[1].starts_with("  ");
}

}  // namespace

std::string roffText(const std::string& text) {
  std::string out;
  for (char c : text) out += escaped(c);
  return safeLineStarts(out);
}

std::string manPage(const std::vector<Block>& blocks, const ManPageParts& parts) {
  std::string out =
      "'\\\" -*- coding: utf-8 -*-\n"
      ".\\\" Made at build time from doc/manual.md: edit the manual, not this page.\n"
      ".TH SOLANTA 1 \"" +
      parts.date + "\" \"solanta " + parts.version +
      "\" \"Comandos do usuário\"\n"
      ".\\\" Portuguese text: no English hyphenation patterns.\n"
      ".nh\n";
  int nesting = 0;  // .RS levels open
  bool compact = false;
  auto toNesting = [&](int level) {
    for (; nesting < level; ++nesting) out += ".RS\n";
    for (; nesting > level; --nesting) out += ".RE\n";
  };
  auto spaced = [&] {
    if (compact) out += ".PD\n";
    compact = false;
  };
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const Block& block = blocks[b];
    try {
      switch (block.kind) {
        case Block::Kind::section:
        case Block::Kind::subsection:
          spaced();
          toNesting(0);
          out += (block.kind == Block::Kind::section ? ".SH " : ".SS ") + roffText(block.text) + "\n";
          break;
        case Block::Kind::paragraph:
          spaced();
          toNesting(block.depth == 0 ? 0 : block.depth - 1);
          out += (block.depth == 0 ? ".PP\n" : ".IP\n") + safeLineStarts(inline_(block.text)) + "\n";
          break;
        case Block::Kind::item: {
          toNesting(block.depth);
          if (block.compact && !compact) out += ".PD 0\n";
          if (!block.compact) spaced();
          compact = block.compact;
          if (block.term.empty()) {
            out += ".IP \\(bu 2\n";
          } else {
            // The first term of a compact list sets the indent for all of them.
            std::string width;
            if (!block.compact && b + 1 < blocks.size() && blocks[b + 1].compact) {
              std::size_t widest = termWidth(block.term);
              for (std::size_t n = b + 1; n < blocks.size() && blocks[n].kind == Block::Kind::item &&
                                          blocks[n].compact && blocks[n].depth == block.depth;
                   ++n)
                widest = std::max(widest, termWidth(blocks[n].term));
              if (widest + 2 <= 30) width = " " + std::to_string(widest + 2);
            }
            out += ".TP" + width + "\n" + safeLineStarts(inline_(block.term)) + "\n";
          }
          out += safeLineStarts(inline_(block.text)) + "\n";
          break;
        }
        case Block::Kind::example: {
          spaced();
          toNesting(block.depth == 0 ? 0 : block.depth - 1);
          out += block.depth == 0 ? ".PP\n.nf\n" : ".IP\n.nf\n";
          for (const std::string& line : block.lines) out += roffText(line) + "\n";
          out += ".fi\n";
          break;
        }
        case Block::Kind::help:
          if (block.synopsis) {
            spaced();
            toNesting(0);
            out += ".ad l\n" + synopsis(block, parts) + ".ad b\n";
          } else if (block.command) {
            spaced();
            toNesting(0);
            out += command(block);
          } else if (block.example) {
            // An example of the help under its title ("Corrigir dias numa planilha:"): the
            // page shows its lines without the title, as the help indents them less two.
            spaced();
            toNesting(0);
            out += ".PP\n.nf\n";
            for (std::size_t n = titled(block) ? 1 : 0; n < block.lines.size(); ++n)
              out += roffText(block.lines[n].starts_with("  ") ? block.lines[n].substr(2) : block.lines[n]) + "\n";
            out += ".fi\n";
          } else if (block.inManPage) {
            // Prose of the help the page shows as well: its paragraphs filled, without the
            // title of a help section ("FAO-56:" above its indented text), which the page's
            // own heading stands for.
            spaced();
            toNesting(0);
            std::string paragraph;
            for (std::size_t n = titled(block) ? 1 : 0; n <= block.lines.size(); ++n) {
              const bool end = n == block.lines.size() || block.lines[n].find_first_not_of(' ') == std::string::npos;
              if (!end) {
                const std::string& line = block.lines[n];
                paragraph += (paragraph.empty() ? "" : "\n") + line.substr(line.find_first_not_of(' '));
              } else if (!paragraph.empty()) {
                out += ".PP\n" + roffText(paragraph) + "\n";
                paragraph.clear();
              }
            }
          }
          break;
        case Block::Kind::columns:
          spaced();
          toNesting(0);
          out += parts.columns;
          break;
      }
    } catch (const std::runtime_error& problem) {
      throw std::runtime_error("doc/manual.md:" + std::to_string(block.line) + ": " + problem.what());
    }
  }
  spaced();
  toNesting(0);
  return out;
}

}  // namespace manual
