/*
 * Splash and about window. Loaded ties the pointer fields to the components of the stored form by
 * name. The two published methods are the handlers the stored form's events name. A click on the
 * picture closes the window, and the single-instance component's custom event warns, brings the
 * first copy forward and ends this process.
 */
#include "shell/splash_form.h"

#include <cstdio>
#include <cstdlib>

#include "controls/zkt_limage.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_graphic_list.h"
#include "core/zkt_helpers.h"
#include "platform/base/published.h"
#include "platform/ui/application.h"
#include "platform/ui/std_controls/message_box.h"
#include "system/zkt_one_instance.h"

VCL_IMPLEMENT_CLASS(Tfrmsplash, vcl::TForm)
VCL_PUBLISH(Tfrmsplash, p) {
  p.Method(u"ZKTLImage1Click", &Tfrmsplash::ZKTLImage1Click);
  p.Method(u"OneInstanceCustom", &Tfrmsplash::OneInstanceCustom);
}

namespace {

// What a later copy shows before it hands over to the first.
constexpr char16_t kAlreadyRunningText[] =
    u"ZKT-Tools Panoshow was already started - previous Instance \r\nwill be activated...";

// Answers null when no component has that name, or when it has another type.
template <typename T>
T* Child(const vcl::TComponent& root, const char16_t* name) {
  return dynamic_cast<T*>(root.FindComponent(name));
}

}  // namespace

Tfrmsplash::Tfrmsplash(vcl::TComponent* owner) : vcl::TForm(owner) {}

void Tfrmsplash::Loaded() {
  // The base load runs first, so the components exist before they are looked up.
  vcl::TForm::Loaded();
  ZKTGraphicList1 = Child<zkt::TZKTGraphicList>(*this, u"ZKTGraphicList1");
  ZKTSimplePanel1 = Child<zkt::TZKTSimplePanel>(*this, u"ZKTSimplePanel1");
  ZKTLImage1 = Child<zkt::TZKTLImage>(*this, u"ZKTLImage1");
  ZKTSimpleLabel1 = Child<zkt::TZKTSimpleLabel>(*this, u"ZKTSimpleLabel1");
  OneInstance = Child<zkt::TZKTOneInstance>(*this, u"OneInstance");
}

void Tfrmsplash::ZKTLImage1Click(vcl::TObject*) {
  Close();
}

void Tfrmsplash::OneInstanceCustom(vcl::TObject*) {
  vcl::MessageBox(kAlreadyRunningText, vcl::Application->Title(), vcl::MB_OK | vcl::MB_ICONWARNING);
  zkt::RestorePreviousInstance();
  // Nothing of this copy is worth keeping: no data module, no main window, no settings yet.
  std::fflush(nullptr);
  std::_Exit(0);
}
