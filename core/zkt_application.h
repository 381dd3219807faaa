#pragma once
// The application services object: the global timer pool, theme settings, the edit mode
// shared by all edits, the log file, the stopwatch, the dither brush and the check-box
// metrics. One instance, ZKTApplication, lives as long as the program.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/zkt_application_types.h"
#include "core/zkt_log_file.h"
#include "core/zkt_timer_pool.h"
#include "platform/base/color.h"
#include "platform/base/component.h"
#include "platform/os/single_instance.h"

namespace vcl {
class TBitmap;
}

namespace zkt {

using TZKTExceptionEvent =
    std::function<void(vcl::TObject* sender, const std::exception& e, bool& cancel)>;
using TZKTOnReceiveData = std::function<void(vcl::TObject* sender, const void* data, int size)>;

class TZKTApplication : public vcl::TComponent {
  VCL_DECLARE_CLASS(TZKTApplication)

  explicit TZKTApplication(vcl::TComponent* owner = nullptr);
  ~TZKTApplication() override;

  // --- Global timers: identifiers 64769 .. 65018, 0 when every slot is taken ---
  uint16_t AddTimer(uint16_t interval, TNotifyEvent callProc);
  uint16_t AddTimerExt(uint16_t interval, int callCount, bool enabled, TNotifyEvent callProc);
  // Identifiers outside the slot range are ignored.
  void RemoveTimer(uint16_t ident);
  TZKTTimerItem* GetTimer(uint16_t ident) const;
  TZKTTimerPool* Timers() const { return timers_.get(); }

  // --- Options and log ---
  TZKTApplicationOptions Options() const { return log_.Options; }
  void SetOptions(TZKTApplicationOptions value) { log_.Options = value; }
  const vcl::String& LogMask() const { return log_.Mask; }
  void SetLogMask(const vcl::String& value) { log_.Mask = value; }
  const vcl::String& LogName() const { return log_.FileName(); }
  // A blank name means the program's name with ".LOG"; a name without extension gets
  // ".LOG"; unless LogPrefix is ppFixed only the file name is kept, in the prefix's folder.
  void SetLogName(const vcl::String& value);
  TZKTPathPrefix LogPrefix() const { return log_prefix_; }
  void SetLogPrefix(TZKTPathPrefix value);
  int64_t LogMaxsize() const { return log_.MaxSize; }
  void SetLogMaxsize(int64_t value) { log_.MaxSize = value; }
  TZKTLogAction LogMaxAction() const { return log_.MaxAction; }
  void SetLogMaxAction(TZKTLogAction value) { log_.MaxAction = value; }
  TZKTMaxLogSizeEvent& OnMaxLogSize() { return log_.OnMaxLogSize; }
  TZKTHeaderWriteEvent& OnHeaderWrite() { return log_.OnHeaderWrite; }
  void LogWrite(const vcl::String& value);
  // Logs the exception being handled, naming the sender.
  void LogException(vcl::TObject* sender);
  // Fires OnException; unless cancelled, logs (aoLogException) and shows the exception.
  void HandleException(vcl::TObject* sender, const std::exception& e);
  TZKTExceptionEvent OnException;

  const vcl::String& Company() const { return company_; }
  void SetCompany(const vcl::String& value) { company_ = value; }
  const vcl::String& Version() const { return version_; }
  void SetVersion(const vcl::String& value) { version_ = value; }
  // "Software\Company\Title\Version\", blank parts skipped.
  vcl::String GetDefaultRegPath() const;
  vcl::String UnicodeTitle() const;
  void SetUnicodeTitle(const vcl::String& value);

  // --- Edits ---
  TZKTEditModes EditMode() const { return edit_mode_; }
  void SetEditMode(TZKTEditModes value);
  TNotifyEvent OnEditModeChange;
  uint8_t DlgEffectDelay() const { return dlg_effect_delay_; }
  void SetDlgEffectDelay(uint8_t value) { dlg_effect_delay_ = value; }
  // The message-box style in use: the message dialog component made last, not owned; the
  // component clears the slot as it goes, if the slot still holds it.
  vcl::TComponent* MsgBox() const { return msg_box_; }
  void SetMsgBox(vcl::TComponent* value) { msg_box_ = value; }

