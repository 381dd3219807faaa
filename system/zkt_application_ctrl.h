#pragma once
// TZKTApplicationCtrl: the application's title, icon and hint settings as properties of a
// component on a form, and its events (activation, minimising, idle time, exceptions) as
// events of the component. The events are put in front of the application's own handlers, so
// these keep running. A program has one such control: a second raises EComponentError.

#include <memory>

#include "core/zkt_custom_component.h"
#include "platform/base/color.h"
#include "platform/base/liveness.h"
#include "platform/ui/application.h"
#include "system/zkt_form_event_chain.h"

namespace vcl {
class TBitmap;
}

namespace zkt {

inline constexpr char16_t kSecondApplicationCtrlText[] =
    u"A program has only one application control";

class TZKTApplicationCtrl : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTApplicationCtrl)

  explicit TZKTApplicationCtrl(TComponent* owner);
  ~TZKTApplicationCtrl() override;

  // The program's name in task bars and switchers, beside each window's own caption.
  const String& Title() const;
  void SetTitle(const String& value);
  // The picture of every form without one of its own, at the left of its caption and in task
  // bars and switchers; nullptr when none is set.
  const vcl::TBitmap* Icon() const { return icon_.get(); }
  // Copies the picture; nullptr gives the forms back the frame's own.
  void SetIcon(const vcl::TBitmap* value);

  bool ShowHint() const;
  void SetShowHint(bool value);
  vcl::TColor HintColor() const;
  void SetHintColor(vcl::TColor value);
  int HintPause() const;
  void SetHintPause(int value);
  int HintShortPause() const;
  void SetHintShortPause(int value);
  int HintHidePause() const;
  void SetHintHidePause(int value);

  // The application becoming active or inactive, its main form minimised or restored: told at
  // the next idle moment after the change, counted from the first idle moment after the
  // control came (what the window system settles while a form opens is no change). Each
  // handler may free the control.
  vcl::TNotifyEvent OnActivate;
  vcl::TNotifyEvent OnDeactivate;
  vcl::TNotifyEvent OnMinimize;
  vcl::TNotifyEvent OnRestore;
  // Runs before the application's own idle handler.
  vcl::TIdleEvent OnIdle;
  // An exception the application handles; with a handler here it is not shown.
  vcl::TExceptionEvent OnException;

 private:
  void Idle(bool& done);
  // Compares the application's state with the last seen; false when a handler freed this.
  bool TellChanges();
  void Exception(vcl::TObject* sender, const std::exception& e);

  std::shared_ptr<const vcl::TBitmap> icon_;
  bool active_ = false;
  bool minimized_ = false;
  bool settled_ = false;
  bool had_exception_handler_ = false;
  vcl::TLiveness liveness_;
  TZKTEventChain chain_;
};

}  // namespace zkt
