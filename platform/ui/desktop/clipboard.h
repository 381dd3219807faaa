#pragma once
// The clipboard's text: the display's clipboard where it has one (the X11 CLIPBOARD
// selection), otherwise one kept in this program.

#include "platform/base/object.h"
#include "platform/base/ustring.h"

namespace vcl {

class TClipboard : public TPersistent {
  VCL_DECLARE_CLASS(TClipboard)

  TClipboard() = default;

  String AsText() const;
  void SetAsText(const String& text);
  bool HasText() const { return !AsText().empty(); }
  void Clear() { SetAsText({}); }

 private:
  String local_;
};

// The program's clipboard.
TClipboard* Clipboard();

}  // namespace vcl
