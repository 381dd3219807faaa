#pragma once
// The shell's "execute" operation on a Linux desktop. Nothing passes through a shell: the
// target always reaches the program that handles it as one element of an argument vector.
//
//   open        an executable file (or a program name found through PATH) is started with
//               the parameters; anything else (document, folder, address) goes to the opener
//   explore     the opener shows the folder (a file's own folder for a file)
//   edit        the opener, as there is no separate editing association
//   print       the printer program ("lp -- FILE")
//   properties  the opener shows the item's folder, as there is no property sheet
//
// A document goes to the opener only when its type has a program: the MIME query (xdg-mime unless
// replaced) is asked "query filetype FILE", then "query default TYPE"; a type it names with no
// default program gives SE_ERR_NOASSOC. When the query is missing or fails, the opener decides.
//
// The opener is xdg-open unless replaced. A target that starts with '-' could be read as an
// option: an existing local path is passed as "./-name", anything else is refused.
//
// Parameters become arguments by one rule: blanks separate arguments; a double quote starts
// or ends a quoted part, in which blanks are kept; two double quotes inside a quoted part give
// one literal double quote; every other character, '\' included, is taken literally.

#include <optional>
#include <string>
#include <vector>

#include "platform/base/ustring.h"
#include "platform/os/process.h"

namespace vcl {

// The classic result codes: success is a value above 32.
constexpr int SE_ERR_FNF = 2;
constexpr int SE_ERR_PNF = 3;
constexpr int SE_ERR_ACCESSDENIED = 5;
constexpr int SE_ERR_OOM = 8;
constexpr int SE_ERR_SHARE = 26;
constexpr int SE_ERR_ASSOCINCOMPLETE = 27;
constexpr int SE_ERR_DDETIMEOUT = 28;
constexpr int SE_ERR_DDEFAIL = 29;
constexpr int SE_ERR_DDEBUSY = 30;
constexpr int SE_ERR_NOASSOC = 31;
constexpr int SE_ERR_DLLNOTFOUND = 32;
constexpr int kShellExecuteSuccess = 42;

struct TShellExecuteRequest {
  String Verb = u"open";  // open, print, explore, edit, properties (any case); empty = open
  String File;
  String Parameters;
  String Directory;
  int ShowCommand = 1;  // a hint only
};

struct TShellExecuteResult {
  int Code = 0;  // kShellExecuteSuccess or one of the SE_ERR_ codes
  bool Success() const { return Code > 32; }
  // The started process, when one was started.
  std::optional<TProcess> Process;
};

// Starts the handler without waiting for it.
TShellExecuteResult ShellExecute(const TShellExecuteRequest& request);

std::vector<std::string> SplitParameters(StringView parameters);

// The programs that handle targets; tests put their own in.
struct TShellPrograms {
  std::string Opener = "xdg-open";
  std::string Printer = "lp";
  std::string MimeQuery = "xdg-mime";
};
TShellPrograms SetShellPrograms(TShellPrograms programs);
TShellPrograms ShellPrograms();

}  // namespace vcl
