// The real terminal as a console device, on ncursesw.
//
// Modes: cbreak and noecho, so Ctrl-C raises SIGINT (handled as an interrupt:
// the terminal is restored and the program ends by that signal) while every
// other key reaches the program. The library's alternate screen is used while
// the program runs; at the end the final screen is written again on the normal
// screen, so it stays visible and the shell continues at the screen's cursor.
#include "console/terminal_device.h"

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <langinfo.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

#include "console/console.h"
#include "console/terminal_colours.h"
#include "console/terminal_final_screen.h"
#include "console/terminal_glyphs.h"
#include "console/terminal_keys.h"
#include "console/terminal_signals.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

namespace console {
namespace {

constexpr int kEscapeDelayMs = 25;  // a lone Esc arrives as 27 this soon
constexpr int kKeyPollMs = 100;     // how often a key wait looks for interrupts
// Failed reads in a row, with input polling as ready, that mean the input is
// at its end (a closed terminal or file) rather than a burst of bytes that are
// not characters.
constexpr int kFailedReadsAtEnd = 1000;
constexpr char kTooSmallNotice[] = "O terminal precisa de 80 x 25 caracteres. Aumente a janela.";

class TerminalDevice : public Device {
 public:
  TerminalDevice();
  ~TerminalDevice() override;

  int peekKey(const Screen& screen) override;
  int readKey(const Screen& screen) override;
  void discardPending() override;
  void pause(int milliseconds, const Screen& screen) override;
  void finish(const Screen& screen) override;
  void ringBell() override { beep(); }

 private:
  void waitForCode(const Screen& screen);
  PcKeyCodes codesAfterEsc();
  int nextTerminalKey(wint_t& typed);  // get_wch with the interrupt and hang-up checks
  [[noreturn]] void leaveOnInterrupt(int signo);
  void show(const Screen& screen);
  bool fits() const { return LINES >= kRows && COLS >= kColumns; }
  void waitUntilEnlarged();
  void drawCell(int column, int row, const Cell& cell);
  short pairFor(const CellLook& look);
  void end();

