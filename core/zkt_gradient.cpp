/*
 * Keeps a gradient's settings and derives from them a ramp of colours that InitPalette rebuilds on
 * construction and on every Change. The ramp is either a two-colour ramp of ColorCount steps from
 * Color to EndColor, or a multi-colour ramp built from Colors; a palette is made from it only when
 * PaletteRealize is set. The Colors list is streamed as the extra property "ColorList", and
 * PaintGradient hands the style, the ramp and any palette to FillGradient.
 */
#include "core/zkt_gradient.h"

#include <algorithm>

#include "platform/base/color_names.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/base/writer.h"
#include "platform/graphics/system_colors.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTGradient, TZKTObject)
VCL_PUBLISH(TZKTGradient, p) {
  // These defaults match the field initialisers in the header.
  p.Int(u"ColorCount", &TZKTGradient::ColorCount, &TZKTGradient::SetColorCount).Default(16);
  p.Color(u"Color", &TZKTGradient::Color, &TZKTGradient::SetColor).Default(vcl::clBlue);
  p.Color(u"EndColor", &TZKTGradient::EndColor, &TZKTGradient::SetEndColor).Default(vcl::clBlack);
  p.Bool(u"PaletteRealize", &TZKTGradient::PaletteRealize, &TZKTGradient::SetPaletteRealize)
      .Default(false);
  p.Enum(u"Style", &TZKTGradient::Style, &TZKTGradient::SetStyle).Default(gstVertical);
  p.Bool(u"TwoColors", &TZKTGradient::TwoColors, &TZKTGradient::SetTwoColors).Default(true);
}

namespace {

// GetSetStr indexes this table with style_, so the names must stay in the order of the style
// enumeration's values.
const char16_t* const kStyleNames[] = {
    u"Horizontal", u"Vertical",   u"Square",      u"Elliptic",        u"TopLeft",
    u"TopRight",   u"BottomLeft", u"BottomRight", u"TopLeftDiagonal", u"TopRightDiagonal",
};

}  // namespace

TZKTGradient::TZKTGradient(TPersistent* owner) : TZKTObject(owner) {
  InitPalette();
}

void TZKTGradient::SetColorCount(uint16_t value) {
  // Counts below 2 are raised to 2, so a value of 0 or 1 stores 2.
  Store(color_count_, std::max<uint16_t>(value, 2));
}
void TZKTGradient::SetEndColor(TColor value) {
  Store(end_color_, value);
}
void TZKTGradient::SetPaletteRealize(bool value) {
  Store(palette_realize_, value);
}
void TZKTGradient::SetStyle(TZKTGradientStyle value) {
  Store(style_, value);
}
void TZKTGradient::SetTwoColors(bool value) {
  Store(two_colors_, value);
}

void TZKTGradient::SetColor(TColor value) {
  if (color_ == value) return;
  color_ = value;
  Change();
}

void TZKTGradient::SetColors(const TZKTColorList& colors) {
  // The lists are compared by value, so setting an equal list does not rebuild the ramp.
  if (colors_ == colors) return;
  colors_ = colors;
  Change();
}

void TZKTGradient::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTGradient*>(source);
  if (other == nullptr) {
    TZKTObject::Assign(source);
    return;
  }
  // Only the settings are copied; the single Change that follows rebuilds this object's own ramp
  // and palette from them.
  color_count_ = other->color_count_;
  color_ = other->color_;
  end_color_ = other->end_color_;
  palette_realize_ = other->palette_realize_;
  style_ = other->style_;
  colors_ = other->colors_;
  two_colors_ = other->two_colors_;
  Change();
}

String TZKTGradient::GetSetStr() const {
  const String colours = two_colors_
                             ? vcl::ColorToString(color_) + u" - " + vcl::ColorToString(end_color_)
                             : String(u"Multi color");
  // A two-colour vertical gradient gives "(Vertical, " followed by both colour names joined by " -
  // " and a closing bracket; a multi-colour one gives "(Vertical, Multi color)".
  return u"(" + String(kStyleNames[style_]) + u", " + colours + u")";
}

