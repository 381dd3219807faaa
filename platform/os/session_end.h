#pragma once
// Ending the user's session or the machine's run through the managers that own them: the
// login manager logs the session off, the system manager powers off or reboots. Nothing is
// run through a shell; a manager that is missing or refuses makes the request fail.

#include <string>

namespace vcl {

enum class TSessionEnd { LogOff, PowerOff, Reboot };

// The programs asked; tests point them at stand-ins.
struct TSessionPrograms {
  std::string LoginManager = "loginctl";
  std::string SystemManager = "systemctl";
};
// Installs programs and answers the previous ones.
TSessionPrograms SetSessionPrograms(TSessionPrograms programs);

// True when the manager took the request (it ran and answered success within a few seconds).
// Logging off needs the session's id (XDG_SESSION_ID).
bool RequestSessionEnd(TSessionEnd kind);

}  // namespace vcl
