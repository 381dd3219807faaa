// Shows the assistant and the form tab control for people to look at, classic and themed: an
// assistant on its first page with a picture in the band, one on its last page showing Finish
// with a gradient band and no Help, and form tab controls hosting small forms on top with close
// glyphs and as buttons at the bottom.
//   assist_gallery [output.png]

#include <memory>
#include <string>

#include "controls/tools/gallery_support.h"
#include "controls/zkt_assist.h"
#include "controls/zkt_form_tab_control.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_application.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"

using namespace zkt;

namespace {

constexpr int kWidth = 760;
constexpr int kHeight = 520;

// Adds a transparent label fixed at 320 by 16 pixels; autosize is off so those bounds stay. Owner
// and parent may differ: on an assistant page the form owns the label while the page holds it.
void Text(vcl::TComponent* owner, vcl::TWinControl* parent, int x, int y, const vcl::String& text) {
  auto* label = new TZKTSimpleLabel(owner);
  label->SetParent(parent);
  label->SetAutoSize(false);
  label->SetTransparent(true);
  label->SetBounds(x, y, 320, 16);
  label->SetCaption(text);
}

// A folder with a sheet in it, 32 pixels square.
std::unique_ptr<vcl::TBitmap> FolderPicture() {
  // The shapes are drawn in order, each covering the one before: the back of the folder and its
  // tab, then the white sheet, then the front flap from row 14 down, which hides the lower part of
  // the sheet.
  auto picture = std::make_unique<vcl::TBitmap>(32, 32);
  vcl::TCanvas& c = *picture->Canvas();
  c.Brush()->SetColor(vcl::clWhite);
  c.FillRect(vcl::Rect(0, 0, 32, 32));
  c.Pen()->SetColor(vcl::RGB(150, 110, 30));
  c.Brush()->SetColor(vcl::RGB(240, 200, 90));
  c.Rectangle(2, 8, 30, 28);
  c.Rectangle(2, 5, 13, 9);
  c.Pen()->SetColor(vcl::RGB(120, 120, 120));
  c.Brush()->SetColor(vcl::clWhite);
  c.Rectangle(8, 3, 24, 20);
  c.Brush()->SetColor(vcl::RGB(250, 215, 110));
  c.Pen()->SetColor(vcl::RGB(150, 110, 30));
  c.Rectangle(2, 14, 30, 28);
  return picture;
}

// Each page is owned by the form and joined to the assistant through SetPageControl in array
// order. The third entry is therefore page index 2, which Render opens on the last assistant.
// themed picks the platform theme, otherwise none.
TZKTAssist* MakeAssist(vcl::TForm* form, const vcl::TRect& bounds, bool themed) {
  auto* assist = new TZKTAssist(form);
  assist->SetParent(form);
  assist->SetBoundsRect(bounds);
  assist->SetThemeMode(themed ? ttmPlatform : ttmNone);
  assist->Font()->SetName(u"Tahoma");
  assist->Font()->SetHeight(-11);
  const struct {
    const char16_t* Title;
    const char16_t* Subtitle;
    const char16_t* Line;
  } kPages[] = {
      {u"Copy the samples", u"Pictures and sounds go to a folder of yours.",
       u"This assistant copies the samples in three steps."},
      {u"Choose a folder", u"The samples are copied there.", u"~/Pictures/Samples"},
      {u"All done", u"The samples are copied.", u"Press Finish to close the assistant."},
  };
  for (const auto& step : kPages) {
    auto* page = new TZKTAssistPage(form);
    page->SetPageControl(assist);
    page->SetCaption(step.Title);
    page->SetTitle(step.Title);
    page->SetSubtitle(step.Subtitle);
    // The line sits at 16,16 on the page itself, so it shows only while that page is current.
    Text(form, page, 16, 16, step.Line);
  }
  return assist;
}

// The hosted form is owned by the given owner, the tab control in MakeFormTabs. It shows its
// caption both as its title and inside its own label.
vcl::TForm* HostedForm(vcl::TComponent* owner, const vcl::String& caption, vcl::TColor color) {
  auto* hosted = new vcl::TForm(owner);
  hosted->SetCaption(caption);
  hosted->SetColor(color);
  hosted->Font()->SetName(u"Tahoma");
  hosted->Font()->SetHeight(-11);
  Text(hosted, hosted, 12, 12, caption + u": the form's own controls");
  return hosted;
}

// buttons chooses between button-style tabs at the bottom and, otherwise, tabs on top that carry
// close glyphs.
void MakeFormTabs(vcl::TForm* form, const vcl::TRect& bounds, bool themed, bool buttons) {
  auto* tabs = new TZKTFormTabControl(form);
  tabs->SetParent(form);
  tabs->SetBoundsRect(bounds);
  tabs->SetThemeMode(themed ? ttmPlatform : ttmNone);
  tabs->Font()->SetName(u"Tahoma");
  tabs->Font()->SetHeight(-11);
  if (buttons) {
    tabs->SetTabStyle(tsButtons);
    tabs->SetTabPosition(tpBottom);
  } else {
    tabs->SetFormsClosable(true);
  }
  tabs->AddForm(HostedForm(tabs, u"Letter", vcl::RGB(255, 252, 240)), false);
  tabs->AddForm(HostedForm(tabs, u"Invoice 114", vcl::RGB(240, 248, 255)), false);
  tabs->AddForm(HostedForm(tabs, u"Notes", vcl::RGB(245, 255, 240)), false);
  // Index 1 shows the second form added, "Invoice 114", with the other two behind their tabs.
  tabs->SetActiveFormIndex(1);
}

// Puts two assistants side by side on the top row and two tab controls below them, then hands the
// host form to CaptureAndFree for the picture of one look. The folder bitmap comes from main,
// which keeps it alive through both looks.
std::unique_ptr<vcl::TBitmap> Render(vcl::THeadlessSession& session, const vcl::TBitmap& folder,
                                     bool themed) {
  vcl::TForm* form = gallery::ShowHostForm(kWidth, kHeight, vcl::clWindow);
  TZKTAssist* first = MakeAssist(form, vcl::Bounds(10, 24, 365, 250), themed);
  first->AssistPages(0)->Picture()->SetGraphic(&folder);
  TZKTAssist* last = MakeAssist(form, vcl::Bounds(385, 24, 365, 250), themed);
  // The last assistant differs from the first: Help hidden, a white to light-blue gradient in the
  // band, and page index 2 so it shows its last page.
  last->SetShowHelp(false);
  last->HeaderFill()->SetStyle(sfGradient);
  last->HeaderFill()->Gradient()->SetColor(vcl::RGB(255, 255, 255));
  last->HeaderFill()->Gradient()->SetEndColor(vcl::RGB(200, 220, 250));
  last->SetPageIndex(2);
  MakeFormTabs(form, vcl::Bounds(10, 300, 365, 210), themed, false);
  MakeFormTabs(form, vcl::Bounds(385, 300, 365, 210), themed, true);
  return gallery::CaptureAndFree(session, form);
}

}  // namespace

int main(int argc, char** argv) {
  // The first argument, if given, is the output path.
  const std::string output = argc > 1 ? argv[1] : "assist_gallery.png";
  vcl::THeadlessSession session({1400, 1300});
  TZKTApplicationScope application;
  const auto folder = FolderPicture();
  const auto looks =
      gallery::RenderBothLooks([&](bool themed) { return Render(session, *folder, themed); });
  const auto sheet = gallery::LooksSheet(looks, kWidth, kHeight, false);
  vcl::TCanvas& canvas = *sheet->Canvas();
  // The label rows sit just above what they name: y 4 above the assistants at 24, y 284 above the
  // tab controls at 300, and kHeight + 12 inside the second look's area.
  gallery::Label(canvas, 10, 4, "classic: the assistant's first and last page, forms behind tabs");
  gallery::Label(canvas, 10, 284, "closable tabs on top; buttons at the bottom");
  gallery::Label(canvas, 10, kHeight + 12, "themed");
  gallery::WritePng(sheet.get(), output);
  return 0;
}
