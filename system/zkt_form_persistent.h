#pragma once
// TZKTFormPersistent: saves its form's placement (and with options its colour and font)
// through an ini control when the form goes, puts it back when the form shows, keeps it on
// the desktop and holds the form inside size limits, also while the user sizes it.

#include "forms/zkt_wnd_proc_component.h"
#include "platform/base/geometry.h"
#include "platform/base/set.h"
#include "system/zkt_form_event_chain.h"
#include "system/zkt_ini_ctrl.h"

namespace zkt {

enum TZKTFormIniSaveOption { soColor, soFont, soPos, soSize, soState };
VCL_ENUM_IDENTS(TZKTFormIniSaveOption, soColor, soFont, soPos, soSize, soState)
using TZKTFormIniSaveOptions = vcl::Set<TZKTFormIniSaveOption>;

enum TZKTFormOption { foAutoCenter, foAutoShow, foTryAdaptRes, foRestoreOnce, foWriteOnClose };
VCL_ENUM_IDENTS(TZKTFormOption, foAutoCenter, foAutoShow, foTryAdaptRes, foRestoreOnce,
                foWriteOnClose)
using TZKTFormOptions = vcl::Set<TZKTFormOption>;

using TZKTMovingEvent = std::function<void(vcl::TObject* sender, bool& canMove)>;
// Maximum width and height, then minimum width and height of sizing.
using TZKTTrackInfoEvent = std::function<void(vcl::TObject* sender, int& maxWidth, int& maxHeight,
                                              int& minWidth, int& minHeight)>;
// Width, height, left and top of the maximized window.
using TZKTMaximizeInfoEvent =
    std::function<void(vcl::TObject* sender, int& width, int& height, int& posX, int& posY)>;

// The version number a stored form state starts with.
inline constexpr int kFormStateVersion = 200;

class TZKTFormPersistent : public TZKTWndProcComponent, public IZKTIniLinkTarget {
  VCL_DECLARE_CLASS(TZKTFormPersistent)

  explicit TZKTFormPersistent(TComponent* owner);
  ~TZKTFormPersistent() override;

  TZKTIniCtrl* IniLink() const { return ini_link_; }
  void SetIniLink(TZKTIniCtrl* value);
  TZKTIniUse IniUse() const { return ini_use_; }
  void SetIniUse(TZKTIniUse value) { ini_use_ = value; }
  TZKTFormIniSaveOptions IniSaveOptions() const { return save_options_; }
  void SetIniSaveOptions(TZKTFormIniSaveOptions value) { save_options_ = value; }
  const String& Section() const { return section_; }
  void SetSection(const String& value) { section_ = value; }
  const String& IniKey() const { return ini_key_; }
  void SetIniKey(const String& value) { ini_key_ = value; }
  int DesignPPI() const { return design_ppi_; }
  void SetDesignPPI(int value) { design_ppi_ = value; }
  TZKTFormOptions Options() const { return options_; }
  void SetOptions(TZKTFormOptions value) { options_ = value; }

  // Limits; a negative value -n means the desktop's width or height divided by n. Values below
  // -100, and a maximum below the minimum (or the reverse), are refused.
  int MaximizedHeight() const { return limits_[kMaxHeight]; }
  void SetMaximizedHeight(int value) { SetLimit(kMaxHeight, value); }
  int MaximizedWidth() const { return limits_[kMaxWidth]; }
  void SetMaximizedWidth(int value) { SetLimit(kMaxWidth, value); }
  int MaximizedPosX() const { return limits_[kMaxPosX]; }
  void SetMaximizedPosX(int value) { SetLimit(kMaxPosX, value); }
  int MaximizedPosY() const { return limits_[kMaxPosY]; }
  void SetMaximizedPosY(int value) { SetLimit(kMaxPosY, value); }
  int TrackMaxHeight() const { return limits_[kTrackMaxHeight]; }
  void SetTrackMaxHeight(int value) { SetLimit(kTrackMaxHeight, value); }
  int TrackMaxWidth() const { return limits_[kTrackMaxWidth]; }
  void SetTrackMaxWidth(int value) { SetLimit(kTrackMaxWidth, value); }
  int TrackMinHeight() const { return limits_[kTrackMinHeight]; }
  void SetTrackMinHeight(int value) { SetLimit(kTrackMinHeight, value); }
  int TrackMinWidth() const { return limits_[kTrackMinWidth]; }
  void SetTrackMinWidth(int value) { SetLimit(kTrackMinWidth, value); }

  TNotifyEvent OnNoRestoreData;
  TNotifyEvent OnDisplayChange;
  TNotifyEvent OnFontChange;
  TZKTMaximizeInfoEvent OnMaximizeInfo;
  TNotifyEvent OnMove;
  TZKTMovingEvent OnMoving;
  TNotifyEvent OnSize;
  TNotifyEvent OnSysColorChange;
  TZKTTrackInfoEvent OnTrackInfo;

  // "200,flags,show command,left,top,right,bottom" of the form's normal placement.
  String GetIniString() const;
  // Puts the form where a stored state says; anything but a well-formed state centres it
  // with foAutoCenter and fires OnNoRestoreData.
  void SetIniString(const String& value);
  // The ini control IniUse names, or nullptr.
  TZKTIniCtrl* IniCtrl() const;
  // A damaged entry is skipped (its designed value stays) and OnNoRestoreData fires once; a
  // store that cannot be read is told of on standard error too.
  void ReadState();
  // A store that cannot be written is told of on standard error; nothing is raised.
  void WriteState();

  void Loaded() override;
  // Takes an ini control put on the same owner as the link while IniUse is ioUseLink and no
  // link is set.
  void IniCtrlInserted(TZKTIniCtrl& ini) override;

 protected:
  void WndProc(vcl::TMessage& message) override;
  void Notification(TComponent* component, vcl::TOperation operation) override;

 private:
  enum Limit {
    kMaxHeight,
    kMaxWidth,
    kMaxPosX,
    kMaxPosY,
    kTrackMaxHeight,
    kTrackMaxWidth,
    kTrackMinHeight,
    kTrackMinWidth,
    kLimitCount
  };
  void SetLimit(Limit limit, int value);
  void NoRestoreData();
  // The limit in pixels (negative values resolved against the desktop, maximum track sizes
  // capped at it, a minimum above the maximum lowered to it); 0 means none.
  int Effective(Limit limit) const;
  void FormShown();
  void ApplySizeLimits();
  void AdaptResolution();
  void NoteNormalBounds();

  TZKTIniCtrl* ini_link_ = nullptr;
  TZKTIniUse ini_use_ = ioNone;
  TZKTFormIniSaveOptions save_options_{soPos, soSize, soState};
  String section_ = kCommonSection;
  String ini_key_;
  int design_ppi_ = 96;
  TZKTFormOptions options_{foAutoShow};
  int limits_[kLimitCount] = {};
  bool write_allowed_ = false;
  bool restored_ = false;
  bool adapted_ = false;
  int no_restore_fired_ = 0;
  vcl::TRect normal_bounds_;
  TZKTEventChain chain_;
};

}  // namespace zkt