  SCREEN* terminal_ = nullptr;
  bool ended_ = false;
  ColourDepth depth_ = ColourDepth::none;
  GlyphTable glyphs_{};
  std::deque<int> pending_;
  std::array<Cell, std::size_t{kColumns} * kRows> drawn_{};
  bool drawnValid_ = false;  // false: the terminal shows something else, draw everything
  short pairs_[16][8] = {};  // colour pair of each (terminal foreground, background); 0: none yet
  short nextPair_ = 1;
  int failedReads_ = 0;
};

std::string capability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

// Whether the terminal named by TERM can put the cursor anywhere; a terminal
// that cannot (TERM=dumb) would show a scrambled screen.
bool canAddressCursor() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return false;
  bool addressable = !capability("cup").empty();
  del_curterm(cur_term);
  return addressable;
}

// Whether the library holds the terminal, so a program ending on an uncaught
// exception still gets its terminal back before the default handler aborts.
bool gTerminalHeld = false;
std::terminate_handler gPreviousTerminate = nullptr;

void restoreThenTerminate() {
  if (gTerminalHeld) endwin();
  if (gPreviousTerminate != nullptr) gPreviousTerminate();
  std::abort();
}

TerminalDevice::TerminalDevice() {
  std::setlocale(LC_ALL, "");
  glyphs_ = makeGlyphTable(isUtf8Codeset(nl_langinfo(CODESET)));
  if (!canAddressCursor())
    throw std::runtime_error("o terminal de TERM não serve: é desconhecido ou não posiciona o cursor");
  saveTerminalModes();
  terminal_ = newterm(nullptr, stdout, stdin);
  if (terminal_ == nullptr) throw std::runtime_error("o terminal não pôde ser iniciado");
  set_term(terminal_);
  gTerminalHeld = true;
  gPreviousTerminate = std::set_terminate(restoreThenTerminate);
  installInterruptHandlers(capability("sgr0") + capability("rmkx") + capability("cnorm") + capability("rmcup") +
                           "\r\n");
  set_escdelay(kEscapeDelayMs);
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  wtimeout(stdscr, kKeyPollMs);
  if (has_colors() && start_color() == OK) depth_ = colourDepthFor(true, COLORS, COLOR_PAIRS);
}

TerminalDevice::~TerminalDevice() {
  end();
  int signo = pendingInterrupt();
  removeInterruptHandlers();
  if (signo != 0) endByInterrupt(signo);
}

void TerminalDevice::end() {
  if (ended_) return;
  ended_ = true;
  endwin();
  delscreen(terminal_);
  gTerminalHeld = false;
  std::set_terminate(gPreviousTerminate);
}

int TerminalDevice::peekKey(const Screen& screen) {
  waitForCode(screen);
  return pending_.front();
}

int TerminalDevice::readKey(const Screen& screen) {
  waitForCode(screen);
  int code = pending_.front();
  pending_.pop_front();
  return code;
}

void TerminalDevice::discardPending() {
  pending_.clear();
  flushinp();
}

void TerminalDevice::pause(int milliseconds, const Screen& screen) {
  show(screen);
  napms(milliseconds);
}

void TerminalDevice::finish(const Screen& screen) {
  end();
  std::string output = finalScreenOutput(screen, depth_, glyphs_);
  std::fwrite(output.data(), 1, output.size(), stdout);
  std::fflush(stdout);
}

// Shows the screen and reads terminal keys until one gives a PC code.
void TerminalDevice::waitForCode(const Screen& screen) {
  while (pending_.empty()) {
    show(screen);
    wint_t typed = 0;
    int kind = nextTerminalKey(typed);
    if (kind == KEY_CODE_YES && typed == KEY_RESIZE) {
      drawnValid_ = false;
      continue;
    }
    PcKeyCodes codes = kind == KEY_CODE_YES ? pcCodesForSpecialKey(static_cast<int>(typed))
                       : typed == kKeyEsc       ? codesAfterEsc()
                                                : pcCodesForCharacter(static_cast<char32_t>(typed));
    if (codes.count >= 1) pending_.push_back(codes.first);
    if (codes.count == 2) pending_.push_back(codes.second);
  }
}

// Esc with a character already behind it (it came within the escape delay) is
// an Alt combination; anything else behind it is put back and read on its own.
PcKeyCodes TerminalDevice::codesAfterEsc() {
  wtimeout(stdscr, 0);
  wint_t next = 0;
  int kind = wget_wch(stdscr, &next);
  wtimeout(stdscr, kKeyPollMs);
  if (kind == OK) {
    PcKeyCodes alt = pcCodesForAltCharacter(static_cast<char32_t>(next));
    if (alt.count > 0) return alt;
    unget_wch(static_cast<wchar_t>(next));
  } else if (kind == KEY_CODE_YES) {
    ungetch(static_cast<int>(next));
  }
  return pcCodesForCharacter(kKeyEsc);
}

// One key from the terminal (OK with a character, KEY_CODE_YES with a special
// key). Between polls it looks for interrupts, and for a terminal that has
// gone away: its reads then fail at once while input still polls as ready.
int TerminalDevice::nextTerminalKey(wint_t& typed) {
  for (;;) {
    int kind = wget_wch(stdscr, &typed);
    if (int signo = pendingInterrupt()) leaveOnInterrupt(signo);
    if (kind != ERR) {
      failedReads_ = 0;
      return kind;
    }
    pollfd input{STDIN_FILENO, POLLIN, 0};
    bool ready = poll(&input, 1, 0) == 1;
    bool gone = ready && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    failedReads_ = ready ? failedReads_ + 1 : 0;
    if (gone || failedReads_ > kFailedReadsAtEnd) leaveOnInterrupt(SIGHUP);
  }
}

void TerminalDevice::leaveOnInterrupt(int signo) {
  end();
  removeInterruptHandlers();
  endByInterrupt(signo);
}

// Draws the cells that changed since the last drawing and puts the cursor.
void TerminalDevice::show(const Screen& screen) {
  if (!fits()) waitUntilEnlarged();
  if (!drawnValid_) clearok(stdscr, TRUE);
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = screen.at(column, row);
      Cell& drawn = drawn_[(row - 1) * kColumns + (column - 1)];
      if (drawnValid_ && drawn == cell) continue;
      drawCell(column, row, cell);
      drawn = cell;
    }
  }
  drawnValid_ = true;
  Rect window = screen.window();
  int row = std::clamp(window.top + screen.cursorRow() - 1, 1, kRows);
  int column = std::clamp(window.left + screen.cursorColumn() - 1, 1, kColumns);
  wmove(stdscr, row - 1, column - 1);
  wrefresh(stdscr);
}

// A terminal below 80 x 25 shows a notice until it is enlarged; keys typed
// meanwhile are dropped.
void TerminalDevice::waitUntilEnlarged() {
  while (!fits()) {
    werase(stdscr);
    wattr_set(stdscr, A_NORMAL, 0, nullptr);
    mvwaddstr(stdscr, 0, 0, kTooSmallNotice);
    wrefresh(stdscr);
    wint_t typed = 0;
    nextTerminalKey(typed);
  }
  werase(stdscr);
  drawnValid_ = false;
}

void TerminalDevice::drawCell(int column, int row, const Cell& cell) {
  CellLook look = cellLook(depth_, cell.text, cell.background);
  attr_t attributes = (look.bold ? A_BOLD : A_NORMAL) | (look.reverse ? A_REVERSE : A_NORMAL);
  short pair = depth_ == ColourDepth::none ? 0 : pairFor(look);
  wchar_t glyph[2] = {glyphs_[cell.code], L'\0'};
  cchar_t drawn;
  setcchar(&drawn, glyph, attributes, pair, nullptr);
  // The bottom-right cell cannot advance the cursor; curses reports that as
  // an error although the cell is drawn.
  mvwadd_wch(stdscr, row - 1, column - 1, &drawn);
}

// Colour pairs are made on first use; when the terminal has no pair left the
// cell takes the default pair.
short TerminalDevice::pairFor(const CellLook& look) {
  short& pair = pairs_[look.foreground][look.background];
  if (pair == 0 && nextPair_ < COLOR_PAIRS && nextPair_ < 32767 &&
      init_pair(nextPair_, static_cast<short>(look.foreground), static_cast<short>(look.background)) == OK)
    pair = nextPair_++;
  return pair;
}

}  // namespace

std::unique_ptr<Device> makeTerminalDevice() { return std::make_unique<TerminalDevice>(); }

}  // namespace console
