// Shows the hints for people to look at: every shape in every position around its hinted point
// (red) with a solid shadow; then tracing shadows, gradient and themed backgrounds, title,
// icon and close button, the bevelled hint and its balloon, and an HTML hint.
//   hints_gallery [output.png]

#include <cstdio>
#include <string>

#include "core/zkt_application.h"
#include "dialogs/zkt_hint_windows.h"
#include "dialogs/zkt_message_hint.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/enum_info.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/png_image.h"
#include "platform/os/clock.h"
#include "platform/ui/form.h"
#include "platform/ui/themes/theme_services.h"

using namespace zkt;

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

struct Marks {
  std::vector<vcl::TPoint> points;
};

void UseFonts(TZKTCustomShapeHint& hint) {
  hint.SetUseScreenHintFont(false);
  hint.Font()->SetName(u"Tahoma");
  hint.Font()->SetHeight(-11);
  hint.TitleFont()->SetName(u"Tahoma");
  hint.TitleFont()->SetHeight(-12);
  hint.TitleFont()->SetStyle({vcl::fsBold});
}

template <typename Hint>
Hint* NewHint(vcl::TComponent* owner) {
  auto* hint = new Hint(owner);
  hint->SetEnabled(false);
  hint->SetThemeMode(ttmNone);
  UseFonts(*hint);
  return hint;
}

void Show(TZKTCustomHint& hint, vcl::TPoint at, const vcl::String& text, Marks& marks) {
  TZKTBaseHintWindow* window = hint.CreateCustomWindow();
  window->SetOrigin(at);
  const vcl::TRect r = vcl::OffsetRect(window->CalcHintRect(hint.RealMaxWidth(), text), at.X, at.Y);
  window->ActivateHint(r, text);
  marks.points.push_back(at);
}

vcl::String Name(const vcl::TEnumInfo& info, int value) {
  return *info.NameOf(value);
}

