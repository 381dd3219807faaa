// Shows the status bar for people to look at, classic and themed: a bar with every pane style
// (text with an image, the three lock keys, the insert mode, the date and time, owner drawing
// and a container holding a check button), a bevelled bar, a bar in the simple mode, a
// disabled bar and a bar in the compatibility mode.
//   status_bar_gallery [output.png]

#include <memory>
#include <string>

#include "controls/tools/gallery_support.h"
#include "controls/zkt_simple_panel.h"
#include "controls/zkt_status_bar.h"
#include "core/zkt_application.h"
#include "core/zkt_bevel.h"
#include "platform/base/strings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/window_system.h"

using namespace zkt;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 250;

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
  vcl::TForm* form = gallery::ShowHostForm(kWidth, kHeight, vcl::clWindow);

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

  return gallery::CaptureAndFree(session, form);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "status_bar_gallery.png";
  vcl::THeadlessSession session({1400, 900});
  TZKTApplicationScope application;
  vcl::TWindowSystem::Current().Keys().SetToggled(vcl::VK_CAPITAL, true);
  vcl::TWindowSystem::Current().Keys().SetToggled(vcl::VK_NUMLOCK, true);
  const auto icons = gallery::DiscAndSquare(vcl::RGB(60, 180, 80), vcl::RGB(210, 60, 50));
  const auto looks =
      gallery::RenderBothLooks([&](bool themed) { return Render(session, icons.get(), themed); });
  const auto sheet = gallery::LooksSheet(looks, kWidth, kHeight, false);
  vcl::TCanvas& canvas = *sheet->Canvas();
  gallery::Label(canvas, 10, 4, "classic");
  gallery::Label(canvas, 10, kHeight + 12, "themed");
  gallery::WritePng(sheet.get(), output);
  return 0;
}
