#pragma once
// The hint components whose windows render a hint given in the pack's HTML ("<html>" first) as
// styled text: classes and pictures come from the hint's text container, as in the text
// controls. Plain hints and every decoration stay as the plain hint draws them.

#include "controls/zkt_text_object.h"
#include "dialogs/zkt_hint_windows.h"
#include "dialogs/zkt_hints.h"

namespace zkt {

class TZKTTextHint : public TZKTHint {
  VCL_DECLARE_CLASS(TZKTTextHint)

  explicit TZKTTextHint(TComponent* owner) : TZKTHint(owner) {}
  ~TZKTTextHint() override;

  // Styles the hints' text; nullptr (or a container freed) shows it in the hint's font.
  TZKTTextContainer* Container() const { return container_; }
  void SetContainer(TZKTTextContainer* value);

  TZKTBaseHintWindow* CreateCustomWindow() override;

 protected:
  TZKTBaseHintWindow* CreateTooltipWindow(TComponent* owner) override;
  void Notification(TComponent* component, vcl::TOperation operation) override;

 private:
  TZKTTextContainer* container_ = nullptr;
};

class TZKTTextShapeHint : public TZKTShapeHint {
  VCL_DECLARE_CLASS(TZKTTextShapeHint)

  explicit TZKTTextShapeHint(TComponent* owner) : TZKTShapeHint(owner) {}
  ~TZKTTextShapeHint() override;

  TZKTTextContainer* Container() const { return container_; }
  void SetContainer(TZKTTextContainer* value);

  TZKTBaseHintWindow* CreateCustomWindow() override;

 protected:
  TZKTBaseHintWindow* CreateTooltipWindow(TComponent* owner) override;
  void Notification(TComponent* component, vcl::TOperation operation) override;

 private:
  TZKTTextContainer* container_ = nullptr;
};

// A hint window of class Window whose HTML text is a text object styled by the container of
// its hint, of class Hint.
template <class Window, class Hint>
class TZKTStyledHintWindow : public Window {
 public:
  TZKTStyledHintWindow(TComponent* owner, Hint* hint, bool custom)
      : Window(owner, hint, custom), text_(*this, [this] { this->Invalidate(); }) {}

  TZKTTextObject& TextObject() { return text_; }

 protected:
  TRect MeasureText(const String& text, TRect rect) override {
    TRect r = Window::MeasureText(text, rect);
    const TZKTCustomHTMLHint* hint = this->Hint();
    if (!this->IsHTML() || hint == nullptr) return r;
    const vcl::TSize size = LayOutStyled(text, hint->GetHintFont(), rect.Width());
    r = vcl::Rect(0, 0, size.cx, size.cy + 2);
    this->AdjustHintRect(r);
    return r;
  }

  void DrawHintText(vcl::TCanvas& canvas, const String& text, const TRect& rect) override {
    const TZKTCustomHTMLHint* hint = this->Hint();
    if (!this->IsHTML() || hint == nullptr) return Window::DrawHintText(canvas, text, rect);
    LayOutStyled(text, hint->GetHintFont(), rect.Width());
    text_.Draw(canvas, rect, {}, this->Enabled());
  }

  void Notification(TComponent* component, vcl::TOperation operation) override {
    Window::Notification(component, operation);
    text_.Notification(component, operation);
  }

 private:
  vcl::TSize LayOutStyled(const String& text, const vcl::TFont& font, int width) {
    const auto* hint = dynamic_cast<const Hint*>(this->Hint());
    text_.SetContainer(hint != nullptr ? hint->Container() : nullptr);
    text_.SetText(text);
    return text_.Measure(font, width, this->WordWrap());
  }

  TZKTTextObject text_;
};

using TZKTTextHintWindow = TZKTStyledHintWindow<TZKTHintWindow, TZKTTextHint>;
using TZKTTextShapeHintWindow = TZKTStyledHintWindow<TZKTShapeHintWindow, TZKTTextShapeHint>;

}  // namespace zkt
