/*
 * Builds the demo pages for four combos: picture, colour, font and font size. Each page's Loaded
 * lets the base form load, lays out fixed samples through TShowcase, then finds the form file's
 * named combos and starts reporting. The shared helpers do the work the pages have in common: icon
 * lists drawn from command icons, font families chosen among those installed, point sizes turned
 * into pixel heights, and labels set by name. The handlers named in each VCL_PUBLISH block are the
 * ones the form files wire to their controls; every handler returns early when its combo was not
 * found.
 */
#include "demos/list/picture_combo_demos.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "controls/zkt_color_combo_box.h"
#include "controls/zkt_font_combo_box.h"
#include "controls/zkt_font_size_combo_box.h"
#include "controls/zkt_image_combo_box.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "demos/container/command_icons.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "demos/list/flag_boxes.h"
#include "platform/base/published.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"

using panoshow::Find;
using panoshow::Pick;
using panoshow::TCommandIcon;
using vcl::String;
using vcl::TObject;

namespace {

// Message icons in list order, so a line's position here is also its picture index in lists built
// from this array.
const TCommandIcon kMessages[] = {TCommandIcon::Information, TCommandIcon::Warning,
                                  TCommandIcon::Error,       TCommandIcon::Question,
                                  TCommandIcon::Done,        TCommandIcon::Mail};
const TCommandIcon kCommands[] = {TCommandIcon::New,   TCommandIcon::Open, TCommandIcon::Save,
                                  TCommandIcon::Print, TCommandIcon::Cut,  TCommandIcon::Copy,
                                  TCommandIcon::Paste, TCommandIcon::Undo, TCommandIcon::Redo};

// Creates a size-by-size image list owned by owner, so it is freed with the form. The icons are
// drawn as one strip and added masked on the key colour, which makes that colour transparent.
// AddMasked cuts the strip into size-wide pictures, so picture i is icons[i].
vcl::TCustomImageList* IconList(vcl::TComponent* owner, std::span<const TCommandIcon> icons,
                                int size) {
  auto* list = new vcl::TCustomImageList(owner);
  list->SetSize(size, size);
  list->AddMasked(panoshow::DrawCommandStrip(icons, size).get(), panoshow::kIconKeyColor);
  return list;
}

// Names are added in the same order the icons were drawn, so line i and picture i describe the
// same command.
void AddNames(zkt::TZKTCustomComboBox& combo, std::span<const TCommandIcon> icons) {
  for (const TCommandIcon icon : icons) combo.Items()->Add(panoshow::CommandName(icon));
}

// The first of the families wanted that is installed, else the first one installed.
String InstalledFamily(std::initializer_list<const char16_t*> wanted) {
  const std::vector<zkt::TZKTFontFamily> families = zkt::FontFamilies();
  for (const char16_t* name : wanted)
    for (const zkt::TZKTFontFamily& family : families)
      if (vcl::SameText(family.Name, name)) return family.Name;
  return families.empty() ? String() : families.front().Name;
}

// A size in points as a font height in pixels at 96 pixels per inch.
int PointsToHeight(double points) {
  // Negative, as the VCL takes a negative height to mean the character height in pixels. For
  // example, 12 points gives 12 × 96 / 72 = 16, so the height is −16. lround rounds 8 points
  // (10.67) to 11.
  return -static_cast<int>(std::lround(points * 96 / 72));
}

// The colour a panel shows for a chosen colour: clNone shows the page behind it.
vcl::TColor Shown(vcl::TColor color, vcl::TColor page) {
  // clDefault is shown as the window colour.
  if (color == vcl::clNone) return page;
  if (color == vcl::clDefault) return vcl::clWindow;
  return color;
}

void Say(vcl::TForm& page, const String& label, const String& text) {
  if (auto* found = Find<zkt::TZKTSimpleLabel>(page, label)) found->SetCaption(text);
}

}  // namespace

// ---- The image combo ----

VCL_IMPLEMENT_CLASS(TfrmTZKTImageComboBox, vcl::TForm)
VCL_PUBLISH(TfrmTZKTImageComboBox, p) {
  using F = TfrmTZKTImageComboBox;
  p.Method(u"demoChange", &F::demoChange);
  p.Method(u"styleChange", &F::styleChange);
  p.Method(u"sizeChange", &F::sizeChange);
  p.Method(u"picturesChange", &F::picturesChange);
}

