#pragma once
// Progress meters without a window. A meter shows a percentage (0 to 100) that can also be set
// on a user scale from MinValue to MaxValue, optionally with the percentage or the caption
// written across the bar in two colours. TZKTProgress draws a one-colour bar, a row of small
// blocks (coloured by an event if wanted), an owner-drawn bar or the themed bar;
// TZKTProgressFill paints its filled part with a fill object.

#include <cstdint>
#include <functional>
#include <memory>

#include "controls/zkt_graphic_control.h"
#include "core/zkt_bevel.h"
#include "core/zkt_object.h"
#include "platform/ui/header_control.h"

namespace vcl {
class TCanvas;
}

namespace zkt {

class TZKT3DCaption;
class TZKTFillObject;

enum TZKTMeterDirection { mdHorizontal, mdVertical, mdHorizontalReverse, mdVerticalReverse };
VCL_ENUM_IDENTS(TZKTMeterDirection, mdHorizontal, mdVertical, mdHorizontalReverse,
                mdVerticalReverse)
enum TZKTMeterTextOptions { toNoText, toCaption, toPercent };
VCL_ENUM_IDENTS(TZKTMeterTextOptions, toNoText, toCaption, toPercent)
enum TZKTProgressStyle { pgBar, pgSmallBar, pgSmallBarColor, pgOwnerDraw, pgXPBar };
VCL_ENUM_IDENTS(TZKTProgressStyle, pgBar, pgSmallBar, pgSmallBarColor, pgOwnerDraw, pgXPBar)

// num / den rounded to the nearest integer, halves to the even one (den > 0).
int64_t RoundDivEven(int64_t num, int64_t den);

// A meter's bevel: lowered unless told otherwise.
class TZKTBaseMeterBevel : public TZKTBevel {
  VCL_DECLARE_CLASS(TZKTBaseMeterBevel)
  explicit TZKTBaseMeterBevel(vcl::TPersistent* owner);
};

class TZKTBaseMeter : public TZKTGraphicControl {
  VCL_DECLARE_CLASS(TZKTBaseMeter)
  explicit TZKTBaseMeter(vcl::TComponent* owner);
  ~TZKTBaseMeter() override;

  int Position() const { return percent_; }
  // Negative values count as 0, values above 100 as 100.
  void SetPosition(int value);
  int UserValue() const { return user_value_; }
  // Clamped into MinValue..MaxValue.
  void SetUserValue(int value);
  int MinValue() const { return min_value_; }
  // Setting a limit to the other limit's value is ignored; otherwise the two limits are the
  // smaller and the larger of the new value and the other limit. Read from a form file, both
  // limits take effect together when loading ends.
  void SetMinValue(int value);
  int MaxValue() const { return max_value_; }
  void SetMaxValue(int value);
  int Step() const { return step_; }
  void SetStep(int value);
  // The smallest change of the percentage drawn at once; 0 counts as 1.
  uint8_t Delta() const { return delta_; }
  void SetDelta(uint8_t value) { delta_ = value; }
  TZKTMeterDirection Direction() const { return direction_; }
  void SetDirection(TZKTMeterDirection value);
  TZKTMeterTextOptions OptionsText() const { return text_options_; }
  void SetOptionsText(TZKTMeterTextOptions value);
  vcl::TAlignment Alignment() const { return alignment_; }
  void SetAlignment(vcl::TAlignment value);
  bool UseFontColor() const { return use_font_color_; }
  void SetUseFontColor(bool value);
  TZKT3DCaption* Font3D() const { return font3d_.get(); }
  void SetFont3D(const TZKT3DCaption* value);

  // Raise or lower Position, clamped to 0..100; 0 does nothing.
  void Add(int value);
  void Sub(int value);
  void StepAdd() { Add(step_); }
  void StepSub() { Sub(step_); }
  // min(extent, trunc(percent x 0.01 x extent)).
  static int GetExtend(int percent, int extent);

  // The percentage last drawn, -1 before the first drawing.
  int DrawnPosition() const { return old_value_; }

  void Loaded() override;
  void Dispatch(vcl::TMessage& message) override;
  // The themed frame and bar follow the theme whatever the meter's own theme mode.
  void DoThemeChanged() override { FullRepaint(); }

 protected:
  void Paint() override;
  // Draws the filled part, the unfilled part and the text into canvas; inner is what the
  // frame leaves. Returns false when the control was freed meanwhile (an event may free it).
  virtual bool PaintBar(vcl::TCanvas& canvas, const vcl::TRect& filled, const vcl::TRect& unfilled,
                        const vcl::TRect& inner, int percent) = 0;
  // Run before each full paint; true when it changed the size (the paint then ends).
  virtual bool FitSize() { return false; }
  // The text in two colours: barColor over the unfilled part, the control's colour over the
  // filled part (or the font colour once with UseFontColor).
  void PaintText(vcl::TCanvas& canvas, const vcl::TRect& filled, const vcl::TRect& unfilled,
                 const vcl::TRect& inner, vcl::TColor barColor);
  bool Vertical() const { return direction_ == mdVertical || direction_ == mdVerticalReverse; }
  bool PaintsThemedFrame() const;
  void FullRepaint();

 private:
  void ValueChanged();
  void DeriveUserValue();
  void DerivePosition();
  void SetLimit(int value, bool isMax);

