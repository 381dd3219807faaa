// Reads arbitrary bytes as an ini file holding a button bar's stored layout and restores it
// onto a designed bar (every save option on): stored counts are bounded, only entries with
// stored keys are made, and nothing may crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "controls/zkt_button_bar.h"
#include "controls/zkt_button_bar_store.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/encoding.h"
#include "platform/os/ini_files.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace {

struct Fixture {
  vcl::THeadlessSession session;
  zkt::TZKTApplicationScope pack;
  vcl::TForm* form = nullptr;
  Fixture() { vcl::Application->CreateForm(form); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  auto* bar = new zkt::TZKTButtonBar(fixture.form);
  bar->SetParent(fixture.form);
  for (int s = 0; s < 3; ++s) {
    bar->AddNamedSection(u"S" + vcl::IntToStr(s));
    for (int i = 0; i < 3; ++i) bar->AddNamedItemToSection(s, u"I" + vcl::IntToStr(i));
  }
  bar->SetIniSaveOptions({zkt::ssSectionName, zkt::ssSectionListIndex, zkt::ssIconState,
                          zkt::ssItemNames, zkt::ssItemImageIndex, zkt::ssSectionScrollPos,
                          zkt::ssSectionHint, zkt::ssSectionOpen, zkt::ssItemHint,
                          zkt::ssItemEnabled});
  vcl::TMemIniFile ini(u"");
  vcl::TStringList lines;
  lines.SetText(vcl::DecodeText(std::span(data, size), nullptr));
  ini.SetStrings(lines);
  bar->ReadIniLayout(ini);
  int items = 0;
  for (int s = 0; s < bar->Sections()->Count(); ++s)
    items += bar->Sections()->Items(s)->Items()->Count();
  if (bar->Sections()->Count() > zkt::kMaxStoredSections + 3 || items > zkt::kMaxStoredItems + 9)
    std::abort();
  bar->Invalidate();
  vcl::Application->ProcessMessages();
  delete bar;
  return 0;
}
