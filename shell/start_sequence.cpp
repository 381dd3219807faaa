#include "shell/start_sequence.h"

#include <memory>

#include "core/zkt_delay.h"
#include "shell/d_component_data.h"
#include "shell/d_global_data.h"
#include "shell/splash_form.h"
#include "shell/welcome_form.h"

namespace panoshow {

vcl::TCustomForm& StartPanoshow(vcl::TApplication& application) {
  application.SetTitle(u"ZKT-Tools 2020 Panoshow");
  {
    auto splash = std::make_unique<Tfrmsplash>(&application);
    splash->AfterConstruction();
    splash->Show();
    zkt::ZKTDelay(kSplashMilliseconds);
    application.CreateForm(d_cdata);
    application.CreateForm(globaldata);
    TWelcomeForm* main_window = nullptr;
    application.CreateForm(main_window);
  }
  vcl::TCustomForm& main_window = *application.MainForm();
  main_window.Show();
  return main_window;
}

}  // namespace panoshow
