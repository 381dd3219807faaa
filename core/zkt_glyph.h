#pragma once
// A button's glyph strip: one picture per button state, with the missing ones made from the
// first.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/zkt_graph_glyphs.h"
#include "platform/base/enum_info.h"

namespace zkt {

enum TZKTGlyphStyle { gsStandard, gsExplorer };
VCL_ENUM_IDENTS(TZKTGlyphStyle, gsStandard, gsExplorer)

using TZKTNumGlyphs = uint8_t;  // 1..5 once stored
inline constexpr TZKTNumGlyphs kMaxNumGlyphs = 5;

// Fills bitmap in place of the glyph; handled = true keeps the picture given.
using TZKTGetBitmapEvent =
    std::function<void(TObject* sender, vcl::TBitmap* bitmap, bool& handled)>;

class TZKTGlyph : public TObject {
  VCL_DECLARE_CLASS(TZKTGlyph)

  TZKTGlyph();
  ~TZKTGlyph() override;

  vcl::TBitmap* Glyph() const { return glyph_.get(); }
  void SetGlyph(const vcl::TBitmap* value);
  TZKTNumGlyphs NumGlyphs() const;
  // Limited to 1..5.
  void SetNumGlyphs(int value);
  TZKTGlyphStyle Style() const { return style_; }
  void SetStyle(TZKTGlyphStyle value);

  // Drops the working strip and the state images; the strip is made again, and NumGlyphs
  // optionally guessed from its proportions, when next needed.
  void Changed(bool guessGlyphNum);
  // The picture of state, made on first use; nullptr without a glyph.
  const vcl::TBitmap* StateImage(TZKTButtonState state);
  // Copies the picture of state into bitmap; false when there is none.
  bool GetStateBitmap(TZKTButtonState state, vcl::TBitmap& bitmap);

  // Where glyph and caption would go, nothing painted.
  vcl::TRect CalcGlyphAndTextRect(vcl::TCanvas& canvas, vcl::StringView text,
                                  TZKT3DCaption* effects, const vcl::TRect& dest,
                                  TZKTButtonState state, const TZKTGlyphTextLayout& layout,
                                  TZKTDrawTextStyles extFlags, bool multiLine, unsigned flags);
  // Paints glyph and caption; afterwards GlyphRect, TextRect and DrawnRect tell where.
  void DrawButtonGlyphAndText(vcl::TCanvas& canvas, vcl::StringView text, TZKT3DCaption* effects,
                              const vcl::TRect& dest, TZKTButtonState state,
                              const TZKTGlyphTextLayout& layout, TZKTDrawTextStyles extFlags,
                              bool multiLine, unsigned flags);

  const vcl::TRect& DrawnRect() const { return drawn_rect_; }
  const vcl::TRect& GlyphRect() const { return glyph_rect_; }
  const vcl::TRect& TextRect() const { return text_rect_; }

  TNotifyEvent OnChange;
  TZKTGetBitmapEvent OnGetBitmap;

 private:
  // Makes the working strip if a change dropped it.
  void UpdateMaster() const;
  // The state whose picture stands in for state.
  int EffectiveState(TZKTButtonState state) const;
  std::unique_ptr<vcl::TBitmap> MakeStateImage(int state) const;
  vcl::TRect Layout(vcl::TCanvas& canvas, vcl::StringView text, TZKT3DCaption* effects,
                    const vcl::TRect& dest, TZKTButtonState state,
                    const TZKTGlyphTextLayout& layout, TZKTDrawTextStyles extFlags, bool multiLine,
                    unsigned flags);

  std::unique_ptr<vcl::TBitmap> master_;
  std::unique_ptr<vcl::TBitmap> glyph_;
  mutable TZKTNumGlyphs num_glyphs_ = 1;
  mutable bool master_stale_ = false;
  mutable bool guess_pending_ = false;
  TZKTGlyphStyle style_ = gsStandard;
  std::array<std::unique_ptr<vcl::TBitmap>, kButtonStateCount> cache_;
  vcl::TRect drawn_rect_, glyph_rect_, text_rect_;
};

// The four-level picture of an explorer-style button at rest: pixels unlike the one at (0, 0)
// become white, highlight, shadow or black by their brightness against the average.
void RenderExplorerImage(vcl::TBitmap& image);
// The embossed picture of a disabled glyph.
std::unique_ptr<vcl::TBitmap> MakeDisabledImage(const vcl::TBitmap& image);

}  // namespace zkt
