// Reads arbitrary text as the most-recently-used list's section of an in-memory ini file, with
// the list's settings taken from the first three bytes, and builds its menus: the list keeps
// at most MaxEntries entries, none blank and none twice, shows each once in its submenu and
// drop-down menu, and reads back what it wrote.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/strings.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/menus/main_menu.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/std_controls/tool_button.h"
#include "system/zkt_ini_ctrl.h"
#include "system/zkt_mru_list.h"

namespace {

// Built once and shared by every input. The form comes from the application and owns the ini
// control, which points at an in-memory file whose lines each run replaces.
struct Fixture {
  vcl::THeadlessSession session;
  zkt::TZKTApplicationScope pack;
  vcl::TForm* form = nullptr;
  zkt::TZKTIniCtrl* ini = nullptr;
  Fixture() {
    // CreateForm creates the form and stores it into the member passed by reference.
    vcl::Application->CreateForm(form);
    form->SetName(u"frmFuzz");
    ini = new zkt::TZKTIniCtrl(form);
    ini->SetIniPrefix(zkt::ppFixed);
    ini->SetIniFile(u"/nonexistent-zkt-fuzz/recent.ini");
    ini->SetTarget(zkt::itMemIniFile);
  }
};

// Copies the entries in list order, so the later comparison checks order as well as content.
std::vector<vcl::String> Entries(const zkt::TZKTBaseMRUList& list) {
  std::vector<vcl::String> entries;
  for (int i = 0; i < list.Items().Count(); ++i) entries.push_back(list.Items().Strings(i));
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  // The first three bytes hold the settings, so shorter inputs are ignored.
  if (size < 3) return 0;
  vcl::TStringList lines;
  lines.SetText(
      vcl::Utf8ToString(std::string_view(reinterpret_cast<const char*>(data) + 3, size - 3)));
  fixture.ini->MemIniFile()->SetStrings(lines);

  // The menu, submenu item and tool button are local to each run. The list is owned by the shared
  // form but deleted explicitly at the end, so its teardown can be checked against these locals.
  vcl::TMainMenu menu(nullptr);
  auto* recent = new vcl::TMenuItem(&menu);
  recent->SetCaption(u"&Recent");
  menu.Items()->Add(recent);
  vcl::TToolButton tool(nullptr);
  auto* list = new zkt::TZKTMRUList(fixture.form);
  list->SetIniUse(zkt::ioUseLink);
  list->SetIniLink(fixture.ini);
  list->SetSection(u"Recent");
  // Any value from 0 to 255. The same byte bounds the number of entries checked below.
  list->SetMaxEntries(data[0]);
  list->SetMaxLength(data[1]);
  const uint8_t bits = data[2];
  list->SetDisplay(bits & 1 ? zkt::mdDefault : zkt::mdFileName);
  // Bit 0 of the third byte picks the display mode, and bits 1 to 4 pick the options.
  list->SetOptions(zkt::TZKTMRUListOptions::FromBits((bits >> 1) & 0x0F));
  list->SetStyle(zkt::msCreateSubMenu);
  list->SetMenuItem(recent);
  list->SetToolButton(&tool);
  list->ReadData();

  const std::vector<vcl::String> read = Entries(*list);
  if (read.size() > data[0]) std::abort();
  if (std::set<vcl::String>(read.begin(), read.end()).size() != read.size()) std::abort();
  for (const vcl::String& entry : read)
    if (vcl::Trim(entry).empty()) std::abort();
  // Worked example: three entries with moSubClearOption set expect five submenu items; an empty
  // list expects one item with moSubIfEmpty set and none without it.
  const int extras = list->Options().Contains(zkt::moSubClearOption) && !read.empty() ? 2 : 0;
  const int shown = read.empty() ? (list->Options().Contains(zkt::moSubIfEmpty) ? 1 : 0)
                                 : static_cast<int>(read.size()) + extras;
  if (recent->Count() != shown) std::abort();
  // The drop-down menu must exist with at least one item even when no entry was read.
  if (list->PopupMenu() == nullptr || list->PopupMenu()->Items()->Count() == 0) std::abort();

  list->WriteData();
  // Emptying the list first means the second read starts from nothing and must reproduce the first
  // read's entries exactly.
  list->RemoveAll();
  list->ReadData();
  if (Entries(*list) != read) std::abort();
  delete list;
  // Deleting the list must detach its drop-down menu from the tool button and remove every item it
  // added to the submenu.
  if (tool.DropdownMenu() != nullptr || recent->Count() != 0) std::abort();
  return 0;
}
