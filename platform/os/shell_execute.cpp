#include "platform/os/shell_execute.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <mutex>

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
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return SE_ERR_FNF;
  struct stat info {};
  return stat(path.substr(0, slash).c_str(), &info) == 0 ? SE_ERR_FNF : SE_ERR_PNF;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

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

}  // namespace

TShellPrograms SetShellPrograms(TShellPrograms replacement) {
  std::lock_guard lock(programsMutex);
  return std::exchange(programs, std::move(replacement));
}

TShellPrograms ShellPrograms() {
  std::lock_guard lock(programsMutex);
  return programs;
}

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
    target = "./" + target;
  }
  if (verb == u"print") return Run({handlers.Printer, "--", target}, folder, true);
  if (verb == u"explore" || verb == u"properties") {
    const std::string shown = exists && !S_ISDIR(info.st_mode) ? FolderOf(target) : target;
    return Run({handlers.Opener, shown}, folder, true);
  }
  if (verb == u"open" && exists && S_ISREG(info.st_mode) && access(localPath.c_str(), X_OK) == 0) {
    std::vector<std::string> argv{std::filesystem::absolute(localPath).string()};
    for (std::string& argument : SplitParameters(request.Parameters))
      argv.push_back(std::move(argument));
    return Run(argv, folder, false);
  }
  if (exists && access(localPath.c_str(), R_OK) != 0) {
    refused.Code = SE_ERR_ACCESSDENIED;
    return refused;
  }
  return Run({handlers.Opener, target}, folder, true);
}

}  // namespace vcl
