// What went wrong with a file, as data: the screens and the command line put it into words.
//
// A problem says what kind of thing went wrong and gives the values concerned (the system
// error, the file, the line, the text read); no layer below the front ends words it, and
// each front end has its own table of texts and its own encoding.
#pragma once

#include <sys/types.h>

#include <string>

namespace store {

// What the program was doing when a system error came: a refused permission reads differently.
enum class FileAccess { read, write };

enum class ProblemKind {
  none,
  systemError,      // the system refused: `systemError` while reading or writing (`access`)
  inDirectory,      // the system refused to make a file in `directory`: `systemError`
  notRegularFile,   // a pipe, a device or a link to one: only regular files are read or written
  lockBusy,         // another writer held the file's lock for the whole wait
  incompleteWrite,  // the system took no more bytes and gave no error
  hiddenText,       // a Ctrl-Z before the end: a day written behind it would never be read
  readError,        // reading a file's numbers stopped: `systemError`
  badNumber,        // `token` on `line` is not a number
  numberTooLong,    // a token of more than 64 characters on `line`
  unstorable,       // a value the stored form cannot hold (out of its range)
  tooFewNumbers,    // Config.agm holds only `count` numbers, fewer than its ten values
  lineTooShort,     // the day on `line` has only `count` values: a day is a whole line of nineteen
  lineTooLong,      // the day on `line` has more than nineteen values
  lineWithoutEnd,   // the last day, on `line`, has no line end: it may have been cut short
  pipeWithoutReader,  // an output pipe that no program opened for reading within the wait
  appendNoteStuck,  // the note `token` of an interrupted append could not be read or undone
  startedMeanwhile,   // Inicia Arquivo: another program started the file after its name was typed
  siteValueOutOfRange,  // Config.agm's value number `count` (file order, from 0), `token` as
                        // written, is outside the range of that site value (records::siteRange)
};

struct Problem {
  Problem() = default;
  explicit Problem(ProblemKind what) : kind(what) {}

  ProblemKind kind = ProblemKind::none;
  int systemError = 0;  // the errno value, for the kinds that name one
  FileAccess access = FileAccess::write;
  std::string path;           // the file as the user named it; empty when none is
  std::string directory;      // inDirectory: its absolute path where it was found
  long line = 0;              // badNumber, numberTooLong: counting from 1
  std::string token;          // badNumber: the bytes as read, uncut; appendNoteStuck: the note's name
  long count = 0;             // tooFewNumbers; siteValueOutOfRange: the value's place
  bool duringBackup = false;  // it stopped the numbered backup: the file is as it was

  bool any() const { return kind != ProblemKind::none; }
  bool operator==(const Problem&) const = default;
  // The problems that point at a line of the file's contents.
  bool atLine() const {
    return kind == ProblemKind::badNumber || kind == ProblemKind::numberTooLong || kind == ProblemKind::lineTooShort ||
           kind == ProblemKind::lineTooLong || kind == ProblemKind::lineWithoutEnd;
  }
};

// A system error, as errno gives it.
Problem systemProblem(int error, FileAccess access = FileAccess::write);

// The system error of making a file in the directory, with the directory resolved now (a
// relative one would mean little in a message read later).
Problem directoryProblem(int error, const std::string& directory);

// Why an existing entry of this mode cannot be read or written as a file: a directory
// (EISDIR), anything else that is not a regular file (notRegularFile); none for a regular
// file. The one place this choice is made.
Problem fileKindProblem(mode_t mode);

// The problem with the file named: `path` set.
Problem about(const std::string& path, Problem problem);

}  // namespace store
