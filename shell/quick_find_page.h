#pragma once
// The quick find page: a tree of common programming tasks, each leading to the components of
// the catalog that solve it, loaded from the page's own string list when the page shows.

#include "platform/ui/form.h"

namespace vcl {
class TTreeView;
}
namespace zkt {
class TZKTSimpleLabel;
class TZKTStringList;
}  // namespace zkt

class TfrmZKTNimbletec_ZKTTools_QuickFind : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmZKTNimbletec_ZKTTools_QuickFind)

  explicit TfrmZKTNimbletec_ZKTTools_QuickFind(vcl::TComponent* owner);

  vcl::TTreeView* qv = nullptr;
  zkt::TZKTStringList* sl = nullptr;
  zkt::TZKTSimpleLabel* status = nullptr;

  // Loads the tree from entry 0 of sl under the hourglass cursor, which goes back to the
  // default also when the text cannot be read as a tree; the fault is shown in status.
  void FormShow(vcl::TObject* sender);

 protected:
  void Loaded() override;
};
