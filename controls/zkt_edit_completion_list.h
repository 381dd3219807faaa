#pragma once
// The drop-down list of completion: a borderless list under an edit that never takes the
// focus; the edit moves through it with the arrow keys, and a click or Enter picks an entry.

#include <functional>

#include "platform/ui/list_box.h"

namespace zkt {

class TZKTEditCompletionList : public vcl::TCustomListBox {
  VCL_DECLARE_CLASS(TZKTEditCompletionList)

  explicit TZKTEditCompletionList(vcl::TComponent* owner);

  // Shows lines (at most the first rows at once) under anchor (screen rectangle of the edit).
  void ShowFor(const vcl::TRect& anchor, const vcl::TStrings& lines, int rows);
  void Close();
  // One step down (1) or up (-1); from no entry, down takes the first.
  void Step(int delta);

  // A click picked an entry.
  std::function<void(const vcl::String& text)> OnPick;

  void Dispatch(vcl::TMessage& message) override;

 protected:
  void CreateParams(vcl::TCreateParams& params) override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
};

}  // namespace zkt
