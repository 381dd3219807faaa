#pragma once
// A print system of the test's own: cupsd in the foreground as the test user, with its
// configuration, spool, logs and socket in a private temporary folder, and one raw queue whose
// device writes each job into a file there. CUPS_SERVER points at its socket while it lives; the
// server is stopped and the folder removed when it goes, also when a test fails.
//
// A raw queue with a file: device writes nothing (no filter runs to fill the file), so the
// queue's device is a four-line backend in the server's private program folder.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace zkt::testing {

class TPrivateCupsServer {
 public:
  static constexpr const char* kQueue = "zkt-test";

  // Starts the server and adds the queue; Error() tells what failed, if anything.
  TPrivateCupsServer() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zkt-cups-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      error_ = "no temporary folder";
      return;
    }
    folder_ = pattern;
    if (!std::filesystem::exists(kCupsd)) {
      error_ = "cupsd is missing (cups-daemon)";
      return;
    }
    WriteConfiguration();
    if (!Spawn()) return;
    if (!WaitForSocket()) return;
    setenv("CUPS_SERVER", Socket().c_str(), 1);
    const std::string add = "lpadmin -p " + std::string(kQueue) + " -E -v tofile:" + Output() +
                            " -m raw >/dev/null 2>&1";
    if (std::system(add.c_str()) != 0) error_ = "lpadmin could not add the queue";
  }
  ~TPrivateCupsServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      for (int tries = 0; tries < 50 && waitpid(pid_, &status, WNOHANG) == 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (waitpid(pid_, &status, WNOHANG) == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
      }
    }
    unsetenv("CUPS_SERVER");
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  TPrivateCupsServer(const TPrivateCupsServer&) = delete;
  TPrivateCupsServer& operator=(const TPrivateCupsServer&) = delete;

  const std::string& Error() const { return error_; }
  bool CupsdMissing() const { return !std::filesystem::exists(kCupsd); }
  const std::string& Folder() const { return folder_; }
  // The file the queue's jobs are written to.
  std::string Output() const { return folder_ + "/out/job.pdf"; }

 private:
  static constexpr const char* kCupsd = "/usr/sbin/cupsd";

  std::string Socket() const { return folder_ + "/cups.sock"; }

  void WriteConfiguration() {
    for (const char* sub : {"spool", "tmp", "cache", "state", "bin/backend"})
      std::filesystem::create_directories(folder_ + "/" + sub);
    // Jobs of a server started as root run as its unprivileged user, which writes here.
    std::filesystem::create_directories(folder_ + "/out");
    chmod((folder_ + "/out").c_str(), 0777);
    chmod(folder_.c_str(), 0755);
    std::filesystem::create_directory_symlink("/usr/lib/cups/daemon", folder_ + "/bin/daemon");
    std::ofstream(folder_ + "/cupsd.conf")
        << "Listen " << Socket() << "\nLogLevel warn\nDefaultAuthType None\nBrowsing No\n"
        << "WebInterface No\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
        << "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n  </Limit>\n"
        << "</Policy>\n";
    std::ofstream(folder_ + "/cups-files.conf")
        << "ServerRoot " << folder_ << "\nServerBin " << folder_ << "/bin\nRequestRoot " << folder_
        << "/spool\nTempDir " << folder_ << "/tmp\nCacheDir " << folder_ << "/cache\nStateDir "
        << folder_ << "/state\nErrorLog " << folder_ << "/error_log\nAccessLog " << folder_
        << "/access_log\nPageLog " << folder_ << "/page_log\n";
    const std::string backend = folder_ + "/bin/backend/tofile";
    std::ofstream(backend)
        << "#!/bin/sh\n"
           "[ $# -eq 0 ] && { echo 'file tofile \"Unknown\" \"File\"'; exit 0; }\n"
           "out=\"${DEVICE_URI#tofile:}\"\n"
           "if [ -n \"$6\" ]; then cat \"$6\" > \"$out\"; else cat > \"$out\"; fi\n";
    chmod(backend.c_str(), 0700);
  }

  bool Spawn() {
    const std::string config = folder_ + "/cupsd.conf";
    const std::string files = folder_ + "/cups-files.conf";
    const char* argv[] = {kCupsd, "-f", "-c", config.c_str(), "-s", files.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int failed =
        posix_spawn(&pid_, kCupsd, &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
      pid_ = 0;
      error_ = "cupsd could not be started";
      return false;
    }
    return true;
  }

  bool WaitForSocket() {
    for (int tries = 0; tries < 100; ++tries) {
      const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      Socket().copy(address.sun_path, sizeof address.sun_path - 1);
      const bool up = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      close(fd);
      if (up) return true;
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        error_ = "cupsd stopped at once; see its error_log";
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    error_ = "cupsd did not open its socket";
    return false;
  }

  std::string folder_;
  std::string error_;
  pid_t pid_ = 0;
};

}  // namespace zkt::testing
