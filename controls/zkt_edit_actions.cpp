/*
 * Gives a form's edits a shared context menu, and lets menu items and buttons linked per action
 * run cut, copy, paste, delete, undo, redo and select all on the edit that has the focus. The
 * constructor builds the menu and chains Refresh onto the application's idle event. Refresh gives
 * the menu to edits that have none and enables each entry by CanExecute. Linked components are
 * watched through free notifications, and Notification clears their slots when they go.
 */
#include "controls/zkt_edit_actions.h"

#include "controls/zkt_base_edit.h"
#include "controls/zkt_custom_edit.h"
#include "platform/base/published.h"
#include "platform/ui/application.h"
#include "platform/ui/desktop/clipboard.h"
#include "platform/ui/form.h"
#include "platform/ui/menus/menu_item.h"
#include "platform/ui/popup_menu.h"

namespace zkt {

using P = TZKTEditActions;

VCL_IMPLEMENT_CLASS(TZKTEditActions, TZKTCustomComponent)

namespace {

// One row per action; kActions is indexed by the enum value, so its rows must keep the enum's
// order.
struct ActionText {
  const char16_t* Name;     // of the linked properties: "Cut" → CutItem, CutButton
  const char16_t* Caption;  // in the shared menu
  vcl::TShortCut ShortCut;
};

// Combines the control modifier with a key, e.g. Ctrl(u'X') for Cut.
constexpr vcl::TShortCut Ctrl(char16_t key) {
  return static_cast<vcl::TShortCut>(vcl::scCtrl | key);
}

constexpr ActionText kActions[kEditActionCount] = {
    {u"Cut", u"Cu&t", Ctrl(u'X')},
    {u"Copy", u"&Copy", Ctrl(u'C')},
    {u"Paste", u"&Paste", Ctrl(u'V')},
    {u"Delete", u"&Delete", vcl::VK_DELETE},
    {u"Undo", u"&Undo", Ctrl(u'Z')},
    {u"Redo", u"&Redo", Ctrl(u'Y')},
    {u"SelectAll", u"Select &all", Ctrl(u'A')},
};

// The action is a template argument so the getter and setter lambdas capture nothing; for eaCut
// this publishes CutItem and CutButton.
template <TZKTEditAction A>
void PublishLinks(vcl::TPublisher<P>& p) {
  const vcl::String name = kActions[A].Name;
  p.Reference(
      name + u"Item", [](const P& o) { return o.Item(A); },
      [](P& o, vcl::TMenuItem* item) { o.SetItem(A, item); });
  p.Reference(
      name + u"Button", [](const P& o) { return o.Button(A); },
      [](P& o, vcl::TControl* button) { o.SetButton(A, button); });
}

}  // namespace

VCL_PUBLISH(TZKTEditActions, p) {
  PublishLinks<eaCut>(p);
  PublishLinks<eaCopy>(p);
  PublishLinks<eaPaste>(p);
  PublishLinks<eaDelete>(p);
  PublishLinks<eaUndo>(p);
  PublishLinks<eaRedo>(p);
  PublishLinks<eaSelectAll>(p);
}

TZKTEditActions::TZKTEditActions(vcl::TComponent* owner) : TZKTCustomComponent(owner) {
  // Refresh also runs on each pop-up, so the entries match the focused edit when the menu opens.
  menu_ = new vcl::TPopupMenu(this);
  menu_->OnPopup = [this](vcl::TObject*) { Refresh(); };
  const auto addLine = [this] {
    auto* line = new vcl::TMenuItem(menu_);
    line->SetCaption(u"-");
    menu_->Items()->Add(line);
  };
  const auto add = [this](TZKTEditAction action) {
    auto* item = new vcl::TMenuItem(menu_);
    item->SetCaption(kActions[action].Caption);
    item->SetShortCut(kActions[action].ShortCut);
    item->OnClick = [this, action](vcl::TObject*) { Execute(action); };
    menu_->Items()->Add(item);
    // The built entries are kept apart from items_, so linking an outside item never changes the
    // shared menu.
    menu_items_[action] = item;
  };
  // Menu order: Undo, Redo, a separator, Cut, Copy, Paste, Delete, a separator, Select all.
  add(eaUndo);
  add(eaRedo);
  addLine();
  for (const TZKTEditAction action : {eaCut, eaCopy, eaPaste, eaDelete}) add(action);
  addLine();
  add(eaSelectAll);
  // Without an application object no idle refresh runs; the menu still refreshes when it pops up.
  if (vcl::Application)
    idle_.Chain(vcl::Application->OnIdle, [this](vcl::TObject*, bool&) { Refresh(); });
}

TZKTEditActions::~TZKTEditActions() {
  EndLiveness();
  // The form's edits no longer share the menu.
  if (Owner()) {
    // Only edits that still point at this menu are reset, so an edit with its own menu keeps it.
    for (int i = 0; i < Owner()->ComponentCount(); ++i)
      if (auto* edit = dynamic_cast<TZKTBaseEdit*>(Owner()->Components(i));
          edit && edit->PopupMenu() == menu_)
        edit->SetPopupMenu(nullptr);
  }
  // Setting each slot to nullptr clears the linked OnClick and drops the free notification, so no
  // handler is left pointing at this component.
  for (int i = 0; i < kEditActionCount; ++i) {
    SetItem(static_cast<TZKTEditAction>(i), nullptr);
    SetButton(static_cast<TZKTEditAction>(i), nullptr);
  }
}

void TZKTEditActions::Link(vcl::TComponent* previous, vcl::TComponent* next) {
  if (previous) previous->RemoveFreeNotification(this);
  if (next) next->FreeNotification(this);
}

void TZKTEditActions::SetItem(TZKTEditAction action, vcl::TMenuItem* item) {
  vcl::TMenuItem*& slot = items_[action];
  if (slot == item) return;
  if (slot) slot->OnClick = nullptr;
  Link(slot, item);
  slot = item;
  if (!item) return;
  item->OnClick = [this, action](vcl::TObject*) { Execute(action); };
  // A shortcut the item already has wins over the default from kActions.
  if (item->ShortCut() == vcl::scNone) item->SetShortCut(kActions[action].ShortCut);
}

void TZKTEditActions::SetButton(TZKTEditAction action, vcl::TControl* button) {
  vcl::TControl*& slot = buttons_[action];
  if (slot == button) return;
  if (slot) slot->OnClick = nullptr;
  Link(slot, button);
  slot = button;
  if (button) button->OnClick = [this, action](vcl::TObject*) { Execute(action); };
}

void TZKTEditActions::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTCustomComponent::Notification(component, operation);
  if (operation != vcl::opRemove) return;
  for (auto& item : items_)
    if (item == component) item = nullptr;
  for (auto& button : buttons_)
    if (button == component) button = nullptr;
  if (component == menu_) menu_ = nullptr;
}

