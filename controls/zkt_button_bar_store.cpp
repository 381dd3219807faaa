// The button bar's stored layout: the stream and file forms through the store component, and
// the ini layout, of which only the bar's own keys are ever touched.

#include "controls/zkt_button_bar_store.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <vector>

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

namespace {

// What the store holds for one item or section; a value is applied only when it is there.
struct StoredItem {
  std::optional<String> Name, Hint;
  std::optional<int> ImageIndex;
  std::optional<bool> Enabled;
  bool HasKeys() const { return Name || Hint || ImageIndex || Enabled; }
};

struct StoredSection {
  std::optional<String> Name, Hint;
  std::optional<int> ListIndex, ScrollPos;
  std::optional<bool> IconSmall;
  std::vector<StoredItem> Items;
  bool HasKeys() const {
    return Name || Hint || ListIndex || ScrollPos || IconSmall ||
           std::any_of(Items.begin(), Items.end(), [](const StoredItem& i) { return i.HasKeys(); });
  }
};

// Reads the stored layout under the options; nothing when its counts are out of bounds.
std::optional<std::vector<StoredSection>> ReadStoredLayout(vcl::TCustomIniFile& ini,
                                                           const String& s, const String& k,
                                                           TZKTBBIniSaveOptions options) {
  const int count = ini.ReadInteger(s, k + u"SecCount", 0);
  if (count <= 0 || count > kMaxStoredSections) return std::nullopt;
  std::vector<int> itemCounts;
  int64_t total = 0;
  for (int i = 0; i < count; ++i) {
    itemCounts.push_back(ini.ReadInteger(s, Numbered(k, u"ItemCount", i), 0));
    total += itemCounts.back();
    if (itemCounts.back() < 0 || total > kMaxStoredItems) return std::nullopt;
  }
  // Which keys are there, so that an item is made only for keys the store holds.
  vcl::TStringList keys;
  ini.ReadSection(s, keys);
  std::set<String> present;
  for (int i = 0; i < keys.Count(); ++i) present.insert(vcl::UpperCase(keys.Strings(i)));
  const auto has = [&](const String& ident) { return present.count(vcl::UpperCase(ident)) > 0; };
  const auto text = [&](bool wanted, const String& ident) -> std::optional<String> {
    if (!wanted || !has(ident)) return std::nullopt;
    return ini.ReadString(s, ident, u"");
  };
  const auto number = [&](bool wanted, const String& ident, int fallback) -> std::optional<int> {
    if (!wanted || !has(ident)) return std::nullopt;
    return ini.ReadInteger(s, ident, fallback);
  };
  const auto flag = [&](bool wanted, const String& ident, bool fallback) -> std::optional<bool> {
    if (!wanted || !has(ident)) return std::nullopt;
    return ini.ReadBool(s, ident, fallback);
  };
  std::vector<StoredSection> sections(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    StoredSection& section = sections[static_cast<size_t>(i)];
    section.Name = text(options.Contains(ssSectionName), Numbered(k, u"SecName", i));
    section.ListIndex =
        number(options.Contains(ssSectionListIndex), Numbered(k, u"SecListIndex", i), 0);
    section.IconSmall = flag(options.Contains(ssIconState), Numbered(k, u"IconSmall", i), false);
    section.Hint = text(options.Contains(ssSectionHint), Numbered(k, u"SecHint", i));
    section.ScrollPos =
        number(options.Contains(ssSectionScrollPos), Numbered(k, u"SecScrollPos", i), 0);
    const String p = Numbered(k, u"Section", i);
    for (int j = 0; j < itemCounts[static_cast<size_t>(i)]; ++j) {
      StoredItem item;
      item.Name = text(options.Contains(ssItemNames), Numbered(p, u"ItemName", j));
      item.ImageIndex =
          number(options.Contains(ssItemImageIndex), Numbered(p, u"ItemImageIndex", j), -1);
      item.Hint = text(options.Contains(ssItemHint), Numbered(p, u"ItemHint", j));
      item.Enabled = flag(options.Contains(ssItemEnabled), Numbered(p, u"ItemEnabled", j), true);
      section.Items.push_back(item);
    }
  }
  return sections;
}

// Pairs stored entries with designed ones: first those whose caption is the stored name,
// then each remaining one with the designed entry at its own position when that is still
// free. -1: nothing designed stands for it.
template <typename Entry, typename Designed>
std::vector<int> MatchDesigned(const std::vector<Entry>& stored,
                               const std::vector<Designed*>& designed) {
  std::vector<int> match(stored.size(), -1);
  std::vector<bool> taken(designed.size(), false);
  for (size_t i = 0; i < stored.size(); ++i) {
    if (!stored[i].Name) continue;
    for (size_t d = 0; d < designed.size(); ++d) {
      if (!taken[d] && designed[d]->Caption() == *stored[i].Name) {
        match[i] = static_cast<int>(d);
        taken[d] = true;
        break;
      }
    }
  }
  for (size_t i = 0; i < stored.size() && i < designed.size(); ++i) {
    if (match[i] >= 0 || taken[i]) continue;
    match[i] = static_cast<int>(i);
    taken[i] = true;
  }
  return match;
}

// Makes the collection hold exactly the listed entries, in this order.
template <typename Entry>
void KeepOnly(vcl::TCollection& collection, const std::vector<Entry*>& order) {
  for (size_t n = 0; n < order.size(); ++n) order[n]->SetIndex(static_cast<int>(n));
  while (collection.Count() > static_cast<int>(order.size()))
    collection.Delete(collection.Count() - 1);
}

}  // namespace

