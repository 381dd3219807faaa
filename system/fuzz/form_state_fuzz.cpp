// Applies arbitrary text as a stored form state: the form either takes a placement that lies
// on the desktop with its stored size, or keeps its own and the component reports bad data.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/backend/headless/headless_session.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "system/zkt_form_persistent.h"

namespace {

struct Fixture {
  vcl::THeadlessSession session;
  vcl::TForm* form = new vcl::TForm(vcl::Application);
  zkt::TZKTFormPersistent* persistent = new zkt::TZKTFormPersistent(form);
  int reports = 0;
  Fixture() {
    persistent->SetIniSaveOptions({zkt::soPos, zkt::soSize, zkt::soState});
    persistent->OnNoRestoreData = [this](vcl::TObject*) { ++reports; };
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  vcl::TForm& form = *fixture.form;
  form.SetWindowState(vcl::wsNormal);
  form.SetBoundsRect(vcl::Rect(10, 10, 210, 110));
  const int reports = fixture.reports;
  fixture.persistent->SetIniString(
      vcl::Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size)));
  if (fixture.reports != reports) {
    if (form.BoundsRect() != vcl::Rect(10, 10, 210, 110)) std::abort();
    return 0;
  }
  const vcl::TRect desktop = vcl::Screen->DesktopRect();
  const vcl::TRect placed = form.WindowState() == vcl::wsNormal ? form.BoundsRect() : desktop;
  if (placed.IsEmpty()) std::abort();
  if (placed.Width() <= desktop.Width() && placed.Height() <= desktop.Height() &&
      (placed.Left < desktop.Left || placed.Top < desktop.Top || placed.Right > desktop.Right ||
       placed.Bottom > desktop.Bottom))
    std::abort();
  return 0;
}
