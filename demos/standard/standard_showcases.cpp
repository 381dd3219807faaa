/*
 * Fills a TShowcase with fixed grids of sample controls, one function per standard component, each
 * cell setting one combination of looks. Most grids share a layout: ColumnHeadings writes headings
 * across the top at kHeadingY, RowHeadings writes them down the left from kFirstRowY, and a cell
 * sits at its column times the column width and its row times the row height. Images the samples
 * need, such as glyph strips and background tiles, are drawn here into image lists created with
 * the showcase panel's owner as owner. Controls created with new, rather than through
 * showcase.Add, get that same owner.
 */
#include "demos/standard/standard_showcases.h"

#include <memory>

#include "catalog/d_global_data.h"
#include "controls/zkt_back_panel.h"
#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_check_group.h"
#include "controls/zkt_draw_edge.h"
#include "controls/zkt_group_box.h"
#include "controls/zkt_html_label.h"
#include "controls/zkt_label.h"
#include "controls/zkt_radio_button.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "controls/zkt_speed_button.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_glyph_layout.h"
#include "platform/base/strings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"

namespace panoshow {

namespace {

using vcl::TColor;

// Rows of samples start under the column headings.
constexpr int kHeadingY = 8;
// 20 pixels below the heading line, leaving room for one line of heading text.
constexpr int kFirstRowY = 28;
// Headings start at x 10, so 10 plus 86 ends at 96, the kX where the grids begin.
constexpr int kRowHeadingWidth = 86;

// Blue inks the enabled cells of a strip and grey inks the disabled ones.
constexpr TColor kStripBlue = TColor(0x00C07830);
constexpr TColor kStripGrey = TColor(0x00A8A8A8);

// A user strip of our own, cellSize square cells on white: for each mark (none, tick, dash) an
// enabled cell in blue and a disabled one in grey; round marks for a radio button.
std::unique_ptr<vcl::TBitmap> DrawUserStrip(int marks, bool round) {
  // The strip is 15 pixels high and two cells wide per mark, so three marks give a 90 by 15
  // bitmap.
  constexpr int kCell = 15;
  auto strip = std::make_unique<vcl::TBitmap>(kCell * marks * 2, kCell);
  vcl::TCanvas& canvas = *strip->Canvas();
  canvas.Brush()->SetColor(vcl::clWhite);
  canvas.FillRect(vcl::Rect(0, 0, strip->Width(), kCell));
  // Cell n holds mark n / 2, and odd cells are the grey ones. For example, cell 3 is the tick
  // (mark 1) in grey.
  for (int cell = 0; cell < marks * 2; ++cell) {
    const int x = cell * kCell;
    const int mark = cell / 2;
    const TColor ink = cell % 2 ? kStripGrey : kStripBlue;
    canvas.Pen()->SetColor(ink);
    // Mark 0 is left hollow on white, while ticked and dashed cells are filled with the ink.
    canvas.Brush()->SetColor(mark == 0 ? vcl::clWhite : ink);
    // Both shapes are inset one pixel from the cell. The square shape gets 5-pixel rounded
    // corners.
    if (round)
      canvas.Ellipse(x + 1, 1, x + kCell - 1, kCell - 1);
    else
      canvas.RoundRect(x + 1, 1, x + kCell - 1, kCell - 1, 5, 5);
    // Every mark is drawn in white on top of the filled shape.
    canvas.Pen()->SetColor(vcl::clWhite);
    // A round cell's mark is a white dot from 5 to 10 inside the cell, instead of a tick.
    if (round && mark == 1) {
      canvas.Brush()->SetColor(vcl::clWhite);
      canvas.Ellipse(x + 5, 5, x + kCell - 5, kCell - 5);
    } else if (mark == 1) {
      // The tick is drawn twice, the second time one pixel lower, so it comes out two pixels
      // thick.
      const vcl::TPoint tick[] = {{x + 4, 7}, {x + 6, 10}, {x + 11, 4}};
      canvas.Polyline(tick);
      const vcl::TPoint bold[] = {{x + 4, 8}, {x + 6, 11}, {x + 11, 5}};
      canvas.Polyline(bold);
    } else if (mark == 2) {
      canvas.Brush()->SetColor(vcl::clWhite);
      canvas.FillRect(vcl::Rect(x + 4, 6, x + kCell - 4, 9));
    }
  }
  // Ownership of the bitmap passes to the caller through the unique_ptr.
  return strip;
}

// An image list holding one strip picture, owned by the page.
vcl::TCustomImageList* StripList(TShowcase& showcase, int marks, bool round) {
  // The list gets the showcase panel's owner as owner, so the page holds it after the function
  // returns.
  auto* list = new vcl::TCustomImageList(showcase.Panel().Owner());
  const std::unique_ptr<vcl::TBitmap> strip = DrawUserStrip(marks, round);
  // Sizing the list to the whole strip makes the strip one single image.
  list->SetSize(strip->Width(), strip->Height());
  list->Add(strip.get(), nullptr);
  return list;
}

// Centres a 16-pixel heading in each row. With rowHeight 30, the offset is 7, so the first heading
// sits at y 35 and the next at 65.
void RowHeadings(TShowcase& showcase, int rowHeight, std::initializer_list<const char16_t*> rows) {
  int y = kFirstRowY;
  for (const char16_t* row : rows) {
    showcase.Heading(10, y + (rowHeight - 16) / 2, kRowHeadingWidth, row);
    y += rowHeight;
  }
}

// Each heading takes the full column width and the next one starts where it ends.
void ColumnHeadings(TShowcase& showcase, int x, int width,
                    std::initializer_list<const char16_t*> columns) {
  for (const char16_t* column : columns) {
    showcase.Heading(x, kHeadingY, width, column);
    x += width;
  }
}

}  // namespace

// Four looks by five states makes 20 check boxes. Each box is 6 pixels narrower than its column to
// leave a gap.
void ShowCheckBoxLooks(TShowcase& showcase) {
  constexpr int kX = 96, kColumn = 122, kRow = 30;
  ColumnHeadings(showcase, kX, kColumn,
                 {u"Unchecked", u"Checked", u"Grayed", u"Disabled", u"Disabled, checked"});
  RowHeadings(showcase, kRow, {u"Classic", u"Flat", u"User strip", u"Caption first"});
  static constexpr const char16_t* kCaptions[] = {
      u"Spell check", u"Save every 5 min", u"Some fonts", u"Sync (offline)", u"Keep backups"};
  // Columns 3 and 4 repeat the unchecked and checked states. Those two columns differ only by
  // being disabled further down.
  static constexpr zkt::TCheckBoxState kStates[] = {zkt::cbUnchecked, zkt::cbChecked, zkt::cbGrayed,
                                                    zkt::cbUnchecked, zkt::cbChecked};
  // Three marks (none, tick, dash) make a six-cell strip shared by every box in row 2.
  vcl::TCustomImageList* strip = StripList(showcase, 3, false);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 5; ++column) {
      auto* box = showcase.Add<zkt::TZKTCheckBox>(kX + column * kColumn, kFirstRowY + row * kRow,
                                                  kColumn - 6, kRow - 4);
      box->SetCaption(kCaptions[column]);
      // Every box allows grey, and this is set before SetState, so column 2 can take cbGrayed.
      box->SetAllowGrayed(true);
      box->SetFlat(row == 1);
      if (row == 2) box->SetImageList(strip);
      // In the last row the text sits to the left of the glyph.
      if (row == 3) box->Alignment()->SetAlignText2Glyph(zkt::taLeft);
      box->SetState(kStates[column]);
      box->SetEnabled(column < 3);
    }
  }
}

