/*
 * Builds three demo pages for components that act on a window's frame: caption buttons, the form
 * styler and the form shape. Each page's Loaded does nothing at design time; otherwise it first
 * fills a showcase with fixed looks, then calls OpenSample. On its first call OpenSample makes a
 * TfrmTitleBarSample owned by the page, attaches the component and hooks it. Every call then shows
 * the window. The published handlers change the component on that sample window, and each does
 * nothing while demo is still null. The caption-button and styler showcases use TShowcaseFrame
 * child forms, while the shape showcase draws outlines into cached pixel pictures.
 */
#include "demos/forms/title_bar_demos.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include "controls/zkt_check_box.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_region.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "forms/zkt_caption_buttons.h"
#include "forms/zkt_form_shape.h"
#include "forms/zkt_form_styler.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/pixel.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/default_window_proc.h"
#include "platform/ui/graphic_control.h"
#include "platform/ui/screen.h"
#include "platform/ui/window_system.h"

using panoshow::CheckedBox;
using panoshow::Find;
using panoshow::Pick;

VCL_IMPLEMENT_CLASS(TfrmTitleBarSample, vcl::TForm)

TfrmTitleBarSample::TfrmTitleBarSample(vcl::TComponent* owner) : vcl::TForm(owner) {
  SetBorderStyle(vcl::bsSizeable);
  // The same face colour as kSampleFace, so the sample window matches the showcase frames.
  SetColor(vcl::TColor(0x00F8F0E8));
  // Beside the page, not over it.
  const int left = vcl::Screen != nullptr ? std::max(0, vcl::Screen->Width() - 400) : 400;
  SetBounds(left, 80, 360, 220);
}

namespace {

// The page is the owner, so the caller only keeps the pointer and never frees it; the caption is
// set before anything shows the window.
template <typename Page>
TfrmTitleBarSample* MakeSample(Page& page, const vcl::String& caption) {
  auto* sample = new TfrmTitleBarSample(&page);
  sample->SetCaption(caption);
  return sample;
}

// ---- Showcases: small windows inside the showcase, each with its title bar in one look

constexpr vcl::TColor kSampleFace = vcl::TColor(0x00F8F0E8);
// Six frames, three to a row.
constexpr int kFrameWidth = 228, kFrameHeight = 70;

// A small window inside the showcase that keeps the frame of its border style, title bar
// included, drawn as a top-level window's, so the title-bar components work on it as on one.
class TShowcaseFrame : public vcl::TForm {
 public:
  using vcl::TForm::TForm;