// Builds the message icon list for a size on first request and stores it in icons_[size], so later
// calls for that size reuse it.
vcl::TCustomImageList* TfrmTZKTImageComboBox::MessageIcons(int size) {
  vcl::TCustomImageList*& list = icons_[size];
  if (list == nullptr) list = IconList(this, kMessages, size);
  return list;
}

void TfrmTZKTImageComboBox::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  // One 16-pixel command list serves both the typed and the csSimple samples.
  vcl::TCustomImageList* commands = IconList(this, kCommands, 16);
  const auto sample = [&](int x, int y, zkt::TZKTComboBoxStyle style, int height) {
    auto* combo = showcase.Add<zkt::TZKTImageComboBox>(x, y, 200, height);
    combo->SetTabStop(false);
    combo->SetStyle(style);
    return combo;
  };
  showcase.Heading(10, 8, 200, u"csDropDownList: a message kind");
  auto* kinds = sample(10, 26, zkt::csDropDownList, 23);
  kinds->SetImages(MessageIcons(16));
  AddNames(*kinds, kMessages);
  kinds->SetItemIndex(1);
  showcase.Heading(10, 56, 200, u"csDropDown: a command typed");
  auto* typed = sample(10, 74, zkt::csDropDown, 23);
  typed->SetImages(commands);
  AddNames(*typed, kCommands);
  typed->SetText(u"Paste");
  showcase.Heading(10, 104, 200, u"disabled");
  auto* disabled = sample(10, 122, zkt::csDropDownList, 23);
  disabled->SetImages(MessageIcons(16));
  AddNames(*disabled, kMessages);
  disabled->SetItemIndex(4);
  disabled->SetEnabled(false);
  showcase.Heading(250, 8, 200, u"csSimple: the lines for good");
  auto* simple = sample(250, 26, zkt::csSimple, 126);
  simple->SetImages(commands);
  AddNames(*simple, kCommands);
  simple->SetItemIndex(2);
  showcase.Heading(490, 8, 200, u"24-pixel pictures");
  auto* large = sample(490, 26, zkt::csDropDownList, 30);
  large->SetImages(MessageIcons(24));
  AddNames(*large, kMessages);
  large->SetItemIndex(3);
  showcase.Heading(490, 72, 200, u"no value yet");
  // No item index is set, so this sample opens with no value.
  auto* empty = sample(490, 90, zkt::csDropDownList, 23);
  empty->SetImages(MessageIcons(16));
  AddNames(*empty, kMessages);

  demo = Find<zkt::TZKTImageComboBox>(*this, u"demo");
  if (demo == nullptr) return;
  // The demo always starts with 16-pixel pictures, and demoChange is called once so the report is
  // filled before any choice is made.
  demo->SetImages(MessageIcons(16));
  demoChange(demo);
}

void TfrmTZKTImageComboBox::demoChange(TObject*) {
  if (demo == nullptr) return;
  const int index = demo->ItemIndex();
  // An index below zero means nothing is chosen. Otherwise the line name and its picture index are
  // both taken for that index.
  Say(*this, u"report",
      index < 0 ? String(u"Nothing chosen yet")
                : u"Chosen: " + demo->Items()->Strings(index) + u", picture " +
                      vcl::IntToStr(demo->ItemImageIndex(index)));
}

void TfrmTZKTImageComboBox::styleChange(TObject*, int index) {
  static constexpr zkt::TZKTComboBoxStyle kStyles[] = {zkt::csDropDownList, zkt::csDropDown,
                                                       zkt::csSimple};
  if (demo == nullptr) return;
  const zkt::TZKTComboBoxStyle style = Pick(kStyles, index);
  demo->SetStyle(style);
  // The csSimple style gets a fixed 150 pixels to show its lines. Other styles get the picture
  // size plus 6, but never less than 23: 16 gives 23, 24 gives 30 and 32 gives 38.
  demo->SetHeight(style == zkt::csSimple ? 150 : std::max(23, size_ + 6));
}

void TfrmTZKTImageComboBox::sizeChange(TObject*, int index) {
  static constexpr int kSizes[] = {16, 24, 32};
  if (demo == nullptr) return;
  // The size is kept even while pictures are off, so picturesChange can restore the current size.
  size_ = Pick(kSizes, index);
  // Lists are swapped only while pictures are shown, so an unchecked page stays without them. The
  // csSimple style keeps its fixed height.
  if (demo->Images() != nullptr) demo->SetImages(MessageIcons(size_));
  if (demo->Style() != zkt::csSimple) demo->SetHeight(std::max(23, size_ + 6));
}

