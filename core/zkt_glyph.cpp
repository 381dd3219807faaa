/*
 * Turns a strip of button pictures into one picture per button state. The master picture comes
 * from OnGetBitmap or else from the glyph bitmap, and it is rebuilt lazily after Changed marks it
 * stale; when a new glyph arrives, the number of cells is guessed from the picture's shape.
 * StateImage maps a state to the cell it uses, derives images missing from the strip with
 * RenderExplorerImage or MakeDisabledImage, and caches them until the next change. Layout hands
 * the chosen image to DrawGlyphAndText and keeps the rectangles it reports.
 */
#include "core/zkt_glyph.h"

#include <algorithm>

#include "platform/base/arith.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"

namespace zkt {

using vcl::TBitmap;
using vcl::TPixel;
using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTGlyph, TObject)

namespace {

// Returns the sum of the three 8-bit channels, 0..765.
int ColorSum(TPixel p) {
  return static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF));
}

// Copies cell of strip into a picture of its own with the strip's format, alpha format and
// transparent colour.
std::unique_ptr<TBitmap> CopyCell(const TBitmap& strip, int cell, int cellWidth) {
  // Cell n starts at column n*cellWidth of every row. A strip in a custom format becomes 24-bit in
  // the copy.
  auto image = std::make_unique<TBitmap>(cellWidth, strip.Height());
  for (int y = 0; y < strip.Height(); ++y) {
    const TPixel* from = strip.ScanLine(y) + cell * cellWidth;
    std::copy(from, from + cellWidth, image->ScanLine(y));
  }
  const vcl::TPixelFormat format = strip.PixelFormat();
  image->SetPixelFormat(format == vcl::pfCustom ? vcl::pf24bit : format);
  image->SetAlphaFormat(strip.AlphaFormat());
  if (strip.TransparentMode() == vcl::tmFixed) image->SetTransparentColor(strip.TransparentColor());
  image->SetTransparent(strip.Transparent());
  return image;
}

}  // namespace

void RenderExplorerImage(TBitmap& image) {
  if (image.Empty()) return;
  // The top-left pixel's colour is taken as the background and left untouched.
  const TPixel background = image.ScanLine(0)[0] & vcl::kColorMask;
  TPixel* pixels = image.Bits();
  const size_t n = static_cast<size_t>(image.Width()) * image.Height();
  const auto is_background = [&](TPixel p) { return (p & vcl::kColorMask) == background; };
  int64_t sum = 0, count = 0;
  for (size_t i = 0; i < n; ++i) {
    if (is_background(pixels[i])) continue;
    sum += ColorSum(pixels[i]);
    ++count;
  }
  if (count == 0) return;  // nothing but background: nothing to render
  // The thresholds follow the mean brightness. A mean channel sum of 400 gives base 200, so sums
  // above 750 turn white, above 450 highlight, above 250 shadow, and the rest black.
  const auto base = static_cast<int>(vcl::RoundHalfEven(static_cast<double>(sum) / count - 200));
  const TPixel white = vcl::RGBToPixel(vcl::clWhite);
  const TPixel light = vcl::RGBToPixel(vcl::ColorToRGB(vcl::clBtnHighlight));
  const TPixel shadow = vcl::RGBToPixel(vcl::ColorToRGB(vcl::clBtnShadow));
  const TPixel black = vcl::RGBToPixel(vcl::clBlack);
  for (size_t i = 0; i < n; ++i) {
    if (is_background(pixels[i])) continue;
    const int d = ColorSum(pixels[i]);
    pixels[i] = d > base + 550 ? white : d > base + 250 ? light : d > base + 50 ? shadow : black;
  }
  image.SetTransparentMode(vcl::tmAuto);
}

