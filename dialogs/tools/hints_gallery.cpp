// Shows the hints for people to look at: every shape in every position around its hinted point
// (red) with a solid shadow; then tracing shadows, gradient and themed backgrounds, title,
// icon and close button, the bevelled hint and its balloon, and an HTML hint.
//   hints_gallery [--xvfb] [output.png]   (--xvfb: on a private X server, as it shows them)

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/zkt_application.h"
#include "dialogs/zkt_hint_windows.h"
#include "dialogs/zkt_message_hint.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/backend/x11/x11_backend.h"
#include "platform/backend/x11/x11_session.h"
#include "platform/base/enum_info.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/png_image.h"
#include "platform/os/clock.h"
#include "platform/ui/form.h"
#include "platform/ui/themes/theme_services.h"
#include "testing/virtual_x_server.h"

// Xlib defines macros (None, Bool, Status …) that clash with names in other headers: last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace zkt;

namespace {

// Screen size for both sessions and for the X screen grab.
constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

// The hinted points, collected while the hints are shown and marked in red afterwards.
struct Marks {
  std::vector<vcl::TPoint> points;
};

// Fixed fonts instead of the screen's hint font, so the pictures do not depend on the desktop's
// settings.
void UseFonts(TZKTCustomShapeHint& hint) {
  hint.SetUseScreenHintFont(false);
  hint.Font()->SetName(u"Tahoma");
  hint.Font()->SetHeight(-11);
  hint.TitleFont()->SetName(u"Tahoma");
  hint.TitleFont()->SetHeight(-12);
  hint.TitleFont()->SetStyle({vcl::fsBold});
}

// Every hint is owned by owner, disabled and classic-looking, with the fixed fonts. A caller that
// wants the themed look sets the mode again afterwards.
template <typename Hint>
Hint* NewHint(vcl::TComponent* owner) {
  auto* hint = new Hint(owner);
  hint->SetEnabled(false);
  hint->SetThemeMode(ttmNone);
  UseFonts(*hint);
  return hint;
}

// The hint rectangle is measured for the text, moved to the hinted point and then activated. The
// point is recorded for marking.
void Show(TZKTCustomHint& hint, vcl::TPoint at, const vcl::String& text, Marks& marks) {
  TZKTBaseHintWindow* window = hint.CreateCustomWindow();
  window->SetOrigin(at);
  const vcl::TRect r = vcl::OffsetRect(window->CalcHintRect(hint.RealMaxWidth(), text), at.X, at.Y);
  window->ActivateHint(r, text);
  marks.points.push_back(at);
}

// The result of NameOf is dereferenced unchecked, so value must be one the enum has a name for.
vcl::String Name(const vcl::TEnumInfo& info, int value) {
  return *info.NameOf(value);
}

void Note(vcl::TCanvas& canvas, int x, int y, const char* text) {
  canvas.Font()->SetName(u"Tahoma");
  canvas.Font()->SetHeight(-11);
  canvas.Font()->SetColor(vcl::clNavy);
  // A clear brush draws the text straight onto the sheet with no background box.
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.TextOut(x, y, vcl::Utf8ToString(text));
}

// Puts every hint of the pictures on the screen, owned by owner.
void BuildScene(vcl::TComponent* owner, Marks& marks) {
  // Six shapes down, four positions across, solid shadows.
  for (int style = hsRect; style <= hsNoseEllipse; ++style) {
    for (int position = hpAboveLeft; position <= hpBelowRight; ++position) {
      auto* hint = NewHint<TZKTShapeHint>(owner);
      hint->SetStyle(static_cast<TZKTHintStyle>(style));
      hint->SetPosition(static_cast<TZKTHintPosition>(position));
      // Styles go down in 160-pixel steps and positions go across in 190-pixel steps. For example,
      // style value 1 with position value 2 is hinted at (560, 250).
      const vcl::TPoint at{180 + position * 190, 90 + style * 160};
      Show(*hint, at,
           Name(vcl::EnumInfo<TZKTHintStyle>(), style) + u"\n" +
               Name(vcl::EnumInfo<TZKTHintPosition>(), position),
           marks);
    }
  }

  // Tracing shadows with right-angled noses.
  for (int position = hpAboveLeft; position <= hpBelowRight; ++position) {
    auto* hint = NewHint<TZKTShapeHint>(owner);
    hint->Shadow()->SetStyle(hssTracing);
    hint->Shadow()->SetColor(vcl::clBlack);
    hint->SetOptions({hoRightAngledNose});
    hint->SetPosition(static_cast<TZKTHintPosition>(position));
    // The four positions form a 2 × 2 grid. Position value 3 goes to column 1, row 1, at (1100,
    // 240).
    Show(*hint, {950 + (position % 2) * 150, 120 + (position / 2) * 120},
         u"tracing shadow,\nright-angled nose", marks);
  }

  // Gradient, then the themed background and themed close button (the other hints keep the
  // classic look: their theme mode is ttmNone).
  {
    auto* hint = NewHint<TZKTShapeHint>(owner);
    hint->SetUseGradient(true);
    hint->Gradient()->SetColor(vcl::TColor(0xFFF0E0));
    hint->Gradient()->SetEndColor(vcl::TColor(0xC08040));
    hint->SetOptions({hoShowTitle, hoShowIcon, hoShowCloseButton});
    hint->SetCloseBtnType(hcbCustom);
    hint->SetDefaultTitle(u"Gradient");
    hint->SetDefaultIcon(hitWarning);
    Show(*hint, {940, 415}, u"gradient background,\ntitle, icon and close button", marks);
  }
  {
    // Themes stay on for the rest of the scene. The later hints keep the classic look only because
    // NewHint sets ttmNone.
    vcl::ThemeServices().SetEnabled(true);
    auto* hint = NewHint<TZKTShapeHint>(owner);
    hint->SetThemeMode(ttmPlatform);
    hint->SetStyle(hsRoundRect);
    hint->SetOptions({hoShowTitle, hoShowIcon, hoShowCloseButton});
    hint->SetDefaultTitle(u"Themed");
    hint->SetDefaultIcon(hitQuestion);
    Show(*hint, {940, 500}, u"themed background and\ntooltip close button", marks);
  }
  // The four icons with an ellipse, and an error in a message hint.
  {
    auto* hint = NewHint<TZKTMessageHint>(owner);
    hint->SetAllowMultipleHints(true);
    hint->SetOptions({hoShowTitle, hoShowIcon});
    hint->SetStyle(hsNoseRect);
    hint->SetPosition(hpBelowRight);
    // Shown through the message hint's own call rather than Show, so its point is recorded by hand
    // below.
    hint->ShowMessage(u"Message hint with an error icon", 900, 560, u"Error", vcl::clNone, hitError,
                      1);
    marks.points.push_back({900, 560});
  }

  // The bevelled hint and its balloon.
  {
    auto* hint = NewHint<TZKTHint>(owner);
    Show(*hint, {900, 700}, u"TZKTHint, bevelled", marks);
    auto* decorated = NewHint<TZKTHint>(owner);
    // The options are added to the hint's defaults rather than replacing them.
    decorated->SetOptions(decorated->Options() +
                          TZKTHintOptions{hoShowTitle, hoShowIcon, hoShowCloseButton});
    decorated->SetCloseBtnType(hcbCustom);
    decorated->SetDefaultTitle(u"Bevelled");
    Show(*decorated, {1040, 640}, u"title, icon and\nclose button", marks);
    auto* balloon = NewHint<TZKTHint>(owner);
    balloon->SetIsBalloon(true);
    balloon->SetOptions(balloon->Options() + TZKTHintOptions{hoShowIcon});
    Show(*balloon, {1050, 760}, u"TZKTHint as a balloon", marks);
  }
  // An HTML hint.
  {
    auto* hint = NewHint<TZKTShapeHint>(owner);
    hint->SetStyle(hsNoseRoundRect);
    hint->SetPosition(hpBelowRight);
    hint->SetMaxWidth(260);
    Show(*hint, {900, 820},
         u"<html><b>HTML</b> hint with <i>styles</i>, <font color=\"#C00000\">colour</font> and "
         u"a <a href=\"x\">link</a>",
         marks);
  }
}

void MarkAndLabel(vcl::TBitmap& sheet, const Marks& marks) {
  vcl::TCanvas& canvas = *sheet.Canvas();
  for (const vcl::TPoint p : marks.points) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(vcl::clRed);
    // A 3 × 3 square centred on each point, from p − 1 through p + 1.
    canvas.FillRect(vcl::Rect(p.X - 1, p.Y - 1, p.X + 2, p.Y + 2));
  }
  Note(canvas, 10, 4, "every shape in every position (solid shadows); red: the hinted point");
  Note(canvas, 880, 4, "tracing shadows, backgrounds, decorations, bevelled hint, HTML");
}

