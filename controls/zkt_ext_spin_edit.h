#pragma once
// TZKTExtSpinEdit: a number edit with an up and a down arrow at its right edge. The arrows,
// Up and Down, Page Up and Page Down, the wheel and Ctrl+Home and Ctrl+End step the value,
// each step one OnChange; an arrow or a key held repeats, faster in value with Accelerate. A
// typed value is taken as it reads and brought inside MinValue and MaxValue when the focus
// leaves; a text that reads as no number goes back to the value then, through OnError.

#include <memory>

#include "controls/zkt_custom_edit.h"
#include "controls/zkt_mask_edit.h"
#include "controls/zkt_spin_value.h"

namespace zkt {

class TZKTSpinButton;
class TZKTTimer;

class TZKTExtSpinEdit : public TZKTCustomEdit {
  VCL_DECLARE_CLASS(TZKTExtSpinEdit)

  explicit TZKTExtSpinEdit(vcl::TComponent* owner);
  ~TZKTExtSpinEdit() override;

  // Set from code, the value is brought inside the bounds at once.
  double Value() const { return value_; }
  void SetValue(double value);
  // MinValue equal to MaxValue leaves the value free.
  double MinValue() const { return min_value_; }
  void SetMinValue(double value);
  double MaxValue() const { return max_value_; }
  void SetMaxValue(double value);
  double Increment() const { return increment_; }
  void SetIncrement(double value);
  double PageIncrement() const { return page_increment_; }
  void SetPageIncrement(double value);
  // Digits after the point of a vtFloat value (0 to 15).
  int Decimals() const { return decimals_; }
  void SetDecimals(int value);
  TZKTSpinValueType ValueType() const { return value_type_; }
  void SetValueType(TZKTSpinValueType value);
  // A step past one bound comes in at the other.
  bool Wrap() const { return wrap_; }
  void SetWrap(bool value) { wrap_ = value; }
  // A held arrow or key takes larger steps the longer it is held.
  bool Accelerate() const { return accelerate_; }
  void SetAccelerate(bool value) { accelerate_ = value; }

  // Moves the value by amount (negative: down) from the typed value when it reads. A step that
  // would pass a bound stops there; with Wrap, a step from the bound itself comes in at the
  // other one.
  // False when OnChange freed the edit.
  bool Step(double amount);
  TZKTSpinButton* UpButton() const { return up_; }
  TZKTSpinButton* DownButton() const { return down_; }

  TZKTMaskErrorEvent OnError;

  void Dispatch(vcl::TMessage& message) override;

 protected:
  bool CanInsertText(const String& value) override;
  void CreateWnd() override;
  void UpdateRects() override;
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
  void KeyUp(uint16_t& key, vcl::TShiftState shift) override;
  void DoExit() override;
  bool DoMouseWheel(vcl::TShiftState shift, int wheelDelta, vcl::TPoint mousePos) override;
  void Loaded() override;

 private:
  bool Bounded() const { return max_value_ > min_value_; }
  double Clamped(double value) const;
  // The typed value when it reads, else the last value.
  double Current() const;
  // Shows the value's text; false when OnChange freed the edit.
  bool ShowValue();
  // One step of a hold in direction (+1, -1): larger the longer it lasts with Accelerate.
  bool HoldStep(int direction);
  void StartKeyHold(uint16_t key);
  void StopKeyHold();
  void PlaceButtons();

  double value_ = 0;
  double min_value_ = 0;
  double max_value_ = 100;
  double increment_ = 1;
  double page_increment_ = 10;
  int decimals_ = 2;
  TZKTSpinValueType value_type_ = vtInteger;
  bool wrap_ = false;
  bool accelerate_ = true;
  TZKTSpinButton* up_ = nullptr;
  TZKTSpinButton* down_ = nullptr;
  // Steps taken by the current hold, the press included.
  int hold_steps_ = 0;
  uint16_t held_key_ = 0;
  std::unique_ptr<TZKTTimer> key_timer_;
};

}  // namespace zkt
