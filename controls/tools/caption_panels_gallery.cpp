// Shows caption panel groups and header panel buttons for people to look at, classic and
// themed: a group of open and folded panels, a group that outgrows its height and scrolls, a
// lone folded panel, and header panels with strip buttons on each side of the caption.
//   caption_panels_gallery [output.png]

#include <memory>
#include <string>

#include "controls/tools/gallery_support.h"
#include "controls/zkt_caption_panel.h"
#include "controls/zkt_caption_panel_group.h"
#include "controls/zkt_header_panel.h"
#include "controls/zkt_header_panel_button.h"
#include "controls/zkt_predefined_glyphs.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_application.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/application.h"

using namespace zkt;

namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 330;

TZKTCaptionPanel* Panel(vcl::TForm* form, vcl::TWinControl* parent, const char16_t* caption,
                        int height, bool folded) {
  auto* panel = new TZKTCaptionPanel(form);
  panel->SetParent(parent);
  panel->SetTabStop(false);
  panel->SetAnimationSteps(0);
  panel->SetHeight(height);
  panel->SetCaption(caption);
  panel->SetCollapsed(folded);
  return panel;
}

void Text(vcl::TForm* form, vcl::TWinControl* parent, int top, const char16_t* text) {
  auto* label = new TZKTSimpleLabel(form);
  label->SetParent(parent);
  label->SetTransparent(true);
  label->SetBounds(10, top, 140, 16);
  label->SetCaption(text);
}

TZKTCaptionPanelGroup* Group(vcl::TForm* form, const vcl::TRect& r) {
  auto* group = new TZKTCaptionPanelGroup(form);
  group->SetParent(form);
  group->SetBoundsRect(r);
  return group;
}

TZKTHeaderPanel* HeaderPanel(vcl::TForm* form, const vcl::TRect& r, const char16_t* caption) {
  auto* panel = new TZKTHeaderPanel(form);
  panel->SetParent(form);
  panel->SetBoundsRect(r);
  panel->SetCaption(caption);
  return panel;
}

void StripButton(vcl::TForm* form, TZKTHeaderPanel* panel, TZKTGlyphKind glyph,
                 TZKTHeaderButtonSide side, int order) {
  auto* button = new TZKTHeaderPanelButton(form);
  button->SetGlyphKind(glyph);
  button->SetSide(side);
  button->SetOrder(order);
  button->SetHeaderPanel(panel);
}

std::unique_ptr<vcl::TBitmap> Render(vcl::THeadlessSession& session) {
  vcl::TForm* form = gallery::ShowHostForm(kWidth, kHeight, vcl::clBtnFace);

  // Open and folded panels stacked; the middle one holds lines of text.
  TZKTCaptionPanelGroup* group = Group(form, vcl::Bounds(10, 10, 170, 310));
  Panel(form, group, u"Mail", 60, true);
  TZKTCaptionPanel* calendar = Panel(form, group, u"Calendar", 110, false);
  Text(form, calendar, 34, u"Monday: review");
  Text(form, calendar, 52, u"Tuesday: dentist");
  Text(form, calendar, 70, u"Friday: release");
  Panel(form, group, u"Contacts", 60, true);
  Panel(form, group, u"Tasks", 70, false);

  // A group whose open panels outgrow it shows the scroll bar, scrolled a little.
  TZKTCaptionPanelGroup* tall = Group(form, vcl::Bounds(190, 10, 170, 200));
  for (const char16_t* caption : {u"General", u"Display", u"Sound"})
    Panel(form, tall, caption, 90, false);
  tall->SetScrollOffset(30);
  // A lone folded panel.
  TZKTCaptionPanel* advanced = Panel(form, form, u"Advanced", 60, true);
  advanced->SetBounds(190, 220, 170, advanced->Height());

  // Header panels: a button on the right beside the system button; one on each side; two on
  // the left with the pin.
  TZKTHeaderPanel* folders = HeaderPanel(form, vcl::Bounds(370, 10, 180, 96), u"Folders");
  StripButton(form, folders, gkSearch, hbsRight, 0);
  TZKTHeaderPanel* files = HeaderPanel(form, vcl::Bounds(370, 116, 180, 96), u"Files");
  StripButton(form, files, gkFolder, hbsLeft, 0);
  StripButton(form, files, gkFile, hbsRight, 0);
  TZKTHeaderPanel* tools = HeaderPanel(form, vcl::Bounds(370, 222, 180, 96), u"Tools");
  tools->SetSysButtonMode(sbPin);
  StripButton(form, tools, gkCalculator, hbsLeft, 0);
  StripButton(form, tools, gkColor, hbsLeft, 1);

  // A themed speed button turns see-through on its first paint and draws on the next.
  vcl::Application->ProcessMessages();
  return gallery::CaptureAndFree(session, form);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "caption_panels_gallery.png";
  vcl::THeadlessSession session({1400, 900});
  TZKTApplicationScope application;
  const auto looks = gallery::RenderBothLooks([&](bool) { return Render(session); });
  const auto sheet = gallery::LooksSheet(looks, kWidth, kHeight, true);
  vcl::TCanvas& canvas = *sheet->Canvas();
  gallery::Label(canvas, 8, 4, "classic");
  gallery::Label(canvas, kWidth + 16, 4, "themed");
  gallery::WritePng(sheet.get(), output);
  return 0;
}
