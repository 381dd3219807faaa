#pragma once
// The hint components: they put the pack's own tooltip window in the application's place
// (rectangular with a bevel, shaped with a nose, or HTML) and show hints on demand.

#include <functional>
#include <memory>
#include <vector>

#include "controls/zkt_html_render.h"
#include "core/zkt_application_types.h"
#include "core/zkt_bevel.h"
#include "core/zkt_button_styles.h"
#include "core/zkt_caption.h"
#include "core/zkt_custom_component.h"
#include "core/zkt_gradient.h"
#include "dialogs/zkt_hint_types.h"
#include "platform/graphics/font.h"

namespace vcl {
class TControl;
}

namespace zkt {

class TZKTBaseHintWindow;
class TZKTCustomHTMLHintWindow;

// The font the platform shows hints in.
vcl::TFont& ScreenHintFont();

class TZKTBaseHint : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTBaseHint)

  explicit TZKTBaseHint(TComponent* owner);
  ~TZKTBaseHint() override;

  int MaxWidth() const { return max_width_; }
  void SetMaxWidth(int value) { max_width_ = value; }
  // MaxWidth when it is 0 or more, else the work-area width divided by its absolute value.
  int RealMaxWidth() const;
  bool HideAccelChar() const { return hide_accel_char_; }
  void SetHideAccelChar(bool value) { hide_accel_char_ = value; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);

  // The component whose windows the application's tooltips are now, if any.
  static TZKTBaseHint* Installed();
  bool IsInstalled() const { return installed_; }
  // The live windows, application tooltips and custom windows alike, oldest first.
  const std::vector<TZKTBaseHintWindow*>& Windows() const { return windows_; }
  // A window of the component's class made by the component itself.
  virtual TZKTBaseHintWindow* CreateCustomWindow() = 0;

  // Windows report their lifetime here.
  void AddWindow(TZKTBaseHintWindow* window) { windows_.push_back(window); }
  void RemoveWindow(TZKTBaseHintWindow* window);

 protected:
  void Loaded() override;
  // Whether the component may take over the application's tooltips.
  virtual bool AcceptsHook() const { return true; }
  // An application tooltip window of the component's class.
  virtual TZKTBaseHintWindow* CreateTooltipWindow(TComponent* owner) = 0;
  // Installs or uninstalls to match Enabled.
  void UpdateHook();
  // Uninstalls and frees the custom windows; destructors of derived classes call it first.
  void ReleaseAll();

 private:
  void Install();
  void Uninstall();

  int max_width_ = -4;
  bool hide_accel_char_ = true;
  bool enabled_ = true;
  bool installed_ = false;
  std::vector<TZKTBaseHintWindow*> windows_;
};

// The bevel of a rectangular hint: lowered outside by default.
class TZKTHintBevel : public TZKTBevel {
  VCL_DECLARE_CLASS(TZKTHintBevel)

  explicit TZKTHintBevel(TPersistent* owner);
};

class TZKTCustomHint : public TZKTBaseHint {
  VCL_DECLARE_CLASS(TZKTCustomHint)

  explicit TZKTCustomHint(TComponent* owner);
  ~TZKTCustomHint() override;

  vcl::TFont* Font() const { return font_.get(); }
  TZKT3DCaption* Font3D() const { return font3d_.get(); }
  TColor Color() const { return color_; }
  void SetColor(TColor value) { color_ = value; }
  TZKTHintBevel* Bevel() const { return bevel_.get(); }
  bool UseScreenHintFont() const { return use_screen_hint_font_; }
  void SetUseScreenHintFont(bool value) { use_screen_hint_font_ = value; }
  const vcl::TFont& GetHintFont() const;

  // Shows msg at (x, y) for ms milliseconds, then frees the window; 0 returns at once.
  void ShowHint(const String& msg, int x, int y, uint32_t ms);
  // ShowHint at the screen centre of control, with its own hint when msg is empty; nothing
  // for a missing, hidden or parentless control.
  void ShowControlHint(const String& msg, vcl::TControl* control, uint32_t ms);

