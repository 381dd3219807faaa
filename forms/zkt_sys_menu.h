#pragma once
// Adds entries of its own to the owner form's window menu at a chosen place; choosing one
// fires OnItemClick with the entry's index in Items. The window menu is made anew each time it
// opens, so the entries leave with the component, or while it is disabled, and the menu is as
// it was before.

#include <functional>
#include <memory>

#include "forms/zkt_wnd_proc_component.h"
#include "platform/base/strings.h"

namespace vcl {
class TMenuItem;
}

namespace zkt {

using TZKTSysMenuClickEvent = std::function<void(vcl::TObject* sender, int index)>;

class TZKTSysMenu : public TZKTWndProcComponent {
  VCL_DECLARE_CLASS(TZKTSysMenu)

  explicit TZKTSysMenu(TComponent* owner);
  ~TZKTSysMenu() override;

  // One entry a line, "&" before its access key; a line "-" is a separator.
  vcl::TStrings* Items() const { return items_.get(); }
  void SetItems(const vcl::TStrings* value) { items_->Assign(value); }
  // How many of the window menu's visible entries come before the first of Items; -1 (or a
  // number past the end) puts them last.
  int Position() const { return position_; }
  void SetPosition(int value) { position_ = value < 0 ? -1 : value; }

  TZKTSysMenuClickEvent OnItemClick;

 protected:
  void WndProc(vcl::TMessage& message) override;

 private:
  void AddEntries(vcl::TMenuItem& root);
  void ItemClicked(int index);

  std::unique_ptr<vcl::TStringList> items_;
  int position_ = -1;
};

}  // namespace zkt
