#pragma once
// The page shown for a catalog component whose demo is not in this build yet: its icon, its
// catalog description and a plain sentence saying so. One layout, registered under the name of
// every demo form class still missing.

#include "platform/ui/form.h"

namespace zkt {
class TZKTLImage;
class TZKTSimpleLabel;
}  // namespace zkt

class TfrmDemoPlaceholder : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmDemoPlaceholder)

  explicit TfrmDemoPlaceholder(vcl::TComponent* owner);

  zkt::TZKTLImage* icon = nullptr;
  zkt::TZKTSimpleLabel* comp = nullptr;
  zkt::TZKTSimpleLabel* desc = nullptr;
  zkt::TZKTSimpleLabel* formname = nullptr;

  // Shows the item: its caption, its icon (catalog picture imageIndex of entry listIndex) and
  // the description line the catalog keeps for it there.
  void ShowItem(const vcl::String& formClass, const vcl::String& caption, int listIndex,
                int imageIndex);

 protected:
  void Loaded() override;
};
