#pragma once
// Panoshow started on the virtual screen for the tests that drive it through real input: the
// splash's wait passes at once on the virtual clock, and clicks, typing and the search field
// reach the control center as a user's would.

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "controls/zkt_edit.h"
#include "controls/zkt_header_panel.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_speed_button.h"
#include "platform/os/clock.h"
#include "shell/control_center.h"
#include "shell/platform_session.h"
#include "shell/start_sequence.h"

namespace panoshow {

class PanoshowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session_.Headless()->Backend().OnWait = [this](int timeoutMs) {
      if (timeoutMs > 0) clock_.Advance(static_cast<uint32_t>(timeoutMs));
    };
    center_ = dynamic_cast<TfrmControlCenter*>(&StartPanoshow(session_.Application()));
    ASSERT_NE(center_, nullptr);
    Pump();
  }
  void TearDown() override { session_.Headless()->Backend().OnWait = nullptr; }

  void Pump() { session_.Application().ProcessMessages(); }
  vcl::THeadlessInput& Input() { return session_.Headless()->Input(); }
  void ClickAt(vcl::TControl& control, vcl::TPoint p) {
    const vcl::TPoint screen = control.ClientToScreen(p);
    Input().Click(screen.X, screen.Y);
    Pump();
  }
  void Click(vcl::TControl& control) {
    ClickAt(control, {control.Width() / 2, control.Height() / 2});
  }
  void TypeText(std::u16string_view text) {
    for (const char16_t c : text) {
      const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
      Input().Type(static_cast<uint16_t>(letter ? (c & ~0x20) : c), c);
    }
    Pump();
  }
  void Press(uint16_t key) {
    Input().Key(key);
    Pump();
  }
  // Types the caption into the search field and clicks its match.
  void OpenBySearch(const vcl::String& caption) {
    if (!center_->hpanel->Visible()) Click(*center_->TopButton(100));
    zkt::TZKTEdit& search = *center_->search;
    ClickAt(search, {10, search.Height() / 2});
    Input().KeyDown(vcl::VK_CONTROL);
    Input().Key('A');
    Input().KeyUp(vcl::VK_CONTROL);
    TypeText(caption);
    const int match = center_->matches->Items()->IndexOf(caption);
    ASSERT_GE(match, 0) << vcl::StringToUtf8(caption);
    const int line = center_->matches->ItemHeight();
    ClickAt(*center_->matches->ListBox(), {10, line * match + line / 2});
    ASSERT_EQ(center_->info->Caption(), caption);
  }

  vcl::VirtualClock clock_{1000};
  vcl::ScopedClock scoped_clock_{clock_};
  PlatformSession session_{DisplayKind::Headless};
  TfrmControlCenter* center_ = nullptr;
};

}  // namespace panoshow
