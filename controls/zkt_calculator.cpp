/*
 * A calculator panel that turns key clicks and typed characters into operation codes for engine_,
 * whose Show, Work and Calculated callbacks write the display label and fire OnWork and OnCalc.
 * The keys are made lazily by MakeKeys: when the window is created, when it is resized with a
 * handle, or when KeyButton or ManualBtnChange needs them. GetChange pushes the display settings
 * onto the label and the key font, style and theme onto every key already made, so keys made later
 * take the same values in MakeKeys.
 */
#include "controls/zkt_calculator.h"

#include "controls/zkt_embedded_object.h"
#include "controls/zkt_speed_button.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_effects.h"
#include "core/zkt_fill.h"
#include "core/zkt_glyph_layout.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/font.h"
#include "platform/os/format_settings.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTCustomCalculator, TZKTCustomPanelFill)
VCL_IMPLEMENT_CLASS(TZKTCalculator, TZKTCustomCalculator)

VCL_PUBLISH(TZKTCalculator, p) {
  using P = TZKTCalculator;
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Object(u"BackFX", &P::BackFX);
  p.Object(u"Bevel", &P::Bevel);
  p.Object(u"BtnFont", &P::BtnFont);
  p.Enum(u"ButtonStyle", &P::ButtonStyle, &P::SetButtonStyle).Default(ubsWin40);
  // Color is written to the form file only when IsColorStored answers true.
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace).Stored(&P::IsColorStored);
  p.Int(u"Decimals", &P::Decimals, &P::SetDecimals).Default(1);
  p.Object(u"DisplaySettings", &P::DisplaySettings);
  p.Enum(u"EditType", &P::EditType, &P::SetEditType).Default(ntFloat);
  p.Object(u"FillObject", &P::FillObject);
  p.Int(u"Precision", &P::Precision, &P::SetPrecision).Default(15);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmNone);
  p.Bool(u"ThemeGlobalMode", &P::ThemeGlobalMode, &P::SetThemeGlobalMode).Default(false);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Float(u"Value", &P::Value, &P::SetValue).Default(0.0);
  p.Event<TZKTCalcWorkEvent>(u"OnWork", &P::OnWork);
  p.Event<vcl::TNotifyEvent>(u"OnCalc", &P::OnCalc);
  p.Event<TZKTManualBtnSetupEvent>(u"OnManualBtnSetup", &P::OnManualBtnSetup);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &P::OnMouseExit);
}

// The engine callbacks reach label_, which is set only in the body below.
TZKTCustomCalculator::TZKTCustomCalculator(vcl::TComponent* owner)
    : TZKTCustomPanelFill(owner),
      engine_({.Show = [this](const String& text) { label_->SetCaption(text); },
               .Work = [this](const String& line) { return FireEvent(OnWork, this, line); },
               .Calculated = [this] { return FireEvent(OnCalc, this); }}),
      display_set_(std::make_unique<TZKTEmbeddedObject>(this)),
      btn_font_(std::make_unique<vcl::TFont>()) {
  // The panel paints its whole area, takes no child controls and draws no background of its
  // parent.
  SetControlStyle(
      ControlStyle() + vcl::TControlStyle{vcl::csOpaque} -
      vcl::TControlStyle{vcl::csAcceptsControls, vcl::csSetCaption, vcl::csParentBackground});
  SetThemeMode(ttmNone);
  Bevel()->SetMode(bmStandard);
  SetTabStop(false);
  SetBounds(Left(), Top(), 126, 216);
  label_ = new TZKTCalcDisplay(this);
  label_->SetParent(this);
  label_->SetAutoSize(false);
  label_->SetAlignment(agTopRight);
  label_->SetBounds(8, 6, 110, 20);
  label_->SetCaption(u"0");
  display_set_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
  btn_font_->OnChange = [this](vcl::TObject* sender) { GetChange(sender); };
  // A calculator made at run time looks like one read from a form file.
  GetChange(display_set_.get());
}