void ShowRadioButtonLooks(TShowcase& showcase) {
  constexpr int kX = 96, kColumn = 150, kRow = 30;
  ColumnHeadings(showcase, kX, kColumn, {u"Off", u"On", u"Disabled", u"Disabled, on"});
  RowHeadings(showcase, kRow, {u"Classic", u"Flat", u"User strip", u"Caption first"});
  // Four captions, one per column. Columns 0 and 2 are off, and 1 and 3 are on.
  static constexpr const char16_t* kCaptions[] = {u"Portrait", u"Landscape", u"Booklet",
                                                  u"Two pages a sheet"};
  // The round strip has two marks, empty and dot, so it holds four cells.
  vcl::TCustomImageList* strip = StripList(showcase, 2, true);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // Radio buttons of one parent turn each other off: each sample sits in a cell of its own.
      auto* cell = showcase.Add<zkt::TZKTSimplePanel>(
          kX + column * kColumn, kFirstRowY + row * kRow, kColumn - 6, kRow - 4);
      // The cell panel is made plain: no standard border, white fill and an empty caption, so only
      // the radio button inside it shows.
      cell->Bevel()->SetMode(zkt::bmStandard);
      cell->Bevel()->SetStandardStyle(zkt::lsNone);
      cell->SetColor(vcl::clWhite);
      cell->SetCaption(u"");
      // The radio button gets the page owner as owner and the cell as parent, and it fills the
      // whole cell.
      auto* radio = new zkt::TZKTRadioButton(showcase.Panel().Owner());
      radio->SetParent(cell);
      radio->SetBounds(0, 0, cell->Width(), cell->Height());
      radio->SetCaption(kCaptions[column]);
      radio->SetFlat(row == 1);
      if (row == 2) radio->SetImageList(strip);
      if (row == 3) radio->Alignment()->SetAlignText2Glyph(zkt::taLeft);
      // Odd columns are checked and only the first two columns are enabled.
      radio->SetChecked(column % 2 == 1);
      radio->SetEnabled(column < 2);
    }
  }
}