TZKTBaseEdit* TZKTEditActions::FocusedEdit() const {
  auto* form = dynamic_cast<vcl::TCustomForm*>(Owner());
  if (!form) return nullptr;
  auto* edit = dynamic_cast<TZKTBaseEdit*>(form->ActiveControl());
  // An edit that is active but unfocused or disabled counts as none, which disables every action.
  return edit && edit->Focused() && edit->Enabled() ? edit : nullptr;
}

bool TZKTEditActions::CanExecute(TZKTEditAction action) const {
  const TZKTBaseEdit* edit = FocusedEdit();
  if (!edit) return false;
  const auto* single = dynamic_cast<const TZKTCustomEdit*>(edit);
  // Only single-line edits have a password character; while it is set, cut and copy are refused so
  // the hidden text never reaches the clipboard, yet delete still works.
  const bool hidden = single && single->PasswordChar() != 0;
  const bool selected = edit->SelLength() > 0;
  const bool writable = !edit->ReadOnly();
  switch (action) {
    case eaCut:
      return selected && writable && !hidden;
    case eaCopy:
      return selected && !hidden;
    case eaPaste:
      return writable && vcl::Clipboard()->HasText();
    case eaDelete:
      return selected && writable;
    case eaUndo:
      return writable && edit->CanUndo();
    case eaRedo:
      return writable && edit->CanRedo();
    case eaSelectAll:
      // Select all needs no selection, only some text.
      return edit->GetLength() > 0;
  }
  return false;
}

void TZKTEditActions::Execute(TZKTEditAction action) {
  TZKTBaseEdit* edit = FocusedEdit();
  // Checked again because a shortcut or click can arrive before the next idle refresh disables the
  // entry.
  if (!edit || !CanExecute(action)) return;
  switch (action) {
    case eaCut:
      edit->CutToClipboard();
      break;
    case eaCopy:
      edit->CopyToClipboard();
      break;
    case eaPaste:
      edit->PasteFromClipboard();
      break;
    case eaDelete:
      edit->ClearSelection();
      break;
    case eaUndo:
      edit->Undo();
      break;
    case eaRedo:
      edit->Redo();
      break;
    case eaSelectAll:
      edit->SelectAll();
      break;
  }
}

void TZKTEditActions::Refresh() {
  if (Owner() && menu_) {
    // Edits created later get the menu at the next idle moment; an edit with its own menu is left
    // alone.
    for (int i = 0; i < Owner()->ComponentCount(); ++i)
      if (auto* edit = dynamic_cast<TZKTBaseEdit*>(Owner()->Components(i));
          edit && !edit->PopupMenu())
        edit->SetPopupMenu(menu_);
  }
  for (int i = 0; i < kEditActionCount; ++i) {
    const bool enabled = CanExecute(static_cast<TZKTEditAction>(i));
    // Notification turns menu_ null when the menu is freed but leaves menu_items_ as they were, so
    // the test on menu_ keeps them from being touched.
    if (menu_items_[i] && menu_) menu_items_[i]->SetEnabled(enabled);
    if (items_[i]) items_[i]->SetEnabled(enabled);
    if (buttons_[i]) buttons_[i]->SetEnabled(enabled);
  }
}

}  // namespace zkt
