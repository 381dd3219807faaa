/*
 * Binds the streamed form's qv, sl and status components by name once loading finishes, and fills
 * an empty sl with one entry whose items hold the text of the QUICKFIND resource. FormShow is
 * published by name so the form file can bind it, and it parses entry 0 of sl into the tree.
 */
#include "shell/quick_find_page.h"

#include <string>

#include "controls/zkt_simple_label.h"
#include "core/zkt_string_list.h"
#include "platform/base/published.h"
#include "platform/base/resources.h"
#include "platform/base/stream.h"
#include "platform/ui/screen.h"
#include "platform/ui/tree_view.h"

VCL_IMPLEMENT_CLASS(TfrmZKTNimbletec_ZKTTools_QuickFind, vcl::TForm)
VCL_PUBLISH(TfrmZKTNimbletec_ZKTTools_QuickFind, p) {
  p.Method(u"FormShow", &TfrmZKTNimbletec_ZKTTools_QuickFind::FormShow);
}

TfrmZKTNimbletec_ZKTTools_QuickFind::TfrmZKTNimbletec_ZKTTools_QuickFind(vcl::TComponent* owner)
    : vcl::TForm(owner) {}

void TfrmZKTNimbletec_ZKTTools_QuickFind::Loaded() {
  vcl::TForm::Loaded();
  qv = dynamic_cast<vcl::TTreeView*>(FindComponent(u"qv"));
  sl = dynamic_cast<zkt::TZKTStringList*>(FindComponent(u"sl"));
  status = dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(u"status"));
  // Only an empty list is filled, so text streamed into sl is kept.
  if (sl->Count() == 0) {
    // The tree's text is kept with the program.
    const std::span<const uint8_t> bytes = vcl::LoadResource(u"QUICKFIND");
    sl->GetArrayItem(sl->Add(nullptr))
        ->Items()
        ->SetText(vcl::Utf8ToString(std::string(bytes.begin(), bytes.end())));
  }
}

void TfrmZKTNimbletec_ZKTTools_QuickFind::FormShow(vcl::TObject*) {
  vcl::Screen->SetCursor(vcl::crHourGlass);
  try {
    vcl::TStringStream stream(sl->GetArrayItem(0)->Items()->Text());
    qv->Items().LoadFromStream(stream);
    status->SetCaption(u"");
  } catch (const vcl::Exception& error) {
    status->SetCaption(u"The task tree could not be read: " + error.Message());
  }
  vcl::Screen->SetCursor(vcl::crDefault);
  // The tree is expanded after the cursor goes back, whether or not loading succeeded.
  qv->FullExpand();
  qv->ItemsChanged();
}
