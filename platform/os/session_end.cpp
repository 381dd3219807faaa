/*
 * Runs the configured login or system manager directly with the subcommand for the requested end,
 * and reports success only when it exits with 0 within ten seconds. The program names live in a
 * function-local static that SetSessionPrograms swaps out.
 */
#include "platform/os/session_end.h"

#include <cstdlib>
#include <vector>

#include "platform/os/process.h"

namespace vcl {
namespace {

constexpr int kAnswerTimeoutMs = 10000;

TSessionPrograms& Programs() {
  static TSessionPrograms programs;
  return programs;
}

// For example, with XDG_SESSION_ID "3" LogOff gives {"loginctl", "terminate-session", "3"}; with
// no session id it gives an empty command, which the caller treats as a failure.
std::vector<std::string> Command(TSessionEnd kind) {
  const TSessionPrograms& programs = Programs();
  switch (kind) {
    case TSessionEnd::LogOff: {
      const char* session = std::getenv("XDG_SESSION_ID");
      if (session == nullptr || *session == '\0') return {};
      return {programs.LoginManager, "terminate-session", session};
    }
    case TSessionEnd::PowerOff:
      return {programs.SystemManager, "poweroff"};
    case TSessionEnd::Reboot:
      return {programs.SystemManager, "reboot"};
  }
  return {};
}

}  // namespace

TSessionPrograms SetSessionPrograms(TSessionPrograms programs) {
  TSessionPrograms previous = Programs();
  Programs() = std::move(programs);
  return previous;
}

bool RequestSessionEnd(TSessionEnd kind) {
  const std::vector<std::string> command = Command(kind);
  // A manager that cannot be found is a failure before anything is started.
  if (command.empty() || FindExecutable(command.front()).empty()) return false;
  try {
    TProcess manager = TProcess::Start(command);
    // A manager still running after the timeout is terminated, and the request counts as refused.
    if (!manager.WaitFor(kAnswerTimeoutMs)) {
      manager.Terminate();
      return false;
    }
    return manager.ExitCode() == 0;
  } catch (const EOSError&) {
    return false;
  }
}

}  // namespace vcl