std::unique_ptr<TBitmap> MakeDisabledImage(const TBitmap& image) {
  const int w = image.Width(), h = image.Height();
  const TColor key = vcl::ColorToRGB(image.TransparentColor());
  const TColor light = vcl::ColorToRGB(vcl::clBtnHighlight);
  const TColor shadow = vcl::ColorToRGB(vcl::clBtnShadow);
  // Ink: every pixel but the transparent ones that is darker than light grey.
  const auto ink = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    const TPixel p = image.ScanLine(y)[x];
    // A pixel counts as ink when it is not the transparent colour and its channel sum is under
    // 576, the sum for a grey of 192.
    return vcl::PixelToRGB(p) != key && ColorSum(p) < 3 * 192;
  };
  // The background must differ from both output shades, or those shades would vanish as
  // transparent; a fixed colour stands in when the key matches either one.
  const TColor background = key != light && key != shadow ? key : vcl::RGB(255, 0, 255);
  auto result = std::make_unique<TBitmap>(w, h);
  result->SetPixelFormat(vcl::pf24bit);
  for (int y = 0; y < h; ++y) {
    TPixel* row = result->ScanLine(y);
    for (int x = 0; x < w; ++x) {
      // Ink becomes shadow, and a pixel whose upper-left neighbour is ink becomes highlight. A
      // lone ink pixel at (1,1) yields shadow there and highlight at (2,2).
      const TColor c = ink(x, y) ? shadow : ink(x - 1, y - 1) ? light : background;
      row[x] = vcl::RGBToPixel(c);
    }
  }
  result->SetTransparentColor(background);
  result->SetTransparent(true);
  return result;
}

TZKTGlyph::TZKTGlyph() : master_(std::make_unique<TBitmap>()), glyph_(std::make_unique<TBitmap>()) {
  // A new picture turns the cell-count guess back on.
  glyph_->OnChange = [this](TObject*) { Changed(true); };
}

TZKTGlyph::~TZKTGlyph() {
  glyph_->OnChange = nullptr;
}

void TZKTGlyph::SetGlyph(const TBitmap* value) {
  glyph_->Assign(value);
}

TZKTNumGlyphs TZKTGlyph::NumGlyphs() const {
  UpdateMaster();
  return num_glyphs_;
}

void TZKTGlyph::SetNumGlyphs(int value) {
  // NumGlyphs() settles any pending guess first, so a later UpdateMaster cannot overwrite the
  // value set here.
  const auto clamped = static_cast<TZKTNumGlyphs>(std::clamp(value, 1, int{kMaxNumGlyphs}));
  if (NumGlyphs() == clamped) return;
  num_glyphs_ = clamped;
  Changed(false);
}

void TZKTGlyph::SetStyle(TZKTGlyphStyle value) {
  if (style_ == value) return;
  style_ = value;
  Changed(false);
}

void TZKTGlyph::Changed(bool guessGlyphNum) {
  // guess_pending_ stays set until UpdateMaster runs, so a guess requested by one change survives
  // later changes that do not request one. Every cached state image is dropped.
  master_stale_ = true;
  guess_pending_ = guess_pending_ || guessGlyphNum;
  for (auto& image : cache_) image.reset();
  if (OnChange) OnChange(this);
}

void TZKTGlyph::UpdateMaster() const {
  if (!master_stale_) return;
  master_stale_ = false;
  bool handled = false;
  if (OnGetBitmap) {
    // The master is emptied first, so a handler that reports handled without drawing yields no
    // picture rather than the previous one.
    master_->SetSize(0, 0);
    OnGetBitmap(const_cast<TZKTGlyph*>(this), master_.get(), handled);
  }
  if (!handled) {
    master_->Assign(glyph_.get());
    master_->SetAlphaFormat(vcl::afDefined);
  }
  if (guess_pending_) {
    guess_pending_ = false;
    const int w = master_->Width(), h = master_->Height();
    // Cells are assumed square: 64x16 gives 4 cells, while 96x16 (6 cells) or 50x16 falls back to
    // 1.
    const bool strip = !master_->Empty() && w % h == 0 && w / h < 6;
    num_glyphs_ = static_cast<TZKTNumGlyphs>(strip ? w / h : 1);
  }
}

