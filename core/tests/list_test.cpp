/*
 * Tests whole item lists: change notices and their batching by BeginUpdate and EndUpdate, lookup
 * by name and index, Assign, list streams and list files with their signature and offset table,
 * items loaded from a list file on demand, image lists as picture sources, and lists carried in
 * form files. TListModule is the root component that owns the lists when a form is written and
 * read back. TempFile gives a test a file path that is removed when it goes out of scope. The
 * global container test clears its bitmap list on the way out, so the shared container holds
 * nothing for later tests.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/zkt_container.h"
#include "core/zkt_generic_list.h"
#include "core/zkt_graphic_list.h"
#include "core/zkt_list_io.h"
#include "platform/base/form_streaming.h"
#include "platform/base/published.h"
#include "platform/graphics/png_image.h"

namespace zkt {

// A data module stand-in holding lists, as a form file's root.
class TListModule : public vcl::TComponent {
  // It publishes no properties of its own.
  VCL_DECLARE_CLASS(TListModule)
  explicit TListModule(TComponent* owner) : TComponent(owner) {}
};
VCL_IMPLEMENT_CLASS(TListModule, vcl::TComponent)
VCL_PUBLISH(TListModule, p) {}

namespace {

using Bytes = std::vector<uint8_t>;

class TempFile {
 public:
  // The path joins the process id and the tag, so each test and each run gets its own file in the
  // temporary folder.
  explicit TempFile(const char* tag)
      : path_(std::filesystem::temp_directory_path() /
              ("zkt_list_" + std::to_string(getpid()) + "_" + tag)) {}
  ~TempFile() { std::filesystem::remove(path_); }
  vcl::String Name() const { return vcl::Utf8ToString(path_.string()); }
  Bytes Contents() const {
    std::ifstream in(path_, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  void Write(const Bytes& bytes) const {
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path path_;
};

TZKTStringListItem* AddNamed(TZKTStringList& list, const char16_t* name,
                             std::initializer_list<const char16_t*> lines = {}) {
  // Add(nullptr) makes a new item and returns its index; the cast relies on a string list making
  // string items.
  auto* item = static_cast<TZKTStringListItem*>(list.GetItem(list.Add(nullptr)));
  item->SetDescription(name);
  for (const char16_t* line : lines) item->Items()->Add(line);
  return item;
}

std::vector<vcl::String> Names(const TZKTStringList& list) {
  std::vector<vcl::String> names;
  for (int i = 0; i < list.Count(); ++i) names.push_back(list.GetItem(i)->Description());
  return names;
}

TEST(ItemList, EditsNotifyUnlessUpdating) {
  TZKTStringList list(nullptr);
  int changes = 0;
  list.SetOnChange([&](vcl::TObject*) { ++changes; });
  // New items take DefaultCompressed, as a's Compressed shows.
  list.SetDefaultCompressed(true);
  TZKTStringListItem* a = AddNamed(list, u"a");
  EXPECT_TRUE(a->Compressed());
  AddNamed(list, u"b");
  list.Insert(0, nullptr);
  // Naming an item is not a list edit: the five changes counted below come from the two adds, the
  // insert, the move and the delete.
  list.GetItem(0)->SetDescription(u"c");
  EXPECT_EQ(Names(list), (std::vector<vcl::String>{u"c", u"a", u"b"}));
  list.Move(0, 2);
  EXPECT_EQ(Names(list), (std::vector<vcl::String>{u"a", u"b", u"c"}));
  // ListIndex follows the item, and a is at 0 once c has gone to the end.
  EXPECT_EQ(a->ListIndex(), 0);
  list.Delete(0);
  EXPECT_EQ(changes, 5);

  // Between BeginUpdate and EndUpdate no notice fires, and EndUpdate(true) sends one for the whole
  // batch.
  list.BeginUpdate();
  AddNamed(list, u"d");
  list.Clear();
  EXPECT_EQ(changes, 5);
  list.EndUpdate(true);
  EXPECT_EQ(changes, 6);
  // Clear left the list empty, so index 0 is out of range.
  EXPECT_THROW(list.Delete(0), vcl::EListError);
}

TEST(ItemList, LooksItemsUpByExactName) {
  TZKTStringList list(nullptr);
  AddNamed(list, u"ZKT Std");
  TZKTStringListItem* second = AddNamed(list, u"ZKT Ext");
  AddNamed(list, u"ZKT Ext");
  // Of the two items named ZKT Ext the first is found, and the match is case-sensitive.
  EXPECT_EQ(list.GetArrayNameItem(u"ZKT Ext"), second);
  EXPECT_EQ(list.GetArrayNameItem(u"zkt ext"), nullptr);
  EXPECT_EQ(second->ListIndex(), 1);
  TZKTStringListItem loose(nullptr);
  EXPECT_EQ(loose.ListIndex(), -1);
  EXPECT_EQ(list.IndexOf(&loose), -1);
  // A freed item leaves its list.
  delete list.GetItem(0);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(second->ListIndex(), 0);
}

TEST(ItemList, AssignCopiesItemsAndDefaults) {
  TZKTStringList source(nullptr);
  source.SetDefaultCompressed(true);
  TZKTStringListItem* a = AddNamed(source, u"a", {u"one", u"two"});
  a->SetIdent(9);
  TZKTStringList copy(nullptr);
  AddNamed(copy, u"old");
  // Assign drops the old items and copies DefaultCompressed and every item's fields into new items
  // of its own.
  copy.Assign(&source);
  ASSERT_EQ(Names(copy), std::vector<vcl::String>{u"a"});
  EXPECT_TRUE(copy.DefaultCompressed());
  EXPECT_EQ(copy.GetArrayItem(0)->Ident(), 9);
  EXPECT_TRUE(copy.GetArrayItem(0)->Compressed());
  EXPECT_TRUE(copy.GetArrayItem(0)->Items()->Equals(*a->Items()));
  EXPECT_NE(copy.GetArrayItem(0), a);
}

TEST(ItemList, ListStreamsRoundTripAndFailWithoutChange) {
  TZKTStringList list(nullptr);
  AddNamed(list, u"a", {u"x"});
  AddNamed(list, u"b");
  vcl::TMemoryStream stream;
  list.SaveToStream(stream);
  const Bytes bytes = StreamBytes(stream);
  // A list stream starts with the item count as four little-endian bytes.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{2, 0, 0, 0}));

  TZKTStringList back(nullptr);
  int changes = 0;
  back.SetOnChange([&](vcl::TObject*) { ++changes; });
  stream.SetPosition(0);
  back.LoadFromStream(stream);
  EXPECT_EQ(Names(back), (std::vector<vcl::String>{u"a", u"b"}));
  // Loading sends a single change notice for the whole list.
  EXPECT_EQ(changes, 1);

  Bytes cut = bytes;
  cut.pop_back();
  vcl::TMemoryStream broken(cut);
  // Dropping the last byte makes the load fail, and the list keeps the items it had.
  EXPECT_THROW(back.LoadFromStream(broken), vcl::EReadError);
  EXPECT_EQ(Names(back), (std::vector<vcl::String>{u"a", u"b"}));
  // A count of 0xFFFFFFFF with one byte behind it throws instead of loading.
  vcl::TMemoryStream huge(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0});
  EXPECT_THROW(back.LoadFromStream(huge), vcl::EReadError);
}

TEST(ItemList, ListFilesCarryASignatureAndAnOffsetTable) {
  TZKTGenericList list(nullptr);
  for (const char* text : {"first", "second", "third"}) {
    auto* item = list.GetArrayItem(list.Add(nullptr));
    item->Data()->WriteBuffer(text, static_cast<int64_t>(std::strlen(text)));
  }
  TempFile file("generic");
  list.SaveToFile(file.Name());
  const Bytes bytes = file.Contents();
  // A list file starts with the signature as a string with a length byte, then the item count 3,
  // then one four-byte offset per item.
  const Bytes head = {8, 'Z', 'K', 'T', 'G', 'L', 'L', '5', '0', 3, 0, 0, 0};
  ASSERT_GT(bytes.size(), head.size() + 12);
  EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
  // Item 0 starts right after the table: 9 + 4 + 3 * 4 = 25; each item takes a flags byte, a
  // count, its bytes and an empty file name.
  auto offset = [&](int i) {
    // The table starts at 9 + 4 = 13, with four little-endian bytes per item.
    const size_t at = 13 + 4 * static_cast<size_t>(i);
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24;
  };
  EXPECT_EQ(offset(0), 25);
  // Item 1 follows item 0's flags byte, 4-byte count, the five bytes of 'first' and its empty
  // name: 25 + 11 = 36. Item 2 then starts at 36 + 12 = 48.
  EXPECT_EQ(offset(1), 25 + 1 + 4 + 5 + 1);
  EXPECT_EQ(offset(2), 36 + 1 + 4 + 6 + 1);

  TZKTGenericList back(nullptr);
  back.LoadFromFile(file.Name());
  ASSERT_EQ(back.Count(), 3);
  EXPECT_EQ(StreamBytes(*back.GetArrayItem(2)->Data()), (Bytes{'t', 'h', 'i', 'r', 'd'}));

  TZKTGenericListItem single(nullptr);
  // Only item 1, the six bytes of 'second', is read, found through the offset table; index 3 is
  // past the three items.
  TZKTItemList::LoadItemFromFile(file.Name(), icGeneric, 1, single);
  EXPECT_EQ(single.Data()->Size(), 6);
  EXPECT_THROW(TZKTItemList::LoadItemFromFile(file.Name(), icGeneric, 3, single), vcl::EReadError);

  // Another list type's file is refused, naming the file and the class; nothing changes.
  TZKTStringList strings(nullptr);
  AddNamed(strings, u"kept");
  try {
    strings.LoadFromFile(file.Name());
    ADD_FAILURE() << "no exception";
  } catch (const vcl::Exception& e) {
    EXPECT_NE(e.Message().find(file.Name()), vcl::String::npos);
    EXPECT_NE(e.Message().find(u"TZKTStringList"), vcl::String::npos);
  }
  EXPECT_EQ(Names(strings), std::vector<vcl::String>{u"kept"});
}

TEST(ItemList, SignaturesFollowTheListType) {
  // An image list and a single image item share one signature.
  EXPECT_EQ(ListSignature(icImageList), u"ZKTIML30");
  EXPECT_EQ(ListSignature(icImageListItem), u"ZKTIML30");
  EXPECT_EQ(ListSignature(icBitmap), u"ZKTBML30");
  EXPECT_EQ(ListSignature(icWave), u"ZKTWVL30");
  EXPECT_EQ(ListSignature(icStringList), u"ZKTSLL30");
  EXPECT_EQ(ListSignature(icGeneric), u"ZKTGLL50");
}

TEST(BitmapList, EmptyItemsLoadFromTheListFileThroughTheTable) {
  TZKTBitmapList source(nullptr);
  for (int i = 0; i < 3; ++i) {
    auto* item = source.GetArrayItem(source.Add(nullptr));
    vcl::TBitmap bitmap(i + 1, 2);
    bitmap.Fill(vcl::RGBToPixel(vcl::clRed));
    item->SetBitmap(&bitmap);
    // The stored items carry keys of their own, which the loading item must not take over.
    item->SetIdent(static_cast<uint16_t>(i == 2 ? 0 : 50 + i));
    item->SetDescription(u"stored");
    item->SetCompressed(true);
  }
  TempFile file("bitmaps");
  source.SaveToFile(file.Name());

  TZKTBitmapList lazy(nullptr);
  auto* item = lazy.GetArrayItem(lazy.Add(nullptr));
  // The picture found is entry 2 of the file, the 3 x 2 one, which matches this item's Ident 2 and
  // not any stored ident.
  item->SetIdent(2);
  item->SetDescription(u"mine");
  // Before a file is set as the source, the item has no picture.
  EXPECT_EQ(lazy.ItemCount(0), 0);
  lazy.SetFilePrefix(ppFixed);
  lazy.SetFileName(file.Name());
  lazy.SetSource(sdFile);
  // Once the source is the file, asking for the count loads the picture.
  EXPECT_EQ(lazy.ItemCount(0), 1);
  EXPECT_EQ(lazy.Dimensions(0, 0), 3);
  EXPECT_EQ(lazy.Dimensions(0, 1), 2);
  // Dimensions answers the width for 0, the height for 1 and 0 for 2.
  EXPECT_EQ(lazy.Dimensions(0, 2), 0);
  // Index 7 still answers the picture's red.
  EXPECT_EQ(lazy.TransparentColor(0, 7), vcl::clRed);
  // Loading kept the item's own ident and description and did not take over the stored
  // compression.
  EXPECT_EQ(item->Ident(), 2);
  EXPECT_EQ(item->Description(), u"mine");
  EXPECT_FALSE(item->Compressed());
  // Dropped and fetched again, the item still finds its own picture.
  item->FreeData();
  EXPECT_EQ(lazy.Dimensions(0, 0), 3);
  // Changing the source drops the data.
  lazy.SetSource(sdComponent);
  EXPECT_TRUE(item->Stored().Empty());
  EXPECT_EQ(lazy.TransparentColor(0, 0), vcl::clWhite);
  EXPECT_EQ(lazy.Dimensions(5, 0), 0);
}

TEST(ImageList, AnswersAsAPictureSource) {
  TZKTImageList list(nullptr);
  auto* item = list.GetArrayItem(list.Add(nullptr));
  item->SetWidth(2);
  item->SetHeight(1);
  vcl::TBitmap two(4, 1);
  two.ScanLine(0)[2] = vcl::RGBToPixel(vcl::clBlue);
  item->Add(&two, nullptr);
  // The 4 x 1 picture gives two 2 x 1 images.
  EXPECT_EQ(list.ItemCount(0), 2);
  // There is no item at index 1, and this list answers that with -1.
  EXPECT_EQ(list.ItemCount(1), -1);
  EXPECT_TRUE(list.IsValidItem(0, 1));
  EXPECT_FALSE(list.IsValidItem(0, 2));
  EXPECT_FALSE(list.IsValidItem(1, 0));
  EXPECT_EQ(list.Dimensions(0, 0), 2);
  EXPECT_EQ(list.ItemRect(0, 1), vcl::Rect(2, 0, 4, 1));
  // Each image is one row high, so its bottom-left pixel is its first; for image 1 that is the
  // blue at column 2.
  EXPECT_EQ(list.TransparentColor(0, 1), vcl::clBlue);
  // Missing items answer white.
  EXPECT_EQ(list.TransparentColor(3, 0), vcl::clWhite);
  EXPECT_EQ(list.GetColorAtPoint({0, 0}, 0, 1), vcl::clBlue);
  vcl::TBitmap picture;
  EXPECT_TRUE(list.GetBitmapItem(0, 1, &picture));
  EXPECT_EQ(picture.Width(), 2);
}

TEST(ListForms, ItemsTravelAsChildrenWithTheirInternalStream) {
  TListModule module(nullptr);
  module.SetName(u"cdata");
  auto* strings = new TZKTStringList(&module);
  strings->SetName(u"ms");
  strings->SetDefaultCompressed(true);
  AddNamed(*strings, u"ZKT Std", {u"TZKTPanel", u"1", u"A panel."});
  auto* images = new TZKTImageList(&module);
  images->SetName(u"mi");
  images->SetDesignPosition({40, 8});
  auto* item = images->GetArrayItem(images->Add(nullptr));
  item->SetWidth(2);
  item->SetHeight(2);
  vcl::TBitmap picture(4, 2);
  item->Add(&picture, nullptr);

  const vcl::String text = vcl::ComponentToText(&module);
  // Items are written as binary under Internal, and the design position shows as Left.
  EXPECT_NE(text.find(u"Internal = {"), vcl::String::npos);
  EXPECT_NE(text.find(u"Left = 40"), vcl::String::npos);
  // The string list is compressed, so its lines never appear as text.
  EXPECT_EQ(text.find(u"TZKTPanel"), vcl::String::npos);  // only compressed

  TListModule back(nullptr);
  const std::vector<uint8_t> form = vcl::ComponentToBinary(&module);
  vcl::ReadComponentForm(form, &back);
  auto* ms = dynamic_cast<TZKTStringList*>(back.FindComponent(u"ms"));
  auto* mi = dynamic_cast<TZKTImageList*>(back.FindComponent(u"mi"));
  ASSERT_NE(ms, nullptr);
  ASSERT_NE(mi, nullptr);
  ASSERT_EQ(ms->Count(), 1);
  EXPECT_EQ(ms->GetArrayItem(0)->Description(), u"ZKT Std");
  EXPECT_EQ(ms->GetArrayItem(0)->Items()->Strings(2), u"A panel.");
  // The read items belong to the list that read them.
  EXPECT_EQ(ms->GetArrayItem(0)->Owner(), ms);
  ASSERT_EQ(mi->Count(), 1);
  EXPECT_EQ(mi->GetArrayItem(0)->Count(), 2);
  EXPECT_EQ(mi->DesignPosition().X, 40);
  // Writing the read-back module gives the same text as the original.
  EXPECT_EQ(vcl::ComponentToText(&back), text);
}

TEST(GlobalContainer, ControlFillsTheContainerAndMarkersNameItsLists) {
  TZKTContainer& container = GlobalContainer();
  container.BitmapList()->Clear();
  auto* item = container.BitmapList()->GetArrayItem(container.BitmapList()->Add(nullptr));
  vcl::TBitmap pin(3, 3);
  item->SetBitmap(&pin);

  TListModule module(nullptr);
  module.SetName(u"globaldata");
  auto* control = new TZKTContainerCtrl(&module);
  control->SetName(u"global");
  const vcl::String text = vcl::ComponentToText(&module);
  // The control writes the global container's lists and leaves out the empty image list.
  EXPECT_NE(text.find(u"BitmapList = {"), vcl::String::npos);
  EXPECT_EQ(text.find(u"ImageList = {"), vcl::String::npos);
  const std::vector<uint8_t> form = vcl::ComponentToBinary(&module);

  // Clearing first shows that reading the form fills the global container itself again.
  container.BitmapList()->Clear();
  TListModule back(nullptr);
  vcl::ReadComponentForm(form, &back);
  ASSERT_EQ(container.BitmapList()->Count(), 1);
  EXPECT_EQ(container.BitmapList()->Dimensions(0, 0), 3);

  // Each marker names a global list. The string-list marker yields nullptr here, and a list
  // outside the container has no marker.
  EXPECT_EQ(GlobalListOfMarker(u"ZKTBML30"), container.BitmapList());
  EXPECT_EQ(GlobalListOfMarker(u"ZKTIML30"), container.ImageList());
  EXPECT_EQ(GlobalListOfMarker(u"ZKTSLL30"), nullptr);
  EXPECT_EQ(MarkerOfList(container.ImageList()), u"ZKTIML30");
  TZKTImageList other(nullptr);
  EXPECT_EQ(MarkerOfList(&other), u"");
  // Clearing leaves the shared container empty for later tests.
  container.BitmapList()->Clear();
}

}  // namespace
}  // namespace zkt

namespace zkt {
namespace {

TEST(GraphicList, PicturesOfAnyFormatTravelInTheForm) {
  TListModule module(nullptr);
  module.SetName(u"splash");
  auto* list = new TZKTGraphicList(&module);
  list->SetName(u"pictures");
  auto* item = static_cast<TZKTGraphicItem*>(list->Graphics()->Add());
  item->SetName(u"logo");
  vcl::TPngImage png;
  png.Bitmap().SetSize(5, 4);
  item->Picture()->SetGraphic(&png);
  // Dimensions reads the picture's width, 5.
  EXPECT_EQ(list->Dimensions(0, 0), 5);
  EXPECT_EQ(list->ItemCount(0), 1);
  // There is no item at index 1, and a graphic list answers that with 0.
  EXPECT_EQ(list->ItemCount(1), 0);

  TListModule back(nullptr);
  vcl::ReadComponentForm(vcl::ComponentToBinary(&module), &back);
  auto* read = dynamic_cast<TZKTGraphicList*>(back.FindComponent(u"pictures"));
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->Graphics()->Count(), 1);
  EXPECT_EQ(read->Graphics()->Item(0)->Name(), u"logo");
  // The picture keeps its PNG class after the trip through the form.
  EXPECT_NE(dynamic_cast<vcl::TPngImage*>(read->Graphics()->Item(0)->Picture()->Graphic()),
            nullptr);
  EXPECT_EQ(read->Dimensions(0, 1), 4);
}

}  // namespace
}  // namespace zkt