void ShowSpeedButtonLooks(TShowcase& showcase) {
  // Five style rows by four state columns. Buttons are 8 pixels narrower and 3 pixels shorter than
  // their cell.
  constexpr int kX = 96, kColumn = 96, kRow = 26;
  ColumnHeadings(showcase, kX, kColumn, {u"Normal", u"Hot", u"Down", u"Disabled"});
  RowHeadings(showcase, kRow, {u"Classic", u"Flat", u"Office", u"Explorer", u"Navigator"});
  static constexpr zkt::TZKTUserButtonStyle kStyles[] = {
      zkt::ubsWin40, zkt::ubsFlat, zkt::ubsOffice, zkt::ubsExplorerColored, zkt::ubsNavigator};
  struct Command {
    const char16_t* Caption;
    int Glyph;
  };
  // The numbers are positions in the shared toolbar image list. Column 3 reuses the Save entry so
  // the disabled column shows a known glyph.
  static constexpr Command kCommands[] = {
      {u"Open", 22}, {u"Save", 15}, {u"Print", 11}, {u"Save", 15}};
  // When there is no global data the buttons get no image list and show captions only.
  vcl::TCustomImageList* glyphs = globaldata != nullptr ? globaldata->toolbars : nullptr;
  // The lambda is shared by the state grid and the caption-place samples. Every button gets three
  // glyphs from the list, starting at the command's index.
  auto button = [&](int x, int y, int width, int height, const Command& command) {
    auto* b = showcase.Add<zkt::TZKTSpeedButton>(x, y, width, height);
    b->SetImageList(glyphs);
    b->SetImageIndex(command.Glyph);
    b->SetNumGlyphs(3);
    b->SetCaption(command.Caption);
    return b;
  };
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 4; ++column) {
      auto* b = button(kX + column * kColumn, kFirstRowY + row * kRow, kColumn - 8, kRow - 3,
                       kCommands[column]);
      b->SetButtonStyle(kStyles[row]);
      // Hot and down states are set directly on columns 1 and 2, so they show without the mouse.
      if (column == 1) b->SetState(zkt::bsMouseOver, true);
      if (column == 2) b->SetState(zkt::bsDown, true);
      if (column == 3) b->SetEnabled(false);
    }
  }
  // Where the caption goes beside the glyph.
  constexpr int kPlaceX = kX + 4 * kColumn + 16;
  // kPlaceX works out to 96 + 4 × 96 + 16 = 496, just right of the state grid.
  showcase.Heading(kPlaceX, kHeadingY, 220, u"Caption beside the glyph");
  struct Place {
    int X, Y, Width, Height;
    zkt::TZKTTextArrange Arrange;
    const char16_t* Caption;
  };
  // Offsets are relative to kPlaceX and kFirstRowY. Below and Above are 56 pixels high so the
  // glyph and the text fit stacked.
  static constexpr Place kPlaces[] = {{0, 0, 104, 30, zkt::taRight, u"Right"},
                                      {112, 0, 104, 30, zkt::taLeft, u"Left"},
                                      {0, 38, 104, 56, zkt::taBottom, u"Below"},
                                      {112, 38, 104, 56, zkt::taTop, u"Above"}};
  for (const Place& place : kPlaces) {
    // Builds a Command on the spot, with the sample's caption and glyph 11.
    auto* b = button(kPlaceX + place.X, kFirstRowY + place.Y, place.Width, place.Height,
                     {place.Caption, 11});
    b->SetButtonStyle(zkt::ubsWin40);
    b->ButtonLayout()->SetAlignText2Glyph(place.Arrange);
  }
}

