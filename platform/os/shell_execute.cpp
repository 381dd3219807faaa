/*
 * Carries out ShellExecute-style requests. The verb is checked first, and then the target is
 * classified as an address with a scheme, a bare program name found through PATH, an executable
 * file, or a document. The matching program, or one of the configured handler programs, is started
 * through Run, which turns start failures into SE_ERR codes. Before a regular file goes to the
 * opener, QueryOutput runs the MIME query program twice so that a type with no default program
 * fails with SE_ERR_NOASSOC. The handler programs are kept under `programsMutex`, and each request
 * works on one copy taken at its start.
 */
#include "platform/os/shell_execute.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <mutex>

#include "platform/os/unique_fd.h"

extern char** environ;

namespace vcl {
namespace {

std::mutex programsMutex;
TShellPrograms programs;

bool HasScheme(const std::string& target) {
  // scheme ":" as in "https://…" or "mailto:…": a letter, then letters, digits, '+', '-', '.'.
  const size_t colon = target.find(':');
  if (colon == std::string::npos || colon < 2) return false;  // "C:" is not a scheme
  if (!std::isalpha(static_cast<unsigned char>(target[0]))) return false;
  for (size_t i = 1; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(target[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// Any errno not listed here falls back to SE_ERR_FNF.
int CodeForErrno(int error) {
  switch (error) {
    case ENOENT:
      return SE_ERR_FNF;
    case ENOTDIR:
      return SE_ERR_PNF;
    case EACCES:
    case EPERM:
      return SE_ERR_ACCESSDENIED;
    case ENOMEM:
    case EAGAIN:
      return SE_ERR_OOM;
    case ETXTBSY:
      return SE_ERR_SHARE;
    default:
      return SE_ERR_FNF;
  }
}

// SE_ERR_FNF when the path does not exist, SE_ERR_PNF when its folder does not either.
int MissingPathCode(const std::string& path) {
  // For example, for "/tmp/a/b" the folder "/tmp/a" is checked: SE_ERR_FNF if it exists, else
  // SE_ERR_PNF.
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return SE_ERR_FNF;
  struct stat info {};
  return stat(path.substr(0, slash).c_str(), &info) == 0 ? SE_ERR_FNF : SE_ERR_PNF;
}

// For example, "a/b" gives "a", "/x" gives "/" and "x" gives ".".
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Only a handler that fails with ENOENT becomes SE_ERR_NOASSOC; a missing program the caller named
// maps through CodeForErrno.
TShellExecuteResult Run(const std::vector<std::string>& argv, const std::string& folder,
                        bool isHandler) {
  TShellExecuteResult result;
  try {
    result.Process = TProcess::Start(argv, folder);
    result.Code = kShellExecuteSuccess;
  } catch (const EOSErrorCode& error) {
    // A missing handler means there is nothing associated with the target.
    result.Code =
        isHandler && error.ErrorCode() == ENOENT ? SE_ERR_NOASSOC : CodeForErrno(error.ErrorCode());
  }
  return result;
}

// Owns the spawn file actions, so every return path in QueryOutput destroys them.
class FileActions {
 public:
  FileActions() { posix_spawn_file_actions_init(&actions_); }
  ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
  posix_spawn_file_actions_t* Get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

// What a query program writes, without its trailing blanks; nullopt when it cannot start, fails
// or runs longer than a few seconds (it is ended then).
std::optional<std::string> QueryOutput(const std::vector<std::string>& argv) {
  constexpr auto kLimit = std::chrono::seconds(5);
  constexpr size_t kLargestOutput = 4096;
  const std::string program = FindExecutable(argv[0]);
  int ends[2];
  if (program.empty() || pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
  UniqueFd readEnd(ends[0]), writeEnd(ends[1]);
  FileActions actions;
  posix_spawn_file_actions_addopen(actions.Get(), 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(actions.Get(), writeEnd.Get(), 1);
  posix_spawn_file_actions_addopen(actions.Get(), 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> arguments;
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, program.c_str(), actions.Get(), nullptr, arguments.data(), environ) != 0)
    return std::nullopt;
  // The parent's copy of the write end is closed so that read sees end of file once the child
  // exits.
  writeEnd.Reset();
  std::string output;
  bool ended = false;
  const auto deadline = std::chrono::steady_clock::now() + kLimit;
  while (!ended) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd fd{readEnd.Get(), POLLIN, 0};
    const int ready = poll(&fd, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buffer[512];
    const ssize_t got = read(readEnd.Get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ended = true;
    } else if (output.size() < kLargestOutput) {
      output.append(buffer, static_cast<size_t>(got));
    }
  }
  int status = 0;
  pid_t done = 0;
  // After end of file this waits in steps of 1 ms until the child exits or the deadline passes;
  // without end of file it checks once.
  for (;;) {
    done = waitpid(pid, &status, WNOHANG);
    if (done < 0 && errno == EINTR) continue;
    if (done != 0 || !ended || std::chrono::steady_clock::now() >= deadline) break;
    usleep(1000);
  }
  if (done == 0) {
    // Until it is waited for, the child's id cannot go to another process.
    kill(pid, SIGKILL);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return std::nullopt;
  }
  // A signal death or a nonzero exit also yields nullopt.
  if (done < 0 || !ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  while (!output.empty() && std::isspace(static_cast<unsigned char>(output.back())))
    output.pop_back();
  return output;
}

// True when the MIME query names the file's type and no program for it.
bool TypeHasNoProgram(const std::string& query, std::string path) {
  if (path[0] == '-') path = "./" + path;
  const std::optional<std::string> type = QueryOutput({query, "query", "filetype", path});
  if (!type || type->empty() || type->find('\n') != std::string::npos) return false;
  const std::optional<std::string> program = QueryOutput({query, "query", "default", *type});
  return program && program->empty();
}

}  // namespace

// Returns the programs that were in place before.
TShellPrograms SetShellPrograms(TShellPrograms replacement) {
  std::lock_guard lock(programsMutex);
  return std::exchange(programs, std::move(replacement));
}

TShellPrograms ShellPrograms() {
  std::lock_guard lock(programsMutex);
  return programs;
}

// Splits at unquoted blanks; quotes toggle quoting, and inside quotes a doubled quote stands for
// one quote. For example, a "b c" "x""y" gives a, b c and x"y, and a bare "" gives one empty
// argument.
std::vector<std::string> SplitParameters(StringView parameters) {
  std::vector<std::string> arguments;
  String current;
  bool inArgument = false, quoted = false;
  for (size_t i = 0; i < parameters.size(); ++i) {
    const char16_t c = parameters[i];
    if (c == u'"') {
      if (quoted && i + 1 < parameters.size() && parameters[i + 1] == u'"') {
        current += u'"';
        ++i;
      } else {
        quoted = !quoted;
      }
      inArgument = true;
    } else if ((c == u' ' || c == u'\t') && !quoted) {
      if (inArgument) arguments.push_back(StringToUtf8(current));
      current.clear();
      inArgument = false;
    } else {
      current += c;
      inArgument = true;
    }
  }
  if (inArgument) arguments.push_back(StringToUtf8(current));
  return arguments;
}

TShellExecuteResult ShellExecute(const TShellExecuteRequest& request) {
  const String verb = request.Verb.empty() ? String(u"open") : LowerCase(request.Verb);
  std::string target = StringToUtf8(request.File);
  const std::string folder = StringToUtf8(request.Directory);
  const TShellPrograms handlers = ShellPrograms();
  TShellExecuteResult refused;
  // An empty target, or one with an embedded NUL, is treated as a missing file.
  if (target.empty() || target.find('\0') != std::string::npos) {
    refused.Code = SE_ERR_FNF;
    return refused;
  }
  if (verb != u"open" && verb != u"print" && verb != u"explore" && verb != u"edit" &&
      verb != u"properties") {
    refused.Code = SE_ERR_NOASSOC;
    return refused;
  }
  const bool isAddress = HasScheme(target);
  struct stat info {};
  // A relative target is checked against Directory, so "notes.txt" with "/home/u" becomes
  // "/home/u/notes.txt"; the handlers still get `target`, because Run starts them in that folder.
  const std::string localPath =
      !isAddress && target[0] != '/' && !folder.empty() ? folder + "/" + target : target;
  const bool exists = !isAddress && stat(localPath.c_str(), &info) == 0;
  if (!isAddress && !exists) {
    // A bare program name may still be found through PATH.
    if (verb == u"open" && target.find('/') == std::string::npos &&
        !FindExecutable(target).empty()) {
      std::vector<std::string> argv{target};
      for (std::string& argument : SplitParameters(request.Parameters))
        argv.push_back(std::move(argument));
      return Run(argv, folder, false);
    }
    refused.Code = MissingPathCode(localPath);
    return refused;
  }
  if (target[0] == '-') {
    if (!exists) {
      refused.Code = SE_ERR_FNF;
      return refused;
    }
    // The "./" keeps the started program from reading the name as an option.
    target = "./" + target;
  }
  // "--" ends the printer's options before the target.
  if (verb == u"print") return Run({handlers.Printer, "--", target}, folder, true);
  if (verb == u"explore" || verb == u"properties") {
    // For a file that is not a folder, explore and properties show the folder that holds it.
    const std::string shown = exists && !S_ISDIR(info.st_mode) ? FolderOf(target) : target;
    return Run({handlers.Opener, shown}, folder, true);
  }
  if (verb == u"open" && exists && S_ISREG(info.st_mode) && access(localPath.c_str(), X_OK) == 0) {
    // The absolute path starts the file found under the folder, not a program of the same name
    // somewhere else.
    std::vector<std::string> argv{std::filesystem::absolute(localPath).string()};
    for (std::string& argument : SplitParameters(request.Parameters))
      argv.push_back(std::move(argument));
    return Run(argv, folder, false);
  }
  if (exists && access(localPath.c_str(), R_OK) != 0) {
    refused.Code = SE_ERR_ACCESSDENIED;
    return refused;
  }
  if (exists && S_ISREG(info.st_mode) && TypeHasNoProgram(handlers.MimeQuery, localPath)) {
    refused.Code = SE_ERR_NOASSOC;
    return refused;
  }
  // Addresses, and every other case that is left, go to the opener.
  return Run({handlers.Opener, target}, folder, true);
}

}  // namespace vcl
