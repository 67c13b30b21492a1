// Whole sessions: the bytes are the keys typed into the program, in a working directory
// holding a small station file and Config.agm. When the keys run out the session ends;
// then every station file must still be whole lines and Config.agm one whole line or absent.
//
// Typed names may hold paths ("/x.agm", "../x"), so as root the target first locks itself
// into its current directory (chroot): run it from a scratch directory holding its corpus,
// as make fuzz-run does; an input that fails is saved in session/ below it.
// SOLANTA_FUZZ_NO_CHROOT=1 skips the lock, for replaying a saved input under a debugger.
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/main_menu.h"
#include "console/console.h"
#include "console/device.h"
#include "fuzz_check.h"
#include "key_device.h"
#include "app/session_state.h"
#include "support/station_fixture.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kStationName = "Fazenda.agm";

fs::path workDir;
fs::path fuzzerDir;  // where libFuzzer keeps its corpus and writes saved inputs

bool endsInAgm(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == ".agm";
}

void resetWorkDir() {
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(workDir, ignored)) {
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(entry.path(), ignored);
  }
  static const std::string station = testsupport::fixtureStationFile(5);
  static const std::string site = testsupport::fixtureConfigFile();
  testing_support::writeBytes((workDir / kStationName).string(), station);
  testing_support::writeBytes((workDir / records::kConfigFileName).string(), site);
}

void checkFiles() {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(workDir, ec)) {
    std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(ec) || !endsInAgm(name)) continue;
    std::string bytes = testing_support::readBytes(entry.path().string());
    if (entry.path() == workDir / records::kConfigFileName) {
      FUZZ_CHECK(bytes.size() == records::kConfigLineWidth + 2 && bytes.ends_with("\r\n"));
      continue;
    }
    std::string problem = testsupport::stationFileProblem(bytes);
    if (!problem.empty()) std::fprintf(stderr, "%s: %s\n", entry.path().c_str(), problem.c_str());
    FUZZ_CHECK(problem.empty());
  }
  // Config.agm may be gone (never by the program itself), but it is never half written.
  FUZZ_CHECK(!fs::exists(workDir / records::kConfigFileName, ec) ||
             fs::is_regular_file(workDir / records::kConfigFileName, ec));
}

bool leakCheckOff = false;

// The leak check at exit reads /proc: give the locked-in process its own, in a mount
// namespace of its own so that nothing stays mounted after it. Without one, no leak check.
void mountProcInside() {
  std::error_code ignored;
  fs::create_directories("proc", ignored);
  if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
      ::mount("proc", "proc", "proc", 0, nullptr) == 0)
    return;
  std::fprintf(stderr, "fuzz_session: no /proc inside, leak check off\n");
  leakCheckOff = true;
}

}  // namespace

extern "C" int __lsan_is_turned_off() { return leakCheckOff ? 1 : 0; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* noChroot = std::getenv("SOLANTA_FUZZ_NO_CHROOT");
  if (::getuid() == 0 && !(noChroot && *noChroot == '1')) {
    mountProcInside();
    FUZZ_CHECK(::chroot(".") == 0);
    FUZZ_CHECK(::chdir("/") == 0);
    workDir = "/session";
  } else {
    std::fprintf(stderr, "fuzz_session: not locked in (no root or SOLANTA_FUZZ_NO_CHROOT=1)\n");
    workDir = fs::current_path() / "session";
  }
  fuzzerDir = fs::current_path();
  fs::create_directories(workDir);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  FUZZ_CHECK(::chdir(workDir.c_str()) == 0);
  resetWorkDir();
  fuzzsupport::KeyDevice device(data, size);
  console::Console con(device);
  app::SessionState session;
  try {
    app::runMainMenu(con, session);
  } catch (const console::InputExhausted&) {
  }
  con.finish();
  FUZZ_CHECK(device.finalTextSize() > 0);
  checkFiles();
  FUZZ_CHECK(::chdir(fuzzerDir.c_str()) == 0);
  return 0;
}