void Save(const vcl::TBitmap& picture, const std::string& output) {
  vcl::TPngImage png;
  png.Assign(&picture);
  png.SaveToFile(vcl::Utf8ToString(output));
  std::printf("%s\n", output.c_str());
}

// The right-hand column three times as large, for the pixels of noses, bevels and icons.
void SaveZoom(vcl::TBitmap& sheet, const std::string& output) {
  vcl::TCanvas& canvas = *sheet.Canvas();
  // A 420 × 570 area, so the zoomed picture is 1260 × 1710, with each pixel a 3 × 3 block.
  const vcl::TRect area = vcl::Rect(860, 330, 1280, 900);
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
  // The name of the zoomed file is derived from the output name: hints_gallery.png becomes
  // hints_gallery-zoom.png. A name without a dot keeps its whole text before -zoom.png.
  Save(zoom, output.substr(0, output.rfind('.')) + "-zoom.png");
}

// A borderless light backdrop covering the whole screen. It owns the hints, so they go with it.
vcl::TForm* Backdrop(vcl::TApplication& application) {
  auto* form = new vcl::TForm(&application);
  form->SetBorderStyle(vcl::bsNone);
  form->SetColor(vcl::TColor(0xE8E8E8));
  form->SetBoundsRect(vcl::Rect(0, 0, kWidth, kHeight));
  form->Show();
  return form;
}