void ShowButtonLooks(TShowcase& showcase) {
  // Buttons are 30 pixels narrower than their 150-pixel column.
  constexpr int kX = 96, kColumn = 150, kRow = 30;
  ColumnHeadings(showcase, kX, kColumn, {u"Normal", u"Default", u"Disabled", u"Two lines"});
  RowHeadings(showcase, kRow, {u"Classic", u"Flat", u"Office", u"Explorer"});
  static constexpr zkt::TZKTUserButtonStyle kStyles[] = {zkt::ubsWin40, zkt::ubsFlat,
                                                         zkt::ubsOffice, zkt::ubsExplorer};
  static constexpr const char16_t* kCaptions[] = {u"Apply", u"OK", u"Delete",
                                                  u"Check for\r\nupdates"};
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      auto* b = showcase.Add<zkt::TZKTButton>(kX + column * kColumn, kFirstRowY + row * kRow,
                                              kColumn - 30, kRow - 4);
      b->SetButtonStyle(kStyles[row]);
      b->SetCaption(kCaptions[column]);
      // No sample takes a tab stop, so the keyboard skips them.
      b->SetTabStop(false);
      // Column 1 marks each button as default, column 2 disables it, and column 3 turns on
      // multi-line for the caption that holds a CR LF.
      if (column == 1) b->SetDefault(true);
      if (column == 2) b->SetEnabled(false);
      if (column == 3) b->SetMultiLine(true);
    }
  }
}

void ShowGroupBoxLooks(TShowcase& showcase) {
  // All twelve caption places, small, in two rows of six.
  static constexpr const char16_t* kPlaces[] = {
      u"Top left",     u"Top centre", u"Top right",     u"Left, bottom",
      u"Left, centre", u"Left, top",  u"Bottom left",   u"Bottom centre",
      u"Bottom right", u"Right, top", u"Right, centre", u"Right, bottom"};
  // Boxes step 116 pixels across and 76 down. For example, i 7 sits at x 124, y 84.
  constexpr int kWidth = 112, kHeight = 70, kGap = 4;
  // Runs through every caption-alignment value in enum order, so kPlaces must list gcaRightBottom
  // + 1 names in that same order.
  for (int i = 0; i <= zkt::gcaRightBottom; ++i) {
    auto* box = showcase.Add<zkt::TZKTGroupBox>(8 + (i % 6) * (kWidth + kGap),
                                                8 + (i / 6) * (kHeight + 6), kWidth, kHeight);
    box->SetAlignment(static_cast<zkt::TZKTGroupCaptionAlign>(i));
    box->SetCaption(kPlaces[i]);
    // The caption stops using the parent font, so its own height of -10 applies.
    box->SetCaptionParentFont(false);
    box->CaptionFont()->SetHeight(-10);
    box->SetCaptionOffset(4);
  }
}

