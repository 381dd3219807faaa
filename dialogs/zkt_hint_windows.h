#pragma once
// The hint windows of the hint components: the rectangular bevelled one, the HTML one with
// links, and the shaped one with title, icon, close button, nose and shadow.

#include <memory>

#include "dialogs/zkt_hint_geometry.h"
#include "dialogs/zkt_hints.h"
#include "platform/ui/hint_window.h"

#include "platform/graphics/png_image.h"

namespace zkt {

class TZKTBaseHintWindow : public vcl::THintWindow {
  VCL_DECLARE_CLASS(TZKTBaseHintWindow)

  // An application tooltip when custom is false, else a window the component shows itself.
  TZKTBaseHintWindow(TComponent* owner, TZKTBaseHint* hint, bool custom);
  ~TZKTBaseHintWindow() override;

  // nullptr once the component has gone.
  TZKTBaseHint* HintComponent() const { return hint_; }
  bool IsCustom() const { return custom_; }
  // The component is going away: the window must not reach it any more.
  void DetachHint() { hint_ = nullptr; }
  std::weak_ptr<const int> AliveToken() const { return alive_; }

  // The hinted point the window is placed around; without one the cursor position.
  void SetOrigin(TPoint origin) {
    origin_ = origin;
    has_origin_ = true;
  }
  TPoint Origin() const;

  // Measures first, then activates with rect as given.
  virtual void ActivateHintExt(const TRect& rect, const String& hint);

 protected:
  bool HasOrigin() const { return has_origin_; }

 private:
  TZKTBaseHint* hint_;
  bool custom_;
  bool has_origin_ = false;
  TPoint origin_;
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

// A rectangle with the component's bevel around 3D text.
class TZKTCustomHintWindow : public TZKTBaseHintWindow {
  VCL_DECLARE_CLASS(TZKTCustomHintWindow)

  TZKTCustomHintWindow(TComponent* owner, TZKTCustomHint* hint, bool custom);

  TRect CalcHintRect(int maxWidth, const String& hint) override;
  void ActivateHint(const TRect& rect, const String& hint) override;

 protected:
  void CreateParams(vcl::TCreateParams& params) override;
  void Paint() override;
  virtual void DrawHintText(vcl::TCanvas& canvas, const String& text, const TRect& rect);
  virtual TRect MeasureText(const String& text, TRect rect);

 private:
  TZKTCustomHint* Hint() const;
};

class TZKTCustomHTMLHintWindow : public TZKTBaseHintWindow {
  VCL_DECLARE_CLASS(TZKTCustomHTMLHintWindow)

  TZKTCustomHTMLHintWindow(TComponent* owner, TZKTCustomHTMLHint* hint, bool custom);
  ~TZKTCustomHTMLHintWindow() override;

  TRect CalcHintRect(int maxWidth, const String& hint) override;
  void ActivateHint(const TRect& rect, const String& hint) override;

  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);
  bool IsHTML() const { return html_; }
  const String& HintText() const { return text_; }
  void SetHintText(const String& text);
  // Where the text was painted last, in client coordinates.
  const TRect& TextRect() const { return text_rect_; }

  void Dispatch(vcl::TMessage& message) override;

 protected:
  void CreateParams(vcl::TCreateParams& params) override;
  void Paint() override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;

  virtual void ShowNotification();
  virtual void HideNotification();
  virtual void LinkClick(const String& target);
  virtual void DrawHintText(vcl::TCanvas& canvas, const String& text, const TRect& rect);
  // The rectangle text needs inside rect (its width the limit); empty text gives an empty one.
  virtual TRect MeasureText(const String& text, TRect rect);
  virtual void AdjustHintRect(TRect& rect);
  virtual void PushRendererDefaults();

  TZKTCustomHTMLHint* Hint() const;
  void SetTextRect(const TRect& rect) { text_rect_ = rect; }
  bool Shown() const { return shown_; }
  // Hides the window; a handler run by the hide notification may free it.
  void HideWindow();
  // True when a left press at client point went to a link.
  bool ClickLink(TPoint point);

 private:
  bool LinkAt(TPoint point, String& href) const;
  void RestoreCursor();

