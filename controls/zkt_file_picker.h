#pragma once
// The open and save dialog the file edits run. The dialogs are built on the controls, so the
// edits find theirs through the class registry: the first registered class that derives from
// TZKTFilePicker, kept with the application object.

#include "platform/base/component.h"
#include "platform/base/ustring.h"

namespace zkt {

// What the edit asks for and, when the user accepted, the file chosen.
struct TZKTFilePick {
  bool Save = false;
  vcl::String FileName;
  // "Text files|*.txt|All files|*".
  vcl::String Filter;
  vcl::String InitialDir;
  // Added to a chosen name without one, without its dot.
  vcl::String DefaultExt;
  bool MustExist = false;
  bool OverwritePrompt = false;
};

class TZKTFilePicker : public vcl::TComponent {
  VCL_DECLARE_CLASS(TZKTFilePicker)

  explicit TZKTFilePicker(vcl::TComponent* owner) : vcl::TComponent(owner) {}
  // True when the user chose a file, then in pick.FileName.
  virtual bool PickFile(TZKTFilePick& pick) = 0;
};

// The registered picker's answer; false when no picker is registered or the user cancelled.
bool PickFileByDialog(TZKTFilePick& pick);

}  // namespace zkt
