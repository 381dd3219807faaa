#pragma once
// The slider engine: a thumb moves along a track between MinValue and MaxValue, dragged, paged
// by a held press beside it, stepped by keys and the wheel, with tick marks on one side or
// both. The thumb is a two-cell picture (normal, pressed) drawn here in the classic look, taken
// from the theme, or given as a bitmap or an image-list picture.

#include <functional>
#include <memory>

#include "controls/zkt_custom_panel.h"
#include "core/zkt_bevel_types.h"
#include "platform/base/enum_info.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/scroll_bar.h"

namespace zkt {

class TZKTFillObject;
class TZKTTimer;

enum TZKTOrientation { toHorizontal, toVertical };
VCL_ENUM_IDENTS(TZKTOrientation, toHorizontal, toVertical)
enum TZKTThumbStyle { tsStandard, tsFlat, tsCustom };
VCL_ENUM_IDENTS(TZKTThumbStyle, tsStandard, tsFlat, tsCustom)
enum TZKTTickStyle { tsAuto, tsOwnerDraw, tsNone };
VCL_ENUM_IDENTS(TZKTTickStyle, tsAuto, tsOwnerDraw, tsNone)
enum TZKTTickMarks { tmBoth, tmBottomRight, tmTopLeft };
VCL_ENUM_IDENTS(TZKTTickMarks, tmBoth, tmBottomRight, tmTopLeft)
enum TZKTTrackBarFocusStyle { tbFocus, tbInvisibleFocus, tbNoFocus };
VCL_ENUM_IDENTS(TZKTTrackBarFocusStyle, tbFocus, tbInvisibleFocus, tbNoFocus)

// Draws one tick: the value and the start point of its line.
using TZKTDrawTickEvent = std::function<void(vcl::TObject* sender, vcl::TCanvas& canvas, int value,
                                             const vcl::TPoint& pos)>;

class TZKTCustomTrackBar : public TZKTCustomPanel {
  VCL_DECLARE_CLASS(TZKTCustomTrackBar)

  explicit TZKTCustomTrackBar(vcl::TComponent* owner);
  ~TZKTCustomTrackBar() override;

  void Assign(const vcl::TPersistent* source) override;
  // Sets both limits and puts Position at the lower one, without events or repaint; a lower
  // limit above the upper one raises the upper one to it.
  void SetRange(int minValue, int maxValue);

  int MinValue() const { return min_; }
  void SetMinValue(int value);
  int MaxValue() const { return max_; }
  void SetMaxValue(int value);
  int Position() const { return position_; }
  void SetPosition(int value);
  int LineSize() const { return line_size_; }
  void SetLineSize(int value) { line_size_ = value; }
  int PageSize() const { return page_size_; }
  void SetPageSize(int value) { page_size_ = value; }
  TZKTOrientation Orientation() const { return orientation_; }
  void SetOrientation(TZKTOrientation value);
  int Margin() const { return margin_; }
  void SetMargin(int value);
  int TrackWidth() const { return track_width_; }
  void SetTrackWidth(int value);
  TZKTBorderStyle TrackBorderStyle() const { return track_border_style_; }
  void SetTrackBorderStyle(TZKTBorderStyle value);
  int TrackBorder() const { return track_border_; }
  void SetTrackBorder(int value);
  vcl::TColor TrackColor() const { return track_color_; }
  void SetTrackColor(vcl::TColor value);
  TZKTFillObject* TrackFillObject() const { return track_fill_.get(); }
  void SetTrackFillObject(const TZKTFillObject* value);
  bool TrackTransparent() const { return track_transparent_; }
  void SetTrackTransparent(bool value);
  TZKTThumbStyle ThumbStyle() const { return thumb_style_; }
  void SetThumbStyle(TZKTThumbStyle value);
  vcl::TColor ThumbColor() const { return thumb_color_; }
  void SetThumbColor(vcl::TColor value);
  vcl::TBitmap* Thumb() const { return thumb_.get(); }
  void SetThumb(const vcl::TBitmap* value);
  bool IsThumbStored() const;
  TZKTTickStyle TickStyle() const { return tick_style_; }
  void SetTickStyle(TZKTTickStyle value);
  TZKTTickMarks TickMarks() const { return tick_marks_; }
  void SetTickMarks(TZKTTickMarks value);
  int TickLength() const { return tick_length_; }
  void SetTickLength(int value);
  int TickGap() const { return tick_gap_; }
  void SetTickGap(int value);
  vcl::TColor TickColor() const { return tick_color_; }
  void SetTickColor(vcl::TColor value);
  TZKTTrackBarFocusStyle FocusStyle() const { return focus_style_; }
  void SetFocusStyle(TZKTTrackBarFocusStyle value) { focus_style_ = value; }
  bool UseFocusColor() const { return use_focus_color_; }
  void SetUseFocusColor(bool value);
  vcl::TColor FocusColor() const { return focus_color_; }
  void SetFocusColor(vcl::TColor value);
  bool UseGlobalTimer() const { return use_global_timer_; }
  void SetUseGlobalTimer(bool value);