void ShowDrawEdgeLooks(TShowcase& showcase) {
  // Three kinds by six edge styles. Each sample is 12 pixels narrower and 10 pixels shorter than
  // its cell.
  constexpr int kX = 96, kColumn = 76, kRow = 40;
  ColumnHeadings(showcase, kX, kColumn,
                 {u"Raised", u"Sunken", u"Etched", u"Bump", u"Raised in", u"Sunken out"});
  RowHeadings(showcase, kRow, {u"Edge", u"Diagonal", u"Lines"});
  static constexpr zkt::TZKTEdgeStyle kEdges[] = {zkt::etRaised,      zkt::etSunken,
                                                  zkt::etEtched,      zkt::etBump,
                                                  zkt::etRaisedInner, zkt::etSunkenOuter};
  // The diagonal alternates by column: even columns use one end and odd columns use the other.
  static constexpr zkt::TZKTDiagonalStyle kDiagonals[] = {zkt::dsEndBottomRight,
                                                          zkt::dsEndTopRight};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 6; ++column) {
      auto* edge = showcase.Add<zkt::TZKTDrawEdge>(kX + column * kColumn, kFirstRowY + row * kRow,
                                                   kColumn - 12, kRow - 10);
      edge->SetEdgeStyle(kEdges[column]);
      if (row == 1) {
        edge->SetStyle(zkt::esDiagonal);
        edge->SetDiagonalStyle(kDiagonals[column % 2]);
      }
      if (row == 2) {
        // A separator line: only the bottom side of the frame.
        edge->SetFrameSides(zkt::TZKTFrameSides{zkt::fsBottom});
      }
    }
  }
  // The standard border shapes beside the grid.
  constexpr int kShapeX = kX + 6 * kColumn + 8;
  // kShapeX is 96 + 6 × 76 + 8 = 560.
  showcase.Heading(kShapeX, kHeadingY, 150, u"Standard borders");
  static constexpr zkt::TZKTBorderStyle kShapes[] = {zkt::lsSingle,      zkt::lsLowered,
                                                     zkt::lsRaised,      zkt::lsFrameInset,
                                                     zkt::lsFrameOffset, zkt::lsDoubleRaised};
  for (int i = 0; i < 6; ++i) {
    // Two columns 78 pixels apart and three rows. For example, i 5 lands at x 638, y 108.
    auto* edge = showcase.Add<zkt::TZKTDrawEdge>(kShapeX + (i % 2) * 78,
                                                 kFirstRowY + (i / 2) * kRow, 66, kRow - 10);
    edge->SetStyle(zkt::esStandard);
    edge->SetStandardStyle(kShapes[i]);
  }
}

void ShowLabelLooks(TShowcase& showcase) {
  struct Sample {
    zkt::TZKTThreeDStyle Effect;
    zkt::TZKTBorderStyle Bevel;
    const char16_t* Caption;
  };
  // Each sample pairs a text effect with a bevel style, so one cell shows both.
  static constexpr Sample kSamples[] = {{zkt::tdNone, zkt::lsNone, u"Plain"},
                                        {zkt::tdSunken, zkt::lsLowered, u"Sunken"},
                                        {zkt::tdRaised, zkt::lsRaised, u"Raised"},
                                        {zkt::tdShadow, zkt::lsFrameInset, u"Shadow"},
                                        {zkt::tdOutline, zkt::lsSingle, u"Outline"},
                                        {zkt::tdExtrude, zkt::lsFrameOffset, u"Extrude"},
                                        {zkt::tdRaisedShadow, zkt::lsNone, u"Lifted"},
                                        {zkt::tdSunkenShadow, zkt::lsDoubleLowered, u"Engraved"}};
  // Eight labels in two rows of four. For example, i 5 sits at x 184, y 82.
  constexpr int kWidth = 170, kHeight = 66;
  for (int i = 0; i < 8; ++i) {
    auto* label = showcase.Add<zkt::TZKTLabel>(8 + (i % 4) * (kWidth + 6),
                                               8 + (i / 4) * (kHeight + 8), kWidth, kHeight);
    // Autosize is off so every label keeps its fixed 170 by 66 size.
    label->SetAutoSize(false);
    label->SetCaption(kSamples[i].Caption);
    label->Font()->SetHeight(-22);
    label->Font()->SetStyle({vcl::fsBold});
    label->Font()->SetColor(TColor(0x00804000));
    label->SetColor(TColor(0x00F4ECE4));
    label->SetAlignment(zkt::agCenter);
    label->FontFX()->SetStyle(kSamples[i].Effect);
    label->Bevel()->SetMode(zkt::bmStandard);
    label->Bevel()->SetStandardStyle(kSamples[i].Bevel);
  }
}

