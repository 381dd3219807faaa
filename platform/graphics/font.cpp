/*
 * Implements the font property object. Each setter stores through Update, which raises OnChange
 * only when a value really changes, and Assign copies all eight fields from another font with a
 * single notification. Size and Height convert between points and pixels at 96 pixels per inch,
 * using negative heights for character height. The published list exposes the streamable
 * properties, with defaults where they are given.
 */
#include "platform/graphics/font.h"

#include "platform/base/arith.h"
#include "platform/base/published.h"

namespace vcl {

namespace {
constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr int kDefaultSize = 8;
}  // namespace

VCL_IMPLEMENT_CLASS(TFont, TPersistent)

VCL_PUBLISH(TFont, p) {
  p.Int(u"Charset", &TFont::Charset, &TFont::SetCharset).Default(DEFAULT_CHARSET);
  p.Color(u"Color", &TFont::Color, &TFont::SetColor).Default(clWindowText);
  p.Int(u"Height", &TFont::Height, &TFont::SetHeight);
  p.Str(u"Name", &TFont::Name, &TFont::SetName);
  p.Enum(u"Pitch", &TFont::Pitch, &TFont::SetPitch).Default(fpDefault);
  p.SetOf(u"Style", &TFont::Style, &TFont::SetStyle).Default(TFontStyles{});
}

// The default height is 8 points turned into pixels by 96/72 and negated, so it is a character
// height rather than a cell height.
TFont::TFont()
    : name_(u"Tahoma"),
      height_(-MulDiv(kDefaultSize, kPixelsPerInch, kPointsPerInch)),
      color_(clWindowText) {}

template <typename T>
void TFont::Update(T& field, const T& value) {
  // Equal values return early, so setting a property to its current value raises no OnChange.
  if (field == value) return;
  field = value;
  Changed();
}

void TFont::SetName(const String& name) {
  Update(name_, name);
}
void TFont::SetHeight(int height) {
  Update(height_, height);
}

int TFont::Size() const {
  // Negated back so that a negative (character) height gives positive points, while a positive
  // cell height yields a negative Size.
  return -MulDiv(height_, kPointsPerInch, kPixelsPerInch);
}
void TFont::SetSize(int points) {
  SetHeight(-MulDiv(points, kPixelsPerInch, kPointsPerInch));
}

void TFont::SetStyle(TFontStyles style) {
  Update(style_, style);
}
void TFont::SetColor(TColor color) {
  Update(color_, color);
}
void TFont::SetOrientation(int tenthsOfDegree) {
  Update(orientation_, tenthsOfDegree);
}
void TFont::SetQuality(TFontQuality quality) {
  Update(quality_, quality);
}
void TFont::SetCharset(TFontCharset charset) {
  Update(charset_, charset);
}
void TFont::SetPitch(TFontPitch pitch) {
  Update(pitch_, pitch);
}

bool TFont::Antialiased() const {
  return quality_ != fqNonAntialiased && quality_ != fqDraft;
}

void TFont::Changed() {
  if (OnChange) OnChange(this);
}

void TFont::Assign(const TPersistent* source) {
  // By the class chain: canvases and controls copy fonts at every paint and parenting, and a
  // dynamic_cast costs several times the copy.
  const auto* other = source && source->Is<TFont>() ? static_cast<const TFont*>(source) : nullptr;
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  const bool differs = name_ != other->name_ || height_ != other->height_ ||
                       style_ != other->style_ || color_ != other->color_ ||
                       orientation_ != other->orientation_ || quality_ != other->quality_ ||
                       charset_ != other->charset_ || pitch_ != other->pitch_;
  // Nothing is written and OnChange is not raised when every field already matches, including when
  // source is this font.
  if (!differs) return;
  name_ = other->name_;
  height_ = other->height_;
  style_ = other->style_;
  color_ = other->color_;
  orientation_ = other->orientation_;
  quality_ = other->quality_;
  charset_ = other->charset_;
  pitch_ = other->pitch_;
  Changed();
}

}  // namespace vcl
