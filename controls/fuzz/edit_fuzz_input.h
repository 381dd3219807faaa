#pragma once
// What the edit fuzz targets share: a form kept for the whole run to host the edit under test,
// the edit's key and character handlers reached as the window's messages reach them, and the
// input's bytes read as typed units, keys' shift states and pasted texts.

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/strings.h"
#include "platform/ui/application.h"
#include "platform/ui/desktop/clipboard.h"
#include "platform/ui/form.h"

namespace zkt::fuzz {

// The protected handlers, reached as the window's messages reach them.
template <typename Edit>
class TTypedInto : public Edit {
 public:
  using Edit::Edit;
  void Key(uint16_t key, vcl::TShiftState shift) { this->KeyDown(key, shift); }
  void Char(char16_t c) { this->KeyPress(c); }
};

// A borderless form shown on a headless session.
struct TEditHost {
  vcl::THeadlessSession session;
  TZKTApplicationScope pack;
  vcl::TForm* form = nullptr;
  TEditHost(int width, int height) {
    vcl::Application->CreateForm(form);
    form->SetBorderStyle(vcl::bsNone);
    form->SetBounds(0, 0, width, height);
    form->Show();
  }
};

// The input read a byte at a time, zeros once it is used up.
class TInputBytes {
 public:
  TInputBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool More() const { return at_ < size_; }
  uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }

  // One UTF-16 unit of any value, its low byte first.
  char16_t Unit() {
    const uint8_t low = Next();
    return static_cast<char16_t>(low | (Next() << 8));
  }

  // A text of up to `most` units of any value, its length first.
  vcl::String Text(int most) {
    vcl::String text;
    const int n = Next() % (most + 1);
    for (int j = 0; j < n; ++j) text += Unit();
    return text;
  }

  // Shift, Ctrl and (where `alt`) Alt from bits 0x10, 0x20 and 0x40 of a key's byte.
  static vcl::TShiftState Shift(uint8_t k, bool alt) {
    vcl::TShiftState shift;
    if (k & 0x10) shift << vcl::ssShift;
    if (k & 0x20) shift << vcl::ssCtrl;
    if (alt && (k & 0x40)) shift << vcl::ssAlt;
    return shift;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// `text` put on the clipboard and pasted into `edit`.
template <typename Edit>
void Paste(Edit& edit, const vcl::String& text) {
  vcl::Clipboard()->SetAsText(text);
  edit.PasteFromClipboard();
}

// How a target types: the keys it presses and whether Alt is among their shift states, and
// the longest text it pastes.
struct TTyping {
  std::span<const uint16_t> keys;
  bool alt = false;
  int pasteMost = 0;
};

// One typing step: 0 and 1 type a unit of any value, 2 presses a key with Shift, Ctrl and
// (where the target asks) Alt from the key byte's high bits, 3 pastes a text of any values, 4
// selects anywhere, even outside the text. Other steps are the target's own: false.
template <typename Edit>
bool Type(Edit& edit, TInputBytes& bytes, int step, const TTyping& typing) {
  switch (step) {
    case 0:
    case 1:
      edit.Char(bytes.Unit());
      return true;
    case 2: {
      const uint8_t k = bytes.Next();
      edit.Key(typing.keys[k % typing.keys.size()], TInputBytes::Shift(k, typing.alt));
      return true;
    }
    case 3:
      Paste(edit, bytes.Text(typing.pasteMost));
      return true;
    case 4:
      edit.SetSelection(static_cast<int8_t>(bytes.Next()), static_cast<int8_t>(bytes.Next()));
      return true;
    default:
      return false;
  }
}

}  // namespace zkt::fuzz