void ShowSimpleLabelLooks(TShowcase& showcase) {
  struct Sample {
    zkt::TZKTThreeDStyle Effect;
    const char16_t* Caption;
  };
  // The same two-row layout as the labels, but with effects only and no bevel.
  static constexpr Sample kSamples[] = {
      {zkt::tdNone, u"Plain"},          {zkt::tdRaisedShadow, u"Raised"},
      {zkt::tdSunken, u"Sunken"},       {zkt::tdShadow, u"Shadow"},
      {zkt::tdOutline, u"Outline"},     {zkt::tdExtrude, u"Extrude"},
      {zkt::tdPColorRaised, u"Tinted"}, {zkt::tdSunkenShadow, u"Carved"}};
  constexpr int kWidth = 170, kHeight = 66;
  for (int i = 0; i < 8; ++i) {
    auto* label = showcase.Add<zkt::TZKTSimpleLabel>(8 + (i % 4) * (kWidth + 6),
                                                     8 + (i / 4) * (kHeight + 8), kWidth, kHeight);
    label->SetAutoSize(false);
    // The labels are transparent, so the showcase background shows behind the text.
    label->SetTransparent(true);
    label->SetCaption(kSamples[i].Caption);
    label->Font()->SetHeight(-24);
    label->Font()->SetStyle({vcl::fsBold});
    label->Font()->SetColor(TColor(0x00A05020));
    label->SetAlignment(zkt::agCenter);
    label->Font3D()->SetStyle(kSamples[i].Effect);
  }
}

void ShowSimplePanelLooks(TShowcase& showcase) {
  struct Sample {
    zkt::TZKTBorderStyle Border;
    TColor Colour;
    const char16_t* Caption;
  };
  // Each panel pairs a border style with a fill colour and a name.
  static constexpr Sample kSamples[] = {
      {zkt::lsLowered, vcl::clWhite, u"Lowered"},
      {zkt::lsRaised, TColor(0x00F0F0F0), u"Raised"},
      {zkt::lsFrameInset, TColor(0x00E1FFFF), u"Frame inset"},
      {zkt::lsFrameOffset, TColor(0x00FFE8D0), u"Frame offset"},
      {zkt::lsSingle, vcl::clWhite, u"Single"},
      {zkt::lsDoubleRaised, TColor(0x00E8F4E8), u"Double raised"},
      {zkt::lsDoubleLowered, TColor(0x00F0E8F8), u"Double lowered"},
      {zkt::lsWindowBorder, vcl::clWhite, u"Window border"}};
  constexpr int kWidth = 170, kHeight = 66;
  for (int i = 0; i < 8; ++i) {
    auto* panel = showcase.Add<zkt::TZKTSimplePanel>(8 + (i % 4) * (kWidth + 6),
                                                     8 + (i / 4) * (kHeight + 8), kWidth, kHeight);
    panel->Bevel()->SetMode(zkt::bmStandard);
    panel->Bevel()->SetStandardStyle(kSamples[i].Border);
    panel->SetColor(kSamples[i].Colour);
    panel->SetCaption(kSamples[i].Caption);
    // The panel draws no caption of its own: a label names its border.
    auto* name = new zkt::TZKTSimpleLabel(showcase.Panel().Owner());
    name->SetParent(panel);
    name->SetAutoSize(false);
    name->SetTransparent(true);
    name->SetBounds(4, 4, kWidth - 8, kHeight - 8);
    name->SetAlignment(zkt::agCenter);
    name->SetCaption(kSamples[i].Caption);
  }
}

namespace {

// One group of a row of five: its look, its caption and items.
struct GroupSample {
  // Items are added in list order, so index 0 is the first string.
  const char16_t* Caption;
  std::initializer_list<const char16_t*> Items;
  // Passed to SetColumns after the items are added.
  int Columns;
};

// Groups step 140 pixels across one row, so the fifth one starts at x 568.
constexpr int kGroupWidth = 134, kGroupHeight = 140;

// Works for any group type that has SetCaption, Items and SetColumns. Both the radio group and the
// check group use it.
template <typename T>
T* AddGroup(TShowcase& showcase, int i, const GroupSample& sample) {
  auto* group = showcase.Add<T>(8 + i * (kGroupWidth + 6), 10, kGroupWidth, kGroupHeight);
  group->SetCaption(sample.Caption);
  for (const char16_t* item : sample.Items) group->Items()->Add(item);
  group->SetColumns(sample.Columns);
  return group;
}

}  // namespace