void TZKTGradient::Change() {
  // The ramp is rebuilt before the base Change runs, so anything that Change sets off already sees
  // the new colours.
  InitPalette();
  TZKTObject::Change();
}

void TZKTGradient::InitPalette() {
  // The ramp starts empty each time, and in multi-colour mode with fewer than two Colors entries
  // it stays empty.
  palette_.reset();
  ramp_.clear();
  if (two_colors_) {
    BuildColorRamp(color_, end_color_, color_count_, true, &ramp_);
  } else {
    BuildMultiColorRamp();
  }
  if (palette_realize_) palette_ = CreateRampPalette(ramp_);
}

// Ramps run from each colour to the next. clNone is never painted: a clNone between two
// colours makes a hard step (the next colour follows at once), and one at either end is
// skipped. The segment from the first colour takes ColorCount div (number of entries)
// steps, every later one ColorCount div (number of real colours).
void TZKTGradient::BuildMultiColorRamp() {
  const auto count = static_cast<int>(colors_.size());
  if (count < 2) return;
  const auto real = static_cast<int>(
      std::count_if(colors_.begin(), colors_.end(), [](TColor c) { return c != vcl::clNone; }));
  const auto append = [&](TColor c) { ramp_.push_back(vcl::ColorToRGB(c)); };
  int i = 0;
  while (i < count && colors_[i] == vcl::clNone) ++i;
  // A list made only of clNone entries gives an empty ramp.
  if (i >= count) return;
  TColor previous = colors_[i++];
  bool first_segment = true;
  while (i < count) {
    if (colors_[i] == vcl::clNone) {
      int next = i + 1;
      while (next < count && colors_[next] == vcl::clNone) ++next;
      // The colour before a gap is appended on its own only when no segment has been built yet.
      if (first_segment) append(previous);
      first_segment = false;
      // A run of clNone at the end of the list stops the ramp.
      if (next >= count) break;
      append(colors_[next]);
      previous = colors_[next];
      i = next + 1;
      continue;
    }
    // For example, {Red, Green, Blue} with ColorCount 16 gives 16 / 3 = 5 steps for each of the
    // two segments; {Red, clNone, Blue} builds no segment and appends just Red and Blue.
    const int steps = first_segment ? color_count_ / count : color_count_ / real;
    BuildColorRamp(previous, colors_[i], steps, first_segment, &ramp_);
    first_segment = false;
    previous = colors_[i++];
  }
  // A single real colour, as in {clNone, Red}, gives a one-entry ramp.
  if (first_segment) append(previous);
}

void TZKTGradient::DefineProperties(vcl::TFiler& filer) {
  TZKTObject::DefineProperties(filer);
  filer.DefineProperty(
      u"ColorList",
      [this](vcl::TReader& reader) {
        // The list is read into a local first and moved into colors_ inside an update bracket
        // ended with true.
        TZKTColorList colors;
        reader.ReadListBegin();
        while (!reader.EndOfList()) colors.push_back(static_cast<TColor>(reader.ReadInteger()));
        reader.ReadListEnd();
        BeginUpdate();
        colors_ = std::move(colors);
        EndUpdate(true);
      },
      [this](vcl::TWriter& writer) {
        writer.WriteListBegin();
        for (TColor c : colors_) writer.WriteInteger(c);
        writer.WriteListEnd();
      },
      !colors_.empty());
}

void TZKTGradient::PaintGradient(vcl::TCanvas& canvas, const vcl::TRect& rect) const {
  // The palette flag is passed only when PaletteRealize is set, and Palette() returns null when no
  // palette was built.
  FillGradient(canvas, rect, style_, 0, palette_realize_ ? kGradientPalette : 0, Palette(), &ramp_);
}

// Every canvas of this platform holds true colour: a palette has nothing to realize
// (docs/design-choices.md).
void TZKTGradient::SetRealPalette(vcl::TCanvas&) const {}

}  // namespace zkt
