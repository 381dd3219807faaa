/*
 * Checks that RequestSessionEnd sends each kind of ending as the right command. A log-off is asked
 * for with terminate-session and the value of XDG_SESSION_ID, and power-off and reboot are asked
 * for by their names. The fixture installs two shell scripts through SetSessionPrograms; they
 * write their arguments to one file and exit with a chosen code. The previous programs and session
 * variable are restored when the test ends.
 */
#include "platform/os/session_end.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/os/tests/temp_dir.h"

namespace vcl {
namespace {

// Stand-in managers that note their arguments and answer with a chosen exit code.
class SessionEndTest : public ::testing::Test {
 protected:
  ~SessionEndTest() override {
    SetSessionPrograms(previous_);
    if (saved_session_)
      setenv("XDG_SESSION_ID", saved_session_->c_str(), 1);
    else
      unsetenv("XDG_SESSION_ID");
  }

  // Both scripts write to the same file, so Called shows only the most recent request.
  void Install(int exitCode) {
    for (const char* name : {"login", "system"}) {
      std::ofstream(dir_.File(name))
          << "#!/bin/sh\necho \"$@\" > " << dir_.File("called") << "\nexit " << exitCode << "\n";
      chmod(dir_.File(name).c_str(), 0755);
    }
    SetSessionPrograms({dir_.File("login"), dir_.File("system")});
  }

  std::string Called() const {
    std::ifstream in(dir_.File("called"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  testing::TempDir dir_;
  // SetSessionPrograms returns the programs set before, which the destructor puts back; the empty
  // set lasts until Install.
  TSessionPrograms previous_ = SetSessionPrograms({});
  // The value is copied, because the pointer from getenv need not survive a later setenv.
  std::optional<std::string> saved_session_ =
      std::getenv("XDG_SESSION_ID") ? std::optional<std::string>(std::getenv("XDG_SESSION_ID"))
                                    : std::nullopt;
};

TEST_F(SessionEndTest, EachRequestGoesToItsManager) {
  Install(0);
  // c7 is the id the log-off request must pass on.
  setenv("XDG_SESSION_ID", "c7", 1);
  const struct {
    TSessionEnd kind;
    const char* expected;
  } cases[] = {{TSessionEnd::LogOff, "terminate-session c7\n"},
               {TSessionEnd::PowerOff, "poweroff\n"},
               {TSessionEnd::Reboot, "reboot\n"}};
  for (const auto& c : cases) {
    EXPECT_TRUE(RequestSessionEnd(c.kind));
    EXPECT_EQ(Called(), c.expected);
  }
}

TEST_F(SessionEndTest, RefusalMissingManagerOrSessionFails) {
  Install(1);
  // Exit code 1 counts as a refusal.
  EXPECT_FALSE(RequestSessionEnd(TSessionEnd::PowerOff));
  unsetenv("XDG_SESSION_ID");
  Install(0);
  // Without XDG_SESSION_ID a log-off fails even though the script would succeed.
  EXPECT_FALSE(RequestSessionEnd(TSessionEnd::LogOff));
  SetSessionPrograms({dir_.File("absent"), dir_.File("absent")});
  EXPECT_FALSE(RequestSessionEnd(TSessionEnd::Reboot));
}

}  // namespace
}  // namespace vcl