  std::unique_ptr<TZKT3DCaption> font3d_;
  vcl::TAlignment alignment_ = vcl::taCenter;
  TZKTMeterDirection direction_ = mdHorizontal;
  int max_value_ = 100;
  int min_value_ = 0;
  int percent_ = 0;
  int old_value_ = -1;
  int step_ = 10;
  TZKTMeterTextOptions text_options_ = toNoText;
  bool use_font_color_ = false;
  int user_value_ = 0;
  uint8_t delta_ = 1;
  bool drawing_ = false;
  // Values read from a form file, applied together when loading ends.
  bool read_min_ = false, read_max_ = false, read_position_ = false, read_user_ = false;
  int loaded_min_ = 0, loaded_max_ = 0;
};

// The row of small blocks.
class TZKTSmallBar : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTSmallBar)
  explicit TZKTSmallBar(vcl::TPersistent* owner) : TZKTObject(owner) {}
  void Assign(const vcl::TPersistent* source) override;

  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool value) { Store(auto_size_, value); }
  uint8_t BarCount() const { return bar_count_; }
  void SetBarCount(uint8_t value) { Store(bar_count_, value); }
  // The count in use: 0 counts as 1.
  int Blocks() const { return bar_count_ == 0 ? 1 : bar_count_; }
  vcl::TColor BarColor() const { return bar_color_; }
  void SetBarColor(vcl::TColor value) { Store(bar_color_, value); }
  uint8_t HSpace() const { return h_space_; }
  void SetHSpace(uint8_t value) { Store(h_space_, value); }
  uint8_t VSpace() const { return v_space_; }
  void SetVSpace(uint8_t value) { Store(v_space_, value); }

  // The length of one block in a w x h inner rectangle (never negative).
  int GetBarExtend(TZKTMeterDirection direction, int w, int h) const;

 private:
  bool auto_size_ = true;
  uint8_t bar_count_ = 10;
  vcl::TColor bar_color_ = vcl::clNavy;
  uint8_t h_space_ = 3;
  uint8_t v_space_ = 3;
};

// Sender, canvas, the filled part, the unfilled part, the whole bar.
using TZKTProgressPaintEvent =
    std::function<void(vcl::TObject* sender, vcl::TCanvas& canvas, const vcl::TRect& dest,
                       const vcl::TRect& notDest, const vcl::TRect& rect)>;
// Sender, the block's number, its colour (the small bar's colour on the way in).
using TZKTProgressColorEvent =
    std::function<void(vcl::TObject* sender, uint8_t nr, vcl::TColor& color)>;

class TZKTCustomProgress : public TZKTBaseMeter {
  VCL_DECLARE_CLASS(TZKTCustomProgress)
  explicit TZKTCustomProgress(vcl::TComponent* owner);
  ~TZKTCustomProgress() override;

  vcl::TColor BarColor() const { return bar_color_; }
  void SetBarColor(vcl::TColor value);
  TZKTBorderStyle Bar3D() const { return bar3d_; }
  void SetBar3D(TZKTBorderStyle value);
  TZKTSmallBar* SmallBar() const { return small_bar_.get(); }
  void SetSmallBar(const TZKTSmallBar* value) { small_bar_->Assign(value); }
  TZKTProgressStyle Style() const { return style_; }
  // Choosing a small-bar style (not while loading) sets Delta to about half a block.
  void SetStyle(TZKTProgressStyle value);
  // The style drawn: the themed bar when the control paints themed; a chosen themed bar is
  // drawn as small blocks when the application does not use the themes.
  TZKTProgressStyle StyleInUse() const;

  TZKTProgressPaintEvent OnPaint;
  TZKTProgressColorEvent OnGetColor;

 protected:
  bool PaintBar(vcl::TCanvas& canvas, const vcl::TRect& filled, const vcl::TRect& unfilled,
                const vcl::TRect& inner, int percent) override;
  bool FitSize() override;

 private:
  bool PaintBlocks(vcl::TCanvas& canvas, const vcl::TRect& filled, const vcl::TRect& inner,
                   int percent, bool eventColors);

  vcl::TColor bar_color_ = vcl::clNavy;
  TZKTBorderStyle bar3d_ = lsNone;
  std::unique_ptr<TZKTSmallBar> small_bar_;
  TZKTProgressStyle style_ = pgSmallBar;
  // The size the auto size asked for last, so a size the layout refuses is not asked again.
  vcl::TSize asked_size_{-1, -1};
};

class TZKTProgress : public TZKTCustomProgress {
  VCL_DECLARE_CLASS(TZKTProgress)
  explicit TZKTProgress(vcl::TComponent* owner) : TZKTCustomProgress(owner) {}
};

class TZKTCustomProgressFill : public TZKTBaseMeter {
  VCL_DECLARE_CLASS(TZKTCustomProgressFill)
  explicit TZKTCustomProgressFill(vcl::TComponent* owner);
  ~TZKTCustomProgressFill() override;

  TZKTBorderStyle Bar3D() const { return bar3d_; }
  void SetBar3D(TZKTBorderStyle value);
  vcl::TColor BrushBackColor() const { return back_color_; }
  void SetBrushBackColor(vcl::TColor value);
  TZKTFillObject* FillObject() const { return fill_object_.get(); }
  void SetFillObject(const TZKTFillObject* value);

  void GetChange(vcl::TObject* sender) override;

 protected:
  bool PaintBar(vcl::TCanvas& canvas, const vcl::TRect& filled, const vcl::TRect& unfilled,
                const vcl::TRect& inner, int percent) override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  void LoadFillListBitmap();

  TZKTBorderStyle bar3d_ = lsNone;
  vcl::TColor back_color_ = vcl::clBtnFace;
  std::unique_ptr<TZKTFillObject> fill_object_;
};

class TZKTProgressFill : public TZKTCustomProgressFill {
  VCL_DECLARE_CLASS(TZKTProgressFill)
  explicit TZKTProgressFill(vcl::TComponent* owner) : TZKTCustomProgressFill(owner) {}
};

}  // namespace zkt
