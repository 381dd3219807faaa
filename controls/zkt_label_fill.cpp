/*
 * Paints a label whose letters show a fill object instead of a flat colour, with an optional
 * one-pixel outline and an offset shadow. Paint first draws the caption black on white into a mask
 * bitmap. It then fills a face bitmap with the font colour and then the fill. Finally it builds a
 * 32-bit result pixel by pixel from the mask: face inside the letters, outline next to them,
 * shadow where the shifted mask covers, and background elsewhere. CorrectBounds measures the text
 * with the same flags and adds room for the outline ring and the shadow. The outline and shadow
 * setters relay out only on a real change.
 */
#include "controls/zkt_label_fill.h"

#include <algorithm>

#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pixel.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/win_control.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTLabelFill, TZKTBaseLabel)

VCL_PUBLISH(TZKTLabelFill, p) {
  using L = TZKTLabelFill;
  // The defaults are what the streaming system compares against; Color has none and is written
  // only as IsColorStored decides.
  p.Enum(u"Alignment", &L::Alignment, &L::SetAlignment).Default(agTopLeft);
  p.Bool(u"AutoSize", &L::AutoSize, &L::SetAutoSize).Default(true);
  p.Color(u"Color", &L::Color, &L::SetColor).Stored(&L::IsColorStored);
  p.Object(u"FillObject", &L::FillObject);
  p.Reference(u"FocusControl", &L::FocusControl, &L::SetFocusControl);
  p.Bool(u"MultiLine", &L::MultiLine, &L::SetMultiLine).Default(false);
  p.Color(u"Outline", &L::Outline, &L::SetOutline).Default(vcl::clNone);
  p.Color(u"Shadow", &L::Shadow, &L::SetShadow).Default(vcl::clNone);
  p.Int(u"ShadowOffset", &L::ShadowOffset, &L::SetShadowOffset).Default(2);
  p.Bool(u"ShowAccelChar", &L::ShowAccelChar, &L::SetShowAccelChar).Default(true);
  p.Bool(u"Transparent", &L::Transparent, &L::SetTransparent).Default(true);
}

namespace {

// A mask pixel the letters cover (drawn black on white).
bool Covered(const vcl::TBitmap& mask, int x, int y) {
  if (x < 0 || y < 0 || x >= mask.Width() || y >= mask.Height()) return false;
  // Only pure black counts as covered, so grey pixels at smoothed letter edges are treated as
  // uncovered.
  return (mask.ScanLine(y)[x] & vcl::kColorMask) == 0;
}

// This is also true for a covered pixel itself; Paint tests Covered first, so only the pixels
// around the letters reach the ring.
bool NextToCovered(const vcl::TBitmap& mask, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (Covered(mask, x + dx, y + dy)) return true;
  return false;
}

}  // namespace

TZKTLabelFill::TZKTLabelFill(vcl::TComponent* owner)
    : TZKTBaseLabel(owner), fill_(std::make_unique<TZKTFillObject>()) {
  // The fill starts with no style, so a new label shows its letters in the font colour.
  fill_->SetStyle(sfNone);
  fill_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
}

TZKTLabelFill::~TZKTLabelFill() {
  fill_->SetOnChange(nullptr);
}

void TZKTLabelFill::SetOutline(vcl::TColor value) {
  if (outline_ == value) return;
  outline_ = value;
  ReLayout();
}

void TZKTLabelFill::SetShadow(vcl::TColor value) {
  if (shadow_ == value) return;
  shadow_ = value;
  ReLayout();
}

void TZKTLabelFill::SetShadowOffset(int value) {
  // Offsets are clamped before the comparison, so 100 is stored as 64 and -3 as 0.
  value = std::clamp(value, 0, 64);
  if (shadow_offset_ == value) return;
  shadow_offset_ = value;
  ReLayout();
}

