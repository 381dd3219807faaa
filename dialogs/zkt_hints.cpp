/*
 * Implements the hint components: a base that can replace the application's tooltip window, and
 * plain, HTML, shaped and bevel-or-balloon variants, each making its own window class. UpdateHook
 * makes a component the tooltip source by installing a factory that calls its CreateTooltipWindow;
 * g_installed records the one component holding that role. ShowHint instead builds a window
 * through CreateCustomWindow, shows it for a time and deletes it. ReleaseAll, run by the
 * destructors, removes the factory, deletes the component's custom windows and detaches the
 * tooltip windows from it. VCL_PUBLISH blocks register the streamed properties and their defaults.
 */
#include "dialogs/zkt_hints.h"

#include <cstdlib>

#include "controls/zkt_theme_mode.h"
#include "core/zkt_application.h"
#include "core/zkt_delay.h"
#include "dialogs/zkt_hint_windows.h"
#include "platform/base/published.h"
#include "platform/ui/application.h"
#include "platform/ui/drop_shadow_setting.h"
#include "platform/ui/screen.h"
#include "platform/ui/win_control.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTBaseHint, TZKTCustomComponent)
VCL_IMPLEMENT_CLASS(TZKTHintBevel, TZKTBevel)
VCL_IMPLEMENT_CLASS(TZKTCustomHint, TZKTBaseHint)
VCL_IMPLEMENT_CLASS(TZKTCustomHTMLHint, TZKTCustomHint)
VCL_IMPLEMENT_CLASS(TZKTCustomShapeHint, TZKTCustomHTMLHint)
VCL_IMPLEMENT_CLASS(TZKTShapeHint, TZKTCustomShapeHint)
VCL_IMPLEMENT_CLASS(TZKTHint, TZKTCustomShapeHint)

namespace {
// Only one hint component at a time shows the application's tooltips.
TZKTBaseHint* g_installed = nullptr;
}  // namespace

// Built on the first call and never freed, so every component with UseScreenHintFont shares one
// font object; only its colour differs from a default TFont.
vcl::TFont& ScreenHintFont() {
  static vcl::TFont* const font = [] {
    auto* f = new vcl::TFont;
    f->SetColor(vcl::clInfoText);
    return f;
  }();
  return *font;
}

// ---- TZKTBaseHint

VCL_PUBLISH(TZKTBaseHint, p) {
  p.Str(u"About", &TZKTBaseHint::About, &TZKTBaseHint::SetAbout);
  p.Bool(u"Enabled", &TZKTBaseHint::Enabled, &TZKTBaseHint::SetEnabled).Default(true);
  p.Bool(u"HideAccelChar", &TZKTBaseHint::HideAccelChar, &TZKTBaseHint::SetHideAccelChar)
      .Default(true);
  // A negative MaxWidth stands for a fraction of the work area's width, worked out by
  // RealMaxWidth.
  p.Int(u"MaxWidth", &TZKTBaseHint::MaxWidth, &TZKTBaseHint::SetMaxWidth).Default(-4);
}

TZKTBaseHint::TZKTBaseHint(TComponent* owner) : TZKTCustomComponent(owner) {}

// Each derived destructor also calls ReleaseAll while its own part still exists; repeating it here
// does nothing, because the first call leaves installed_ false and windows_ empty.
TZKTBaseHint::~TZKTBaseHint() {
  ReleaseAll();
}

TZKTBaseHint* TZKTBaseHint::Installed() {
  return g_installed;
}

// Non-negative values, zero included, are returned as they are. A negative one divides the work
// area's width: a 1920 pixel area with -4 gives 480. Without a screen the result is 0.
int TZKTBaseHint::RealMaxWidth() const {
  if (max_width_ >= 0) return max_width_;
  const int area = vcl::Screen ? vcl::Screen->WorkAreaRect().Width() : 0;
  return area / std::abs(max_width_);
}

void TZKTBaseHint::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  UpdateHook();
}

// UpdateHook declines to install while csLoading is set; calling it after the base Loaded lets a
// streamed, enabled component install itself.
void TZKTBaseHint::Loaded() {
  TZKTCustomComponent::Loaded();
  UpdateHook();
}