  TZKTBaseHintWindow* CreateCustomWindow() override;

 protected:
  TZKTBaseHintWindow* CreateTooltipWindow(TComponent* owner) override;

 private:
  std::unique_ptr<vcl::TFont> font_;
  std::unique_ptr<TZKT3DCaption> font3d_;
  TColor color_ = vcl::clInfoBk;
  std::unique_ptr<TZKTHintBevel> bevel_;
  bool use_screen_hint_font_ = true;
};

using TZKTHintWindowEvent = std::function<void(TZKTBaseHintWindow* sender)>;
using TZKTHintLinkClickEvent = std::function<void(TZKTBaseHintWindow* sender, const String& link)>;

class TZKTCustomHTMLHint : public TZKTCustomHint {
  VCL_DECLARE_CLASS(TZKTCustomHTMLHint)

  explicit TZKTCustomHTMLHint(TComponent* owner);

  TColor LinkColor() const { return link_color_; }
  void SetLinkColor(TColor value) { link_color_ = value; }
  vcl::TFontStyles LinkStyle() const { return link_style_; }
  void SetLinkStyle(vcl::TFontStyles value) { link_style_ = value; }

  TZKTHintWindowEvent OnShow;
  TZKTHintWindowEvent OnHide;
  TZKTHTMLBitmapNeededEvent OnImageNeeded;
  TZKTHTMLImageNeededEvent OnImageNeededEx;
  TZKTHTMLVariableNeededEvent OnVariableNeeded;
  TZKTHTMLTagFoundEvent OnTagFound;
  TZKTHintLinkClickEvent OnLinkClick;

  TZKTBaseHintWindow* CreateCustomWindow() override;

 protected:
  TZKTBaseHintWindow* CreateTooltipWindow(TComponent* owner) override;

 private:
  TColor link_color_ = vcl::clBlue;
  vcl::TFontStyles link_style_{vcl::fsUnderline};
};

class TZKTCustomShapeHint : public TZKTCustomHTMLHint {
  VCL_DECLARE_CLASS(TZKTCustomShapeHint)

  explicit TZKTCustomShapeHint(TComponent* owner);
  ~TZKTCustomShapeHint() override;

  TColor BorderColor() const { return border_color_; }
  void SetBorderColor(TColor value) { border_color_ = value; }
  vcl::TFont* TitleFont() const { return title_font_.get(); }
  TZKT3DCaption* TitleFont3D() const { return title_font3d_.get(); }
  const String& DefaultTitle() const { return default_title_; }
  void SetDefaultTitle(const String& value) { default_title_ = value; }
  TZKTHintIconType DefaultIcon() const { return default_icon_; }
  void SetDefaultIcon(TZKTHintIconType value) { default_icon_ = value; }
  TZKTHintOptions Options() const { return options_; }
  void SetOptions(TZKTHintOptions value) { options_ = value; }
  TZKTHintPosition Position() const { return position_; }
  void SetPosition(TZKTHintPosition value) { position_ = value; }
  TZKTHintStyle Style() const { return style_; }
  void SetStyle(TZKTHintStyle value) { style_ = value; }
  TZKTShadow* Shadow() const { return shadow_.get(); }
  bool UseSystemShadow() const { return use_system_shadow_; }
  void SetUseSystemShadow(bool value) { use_system_shadow_ = value; }
  int NoseLength() const { return nose_length_; }
  void SetNoseLength(int value) { nose_length_ = static_cast<uint8_t>(value); }
  int NoseWidth() const { return nose_width_; }
  void SetNoseWidth(int value) { nose_width_ = static_cast<uint8_t>(value); }
  int NoseAngleWidth() const { return nose_angle_width_; }
  void SetNoseAngleWidth(int value) { nose_angle_width_ = static_cast<uint8_t>(value); }
  int RoundRectWidth() const { return round_rect_width_; }
  void SetRoundRectWidth(int value) { round_rect_width_ = static_cast<uint8_t>(value); }
  int Distance() const { return distance_; }
  void SetDistance(int value) { distance_ = static_cast<uint8_t>(value); }
  TZKTHintCloseBtnType CloseBtnType() const { return close_btn_type_; }
  void SetCloseBtnType(TZKTHintCloseBtnType value) { close_btn_type_ = value; }
  TZKTUserButtonStyle CloseBtnStyle() const { return close_btn_style_; }
  void SetCloseBtnStyle(TZKTUserButtonStyle value) { close_btn_style_ = value; }
  TZKTGradient* Gradient() const { return gradient_.get(); }
  bool UseGradient() const { return use_gradient_; }
  void SetUseGradient(bool value) { use_gradient_ = value; }
  TZKTThemeMode ThemeMode() const { return theme_mode_; }
  void SetThemeMode(TZKTThemeMode value) { theme_mode_ = value; }
  bool ThemeGlobalMode() const { return theme_global_mode_; }
  void SetThemeGlobalMode(bool value) { theme_global_mode_ = value; }