 protected:
  // Frame styles are added after the base class has filled in params, so they add to its style
  // bits instead of being overwritten.
  void CreateParams(vcl::TCreateParams& params) override {
    vcl::TForm::CreateParams(params);
    AddFrameStyles(params.Style, params.ExStyle);
  }
  // Answers non-client sizing and painting with the top-level frame's insets and drawing, but only
  // once the handle maps to a window known to the current window system. Every other message, and
  // these two before that, go to TForm.
  void WndProc(vcl::TMessage& message) override {
    vcl::TWindowSystem& system = vcl::TWindowSystem::Current();
    const vcl::TWindow* window = HandleAllocated() ? system.Find(Handle()) : nullptr;
    // LParam must be non-zero because the insets are written through it as a TRect.
    if (window != nullptr && message.Msg == vcl::WM_NCCALCSIZE && message.LParam != 0) {
      *reinterpret_cast<vcl::TRect*>(message.LParam) = vcl::TopLevelFrame().Insets(*window);
      return;
    }
    // WParam carries the canvas to paint the frame on; a zero WParam falls through to TForm.
    if (window != nullptr && message.Msg == vcl::WM_NCPAINT && message.WParam != 0) {
      vcl::TopLevelFrame().Paint(*window, *reinterpret_cast<vcl::TCanvas*>(message.WParam));
      return;
    }
    vcl::TForm::WndProc(message);
  }
};

// Lays frames out three to a row, 236 pixels apart across (228 wide plus 8) and 76 down (70 high
// plus 6). For example, index 4 lands at x = 8 + 1*236 = 244 and y = 8 + 1*76 = 84.
vcl::TForm* ShowcaseFrame(panoshow::TShowcase& showcase, int index, const vcl::String& caption) {
  auto* frame = showcase.Add<TShowcaseFrame>(8 + index % 3 * 236, 8 + index / 3 * 76, kFrameWidth,
                                             kFrameHeight);
  frame->SetBorderStyle(vcl::bsSingle);
  // Only the system-menu icon is kept, so the title bar shows no minimize or maximize buttons
  // beside the caption buttons.
  frame->SetBorderIcons(vcl::TBorderIcons{vcl::biSystemMenu});
  frame->SetCaption(caption);
  frame->SetColor(kSampleFace);
  // Only looked at: the frame neither moves nor closes.
  frame->SetEnabled(false);
  frame->Show();
  return frame;
}

// Six frames, each with two caption buttons, Tip and Pin, set to one look. Each look field maps to
// one setter, and pressed applies only to Pin.
void ShowCaptionButtonLooks(vcl::TForm& page) {
  panoshow::TShowcase showcase(page);
  struct Look {
    const char16_t* caption;
    bool flat, transparent, pressed, enabled, left;
  } looks[] = {
      {u"Raised", false, false, false, true, false},
      {u"Pin pressed", false, false, true, true, false},
      {u"Flat", true, false, false, true, false},
      {u"Flat and transparent", true, true, false, true, false},
      {u"Disabled", false, false, false, false, false},
      {u"On the left", false, false, false, true, true},
  };
  // The bound 6 matches the six entries in looks and the two rows of three frames.
  for (int i = 0; i < 6; ++i) {
    const Look& look = looks[i];
    vcl::TForm* frame = ShowcaseFrame(showcase, i, look.caption);
    auto* buttons = new zkt::TZKTCaptionButtons(frame);
    if (look.left) buttons->SetAlignment(zkt::cbLeft);
    for (const char16_t* caption : {u"Tip", u"Pin"}) {
      zkt::TZKTCaptionButton* b = buttons->Buttons()->Add();
      b->SetCaption(caption);
      b->SetWidth(30);
      b->SetFlat(look.flat);
      b->SetTransparent(look.transparent);
      b->SetEnabled(look.enabled);
    }
    // Item 1 is Pin, because the buttons were added in the order Tip, Pin.
    buttons->Buttons()->Items(1)->SetPressed(look.pressed);
    // On the left the buttons follow the caption.
    if (look.left) buttons->Buttons()->Items(0)->SetDistance(70);
    // Hooked last, after every button property is set.
    buttons->HookWindow();
  }
}

// Six frames, each styled by one look: the number of colours, the caption alignment and a kind
// that picks the font handling or owner drawing.
void ShowStylerLooks(vcl::TForm& page) {
  panoshow::TShowcase showcase(page);
  struct Look {
    const char16_t* caption;
    uint16_t colours;
    vcl::TAlignment alignment;
    int kind;  // 0 the ramp and the platform's font, 1 its own font, 2 raised 3D, 3 owner drawn
  } looks[] = {
      {u"Ramp of 64 colours", 64, vcl::taLeftJustify, 0},
      {u"Eight colours, centred", 8, vcl::taCenter, 0},
      {u"Two colours, right", 2, vcl::taRightJustify, 0},
      {u"Own font and colour", 32, vcl::taLeftJustify, 1},
      {u"Raised 3D caption", 32, vcl::taCenter, 2},
      {u"Drawn by the program", 32, vcl::taLeftJustify, 3},
  };
  for (int i = 0; i < 6; ++i) {
    const Look& look = looks[i];
    vcl::TForm* frame = ShowcaseFrame(showcase, i, look.caption);
    auto* styler = new zkt::TZKTFormStyler(frame);
    // On any display, and on frames that are not the active window.
    styler->SetHideGradient(false);
    styler->SetColors(look.colours);
    styler->SetAlignment(look.alignment);
    // Options is edited as a copy and only written back by SetOptions at the end; changes made to
    // the copy do nothing until then.
    zkt::TZKTFormStyleOptions options = styler->Options();
    options << zkt::fsInactiveGradient;
    // Kinds 1 and 2 drop the default font for a bold italic one of height -12; kind 1 also colours
    // it, and kind 2 raises it in 3D.
    if (look.kind == 1 || look.kind == 2) {
      options >> zkt::fsUseDefaultFont;
      styler->Font()->SetHeight(-12);
      styler->Font()->SetStyle({vcl::fsBold, vcl::fsItalic});
    }
    if (look.kind == 1) {
      styler->Font()->SetColor(vcl::clYellow);
      options << zkt::fsUseFontColor;
    }
    if (look.kind == 2) {
      styler->Font3D()->SetStyle(zkt::tdRaised);
    }
    if (look.kind == 3) {
      styler->SetPaintMode(zkt::pcOwnerDraw);
      // Bands of the sample window's colours, and the caption on them in navy.
      styler->OnPaint = [](vcl::TObject*, vcl::TCanvas& canvas, const vcl::TRect& r) {
        canvas.Brush()->SetStyle(vcl::bsSolid);
        // Paints 12-pixel bands, alternating tint and face, and clips the last band to r.Right.
        // For a rect from 0 to 30 the bands are 0–12 tint, 12–24 face and 24–30 tint.
        for (int x = r.Left, band = 0; x < r.Right; x += 12, ++band) {
          canvas.Brush()->SetColor(band % 2 == 0 ? vcl::TColor(0x00E0C8A8) : kSampleFace);
          canvas.FillRect(vcl::TRect{x, r.Top, std::min(x + 12, r.Right), r.Bottom});
        }
      };
      // Captures frame so the caption is read when painting. The text is centred vertically: with
      // a 20-pixel rect and a 14-pixel text height it starts at r.Top + 3.
      styler->OnCaptionPaint = [frame](vcl::TObject*, vcl::TCanvas& canvas, const vcl::TRect& r) {
        canvas.Brush()->SetStyle(vcl::bsClear);
        canvas.Font()->SetColor(vcl::clNavy);
        canvas.TextOut(r.Left + 4, r.Top + (r.Height() - canvas.TextHeight(u"A")) / 2,
                       frame->Caption());
      };
    }
    // Writes back every flag change made above in one call, before the window is hooked.
    styler->SetOptions(options);
    styler->HookWindow();
  }
}

// One cell of the shape showcase: its title, the region shape, the extension position, the border
// style and the shadow style.
struct TShapeLook {
  const char16_t* Title;
  zkt::TZKTRegionShape Shape;
  zkt::TZKTExtPos Pos;
  zkt::TZKTRegionBorderStyle Border;
  zkt::TZKTShadowStyle Shadow;
};
// Eight looks, one for each TOutlineSample that ShowShapeLooks places, in the same order.
constexpr TShapeLook kShapeLooks[] = {
    {u"Round corners", zkt::rsRoundRect, zkt::epLeftTop, zkt::rbRaised, zkt::hssNone},
    {u"Ellipse", zkt::rsElliptic, zkt::epLeftTop, zkt::rbLowered, zkt::hssSolid},
    {u"Nose", zkt::rsNoseRect, zkt::epTopRight, zkt::rbSingle, zkt::hssTracing},
    {u"Star", zkt::rsStar, zkt::epLeftTop, zkt::rbSingleRaised, zkt::hssNone},
    {u"Think bubble", zkt::rsThinkBubble, zkt::epBottomLeft, zkt::rbRaisedpsb, zkt::hssSolid},
    {u"Round shield", zkt::rsRoundShield, zkt::epLeftTop, zkt::rbLoweredpsb, zkt::hssNone},
    {u"Octagon", zkt::rsOctagon, zkt::epLeftTop, zkt::rbSingleLowered, zkt::hssTracing},
    {u"Comb", zkt::rsComb, zkt::epLeftTop, zkt::rbRaised, zkt::hssSolid},
};

// One outline of the form shape on a card: filled, with its border and shadow, named below.
// The card's picture is drawn once in a run for each look and size and shared by every
// opening; the colours count by the value they show now, so a theme change draws afresh.
class TOutlineSample : public vcl::TGraphicControl {
 public:
  using vcl::TGraphicControl::TGraphicControl;