void ShowRadioGroupLooks(TShowcase& showcase) {
  const GroupSample kSamples[] = {
      {u"Paper", {u"A4", u"Letter", u"Legal", u"A5"}, 1},
      {u"Quality", {u"Draft", u"Normal", u"Fine", u"Best"}, 2},
      {u"Colour (flat)", {u"Colour", u"Greys", u"Black only"}, 1},
      {u"Sides (own strip)", {u"One side", u"Both, long", u"Both, short"}, 1},
      {u"Tray (disabled)", {u"Automatic", u"Upper", u"Lower"}, 1}};
  // Round strip with two marks for the group shown with its own glyphs.
  vcl::TCustomImageList* strip = StripList(showcase, 2, true);
  for (int i = 0; i < 5; ++i) {
    auto* group = AddGroup<zkt::TZKTRadioGroup>(showcase, i, kSamples[i]);
    // Group 1 starts on its third item and every other group starts on its second.
    group->SetItemIndex(i == 1 ? 2 : 1);
    if (i == 2) group->SetFlatGlyphs(true);
    if (i == 3) {
      // The groups get the strip together with index 0.
      group->SetGlyphImageList(strip);
      group->SetGlyphImageIndex(0);
    }
    // The last group is disabled so that look is shown too.
    if (i == 4) group->SetEnabled(false);
  }
}

