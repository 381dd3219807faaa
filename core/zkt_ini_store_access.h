#pragma once
// What the pack's settings layer offers the layers beside and below it: the way to an ini
// control opened as a profile store (the ini controls live in system/, above the controls
// that keep their layout in them, and register the access class by name), and the one way a
// settings failure is reported.

#include <exception>
#include <memory>

#include "platform/base/component.h"

namespace vcl {
class TCustomIniFile;
}

namespace zkt {

// Opens an ini control as a profile store. The system components register a class of this
// kind under kIniStoreAccessClass; without it a control keeps its layout only through its
// events.
class TZKTIniStoreAccess : public vcl::TObject {
  VCL_DECLARE_CLASS(TZKTIniStoreAccess)

 public:
  // iniCtrl nullptr: the application's global ini control. nullptr when there is none.
  virtual std::unique_ptr<vcl::TCustomIniFile> OpenStore(vcl::TComponent* iniCtrl) = 0;
};

inline constexpr char16_t kIniStoreAccessClass[] = u"TZKTIniCtrlStoreAccess";

// Settings that cannot be read or written never stop a program: the failure is told in one
// line on standard error ("<program>: <what>: <reason>") and the program goes on.
void ReportSettingsFailure(const vcl::String& what, const std::exception& error);
void ReportSettingsFailure(const vcl::String& what, const vcl::String& reason);

}  // namespace zkt