  // index must lie within kShapeLooks, because it indexes the table here and again in Paint. look_
  // is also part of the picture cache key, so two samples with the same size and colours never
  // share a picture.
  void SetLook(size_t index) {
    look_ = index;
    const TShapeLook& look = kShapeLooks[index];
    region_.SetShape(look.Shape);
    region_.SetExtPos(look.Pos);
    region_.SetRoundX(16);
    region_.SetRoundY(16);
    region_.Border()->SetStyle(look.Border);
    region_.Border()->SetSingleColor(vcl::TColor(0x00603020));
    region_.Shadow()->SetStyle(look.Shadow);
    region_.Shadow()->SetDepth(5);
  }

 protected:
  // The top Height() - 18 pixels hold the picture and the strip below holds the title. With a
  // width of 84 and a title 40 pixels wide, the title starts at x = 22.
  void Paint() override {
    vcl::TCanvas& canvas = *Canvas();
    const int w = Width(), h = Height() - 18;
    // When the shape covers nothing there is no picture, and only the title is drawn.
    if (const std::vector<vcl::TPixel>* pixels = Picture(w, h)) {
      vcl::TBitmap picture(w, h);
      // The stored vector holds exactly w*h pixels, because Draw copied it from a bitmap of the
      // same size.
      std::copy(pixels->begin(), pixels->end(), picture.Bits());
      canvas.Draw(0, 0, picture);
    }
    const vcl::String title = kShapeLooks[look_].Title;
    canvas.Brush()->SetStyle(vcl::bsClear);
    canvas.Font()->SetColor(vcl::TColor(0x00505050));
    canvas.TextOut((w - canvas.TextWidth(title)) / 2, h + 2, title);
  }

