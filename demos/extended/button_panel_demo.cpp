/*
 * Turns the form's "demo" button panel into a text formatting toolbar whose buttons restyle,
 * align, bullet and recolour the "sample" label, and lays out a showcase of other panel looks
 * beside it. One image strip, drawn once in Loaded, feeds every panel, and TCommand order ties
 * each glyph, hint and button index to its command. buttonClick works out the command from the
 * clicked index alone. The rows and size controls change columns_ and the button size, then call
 * Arrange so the panel's width follows them. colour_ holds the text colour cycle between clicks.
 */
#include "demos/extended/button_panel_demo.h"

#include <algorithm>
#include <memory>

#include "controls/zkt_button_panel.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_speed_button.h"
#include "controls/zkt_track_bar.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"

using panoshow::Find;
using vcl::TColor;

namespace {

// The formatting commands in toolbar order.
enum TCommand {
  // Enum values are also glyph indices, hint indices and button indices, and buttonClick tests
  // ranges such as index <= kStrikeOut and index <= kJustify, so inserting or reordering a command
  // shifts all four together.
  kBold,
  kItalic,
  kUnderline,
  kStrikeOut,
  kAlignLeft,
  kCentre,
  kAlignRight,
  kJustify,
  kBullets,
  kColour,
  kCommandCount
};
// One hint per command, indexed by TCommand, so it needs exactly kCommandCount entries.
constexpr const char16_t* kHints[] = {u"Bold",    u"Italic",     u"Underline", u"Strikeout",
                                      u"Left",    u"Centre",     u"Right",     u"Justify",
                                      u"Bullets", u"Text colour"};
constexpr TColor kInk = TColor(0x00404040);
// Parallel to kTextColourNames. buttonClick cycles with % 4, so both tables must keep four
// entries.
constexpr TColor kTextColours[] = {vcl::clBlack, vcl::clNavy, vcl::clMaroon, TColor(0x00206020)};
constexpr const char16_t* kTextColourNames[] = {u"black", u"navy", u"maroon", u"green"};

// Lines of text: full, or shorter ones placed left, centred or right.
void DrawLines(vcl::TCanvas& canvas, int x, TCommand command) {
  canvas.Brush()->SetColor(kInk);
  // Five strokes three pixels apart, at y = 2, 5, 8, 11 and 14.
  for (int line = 0; line < 5; ++line) {
    const int y = 2 + line * 3;
    // Odd lines are short, except for justify, where every line runs the full width.
    const bool shortLine = line % 2 == 1 && command != kJustify;
    const int width = shortLine ? 8 : 14;
    int left = x + 1;
    // A short line is 8 wide against 14, so centred starts at x + 4 and right-aligned at x + 7,
    // ending at x + 15 like a full line.
    if (command == kCentre) left = x + 1 + (14 - width) / 2;
    if (command == kAlignRight) left = x + 15 - width;
    canvas.FillRect(vcl::Rect(left, y, left + width, y + 1));
  }
}

// Sixteen-pixel glyphs of the commands on white, which the speed buttons leave out.
vcl::TCustomImageList* MakeFormattingGlyphs(vcl::TComponent* owner) {
  constexpr int kSize = 16;
  // One 16 by 16 cell per command, side by side, so cell c starts at x = c * 16.
  auto strip = std::make_unique<vcl::TBitmap>(kSize * kCommandCount, kSize);
  vcl::TCanvas& canvas = *strip->Canvas();
  canvas.Brush()->SetColor(vcl::clWhite);
  // The white fill is the mask colour AddMasked is given below.
  canvas.FillRect(vcl::Rect(0, 0, strip->Width(), kSize));
  static constexpr const char16_t* kLetters[] = {u"B", u"I", u"U", u"S"};
  for (int c = 0; c < kCommandCount; ++c) {
    const int x = c * kSize;
    const auto command = static_cast<TCommand>(c);
    // Bold, italic, underline, strikeout and colour draw a letter; bullets and the four alignments
    // draw strokes.
    if (c <= kStrikeOut || c == kColour) {
      // A clear brush keeps TextOut from painting a background box over the cell.
      canvas.Brush()->SetStyle(vcl::bsClear);
      canvas.Font()->SetName(u"Segoe UI");
      canvas.Font()->SetHeight(-13);
      canvas.Font()->SetColor(kInk);
      vcl::TFontStyles style{vcl::fsBold};
      if (c == kItalic) style << vcl::fsItalic;
      if (c == kUnderline) style << vcl::fsUnderline;
      if (c == kStrikeOut) style << vcl::fsStrikeOut;
      canvas.Font()->SetStyle(style);
      const vcl::String letter = c == kColour ? u"A" : kLetters[c];
      // Centred horizontally from the measured width. The colour "A" sits 2 pixels higher to leave
      // rows 12 to 14 for the colour bar under it.
      canvas.TextOut(x + (kSize - canvas.TextWidth(letter)) / 2, c == kColour ? -2 : 0, letter);
      // Restores a solid brush so the colour bar and the stroke glyphs still fill.
      canvas.Brush()->SetStyle(vcl::bsSolid);
      if (c == kColour) {
        canvas.Brush()->SetColor(vcl::RGB(220, 40, 40));
        canvas.FillRect(vcl::Rect(x + 2, 12, x + 14, 15));
      }
    } else if (c == kBullets) {
      // Three bullet rows at y = 3, 8 and 13, each a 3 by 3 square at x + 1 followed by a stroke
      // from x + 6 to x + 15.
      for (int line = 0; line < 3; ++line) {
        const int y = 3 + line * 5;
        canvas.Brush()->SetColor(vcl::RGB(40, 90, 200));
        canvas.FillRect(vcl::Rect(x + 1, y - 1, x + 4, y + 2));
        canvas.Brush()->SetColor(kInk);
        canvas.FillRect(vcl::Rect(x + 6, y, x + 15, y + 1));
      }
    } else {
      DrawLines(canvas, x, command);
    }
  }
  auto* list = new vcl::TCustomImageList(owner);
  // The size is set before the strip is added, so the 160-pixel strip is taken as ten 16-pixel
  // images.
  list->SetSize(kSize, kSize);
  list->AddMasked(strip.get(), vcl::clWhite);
  return list;
}

// The toolbar's buttons on panel: each command with its glyph and hint; the four type styles
// and the bullets toggle, the alignments form one group.
void AddCommands(zkt::TZKTButtonPanel& panel, vcl::TCustomImageList* glyphs, bool groups) {
  for (int c = 0; c < kCommandCount; ++c) {
    // AddButton returns the new button's index, so on an empty panel buttons land at indices 0 to
    // 9 in command order.
    zkt::TZKTSpecialButton* item = panel.Buttons()->Items(panel.AddButton());
    item->SetImageList(glyphs);
    item->SetImageIndex(c);
    item->SetHint(kHints[c]);
    if (!groups) continue;
    // Each type style and the bullets get a group of their own (1 to 4, and 9) with AllowAllUp, so
    // each toggles on and off alone. The four alignments share group 20, so exactly one stays
    // down. Colour has no group and acts as a plain button.
    if (c <= kStrikeOut || c == kBullets) {
      item->SetGroupIndex(c + 1);
      item->SetAllowAllUp(true);
    } else if (c >= kAlignLeft && c <= kJustify) {
      item->SetGroupIndex(20);
    }
  }
  // Item kAlignLeft is the Left button only if the panel had no buttons before this call.
  if (groups) panel.Buttons()->Items(kAlignLeft)->SetPressed(true);
}

zkt::TZKTButtonPanel* PanelSample(panoshow::TShowcase& showcase, int x, int y, int columns,
                                  int size, zkt::TZKTUserButtonStyle style) {
  // Width fits one row of columns buttons plus 4, height one button plus 4. For example, 10
  // columns of 22 gives 224 by 26.
  auto* panel = showcase.Add<zkt::TZKTButtonPanel>(x, y, columns * size + 4, size + 4);
  panel->SetButtonParentCtlXP(false);
  panel->SetButtonStyle(style);
  panel->SetButtonWidth(size);
  panel->SetButtonHeight(size);
  return panel;
}

void ShowButtonPanelLooks(panoshow::TShowcase& showcase, vcl::TCustomImageList* glyphs) {
  const struct {
    const char16_t* Name;
    zkt::TZKTUserButtonStyle Style;
  } rows[] = {{u"Classic", zkt::ubsWin40},
              {u"Flat", zkt::ubsFlat},
              {u"Office", zkt::ubsOffice},
              {u"Explorer", zkt::ubsExplorerColored},
              {u"Navigator", zkt::ubsNavigator}};
  // Rows are 29 pixels apart, and each heading sits 5 pixels lower than its panel.
  for (int row = 0; row < 5; ++row) {
    showcase.Heading(10, 10 + row * 29 + 5, 80, rows[row].Name);
    auto* panel = PanelSample(showcase, 96, 10 + row * 29, kCommandCount, 22, rows[row].Style);
    AddCommands(*panel, glyphs, false);
  }
  showcase.Heading(366, 8, 140, u"Two rows");
  // Sized for five columns, so the ten commands fall into two rows.
  AddCommands(*PanelSample(showcase, 366, 26, 5, 22, zkt::ubsFlat), glyphs, false);
  showcase.Heading(366, 86, 140, u"Larger buttons");
  auto* large = PanelSample(showcase, 366, 104, 4, 32, zkt::ubsOffice);
  for (int c : {kBold, kItalic, kUnderline, kBullets}) {
    zkt::TZKTSpecialButton* item = large->Buttons()->Items(large->AddButton());
    item->SetImageList(glyphs);
    item->SetImageIndex(c);
  }
  showcase.Heading(520, 8, 180, u"Captions only");
  // Three 60-pixel columns for six captions without glyphs, which makes two rows of three.
  auto* words = showcase.Add<zkt::TZKTButtonPanel>(520, 26, 3 * 60 + 4, 30);
  words->SetButtonParentCtlXP(false);
  words->SetButtonStyle(zkt::ubsWin40);
  words->SetButtonWidth(60);
  words->SetButtonHeight(26);
  for (const char16_t* caption : {u"Cut", u"Copy", u"Paste", u"Undo", u"Redo", u"Find"})
    words->Buttons()->Items(words->AddButton())->SetCaption(caption);
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTButtonPanel, vcl::TForm)
VCL_PUBLISH(TfrmTZKTButtonPanel, p) {
  p.Method(u"buttonClick", &TfrmTZKTButtonPanel::buttonClick);
  p.Method(u"styleChange", &TfrmTZKTButtonPanel::styleChange);
  p.Method(u"rowsChange", &TfrmTZKTButtonPanel::rowsChange);
  p.Method(u"sizeChange", &TfrmTZKTButtonPanel::sizeChange);
  p.Method(u"themedChange", &TfrmTZKTButtonPanel::themedChange);
}

void TfrmTZKTButtonPanel::Loaded() {
  vcl::TForm::Loaded();
  demo = Find<zkt::TZKTButtonPanel>(*this, u"demo");
  // Built even when "demo" is missing, because the showcase panels use the same glyphs.
  vcl::TCustomImageList* glyphs = MakeFormattingGlyphs(this);
  if (demo != nullptr) {
    AddCommands(*demo, glyphs, true);
    // Widens the panel to fit the commands just added.
    Arrange();
  }
  panoshow::TShowcase showcase(*this);
  ShowButtonPanelLooks(showcase, glyphs);
}

void TfrmTZKTButtonPanel::Arrange() {
  if (demo == nullptr) return;
  // Keeps the position and height and sets the width from columns_. For example, 10 × 22 + 4 =
  // 224, or 114 for five columns.
  demo->SetBounds(23, 214, columns_ * demo->ButtonWidth() + 4, demo->Height());
}

void TfrmTZKTButtonPanel::buttonClick(vcl::TObject*, vcl::TObject*, int index) {
  auto* sample = Find<zkt::TZKTSimpleLabel>(*this, u"sample");
  // The index is bounds-checked before it is used in kHints or the tables below.
  if (demo == nullptr || sample == nullptr || index < 0 || index >= demo->Buttons()->Count())
    return;
  // The pressed state at this point is the state after the click, so "on" means the style has just
  // been applied.
  const bool down = demo->Buttons()->Items(index)->Pressed();
  vcl::String said = vcl::String(kHints[index]) + (down ? u" on" : u" off");
  // Indices 0 to 3 index kStyles directly.
  if (index <= kStrikeOut) {
    static constexpr vcl::TFontStyle kStyles[] = {vcl::fsBold, vcl::fsItalic, vcl::fsUnderline,
                                                  vcl::fsStrikeOut};
    vcl::TFontStyles style = sample->Font()->Style();
    if (down)
      style << kStyles[index];
    else
      style >> kStyles[index];
    sample->Font()->SetStyle(style);
  } else if (index <= kJustify) {
    // The label has no justified placement, so Justify falls back to top-left like Left.
    static constexpr zkt::TZKTAlignment kPlaces[] = {zkt::agTopLeft, zkt::agTopCenter,
                                                     zkt::agTopRight, zkt::agTopLeft};
    sample->SetAlignment(kPlaces[index - kAlignLeft]);
    said = u"Aligned: " + vcl::String(kHints[index]);
  } else if (index == kBullets) {
    static const vcl::String kBullet = u"\u2022 ";
    vcl::String text = sample->Caption();
    // Checking the prefix both ways keeps the bullet from doubling or from cutting real text.
    if (down && !text.starts_with(kBullet))
      text = kBullet + text;
    else if (!down && text.starts_with(kBullet))
      text = text.substr(kBullet.size());
    sample->SetCaption(text);
  } else {
    // Advances whatever the pressed state is: from black, the first click gives navy, then maroon,
    // then green, then black again.
    colour_ = (colour_ + 1) % 4;
    sample->Font()->SetColor(kTextColours[colour_]);
    said = u"Text colour: " + vcl::String(kTextColourNames[colour_]);
  }
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"clicked"))
    label->SetCaption(u"Last command: " + said);
}