void TfrmTZKTImageComboBox::picturesChange(TObject* sender) {
  // The check box switches between the message list at the current size and no list at all.
  if (demo != nullptr)
    demo->SetImages(panoshow::CheckedBox(sender) ? MessageIcons(size_) : nullptr);
}

// ---- The colour combo ----

namespace {

// The page's own colours for "Custom…", taken in turn: a program would ask its colour dialog.
const vcl::TColor kTints[] = {vcl::RGB(0xC8, 0x64, 0x3C), vcl::RGB(0x3C, 0x8C, 0x6E),
                              vcl::RGB(0x8C, 0x50, 0x96), vcl::RGB(0xD2, 0xA0, 0x28)};

String ColorText(vcl::TColor color) {
  return zkt::ColorLineName(color);
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTColorComboBox, vcl::TForm)
VCL_PUBLISH(TfrmTZKTColorComboBox, p) {
  using F = TfrmTZKTColorComboBox;
  p.Method(u"demoChange", &F::demoChange);
  p.Method(u"styleChange", &F::styleChange);
}

void TfrmTZKTColorComboBox::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  const auto sample = [&](int x, int y, const char16_t* heading, zkt::TZKTColorStyles styles,
                          vcl::TColor selected) {
    showcase.Heading(x, y, 200, heading);
    auto* combo = showcase.Add<zkt::TZKTColorComboBox>(x, y + 18, 200, 23);
    combo->SetTabStop(false);
    combo->SetColorStyles(styles);
    combo->SetSelected(selected);
    return combo;
  };
  using S = zkt::TZKTColorStyle;
  sample(10, 8, u"csStandard: the 16 colours", {S::csStandard}, vcl::clMaroon);
  sample(10, 56, u"csExtended: money green, sky blue…", {S::csExtended},
         vcl::RGB(0xA6, 0xCA, 0xF0));
  sample(10, 104, u"csSystem: the desktop's colours", {S::csSystem}, vcl::clBtnFace);
  sample(250, 8, u"csNone", {S::csNone, S::csStandard}, vcl::clNone);
  sample(250, 56, u"csDefault", {S::csDefault, S::csStandard}, vcl::clDefault);
  sample(250, 104, u"csCustom: a colour of the program's", {S::csCustom, S::csStandard}, kTints[0]);
  showcase.Heading(490, 8, 200, u"csSimple: the lines for good");
  auto* lines = showcase.Add<zkt::TZKTColorComboBox>(490, 26, 200, 126);
  lines->SetTabStop(false);
  lines->SetStyle(zkt::csSimple);
  lines->SetSelected(vcl::clNavy);

  demo = Find<zkt::TZKTColorComboBox>(*this, u"demo");
  if (demo == nullptr) return;
  // When the combo asks for a custom colour, the page answers in place of a colour dialog.
  demo->OnCustomColor = [this](TObject*, vcl::TColor& color, bool& accepted) {
    PickCustom(color, accepted);
  };
  // The sender is not used. The styles from the check boxes are applied before teal is selected,
  // so the selection is made against the final set of lines. demoChange then fills the report and
  // the panel.
  styleChange(nullptr);
  demo->SetSelected(vcl::clTeal);
  demoChange(demo);
}

void TfrmTZKTColorComboBox::PickCustom(vcl::TColor& color, bool& accepted) {
  // Hands out the four tints in turn and wraps after the last: next_tint_ runs 0, 1, 2, 3, 0.
  color = kTints[next_tint_];
  next_tint_ = (next_tint_ + 1) % static_cast<int>(std::size(kTints));
  accepted = true;
  Say(*this, u"custom", u"The page picked " + ColorText(color) + u" for \u201CCustom\u2026\u201D");
}

void TfrmTZKTColorComboBox::demoChange(TObject*) {
  if (demo == nullptr) return;
  const vcl::TColor color = demo->Selected();
  Say(*this, u"report",
      demo->ItemIndex() < 0 ? String(u"No colour chosen")
                            : u"Selected: " + demo->Text() + u" (" + ColorText(color) + u")");
  if (auto* sample = Find<zkt::TZKTSimplePanel>(*this, u"sample"))
    sample->SetColor(Shown(color, Color()));
}

