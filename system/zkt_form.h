#pragma once
// Sets the looks and manners of its owner form in one place: caption, border style and icons,
// the title-bar icon, a background fill, size limits, staying on top and where the form first
// shows. With SaveState it keeps the form's place, size and state between runs through an ini
// control, read when the form first shows and written when the form is destroyed.

#include <memory>

#include "core/zkt_fill.h"
#include "forms/zkt_wnd_proc_component.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/form.h"
#include "system/zkt_form_event_chain.h"

namespace zkt {

class TZKTIniCtrl;

class TZKTForm : public TZKTWndProcComponent {
  VCL_DECLARE_CLASS(TZKTForm)

  explicit TZKTForm(TComponent* owner);
  ~TZKTForm() override;

  // Empty leaves the form's own caption.
  const String& Caption() const { return caption_; }
  void SetCaption(const String& value);
  vcl::TFormBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(vcl::TFormBorderStyle value);
  vcl::TBorderIcons BorderIcons() const { return border_icons_; }
  void SetBorderIcons(vcl::TBorderIcons value);
  // Shown in the title bar; empty gives the frame's own.
  vcl::TBitmap* Icon() const { return icon_.get(); }
  void SetIcon(const vcl::TBitmap* value) { icon_->Assign(value); }
  // Paints the form's background; style sfNone leaves the form's colour.
  TZKTFillObject* FillObject() const { return fill_.get(); }
  void SetFillObject(const TZKTFillObject* value) { fill_->Assign(value); }
  // Size limits of the whole form in pixels; 0 is none.
  int MinWidth() const { return limits_[0]; }
  void SetMinWidth(int value) { SetLimit(0, value); }
  int MinHeight() const { return limits_[1]; }
  void SetMinHeight(int value) { SetLimit(1, value); }
  int MaxWidth() const { return limits_[2]; }
  void SetMaxWidth(int value) { SetLimit(2, value); }
  int MaxHeight() const { return limits_[3]; }
  void SetMaxHeight(int value) { SetLimit(3, value); }
  bool StayOnTop() const { return stay_on_top_; }
  void SetStayOnTop(bool value);
  vcl::TPosition Position() const { return position_; }
  void SetPosition(vcl::TPosition value);

  bool SaveState() const { return save_state_; }
  void SetSaveState(bool value) { save_state_ = value; }
  TZKTIniCtrl* IniLink() const { return ini_link_; }
  void SetIniLink(TZKTIniCtrl* value);
  // The ini section; the key is the form's name.
  const String& Section() const { return section_; }
  void SetSection(const String& value) { section_ = value; }

  // "left,top,width,height,state" of the form's normal place and its state (0 normal,
  // 1 maximised).
  String StateText() const;
  // Puts the form where a state text says; false leaves it alone for text that is damaged,
  // of no size, or off every screen.
  bool ApplyStateText(const String& text);
  void ReadState();
  void WriteState();

  // Puts every setting on the form.
  void Apply();
  void Loaded() override;

 protected:
  void WndProc(vcl::TMessage& message) override;
  void Notification(TComponent* component, vcl::TOperation operation) override;
  void EnabledChanged() override;

 private:
  bool Applying() const;
  void SetLimit(int index, int value);
  void ApplyLimits();
  void ApplyIcon();
  void PaintBackground(vcl::TCanvas& canvas);
  void InvalidateForm();

  String caption_;
  vcl::TFormBorderStyle border_style_ = vcl::bsSizeable;
  vcl::TBorderIcons border_icons_{vcl::biSystemMenu, vcl::biMinimize, vcl::biMaximize};
  std::unique_ptr<vcl::TBitmap> icon_;
  std::unique_ptr<TZKTFillObject> fill_;
  int limits_[4] = {};
  bool stay_on_top_ = false;
  vcl::TPosition position_ = vcl::poDesigned;
  bool save_state_ = false;
  TZKTIniCtrl* ini_link_ = nullptr;
  String section_ = u"Forms";
  bool state_read_ = false;
  vcl::TRect normal_bounds_;
  TZKTEventChain chain_;
};

}  // namespace zkt