void TZKTButtonBar::ReadIniLayout(vcl::TCustomIniFile& ini) {
  const std::optional<std::vector<StoredSection>> stored =
      ReadStoredLayout(ini, ini_section_, ini_key_, ini_save_options_);
  if (stored) {
    // The store says which sections and items there are, in which order; its values go onto
    // the designed sections and items, which keep their handlers, tags, pictures, fonts and
    // visibility. Only what the store adds (entries with stored keys and no designed
    // counterpart) is made new; designed entries the store no longer holds go.
    std::vector<TZKTButtonBarSection*> designed;
    for (int i = 0; i < sections_->Count(); ++i) designed.push_back(sections_->Items(i));
    const std::vector<int> sectionMatch = MatchDesigned(*stored, designed);
    std::vector<TZKTButtonBarSection*> order;
    for (size_t i = 0; i < stored->size(); ++i) {
      const StoredSection& values = (*stored)[i];
      TZKTButtonBarSection* section = nullptr;
      if (sectionMatch[i] >= 0)
        section = designed[static_cast<size_t>(sectionMatch[i])];
      else if (values.HasKeys())
        section = sections_->Add();
      if (section == nullptr) continue;
      order.push_back(section);
      if (values.Name) section->SetCaption(*values.Name);
      if (values.ListIndex) section->SetListIndex(*values.ListIndex);
      if (values.IconSmall) section->SetUseSmallImages(*values.IconSmall);
      if (values.Hint) section->SetHint(*values.Hint);
      if (values.ScrollPos) section->SetScrollPos(*values.ScrollPos);
      TZKTButtonBarItems& items = *section->Items();
      std::vector<TZKTButtonBarItem*> designedItems;
      for (int j = 0; j < items.Count(); ++j) designedItems.push_back(items.Items(j));
      const std::vector<int> itemMatch = MatchDesigned(values.Items, designedItems);
      std::vector<TZKTButtonBarItem*> itemOrder;
      for (size_t j = 0; j < values.Items.size(); ++j) {
        const StoredItem& itemValues = values.Items[j];
        if (itemMatch[j] < 0 && !itemValues.HasKeys()) continue;
        TZKTButtonBarItem* item =
            itemMatch[j] >= 0 ? designedItems[static_cast<size_t>(itemMatch[j])] : items.Add();
        itemOrder.push_back(item);
        if (itemValues.Name) item->SetCaption(*itemValues.Name);
        if (itemValues.ImageIndex) item->SetImageIndex(*itemValues.ImageIndex);
        if (itemValues.Hint) item->SetHint(*itemValues.Hint);
        if (itemValues.Enabled) item->SetEnabled(*itemValues.Enabled);
      }
      KeepOnly(items, itemOrder);
    }
    KeepOnly(*sections_, order);
    if (ini_save_options_.Contains(ssSectionOpen))
      open_ = ini.ReadInteger(ini_section_, ini_key_ + u"SectionOpen", open_);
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
  // A stored layout that cannot be read, or is damaged, leaves the designed sections; the
  // bar says so once and its form is made as designed.
  try {
    if (save_and_restore_) {
      if (const String name = StoreFileName(); !name.empty()) LoadSectionsFromFile(name);
      return;
    }
    if (std::unique_ptr<vcl::TCustomIniFile> ini = OpenIniStore()) {
      ReadIniLayout(*ini);
      return;
    }
  } catch (const vcl::Exception& error) {
    ReportSettingsFailure(u"cannot restore the sections of " + Name(), error);
    return;
  }
  if (OnIniReadData) OnIniReadData(this);
}

void TZKTButtonBar::SaveLayout() {
  if (save_and_restore_) {
    if (const String name = StoreFileName(); !name.empty()) StoreSectionsToFile(name);
    return;
  }
  if (std::unique_ptr<vcl::TCustomIniFile> ini = OpenIniStore()) {
    WriteIniLayout(*ini);
    // The ini control's store writes the layout at once, here, and raises when it cannot.
    ini->UpdateFile();
  } else if (OnIniWriteData)
    OnIniWriteData(this);
}

}  // namespace zkt
