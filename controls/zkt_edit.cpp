/*
 * Publishes the edit's properties and joins it to an optional auto-complete component. That
 * component is used two ways: the rest of the text is proposed inline as a selected tail, and a
 * list of matches is shown under the edit. KeyPress lets the base handler run first and then
 * updates the proposal and the list. KeyDown, while the list is visible, takes the arrows, Enter
 * and Escape for the list before the base handler. Watch() guards the steps after calls that may
 * end in the edit being freed. A free notification clears the auto-complete pointer when that
 * component goes.
 */
#include "controls/zkt_edit.h"

#include "controls/zkt_edit_auto_complete.h"
#include "controls/zkt_edit_completion_list.h"
#include "controls/zkt_edit_units.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "platform/base/published.h"
#include "platform/graphics/font.h"

namespace zkt {

using P = TZKTEdit;

VCL_IMPLEMENT_CLASS(TZKTEdit, TZKTCustomEdit)

VCL_PUBLISH(TZKTEdit, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Enum(u"Alignment", &P::Alignment, &P::SetAlignment).Default(vcl::taLeftJustify);
  p.Reference(u"AutoComplete", &P::AutoComplete, &P::SetAutoComplete);
  p.Bool(u"AutoSelect", &P::AutoSelect, &P::SetAutoSelect).Default(false);
  p.Bool(u"AutoSize", &P::AutoSize, &P::SetAutoSize).Default(false);
  p.Object(u"Bevel", &P::Bevel);
  p.Object(u"Caret", &P::Caret);
  p.Enum(u"CharCase", &P::CharCase, &P::SetCharCase).Default(ecNormal);
  p.Int(u"Cursor", &P::Cursor, &P::SetCursor).Default(vcl::crIBeam);
  p.Object(u"CustomButtons", &P::CustomButtons);
  p.Enum(u"CustomButtonsStyle", &P::CustomButtonsStyle, &P::SetCustomButtonsStyle)
      .Default(ubsIntegrated);
  p.Int(u"CustomButtonWidth", &P::CustomButtonWidth, &P::SetCustomButtonWidth).Default(16);
  p.Bool(u"CustomButtonParentCtlXP", &P::CustomButtonParentCtlXP, &P::SetCustomButtonParentCtlXP)
      .Default(true);
  p.Str(u"CueBanner", &P::CueBanner, &P::SetCueBanner);
  p.Bool(u"DraggingAllowed", &P::DraggingAllowed, &P::SetDraggingAllowed).Default(true);
  p.Bool(u"Flat", &P::Flat, &P::SetFlat).Default(false);
  p.Bool(u"FocusOnMouseAbove", &P::FocusOnMouseAbove, &P::SetFocusOnMouseAbove).Default(false);
  p.Object(u"Font3D", &P::Font3D);
  p.Bool(u"HideSelection", &P::HideSelection, &P::SetHideSelection).Default(true);
  p.Color(u"HighlightBack", &P::HighlightBack, &P::SetHighlightBack).Default(vcl::clHighlight);
  p.Color(u"HighlightText", &P::HighlightText, &P::SetHighlightText).Default(vcl::clHighlightText);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Int(u"MaxLength", &P::MaxLength, &P::SetMaxLength).Default(0);
  p.Bool(u"OEMConvert", &P::OEMConvert, &P::SetOEMConvert).Default(false);
  p.SetOf(u"Options", &P::Options, &P::SetOptions).Default(kDefaultEditOptions);
  p.Str(u"PasswordChar", &P::PasswordCharText, &P::SetPasswordCharText);
  p.Bool(u"ReadOnly", &P::ReadOnly, &P::SetReadOnly).Default(false);
  p.Reference(u"SpellChecker", &P::SpellChecker, &P::SetSpellChecker);
  p.Bool(u"Spelling", &P::Spelling, &P::SetSpelling).Default(false);
  p.Bool(u"TabOnEnter", &P::TabOnEnter, &P::SetTabOnEnter).Default(false);
  p.Bool(u"TabStop", &P::TabStop, &P::SetTabStop).Default(true);
  p.Str(u"Text", &P::Text, &P::SetText);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Bool(u"UseGlobalTimer", &P::UseGlobalTimer, &P::SetUseGlobalTimer).Default(false);
  p.Str(u"ValidationMsgString", &P::ValidationMsgString, &P::SetValidationMsgString);
  p.Reference(u"Validator", &P::Validator, &P::SetValidator);
  p.Event<vcl::TNotifyEvent>(u"OnAfterEnter", &P::OnAfterEnter);
  p.Event<vcl::TNotifyEvent>(u"OnAfterExit", &P::OnAfterExit);
  p.Event<TZKTOnBtnClick>(u"OnBtnClick", &P::OnBtnClick);
  p.Event<vcl::TNotifyEvent>(u"OnChange", &P::OnChange);
  p.Event<vcl::TNotifyEvent>(u"OnCursorPosChanged", &P::OnCursorPosChanged);
  p.Event<vcl::TNotifyEvent>(u"OnModified", &P::OnModified);
  p.Event<TZKTTextChangeEvent>(u"OnTextChangedAt", &P::OnTextChangedAt);
  p.Event<vcl::TNotifyEvent>(u"OnValidationError", &P::OnValidationError);
}

TZKTEdit::TZKTEdit(vcl::TComponent* owner) : TZKTCustomEdit(owner) {}

// Ends the liveness that Watch() checks read, then drops the free notification registered on the
// auto-complete.
TZKTEdit::~TZKTEdit() {
  EndLiveness();
  SetAutoComplete(nullptr);
}

TZKTEditCompletionList* TZKTEdit::CompletionList() const {
  // The list object outlives a close and is reused; it counts as the list only while visible,
  // which is what KeyDown tests.
  return list_ && list_->Visible() ? list_ : nullptr;
}

bool TZKTEdit::Listing() const {
  return auto_complete_ && auto_complete_->Enabled() && auto_complete_->Mode().Contains(amPopup);
}

void TZKTEdit::UpdateList() {
  // Empty text, lost focus or an auto-complete without popup mode closes the list; return
  // CloseList() only ends the method after closing.
  if (!Listing() || Text().empty() || !Focused()) return CloseList();
  vcl::TStringList matches;
  auto_complete_->Matches(Text(), matches);
  if (matches.Count() == 0) return CloseList();
  // Made once, at the first matches, with the edit as owner; the font is copied only here, so a
  // later font change does not reach it.
  if (!list_) {
    list_ = new TZKTEditCompletionList(this);
    list_->Font()->Assign(Font());
    list_->OnPick = [this](const String& text) { Pick(text); };
  }
  // The edit's own screen rectangle is the anchor the list hangs under.
  const vcl::TPoint topLeft = ClientToScreen({0, 0});
  list_->ShowFor(vcl::Rect(topLeft.X, topLeft.Y, topLeft.X + Width(), topLeft.Y + Height()),
                 matches, 8);
}

void TZKTEdit::CloseList() {
  if (list_) list_->Close();
}

void TZKTEdit::Pick(const String& text) {
  CloseList();
  const vcl::TLiveness::TWatch alive = Watch();
  BeginUpdate();
  // Replaces the whole text, positions being 1-based, then puts the caret after the last character
  // with nothing selected.
  Replace(1, GetLength(), text);
  SetSelection(GetLength() + 1, 0);
  EndUpdate();
  // A change handler may have freed the edit, or the auto-complete may have been removed
  // meanwhile; either skips the Selected call.
  if (!alive || !auto_complete_) return;
  auto_complete_->Selected(this, text);
}

void TZKTEdit::SetAutoComplete(TZKTEditAutoComplete* value) {
  if (auto_complete_ == value) return;
  // Moving the registration keeps one free notification, on the current auto-complete only, so its
  // destruction reaches Notification.
  if (auto_complete_) auto_complete_->RemoveFreeNotification(this);
  auto_complete_ = value;
  if (auto_complete_) auto_complete_->FreeNotification(this);
}

void TZKTEdit::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTCustomEdit::Notification(component, operation);
  // A freed auto-complete leaves no pointer behind and takes its list off the screen.
  if (operation == vcl::opRemove && component == auto_complete_) {
    auto_complete_ = nullptr;
    CloseList();
  }
  // The list may be freed apart from the edit; forgetting it here makes UpdateList build a new
  // one.
  if (operation == vcl::opRemove && component == list_) list_ = nullptr;
}

