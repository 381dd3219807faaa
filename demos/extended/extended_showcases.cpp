/*
 * Fills the showcases of several extended pages: gradient fills and gradient panels for each
 * gradient style, images in three bitmap styles, headers and header panels, and scroll boxes with
 * each border. Every sample is placed through TShowcase::Add and titled with Heading, and the
 * gradient samples share one helper. The image and scroll box pages take their pictures from an
 * image list built out of the shared demo pictures and owned by the showcase panel's owner.
 */
#include "demos/extended/extended_showcases.h"

#include "controls/zkt_custom_header_panel.h"
#include "controls/zkt_fill_control.h"
#include "controls/zkt_header.h"
#include "controls/zkt_header_panel.h"
#include "controls/zkt_limage.h"
#include "controls/zkt_panel_caption.h"
#include "controls/zkt_panel_fill.h"
#include "controls/zkt_scroll_box.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_bevel.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "demos/container/demo_pictures.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"

namespace panoshow {

namespace {

using vcl::TColor;

// Indexed by gradient style value from 0 to gstTopRightDiagonal, so the order must follow that
// enumeration.
constexpr const char16_t* kGradientNames[] = {
    u"Horizontal", u"Vertical",    u"Square",       u"Elliptic",          u"Top left",
    u"Top right",  u"Bottom left", u"Bottom right", u"Top-left diagonal", u"Top-right diagonal"};

// Two rows of five thumbnails filling the showcase.
constexpr int kThumbWidth = 134, kThumbHeight = 68, kThumbGap = 8;
// Column i % 5 on a 140 step and row i / 5 on a 76 step; thumb 7, for example, lands at 288, 84.
vcl::TRect Thumb(int i) {
  return vcl::Bounds(kThumbGap + (i % 5) * (kThumbWidth + 6),
                     kThumbGap + (i / 5) * (kThumbHeight + kThumbGap), kThumbWidth, kThumbHeight);
}

// Sets a 64-step gradient of the given style; style is an int so callers can pass loop counters
// straight in.
void UseGradient(zkt::TZKTFillObject& fill, int style, TColor from, TColor to) {
  fill.SetStyle(zkt::sfGradient);
  fill.Gradient()->SetColor(from);
  fill.Gradient()->SetEndColor(to);
  fill.Gradient()->SetColorCount(64);
  fill.Gradient()->SetStyle(static_cast<zkt::TZKTGradientStyle>(style));
}

}  // namespace

void ShowFillLooks(TShowcase& showcase) {
  for (int i = 0; i <= zkt::gstTopRightDiagonal; ++i) {
    const vcl::TRect r = Thumb(i);
    auto* fill = showcase.Add<zkt::TZKTFill>(r.Left, r.Top, r.Width(), r.Height());
    // Every thumbnail uses the same colour pair, so only the gradient style changes between them.
    UseGradient(*fill->FillObject(), i, TColor(0x00004000), TColor(0x0080FFC0));
    fill->Caption()->SetCaption(kGradientNames[i]);
    fill->Caption()->Font()->SetColor(vcl::clWhite);
    fill->Caption()->Font()->SetStyle({vcl::fsBold});
  }
}

void ShowPanelFillLooks(TShowcase& showcase) {
  // A colour pair of its own for each, as a program's banners and headers would use.
  static constexpr TColor kPairs[][2] = {{TColor(0x00703010), TColor(0x00E0A060)},
                                         {TColor(0x00000080), TColor(0x0000C0FF)},
                                         {TColor(0x00004000), TColor(0x0080FFC0)},
                                         {TColor(0x00602060), TColor(0x00F0C0F0)},
                                         {TColor(0x00404040), TColor(0x00F0F0F0)}};
  for (int i = 0; i <= zkt::gstTopRightDiagonal; ++i) {
    const vcl::TRect r = Thumb(i);
    auto* panel = showcase.Add<zkt::TZKTPanelFill>(r.Left, r.Top, r.Width(), r.Height());
    // With i % 5 the five pairs repeat on the second row, so thumb 5 uses the same pair as thumb
    // 0.
    UseGradient(*panel->FillObject(), i, kPairs[i % 5][0], kPairs[i % 5][1]);
    panel->SetCaption(kGradientNames[i]);
    panel->Font()->SetColor(vcl::clWhite);
    panel->Font()->SetStyle({vcl::fsBold});
  }
}

// Builds a 96 by 64 list with the named demo pictures in the order named, so a picture found once
// gets index 0, 1 or 2. A missing name adds nothing, and a name that appears twice adds an image
// per match.
vcl::TCustomImageList* MakeLandscapeList(vcl::TComponent* owner) {
  constexpr int kWidth = 96, kHeight = 64;
  auto* list = new vcl::TCustomImageList(owner);
  list->SetSize(kWidth, kHeight);
  const std::vector<TDemoPicture> pictures = MakeDemoPictures();
  for (const char16_t* name : {u"Sunrise", u"Chequers", u"House"}) {
    for (const TDemoPicture& picture : pictures) {
      if (vcl::String(picture.Name) != name) continue;
      vcl::TBitmap cell(kWidth, kHeight);
      cell.Canvas()->Brush()->SetColor(vcl::clWhite);
      // The cell is filled white first, so parts the stretched picture leaves uncovered are white
      // too.
      cell.Canvas()->FillRect(vcl::Rect(0, 0, kWidth, kHeight));
      cell.Canvas()->StretchDraw(vcl::Rect(0, 0, kWidth, kHeight), *picture.Bitmap);
      // A picture on a magenta ground stands on white here.
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
          if (cell.Canvas()->Pixel(x, y) == vcl::clFuchsia)
            cell.Canvas()->SetPixel(x, y, vcl::clWhite);
      // Added without a mask, so the white ground stays visible.
      list->Add(&cell, nullptr);
    }
  }
  return list;
}

// The same first picture in three boxes 226 wide, 8 apart, each with a lowered standard bevel, one
// per bitmap style.
void ShowLImageLooks(TShowcase& showcase) {
  vcl::TCustomImageList* pictures = MakeLandscapeList(showcase.Panel().Owner());
  static constexpr zkt::TZKTBitmapStyle kStyles[] = {zkt::sbCenter, zkt::sbStretch, zkt::sbTile};
  static constexpr const char16_t* kNames[] = {u"Centred", u"Stretched", u"Tiled"};
  constexpr int kWidth = 226, kHeight = 126;
  for (int i = 0; i < 3; ++i) {
    const int x = 8 + i * (kWidth + 8);
    showcase.Heading(x, 8, kWidth, kNames[i]);
    auto* image = showcase.Add<zkt::TZKTLImage>(x, 26, kWidth, kHeight);
    image->SetImageList(pictures);
    image->SetImageIndex(0);
    image->SetStyle(kStyles[i]);
    image->Bevel()->SetMode(zkt::bmStandard);
    image->Bevel()->SetStandardStyle(zkt::lsLowered);
  }
}

void ShowHeaderPanelLooks(TShowcase& showcase) {
  // Headers of a mail program's views, each with a fill of its own.
  struct Header {
    const char16_t* Caption;
    zkt::TZKTFillStyle Fill;
    zkt::TZKTGradientStyle Style;
    TColor From, To;
    bool Flat;
  };
  static constexpr Header kHeaders[] = {
      {u"Inbox", zkt::sfGradient, zkt::gstHorizontal, vcl::clGray, vcl::clSilver, true},
      {u"Contacts", zkt::sfGradient, zkt::gstHorizontal, TColor(0x00703010), TColor(0x00E0A060),
       true},
      {u"Calendar", zkt::sfGradient, zkt::gstVertical, TColor(0x00004000), TColor(0x0080C080),
       false},
      {u"Tasks", zkt::sfNone, zkt::gstHorizontal, vcl::clBtnFace, vcl::clBtnFace, false}};
  // Four headers 28 high on a 36 step down the left side.
  for (int i = 0; i < 4; ++i) {
    const Header& h = kHeaders[i];
    auto* header = showcase.Add<zkt::TZKTHeader>(8, 10 + i * 36, 340, 28);
    header->SetFlat(h.Flat);
    // Tasks uses sfNone, so it gets no gradient and its text is drawn black instead of white.
    if (h.Fill == zkt::sfGradient) UseGradient(*header->FillObject(), h.Style, h.From, h.To);
    header->Font()->SetHeight(-14);
    header->Font()->SetColor(h.Fill == zkt::sfGradient ? vcl::clWhite : vcl::clBlack);
    header->SetCaption(h.Caption);
  }
  // Header panels with a pin and with a close button in their header.
  struct Panel {
    const char16_t* Caption;
    zkt::TZKTSysButtonMode Button;
    const char16_t* Inside;
  };
  // The "\r\n" in the text splits it over two lines of the multi-line label.
  static constexpr Panel kPanels[] = {
      {u"Tools", zkt::sbPin, u"Pinned beside the page:\r\nruler, grid, zoom."},
      {u"Search results", zkt::sbClose, u"3 messages found\r\nfor \"toolbar\"."}};
  for (int i = 0; i < 2; ++i) {
    auto* panel = showcase.Add<zkt::TZKTHeaderPanel>(360 + i * 176, 8, 170, 144);
    panel->SetCaption(kPanels[i].Caption);
    panel->SetSysButtonMode(kPanels[i].Button);
    // The label is owned by the page but parented to the header panel, so it sits inside it, below
    // the header, at y 36.
    auto* text = new zkt::TZKTSimpleLabel(showcase.Panel().Owner());
    text->SetParent(panel);
    text->SetAutoSize(false);
    text->SetMultiLine(true);
    text->SetTransparent(true);
    text->SetBounds(8, 36, 154, 60);
    text->SetCaption(kPanels[i].Inside);
  }
}

void ShowScrollBoxLooks(TShowcase& showcase) {
  // A picture larger than each box, behind each of the borders a box can have.
  static constexpr zkt::TZKTBorderStyle kBorders[] = {zkt::lsNone, zkt::lsLowered, zkt::lsRaised,
                                                      zkt::lsFrameInset};
  static constexpr const char16_t* kNames[] = {u"No border", u"Lowered", u"Raised", u"Frame inset"};
  // Each of the four boxes gets a 288 by 192 picture, larger than the 170 by 124 box, so there is
  // content to scroll.
  vcl::TCustomImageList* pictures = MakeLandscapeList(showcase.Panel().Owner());
  constexpr int kWidth = 170, kHeight = 124;
  for (int i = 0; i < 4; ++i) {
    const int x = 8 + i * (kWidth + 6);
    showcase.Heading(x, 8, kWidth, kNames[i]);
    auto* box = showcase.Add<zkt::TZKTScrollBox>(x, 26, kWidth, kHeight);
    box->SetColor(vcl::clWhite);
    box->Bevel()->SetMode(zkt::bmStandard);
    box->Bevel()->SetStandardStyle(kBorders[i]);
    auto* picture = new zkt::TZKTLImage(showcase.Panel().Owner());
    picture->SetParent(box);
    picture->SetBounds(0, 0, 288, 192);
    picture->SetImageList(pictures);
    // With only three pictures, i % 3 makes the fourth box show the first picture again.
    picture->SetImageIndex(i % 3);
    picture->SetStyle(zkt::sbStretch);
  }
}

}  // namespace panoshow
