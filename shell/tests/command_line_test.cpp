#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(CommandLine, StartsAtAnItemOrAPage) {
  const CommandLine show = ParseCommandLine({"--show", "Tab ZKT Std/TZKTButton"});
  EXPECT_EQ(show.show_section, 1);
  EXPECT_EQ(show.show_index, 9);
  EXPECT_EQ(ParseCommandLine({"--page", "40"}).page_tag, 40);
  EXPECT_EQ(ParseCommandLine({"--page", "100"}).page_tag, 100);
  EXPECT_EQ(ParseCommandLine({"--list"}).action, CommandLine::Action::List);
}

TEST(CommandLine, UnknownStartsListTheValidOnes) {
  const struct {
    std::vector<std::string> args;
    const char* listed;
  } cases[] = {{{"--show", "Tab ZKT Std/TZKTNothing"}, "Tab ZKT Std/TZKTButton\n"},
               {{"--show", "TZKTButton"}, "General Info/Links&Info\n"},
               {{"--page", "70"}, "  60  Contact\n"},
               {{"--page", "10x"}, "  100  Demos\n"},
               {{"--page"}, nullptr}};
  for (const auto& c : cases) {
    try {
      ParseCommandLine(c.args);
      ADD_FAILURE() << c.args[0] << " was accepted";
    } catch (const std::invalid_argument& error) {
      if (c.listed) {
        EXPECT_NE(std::string(error.what()).find(c.listed), std::string::npos);
      }
    }
  }
}

TEST(CommandLine, ListNamesEveryItemOnceAndEveryPage) {
  const std::string text =
      ListText([](const std::string& form_class) { return form_class == "TfrmTZKTButton"; });
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 194 + 7);
  EXPECT_NE(text.find("Tab ZKT Std/TZKTButton\tform TfrmTZKTButton\n"), std::string::npos);
  EXPECT_NE(text.find("Tab ZKT Std/TZKTLabel\tform TfrmTZKTLabel (placeholder)\n"),
            std::string::npos);
  EXPECT_NE(text.find("Tabs ZKT Sys & Shell/TZKTTrayIcon\tno demo, package ZKT Sys, note 255\n"),
            std::string::npos);
  EXPECT_NE(text.find("Tab ZKT Std/TZKTStaticText\tno demo, package ZKT Std, note none\n"),
            std::string::npos);
  EXPECT_NE(text.find("General Info/Tab ZKT Old\tdocument 9\n"), std::string::npos);
  EXPECT_NE(text.find("General Info/Visual Examples\tform TfrmExampleMain (placeholder)\n"),
            std::string::npos);
  EXPECT_NE(text.find("page 30\tQuick Find, form TfrmZKTNimbletec_ZKTTools_QuickFind\n"),
            std::string::npos);
}

TEST(CommandLine, VersionNamesTheProgram) {
  EXPECT_NE(VersionText().find("Panoshow"), std::string::npos);
}

}  // namespace
}  // namespace panoshow
