// The folders of src/ are layers: each may include only the folders below it. This test
// reads every #include "folder/..." line of src/ and names each one the table forbids.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The layers and what each may use come from the build's own table (src/CMakeLists.txt,
// one `solanta_layer(NAME USES LOWER...)` line a layer), so the link order and this test
// read the same statement.
std::map<std::string, std::set<std::string>> layerTable() {
  std::ifstream in(fs::path(SOLANTA_TEST_DIR) / ".." / "src" / "CMakeLists.txt");
  std::map<std::string, std::set<std::string>> table;
  std::string line;
  const std::string opening = "solanta_layer(";
  while (std::getline(in, line)) {
    if (line.rfind(opening, 0) != 0) continue;
    std::istringstream words(line.substr(opening.size(), line.find(')') - opening.size()));
    std::string name, word;
    words >> name;
    std::set<std::string>& uses = table[name];
    while (words >> word)
      if (word != "USES") uses.insert(word);
  }
  return table;
}

const std::map<std::string, std::set<std::string>> kAllowed = layerTable();

// Layers that use the platform only for its code page conversions, never to draw.
const std::map<std::string, std::string> kOnlyHeaderOf = {
    {"records", "console/cp850.h"}, {"cli", "console/cp850.h"}};

std::string folderOf(const std::string& includePath) {
  const std::size_t slash = includePath.find('/');
  return slash == std::string::npos ? std::string() : includePath.substr(0, slash);
}

bool allowed(const std::string& from, const std::string& includePath) {
  const std::string to = folderOf(includePath);
  if (to == from) return true;
  const auto rule = kAllowed.find(from);
  if (rule == kAllowed.end() || rule->second.count(to) == 0) return false;
  const auto only = kOnlyHeaderOf.find(from);
  return only == kOnlyHeaderOf.end() || to != folderOf(only->second) || includePath == only->second;
}

struct Include {
  std::string file;
  int line;
  std::string path;
};

// Every project include of the sources below `root` (a quoted path with a folder).
std::vector<Include> projectIncludes(const fs::path& root) {
  std::vector<Include> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      const std::string directive = "#include \"";
      if (text.rfind(directive, 0) != 0) continue;
      const std::size_t end = text.find('"', directive.size());
      if (end == std::string::npos) continue;
      const std::string path = text.substr(directive.size(), end - directive.size());
      if (path.find('/') != std::string::npos)
        found.push_back({fs::relative(entry.path(), root).string(), line, path});
    }
  }
  return found;
}

std::vector<std::string> violations(const std::vector<Include>& includes) {
  std::vector<std::string> found;
  for (const Include& inc : includes) {
    const std::string from = folderOf(inc.file);
    if (from.empty()) {  // main.cpp starts the application and nothing else
      if (folderOf(inc.path) != "app") found.push_back(inc.file + ":" + std::to_string(inc.line) + ": " + inc.path);
      continue;
    }
    if (!allowed(from, inc.path))
      found.push_back(inc.file + ":" + std::to_string(inc.line) + ": " + from + " may not include " + inc.path);
  }
  return found;
}

const fs::path kSourceRoot = fs::path(SOLANTA_TEST_DIR) / ".." / "src";

TEST(Layers, EveryIncludeOfTheSourcesPointsDown) {
  const std::vector<Include> includes = projectIncludes(kSourceRoot);
  ASSERT_GT(includes.size(), 100u) << "no sources found below " << kSourceRoot;
  std::string report;
  for (const std::string& v : violations(includes)) report += v + "\n";
  EXPECT_EQ(report, "");
}

TEST(Layers, TheBuildTableNamesEveryLayerOnce) {
  ASSERT_GE(kAllowed.size(), 10u) << "no solanta_layer lines read from src/CMakeLists.txt";
  for (const auto& [layer, uses] : kAllowed) {
    EXPECT_TRUE(fs::is_directory(kSourceRoot / layer)) << layer << " has a row but no folder";
    for (const std::string& lower : uses) EXPECT_TRUE(kAllowed.count(lower)) << layer << " uses unknown " << lower;
  }
}

TEST(Layers, EveryFolderOfTheSourcesHasARow) {
  for (const fs::directory_entry& entry : fs::directory_iterator(kSourceRoot)) {
    if (!entry.is_directory()) continue;
    EXPECT_TRUE(kAllowed.count(entry.path().filename().string())) << entry.path().filename() << " has no row";
  }
}

// A cycle in the table would let two folders reach each other.
TEST(Layers, TheTableHasNoCycle) {
  std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
  std::function<bool(const std::string&)> reachesItself = [&](const std::string& folder) {
    if (state[folder] == 1) return true;
    if (state[folder] == 2) return false;
    state[folder] = 1;
    for (const std::string& to : kAllowed.at(folder))
      if (reachesItself(folderOf(to).empty() ? to : folderOf(to))) return true;
    state[folder] = 2;
    return false;
  };
  for (const auto& [folder, ignored] : kAllowed) EXPECT_FALSE(reachesItself(folder)) << folder;
}

TEST(Layers, AForbiddenIncludeIsNamedWithItsFileAndLine) {
  const std::vector<Include> planted = {{"console/screen.h", 7, "records/daily_record.h"},
                                        {"records/station_file.cpp", 12, "console/console.h"},
                                        {"cli/import_command.cpp", 3, "entry_screens/day_entry.h"},
                                        {"numbers/value_form.cpp", 5, "console/cp850.h"}};
  const std::vector<std::string> expected = {"console/screen.h:7: console may not include records/daily_record.h",
                                             "records/station_file.cpp:12: records may not include console/console.h",
                                             "cli/import_command.cpp:3: cli may not include entry_screens/day_entry.h",
                                             "numbers/value_form.cpp:5: numbers may not include console/cp850.h"};
  EXPECT_EQ(violations(planted), expected);
}

}  // namespace
