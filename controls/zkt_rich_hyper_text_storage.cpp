/*
 * Keeps hypertext documents in a store that owns one TZKTRichHyperText, which its items consult
 * when an internal link is clicked, and looks up items by name. A click first asks the store's
 * hyper text for the link at its editor's caret and moves to the bookmark that link names, then
 * always passes on to the base item's handler.
 */
#include "controls/zkt_rich_hyper_text_storage.h"

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTRichHyperTextStorageItem, TZKTRichStorageItem)
VCL_IMPLEMENT_CLASS(TZKTRichHyperTextStorage, TZKTRichStorage)

VCL_PUBLISH(TZKTRichHyperTextStorageItem, p) {}
VCL_PUBLISH(TZKTRichHyperTextStorage, p) {}

void TZKTRichHyperTextStorageItem::DoLinkClick(vcl::TObject* sender, const String& urlText,
                                               vcl::TMouseButton button) {
  auto* storage = dynamic_cast<TZKTRichHyperTextStorage*>(Storage());
  if (storage) {
    TZKTRichHyperText* hyper = storage->HyperText();
    bool kind = false;
    String address;
    if (hyper->GetLinkParams(kind, address) && kind) hyper->GoToBookMark(address);
  }
  TZKTRichStorageItem::DoLinkClick(sender, urlText, button);
}

TZKTRichHyperTextStorage::TZKTRichHyperTextStorage(TComponent* owner)
    : TZKTRichStorage(owner), hyper_text_(std::make_unique<TZKTRichHyperText>()) {}

TZKTRichHyperTextStorage::~TZKTRichHyperTextStorage() = default;

void TZKTRichHyperTextStorage::SetHyperText(const TZKTRichHyperText* value) {
  // Only the editor reference is copied, so the store keeps its own object; a null value leaves it
  // unchanged.
  if (value) hyper_text_->SetEditor(value->Editor());
}

int TZKTRichHyperTextStorage::GetNamedIndex(const String& name) const {
  for (int i = 0; i < Count(); ++i) {
    if (Item(i)->Name() == name) return i;
  }
  return -1;
}

}  // namespace zkt
