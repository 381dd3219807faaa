// The text hints: a hint given in HTML is laid out as styled text from the hint's container in
// both kinds of window, sized by its styles; plain hints and a freed container fall back to the
// hint's own font.

#include <gtest/gtest.h>

#include <memory>

#include "controls/zkt_text_container.h"
#include "dialogs/tests/hint_test_support.h"
#include "dialogs/zkt_text_hints.h"
#include "platform/graphics/pixel.h"
#include "platform/graphics/system_colors.h"

namespace zkt::testing {
namespace {

using vcl::Rect;

int CountColor(const vcl::TBitmap& shot, vcl::TColor color) {
  int count = 0;
  for (int y = 0; y < shot.Height(); ++y)
    for (int x = 0; x < shot.Width(); ++x)
      if (vcl::PixelToRGB(shot.ScanLine(y)[x]) == vcl::ColorToRGB(color)) ++count;
  return count;
}

template <class Hint>
void ShowsAStyledLine(vcl::THeadlessSession& session) {
  auto looks = std::make_unique<TZKTTextContainer>(nullptr);
  TZKTTextStyle* title = looks->Styles()->AddStyle(u"Title");
  title->SetColor(vcl::clRed);
  title->Font()->SetName(kBoxFont);
  title->Font()->SetHeight(20);
  Hint hint(nullptr);
  UseBoxFont(hint);
  hint.SetContainer(looks.get());
  auto* window = static_cast<TZKTBaseHintWindow*>(hint.CreateCustomWindow());
  const String styled = u"<html>ab <span class=\"Title\">cd</span>";
  const TRect measured = window->CalcHintRect(hint.RealMaxWidth(), styled);
  window->ActivateHintExt(vcl::OffsetRect(measured, 200, 200), styled);
  vcl::Application->ProcessMessages();
  auto shot = session.Backend().CaptureWindow(window->Handle());
  EXPECT_GT(CountColor(*shot, vcl::clRed), 0) << "the styled run shows in its colour";
  EXPECT_GE(window->Height(), 20) << "the line is as tall as its tallest style";

  const TRect plain = window->CalcHintRect(hint.RealMaxWidth(), u"<html>ab cd");
  EXPECT_LT(plain.Height(), measured.Height());
  looks.reset();
  EXPECT_EQ(hint.Container(), nullptr);
  EXPECT_EQ(window->CalcHintRect(hint.RealMaxWidth(), styled).Height(), plain.Height())
      << "a freed container leaves the hint's own font";
  delete window;
}

TEST_F(HintTest, TextHintsShowAStyledLineInTheirWindows) {
  ShowsAStyledLine<TZKTTextHint>(session_);
  ShowsAStyledLine<TZKTTextShapeHint>(session_);
}

}  // namespace
}  // namespace zkt::testing
