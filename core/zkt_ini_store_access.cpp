/*
 * Reports a settings failure by joining what and the reason in UTF-8 and passing that line to the
 * platform's settings-problem reporter.
 */
#include "core/zkt_ini_store_access.h"

#include "platform/base/exceptions.h"
#include "platform/os/atomic_file.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTIniStoreAccess, vcl::TObject)

void ReportSettingsFailure(const vcl::String& what, const vcl::String& reason) {
  vcl::ReportSettingsProblem(vcl::StringToUtf8(what) + ": " + vcl::StringToUtf8(reason));
}

void ReportSettingsFailure(const vcl::String& what, const std::exception& error) {
  // A platform exception gives its Message; any other std::exception gives its what() text, read
  // as UTF-8.
  if (const auto* exception = dynamic_cast<const vcl::Exception*>(&error))
    ReportSettingsFailure(what, exception->Message());
  else
    ReportSettingsFailure(what, vcl::Utf8ToString(error.what()));
}

}  // namespace zkt
