#pragma once
// The pieces of the pack's colour dialog: hue, luminance and saturation on the dialog's scale
// of 0 to 240, a grid of colour swatches, the hue and saturation field, the luminance bar and
// a caption. Every piece is a window of its own, so that a form laid into the dialog behind
// them leaves them in front.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/color.h"
#include "platform/ui/custom_control.h"

namespace vcl {
class TBitmap;
}

namespace zkt {

// The dialog's scale: hue 0 to 239 around the circle, luminance and saturation 0 to 240.
constexpr int kHlsMax = 240;

struct TZKTHls {
  int Hue = 0;
  int Lum = 0;
  int Sat = 0;

  bool operator==(const TZKTHls&) const = default;
};

// A grey has no hue; it reads as 160 (blue), as the field shows greys at the bottom.
TZKTHls RGBToHls(vcl::TColor rgb);
vcl::TColor HlsToRGB(const TZKTHls& hls);

// The colour a custom swatch holds; an unset one (any value with its high byte set) is none.
constexpr bool IsUnsetCustomColor(uint32_t value) {
  return (value >> 24) != 0;
}

// A grid of swatches: a click or the arrow keys select one, which OnPick hears.
class TZKTColorGrid : public vcl::TCustomControl {
 public:
  TZKTColorGrid(vcl::TComponent* owner, int columns, int rows);

  void SetColors(const std::vector<uint32_t>& colors);
  const std::vector<uint32_t>& Colors() const { return colors_; }
  void SetCell(int index, uint32_t color);
  // -1: none selected.
  int Selected() const { return selected_; }
  void SetSelected(int index);
  // The cell of a colour, or -1.
  int IndexOf(uint32_t color) const;
  vcl::TRect CellRect(int index) const;

  std::function<void(int index)> OnPick;

 protected:
  void Paint() override;
  // The arrow keys move through the swatches rather than to the next control.
  void Dispatch(vcl::TMessage& message) override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
  void DoEnter() override;
  void DoExit() override;

 private:
  void Pick(int index);

  int columns_;
  int rows_;
  std::vector<uint32_t> colors_;
  int selected_ = -1;
};

// Hue across, saturation upwards, at the middle luminance; a cross marks the chosen point.
class TZKTHueSatField : public vcl::TCustomControl {
 public:
  explicit TZKTHueSatField(vcl::TComponent* owner);
  ~TZKTHueSatField() override;

  void SetHueSat(int hue, int sat);
  // The hue and saturation at a point of the client area.
  TZKTHls HlsAt(int x, int y) const;

  std::function<void(int hue, int sat)> OnPick;

 protected:
  void Paint() override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;

 private:
  void PickAt(int x, int y);

  std::unique_ptr<vcl::TBitmap> rainbow_;
  int hue_ = 0;
  int sat_ = 0;
};

// The chosen hue and saturation from white at the top to black at the bottom; an arrow at the
// right marks the luminance.
class TZKTLumBar : public vcl::TCustomControl {
 public:
  explicit TZKTLumBar(vcl::TComponent* owner);

  void SetHls(const TZKTHls& hls);
  int LumAt(int y) const;
  vcl::TRect BarRect() const;

  std::function<void(int lum)> OnPick;

 protected:
  void Paint() override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  // Up and down step the luminance rather than move to another control.
  void Dispatch(vcl::TMessage& message) override;
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;

 private:
  void Pick(int lum);

  TZKTHls hls_;
};

// A caption, or with a colour a sample of it in a sunken frame; clicking a sample fires
// OnClick.
class TZKTColorDlgStatic : public vcl::TCustomControl {
 public:
  explicit TZKTColorDlgStatic(vcl::TComponent* owner);

  void SetSample(vcl::TColor color);
  vcl::TColor Sample() const { return sample_; }

 protected:
  void Paint() override;

 private:
  vcl::TColor sample_ = vcl::clNone;
};

}  // namespace zkt