int TZKTGlyph::EffectiveState(TZKTButtonState state) const {
  // Both disabled states share one image. A state without its own cell borrows bsUp in the
  // standard style; otherwise it uses bsDown for an open drop-down and bsMouseOver for anything
  // else.
  if (state == bsDisabledUp || state == bsDisabledDown) return bsDisabledUp;
  if (state < num_glyphs_) return state;
  if (style_ == gsStandard) return bsUp;
  return state == bsDropDownOpen ? bsDown : bsMouseOver;
}

std::unique_ptr<TBitmap> TZKTGlyph::MakeStateImage(int state) const {
  const int cell_width = master_->Width() / num_glyphs_;
  // A master narrower than its cell count has no cell to copy.
  if (cell_width == 0) return nullptr;
  const bool explorer_up = style_ == gsExplorer && state == bsUp;
  const bool own_cell = state < num_glyphs_ && !explorer_up;
  std::unique_ptr<TBitmap> image = CopyCell(*master_, own_cell ? state : 0, cell_width);
  // Pictures with partial transparency are returned as copied, with no explorer or disabled
  // processing; other states that lack a cell get a plain copy of cell 0.
  if (own_cell || HasPartialTransparency(*master_)) return image;
  if (explorer_up) {
    RenderExplorerImage(*image);
  } else if (state == bsDisabledUp) {
    image = MakeDisabledImage(*image);
  }
  return image;
}

const TBitmap* TZKTGlyph::StateImage(TZKTButtonState state) {
  UpdateMaster();
  if (master_->Empty()) return nullptr;
  const int effective = EffectiveState(state);
  // Images are cached per effective state, so states mapped to the same state share one image. A
  // null result is not kept and is retried on the next call.
  std::unique_ptr<TBitmap>& cached = cache_[effective];
  if (!cached) cached = MakeStateImage(effective);
  return cached.get();
}

bool TZKTGlyph::GetStateBitmap(TZKTButtonState state, TBitmap& bitmap) {
  const TBitmap* image = StateImage(state);
  if (image == nullptr) return false;
  bitmap.Assign(image);
  return true;
}

TRect TZKTGlyph::Layout(vcl::TCanvas& canvas, vcl::StringView text, TZKT3DCaption* effects,
                        const TRect& dest, TZKTButtonState state, const TZKTGlyphTextLayout& layout,
                        TZKTDrawTextStyles extFlags, bool multiLine, unsigned flags) {
  // The const_cast is needed because the image's canvas is passed to DrawGlyphAndText.
  auto* image = const_cast<TBitmap*>(StateImage(state));
  const TZKTGlyphTransparency transparency =
      image ? TransparencyOf(*image) : TZKTGlyphTransparency{};
  TRect glyph = image ? TRect{0, 0, image->Width(), image->Height()} : TRect{};
  TZKTGlyphTextRects rects;
  DrawGlyphAndText(canvas, text, effects, rects, flags, extFlags, transparency, true, multiLine,
                   layout, glyph, image ? image->Canvas() : nullptr, dest);
  glyph_rect_ = rects.Glyph;
  text_rect_ = rects.Text;
  return glyph;
}

TRect TZKTGlyph::CalcGlyphAndTextRect(vcl::TCanvas& canvas, vcl::StringView text,
                                      TZKT3DCaption* effects, const TRect& dest,
                                      TZKTButtonState state, const TZKTGlyphTextLayout& layout,
                                      TZKTDrawTextStyles extFlags, bool multiLine, unsigned flags) {
  // Adds dtCalculate to the caller's flags and returns the glyph rectangle.
  return Layout(canvas, text, effects, dest, state, layout,
                extFlags + TZKTDrawTextStyles{dtCalculate}, multiLine, flags);
}

void TZKTGlyph::DrawButtonGlyphAndText(vcl::TCanvas& canvas, vcl::StringView text,
                                       TZKT3DCaption* effects, const TRect& dest,
                                       TZKTButtonState state, const TZKTGlyphTextLayout& layout,
                                       TZKTDrawTextStyles extFlags, bool multiLine,
                                       unsigned flags) {
  drawn_rect_ = Layout(canvas, text, effects, dest, state, layout, extFlags, multiLine, flags);
}

}  // namespace zkt
