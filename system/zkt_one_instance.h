#pragma once
// TZKTOneInstance: makes a program run once per user. A later copy brings the first one
// forward, hands it a block of data (typically its command line) and ends; the first copy
// receives such blocks. Detection and transport belong to the application object.

#include <cstdint>
#include <functional>

#include "core/zkt_custom_component.h"
#include "platform/base/enum_info.h"
#include "platform/base/stream.h"
#include "platform/base/strings.h"

namespace zkt {

enum TZKTOneInstanceMode { oiActivateOnly, oiDefaultMessage, oiCustom };
VCL_ENUM_IDENTS(TZKTOneInstanceMode, oiActivateOnly, oiDefaultMessage, oiCustom)

enum TZKTOneInstanceStop { oisAppTerminate, oisHalt };
VCL_ENUM_IDENTS(TZKTOneInstanceStop, oisAppTerminate, oisHalt)

using TZKTOneInstDataEvent = std::function<void(vcl::TObject* sender, vcl::TStream& data)>;

// The text after the quoted title in the box a later copy shows with oiDefaultMessage.
inline constexpr char16_t kAlreadyStartedText[] = u"was already started...";
// The largest parameter block read back (in UTF-16 code units).
inline constexpr int32_t kMaxAppParamUnits = 1 << 19;

class TZKTOneInstance : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTOneInstance)

  // Raises EZKTOneInstError when the process holds one already.
  explicit TZKTOneInstance(TComponent* owner);
  ~TZKTOneInstance() override;

  bool Enabled() const { return enabled_; }
  // Becoming true runs the check (outside design mode and loading).
  void SetEnabled(bool value);
  TZKTOneInstanceMode Mode() const { return mode_; }
  void SetMode(TZKTOneInstanceMode value) { mode_ = value; }
  TZKTOneInstanceStop Stop() const { return stop_; }
  void SetStop(TZKTOneInstanceStop value) { stop_ = value; }
  TNotifyEvent OnCustom;
  TZKTOneInstDataEvent OnSendData;
  TZKTOneInstDataEvent OnRecevieData;

  // The program's parameters (the program path first), each followed by CR LF, as a signed
  // 32-bit count of UTF-16 units and the units, little-endian.
  void WriteAppParams(vcl::TStream& stream) const;
  // Reads such a block into lines; a count that is negative, too large or longer than the
  // stream raises EReadError.
  void ReadAppParams(vcl::TStream& stream, vcl::TStrings& result) const;

  bool Registered() const { return registered_; }
  void Loaded() override;

  // The parameters WriteAppParams writes: the program's full path, then its arguments.
  static std::vector<vcl::String> AppParams();

 protected:
  virtual void SendData(vcl::TStream& stream);
  virtual void ReceiveData(vcl::TStream& stream);

 private:
  // Guards the process-wide count; the count comes back down even when construction fails.
  struct InstanceCount {
    InstanceCount();
    ~InstanceCount();
    int Value() const;
  };

  void Check();
  void SendTheData();
  void Receive(const void* data, int size);
  void Unregister();
  void EndThisCopy();
  // Becomes the first copy when the earlier one has given up its channel; registers then.
  bool TakeOver();

  InstanceCount count_;
  bool enabled_ = true;
  TZKTOneInstanceMode mode_ = oiActivateOnly;
  TZKTOneInstanceStop stop_ = oisAppTerminate;
  bool registered_ = false;
};

}  // namespace zkt
