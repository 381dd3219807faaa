// Reads arbitrary bytes as a text form of a form shape on a live form, stream properties
// included (point list, region data, border pictures), then shapes the form, resizes it and
// paints it: a bad form is an EReadError, damaged stream properties are dropped, and no value
// may crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "core/zkt_application.h"
#include "forms/zkt_form_shape.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/exceptions.h"
#include "platform/base/form_streaming.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace {

struct Fixture {
  vcl::THeadlessSession session;
  zkt::TZKTApplicationScope pack;
  vcl::TForm* form = nullptr;
  Fixture() {
    vcl::Application->CreateForm(form);
    form->SetBounds(0, 0, 320, 240);
    form->Show();
  }
  void Pump() { vcl::Application->ProcessMessages(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  fixture.form->SetBounds(0, 0, 320, 240);
  auto shape = std::make_unique<zkt::TZKTFormShape>(fixture.form);
  try {
    vcl::ReadComponentForm(std::span<const uint8_t>(data, size), shape.get());
  } catch (const vcl::EReadError&) {
    return 0;
  }
  // A bitmap shape sizes the form to its picture; keep it on the screen.
  if (fixture.form->Width() > 2000 || fixture.form->Height() > 2000)
    fixture.form->SetBounds(0, 0, 320, 240);
  shape->ReRegion();
  fixture.Pump();
  fixture.session.Backend().CaptureWindow(fixture.form->Handle());
  fixture.form->SetBounds(0, 0, 90, 70);
  fixture.Pump();
  fixture.session.Backend().CaptureWindow(fixture.form->Handle());
  return 0;
}
