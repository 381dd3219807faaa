#pragma once
// A caption as a property object: text, font, FX effect, placement and line mode, drawn into
// a rectangle by the controls that own one. A rotated caption needs an outline font: the
// object switches a bitmap font to "Arial", or drops the angle when the font is changed.

#include <cstdint>
#include <memory>

#include "core/zkt_button_styles.h"
#include "core/zkt_caption.h"
#include "core/zkt_fill_types.h"
#include "platform/base/geometry.h"

namespace vcl {
class TCanvas;
class TFont;
}  // namespace vcl

namespace zkt {

class TZKTCaption : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTCaption)

  explicit TZKTCaption(TPersistent* owner = nullptr);
  ~TZKTCaption() override;
  // A caption showing value, with the font's name (when not empty), size (when above 0) and
  // colour given; Default is on and notify receives the changes.
  static std::unique_ptr<TZKTCaption> CreateParams(const String& value, const String& fontName,
                                                   int fontSize, TColor fontColor,
                                                   TNotifyEvent notify);

  // Copies font, effect, alignment, caption and line mode with one change report; Default
  // stays.
  void Assign(const TPersistent* source) override;
  String GetSetStr() const override;

  TZKTAlignment Alignment() const { return alignment_; }
  void SetAlignment(TZKTAlignment value) { Store(alignment_, value); }
  const String& Caption() const { return caption_; }
  void SetCaption(const String& value) { Store(caption_, value); }
  vcl::TFont* Font() const { return font_.get(); }
  void SetFont(const vcl::TFont* value);
  TZKTFxCaption* FontFX() const { return font_fx_.get(); }
  void SetFontFX(const TZKTFxCaption* value);
  bool MultiLine() const { return multi_line_; }
  void SetMultiLine(bool value) { Store(multi_line_, value); }
  // An empty text asked for draws Caption instead.
  bool Default() const { return default_; }
  void SetDefault(bool value) { default_ = value; }

  // Draws caption (or Caption, see Default) into rect. With dtClip the text is clipped to
  // rect moved by pos (x in the low, y in the high 16 bits, both signed): the offset between
  // the canvas's coordinates and those of its clip.
  void DrawCaption(vcl::TCanvas& canvas, vcl::StringView caption, const vcl::TRect& rect,
                   TZKTDrawTextStyles extFlags, TColor backColor, int32_t pos) const;

 private:
  void FontChanged();
  void FontFXChanged();

  TZKTAlignment alignment_ = agCenter;
  String caption_;
  std::unique_ptr<vcl::TFont> font_;
  std::unique_ptr<TZKTFxCaption> font_fx_;
  bool multi_line_ = false;
  bool default_ = false;
  // Set while the object itself adjusts font or angle, so the adjustment reports nothing.
  bool adjusting_ = false;
};

// The DrawText alignment flags of a placement.
unsigned AlignmentTextFormat(TZKTAlignment alignment);

}  // namespace zkt