 private:
  // The filled outline with its border and shadow; null when the shape covers nothing.
  const std::vector<vcl::TPixel>* Picture(int w, int h) {
    const zkt::TZKTRegionBorder& border = *region_.Border();
    using TKey = std::array<int, 7>;
    // Colours are resolved with ColorToRGB, so a system colour that changes with the theme makes a
    // new key, and the shape is drawn again.
    const TKey key = {static_cast<int>(look_),
                      w,
                      h,
                      vcl::ColorToRGB(border.LightColor()),
                      vcl::ColorToRGB(border.ShadowColor()),
                      vcl::ColorToRGB(border.SingleColor()),
                      vcl::ColorToRGB(region_.Shadow()->Color())};
    // The map is static, so every TOutlineSample on every opening shares it. An empty optional
    // records a shape that covers nothing, so that shape is not rebuilt on each paint.
    static std::map<TKey, std::optional<std::vector<vcl::TPixel>>> drawn;
    auto found = drawn.find(key);
    if (found == drawn.end()) {
      // When 64 entries are reached, the whole map is emptied before the new entry goes in.
      if (drawn.size() >= 64) drawn.clear();  // sizes seen once keep the store small
      found = drawn.emplace(key, Draw(w, h)).first;
    }
    // The pointer points into the map; Paint uses it at once, before any later call could clear
    // the map.
    return found->second ? &*found->second : nullptr;
  }

  // Builds the region for the full rect, fills a white background, fills the region with a light
  // tint, then lets the region paint its border and shadow over that.
  std::optional<std::vector<vcl::TPixel>> Draw(int w, int h) {
    region_.CreateRegion(vcl::TRect{0, 0, w, h});
    if (!region_.CurrentRegion()) return std::nullopt;
    vcl::TBitmap picture(w, h);
    vcl::TCanvas& pc = *picture.Canvas();
    pc.Brush()->SetStyle(vcl::bsSolid);
    pc.Brush()->SetColor(vcl::clWhite);
    pc.FillRect(vcl::TRect{0, 0, w, h});
    pc.Brush()->SetColor(vcl::TColor(0x00F0D8B8));
    pc.FillRegion(*region_.CurrentRegion());
    region_.PaintRegionShape(pc, vcl::TRect{0, 0, w, h});
    // Copies w*h pixels. The int product is widened to size_t before the multiplication, so it
    // cannot overflow as int.
    return std::vector<vcl::TPixel>(picture.Bits(), picture.Bits() + static_cast<size_t>(w) * h);
  }

  zkt::TZKTBorderRegion region_;
  size_t look_ = 0;
};

// Eight samples of 84 by 140, 88 pixels apart; the last one starts at 8 + 7*88 = 624.
void ShowShapeLooks(vcl::TForm& page) {
  panoshow::TShowcase showcase(page);
  for (size_t i = 0; i < std::size(kShapeLooks); ++i)
    showcase.Add<TOutlineSample>(8 + static_cast<int>(i) * 88, 10, 84, 140)->SetLook(i);
}

}  // namespace

// ---- Caption buttons

VCL_IMPLEMENT_CLASS(TfrmTZKTCaptionButtons, vcl::TForm)
VCL_PUBLISH(TfrmTZKTCaptionButtons, p) {
  // The form file refers to handlers by these names, so a name changed here must also change
  // there.
  p.Method(u"openClick", &TfrmTZKTCaptionButtons::openClick);
  p.Method(u"alignChange", &TfrmTZKTCaptionButtons::alignChange);
  p.Method(u"lookChange", &TfrmTZKTCaptionButtons::lookChange);
  p.Method(u"groupChange", &TfrmTZKTCaptionButtons::groupChange);
}