  std::unique_ptr<vcl::TFont> font_;
  std::unique_ptr<TZKTHTMLRender> render_;
  TRect text_rect_;
  vcl::TCursor saved_cursor_ = vcl::crDefault;
  bool word_wrap_ = true;
  bool html_ = false;
  bool activating_ = false;
  bool shown_ = false;
  bool hiding_ = false;
  int max_width_;
  String text_;
};

// The close button's states as they are drawn.
enum TZKTCloseButtonState { cbsNormal = 0, cbsHot = 2, cbsPressed = 4 };

class TZKTShapeHintWindow : public TZKTCustomHTMLHintWindow {
  VCL_DECLARE_CLASS(TZKTShapeHintWindow)

  TZKTShapeHintWindow(TComponent* owner, TZKTCustomShapeHint* hint, bool custom);
  ~TZKTShapeHintWindow() override;

  const String& Title() const { return title_; }
  void SetTitle(const String& value) { title_ = value; }
  TZKTHintIconType IconType() const { return icon_type_; }
  void SetIconType(TZKTHintIconType value);
  TColor HintColor() const { return color_; }
  void SetHintColor(TColor value) { color_ = value; }

  void ActivateHint(const TRect& rect, const String& hint) override;

  const TRect& CloseButtonRect() const { return close_rect_; }
  TZKTCloseButtonState CloseButtonState() const { return close_state_; }
  const vcl::TPngImage* Icon() const { return icon_.get(); }
  // Where the icon is drawn, in client coordinates.
  TPoint IconPosition() const { return icon_pos_; }
  // Drops the outline of the window (the balloon going away).
  void RemoveShape();

  void Dispatch(vcl::TMessage& message) override;

 protected:
  void CreateParams(vcl::TCreateParams& params) override;
  void Paint() override;
  void HideNotification() override;

  virtual void OffsetTextForDecorations(TRect& rect, bool hasIcon, bool hasCloseButton);
  virtual void AdjustRectForShape(TRect& rect);
  virtual void ApplyColor();
  virtual void LoadIcon();
  virtual void LayOut(const String& hint);
  virtual void PaintCloseButton(vcl::TCanvas& canvas, const TRect& rect, TZKTHintCloseBtnType type,
                                TZKTCloseButtonState state);
  virtual void PaintBackground(vcl::TCanvas& canvas, const TRect& rect);
  virtual void PaintShape(vcl::TCanvas& canvas);
  virtual void PaintTitle(vcl::TCanvas& canvas, const String& text, const TRect& rect);
  virtual bool SystemShadowActive() const;

  TZKTCustomShapeHint* ShapeHint() const;
  TZKTHintMetrics Metrics() const;
  bool HasCloseButton() const;
  bool HasIconShown() const;
  // Steps shared by every layout: the icon, the close button's size and the title's size.
  void PrepareDecorations();
  // The title and text measured inside the hint's width limit, title above.
  TRect MeasureBlock(const String& hint);
  // Puts text, title, close button and icon around the block (client coordinates).
  void PlaceDecorations(const TRect& block);

  // The rectangle the application or ShowHint asked for.
  TRect requested_;
  TRect bounds_;
  TRect title_rect_;
  TPoint icon_pos_;
  std::vector<TPoint> outline_;
  vcl::TRegion shadow_only_;
  vcl::TRegion shape_region_;
  TZKTHintPosition position_ = hpAboveRight;
  TSize close_size_;
  TRect close_rect_;
  TZKTCloseButtonState close_state_ = cbsNormal;
  bool close_pressed_ = false;
  bool shaped_ = false;
  int title_height_ = 0;
  int title_width_ = 0;
  int gap_ = 0;
  std::unique_ptr<vcl::TPngImage> icon_;

 private:
  void SetCloseState(TZKTCloseButtonState state);
  void PaintDecorations(vcl::TCanvas& canvas);

  String title_;
  TZKTHintIconType icon_type_ = hitCustom;
  TColor color_ = vcl::clNone;
};

// The window of TZKTHint: a bevelled rectangle, or a balloon.
class TZKTHintWindow : public TZKTShapeHintWindow {
  VCL_DECLARE_CLASS(TZKTHintWindow)

  TZKTHintWindow(TComponent* owner, TZKTHint* hint, bool custom);

 protected:
  void AdjustHintRect(TRect& rect) override;
  void LayOut(const String& hint) override;
  void OffsetTextForDecorations(TRect& rect, bool hasIcon, bool hasCloseButton) override;
  void PaintShape(vcl::TCanvas& canvas) override;

 private:
  TZKTHint* BevelHint() const;
  bool Balloon() const;
};

// The PNG icon of an icon type; nullptr for hitCustom.
std::unique_ptr<vcl::TPngImage> LoadHintIcon(TZKTHintIconType type);

}  // namespace zkt
