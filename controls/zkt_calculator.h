#pragma once
// A pocket calculator as a panel: a display line over a pad of 38 speed buttons. It evaluates
// what is keyed in with precedence and parentheses, offers scientific functions and a memory
// register, tells each step as a line of a paper tape (OnWork) and each finished calculation
// (OnCalc). The keyboard works too: digits, the locale's decimal separator, + - * / ^ ( ) % !,
// "q" for the square, Enter or "=", Backspace.
// The keys are made, owned by the calculator, the first time its window shows them or one of them
// is asked for: a calculator sized to its display line alone never makes them, one that shows the
// top of the pad makes the keys there, and what was set before (key style, font, theme, the key
// setup) holds for the keys when they are made.

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "controls/zkt_calculator_display.h"
#include "controls/zkt_calculator_engine.h"
#include "controls/zkt_calculator_keys.h"
#include "controls/zkt_calculator_text.h"
#include "controls/zkt_custom_panel_fill.h"
#include "core/zkt_button_styles.h"

namespace vcl {
class TBitmap;
class TFont;
}  // namespace vcl

namespace zkt {

class TZKTButtonLayout;
class TZKTEmbeddedObject;
class TZKTFxCaption;
class TZKTSpeedButton;

using TZKTCalcWorkEvent = std::function<void(vcl::TObject* sender, const String& repLine)>;
// Hands copies of a key's look to the handler; what it leaves in them becomes the key's look.
using TZKTManualBtnSetupEvent = std::function<void(
    vcl::TObject* sender, vcl::TFont* aFont, TZKTFxCaption* aFontFX, TZKTButtonLayout* aBtnLayout,
    vcl::TBitmap* aGlyph, String& aCaption, vcl::TColor& aColor)>;

class TZKTCustomCalculator : public TZKTCustomPanelFill {
  VCL_DECLARE_CLASS(TZKTCustomCalculator)

  explicit TZKTCustomCalculator(vcl::TComponent* owner);
  ~TZKTCustomCalculator() override;

  // Feeds one character through the key handling as if typed (OnKeyPress first).
  void DoKey(char16_t key);
  // Lets OnManualBtnSetup restyle every key in turn; nothing happens without the handler.
  void ManualBtnChange();

  // The face style of every key; keys in ubsCombo take the integrated face (see
  // CalculatorKeyStyle).
  TZKTUserButtonStyle ButtonStyle() const { return btn_style_; }
  void SetButtonStyle(TZKTUserButtonStyle value);
  // The display's format; each is used from the next number shown.
  int Decimals() const { return engine_.Format().Decimals; }
  void SetDecimals(int value) { engine_.Format().Decimals = value; }
  int Precision() const { return engine_.Format().Precision; }
  void SetPrecision(int value) { engine_.Format().Precision = value; }
  TZKTNumberType EditType() const { return engine_.Format().EditType; }
  void SetEditType(TZKTNumberType value) { engine_.Format().EditType = value; }
  // The display line's look; assigned by copy.
  TZKTEmbeddedObject* DisplaySettings() const { return display_set_.get(); }
  void SetDisplaySettings(const TZKTEmbeddedObject* value);
  // The font of every key; assigned by copy.
  vcl::TFont* BtnFont() const { return btn_font_.get(); }
  void SetBtnFont(const vcl::TFont* value);
  // The last value shown; a fault leaves it as it was. Setting a different value shows it.
  long double Value() const { return engine_.Value(); }
  void SetValue(long double value);
  // The memory register.
  long double StoredValue() const { return engine_.Memory(); }
  // The older switch between platform theming and none.
  bool CtlXP() const { return ThemeMode() == ttmPlatform; }
  void SetCtlXP(bool value) { SetThemeMode(value ? ttmPlatform : ttmNone); }

  // The key of an operation code, or nullptr (13, 15 and codes above 39 have none); makes the
  // keys when they are not made yet.
  TZKTSpeedButton* KeyButton(int code) const;
  TZKTCalcDisplay* DisplayLabel() const { return label_; }
  const TZKTCalculatorEngine& Engine() const { return engine_; }

  void GetChange(vcl::TObject* sender) override;
  void DoThemeChanged() override;
  bool GetEmpty() const override { return false; }
  void DefineProperties(vcl::TFiler& filer) override;

  TZKTCalcWorkEvent OnWork;
  vcl::TNotifyEvent OnCalc;
  TZKTManualBtnSetupEvent OnManualBtnSetup;

 protected:
  void Loaded() override;
  void CreateWnd() override;
  void Resize() override;
  void KeyPress(char16_t& key) override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  // Called for each key as it is made, set up and placed; a calculator that wants its keys
  // otherwise changes them here.
  virtual void KeyMade(TZKTSpeedButton&) {}

 private:
  // Makes the keys not made yet that meet the shown part of the client area, or all of them.
  void MakeKeys(std::optional<vcl::TRect> shown = std::nullopt);
  void KeyClick(vcl::TObject* sender);

  TZKTCalculatorEngine engine_;
  std::array<TZKTSpeedButton*, kCalcKeyCount> keys_{};
  TZKTCalcDisplay* label_ = nullptr;
  std::unique_ptr<TZKTEmbeddedObject> display_set_;
  std::unique_ptr<vcl::TFont> btn_font_;
  TZKTUserButtonStyle btn_style_ = ubsWin40;
};

class TZKTCalculator : public TZKTCustomCalculator {
  VCL_DECLARE_CLASS(TZKTCalculator)

  explicit TZKTCalculator(vcl::TComponent* owner) : TZKTCustomCalculator(owner) {}
};

}  // namespace zkt
