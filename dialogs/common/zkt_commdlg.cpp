// Services the pack's common dialogs share.

#include "dialogs/common/zkt_commdlg.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/win_control.h"
#include "platform/ui/window_system.h"

namespace zkt {

// Halving the width per 26 letters gives the average over all 52, rounded: a text width of 390
// gives 390 / 26 = 15, then (15 + 1) / 2 = 8, which is 7.5 rounded up. The max keeps a zero-width
// font at 1.
int32_t GetDialogBaseUnits() {
  vcl::TBitmap bitmap;
  bitmap.SetSize(1, 1);
  vcl::TCanvas& canvas = *bitmap.Canvas();
  // The average width of the Latin letters, rounded, and the line height.
  const int width = canvas.TextWidth(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const int x = std::max(1, (width / 26 + 1) / 2);
  const int y = std::max(1, canvas.TextHeight(u"Ag"));
  // y goes in the high half and x in the low half: x = 8 and y = 16 give 0x00100008.
  return static_cast<int32_t>((static_cast<uint32_t>(y) << 16) | static_cast<uint32_t>(x));
}

namespace {

// All direct children are compared before any windowed child is searched, so a shallower control
// wins over a deeper one with the same Tag. The parent's own Tag is never compared.
vcl::TControl* FindIn(vcl::TWinControl& parent, int id) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    vcl::TControl* child = parent.Controls(i);
    if (child->Tag() == id) return child;
  }
  for (int i = 0; i < parent.ControlCount(); ++i)
    if (auto* inner = dynamic_cast<vcl::TWinControl*>(parent.Controls(i)))
      if (vcl::TControl* found = FindIn(*inner, id)) return found;
  return nullptr;
}

}  // namespace

vcl::TControl* FindDlgControl(vcl::HWND dialog, int id) {
  vcl::TWinControl* control = vcl::FindControl(dialog);
  return control ? FindIn(*control, id) : nullptr;
}

vcl::HWND GetDlgItem(vcl::HWND dialog, int id) {
  auto* control = dynamic_cast<vcl::TWinControl*>(FindDlgControl(dialog, id));
  return control ? control->Handle() : 0;
}

vcl::String GetClassName(vcl::HWND window) {
  const vcl::TWinControl* control = vcl::FindControl(window);
  return control ? control->ClassName() : vcl::String();
}

// A buffer of size characters takes at most size - 1 of them plus the NUL. Text of 10 characters
// in a buffer of 4 copies 3 and writes the NUL at index 3, and the answer is 11 either way.
vcl::LRESULT CopyDialogText(const vcl::String& text, vcl::WPARAM size, vcl::LPARAM buffer) {
  auto* target = reinterpret_cast<char16_t*>(buffer);
  if (target && size > 0) {
    const size_t count = std::min<size_t>(text.size(), size - 1);
    std::copy_n(text.begin(), count, target);
    target[count] = 0;
  }
  return static_cast<vcl::LRESULT>(text.size() + 1);
}

vcl::String AskDialogText(vcl::HWND dialog, vcl::UINT msg) {
  vcl::TWindowSystem& system = vcl::TWindowSystem::Current();
  const vcl::LRESULT needed = system.SendMessage(dialog, msg, 0, 0);
  // An answer of 0 or 1 means no text before the NUL, so no second message is sent.
  if (needed <= 1) return {};
  std::vector<char16_t> buffer(static_cast<size_t>(needed), 0);
  system.SendMessage(dialog, msg, buffer.size(), reinterpret_cast<vcl::LPARAM>(buffer.data()));
  return vcl::String(buffer.data());
}

}  // namespace zkt
