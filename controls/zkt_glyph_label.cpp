/*
 * Draws a simple label's caption beside a picture from an image list, both placed by one
 * glyph-and-text layout. Arrange is the single pass for both jobs: Paint runs it to draw in the
 * client area, and CorrectBounds runs it in measuring mode on a scratch bitmap to find the
 * auto-size. Changes to the layout or the image link call ReLayout.
 */
#include "controls/zkt_glyph_label.h"

#include "controls/zkt_label_properties.h"
#include "controls/zkt_list_drawing.h"
#include "core/zkt_graph_glyphs.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTGlyphLabel, TZKTCustomSimpleLabel)

VCL_PUBLISH(TZKTGlyphLabel, p) {
  using L = TZKTGlyphLabel;
  PublishSimpleLabel(p);
  p.Reference(u"ImageList", &L::ImageList, &L::SetImageList);
  p.Int(u"ImageIndex", &L::ImageIndex, &L::SetImageIndex).Default(0);
  p.Int(u"ListIndex", &L::ListIndex, &L::SetListIndex).Default(0);
  p.Object(u"Layout", &L::Layout);
}

namespace {

// Wide enough that no line of a caption breaks while the label measures itself.
constexpr int kUnwrappedWidth = 32767;

}  // namespace

TZKTGlyphLabel::TZKTGlyphLabel(vcl::TComponent* owner)
    : TZKTCustomSimpleLabel(owner), layout_(std::make_unique<TZKTGlyphTextLayout>(this)) {
  layout_->SetOnChange([this](vcl::TObject*) { ReLayout(); });
}

TZKTGlyphLabel::~TZKTGlyphLabel() {
  // Detaches the handler so the layout, which is destroyed after this body, cannot call back into
  // a label that is being destroyed.
  layout_->SetOnChange(nullptr);
}

bool TZKTGlyphLabel::HasGlyph() const {
  return IsValidListImage(ImageList(), ListIndex(), ImageIndex());
}

bool TZKTGlyphLabel::NothingToPaint() const {
  // A label with a picture always has something to paint, even when its caption is empty.
  return !HasGlyph() && TZKTCustomSimpleLabel::NothingToPaint();
}

void TZKTGlyphLabel::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTCustomSimpleLabel::Notification(component, operation);
  // The image link also hears of components being removed, since it holds the image list.
  image_link_.Notification(component, operation);
}

vcl::TRect TZKTGlyphLabel::Arrange(vcl::TCanvas& canvas, const vcl::TRect& area, bool measuring) {
  vcl::TBitmap glyph;
  const bool has_glyph =
      LoadListBitmap(ImageList(), ListIndex(), ImageIndex(), vcl::clNone, &glyph);
  TZKTDrawTextStyles flags;
  if (Enabled()) flags << dtEnabled;
  // Measuring asks the drawing routine only to calculate the rectangles and fit them.
  if (measuring) flags << dtCalculate << dtAutoSize;
  TZKTGlyphTextRects rects;
  vcl::TRect glyph_rect = has_glyph ? vcl::Rect(0, 0, glyph.Width(), glyph.Height()) : vcl::TRect{};
  DrawGlyphAndText(canvas, GetCaptionText(), Font3D(), rects, 0, flags, TransparencyOf(glyph),
                   ShowAccelChar(), WordWrap(), *layout_, glyph_rect,
                   has_glyph ? glyph.Canvas() : nullptr, area);
  return rects.Union;
}

void TZKTGlyphLabel::CorrectBounds() {
  if (!AutoSize() || !MaySize()) return;
  vcl::TBitmap probe;
  probe.Canvas()->Font()->Assign(Font());
  // Wrapped text is measured at a width no line reaches, so the box follows the caption's own line
  // breaks. Unwrapped text keeps the current width.
  const int width = WordWrap() ? kUnwrappedWidth : Width();
  const vcl::TRect box = Arrange(*probe.Canvas(), vcl::Rect(0, 0, width, Height()), true);
  // The layout's offsets stand on both sides of the pair.
  SetBounds(Left(), Top(), box.Right + layout_->OffsetX(), box.Bottom + layout_->OffsetY());
}

void TZKTGlyphLabel::Paint() {
  if (ComponentState().Contains(vcl::csLoading)) return;
  if (NothingToPaint()) return TZKTCustomSimpleLabel::Paint();
  vcl::TCanvas& canvas = *Canvas();
  const vcl::TRect client = ClientRect();
  if (!Transparent()) {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(client);
  }
  if (!PrepareCaptionCanvas(canvas, *Font())) return;
  Arrange(canvas, client, false);
}

}  // namespace zkt
