#pragma once
// Colours source text line by line for the source view: form files (keywords, property names,
// strings, numbers and binary data) and C++ (keywords, comments, strings, numbers and
// preprocessor lines). What one line leaves open (a block comment, a raw string, a
// preprocessor line that goes on, binary data in braces) carries into the next.

#include <vector>

#include "platform/base/ustring.h"

namespace panoshow {

enum class TSourceLanguage { FormFile, Cpp };

enum class TSourceKind { Plain, Keyword, Name, String, Number, Comment, Preprocessor };

// Length characters from Start (0-based, in UTF-16 units) of one kind.
struct TSourceRun {
  int Start = 0;
  int Length = 0;
  TSourceKind Kind = TSourceKind::Plain;
  bool operator==(const TSourceRun&) const = default;
};

class TSourceColourer {
 public:
  explicit TSourceColourer(TSourceLanguage language) : language_(language) {}

  // The runs of the next line, covering it from start to end; neighbours differ in kind.
  std::vector<TSourceRun> Line(vcl::StringView line);

 private:
  enum class TOpen { Nothing, Comment, RawString, Data, Preprocessor };

  void FormLine(vcl::StringView line, std::vector<TSourceRun>& runs);
  void CppLine(vcl::StringView line, std::vector<TSourceRun>& runs);

  TSourceLanguage language_;
  TOpen open_ = TOpen::Nothing;
  // What closes the open raw string: ')', its delimiter and '"'.
  vcl::String raw_end_;
};

// Every line of text (split at line breaks) coloured in turn.
std::vector<std::vector<TSourceRun>> ColourSource(TSourceLanguage language, vcl::StringView text);

}  // namespace panoshow