bool TZKTEdit::Completing() const {
  return auto_complete_ && auto_complete_->Enabled() && auto_complete_->Mode().Contains(amText);
}

// While completion proposes a tail, Backspace takes it together with the character before it.
bool TZKTEdit::BackspaceExtendsSelection() {
  return Completing();
}

void TZKTEdit::Complete() {
  // Only typing at the end proposes; deleting never brings a proposal back at once.
  const String typed = Text();
  // Example: with "ab" typed and the caret at 3, nothing selected, a proposal is sought; with the
  // caret at 2 or any selection, nothing happens.
  if (typed.empty() || CurrentChar() != GetLength() + 1 || SelLength() != 0) return;
  const String proposal = auto_complete_->Proposal(typed);
  // No proposal, or one equal to what was typed, leaves the text alone.
  if (proposal.empty() || proposal == typed) return;
  const int typedLength = GetLength();
  BeginUpdate();
  // Example: "ab" with proposal "abcdef" becomes "abcdef" with characters 3 to 6 (length 4)
  // selected, so typing on overwrites the tail.
  Replace(1, typedLength, proposal);
  SetSelection(typedLength + 1, GetLength() - typedLength, true);
  EndUpdate();
}

void TZKTEdit::KeyPress(char16_t& key) {
  // Control characters below 32, such as Backspace (8), are not typing; this is read before the
  // base handler may change key.
  const bool typing = key >= 32;
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomEdit::KeyPress(key);
  // The base handler can run change events that free the edit.
  if (!alive) return;
  if (typing && Completing()) Complete();
  if (typing && alive) UpdateList();
}