// The change handlers are cleared first, so freeing the font, the display settings or the keys
// cannot call back into GetChange or KeyClick on a calculator being destroyed.
TZKTCustomCalculator::~TZKTCustomCalculator() {
  display_set_->SetOnChange(nullptr);
  btn_font_->OnChange = nullptr;
  delete label_;
  for (TZKTSpeedButton*& key : keys_) {
    if (!key) continue;
    key->OnClick = nullptr;
    delete key;
    key = nullptr;
  }
}

// Each slot of keys_ is filled at most once: a made key is skipped, so repeated calls add only the
// keys still missing.
void TZKTCustomCalculator::MakeKeys(std::optional<vcl::TRect> shown) {
  const char16_t separator = vcl::FormatSettings().DecimalSeparator;
  const auto keys = CalculatorKeys();
  // The keys are placed by hand: the panel lines its children up once, after the last key.
  DisableAlign();
  for (size_t i = 0; i < keys.size(); ++i) {
    const TZKTCalcKeyBounds bounds = CalculatorKeyBounds(keys[i]);
    const vcl::TRect place = vcl::Bounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    // With a shown rectangle, a key whose bounds lie wholly outside it stays unmade; a calculator
    // whose client area holds only the display line makes no key.
    if (keys_[i] || (shown && vcl::IntersectRect(place, *shown).IsEmpty())) continue;
    auto* key = new TZKTSpeedButton(this);
    key->SetParent(this);
    key->SetBoundsRect(place);
    key->SetTag(keys[i].Code);
    key->SetCaption(CalculatorKeyCaption(keys[i], separator));
    key->SetFont(btn_font_.get());
    key->SetButtonStyle(CalculatorKeyStyle(btn_style_));
    key->SetThemeMode(ThemeMode());
    key->OnClick = [this](vcl::TObject* sender) { KeyClick(sender); };
    keys_[i] = key;
    // KeyMade runs after the key is fully set up, so a subclass's changes override the defaults
    // above.
    KeyMade(*key);
  }
  EnableAlign();
}

// Made before the window, the keys ask for no painting of their own: the new window is painted
// whole.
void TZKTCustomCalculator::CreateWnd() {
  // The keys are made before the inherited window creation.
  MakeKeys(ClientRect());
  TZKTCustomPanelFill::CreateWnd();
}

void TZKTCustomCalculator::Resize() {
  // When the inherited Resize leaves the calculator gone, nothing more is touched.
  if (!Survives([this] { TZKTCustomPanelFill::Resize(); })) return;
  // Without a handle, the keys wait for CreateWnd.
  if (HandleAllocated()) MakeKeys(ClientRect());
}

// Making the keys on request changes nothing the caller sees but the keys now being there.
TZKTSpeedButton* TZKTCustomCalculator::KeyButton(int code) const {
  // Called with no rectangle, MakeKeys fills every slot, so the loop below needs no null check.
  const_cast<TZKTCustomCalculator*>(this)->MakeKeys();
  for (TZKTSpeedButton* key : keys_)
    if (key->Tag() == code) return key;
  return nullptr;
}

// A click on a key is a click on the calculator: it takes the focus, so typing goes on there.
void TZKTCustomCalculator::KeyClick(vcl::TObject* sender) {
  // The tag is the operation code that MakeKeys set on the key.
  const auto code = static_cast<int>(static_cast<vcl::TComponent*>(sender)->Tag());
  // A calculator that cannot take the focus still processes the key; only one freed while focusing
  // stops here.
  if (!Focused() && CanFocus() && !Survives([this] { SetFocus(); })) return;
  engine_.ProcessKey(code);
}

void TZKTCustomCalculator::DoKey(char16_t key) {
  // The character goes through KeyPress, so the inherited key handling may change or cancel it
  // before it is read.
  KeyPress(key);
}

void TZKTCustomCalculator::KeyPress(char16_t& key) {
  if (!Survives([&] { TZKTCustomPanelFill::KeyPress(key); })) return;
  // A character with no operation code is ignored.
  if (const auto code = CalculatorCodeForChar(key, vcl::FormatSettings().DecimalSeparator))
    engine_.ProcessKey(*code);
}

