// Shows the status bar for people to look at, classic and themed: a bar with every pane style
// (text with an image, the three lock keys, the insert mode, the date and time, owner drawing
// and a container holding a check button), a bevelled bar, a bar in the simple mode, a
// disabled bar and a bar in the compatibility mode.
//   status_bar_gallery [output.png]

#include <cstdio>
#include <memory>
#include <string>

#include "controls/zkt_simple_panel.h"
#include "controls/zkt_status_bar.h"
#include "core/zkt_application.h"
#include "core/zkt_bevel.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/strings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/png_image.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/themes/theme_services.h"
#include "platform/ui/window_system.h"

using namespace zkt;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 250;

void Label(vcl::TCanvas& canvas, int x, int y, const char* text) {
  canvas.Font()->SetName(u"Tahoma");
  canvas.Font()->SetHeight(-11);
  canvas.Font()->SetColor(vcl::clBlack);
  canvas.SetBackgroundMode(vcl::bmTransparent);
  canvas.TextOut(x, y, vcl::AsciiToString(text));
}

// A small green disc and a red square, 12 x 12, on the olive key colour.
std::unique_ptr<vcl::TCustomImageList> Icons() {
  auto list = std::make_unique<vcl::TCustomImageList>();
  list->SetSize(12, 12);
  for (int i = 0; i < 2; ++i) {
    vcl::TBitmap picture(12, 12);
    vcl::TCanvas& c = *picture.Canvas();
    c.Brush()->SetColor(vcl::clOlive);
    c.FillRect(vcl::Rect(0, 0, 12, 12));
    c.Pen()->SetColor(vcl::clBlack);
    c.Brush()->SetColor(i == 0 ? vcl::RGB(60, 180, 80) : vcl::RGB(210, 60, 50));
    if (i == 0)
      c.Ellipse(1, 1, 11, 11);
    else
      c.Rectangle(2, 2, 10, 10);
    picture.SetTransparentColor(vcl::clOlive);
    picture.SetTransparent(true);
    list->Add(&picture, nullptr);
  }
  return list;
}

TZKTStatusBar* Bar(vcl::TForm* form, int top, bool themed) {
  auto* bar = new TZKTStatusBar(form);
  bar->SetAlign(vcl::alNone);
  bar->SetParent(form);
  bar->SetBounds(10, top, kWidth - 20, 22);
  bar->SetThemeMode(themed ? ttmPlatform : ttmNone);
  return bar;
}

TZKTStatusPanel* Pane(TZKTStatusBar* bar, TZKTStatusPanelStyle style, int size,
                      const char16_t* text = u"") {
  TZKTStatusPanel* pane = bar->Panels()->Add();
  pane->SetSize(size);
  pane->SetStyle(style);
  pane->SetText(text);
  return pane;
}

std::unique_ptr<vcl::TBitmap> Render(vcl::THeadlessSession& session, vcl::TCustomImageList* icons,
                                     bool themed) {
  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetBorderStyle(vcl::bsNone);
  form->SetColor(vcl::clWindow);
  form->SetBoundsRect(vcl::Bounds(0, 0, kWidth, kHeight));
  form->Show();

  // Every pane style.
  auto* all = Bar(form, 24, themed);
  all->SetImageList(icons);
  Pane(all, spText, 90, u"Ready")->SetImageIndex(0);
  Pane(all, spCapsLock, 50);
  Pane(all, spNumLock, 50);
  Pane(all, spScrollLock, 60);
  Pane(all, spInsert, 70);
  auto* time = static_cast<TZKTCurrentDateTime*>(Pane(all, spDateTime, 70)->StyleProps());
  time->SetFormat(u"hh:nn:ss");
  Pane(all, spOwnerDraw, 90);
  all->OnOwnerDrawPanel = [](vcl::TObject*, int, const vcl::TRect& r, vcl::TCanvas* canvas) {
    canvas->Brush()->SetStyle(vcl::bsSolid);
    canvas->Brush()->SetColor(vcl::RGB(120, 160, 230));
    canvas->FillRect(
        vcl::Rect(r.Left, r.Top + 2, r.Left + (r.Right - r.Left) * 2 / 3, r.Bottom - 2));
  };
  TZKTStatusPanel* holder = Pane(all, spPanel, 60);
  auto* inside = new TZKTSimplePanel(form);
  inside->SetParent(holder->Control());
  inside->SetAlign(vcl::alClient);
  inside->SetColor(vcl::RGB(250, 235, 180));

  // A bevelled bar with an image from the program's handler and a centred pane.
  auto* bevelled = Bar(form, 74, themed);
  bevelled->Bevel()->SetStyleOuter(bvRaised);
  bevelled->SetImageList(icons);
  Pane(bevelled, spText, 150, u"Handler's image");
  bevelled->OnGetImageIndex = [](vcl::TObject*, int, int& index) { index = 1; };
  Pane(bevelled, spText, 150, u"centred")->SetAlignment(agCenter);
  Pane(bevelled, spText, 100, u"last pane, widened");

  // The simple mode, a disabled bar, and the compatibility mode holding a panel.
  auto* simple = Bar(form, 124, themed);
  simple->SetSimplePanel(true);
  simple->SetSimpleText(u"Simple text across the whole bar");
  auto* disabled = Bar(form, 164, themed);
  Pane(disabled, spText, 150, u"disabled");
  Pane(disabled, spInsert, 80);
  disabled->SetEnabled(false);
  auto* old = Bar(form, 204, themed);
  old->SetOldStyle(true);
  auto* child = new TZKTSimplePanel(form);
  child->SetParent(old);
  child->SetBounds(4, 3, 120, 16);
  child->SetColor(vcl::RGB(200, 230, 200));

  vcl::Application->ProcessMessages();
  auto picture = session.Backend().CaptureWindow(form->Handle());
  delete form;
  vcl::Application->ProcessMessages();
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "status_bar_gallery.png";
  vcl::THeadlessSession session({1400, 900});
  TZKTApplicationScope application;
  vcl::TWindowSystem::Current().Keys().SetToggled(vcl::VK_CAPITAL, true);
  vcl::TWindowSystem::Current().Keys().SetToggled(vcl::VK_NUMLOCK, true);
  const auto icons = Icons();
  const auto classic = Render(session, icons.get(), false);
  vcl::ThemeServices().SetEnabled(true);
  const auto themed = Render(session, icons.get(), true);
  vcl::ThemeServices().SetEnabled(false);

  vcl::TBitmap sheet(kWidth, kHeight * 2 + 8);
  vcl::TCanvas& canvas = *sheet.Canvas();
  canvas.Brush()->SetColor(vcl::clWhite);
  canvas.FillRect(vcl::Rect(0, 0, sheet.Width(), sheet.Height()));
  canvas.Draw(0, 0, *classic);
  canvas.Draw(0, kHeight + 8, *themed);
  Label(canvas, 10, 4, "classic");
  Label(canvas, 10, kHeight + 12, "themed");
  vcl::TPngImage png;
  png.Assign(&sheet);
  png.SaveToFile(vcl::Utf8ToString(output));
  std::printf("%s\n", output.c_str());
  return 0;
}
