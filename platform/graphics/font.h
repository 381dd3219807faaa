#pragma once
// The font property object: what a canvas writes with. Faces, metrics and rendering live in
// platform/graphics/text/.

#include <cstdint>

#include "platform/base/color.h"
#include "platform/base/enum_info.h"
#include "platform/base/object.h"
#include "platform/base/set.h"
#include "platform/base/ustring.h"

namespace vcl {

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
VCL_ENUM_IDENTS(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = Set<TFontStyle>;

enum TFontQuality {
  fqDefault,
  fqDraft,
  fqProof,
  fqNonAntialiased,
  fqAntialiased,
  fqClearType,
  fqClearTypeNatural
};

enum TFontPitch { fpDefault, fpVariable, fpFixed };
VCL_ENUM_IDENTS(TFontPitch, fpDefault, fpVariable, fpFixed)

using TFontCharset = uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SYMBOL_CHARSET = 2;

class TFont : public TPersistent {
  VCL_DECLARE_CLASS(TFont)

  TFont();

  const String& Name() const { return name_; }
  void SetName(const String& name);
  // Pixels: negative = character height (em size), positive = cell height (ascent + descent).
  int Height() const { return height_; }
  void SetHeight(int height);
  // Points at 96 pixels per inch: Height = -MulDiv(Size, 96, 72).
  int Size() const;
  void SetSize(int points);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  // Tenths of a degree, counter-clockwise.
  int Orientation() const { return orientation_; }
  void SetOrientation(int tenthsOfDegree);
  TFontQuality Quality() const { return quality_; }
  void SetQuality(TFontQuality quality);
  TFontCharset Charset() const { return charset_; }
  void SetCharset(TFontCharset charset);
  TFontPitch Pitch() const { return pitch_; }
  void SetPitch(TFontPitch pitch);

  // Whether glyphs are drawn with grey edges (every quality but non-antialiased and draft).
  bool Antialiased() const;

  TNotifyEvent OnChange;

  void Assign(const TPersistent* source) override;

 protected:
  void Changed();

 private:
  template <typename T>
  void Update(T& field, const T& value);

  String name_;
  int height_;
  TFontStyles style_;
  TColor color_;
  int orientation_ = 0;
  TFontQuality quality_ = fqDefault;
  TFontCharset charset_ = DEFAULT_CHARSET;
  TFontPitch pitch_ = fpDefault;
};

}  // namespace vcl
