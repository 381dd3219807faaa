// Shows the tab engine for people to look at, classic and themed: tab controls with tabs on
// each of the four sides in each of the three styles, a page control on many rows with a
// closable tab and pictures, a strip that scrolls, and the dialog button panel in both orders.
//   tabs_gallery [output.png]

#include <memory>
#include <string>

#include "controls/tools/gallery_support.h"
#include "controls/zkt_dlg_button_panel.h"
#include "controls/zkt_page_control.h"
#include "controls/zkt_tab_strip.h"
#include "core/zkt_application.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"

using namespace zkt;

namespace {

constexpr int kWidth = 860;
constexpr int kHeight = 560;

void Setup(TZKTCustomTabStrip* strip, vcl::TForm* form, const vcl::TRect& bounds, bool themed) {
  strip->SetParent(form);
  strip->SetBoundsRect(bounds);
  strip->SetThemeMode(themed ? ttmPlatform : ttmNone);
  strip->Font()->SetName(u"Tahoma");
  strip->Font()->SetHeight(-11);
}

std::unique_ptr<vcl::TBitmap> Render(vcl::THeadlessSession& session, vcl::TCustomImageList* icons,
                                     bool themed) {
  vcl::TForm* form = gallery::ShowHostForm(kWidth, kHeight, vcl::clWindow);

  // Rows: the three styles; columns: the four positions.
  const TZKTTabStyle styles[] = {tsTabs, tsButtons, tsFlatButtons};
  const TZKTTabPosition positions[] = {tpTop, tpBottom, tpLeft, tpRight};
  for (int s = 0; s < 3; ++s)
    for (int p = 0; p < 4; ++p) {
      auto* tabs = new TZKTTabControl(form);
      Setup(tabs, form, vcl::Bounds(10 + 210 * p, 24 + 120 * s, 200, 110), themed);
      tabs->SetTabStyle(styles[s]);
      tabs->SetTabPosition(positions[p]);
      tabs->SetHotTrack(true);
      // The sides are short: their tabs go on rows.
      tabs->SetMultiLine(p >= 2);
      for (const char16_t* caption : {u"&General", u"View", u"Off"}) tabs->Tabs()->Add(caption);
      tabs->Tabs()->Items(2)->SetEnabled(false);
      tabs->SetTabIndex(s == 0 ? 1 : 0);
    }

  // A page control on many rows with pictures and a closable tab, and one that scrolls.
  auto* pages = new TZKTPageControl(form);
  Setup(pages, form, vcl::Bounds(10, 390, 300, 150), themed);
  pages->SetMultiLine(true);
  pages->SetImageList(icons);
  for (const char16_t* caption :
       {u"Files", u"Printing", u"Network", u"Colours", u"Sound", u"Keyboard", u"Closable"}) {
    auto* sheet = new TZKTTabSheet(form);
    sheet->SetPageControl(pages);
    sheet->SetCaption(caption);
  }
  pages->Pages(0)->SetTabImageIndex(0);
  pages->Pages(3)->SetTabImageIndex(1);
  pages->Pages(6)->SetClosable(true);
  pages->SetActivePageIndex(3);
  pages->ActivePage()->SetColor(vcl::RGB(250, 246, 230));

  auto* scrolling = new TZKTTabControl(form);
  Setup(scrolling, form, vcl::Bounds(320, 390, 250, 60), themed);
  for (int i = 1; i <= 12; ++i) scrolling->Tabs()->Add(vcl::Format(u"Tab %d", {i}));
  scrolling->SetTabIndex(2);
  scrolling->SetMaxTabWidth(60);

  // The dialog button panel, desktop and classic order.
  for (int i = 0; i < 2; ++i) {
    auto* panel = new TZKTDlgButtonPanel(form);
    panel->SetAlign(vcl::alNone);
    panel->SetParent(form);
    panel->SetBounds(580, 390 + 60 * i, 270, 42);
    panel->SetThemeMode(themed ? ttmPlatform : ttmNone);
    panel->SetButtonOrder(i == 0 ? boDesktop : boClassic);
    panel->SetButtonWidth(60);
    panel->SetButtons({dbOK, dbCancel, dbHelp, dbApply});
  }

  return gallery::CaptureAndFree(session, form);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "tabs_gallery.png";
  vcl::THeadlessSession session({1400, 1300});
  TZKTApplicationScope application;
  const auto icons = gallery::DiscAndSquare(vcl::RGB(70, 120, 220), vcl::RGB(235, 150, 40));
  const auto looks =
      gallery::RenderBothLooks([&](bool themed) { return Render(session, icons.get(), themed); });
  const auto sheet = gallery::LooksSheet(looks, kWidth, kHeight, false);
  vcl::TCanvas& canvas = *sheet->Canvas();
  gallery::Label(canvas, 10, 4, "classic: top, bottom, left, right; tabs, buttons, flat buttons");
  gallery::Label(canvas, 10, kHeight + 12, "themed");
  gallery::WritePng(sheet.get(), output);
  return 0;
}
