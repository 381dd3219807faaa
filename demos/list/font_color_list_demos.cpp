/*
 * Builds the font list page and the colour list page. On Loaded each form lays out a row of fixed
 * showcase lists, then looks up its designed controls by name and wires them to a ShowChoice that
 * updates a sample or swatch and a report label. The font page ties a font list to a size list and
 * turns ticked option boxes into font options through TickedFlags. The colour page switches colour
 * styles the same way and turns text typed into an edit into the colour of its custom line through
 * ParseHexColor. Each handler returns early when a control it needs is not found.
 */
#include "demos/list/font_color_list_demos.h"

#include "controls/zkt_color_list_box.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_font_list_box.h"
#include "controls/zkt_font_size_list_box.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "demos/list/flag_boxes.h"
#include "platform/base/published.h"
#include "platform/base/ustring.h"
#include "platform/graphics/system_colors.h"

using panoshow::Find;
using vcl::String;
using vcl::TObject;

namespace {

using S = zkt::TZKTColorStyle;

void ShowFontListLooks(panoshow::TShowcase& showcase) {
  showcase.Heading(10, 8, 170, u"Every family");
  showcase.Add<zkt::TZKTFontListBox>(10, 28, 170, 124)->SetFontName(u"DejaVu Sans");
  showcase.Heading(190, 8, 150, u"Fixed pitch only");
  auto* fixed = showcase.Add<zkt::TZKTFontListBox>(190, 28, 150, 124);
  fixed->SetFontOptions({zkt::foFixedPitchOnly});
  fixed->SetFontName(u"Liberation Mono");
  showcase.Heading(350, 8, 240, u"Each name in its own face");
  auto* faces = showcase.Add<zkt::TZKTFontListBox>(350, 28, 240, 124);
  faces->Font()->SetHeight(-14);
  faces->SetItemHeight(20);
  faces->SetFontOptions({zkt::foDrawInFont, zkt::foNoSymbolFonts});
  faces->SetFontName(u"DejaVu Serif");
  showcase.Heading(600, 8, 106, u"Outline sizes");
  auto* sizes = showcase.Add<zkt::TZKTFontSizeListBox>(600, 28, 106, 124);
  sizes->SetFontName(u"DejaVu Sans");
  sizes->SetFontSize(12);
}

// A harbour company's palette, put in place of the list's lines by OnGetColors.
void HarbourPalette(TObject*, std::vector<zkt::TZKTColorLine>& lines) {
  lines = {{vcl::RGB(0x1F, 0x4E, 0x79), u"Harbour blue"},
           {vcl::RGB(0xE8, 0xD9, 0xB5), u"Sand"},
           {vcl::RGB(0xC0, 0x39, 0x2B), u"Lighthouse red"},
           {vcl::RGB(0x2E, 0x7D, 0x32), u"Kelp green"},
           {vcl::RGB(0x5D, 0x6D, 0x7E), u"Slate"},
           {vcl::RGB(0xF4, 0xA2, 0x3C), u"Buoy orange"}};
}

void ShowColorListLooks(panoshow::TShowcase& showcase) {
  showcase.Heading(10, 8, 150, u"Standard colours");
  showcase.Add<zkt::TZKTColorListBox>(10, 28, 150, 124)->SetSelected(vcl::clTeal);
  showcase.Heading(170, 8, 180, u"Extended and system");
  auto* system = showcase.Add<zkt::TZKTColorListBox>(170, 28, 180, 124);
  system->SetColorStyles({S::csExtended, S::csSystem});
  system->SetSelected(vcl::clBtnFace);
  showcase.Heading(360, 8, 160, u"Custom, Default, None");
  auto* special = showcase.Add<zkt::TZKTColorListBox>(360, 28, 160, 124);
  special->SetColorStyles({S::csCustom, S::csDefault, S::csNone, S::csStandard});
  special->SetSelected(vcl::RGB(0x80, 0x40, 0xC0));  // held by the "Custom…" line
  showcase.Heading(530, 8, 176, u"A palette of its own");
  auto* palette = showcase.Add<zkt::TZKTColorListBox>(530, 28, 176, 124);
  palette->SetItemHeight(20);
  // Reload follows the handler, so the lines are rebuilt while OnGetColors is in place.
  palette->OnGetColors = HarbourPalette;
  palette->SetSelected(vcl::RGB(0xC0, 0x39, 0x2B));
  palette->Reload();
}

// ColorToRGB turns a system colour such as clBtnFace into its real red, green and blue before the
// digits are taken; for example, RGB(0xC0, 0x39, 0x2B) gives "#C0392B".
String HexColor(vcl::TColor color) {
  const vcl::TColor rgb = vcl::ColorToRGB(color);
  return u"#" + vcl::IntToHex(vcl::GetRValue(rgb), 2) + vcl::IntToHex(vcl::GetGValue(rgb), 2) +
         vcl::IntToHex(vcl::GetBValue(rgb), 2);
}

// "#RRGGBB" as typed, or false.
bool ParseHexColor(const String& text, vcl::TColor& color) {
  const String trimmed = vcl::Trim(text);
  // Only a text of exactly seven characters that starts with "#" gets this far, so "C0392B" and
  // "#C0392B0" both fail.
  if (trimmed.size() != 7 || trimmed[0] != u'#') return false;
  int64_t value = 0;
  // The "$" prefix makes TryStrToInt read the six digits as hexadecimal. color is written only on
  // success, so a failed parse leaves it as it came in.
  if (!vcl::TryStrToInt(u"$" + trimmed.substr(1), value)) return false;
  // For "#8040C0" the value is 0x8040C0; shifting right by 16 gives the red byte 0x80.
  color = vcl::RGB(static_cast<int>(value >> 16), static_cast<int>(value >> 8),
                   static_cast<int>(value));
  return true;
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTFontListBox, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFontListBox, p) {
  using F = TfrmTZKTFontListBox;
  p.Method(u"fontChange", &F::fontChange);
  p.Method(u"optionChange", &F::optionChange);
}

// The published handlers reach this form by the names given in VCL_PUBLISH above. The size list's
// OnSelect, by contrast, is hooked here in code.
void TfrmTZKTFontListBox::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowFontListLooks(showcase);
  demo = Find<zkt::TZKTFontListBox>(*this, u"demo");
  sizes = Find<zkt::TZKTFontSizeListBox>(*this, u"sizes");
  if (demo == nullptr || sizes == nullptr) return;
  sizes->OnSelect = [this](TObject*) { ShowChoice(); };
  ShowChoice();
}

