/*
 * Start-up and start options. StartPanoshow registers the forms, sets the title and shows the
 * splash for kSplashMilliseconds. It then creates both data modules before the main window and
 * shows that window. GoToStartPoint replays the clicks that a start option asks for.
 */
#include "shell/start_sequence.h"

#include <memory>

#include "catalog/d_component_data.h"
#include "catalog/d_global_data.h"
#include "controls/zkt_button_bar.h"
#include "controls/zkt_speed_button.h"
#include "core/zkt_delay.h"
#include "shell/control_center.h"
#include "shell/panoshow_forms.h"
#include "shell/splash_form.h"

namespace panoshow {

vcl::TCustomForm& StartPanoshow(vcl::TApplication& application) {
  RegisterPanoshowForms();
  application.SetTitle(u"ZKT-Tools 2020 Panoshow");
  {
    // The splash is destroyed when this block ends, after the main window exists.
    auto splash = std::make_unique<Tfrmsplash>(&application);
    splash->AfterConstruction();
    splash->Show();
    zkt::ZKTDelay(kSplashMilliseconds);
    application.CreateForm(d_cdata);
    application.CreateForm(globaldata);
    // CreateForm fills this pointer; the application keeps the form, which is reached again
    // through MainForm().
    TfrmControlCenter* main_window = nullptr;
    application.CreateForm(main_window);
  }
  vcl::TCustomForm& main_window = *application.MainForm();
  main_window.Show();
  return main_window;
}

void GoToStartPoint(vcl::TCustomForm& mainWindow, int showSection, int showIndex, int pageTag) {
  auto* center = dynamic_cast<TfrmControlCenter*>(&mainWindow);
  // Any window other than the control center is left as it is.
  if (center == nullptr) return;
  if (showSection >= 0) {
    // The View button comes first; then the section opens and its item is clicked, as a user would
    // do.
    center->btnClick(center->btnView);
    center->buttonbar->SetOpen(showSection);
    center->buttonbarItemClick(center->buttonbar, showSection, showIndex);
  } else if (pageTag >= 0) {
    center->btnClick(center->TopButton(pageTag));
  }
}

}  // namespace panoshow
