#pragma once
// TZKTTrackBarComboBox: a list-style combo whose drop-down is the pack's track bar. The closed
// combo shows Position written through DisplayFormat. The track bar opens on the position;
// while it is dragged or stepped the shown text follows it, a release in it or Enter takes its
// position and closes, Escape leaves the position as it was. On the closed combo the arrows,
// the page keys, Home and End step the position as on the track bar itself.

#include "controls/zkt_custom_combo_box.h"

namespace zkt {

class TZKTCustomTrackBar;

class TZKTTrackBarComboBox : public TZKTCustomComboBox {
  VCL_DECLARE_CLASS(TZKTTrackBarComboBox)

  explicit TZKTTrackBarComboBox(vcl::TComponent* owner);

  // Clamped to Min .. Max.
  int Position() const { return position_; }
  void SetPosition(int value);
  // A bound that crosses the other takes it along; the position moves inside.
  int Min() const { return min_; }
  void SetMin(int value);
  int Max() const { return max_; }
  void SetMax(int value);
  // The shown text: "%d" stands for the number and "%%" for a percent sign; everything else
  // shows as written ("%d %%" shows "40 %"). Empty shows the number alone.
  const String& DisplayFormat() const { return display_format_; }
  void SetDisplayFormat(const String& value);
  // A position written through DisplayFormat.
  String FormatPosition(int position) const;
  // What the combo shows now: while the track bar shows, its position.
  String DisplayText() const;

  // The track bar that drops, for its looks (ticks, thumb, track) and steps (LineSize,
  // PageSize).
  TZKTCustomTrackBar* TrackBar() const { return track_bar_; }

  void Dispatch(vcl::TMessage& message) override;

 protected:
  vcl::TControl* DropContent() const override;
  vcl::TSize DropContentSize() override;
  void PrepareDropContent() override;
  bool DropContentKey(uint16_t key, vcl::TShiftState shift) override;
  bool DropContentChar(char16_t key) override;
  bool AcceptDropContent() override;
  void DrawShownLine(vcl::TCanvas& canvas, const vcl::TRect& rect) override;
  void KeyPress(char16_t& key) override;

 private:
  // Shows the position's text; false when OnChange freed the combo.
  bool ShowPosition();
  // A closed combo's step key; false when it is none.
  bool StepKey(uint16_t key);

  int position_ = 0;
  int min_ = 0;
  int max_ = 100;
  String display_format_ = u"%d";
  TZKTCustomTrackBar* track_bar_ = nullptr;
};

}  // namespace zkt
