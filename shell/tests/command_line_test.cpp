#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace panoshow {
namespace {

TEST(CommandLine, RecognisesEachOption) {
  EXPECT_EQ(ParseCommandLine({}).action, CommandLine::Action::Run);
  EXPECT_EQ(ParseCommandLine({"--help"}).action, CommandLine::Action::Help);
  EXPECT_EQ(ParseCommandLine({"--version"}).action, CommandLine::Action::Version);
  const CommandLine shot = ParseCommandLine({"--headless", "--screenshot", "out.png"});
  EXPECT_TRUE(shot.headless);
  EXPECT_EQ(shot.screenshot_file, "out.png");
}

TEST(CommandLine, RejectsUnknownAndIncompleteOptions) {
  EXPECT_THROW(ParseCommandLine({"--bogus"}), std::invalid_argument);
  EXPECT_THROW(ParseCommandLine({"--screenshot"}), std::invalid_argument);
}

TEST(CommandLine, VersionNamesTheProgram) {
  EXPECT_NE(VersionText().find("Panoshow"), std::string::npos);
}

}  // namespace
}  // namespace panoshow