// Installs or removes the tooltip factory so that it matches Enabled; a component being destroyed
// always wants it removed. Nothing happens when the state already matches, when AcceptsHook
// refuses, or when there is no application object. Installing, but not removing, also waits while
// loading or designing.
void TZKTBaseHint::UpdateHook() {
  const vcl::TComponentState state = ComponentState();
  const bool wanted = enabled_ && !state.Contains(vcl::csDestroying);
  if (wanted == installed_ || !AcceptsHook() || vcl::Application == nullptr) return;
  if (wanted && (state.Contains(vcl::csLoading) || state.Contains(vcl::csDesigning))) return;
  // The tooltip now showing was made by the old factory, so it is cancelled before the factory
  // changes.
  vcl::Application->CancelHint();
  if (wanted) {
    Install();
  } else {
    Uninstall();
  }
  // Switching the hints off and on makes the application build its tooltip anew.
  const bool showHint = vcl::Application->ShowHint();
  vcl::Application->SetShowHint(!showHint);
  vcl::Application->SetShowHint(showHint);
}

// Any other installed component is disabled first. Its Uninstall clears the factory
// unconditionally, so doing this afterwards would wipe out the factory set below. The lambda
// captures this, so the factory must be taken away (ReleaseAll does so) before the component is
// freed.
void TZKTBaseHint::Install() {
  if (g_installed != nullptr && g_installed != this) g_installed->SetEnabled(false);
  vcl::Application->SetHintWindowClass(
      [this](TComponent* owner) -> vcl::THintWindow* { return CreateTooltipWindow(owner); });
  g_installed = this;
  installed_ = true;
}

void TZKTBaseHint::Uninstall() {
  // The platform keeps no class of its own to hand back: the empty factory restores its
  // tooltip window.
  installed_ = false;
  // Another component may already have taken over; only its own entry is cleared.
  if (g_installed == this) g_installed = nullptr;
  vcl::Application->SetHintWindowClass({});
}

void TZKTBaseHint::RemoveWindow(TZKTBaseHintWindow* window) {
  // Removes every copy of window and does nothing if it is absent.
  std::erase(windows_, window);
}

void TZKTBaseHint::ReleaseAll() {
  if (installed_ && vcl::Application != nullptr) {
    vcl::Application->CancelHint();
    Uninstall();
  }
  // A window's close handler may free other windows: take them one at a time.
  while (true) {
    // The search is rerun on every pass because a deleted window's handler may change windows_.
    // The loop ends only once no custom window is left in the list, so deleting one has to take it
    // out of windows_.
    auto custom = std::find_if(windows_.rbegin(), windows_.rend(),
                               [](TZKTBaseHintWindow* w) { return w->IsCustom(); });
    if (custom == windows_.rend()) break;
    delete *custom;
  }
  // Tooltip windows come from the application's factory with the owner it passed in, so they are
  // not deleted here. After this call their HintComponent() returns nullptr.
  for (TZKTBaseHintWindow* window : windows_) window->DetachHint();
  windows_.clear();
}

// ---- TZKTHintBevel

TZKTHintBevel::TZKTHintBevel(TPersistent* owner) : TZKTBevel(owner) {
  SetStyleOuter(bvLowered);
  SetMode(bmCustom);
}

// ---- TZKTCustomHint

VCL_PUBLISH(TZKTCustomHint, p) {
  p.Object(u"Bevel", &TZKTCustomHint::Bevel);
  p.Color(u"Color", &TZKTCustomHint::Color, &TZKTCustomHint::SetColor).Default(vcl::clInfoBk);
  p.Object(u"Font", &TZKTCustomHint::Font);
  p.Object(u"Font3D", &TZKTCustomHint::Font3D);
  // While true, GetHintFont returns the shared ScreenHintFont instead of Font.
  p.Bool(u"UseScreenHintFont", &TZKTCustomHint::UseScreenHintFont,
         &TZKTCustomHint::SetUseScreenHintFont)
      .Default(true);
}

TZKTCustomHint::TZKTCustomHint(TComponent* owner)
    : TZKTBaseHint(owner),
      font_(std::make_unique<vcl::TFont>()),
      font3d_(std::make_unique<TZKT3DCaption>(this)),
      bevel_(std::make_unique<TZKTHintBevel>(this)) {
  font_->SetName(u"MS Sans Serif");
  font_->SetSize(8);
  font_->SetColor(vcl::clInfoText);
}

