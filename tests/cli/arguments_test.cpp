// The command line read as a new user types it: method names in any letter case, the
// decimal comma of the screens in number options, whole years.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/arguments.h"

namespace {

// Hands word lists to cli::parseArguments and compares fields of the invocation that comes back,
// without running a command or touching a file. Each test reads its command lines through
// parsed(), which records a failed expectation with the parser's error text when there is no
// invocation. It then returns a default one, so a refused command line fails the test but the
// comparisons after it still run.
cli::Invocation parsed(const std::vector<std::string>& args) {
  cli::ParsedArguments result = cli::parseArguments(args);
  EXPECT_TRUE(result.invocation.has_value()) << result.error;
  return result.invocation.value_or(cli::Invocation{});
}

TEST(Arguments, MethodNamesInAnyLetterCase) {
  struct Case {
    std::string typed;
    eto::EtoMethod method;
  };
  const Case cases[] = {{"Penman", eto::EtoMethod::penman},       {"PAN", eto::EtoMethod::pan},
                        {"Radiation", eto::EtoMethod::radiation}, {"HarGreaves", eto::EtoMethod::hargreaves},
                        {"linacre", eto::EtoMethod::linacre},     {"FAO56", eto::EtoMethod::fao56}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(parsed({"balance", "Rio", "--method", c.typed}).method, c.method);
    EXPECT_EQ(parsed({"report", "Rio", "--from", "1995", "--to", "1995", "--method", c.typed, "--svg", "c.svg"}).method,
              c.method);
  }
}

TEST(Arguments, NumberOptionsTakeTheDecimalCommaAsTheScreensDo) {
  // The comma and the point must give the same number, and so must an option written as two words
  // or joined by an equals sign.
  EXPECT_EQ(parsed({"balance", "Rio", "--method", "pan", "--cad", "80,5"}).soilWaterCapacity, 80.5);
  EXPECT_EQ(parsed({"balance", "Rio", "--method", "pan", "--cad=80.5"}).soilWaterCapacity, 80.5);
  EXPECT_EQ(parsed({"balance", "Rio", "--method", "fao56", "--wind-height", "10,5"}).windHeight, 10.5);
  EXPECT_EQ(parsed({"export", "Rio", "--wind-height", "0,5"}).windHeight, 0.5);
  EXPECT_EQ(parsed({"report", "Rio", "--from", "1995", "--to", "1996", "--wind-height", "3,25"}).windHeight, 3.25);
  // Unlike 80.5, 10.5, 0.5 and 3.25, the number 0.19 has no exact binary form, so equality here
  // asks for the very value the compiler gives the literal.
  EXPECT_EQ(parsed({"balance", "Rio", "--method", "fao56", "--krs", "0,19"}).krs, 0.19);
}

TEST(Arguments, YearsAreWholeNumbers) {
  const cli::Invocation whole = parsed({"report", "Rio", "--from", "1995", "--to", "1996"});
  EXPECT_EQ(whole.fromYear, 1995);
  EXPECT_EQ(whole.toYear, 1996);
  // A whole number written with a decimal mark is still that year.
  const cli::Invocation marked = parsed({"report", "Rio", "--from", "1995,0", "--to", "1996."});
  // The fraction may be zero, as in "1995,0", or empty, as in "1996.", and either mark is taken.
  EXPECT_EQ(marked.fromYear, 1995);
  EXPECT_EQ(marked.toYear, 1996);
}

TEST(Arguments, HelpColumnsIsItsOwnTopic) {
  EXPECT_EQ(parsed({"--help", "columns"}).kind, cli::CommandKind::helpColumns);
  EXPECT_EQ(parsed({"-h", "columns"}).kind, cli::CommandKind::helpColumns);
  EXPECT_EQ(parsed({"--help"}).kind, cli::CommandKind::help);
  // Help asked for after a command name is the general help, not a topic of its own.
  EXPECT_EQ(parsed({"report", "--help"}).kind, cli::CommandKind::help);
}

}  // namespace
