#pragma once
// Text drawn as sixteen-segment LED cells: each character lights a fixed set of segments, the
// unlit ones show as a dithered pattern. TZKTLED holds the measures and colours and paints;
// the LED label shows its caption or an integer value through one inside a bevel.

#include <array>
#include <cstdint>
#include <memory>

#include "controls/zkt_graphic_control.h"
#include "core/zkt_object.h"
#include "platform/base/geometry.h"

namespace vcl {
class TBitmap;
class TCanvas;
}  // namespace vcl

namespace zkt {

// The segments a character lights, one bit a segment (0 for characters without a pattern).
uint16_t LEDCharMask(char16_t c);

class TZKTLED : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTLED)
  explicit TZKTLED(vcl::TPersistent* owner);
  ~TZKTLED() override;
  void Assign(const vcl::TPersistent* source) override;

  vcl::TColor ActiveColor() const { return active_color_; }
  void SetActiveColor(vcl::TColor value) { Set(active_color_, value); }
  vcl::TColor InActiveColor() const { return inactive_color_; }
  void SetInActiveColor(vcl::TColor value) { Set(inactive_color_, value); }
  uint8_t Horzsize() const { return horz_; }
  void SetHorzsize(uint8_t value) { Set(horz_, value); }
  uint8_t Vertsize() const { return vert_; }
  void SetVertsize(uint8_t value) { Set(vert_, value); }
  uint8_t Thickness() const { return thick_; }
  void SetThickness(uint8_t value) { Set(thick_, value); }
  bool DisabledDigits() const { return disabled_digits_; }
  void SetDisabledDigits(bool value) { Set(disabled_digits_, value); }
  // The colour under the cells; set by the owner.
  vcl::TColor BackColor() const { return back_color_; }
  void SetBackColor(vcl::TColor value) { Set(back_color_, value); }

  int GetLEDWidth() const { return horz_ + 5 * thick_; }
  int GetLEDHeight() const { return 2 * vert_ + 7 * thick_; }
  // Lays text out from rect's top-left, a carriage return starting a row; with draw, paints
  // it onto canvas (which may be nullptr without draw).
  void PaintLED(vcl::TCanvas* canvas, const vcl::TRect& rect, bool draw, bool enabled,
                vcl::StringView text);
  // The rectangle text needs with ext pixels of frame on each side.
  vcl::TRect CalcBoundsRect(vcl::StringView text, int ext);
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }

  // While flashing, every other drawing shows the cells unlit.
  void BeginFlash() { flashing_ = true; }
  void EndFlash();
  bool Flashing() const { return flashing_; }

  // The six points of segment bit (0 to 15) in cell coordinates.
  std::array<vcl::TPoint, 6> SegmentPoints(int bit) const;

 private:
  template <typename T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    cell_.reset();
    Change();
  }
  void BuildCell();

  vcl::TColor active_color_ = vcl::clLime;
  vcl::TColor inactive_color_ = 0x008000;
  uint8_t horz_ = 9;
  uint8_t vert_ = 7;
  uint8_t thick_ = 2;
  bool disabled_digits_ = true;
  vcl::TColor back_color_ = vcl::clBlack;
  std::unique_ptr<vcl::TBitmap> cell_;
  std::unique_ptr<vcl::TBitmap> pattern_;
  vcl::TColor pattern_colors_[2] = {vcl::clNone, vcl::clNone};
  int rows_ = 1;
  int columns_ = 1;
  bool flashing_ = false;
  bool flash_off_ = false;
};

enum TZKTLEDStyle { lsString, lsInteger };
VCL_ENUM_IDENTS(TZKTLEDStyle, lsString, lsInteger)

class TZKTLEDCustomLabel : public TZKTGraphicControl {
  VCL_DECLARE_CLASS(TZKTLEDCustomLabel)
  explicit TZKTLEDCustomLabel(vcl::TComponent* owner);
  ~TZKTLEDCustomLabel() override;

  TZKTLED* LED() const { return led_.get(); }
  void SetLED(const TZKTLED* value) { led_->Assign(value); }
  TZKTLEDStyle Style() const { return style_; }
  void SetStyle(TZKTLEDStyle value);
  uint8_t Digits() const { return digits_; }
  void SetDigits(uint8_t value);
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool value) override;
  int Value() const { return value_; }
  // Repaints only in the integer style.
  void SetValue(int value);

  // The text shown: the caption, or the value padded with zeros to Digits characters
  // (Digits minus signs when it is longer).
  String DisplayText() const;

  void Loaded() override;
  // A change of Color sets the LED's background.
  void Dispatch(vcl::TMessage& message) override;

 protected:
  void Paint() override;

 private:
  void TextChanged();
  void ApplyAutoSize();

  std::unique_ptr<TZKTLED> led_;
  TZKTLEDStyle style_ = lsString;
  uint8_t digits_ = 2;
  bool auto_size_ = false;
  int value_ = 0;
};

class TZKTLEDLabel : public TZKTLEDCustomLabel {
  VCL_DECLARE_CLASS(TZKTLEDLabel)
  explicit TZKTLEDLabel(vcl::TComponent* owner) : TZKTLEDCustomLabel(owner) {}
};

}  // namespace zkt
