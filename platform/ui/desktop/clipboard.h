#pragma once
// The clipboard's text: the display's clipboard where it has one (the X11 CLIPBOARD
// selection), otherwise one kept in this program. Beside it the primary selection, the text a
// user last selected, which a middle click pastes (the X11 PRIMARY selection, or again one kept
// in this program).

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

  // The primary selection's text; empty when nobody offers one.
  String PrimaryText() const;
  // Offers the text as the primary selection; an empty text gives the selection up when this
  // program holds it.
  void SetPrimaryText(const String& text);
  // Whether this program's text is the primary selection (another program may have taken it).
  bool OwnsPrimary() const;

 private:
  String local_;
  String local_primary_;
};

// The program's clipboard.
TClipboard* Clipboard();

}  // namespace vcl