// At design time the early return keeps both the showcase and the sample window from being
// created.
void TfrmTZKTCaptionButtons::Loaded() {
  vcl::TForm::Loaded();
  if (ComponentState().Contains(vcl::csDesigning)) return;
  ShowCaptionButtonLooks(*this);
  OpenSample();
}

// Three buttons are added. Only Tip gets a fixed width of 40, and only Note sizes itself to its
// caption; the hints show on hover.
void TfrmTZKTCaptionButtons::OpenSample() {
  if (sample == nullptr) {
    sample = MakeSample(*this, u"Sample window with caption buttons");
    demo = new zkt::TZKTCaptionButtons(sample);
    const char16_t* captions[] = {u"Tip", u"Pin", u"Note"};
    const char16_t* hints[] = {u"Shows a tip", u"Keeps the window on top", u"Writes a note"};
    for (int i = 0; i < 3; ++i) {
      zkt::TZKTCaptionButton* b = demo->Buttons()->Add();
      b->SetCaption(captions[i]);
      b->SetHint(hints[i]);
      b->SetShowHint(true);
      b->SetWidth(i == 0 ? 40 : -1);
      b->SetAutoSize(i == 2);
    }
    // index is looked up in demo's own button list, so the report shows the caption of the button
    // that was clicked.
    demo->OnClick = [this](vcl::TObject*, int index) {
      Report(u"Clicked: " + demo->Buttons()->Items(index)->Caption());
    };
    demo->HookWindow();
  }
  sample->Show();
}

void TfrmTZKTCaptionButtons::Report(const vcl::String& text) {
  // When no label named report is found, the text is dropped.
  if (auto* report = Find<zkt::TZKTSimpleLabel>(*this, u"report")) report->SetCaption(text);
}

void TfrmTZKTCaptionButtons::openClick(vcl::TObject*) {
  OpenSample();
}

void TfrmTZKTCaptionButtons::alignChange(vcl::TObject*, int index) {
  // Index 1 puts the buttons on the left; any other index, 0 or otherwise, puts them on the right.
  if (demo != nullptr) demo->SetAlignment(index == 1 ? zkt::cbLeft : zkt::cbRight);
}

// Index 0 makes the buttons raised, 1 flat, and 2 flat and transparent; any index of 1 or above
// turns off raised.
void TfrmTZKTCaptionButtons::lookChange(vcl::TObject*, int index) {
  if (demo == nullptr) return;
  for (int i = 0; i < demo->Buttons()->Count(); ++i) {
    zkt::TZKTCaptionButton* b = demo->Buttons()->Items(i);
    b->SetFlat(index >= 1);
    b->SetTransparent(index == 2);
  }
}

// The loop starts at 1, so Tip stays out of the group. When the box is checked, Pin and Note share
// group 1; when it is unchecked, they go back to 0.
void TfrmTZKTCaptionButtons::groupChange(vcl::TObject* sender) {
  if (demo == nullptr) return;
  const int group = CheckedBox(sender) ? 1 : 0;
  for (int i = 1; i < demo->Buttons()->Count(); ++i)
    demo->Buttons()->Items(i)->SetGroupIndex(group);
}

// ---- Form styler

VCL_IMPLEMENT_CLASS(TfrmTZKTFormStyler, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFormStyler, p) {
  p.Method(u"openClick", &TfrmTZKTFormStyler::openClick);
  p.Method(u"coloursChange", &TfrmTZKTFormStyler::coloursChange);
  p.Method(u"alignChange", &TfrmTZKTFormStyler::alignChange);
  p.Method(u"captionChange", &TfrmTZKTFormStyler::captionChange);
  p.Method(u"enabledChange", &TfrmTZKTFormStyler::enabledChange);
}

void TfrmTZKTFormStyler::Loaded() {
  vcl::TForm::Loaded();
  if (ComponentState().Contains(vcl::csDesigning)) return;
  ShowStylerLooks(*this);
  OpenSample();
}

// The first call builds a styler with 64 colours, shown on any display. Later calls only show the
// window again.
void TfrmTZKTFormStyler::OpenSample() {
  if (sample == nullptr) {
    sample = MakeSample(*this, u"Sample window with a styled title bar");
    demo = new zkt::TZKTFormStyler(sample);
    // The demo shows the styler on any display, not only on 8-bit ones.
    demo->SetHideGradient(false);
    // 64 matches the first entry of kColours in coloursChange.
    demo->SetColors(64);
    demo->HookWindow();
  }
  sample->Show();
}

void TfrmTZKTFormStyler::openClick(vcl::TObject*) {
  OpenSample();
}