  // The application's global mode with ThemeGlobalMode, else ThemeMode, draws themed.
  bool Themed() const;
  // D of the geometry: the shadow depth when the pack paints the shadow.
  bool SystemShadowActive() const;
  int ShadowOffset() const;

  vcl::TNotifyEvent OnCloseHintWindow;

  TZKTBaseHintWindow* CreateCustomWindow() override;

 protected:
  TZKTBaseHintWindow* CreateTooltipWindow(TComponent* owner) override;

 private:
  TColor border_color_ = 0;
  std::unique_ptr<vcl::TFont> title_font_;
  std::unique_ptr<TZKT3DCaption> title_font3d_;
  String default_title_;
  TZKTHintIconType default_icon_ = hitInfo;
  TZKTHintOptions options_;
  TZKTHintPosition position_ = hpAboveRight;
  TZKTHintStyle style_ = hsNoseRoundRect;
  std::unique_ptr<TZKTShadow> shadow_;
  bool use_system_shadow_ = false;
  uint8_t nose_length_ = 25;
  uint8_t nose_width_ = 25;
  uint8_t nose_angle_width_ = 25;
  uint8_t round_rect_width_ = 18;
  uint8_t distance_ = 1;
  TZKTHintCloseBtnType close_btn_type_ = hcbToolTip;
  TZKTUserButtonStyle close_btn_style_ = ubsWin40;
  std::unique_ptr<TZKTGradient> gradient_;
  bool use_gradient_ = false;
  TZKTThemeMode theme_mode_ = ttmPlatform;
  bool theme_global_mode_ = false;
};

class TZKTShapeHint : public TZKTCustomShapeHint {
  VCL_DECLARE_CLASS(TZKTShapeHint)

  explicit TZKTShapeHint(TComponent* owner);
};

class TZKTHint : public TZKTCustomShapeHint {
  VCL_DECLARE_CLASS(TZKTHint)

  explicit TZKTHint(TComponent* owner);

  bool IsBalloon() const { return is_balloon_; }
  // A balloon is a rounded rectangle with a nose; off, a plain rectangle, and every showing
  // window loses its outline.
  void SetIsBalloon(bool value);
  bool BackgroundedBevel() const { return backgrounded_bevel_; }
  void SetBackgroundedBevel(bool value) { backgrounded_bevel_ = value; }

  TZKTBaseHintWindow* CreateCustomWindow() override;

 protected:
  TZKTBaseHintWindow* CreateTooltipWindow(TComponent* owner) override;

 private:
  bool is_balloon_ = false;
  bool backgrounded_bevel_ = true;
};

}  // namespace zkt