void TfrmTZKTFontListBox::fontChange(TObject*) {
  ShowChoice();
}

void TfrmTZKTFontListBox::optionChange(TObject*) {
  if (demo == nullptr) return;
  // A box named in kFontOptionBoxes that is missing from the page counts as unticked, so its
  // option is left out of the set.
  demo->SetFontOptions(panoshow::TickedFlags(*this, panoshow::kFontOptionBoxes));
  ShowChoice();
}

void TfrmTZKTFontListBox::ShowChoice() {
  auto* sample = Find<zkt::TZKTSimpleLabel>(*this, u"sample");
  auto* report = Find<zkt::TZKTSimpleLabel>(*this, u"report");
  if (sample == nullptr || report == nullptr || demo == nullptr || sizes == nullptr) return;
  const String family = demo->FontName();
  const int size = sizes->FontSize();
  // An empty family leaves the sample's face as it was, and a size of zero or below falls back to
  // 12. The report then reads, for example, "DejaVu Sans, 12 points" or "No family, no size
  // chosen".
  if (!family.empty()) sample->Font()->SetName(family);
  sample->Font()->SetSize(size > 0 ? size : 12);
  report->SetCaption((family.empty() ? String(u"No family") : family) + u", " +
                     (size > 0 ? vcl::IntToStr(size) + u" points" : String(u"no size chosen")));
}

VCL_IMPLEMENT_CLASS(TfrmTZKTColorListBox, vcl::TForm)
VCL_PUBLISH(TfrmTZKTColorListBox, p) {
  using F = TfrmTZKTColorListBox;
  p.Method(u"styleChange", &F::styleChange);
  p.Method(u"customColor", &F::customColor);
}

void TfrmTZKTColorListBox::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowColorListLooks(showcase);
  demo = Find<zkt::TZKTColorListBox>(*this, u"demo");
  if (demo == nullptr) return;
  demo->OnSelect = [this](TObject*) { ShowChoice(); };
  // The page is loaded before the controls on it: the list takes its stored styles and colour
  // here already.
  demo->Reload();
  ShowChoice();
}

void TfrmTZKTColorListBox::styleChange(TObject*) {
  if (demo == nullptr) return;
  // Ticking styleCustom adds the list's custom line, and customColor supplies that line's colour.
  demo->SetColorStyles(panoshow::TickedFlags(*this, panoshow::kColorStyleBoxes));
  ShowChoice();
}

void TfrmTZKTColorListBox::customColor(TObject*, vcl::TColor& color, bool& accepted) {
  auto* typed = Find<zkt::TZKTEdit>(*this, u"customValue");
  auto* report = Find<zkt::TZKTSimpleLabel>(*this, u"report");
  // With no edit on the page, accepted is left unchanged. With a bad text, the report names what
  // was typed and asks for #RRGGBB.
  if (typed == nullptr) return;
  accepted = ParseHexColor(typed->Text(), color);
  if (!accepted && report)
    report->SetCaption(u"\u201C" + typed->Text() + u"\u201D is not a colour; type #RRGGBB");
}

void TfrmTZKTColorListBox::ShowChoice() {
  auto* chosen = Find<zkt::TZKTSimplePanel>(*this, u"chosen");
  auto* report = Find<zkt::TZKTSimpleLabel>(*this, u"report");
  if (chosen == nullptr || report == nullptr || demo == nullptr) return;
  const vcl::TColor color = demo->Selected();
  // clNone and clDefault carry no colour of their own, so the swatch shows white and the report
  // omits the hex value.
  const bool plain = color != vcl::clNone && color != vcl::clDefault;
  chosen->SetColor(plain ? color : vcl::clWhite);
  // An ItemIndex below zero means no line is picked. Otherwise the report reads "Chosen: "
  // followed by the line's text and, for a plain colour, its value, such as "#C0392B".
  report->SetCaption(demo->ItemIndex() < 0
                         ? String(u"No colour chosen")
                         : u"Chosen: " + demo->Items()->Strings(demo->ItemIndex()) +
                               (plain ? u", " + HexColor(color) : String()));
}