TZKTCustomHint::~TZKTCustomHint() {
  ReleaseAll();
}

const vcl::TFont& TZKTCustomHint::GetHintFont() const {
  return use_screen_hint_font_ ? ScreenHintFont() : *font_;
}

// Custom windows get no owner and are marked custom, so ReleaseAll deletes them. Tooltip windows,
// made below, take the owner the application supplies.
TZKTBaseHintWindow* TZKTCustomHint::CreateCustomWindow() {
  return new TZKTCustomHintWindow(nullptr, this, true);
}

TZKTBaseHintWindow* TZKTCustomHint::CreateTooltipWindow(TComponent* owner) {
  return new TZKTCustomHintWindow(owner, this, false);
}

// CalcHintRect measures at the origin and the offset moves the top-left corner to the point. A
// measured rectangle of (0,0,120,40) shown at x=300, y=200 becomes (300,200,420,240). The weak
// token expires when the window is destroyed, because the window holds the only shared owner of
// the token.
void TZKTCustomHint::ShowHint(const String& msg, int x, int y, uint32_t ms) {
  TZKTBaseHintWindow* window = CreateCustomWindow();
  const std::weak_ptr<const int> windowAlive = window->AliveToken();
  window->SetOrigin({x, y});
  const TRect r = vcl::OffsetRect(window->CalcHintRect(RealMaxWidth(), msg), x, y);
  window->ActivateHint(r, msg);
  ZKTDelay(ms);
  // The wait runs other handlers: the component (which frees its windows) or the window may
  // be gone by now.
  if (!windowAlive.expired()) delete window;
}

void TZKTCustomHint::ShowControlHint(const String& msg, vcl::TControl* control, uint32_t ms) {
  // Controls that are null, hidden or have no parent are ignored. The centre is taken in the
  // parent's client coordinates: Left 10, Width 100, Top 20, Height 30 give (60,35), which is then
  // converted to screen coordinates. An empty msg falls back to the control's own Hint.
  if (control == nullptr || !control->Visible() || control->Parent() == nullptr) return;
  const vcl::TPoint centre = control->Parent()->ClientToScreen(
      {control->Left() + control->Width() / 2, control->Top() + control->Height() / 2});
  ShowHint(msg.empty() ? control->Hint() : msg, centre.X, centre.Y, ms);
}

// ---- TZKTCustomHTMLHint

VCL_PUBLISH(TZKTCustomHTMLHint, p) {
  p.Color(u"LinkColor", &TZKTCustomHTMLHint::LinkColor, &TZKTCustomHTMLHint::SetLinkColor)
      .Default(vcl::clBlue);
  p.SetOf(u"LinkStyle", &TZKTCustomHTMLHint::LinkStyle, &TZKTCustomHTMLHint::SetLinkStyle)
      .Default(vcl::TFontStyles{vcl::fsUnderline});
  p.Event<TZKTHintWindowEvent>(u"OnHide", &TZKTCustomHTMLHint::OnHide);
  p.Event<TZKTHTMLBitmapNeededEvent>(u"OnImageNeeded", &TZKTCustomHTMLHint::OnImageNeeded);
  p.Event<TZKTHTMLImageNeededEvent>(u"OnImageNeededEx", &TZKTCustomHTMLHint::OnImageNeededEx);
  p.Event<TZKTHintLinkClickEvent>(u"OnLinkClick", &TZKTCustomHTMLHint::OnLinkClick);
  p.Event<TZKTHintWindowEvent>(u"OnShow", &TZKTCustomHTMLHint::OnShow);
  p.Event<TZKTHTMLTagFoundEvent>(u"OnTagFound", &TZKTCustomHTMLHint::OnTagFound);
  p.Event<TZKTHTMLVariableNeededEvent>(u"OnVariableNeeded", &TZKTCustomHTMLHint::OnVariableNeeded);
}

TZKTCustomHTMLHint::TZKTCustomHTMLHint(TComponent* owner) : TZKTCustomHint(owner) {}

TZKTBaseHintWindow* TZKTCustomHTMLHint::CreateCustomWindow() {
  return new TZKTCustomHTMLHintWindow(nullptr, this, true);
}

