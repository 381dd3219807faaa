#pragma once
// The hypertext document store: items that name each other through internal links, and the
// markup operations it shares with its clients.

#include <memory>

#include "controls/zkt_rich_hyper_text.h"
#include "controls/zkt_rich_storage.h"

namespace zkt {

class TZKTRichHyperTextStorageItem : public TZKTRichStorageItem {
  VCL_DECLARE_CLASS(TZKTRichHyperTextStorageItem)

  explicit TZKTRichHyperTextStorageItem(vcl::TCollection* collection)
      : TZKTRichStorageItem(collection) {}

  // When the store's editor has its caret in an internal link, goes to the bookmark the link
  // names; then fires OnLinkClick.
  void DoLinkClick(vcl::TObject* sender, const String& urlText, vcl::TMouseButton button) override;
};

class TZKTRichHyperTextStorage : public TZKTRichStorage {
  VCL_DECLARE_CLASS(TZKTRichHyperTextStorage)

  explicit TZKTRichHyperTextStorage(TComponent* owner);
  ~TZKTRichHyperTextStorage() override;

  TZKTRichHyperText* HyperText() const { return hyper_text_.get(); }
  void SetHyperText(const TZKTRichHyperText* value);
  // The first item whose Name is name (case matters), or -1.
  int GetNamedIndex(const String& name) const;

 protected:
  const vcl::TClassInfo& ItemClass() const override {
    return TZKTRichHyperTextStorageItem::StaticClassInfo();
  }

 private:
  std::unique_ptr<TZKTRichHyperText> hyper_text_;
};

}  // namespace zkt