void TZKTEdit::KeyDown(uint16_t& key, vcl::TShiftState shift) {
  // While the list shows, the arrows move through it, Enter picks and Escape closes it.
  if (TZKTEditCompletionList* list = CompletionList()) {
    switch (key) {
      case vcl::VK_DOWN:
      case vcl::VK_UP:
        // Down steps one line forward and Up one back; key is zeroed so the edit's own handling
        // ignores it.
        list->Step(key == vcl::VK_DOWN ? 1 : -1);
        key = 0;
        return;
      case vcl::VK_ESCAPE:
        CloseList();
        key = 0;
        return;
      case vcl::VK_RETURN:
        // Enter with a line chosen picks it and is consumed; with none, it closes the list and
        // goes on to the normal Enter handling below.
        if (list->ItemIndex() >= 0) {
          key = 0;
          Pick(list->Items()->Strings(list->ItemIndex()));
          return;
        }
        CloseList();
        break;
      default:
        break;
    }
  }
  // Taken before the base handler, which may zero key.
  const bool deleting = key == vcl::VK_BACK || key == vcl::VK_DELETE;
  // With aaControlReturn in AddUnknownOn, Enter passes the current text to AddUnknown, whose
  // handlers may free the edit.
  if (key == vcl::VK_RETURN && auto_complete_ && auto_complete_->Enabled() &&
      auto_complete_->AddUnknownOn().Contains(aaControlReturn)) {
    const vcl::TLiveness::TWatch alive = Watch();
    auto_complete_->AddUnknown(this, Text());
    if (!alive) return;
  }
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomEdit::KeyDown(key, shift);
  // Backspace and Delete shorten the text, so the list's matches are refreshed after the base
  // edit.
  if (alive && deleting) UpdateList();
}

void TZKTEdit::DoExit() {
  // Leaving the edit closes the list before any add-unknown step.
  CloseList();
  if (auto_complete_ && auto_complete_->Enabled() &&
      auto_complete_->AddUnknownOn().Contains(aaControlExit)) {
    const vcl::TLiveness::TWatch alive = Watch();
    auto_complete_->AddUnknown(this, Text());
    // If AddUnknown freed the edit, the inherited exit handling is skipped.
    if (!alive) return;
  }
  TZKTCustomEdit::DoExit();
}

}  // namespace zkt