void ShowCheckGroupLooks(TShowcase& showcase) {
  const GroupSample kSamples[] = {
      {u"Install", {u"Program", u"Help files", u"Examples", u"Sources"}, 1},
      {u"Days", {u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"}, 2},
      {u"Show (flat)", {u"Toolbar", u"Status bar", u"Ruler"}, 1},
      {u"Notify (own strip)", {u"By e-mail", u"By text", u"In the app"}, 1},
      {u"Sync (disabled)", {u"Contacts", u"Calendar", u"Notes"}, 1}};
  // Bit n ticks item n. For example, 0b101 ticks the first and third items of group 2, and
  // 0b011111 ticks the first five of the six days.
  static constexpr int kTicked[] = {0b0011, 0b011111, 0b101, 0b110, 0b001};
  vcl::TCustomImageList* strip = StripList(showcase, 3, false);
  for (int i = 0; i < 5; ++i) {
    auto* group = AddGroup<zkt::TZKTCheckGroup>(showcase, i, kSamples[i]);
    // The loop runs to the item count, so only as many bits are read as the group has items.
    for (int item = 0; item < group->Items()->Count(); ++item)
      group->SetItemCheck(item, (kTicked[i] >> item) & 1);
    if (i == 2) group->SetFlatGlyphs(true);
    if (i == 3) {
      group->SetGlyphImageList(strip);
      group->SetGlyphImageIndex(0);
    }
    if (i == 4) group->SetEnabled(false);
  }
}

// Draws three 48-pixel tiles into a new list owned by owner. Index 0 is the blueprint, 1 is linen
// and 2 is dotted paper. One bitmap is repainted for each tile, and each repaint comes after the
// previous Add.
vcl::TCustomImageList* MakeTileList(vcl::TComponent* owner) {
  constexpr int kTile = 48;
  auto* list = new vcl::TCustomImageList(owner);
  list->SetSize(kTile, kTile);
  vcl::TBitmap tile(kTile, kTile);
  vcl::TCanvas& canvas = *tile.Canvas();
  const vcl::TRect all = vcl::Rect(0, 0, kTile, kTile);
  // A blueprint: deep blue with a fine grid and a stronger line every 24 pixels.
  canvas.Brush()->SetColor(TColor(0x00804020));
  canvas.FillRect(all);
  // Lines every 8 pixels. Those at 0 and 24 use the stronger colour, while 8, 16, 32 and 40 use
  // the fine one.
  for (int i = 0; i < kTile; i += 8) {
    canvas.Pen()->SetColor(i % 24 == 0 ? TColor(0x00D0A070) : TColor(0x00A06030));
    canvas.MoveTo(i, 0);
    canvas.LineTo(i, kTile);
    canvas.MoveTo(0, i);
    canvas.LineTo(kTile, i);
  }
  list->Add(&tile, nullptr);
  // Linen: a warm ground crossed by fine lighter and darker threads.
  canvas.Brush()->SetColor(TColor(0x00C8E0EC));
  canvas.FillRect(all);
  // Threads every 3 pixels, alternating two colours by parity. Vertical and horizontal threads use
  // different pairs, which gives the woven look.
  for (int i = 0; i < kTile; i += 3) {
    canvas.Pen()->SetColor(i % 2 ? TColor(0x00B8D0DC) : TColor(0x00D8ECF6));
    canvas.MoveTo(i, 0);
    canvas.LineTo(i, kTile);
    canvas.Pen()->SetColor(i % 2 ? TColor(0x00D4E8F2) : TColor(0x00BCD4E0));
    canvas.MoveTo(0, i);
    canvas.LineTo(kTile, i);
  }
  list->Add(&tile, nullptr);
  // Dotted paper: white with a soft grey dot every 12 pixels.
  canvas.Brush()->SetColor(vcl::clWhite);
  canvas.FillRect(all);
  canvas.Pen()->SetColor(TColor(0x00C8C8C8));
  canvas.Brush()->SetColor(TColor(0x00C8C8C8));
  // Dots at 6, 18, 30 and 42 on both axes give 16 dots of 3 pixels.
  for (int y = 6; y < kTile; y += 12)
    for (int x = 6; x < kTile; x += 12) canvas.Ellipse(x - 1, y - 1, x + 2, y + 2);
  list->Add(&tile, nullptr);
  return list;
}

void ShowBackPanelLooks(TShowcase& showcase) {
  // Each tile of our own behind a line of text.
  struct Sample {
    const char16_t* Caption;
    TColor Ink;
  };
  static constexpr Sample kSamples[] = {{u"Floor plan, level 2", vcl::clWhite},
                                        {u"Guest book", TColor(0x00204060)},
                                        {u"Meeting notes", vcl::clNavy}};
  // Each call makes its own tile list owned by the page, separate from the one the live panel
  // makes.
  vcl::TCustomImageList* tiles = MakeTileList(showcase.Panel().Owner());
  constexpr int kWidth = 226, kHeight = 144;
  for (int i = 0; i < 3; ++i) {
    auto* panel = showcase.Add<zkt::TZKTBackPanel>(8 + i * (kWidth + 8), 8, kWidth, kHeight);
    panel->SetImageList(tiles);
    // Panel i shows tile i, so the three panels cover every tile once.
    panel->SetImageIndex(i);
    auto* text = new zkt::TZKTSimpleLabel(showcase.Panel().Owner());
    text->SetParent(panel);
    text->SetAutoSize(false);
    text->SetTransparent(true);
    // The 28-pixel text band is centred vertically, 58 pixels from the top of the 144-pixel panel.
    text->SetBounds(8, kHeight / 2 - 14, kWidth - 16, 28);
    text->SetAlignment(zkt::agCenter);
    text->Font()->SetHeight(-16);
    text->Font()->SetStyle({vcl::fsBold});
    text->Font()->SetColor(kSamples[i].Ink);
    text->SetCaption(kSamples[i].Caption);
  }
}

void ShowHTMLLabelLooks(TShowcase& showcase) {
  // Each caption is markup for the label to render: bold, italic, line breaks, colour, a list and
  // links.
  static constexpr const char16_t* kCaptions[] = {
      u"<b>Ada Brook</b><br><i>Head of support</i><br>Phone <b>01632 960 123</b><br>"
      u"<a href=\"mailto:ada@example.org\">ada@example.org</a>",
      u"<font color=\"#C00000\"><b>Disk almost full</b></font><br>Only <b>1.2 GB</b> left on "
      u"<i>Home</i>.<br><a href=\"clean\">Free some space</a> or <a href=\"later\">remind me "
      u"later</a>.",
      u"<b>Today</b><ul><li>Stand-up at <b>9:30</b></li><li>Review <u>the new toolbar</u></li>"
      u"<li><font color=\"#008000\">Ship 2.4</font></li></ul>"};
  constexpr int kWidth = 226, kHeight = 144;
  for (int i = 0; i < 3; ++i) {
    auto* label = showcase.Add<zkt::TZKTHTMLLabel>(8 + i * (kWidth + 8), 8, kWidth, kHeight);
    label->SetColor(vcl::clWhite);
    // Word wrap is on so long lines wrap within the 226-pixel width.
    label->SetWordWrap(true);
    label->Font()->SetHeight(-12);
    label->Bevel()->SetMode(zkt::bmStandard);
    // The middle label gets a single border and the other two get a lowered one.
    label->Bevel()->SetStandardStyle(i == 1 ? zkt::lsSingle : zkt::lsLowered);
    label->SetCaption(kCaptions[i]);
  }
}

}  // namespace panoshow
