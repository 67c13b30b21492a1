// A small well-formedness check for the SVG the balance command draws: balanced tags, quoted
// attributes, no raw "<" or stray "&" in text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace clitest {

// Empty when the text is well formed; otherwise what is wrong.
inline std::string xmlProblem(std::string_view xml) {
  std::vector<std::string> open;
  auto entityOk = [&](std::size_t at) {
    for (std::string_view e : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"})
      if (xml.substr(at, e.size()) == e) return true;
    return false;
  };
  std::size_t i = 0;
  bool rootSeen = false;
  while (i < xml.size()) {
    if (xml[i] == '&') {
      if (!entityOk(i)) return "stray & at " + std::to_string(i);
      ++i;
      continue;
    }
    if (xml[i] != '<') {
      if (open.empty() && xml[i] != '\n' && xml[i] != ' ') return "text outside the root at " + std::to_string(i);
      ++i;
      continue;
    }
    if (xml.substr(i, 2) == "<?") {
      std::size_t end = xml.find("?>", i);
      if (end == std::string_view::npos || rootSeen) return "bad declaration";
      i = end + 2;
      continue;
    }
    // A tag: find its end outside quoted attribute values.
    std::size_t j = i + 1;
    char quote = 0;
    for (; j < xml.size(); ++j) {
      if (quote) {
        if (xml[j] == quote) quote = 0;
        else if (xml[j] == '<') return "< inside an attribute at " + std::to_string(j);
        else if (xml[j] == '&' && !entityOk(j)) return "stray & in an attribute at " + std::to_string(j);
      } else if (xml[j] == '"' || xml[j] == '\'') {
        quote = xml[j];
      } else if (xml[j] == '>') {
        break;
      } else if (xml[j] == '<') {
        return "unclosed tag at " + std::to_string(i);
      }
    }
    if (j >= xml.size()) return "unclosed tag at " + std::to_string(i);
    std::string_view tag = xml.substr(i + 1, j - i - 1);
    const bool closing = !tag.empty() && tag.front() == '/';
    const bool selfClosing = !tag.empty() && tag.back() == '/';
    std::string_view body = closing ? tag.substr(1) : tag;
    std::string name(body.substr(0, body.find_first_of(" \n/")));
    if (name.empty()) return "tag without a name at " + std::to_string(i);
    if (closing) {
      if (open.empty() || open.back() != name) return "</" + name + "> does not close the open element";
      open.pop_back();
    } else if (!selfClosing) {
      if (open.empty() && rootSeen) return "second root element";
      open.push_back(name);
      rootSeen = true;
    }
    i = j + 1;
  }
  if (!open.empty()) return "<" + open.back() + "> is never closed";
  if (!rootSeen) return "no root element";
  return {};
}

// The value of attribute `name` in the tag text, or empty.
inline std::string attribute(std::string_view tag, const std::string& name) {
  std::size_t at = tag.find(" " + name + "=\"");
  if (at == std::string_view::npos) return {};
  at += name.size() + 3;
  return std::string(tag.substr(at, tag.find('"', at) - at));
}

// Every tag that starts with `start` ("<rect data-month"), as text.
inline std::vector<std::string> tagsStarting(std::string_view xml, std::string_view start) {
  std::vector<std::string> tags;
  for (std::size_t at = xml.find(start); at != std::string_view::npos; at = xml.find(start, at + 1))
    tags.emplace_back(xml.substr(at, xml.find('>', at) - at + 1));
  return tags;
}

}  // namespace clitest