TZKTBaseHintWindow* TZKTCustomHTMLHint::CreateTooltipWindow(TComponent* owner) {
  return new TZKTCustomHTMLHintWindow(owner, this, false);
}

// ---- TZKTCustomShapeHint

VCL_PUBLISH(TZKTCustomShapeHint, p) {
  p.Color(u"BorderColor", &TZKTCustomShapeHint::BorderColor, &TZKTCustomShapeHint::SetBorderColor)
      .Default(0);
  p.Enum(u"CloseBtnStyle", &TZKTCustomShapeHint::CloseBtnStyle,
         &TZKTCustomShapeHint::SetCloseBtnStyle)
      .Default(ubsWin40);
  p.Enum(u"CloseBtnType", &TZKTCustomShapeHint::CloseBtnType, &TZKTCustomShapeHint::SetCloseBtnType)
      .Default(hcbToolTip);
  p.Enum(u"DefaultIcon", &TZKTCustomShapeHint::DefaultIcon, &TZKTCustomShapeHint::SetDefaultIcon)
      .Default(hitInfo);
  p.Str(u"DefaultTitle", &TZKTCustomShapeHint::DefaultTitle, &TZKTCustomShapeHint::SetDefaultTitle);
  p.Object(u"Gradient", &TZKTCustomShapeHint::Gradient);
  p.SetOf(u"Options", &TZKTCustomShapeHint::Options, &TZKTCustomShapeHint::SetOptions)
      .Default(TZKTHintOptions{});
  p.Object(u"Shadow", &TZKTCustomShapeHint::Shadow);
  p.Bool(u"ThemeGlobalMode", &TZKTCustomShapeHint::ThemeGlobalMode,
         &TZKTCustomShapeHint::SetThemeGlobalMode)
      .Default(false);
  p.Enum(u"ThemeMode", &TZKTCustomShapeHint::ThemeMode, &TZKTCustomShapeHint::SetThemeMode)
      .Default(ttmPlatform);
  p.Object(u"TitleFont", &TZKTCustomShapeHint::TitleFont);
  p.Object(u"TitleFont3D", &TZKTCustomShapeHint::TitleFont3D);
  p.Bool(u"UseGradient", &TZKTCustomShapeHint::UseGradient, &TZKTCustomShapeHint::SetUseGradient)
      .Default(false);
  p.Bool(u"UseSystemShadow", &TZKTCustomShapeHint::UseSystemShadow,
         &TZKTCustomShapeHint::SetUseSystemShadow)
      .Default(false);
  p.Event<vcl::TNotifyEvent>(u"OnCloseHintWindow", &TZKTCustomShapeHint::OnCloseHintWindow);
}

TZKTCustomShapeHint::TZKTCustomShapeHint(TComponent* owner)
    : TZKTCustomHTMLHint(owner),
      title_font_(std::make_unique<vcl::TFont>()),
      title_font3d_(std::make_unique<TZKT3DCaption>(this)),
      shadow_(std::make_unique<TZKTShadow>(this)),
      gradient_(std::make_unique<TZKTGradient>(this)) {
  title_font_->SetName(u"Arial");
  title_font_->SetSize(10);
  title_font_->SetColor(vcl::clInfoText);
}

TZKTCustomShapeHint::~TZKTCustomShapeHint() {
  ReleaseAll();
}

// When ThemeGlobalMode is set and an application object exists, the application's mode overrides
// this component's ThemeMode.
bool TZKTCustomShapeHint::Themed() const {
  const TZKTThemeMode mode = theme_global_mode_ && ZKTApplication != nullptr
                                 ? ZKTApplication->ThemeGlobalMode()
                                 : theme_mode_;
  return ThemeModeThemes(mode);
}

// The system shadow is used only when it is requested and the platform's drop shadow setting is
// on.
bool TZKTCustomShapeHint::SystemShadowActive() const {
  return use_system_shadow_ && vcl::DropShadowEnabled();
}

int TZKTCustomShapeHint::ShadowOffset() const {
  // Room for the shadow the component draws itself. It is zero when the shadow style is none or
  // when the system shadow takes its place.
  return shadow_->Style() != hssNone && !SystemShadowActive() ? shadow_->Depth() : 0;
}

