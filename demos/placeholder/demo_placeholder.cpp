/*
 * Fills the placeholder page. Loaded looks up its image and three labels by name. ShowItem then
 * puts the item's caption, its form class and its catalog icon on them, and the description too
 * when the catalog has a matching entry. ShowItem uses the controls without checking them, so
 * Loaded must have run first.
 */
#include "demos/placeholder/demo_placeholder.h"

#include "catalog/d_component_data.h"
#include "controls/zkt_limage.h"
#include "controls/zkt_simple_label.h"
#include "platform/base/published.h"

VCL_IMPLEMENT_CLASS(TfrmDemoPlaceholder, vcl::TForm)
VCL_PUBLISH(TfrmDemoPlaceholder, p) {}

TfrmDemoPlaceholder::TfrmDemoPlaceholder(vcl::TComponent* owner) : vcl::TForm(owner) {}

void TfrmDemoPlaceholder::Loaded() {
  vcl::TForm::Loaded();
  icon = dynamic_cast<zkt::TZKTLImage*>(FindComponent(u"icon"));
  comp = dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"comp"));
  desc = dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"desc"));
  formname = dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"formname"));
}

void TfrmDemoPlaceholder::ShowItem(const vcl::String& formClass, const vcl::String& caption,
                                   int listIndex, int imageIndex) {
  comp->SetCaption(caption);
  formname->SetCaption(u"Demo form " + formClass);
  icon->SetListIndex(listIndex);
  icon->SetImageIndex(imageIndex);
  if (d_cdata == nullptr || d_cdata->ms == nullptr) return;
  // No catalog, or an entry index out of range, leaves the description as it was.
  if (listIndex < 0 || listIndex >= d_cdata->ms->Count()) return;
  const zkt::TZKTStringListItem* entry = d_cdata->ms->GetArrayItem(listIndex);
  const vcl::TStrings& lines = *entry->Items();
  const int line = imageIndex * 3 + 2;
  if (line < lines.Count() && lines.Strings(line - 2) == caption)
    desc->SetCaption(lines.Strings(line));
}
