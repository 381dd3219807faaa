/*
 * Keeps the links of a rendered rich text document as collection items of kind and address.
 * AddLink answers Count() right after adding, which equals the new item's index + 1; for example,
 * the first link gets 1.
 */
#include "controls/zkt_rich_hyper_links.h"

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTRichHyperLink, vcl::TCollectionItem)
VCL_IMPLEMENT_CLASS(TZKTRichHyperLinks, vcl::TCollection)

VCL_PUBLISH(TZKTRichHyperLink, p) {
  p.Bool(u"LinkType", &TZKTRichHyperLink::LinkType, &TZKTRichHyperLink::SetLinkType).Default(false);
  p.Str(u"LinkAddress", &TZKTRichHyperLink::LinkAddress, &TZKTRichHyperLink::SetLinkAddress);
}

void TZKTRichHyperLink::Assign(const vcl::TPersistent* source) {
  if (const auto* link = dynamic_cast<const TZKTRichHyperLink*>(source)) {
    link_type_ = link->link_type_;
    link_address_ = link->link_address_;
    // Only the kind and address are copied.
    return;
  }
  vcl::TCollectionItem::Assign(source);
}

int TZKTRichHyperLinks::AddLink(bool linkType, const String& address) {
  auto* link = static_cast<TZKTRichHyperLink*>(Add());
  link->SetLinkType(linkType);
  link->SetLinkAddress(address);
  return Count();
}

}  // namespace zkt