vcl::TRect TZKTLabelFill::TextArea(const vcl::TRect& client) const {
  // One pixel on each side leaves room for the outline, and the shadow extent comes off the right
  // and bottom. For example, a 50 by 20 client with shadow offset 2 gives 1,1 to 47,17.
  return vcl::Rect(client.Left + 1, client.Top + 1, client.Right - 1 - ShadowExtent(),
                   client.Bottom - 1 - ShadowExtent());
}

void TZKTLabelFill::CorrectBounds() {
  if (!AutoSize() || !MaySize()) return;
  vcl::TBitmap probe;
  probe.Canvas()->Font()->Assign(Font());
  // Single-line text is measured against a width of 32767 and multi-line text against the current
  // width; DT_CALCRECT grows the zero height to fit.
  vcl::TRect rect = vcl::Rect(0, 0, MultiLine() ? Width() : 32767, 0);
  probe.Canvas()->DrawText(GetCaptionText(), rect, TextFlags() | vcl::DT_CALCRECT);
  // The 2 covers the one-pixel ring on both sides. For example, text measuring 40 by 13 with
  // shadow offset 2 gives bounds of 44 by 17.
  const int margin = 2 + ShadowExtent();
  SetBounds(Left(), Top(), rect.Width() + margin, rect.Height() + margin);
}

void TZKTLabelFill::Paint() {
  if (ComponentState().Contains(vcl::csLoading)) return;
  const vcl::TRect client = ClientRect();
  const int w = client.Width(), h = client.Height();
  // An empty client paints nothing, so no bitmap is ever made with a zero size.
  if (w <= 0 || h <= 0) return;
  vcl::TBitmap mask(w, h);
  mask.Canvas()->Brush()->SetColor(vcl::clWhite);
  mask.Canvas()->FillRect(vcl::Rect(0, 0, w, h));
  mask.Canvas()->Font()->Assign(Font());
  mask.Canvas()->Font()->SetColor(vcl::clBlack);
  mask.Canvas()->Brush()->SetStyle(vcl::bsClear);
  // The text goes into the same area that CorrectBounds reserved, in the bitmap's own coordinates.
  vcl::TRect area = TextArea(vcl::Rect(0, 0, w, h));
  mask.Canvas()->DrawText(GetCaptionText(), area, TextFlags());

  vcl::TBitmap face(w, h);
  face.Canvas()->Brush()->SetColor(vcl::ColorToRGB(Font()->Color()));
  face.Canvas()->FillRect(vcl::Rect(0, 0, w, h));
  // With an empty fill or no fill style, the face stays the flat font colour.
  if (!fill_->Empty() && fill_->Style() != sfNone)
    fill_->FillCanvas(*face.Canvas(), vcl::Rect(0, 0, w, h), Color());

  // A value of 0 marks the background as transparent and switches the outline and shadow tests
  // below off.
  const vcl::TPixel back = Transparent() ? 0 : vcl::RGBToPixel(vcl::ColorToRGB(Color()));
  const vcl::TPixel ring = outline_ == vcl::clNone ? 0 : vcl::RGBToPixel(vcl::ColorToRGB(outline_));
  const vcl::TPixel shade = shadow_ == vcl::clNone ? 0 : vcl::RGBToPixel(vcl::ColorToRGB(shadow_));
  const int offset = ShadowExtent();
  vcl::TBitmap result(w, h);
  result.SetPixelFormat(vcl::pf32bit);
  for (int y = 0; y < h; ++y) {
    vcl::TPixel* row = result.ScanLine(y);
    const vcl::TPixel* faces = face.ScanLine(y);
    for (int x = 0; x < w; ++x) {
      // The order of the tests sets the priority: letters over outline, outline over shadow,
      // shadow over background.
      if (Covered(mask, x, y))
        row[x] = faces[x] | vcl::kAlphaMask;
      else if (ring != 0 && NextToCovered(mask, x, y))
        row[x] = ring;
      else if (shade != 0 && Covered(mask, x - offset, y - offset))
        row[x] = shade;
      else
        row[x] = back;
    }
  }
  Canvas()->AlphaBlend(client, result, vcl::Rect(0, 0, w, h), {255, true});
}

}  // namespace zkt
