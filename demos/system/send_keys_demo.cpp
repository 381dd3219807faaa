/*
 * Builds the send-keys page: a showcase of key-string examples and notes on where keys go, and
 * handlers that type the text of an edit into a memo through the send-keys component. Loaded finds
 * the component and the memo. Send opens a key desk on first use, focuses the memo and sends; any
 * vcl exception is shown in the status line instead.
 */
#include "demos/system/send_keys_demo.h"

#include "controls/zkt_check_box.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_memo.h"
#include "controls/zkt_simple_label.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/graphics/font.h"
#include "platform/ui/window_system.h"
#include "system/zkt_send_keys.h"
#include "system/zkt_send_keys_open.h"

using vcl::String;
using vcl::TObject;

using panoshow::Find;

namespace {

// A key string paired with a description of what it types.
struct TKeyExample {
  const char16_t* Keys;
  const char16_t* Typed;
};
constexpr TKeyExample kExamples[] = {
    {u"{TAB 3}", u"the tab key three times"},
    {u"+ab", u"A B: shift stays down to the end"},
    {u"+(ab)c", u"A B with shift, then c"},
    {u"^{END}", u"control with End"},
    {u"%{F4}", u"alt with F4"},
    {u"{a}", u"A: names are read in capitals"},
    {u"a)~", u"a, a bracket and the enter key"},
};

constexpr const char16_t* kGuardNotes[] = {
    u"Once AppActivate or Shell has chosen a",     u"window, keys stop as soon as the focus is",
    u"found elsewhere, and held keys are let go.", u"Shell takes the window of the program it",
    u"started, never whatever is in front.",
};

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTSendKeys, vcl::TForm)
VCL_PUBLISH(TfrmTZKTSendKeys, p) {
  p.Method(u"btnSendClick", &TfrmTZKTSendKeys::btnSendClick);
  p.Method(u"btnClearClick", &TfrmTZKTSendKeys::btnClearClick);
  p.Method(u"raiseChange", &TfrmTZKTSendKeys::raiseChange);
}

TfrmTZKTSendKeys::TfrmTZKTSendKeys(vcl::TComponent* owner) : vcl::TForm(owner) {}

void TfrmTZKTSendKeys::Loaded() {
  vcl::TForm::Loaded();
  sender = Find<zkt::TZKTSendKeys>(*this, u"keys");
  target = Find<zkt::TZKTMemo>(*this, u"target");
  ShowLooks();
}

void TfrmTZKTSendKeys::ShowLooks() {
  panoshow::TShowcase showcase(*this);
  // Rows sit 18 pixels apart from y 28, so the seven examples end at 28 + 6 * 18 = 154. The right
  // column at 440 starts 30 pixels past the left column's end at 410.
  constexpr int kRow = 18, kFirstRow = 28, kKeysWidth = 80, kLeftWidth = 400, kRightX = 440;
  auto bold = [](zkt::TZKTSimpleLabel* label) { label->Font()->SetStyle({vcl::fsBold}); };
  auto line = [&](int x, int y, int width, const String& text) {
    auto* label = showcase.Add<zkt::TZKTSimpleLabel>(x, y, width, kRow);
    label->SetAutoSize(false);
    label->SetTransparent(true);
    label->SetShowAccelChar(false);
    label->SetCaption(text);
    return label;
  };
  bold(showcase.Heading(10, 8, kLeftWidth, u"Key strings and what they type"));
  int y = kFirstRow;
  // Each example puts its key string in navy in an 80-pixel cell, with the description in the
  // remaining 320 pixels.
  for (const TKeyExample& example : kExamples) {
    line(10, y, kKeysWidth, example.Keys)->Font()->SetColor(vcl::clNavy);
    line(10 + kKeysWidth, y, kLeftWidth - kKeysWidth, example.Typed);
    y += kRow;
  }
  bold(showcase.Heading(kRightX, 8, 266, u"Keys go only where they were meant"));
  y = kFirstRow;
  for (const char16_t* note : kGuardNotes) {
    line(kRightX, y, 266, note);
    y += kRow;
  }
}

// Assumes the form has a label named status.
void TfrmTZKTSendKeys::SetStatus(const String& text) {
  Find<zkt::TZKTSimpleLabel>(*this, u"status")->SetCaption(text);
}

void TfrmTZKTSendKeys::btnSendClick(TObject*) {
  const String keys = Find<zkt::TZKTEdit>(*this, u"keystring")->Text();
  try {
    // The key desk is opened once and then kept on the component for later sends.
    if (!sender->KeyDesk()) sender->SetKeyDesk(zkt::OpenKeyDesk(vcl::TWindowSystem::Current()));
    // The memo takes the focus before sending, so the keys land in it.
    target->SetFocus();
    sender->SendKeys(keys, true);
    // Counts the characters of the key string, not the keys typed: "{TAB 3}" counts 7.
    SetStatus(u"Sent " + vcl::IntToStr(static_cast<int64_t>(keys.size())) +
              u" characters of keys to the memo.");
  } catch (const vcl::Exception& error) {
    SetStatus(u"Stopped: " + error.Message());
  }
}

void TfrmTZKTSendKeys::btnClearClick(TObject*) {
  target->Lines()->Clear();
  SetStatus(u"");
}

void TfrmTZKTSendKeys::raiseChange(TObject* box) {
  sender->SetRaiseException(panoshow::CheckedBox(box));
}