TZKTBaseHintWindow* TZKTCustomShapeHint::CreateCustomWindow() {
  return new TZKTShapeHintWindow(nullptr, this, true);
}

TZKTBaseHintWindow* TZKTCustomShapeHint::CreateTooltipWindow(TComponent* owner) {
  return new TZKTShapeHintWindow(owner, this, false);
}

// ---- TZKTShapeHint

VCL_PUBLISH(TZKTShapeHint, p) {
  p.Int(u"Distance", &TZKTShapeHint::Distance, &TZKTShapeHint::SetDistance).Default(1);
  p.Int(u"NoseAngleWidth", &TZKTShapeHint::NoseAngleWidth, &TZKTShapeHint::SetNoseAngleWidth)
      .Default(25);
  p.Int(u"NoseLength", &TZKTShapeHint::NoseLength, &TZKTShapeHint::SetNoseLength).Default(25);
  p.Int(u"NoseWidth", &TZKTShapeHint::NoseWidth, &TZKTShapeHint::SetNoseWidth).Default(25);
  p.Enum(u"Position", &TZKTShapeHint::Position, &TZKTShapeHint::SetPosition).Default(hpAboveRight);
  p.Int(u"RoundRectWidth", &TZKTShapeHint::RoundRectWidth, &TZKTShapeHint::SetRoundRectWidth)
      .Default(18);
  p.Enum(u"Style", &TZKTShapeHint::Style, &TZKTShapeHint::SetStyle).Default(hsNoseRoundRect);
}

// UpdateHook runs in the concrete classes' constructors, where virtual calls such as AcceptsHook
// and the factory's CreateTooltipWindow resolve to the final class. A component created at run
// time and already enabled therefore installs itself at once.
TZKTShapeHint::TZKTShapeHint(TComponent* owner) : TZKTCustomShapeHint(owner) {
  UpdateHook();
}

// ---- TZKTHint

VCL_PUBLISH(TZKTHint, p) {
  p.Bool(u"BackgroundedBevel", &TZKTHint::BackgroundedBevel, &TZKTHint::SetBackgroundedBevel)
      .Default(true);
  p.Bool(u"IsBalloon", &TZKTHint::IsBalloon, &TZKTHint::SetIsBalloon).Default(false);
}

TZKTHint::TZKTHint(TComponent* owner) : TZKTCustomShapeHint(owner) {
  // The defaults are applied through setters before UpdateHook, so an installed factory already
  // sees them. backgrounded_bevel_ is assigned directly, without a setter.
  SetUseSystemShadow(true);
  is_balloon_ = true;  // so that switching it off below applies the rectangle
  SetIsBalloon(false);
  SetOptions(Options() + TZKTHintOptions{hoRightAngledNose});
  backgrounded_bevel_ = true;
  UpdateHook();
}

// Every change resets Position to hpAboveRight and turns off the drawn shadow. The balloon branch
// sets the same shape values as TZKTShapeHint's published defaults, plus the system shadow. The
// rectangle branch switches the style to hsRect and drops the outline of each existing shaped
// window; windows of other classes are skipped by the cast.
void TZKTHint::SetIsBalloon(bool value) {
  if (value == is_balloon_) return;
  is_balloon_ = value;
  SetPosition(hpAboveRight);
  Shadow()->SetStyle(hssNone);
  if (value) {
    SetStyle(hsNoseRoundRect);
    SetNoseLength(25);
    SetNoseWidth(25);
    SetNoseAngleWidth(25);
    SetRoundRectWidth(18);
    SetDistance(1);
    SetUseSystemShadow(true);
    return;
  }
  SetStyle(hsRect);
  for (TZKTBaseHintWindow* window : Windows()) {
    if (auto* shaped = dynamic_cast<TZKTShapeHintWindow*>(window)) shaped->RemoveShape();
  }
}

TZKTBaseHintWindow* TZKTHint::CreateCustomWindow() {
  return new TZKTHintWindow(nullptr, this, true);
}

TZKTBaseHintWindow* TZKTHint::CreateTooltipWindow(TComponent* owner) {
  return new TZKTHintWindow(owner, this, false);
}

}  // namespace zkt