void Note(vcl::TCanvas& canvas, int x, int y, const char* text) {
  canvas.Font()->SetName(u"Tahoma");
  canvas.Font()->SetHeight(-11);
  canvas.Font()->SetColor(vcl::clNavy);
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.TextOut(x, y, vcl::Utf8ToString(text));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "hints_gallery.png";
  vcl::VirtualClock clock;
  vcl::ScopedClock scopedClock(clock);
  vcl::THeadlessSession session({kWidth, kHeight});
  TZKTApplicationScope application;

  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetBorderStyle(vcl::bsNone);
  form->SetColor(vcl::TColor(0xE8E8E8));
  form->SetBoundsRect(vcl::Rect(0, 0, kWidth, kHeight));
  form->Show();
  Marks marks;

  // Six shapes down, four positions across, solid shadows.
  for (int style = hsRect; style <= hsNoseEllipse; ++style) {
    for (int position = hpAboveLeft; position <= hpBelowRight; ++position) {
      auto* hint = NewHint<TZKTShapeHint>(form);
      hint->SetStyle(static_cast<TZKTHintStyle>(style));
      hint->SetPosition(static_cast<TZKTHintPosition>(position));
      const vcl::TPoint at{230 + position * 230, 100 + style * 180};
      Show(*hint, at,
           Name(vcl::EnumInfo<TZKTHintStyle>(), style) + u"\n" +
               Name(vcl::EnumInfo<TZKTHintPosition>(), position),
           marks);
    }
  }

  // Tracing shadows with right-angled noses.
  for (int position = hpAboveLeft; position <= hpBelowRight; ++position) {
    auto* hint = NewHint<TZKTShapeHint>(form);
    hint->Shadow()->SetStyle(hssTracing);
    hint->Shadow()->SetColor(vcl::clBlack);
    hint->SetOptions({hoRightAngledNose});
    hint->SetPosition(static_cast<TZKTHintPosition>(position));
    Show(*hint, {1180 + (position % 2) * 230, 90 + (position / 2) * 160},
         u"tracing shadow,\nright-angled nose", marks);
  }

  // Gradient, then the themed background and themed close button (the other hints keep the
  // classic look: their theme mode is ttmNone).
  {
    auto* hint = NewHint<TZKTShapeHint>(form);
    hint->SetUseGradient(true);
    hint->Gradient()->SetColor(vcl::TColor(0xFFF0E0));
    hint->Gradient()->SetEndColor(vcl::TColor(0xC08040));
    hint->SetOptions({hoShowTitle, hoShowIcon, hoShowCloseButton});
    hint->SetCloseBtnType(hcbCustom);
    hint->SetDefaultTitle(u"Gradient");
    hint->SetDefaultIcon(hitWarning);
    Show(*hint, {1160, 420}, u"gradient background,\ntitle, icon and close button", marks);
  }
  {
    vcl::ThemeServices().SetEnabled(true);
    auto* hint = NewHint<TZKTShapeHint>(form);
    hint->SetThemeMode(ttmPlatform);
    hint->SetStyle(hsRoundRect);
    hint->SetOptions({hoShowTitle, hoShowIcon, hoShowCloseButton});
    hint->SetDefaultTitle(u"Themed");
    hint->SetDefaultIcon(hitQuestion);
    Show(*hint, {1160, 520}, u"themed background and\ntooltip close button", marks);
  }
  // The four icons with an ellipse, and an error in a message hint.
  {
    auto* hint = NewHint<TZKTMessageHint>(form);
    hint->SetAllowMultipleHints(true);
    hint->SetOptions({hoShowTitle, hoShowIcon});
    hint->SetStyle(hsNoseRect);
    hint->SetPosition(hpBelowRight);
    hint->ShowMessage(u"Message hint with an error icon", 1100, 640, u"Error", vcl::clNone,
                      hitError, 1);
    marks.points.push_back({1100, 640});
  }

  // The bevelled hint and its balloon.
  {
    auto* hint = NewHint<TZKTHint>(form);
    Show(*hint, {1100, 780}, u"TZKTHint, bevelled", marks);
    auto* balloon = NewHint<TZKTHint>(form);
    balloon->SetIsBalloon(true);
    balloon->SetOptions(balloon->Options() + TZKTHintOptions{hoShowIcon});
    Show(*balloon, {1360, 820}, u"TZKTHint as a balloon", marks);
  }
  // An HTML hint.
  {
    auto* hint = NewHint<TZKTShapeHint>(form);
    hint->SetStyle(hsNoseRoundRect);
    hint->SetPosition(hpBelowRight);
    hint->SetMaxWidth(260);
    Show(*hint, {1100, 900},
         u"<html><b>HTML</b> hint with <i>styles</i>, <font color=\"#C00000\">colour</font> and "
         u"a <a href=\"x\">link</a>",
         marks);
  }

  vcl::Application->ProcessMessages();
  auto sheet = session.Backend().CaptureScreen();
  vcl::TCanvas& canvas = *sheet->Canvas();
  for (const vcl::TPoint p : marks.points) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(vcl::clRed);
    canvas.FillRect(vcl::Rect(p.X - 1, p.Y - 1, p.X + 2, p.Y + 2));
  }
  Note(canvas, 10, 4, "every shape in every position (solid shadows); red: the hinted point");
  Note(canvas, 1060, 4, "tracing shadows, backgrounds, decorations, bevelled hint, HTML");

  vcl::TPngImage png;
  png.Assign(sheet.get());
  png.SaveToFile(vcl::Utf8ToString(output));
  std::printf("%s\n", output.c_str());

  // The right-hand column three times as large, for the pixels of noses, bevels and icons.
  const vcl::TRect area = vcl::Rect(1060, 360, 1500, 960);
  constexpr int kZoom = 3;
  vcl::TBitmap zoom(area.Width() * kZoom, area.Height() * kZoom);
  vcl::TCanvas& target = *zoom.Canvas();
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      target.Brush()->SetColor(canvas.Pixel(x, y));
      const int zx = (x - area.Left) * kZoom, zy = (y - area.Top) * kZoom;
      target.FillRect(vcl::Rect(zx, zy, zx + kZoom, zy + kZoom));
    }
  }
  const std::string zoomOutput = output.substr(0, output.rfind('.')) + "-zoom.png";
  png.Assign(&zoom);
  png.SaveToFile(vcl::Utf8ToString(zoomOutput));
  std::printf("%s\n", zoomOutput.c_str());
  return 0;
}