void TfrmTZKTButtonPanel::styleChange(vcl::TObject*, int index) {
  // Same order as the showcase rows: Classic, Flat, Office, Explorer, Navigator.
  static constexpr zkt::TZKTUserButtonStyle kStyles[] = {
      zkt::ubsWin40, zkt::ubsFlat, zkt::ubsOffice, zkt::ubsExplorerColored, zkt::ubsNavigator};
  if (demo != nullptr) demo->SetButtonStyle(panoshow::Pick(kStyles, index));
}

void TfrmTZKTButtonPanel::rowsChange(vcl::TObject*, int index) {
  // Index 1 gives five columns, two rows of the ten commands; any other index gives one row of
  // ten.
  columns_ = index == 1 ? 5 : 10;
  Arrange();
}

void TfrmTZKTButtonPanel::sizeChange(vcl::TObject* sender) {
  // Only a track bar sender is handled. Its position becomes both sides of a square button, and
  // Arrange then resizes the panel.
  const auto* bar = dynamic_cast<const zkt::TZKTTrackBar*>(sender);
  if (demo == nullptr || bar == nullptr) return;
  demo->SetButtonWidth(bar->Position());
  demo->SetButtonHeight(bar->Position());
  Arrange();
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"sizelabel"))
    label->SetCaption(u"Button size: " + vcl::IntToStr(bar->Position()));
}

void TfrmTZKTButtonPanel::themedChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetButtonParentCtlXP(panoshow::CheckedBox(sender));
}
