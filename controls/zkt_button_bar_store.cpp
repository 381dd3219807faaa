// The button bar's stored layout: the stream and file forms through the store component, and
// the ini layout, of which only the bar's own keys are ever touched.

#include "controls/zkt_button_bar_store.h"

#include <cctype>

#include "controls/zkt_button_bar.h"
#include "platform/base/class_registry.h"
#include "platform/base/exceptions.h"
#include "platform/base/form_streaming.h"
#include "platform/base/form_text.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/base/stream.h"
#include "platform/base/strings.h"
#include "platform/os/atomic_file.h"
#include "platform/os/ini_files.h"

namespace zkt {

using vcl::String;
using vcl::StringView;

VCL_IMPLEMENT_CLASS(TZKTButtonBarStoreComp, vcl::TComponent)
VCL_IMPLEMENT_CLASS(TZKTIniStoreAccess, vcl::TObject)

VCL_PUBLISH(TZKTButtonBarStoreComp, p) {
  p.Object(u"Sections", &TZKTButtonBarStoreComp::Sections);
}

TZKTButtonBarStoreComp::TZKTButtonBarStoreComp(vcl::TComponent* owner)
    : vcl::TComponent(owner), sections_(std::make_unique<TZKTButtonBarSections>(this, nullptr)) {}

TZKTButtonBarStoreComp::~TZKTButtonBarStoreComp() = default;

void TZKTButtonBarStoreComp::SetSections(const TZKTButtonBarSections* value) {
  sections_->Assign(value);
}

// ---- Stream and file

void ReadSectionsStore(vcl::TStream& stream, TZKTButtonBarStoreComp& store) {
  const vcl::TFormObject form = vcl::ReadForm(stream.ReadToEnd());
  if (!form.Children.empty()) {
    throw vcl::EReadError(u"A sections stream holds sections only, not a " +
                          form.Children.front().ClassName);
  }
  vcl::TReader(form).ReadRootComponent(&store);
}

void TZKTButtonBar::LoadSectionsFromStream(vcl::TStream& stream) {
  // Read into a store of its own first: a stream that breaks off leaves the bar as it was.
  TZKTButtonBarStoreComp store(nullptr);
  ReadSectionsStore(stream, store);
  sections_->Assign(store.Sections());
  ResetItemStates();
  RepaintNow();
}

void TZKTButtonBar::StoreSectionsToStream(vcl::TStream& stream) {
  TZKTButtonBarStoreComp store(nullptr);
  store.Sections()->Assign(sections_.get());
  vcl::WriteComponent(stream, &store);
}

void TZKTButtonBar::LoadSectionsFromFile(const String& fileName) {
  const std::optional<std::vector<uint8_t>> bytes = vcl::ReadWholeFile(vcl::StringToUtf8(fileName));
  if (!bytes) return;
  vcl::TBytesStream stream(*bytes);
  LoadSectionsFromStream(stream);
}

void TZKTButtonBar::StoreSectionsToFile(const String& fileName) {
  vcl::TBytesStream stream;
  StoreSectionsToStream(stream);
  vcl::WriteFileAtomically(vcl::StringToUtf8(fileName), stream.Bytes());
}

// ---- Ini layout

namespace {

// Names of the numbered keys, each followed by a section index.
constexpr const char16_t* kSectionKeys[] = {u"SecName", u"SecListIndex", u"IconSmall",
                                            u"SecHint", u"SecScrollPos", u"ItemCount"};
// Names of the numbered item keys after "Section" + index, each followed by an item index.
constexpr const char16_t* kItemKeys[] = {u"ItemName", u"ItemImageIndex", u"ItemHint",
                                         u"ItemEnabled"};

bool StartsWithNoCase(StringView text, StringView prefix) {
  return text.size() >= prefix.size() &&
         vcl::UpperCase(String(text.substr(0, prefix.size()))) == vcl::UpperCase(String(prefix));
}

// Takes the digits at the start of text; false when there are none.
bool TakeNumber(StringView& text) {
  size_t n = 0;
  while (n < text.size() && text[n] >= u'0' && text[n] <= u'9') ++n;
  if (n == 0) return false;
  text.remove_prefix(n);
  return true;
}

// A name followed by a number, and nothing else.
bool NumberedKey(StringView text, StringView name) {
  if (!StartsWithNoCase(text, name)) return false;
  text.remove_prefix(name.size());
  return TakeNumber(text) && text.empty();
}

// Whether ident is one of the layout's keys for prefix key (numbered keys of any index, so
// keys of sections that no longer exist go too).
bool IsLayoutKey(StringView ident, StringView key) {
  if (!StartsWithNoCase(ident, key)) return false;
  StringView rest = ident.substr(key.size());
  const String upper = vcl::UpperCase(String(rest));
  if (upper == u"SECCOUNT" || upper == u"SECTIONOPEN") return true;
  for (const char16_t* name : kSectionKeys)
    if (NumberedKey(rest, name)) return true;
  if (!StartsWithNoCase(rest, u"Section")) return false;
  rest.remove_prefix(7);
  if (!TakeNumber(rest)) return false;
  for (const char16_t* name : kItemKeys)
    if (NumberedKey(rest, name)) return true;
  return false;
}

String Numbered(StringView prefix, StringView name, int n) {
  return String(prefix) + String(name) + vcl::IntToStr(n);
}

}  // namespace

void TZKTButtonBar::WriteIniLayout(vcl::TCustomIniFile& ini) {
  const String& s = ini_section_;
  const String& k = ini_key_;
  const TZKTBBIniSaveOptions options = ini_save_options_;
  vcl::TStringList keys;
  ini.ReadSection(s, keys);
  for (int i = 0; i < keys.Count(); ++i)
    if (IsLayoutKey(keys.Strings(i), k)) ini.DeleteKey(s, keys.Strings(i));
  const int count = sections_->Count();
  ini.WriteInteger(s, k + u"SecCount", count);
  for (int i = 0; i < count; ++i) {
    const TZKTButtonBarSection& section = *sections_->Items(i);
    if (options.Contains(ssSectionName))
      ini.WriteString(s, Numbered(k, u"SecName", i), section.Caption());
    if (options.Contains(ssSectionListIndex))
      ini.WriteInteger(s, Numbered(k, u"SecListIndex", i), section.ListIndex());
    if (options.Contains(ssIconState))
      ini.WriteBool(s, Numbered(k, u"IconSmall", i), section.UseSmallImages());
    if (options.Contains(ssSectionHint))
      ini.WriteString(s, Numbered(k, u"SecHint", i), section.Hint());
    if (options.Contains(ssSectionScrollPos))
      ini.WriteInteger(s, Numbered(k, u"SecScrollPos", i), section.ScrollPos());
    const TZKTButtonBarItems& items = *section.Items();
    ini.WriteInteger(s, Numbered(k, u"ItemCount", i), items.Count());
    const String p = Numbered(k, u"Section", i);
    for (int j = 0; j < items.Count(); ++j) {
      const TZKTButtonBarItem& item = *items.Items(j);
      if (options.Contains(ssItemNames))
        ini.WriteString(s, Numbered(p, u"ItemName", j), item.Caption());
      if (options.Contains(ssItemImageIndex))
        ini.WriteInteger(s, Numbered(p, u"ItemImageIndex", j), item.ImageIndex());
      if (options.Contains(ssItemHint))
        ini.WriteString(s, Numbered(p, u"ItemHint", j), item.Hint());
      if (options.Contains(ssItemEnabled))
        ini.WriteBool(s, Numbered(p, u"ItemEnabled", j), item.Enabled());
    }
  }
  if (options.Contains(ssSectionOpen)) ini.WriteInteger(s, k + u"SectionOpen", open_);
  if (OnIniWriteData) OnIniWriteData(this);
}

void TZKTButtonBar::ReadIniLayout(vcl::TCustomIniFile& ini) {
  const String& s = ini_section_;
  const String& k = ini_key_;
  const TZKTBBIniSaveOptions options = ini_save_options_;
  const int count = ini.ReadInteger(s, k + u"SecCount", 0);
  std::vector<int> itemCounts;
  bool valid = count > 0 && count <= kMaxStoredSections;
  for (int i = 0; valid && i < count; ++i) {
    itemCounts.push_back(ini.ReadInteger(s, Numbered(k, u"ItemCount", i), 0));
    valid = itemCounts.back() >= 0 && itemCounts.back() <= kMaxStoredItems;
  }
  if (valid) {
    TZKTButtonBarStoreComp store(nullptr);
    TZKTButtonBarSections& sections = *store.Sections();
    for (int i = 0; i < count; ++i) {
      TZKTButtonBarSection& section = *sections.Add();
      if (options.Contains(ssSectionName))
        section.SetCaption(ini.ReadString(s, Numbered(k, u"SecName", i), u""));
      if (options.Contains(ssSectionListIndex))
        section.SetListIndex(ini.ReadInteger(s, Numbered(k, u"SecListIndex", i), 0));
      if (options.Contains(ssIconState))
        section.SetUseSmallImages(ini.ReadBool(s, Numbered(k, u"IconSmall", i), false));
      if (options.Contains(ssSectionHint))
        section.SetHint(ini.ReadString(s, Numbered(k, u"SecHint", i), u""));
      if (options.Contains(ssSectionScrollPos))
        section.SetScrollPos(ini.ReadInteger(s, Numbered(k, u"SecScrollPos", i), 0));
      const String p = Numbered(k, u"Section", i);
      for (int j = 0; j < itemCounts[i]; ++j) {
        TZKTButtonBarItem& item = *section.Items()->Add();
        if (options.Contains(ssItemNames))
          item.SetCaption(ini.ReadString(s, Numbered(p, u"ItemName", j), u""));
        if (options.Contains(ssItemImageIndex))
          item.SetImageIndex(ini.ReadInteger(s, Numbered(p, u"ItemImageIndex", j), -1));
        if (options.Contains(ssItemHint))
          item.SetHint(ini.ReadString(s, Numbered(p, u"ItemHint", j), u""));
        if (options.Contains(ssItemEnabled))
          item.SetEnabled(ini.ReadBool(s, Numbered(p, u"ItemEnabled", j), true));
      }
    }
    sections_->Assign(&sections);
    if (options.Contains(ssSectionOpen)) open_ = ini.ReadInteger(s, k + u"SectionOpen", 0);
    ResetItemStates();
    Invalidate();
  }
  if (OnIniReadData) OnIniReadData(this);
}

std::unique_ptr<vcl::TCustomIniFile> TZKTButtonBar::OpenIniStore() {
  if (ini_use_ == ioNone || (ini_use_ == ioUseLink && ini_link_ == nullptr)) return nullptr;
  const vcl::TClassInfo* cls = vcl::GetClass(kIniStoreAccessClass);
  if (cls == nullptr) return nullptr;
  std::unique_ptr<vcl::TObject> object(cls->Create(nullptr));
  auto* access = dynamic_cast<TZKTIniStoreAccess*>(object.get());
  if (access == nullptr) return nullptr;
  return access->OpenStore(ini_use_ == ioUseLink ? ini_link_ : nullptr);
}

String TZKTButtonBar::StoreFileName() {
  String name;
  if (OnGetSectionStoreFilename) OnGetSectionStoreFilename(this, name);
  return name;
}

void TZKTButtonBar::RestoreLayout() {
  if (save_and_restore_) {
    if (const String name = StoreFileName(); !name.empty()) LoadSectionsFromFile(name);
    return;
  }
  if (std::unique_ptr<vcl::TCustomIniFile> ini = OpenIniStore())
    ReadIniLayout(*ini);
  else if (OnIniReadData)
    OnIniReadData(this);
}

void TZKTButtonBar::SaveLayout() {
  if (save_and_restore_) {
    if (const String name = StoreFileName(); !name.empty()) StoreSectionsToFile(name);
    return;
  }
  if (std::unique_ptr<vcl::TCustomIniFile> ini = OpenIniStore())
    WriteIniLayout(*ini);
  else if (OnIniWriteData)
    OnIniWriteData(this);
}

}  // namespace zkt