  // --- Themes ---
  bool UseXPThemes() const;
  void SetUseXPThemes(bool value);
  bool UseXPThemesZKTOnly() const { return use_themes_pack_only_; }
  void SetUseXPThemesZKTOnly(bool value);
  TZKTThemeMode ThemeGlobalMode() const { return theme_global_mode_; }
  void SetThemeGlobalMode(TZKTThemeMode value);
  bool ThemeUseColorProperty() const { return theme_use_color_property_; }
  void SetThemeUseColorProperty(bool value) { theme_use_color_property_ = value; }
  // Visual styles are a setting of this platform: the theme service's switch.
  bool XPThemesSupported() const;
  bool XPManifestAvailable() const { return true; }
  bool GetThemeModeSupported(TZKTThemeMode mode) const;
  // Tells every form and its controls that the theme changed.
  void DoThemeChange();

  // --- Pictures ---
  // An 8x8 dither of color over white, one bitmap for every call.
  vcl::TBitmap* GetBrushBitmap(vcl::TColor color);
  vcl::TBitmap* PatternBitmap();
  vcl::TBitmap* CheckBitmap() const { return check_bitmap_.get(); }
  void SetCheckBitmap(const vcl::TBitmap* value);
  int CheckCustomWidth() const;
  int CheckCustomHeight() const;
  int CheckDefWidth() const { return check_def_width_; }
  int CheckDefHeight() const { return check_def_height_; }

  // --- Stopwatch ---
  double TimerFrequency() const;
  void STWStart();
  int STWStop() const;
  double STWStopExt() const;

  // --- Settings ---
  // The global ini control, made on first use through the class registry (as "TZKTIniCtrl"),
  // so this object needs nothing of the system components; nullptr when the program links
  // none. The application owns it.
  vcl::TComponent* Ini();

  // --- Other instances ---
  // Joins the program's per-user instance channel; the program does so once at start-up. A
  // later copy learns that an earlier one runs; the first copy hands the data blocks of later
  // copies to the receivers and brings its main form forward when one asks.
  void DetectInstances(vcl::TSingleInstanceOptions options = {});
  bool IsPrevRunning() const;
  // Raises EInvalidOperation without a previous instance and ESingleInstanceError when the
  // earlier copy does not take the block.
  void SendDataToPrevApp(const void* data, int size);
  // Asks the earlier copy to bring its main form forward; false when there is none or it
  // does not answer.
  bool ActivatePrevApp();
  // A later copy whose earlier copy has gone (or is going: it closes its channel when its
  // message loop ends) becomes the first copy; false while the earlier copy holds on.
  bool TakeOverInstance();
  void RegisterDataReceiver(TZKTOnReceiveData receiver, const void* key);
  void UnregisterDataReceiver(const void* key);
  // Delivers a block from another instance to the receivers, last registered first.
  void DeliverData(const void* data, int size);

  // Asks the login manager to log off or the system manager to power off or reboot (a
  // restart reboots); when it takes the request the program ends. False when none took it.
  bool QuitWindows(TZKTExitCode value);

 private:
  void ApplyLogName();

  std::unique_ptr<TZKTTimerPool> timers_;
  std::vector<bool> timer_slots_;
  TZKTLogFile log_;
  vcl::String log_name_;
  TZKTPathPrefix log_prefix_ = ppProgram;
  vcl::String company_;
  vcl::String version_;
  TZKTEditModes edit_mode_{emInsert};
  uint8_t dlg_effect_delay_ = 3;
  vcl::TComponent* msg_box_ = nullptr;
  bool use_themes_ = true;
  bool use_themes_pack_only_ = false;
  TZKTThemeMode theme_global_mode_ = ttmPlatform;
  bool theme_use_color_property_ = true;
  std::unique_ptr<vcl::TBitmap> brush_bitmap_;
  vcl::TColor brush_color_ = vcl::clNone;
  std::unique_ptr<vcl::TBitmap> pattern_bitmap_;
  std::unique_ptr<vcl::TBitmap> check_bitmap_;
  int check_def_width_ = 0;
  int check_def_height_ = 0;
  int64_t stopwatch_start_ = 0;
  // Shared with the application's end-of-loop handler, which closes the channel.
  std::shared_ptr<vcl::TSingleInstance> instance_;
  vcl::TComponent* ini_ = nullptr;
  struct Receiver {
    const void* Key;
    TZKTOnReceiveData Handler;
  };
  std::vector<Receiver> receivers_;
};

// The program's single application services object.
extern TZKTApplication* ZKTApplication;

}  // namespace zkt

namespace zkt {

// Makes ZKTApplication for as long as it lives: the program's whole run, or one test.
class TZKTApplicationScope {
 public:
  TZKTApplicationScope();
  ~TZKTApplicationScope();
  TZKTApplicationScope(const TZKTApplicationScope&) = delete;
  TZKTApplicationScope& operator=(const TZKTApplicationScope&) = delete;

 private:
  std::unique_ptr<TZKTApplication> application_;
};

}  // namespace zkt
