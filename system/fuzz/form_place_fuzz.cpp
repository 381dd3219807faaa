// Applies arbitrary text as the form component's stored place: the form either keeps its own
// place (the text is refused) or takes one of positive size that reaches onto the desktop.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/backend/headless/headless_session.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "system/zkt_form.h"

namespace {

struct Fixture {
  vcl::THeadlessSession session;
  vcl::TForm* form = new vcl::TForm(vcl::Application);
  zkt::TZKTForm* component = new zkt::TZKTForm(form);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  vcl::TForm& form = *fixture.form;
  form.SetWindowState(vcl::wsNormal);
  const vcl::TRect designed = vcl::Rect(10, 10, 210, 110);
  form.SetBoundsRect(designed);
  const bool taken = fixture.component->ApplyStateText(
      vcl::Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size)));
  if (!taken) {
    if (form.BoundsRect() != designed || form.WindowState() != vcl::wsNormal) std::abort();
    return 0;
  }
  form.SetWindowState(vcl::wsNormal);
  const vcl::TRect placed = form.BoundsRect();
  if (placed.IsEmpty() || vcl::IntersectRect(placed, vcl::Screen->DesktopRect()).IsEmpty())
    std::abort();
  return 0;
}