  // Geometry of the last paint (and of the current settings after ComputeGeometry).
  void ComputeGeometry();
  vcl::TRect ContentRect() const { return c_rect_; }
  vcl::TRect TrackRect() const { return track_rect_; }
  vcl::TRect ThumbRect() const { return b_rect_; }
  vcl::TRect ThumbRectFor(int value) const;
  int ThumbWidth() const { return thumb_width_; }
  int ThumbHeight() const { return thumb_height_; }
  // The two-cell picture in use.
  const vcl::TBitmap& ThumbMaster() const { return thumb_master_; }
  // The values that get a tick, in order.
  std::vector<int> TickValues() const;
  // The value under a client point while dragging, before OnTrack.
  int ValueAt(int x, int y) const;
  bool Sliding() const { return sliding_; }
  bool Paging() const { return timer_ != nullptr; }
  // Builds the thumb picture again from the current settings.
  void BuildThumb();

  void GetChange(vcl::TObject* sender) override;
  bool isTransparentSet() override;
  void Dispatch(vcl::TMessage& message) override;

  vcl::TNotifyEvent OnChange;
  vcl::TScrollEvent OnTrack;
  TZKTDrawTickEvent OnDrawTick;
  vcl::TNotifyEvent OnDrawFrame;

 protected:
  void Paint() override;
  void Loaded() override;
  void BoundsChanged(bool sized) override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  bool DoMouseWheel(vcl::TShiftState shift, int wheelDelta, vcl::TPoint mousePos) override;
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
  void DoEnter() override;
  void DoExit() override;

 private:
  // Calls OnTrack; false when the handler freed the control.
  bool Track(vcl::TScrollCode code, int& value);
  // One page step in the current direction; with fireTrack, OnTrack hears of it.
  bool PageStep(bool fireTrack);
  // Whether the thumb has not yet passed the mouse in the paging direction.
  bool ThumbBeforeMouse() const;
  void CancelMouse();
  void DrawThumbCell(vcl::TCanvas& canvas, int cell, const vcl::TRect& cellRect);
  void DrawTicks(vcl::TCanvas& canvas);
  // The track width the content can hold.
  int EffectiveTrackWidth() const;
  int Clamp(int64_t value) const;
  void Changed();

  int max_ = 10;
  int min_ = 0;
  int line_size_ = 1;
  int page_size_ = 2;
  int position_ = 0;
  int tick_length_ = 6;
  int margin_ = 1;
  std::unique_ptr<TZKTTimer> timer_;
  TZKTTickStyle tick_style_ = tsAuto;
  TZKTTickMarks tick_marks_ = tmBottomRight;
  int tick_gap_ = -1;
  vcl::TColor focus_color_ = vcl::clGray;
  vcl::TColor tick_color_ = vcl::clBlack;
  bool track_transparent_ = false;
  bool use_focus_color_ = false;
  int direction_ = 0;  // 1: pages down, 2: pages up
  TZKTTrackBarFocusStyle focus_style_ = tbFocus;
  TZKTBorderStyle track_border_style_ = lsLoweredExt;
  int track_border_ = 0;
  vcl::TColor track_color_ = vcl::clWhite;
  vcl::TColor thumb_color_ = vcl::clBtnFace;
  int track_width_ = 10;
  vcl::TRect track_rect_;
  vcl::TRect b_rect_;
  vcl::TRect c_rect_;
  TZKTThumbStyle thumb_style_ = tsStandard;
  std::unique_ptr<vcl::TBitmap> thumb_;
  vcl::TBitmap thumb_master_;
  std::unique_ptr<TZKTFillObject> track_fill_;
  TZKTOrientation orientation_ = toHorizontal;
  vcl::TPoint mouse_pos_;
  bool sliding_ = false;
  int thumb_height_ = 0;
  int thumb_width_ = 0;
  int fh_ = 0;
  int fmyw_ = 0;
  int fmyh_ = 0;
  bool use_global_timer_ = false;
  int built_track_width_ = -1;
};

}  // namespace zkt
