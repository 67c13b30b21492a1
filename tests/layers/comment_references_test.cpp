// Comments that point elsewhere must point at something: a file of src/ named in a comment
// ("records/month_rule.h") exists, and a name written as namespace::function is declared
// somewhere in the code. A file moved or a function renamed then fails here, naming the
// comment, instead of leaving a reader to look for what is gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(SOLANTA_TEST_DIR) / ".." / "src";

struct Comment {
  std::string file;
  int line;
  std::string text;  // from the "//" on
};

// The source's comments, and every identifier of its code outside them.
struct SourceText {
  std::vector<Comment> comments;
  std::set<std::string> identifiers;
};

SourceText readSource() {
  SourceText source;
  const std::regex identifier("[A-Za-z_][A-Za-z0-9_]*");
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSource)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      const std::size_t slashes = text.find("//");
      const std::string code = text.substr(0, slashes);
      for (std::sregex_iterator it(code.begin(), code.end(), identifier), end; it != end; ++it)
        source.identifiers.insert(it->str());
      if (slashes != std::string::npos)
        source.comments.push_back({fs::relative(entry.path(), kSource).string(), line, text.substr(slashes)});
    }
  }
  return source;
}

// "folder/file.h" or "folder/file.cpp" standing alone (not the tail of a longer path).
std::vector<std::string> sourcePathsIn(const std::string& comment) {
  static const std::regex path("(^|[^A-Za-z0-9_/.])([a-z0-9_]+/[a-z0-9_]+\\.(h|cpp))\\b");
  std::vector<std::string> found;
  for (std::sregex_iterator it(comment.begin(), comment.end(), path), end; it != end; ++it)
    found.push_back((*it)[2].str());
  return found;
}

// The names of "space::name" (std:: left out: the library is not ours).
std::vector<std::string> qualifiedNamesIn(const std::string& comment) {
  static const std::regex qualified("\\b([a-z_]+)::([A-Za-z_][A-Za-z0-9_]*)");
  std::vector<std::string> found;
  for (std::sregex_iterator it(comment.begin(), comment.end(), qualified), end; it != end; ++it)
    if ((*it)[1].str() != "std") found.push_back((*it)[2].str());
  return found;
}

TEST(CommentReferences, FindPathsAndNamesAsWritten) {
  EXPECT_EQ(sourcePathsIn("// the month rule (core/month_rule.h), see tests/cli/cli_run.h"),
            std::vector<std::string>{"core/month_rule.h"});
  EXPECT_EQ(qualifiedNamesIn("// records::stationPath(name), std::string, store::kEndMark"),
            (std::vector<std::string>{"stationPath", "kEndMark"}));
}

TEST(CommentReferences, EveryNamedSourceFileAndFunctionExists) {
  const SourceText source = readSource();
  ASSERT_FALSE(source.comments.empty());
  for (const Comment& comment : source.comments) {
    for (const std::string& path : sourcePathsIn(comment.text))
      EXPECT_TRUE(fs::exists(kSource / path)) << comment.file << ":" << comment.line << ": no file src/" << path;
    for (const std::string& name : qualifiedNamesIn(comment.text))
      EXPECT_TRUE(source.identifiers.count(name))
          << comment.file << ":" << comment.line << ": nothing in the code is called " << name;
  }
}

}  // namespace