// The X server's screen as the X server shows it.
std::unique_ptr<vcl::TBitmap> XScreen(Display* display) {
  XImage* image =
      XGetImage(display, DefaultRootWindow(display), 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
  if (!image) throw vcl::EInvalidOperation(u"The X server gave no picture");
  auto picture = std::make_unique<vcl::TBitmap>(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      picture->ScanLine(y)[x] =
          vcl::RGBToPixel(vcl::RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
    }
  }
  XDestroyImage(image);
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  // --xvfb counts only as the first argument, and the output name then moves to the second.
  const bool xvfb = argc > 1 && std::strcmp(argv[1], "--xvfb") == 0;
  const int named = xvfb ? 2 : 1;
  const std::string output = argc > named ? argv[named] : "hints_gallery.png";
  Marks marks;
  if (xvfb) {
    vcl::TVirtualXServer server;
    // Without a connection to the private server, nothing can be drawn, so the program fails with
    // status 1.
    if (!server.Connection()) {
      std::fprintf(stderr, "Xvfb did not start\n");
      return 1;
    }
    vcl::TX11Session session(server.Name().c_str());
    TZKTApplicationScope application;
    vcl::TForm* form = Backdrop(session.ApplicationObject());
    BuildScene(form, marks);
    // The condition always returns false, so this loop runs for the full second, syncing, handling
    // messages and waiting for events, to let the hints settle.
    vcl::WaitUntil(
        [&] {
          XSync(server.Connection(), False);
          session.ApplicationObject().ProcessMessages();
          session.Backend().WaitForEvents(20);
          return false;
        },
        std::chrono::seconds(1));
    // Everything is painted and synced before the grab, so the X screen holds the finished
    // drawing.
    session.Windows().Painter().PaintAll();
    XSync(server.Connection(), False);
    auto sheet = XScreen(server.Connection());
    MarkAndLabel(*sheet, marks);
    Save(*sheet, output);
    SaveZoom(*sheet, output);
    return 0;
  }
  vcl::VirtualClock clock;
  vcl::ScopedClock scopedClock(clock);
  vcl::THeadlessSession session({kWidth, kHeight});
  TZKTApplicationScope application;
  vcl::TForm* form = Backdrop(*vcl::Application);
  BuildScene(form, marks);
  // In the headless session, one pass of message handling is done before the screen is captured.
  vcl::Application->ProcessMessages();
  auto sheet = session.Backend().CaptureScreen();
  MarkAndLabel(*sheet, marks);
  Save(*sheet, output);
  SaveZoom(*sheet, output);
  return 0;
}