void TfrmTZKTColorComboBox::styleChange(TObject*) {
  if (demo == nullptr) return;
  // The styles come from the ticked boxes listed in kColorStyleBoxes. demoChange is re-run so the
  // report and panel follow whatever the combo now holds.
  demo->SetColorStyles(panoshow::TickedFlags(*this, panoshow::kColorStyleBoxes));
  demoChange(demo);
}

// ---- The font combo ----

VCL_IMPLEMENT_CLASS(TfrmTZKTFontComboBox, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFontComboBox, p) {
  using F = TfrmTZKTFontComboBox;
  p.Method(u"demoFontChange", &F::demoFontChange);
  p.Method(u"optionChange", &F::optionChange);
  p.Method(u"recentChange", &F::recentChange);
}

void TfrmTZKTFontComboBox::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  // Each sample font falls back through the families named, then to the first installed one, so
  // every sample gets a real family.
  const String serif = InstalledFamily({u"DejaVu Serif", u"Liberation Serif", u"Nimbus Roman"});
  const String sans = InstalledFamily({u"DejaVu Sans", u"Liberation Sans", u"Nimbus Sans"});
  const String mono = InstalledFamily({u"DejaVu Sans Mono", u"Liberation Mono", u"Nimbus Mono PS"});
  const auto sample = [&](int x, int y, const char16_t* heading, zkt::TZKTFontOptions options,
                          const String& font) {
    showcase.Heading(x, y, 220, heading);
    auto* combo = showcase.Add<zkt::TZKTFontComboBox>(x, y + 18, 220, 23);
    combo->SetTabStop(false);
    combo->SetFontOptions(options);
    combo->SetFontName(font);
    return combo;
  };
  sample(10, 8, u"every family", {}, serif);
  sample(10, 56, u"foFixedPitchOnly", {zkt::foFixedPitchOnly}, mono);
  sample(10, 104, u"foScalableOnly, foNoSymbolFonts", {zkt::foScalableOnly, zkt::foNoSymbolFonts},
         sans);
  showcase.Heading(250, 8, 220, u"foDrawInFont, recent fonts first");
  auto* lines = showcase.Add<zkt::TZKTFontComboBox>(250, 26, 220, 126);
  lines->SetTabStop(false);
  lines->SetStyle(zkt::csSimple);
  lines->SetFontOptions({zkt::foDrawInFont, zkt::foNoSymbolFonts});
  // The recent list is given in the order of its two fonts, mono first; the heading says recent
  // fonts come first.
  lines->SetRecentFonts({mono, serif});
  lines->SetFontName(mono);
  showcase.Heading(490, 8, 216, u"What each family looks like");
  int y = 30;
  // One label per family, drawn in that family at 15 pixels and stacked 30 pixels apart from y =
  // 30.
  for (const String& family : {serif, sans, mono}) {
    auto* line = showcase.Add<zkt::TZKTSimpleLabel>(490, y, 216, 22);
    line->SetAutoSize(false);
    line->SetTransparent(true);
    line->Font()->SetName(family);
    line->Font()->SetHeight(-15);
    line->SetCaption(family);
    y += 30;
  }

  demo = Find<zkt::TZKTFontComboBox>(*this, u"demo");
  if (demo == nullptr) return;
  // The demo starts on the sans family, and ShowFont fills the sample and the report lines.
  demo->SetFontName(sans);
  ShowFont();
}

void TfrmTZKTFontComboBox::ShowFont() {
  if (demo == nullptr) return;
  if (auto* sample = Find<zkt::TZKTSimpleLabel>(*this, u"sample"))
    sample->Font()->SetName(demo->FontName());
  Say(*this, u"report", u"Font: " + demo->FontName());
  String recent;
  // Joins the recent names with commas; when the list is empty the label shows "none yet".
  for (const String& name : demo->RecentFonts()) recent += (recent.empty() ? u"" : u", ") + name;
  Say(*this, u"recent", u"Recent: " + (recent.empty() ? String(u"none yet") : recent));
}

void TfrmTZKTFontComboBox::demoFontChange(TObject*) {
  ShowFont();
}

void TfrmTZKTFontComboBox::optionChange(TObject*) {
  if (demo == nullptr) return;
  // The options are read from the ticked boxes listed in kFontOptionBoxes; the sample and report
  // are refreshed after.
  demo->SetFontOptions(panoshow::TickedFlags(*this, panoshow::kFontOptionBoxes));
  ShowFont();
}

