#pragma once
// TZKTEditActions: cut, copy, paste, delete, undo, redo and select all for the edits of its
// form. Every edit of the form without a pop-up menu of its own shares the component's context
// menu; the menu items and buttons linked to an action run it on the focused edit, and each
// time the loop goes idle they are enabled after that edit's state (paste while the clipboard
// holds text, undo while there is a step to undo …), all of them disabled when no edit has the
// focus. The shared menu's items show the edits' own shortcuts.

#include <array>
#include <memory>

#include "core/zkt_custom_component.h"
#include "platform/base/enum_info.h"
#include "system/zkt_form_event_chain.h"

namespace vcl {
class TControl;
class TMenuItem;
class TPopupMenu;
}  // namespace vcl

namespace zkt {

class TZKTBaseEdit;

enum TZKTEditAction { eaCut, eaCopy, eaPaste, eaDelete, eaUndo, eaRedo, eaSelectAll };
VCL_ENUM_IDENTS(TZKTEditAction, eaCut, eaCopy, eaPaste, eaDelete, eaUndo, eaRedo, eaSelectAll)
inline constexpr int kEditActionCount = 7;

class TZKTEditActions : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTEditActions)

  explicit TZKTEditActions(vcl::TComponent* owner);
  ~TZKTEditActions() override;

  // The menu item and the button (any control; a speed button) linked to an action.
  vcl::TMenuItem* Item(TZKTEditAction action) const { return items_[action]; }
  void SetItem(TZKTEditAction action, vcl::TMenuItem* item);
  vcl::TControl* Button(TZKTEditAction action) const { return buttons_[action]; }
  void SetButton(TZKTEditAction action, vcl::TControl* button);
  // The context menu the form's edits share.
  vcl::TPopupMenu* PopupMenu() const { return menu_; }

  // The edit of the form that has the focus, or nullptr.
  TZKTBaseEdit* FocusedEdit() const;
  // Whether the action would do something in the focused edit now.
  bool CanExecute(TZKTEditAction action) const;
  // Runs the action on the focused edit, when it can.
  void Execute(TZKTEditAction action);
  // Shares the menu with the form's edits and enables the links (what an idle moment does).
  void Refresh();

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  void Link(vcl::TComponent* previous, vcl::TComponent* next);

  std::array<vcl::TMenuItem*, kEditActionCount> items_{};
  std::array<vcl::TControl*, kEditActionCount> buttons_{};
  std::array<vcl::TMenuItem*, kEditActionCount> menu_items_{};
  vcl::TPopupMenu* menu_ = nullptr;
  TZKTEventChain idle_;
};

}  // namespace zkt
