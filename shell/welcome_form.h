#pragma once
// The main window Panoshow opens on a plain start until the control center takes its place: a
// centred form that greets the user.

#include "platform/ui/form.h"

namespace panoshow {

class TWelcomeForm : public vcl::TForm {
  VCL_DECLARE_CLASS(TWelcomeForm)

  explicit TWelcomeForm(vcl::TComponent* owner);

 protected:
  void Paint() override;
};

}  // namespace panoshow