void TfrmTZKTFontComboBox::recentChange(TObject*, int index) {
  static constexpr int kCounts[] = {5, 3, 0};
  if (demo == nullptr) return;
  // The count comes from kCounts by the chosen index, and the recent line is refreshed after.
  demo->SetMRUCount(Pick(kCounts, index));
  ShowFont();
}

// ---- The font size combo ----

VCL_IMPLEMENT_CLASS(TfrmTZKTFontSizeComboBox, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFontSizeComboBox, p) {
  using F = TfrmTZKTFontSizeComboBox;
  p.Method(u"fontsFontChange", &F::fontsFontChange);
  p.Method(u"demoSizeChange", &F::demoSizeChange);
  p.Method(u"demoError", &F::demoError);
}

void TfrmTZKTFontSizeComboBox::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  const String sans = InstalledFamily({u"DejaVu Sans", u"Liberation Sans", u"Nimbus Sans"});
  const auto sample = [&](int x, int y, const char16_t* heading, double size) {
    showcase.Heading(x, y, 200, heading);
    auto* combo = showcase.Add<zkt::TZKTFontSizeComboBox>(x, y + 18, 80, 23);
    combo->SetTabStop(false);
    combo->SetFontName(sans);
    combo->SetFontSize(size);
    return combo;
  };
  sample(10, 8, u"a size of the list", 12);
  sample(10, 56, u"a half size typed", 10.5);
  sample(10, 104, u"\"10.3\" typed: the nearest half", 10.5);
  showcase.Heading(250, 8, 140, u"csSimple: its sizes");
  auto* lines = showcase.Add<zkt::TZKTFontSizeComboBox>(250, 26, 120, 126);
  lines->SetTabStop(false);
  lines->SetStyle(zkt::csSimple);
  lines->SetFontName(sans);
  lines->SetFontSize(14);
  showcase.Heading(400, 8, 306, u"The same text at 8, 12 and 18 points");
  int y = 26;
  // Each line steps down by 1.7 times its size plus 4 pixels, cut to a whole number: y runs 26, 43
  // (8 × 1.7 → 13, plus 4), then 67 (12 × 1.7 → 20, plus 4).
  for (const double size : {8.0, 12.0, 18.0}) {
    auto* text = showcase.Add<zkt::TZKTSimpleLabel>(400, y, 306, 40);
    text->SetAutoSize(false);
    text->SetTransparent(true);
    text->Font()->SetName(sans);
    text->Font()->SetHeight(PointsToHeight(size));
    text->SetCaption(u"Harbour lights at dusk");
    y += static_cast<int>(size * 1.7) + 4;
  }

  fonts = Find<zkt::TZKTFontComboBox>(*this, u"fonts");
  demo = Find<zkt::TZKTFontSizeComboBox>(*this, u"demo");
  if (fonts == nullptr || demo == nullptr) return;
  // The family is set before the size combo is linked, so the link starts from the sans family.
  fonts->SetFontName(sans);
  demo->SetFontCombo(fonts);
  ShowSample();
}

void TfrmTZKTFontSizeComboBox::ShowSample() {
  if (fonts == nullptr || demo == nullptr) return;
  if (auto* sample = Find<zkt::TZKTSimpleLabel>(*this, u"sample")) {
    sample->Font()->SetName(fonts->FontName());
    // The sample label takes the family from the font combo and the height from the chosen point
    // size. The report line also gives the number of sizes the size combo currently lists.
    sample->Font()->SetHeight(PointsToHeight(demo->FontSize()));
  }
  Say(*this, u"report",
      fonts->FontName() + u", " + zkt::FontSizeText(demo->FontSize()) + u" points; " +
          vcl::IntToStr(demo->Items()->Count()) + u" sizes offered");
}

void TfrmTZKTFontSizeComboBox::fontsFontChange(TObject*) {
  ShowSample();
}

void TfrmTZKTFontSizeComboBox::demoSizeChange(TObject*) {
  // A size that is taken clears any earlier refusal message.
  Say(*this, u"refused", u"");
  ShowSample();
}

void TfrmTZKTFontSizeComboBox::demoError(TObject*, const String& message) {
  // The refusal line pairs the combo's message with the size it keeps.
  Say(*this, u"refused", message + u"; the size stays " + zkt::FontSizeText(demo->FontSize()));
}