// The index picks one of 64, 8 or 2 through Pick.
void TfrmTZKTFormStyler::coloursChange(vcl::TObject*, int index) {
  static constexpr uint16_t kColours[] = {64, 8, 2};
  if (demo != nullptr) demo->SetColors(Pick(kColours, index));
}

void TfrmTZKTFormStyler::alignChange(vcl::TObject*, int index) {
  static constexpr vcl::TAlignment kAlign[] = {vcl::taLeftJustify, vcl::taCenter,
                                               vcl::taRightJustify};
  if (demo != nullptr) demo->SetAlignment(Pick(kAlign, index));
}

// When checked, the caption uses its own bold italic yellow font; when unchecked, the default font
// returns and the font colour is no longer used. The font settings themselves stay as set.
void TfrmTZKTFormStyler::captionChange(vcl::TObject* sender) {
  if (demo == nullptr) return;
  zkt::TZKTFormStyleOptions options = demo->Options();
  if (CheckedBox(sender)) {
    options >> zkt::fsUseDefaultFont;
    demo->Font()->SetStyle({vcl::fsItalic, vcl::fsBold});
    demo->Font()->SetColor(vcl::clYellow);
    options << zkt::fsUseFontColor;
  } else {
    options << zkt::fsUseDefaultFont;
    options >> zkt::fsUseFontColor;
  }
  demo->SetOptions(options);
}

void TfrmTZKTFormStyler::enabledChange(vcl::TObject* sender) {
  // The checked state turns the styler on or off.
  if (demo != nullptr) demo->SetEnabled(CheckedBox(sender));
}

// ---- Form shape

VCL_IMPLEMENT_CLASS(TfrmTZKTFormShape, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFormShape, p) {
  p.Method(u"openClick", &TfrmTZKTFormShape::openClick);
  p.Method(u"shapeChange", &TfrmTZKTFormShape::shapeChange);
  p.Method(u"borderChange", &TfrmTZKTFormShape::borderChange);
  p.Method(u"captionChange", &TfrmTZKTFormShape::captionChange);
  p.Method(u"shadowChange", &TfrmTZKTFormShape::shadowChange);
}

void TfrmTZKTFormShape::Loaded() {
  vcl::TForm::Loaded();
  if (ComponentState().Contains(vcl::csDesigning)) return;
  ShowShapeLooks(*this);
  OpenSample();
}

// The first call attaches a shape with no fill, a rounded rectangle and a raised border.
void TfrmTZKTFormShape::OpenSample() {
  if (sample == nullptr) {
    sample = MakeSample(*this, u"Shaped sample window");
    demo = new zkt::TZKTFormShape(sample);
    demo->FillObject()->SetStyle(zkt::sfNone);
    demo->Region()->SetShape(zkt::rsRoundRect);
    demo->Region()->Border()->SetStyle(zkt::rbRaised);
    demo->HookWindow();
  }
  sample->Show();
  // Runs on every opening, after Show, so the outline is rebuilt each time the window is shown
  // again.
  demo->ReRegion();
}

void TfrmTZKTFormShape::openClick(vcl::TObject*) {
  OpenSample();
}

void TfrmTZKTFormShape::shapeChange(vcl::TObject*, int index) {
  // The list index maps straight to a shape; this list has rsDiamond where kShapeLooks has rsComb.
  static constexpr zkt::TZKTRegionShape kShapes[] = {
      zkt::rsRoundRect, zkt::rsElliptic,    zkt::rsNoseRect,    zkt::rsStar,
      zkt::rsDiamond,   zkt::rsThinkBubble, zkt::rsRoundShield, zkt::rsOctagon};
  if (demo != nullptr) demo->Region()->SetShape(Pick(kShapes, index));
}

void TfrmTZKTFormShape::borderChange(vcl::TObject*, int index) {
  // The fourth choice takes the border away with rbNone.
  static constexpr zkt::TZKTRegionBorderStyle kBorders[] = {zkt::rbRaised, zkt::rbLowered,
                                                            zkt::rbSingle, zkt::rbNone};
  if (demo != nullptr) demo->Region()->Border()->SetStyle(Pick(kBorders, index));
}

void TfrmTZKTFormShape::captionChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetShowFormCaption(CheckedBox(sender));
}

void TfrmTZKTFormShape::shadowChange(vcl::TObject* sender) {
  if (demo != nullptr)
    demo->Region()->Shadow()->SetStyle(CheckedBox(sender) ? zkt::hssSolid : zkt::hssNone);
}