void TZKTCustomCalculator::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x,
                                     int y) {
  if (!Survives([&] { TZKTCustomPanelFill::MouseDown(button, shift, x, y); })) return;
  if (CanFocus()) SetFocus();
}

void TZKTCustomCalculator::ManualBtnChange() {
  if (!OnManualBtnSetup) return;
  // Every key must exist before the handler restyles them.
  MakeKeys();
  for (TZKTSpeedButton* key : keys_) {
    vcl::TFont font;
    font.Assign(key->Font());
    TZKTFxCaption fontFX;
    fontFX.Assign(key->FontFX());
    TZKTButtonLayout layout;
    layout.Assign(key->ButtonLayout());
    vcl::TBitmap glyph;
    glyph.Assign(key->GlyphBitmap());
    String caption = key->Caption();
    vcl::TColor color = key->Color();
    // When FireEvent answers false, the loop stops before this key or any later one is changed.
    if (!FireEvent(OnManualBtnSetup, this, &font, &fontFX, &layout, &glyph, caption, color)) return;
    key->SetFont(&font);
    key->SetFontFX(&fontFX);
    key->SetButtonLayout(&layout);
    key->SetGlyphBitmap(&glyph);
    key->SetCaption(caption);
    key->SetColor(color);
  }
}

void TZKTCustomCalculator::SetButtonStyle(TZKTUserButtonStyle value) {
  // Keys not made yet take this style when MakeKeys creates them.
  btn_style_ = value;
  for (TZKTSpeedButton* key : keys_)
    if (key) key->SetButtonStyle(CalculatorKeyStyle(value));
}

void TZKTCustomCalculator::SetDisplaySettings(const TZKTEmbeddedObject* value) {
  display_set_->Assign(value);
}

void TZKTCustomCalculator::SetBtnFont(const vcl::TFont* value) {
  btn_font_->Assign(value);
  GetChange(btn_font_.get());
}

void TZKTCustomCalculator::SetValue(long double value) {
  // An unchanged value is not shown again.
  if (value == engine_.Value()) return;
  engine_.ShowValue(value);
}

void TZKTCustomCalculator::GetChange(vcl::TObject* sender) {
  // Only a change from the display settings touches the label; key settings are reapplied on every
  // change.
  if (sender == display_set_.get()) {
    label_->Bevel()->Assign(display_set_->Bevel());
    label_->SetColor(display_set_->Color());
    label_->SetTransparent(display_set_->Transparent());
    label_->SetDisplayFont(display_set_->Font());
  }
  for (TZKTSpeedButton* key : keys_) {
    if (!key) continue;
    key->SetFont(btn_font_.get());
    key->SetButtonStyle(CalculatorKeyStyle(btn_style_));
    key->SetThemeMode(ThemeMode());
  }
  TZKTCustomPanelFill::GetChange(sender);
}

void TZKTCustomCalculator::DoThemeChanged() {
  for (TZKTSpeedButton* key : keys_)
    if (key) key->SetThemeMode(ThemeMode());
  TZKTCustomPanelFill::DoThemeChanged();
}

void TZKTCustomCalculator::DefineProperties(vcl::TFiler& filer) {
  TZKTCustomPanelFill::DefineProperties(filer);
  // BtnStyle is only read: the older stored style sets both the key style and the theme switch.
  DefineReadOnlyButtonStyleProperty(filer, u"BtnStyle", [this](TZKTStoredButtonStyle stored) {
    SetButtonStyle(stored.Style);
    SetCtlXP(stored.PlatformTheme);
    DoThemeChanged();
  });
}

void TZKTCustomCalculator::Loaded() {
  TZKTCustomPanelFill::Loaded();
  GetChange(display_set_.get());
  // Showing the value again after loading applies the loaded Decimals, Precision and EditType,
  // whatever order they were read in.
  engine_.ShowValue(engine_.Value());
}

}  // namespace zkt
