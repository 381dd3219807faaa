#pragma once
// The links of a rendered rich text document: a link's number is its index + 1.

#include "platform/base/collection.h"
#include "platform/base/ustring.h"

namespace zkt {

using vcl::String;

class TZKTRichHyperLink : public vcl::TCollectionItem {
  VCL_DECLARE_CLASS(TZKTRichHyperLink)

  explicit TZKTRichHyperLink(vcl::TCollection* collection) : vcl::TCollectionItem(collection) {}

  // False for an address to open, true for an internal link.
  bool LinkType() const { return link_type_; }
  void SetLinkType(bool value) { link_type_ = value; }
  const String& LinkAddress() const { return link_address_; }
  void SetLinkAddress(const String& value) { link_address_ = value; }
  void Assign(const vcl::TPersistent* source) override;

 private:
  bool link_type_ = false;
  String link_address_;
};

class TZKTRichHyperLinks : public vcl::TCollection {
  VCL_DECLARE_CLASS(TZKTRichHyperLinks)

  TZKTRichHyperLinks() : vcl::TCollection(TZKTRichHyperLink::StaticClassInfo()) {}

  TZKTRichHyperLink* Link(int index) const { return ItemsAs<TZKTRichHyperLink>(index); }
  // Appends a link and answers its number.
  int AddLink(bool linkType, const String& address);
};

}  // namespace zkt
