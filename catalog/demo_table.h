#pragma once
// The control center's catalog of bar items: the ten sections with their items, and what each
// item leads to (a demo form class, the no-demo page with its package and note, or a stored
// description document). The bar, the command line and the tests all read this one table.

#include <span>
#include <string>
#include <vector>

#include "platform/base/ustring.h"

namespace panoshow {

struct TBarItem {
  vcl::String Caption;
  int ImageIndex = 0;
  // Section 0 only: a document number plus 100, or -1 for an item looked up by caption.
  int Tag = 0;
};

struct TBarSection {
  // As the bar stores it: "&&" shows as one "&".
  vcl::String Caption;
  int IconEntry = 0;
  std::vector<TBarItem> Items;
};

// The ten sections in bar order.
std::span<const TBarSection> BarSections();
int BarItemCount();

// The top-row information pages.
struct TTopPage {
  int Tag = 0;
  vcl::String FormClass;
  vcl::String Name;
};
std::span<const TTopPage> TopPages();
// Nullptr for a tag that names no page.
const TTopPage* FindTopPage(int tag);

// No note for a no-demo item; 255 adds the sentence naming the folder of the demo.
constexpr int kNoNote = -1;
constexpr int kFolderNote = 255;

struct TDemoTarget {
  enum class Kind { None, Form, NoDemo, Document };
  Kind What = Kind::None;
  vcl::String FormClass;
  vcl::String Package;
  int Note = kNoNote;
  int Document = -1;
};

// What the item leads to: section 0 by its tag, sections 1 to 9 by exact caption.
TDemoTarget LookUpTarget(int section, const TBarItem& item);
// The live demo class a no-demo item's page offers, by the item's caption; empty for none.
vcl::String OfferedDemo(vcl::StringView caption);
// Items whose demos install hint windows of their own.
bool SwitchesHintOff(int section, vcl::StringView caption);

// The section's caption as the bar shows it ("&&" as "&").
vcl::String ShownSectionCaption(const TBarSection& section);
// "SECTION/CAPTION" as --list prints it and --show takes it.
std::string ItemPath(int section, int index);
// Finds an item by the path --list prints; false when there is none.
bool FindItemByPath(const std::string& path, int& section, int& index);

}  // namespace panoshow
