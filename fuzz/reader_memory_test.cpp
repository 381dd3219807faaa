// Every reader of outside data given the 64 KB input that makes it hold the most memory: the
// most it holds at once while reading stays under the bound written down for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "controls/zkt_button_bar_store.h"
#include "controls/zkt_face_controller.h"
#include "controls/zkt_html_render.h"
#include "controls/zkt_list_box_columns.h"
#include "controls/zkt_text_object.h"
#include "core/zkt_bitmap_list.h"
#include "core/zkt_generic_list.h"
#include "core/zkt_image_list.h"
#include "core/zkt_list_bitmaps.h"
#include "core/zkt_lz_payload.h"
#include "core/zkt_string_list.h"
#include "dialogs/zkt_custom_colors.h"
#include "fuzz/allocation_meter.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/exceptions.h"
#include "platform/base/form_binary.h"
#include "platform/base/form_text.h"
#include "platform/base/stream.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/os/desktop_entry.h"
#include "platform/os/icon_theme_index.h"
#include "platform/os/ini_document.h"
#include "platform/os/registry_store.h"
#include "platform/os/user_dirs.h"
#include "platform/os/version_info.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/tree_view.h"
#include "system/zkt_alarm_component.h"
#include "system/zkt_alarm_storage.h"
#include "system/zkt_form_persistent.h"
#include "system/zkt_ini_scrambler.h"
#include "system/zkt_object_storage.h"
#include "system/zkt_one_instance.h"
#include "system/zkt_send_keys.h"
#include "system/zkt_stop_watch.h"
#include "system/zkt_stored_text.h"

namespace zkt {
namespace {

using Bytes = std::vector<uint8_t>;
using vcl::String;

constexpr size_t kInputSize = 64 * 1024;
constexpr size_t MB = 1024 * 1024;

void Put16(Bytes& out, unsigned v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
// The text repeated as often as it fits before the tail within kInputSize bytes.
std::string Repeated(std::string_view head, std::string_view unit, std::string_view tail) {
  std::string text(head);
  while (text.size() + unit.size() + tail.size() <= kInputSize) text += unit;
  return text + std::string(tail);
}
Bytes AsBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}
std::string_view AsText(const Bytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
String AsString(const Bytes& bytes) {
  return vcl::Utf8ToString(AsText(bytes));
}

// ---- Worst inputs

// One property holding a list of nil values, a byte each.
Bytes BinaryFormOfNils() {
  Bytes form(std::begin(vcl::kBinaryFormSignature), std::end(vcl::kBinaryFormSignature));
  form.insert(form.end(), {1, 'T', 0, 0, 1, 'P', 0, 1});
  while (form.size() + 4 < kInputSize) form.push_back(14);
  form.insert(form.end(), {0, 0, 0});
  return form;
}

// Empty lists and numbers in turn: two values every three characters.
Bytes TextFormOfValues() {
  return AsBytes(Repeated("object T\nP = (", "()1", ")\nend\n"));
}

// A listed component with a property of no name it publishes on every line, each skipped.
Bytes StorageOfUnknownProperties() {
  return AsBytes(
      Repeated("object S: TZKTObjectStorage\nobject w: TZKTStopWatch\n", "a=1\n", "end\nend\n"));
}

// Registry keys 64 deep under 500 distinct tops: each line makes 64 keys with long paths.
Bytes RegistryOfDeepKeys() {
  std::string text = "ZKT-REGISTRY 1\n";
  const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (int top = 0;; ++top) {
    std::string line = "K\t";
    line += digits[top / 36];
    line += digits[top % 36];
    for (int level = 1; level < 64; ++level) line += "\\a";
    line += "\n";
    if (text.size() + line.size() > kInputSize) break;
    text += line;
  }
  return AsBytes(text);
}

// A string table of entries of 8 bytes each: an empty name and no value.
Bytes VersionOfEmptyEntries() {
  const auto text = [](Bytes& out, std::u16string_view key) {
    for (char16_t c : key) Put16(out, c);
    Put16(out, 0);
    while (out.size() % 4 != 0) out.push_back(0);
  };
  const size_t entries = (0xFFFF - 88) / 8;
  Bytes out;
  Put16(out, static_cast<unsigned>(88 + 8 * entries));
  Put16(out, 0), Put16(out, 0), text(out, u"VS_VERSION_INFO");
  Put16(out, static_cast<unsigned>(48 + 8 * entries));
  Put16(out, 0), Put16(out, 1), text(out, u"StringFileInfo");
  Put16(out, static_cast<unsigned>(12 + 8 * entries));
  Put16(out, 0), Put16(out, 1), text(out, u"0");
  for (size_t i = 0; i < entries; ++i) Put16(out, 8), Put16(out, 0), Put16(out, 1), Put16(out, 0);
  out.resize(kInputSize);
  return out;
}

// Paragraphs that each carry the greatest number of tab stops, each ended by a backslash and a
// line feed (two bytes).
Bytes RichTextOfTabbedParagraphs() {
  std::string head = "{\\rtf1 ";
  for (int tab = 1; tab <= 64; ++tab) head += "\\tx" + std::to_string(tab);
  return AsBytes(Repeated(head, "\\\n", "}"));
}

// Empty pictures, each a picture entry and an object character for seven bytes.
Bytes RichTextOfPictures() {
  return AsBytes(Repeated("{\\rtf1 ", "{\\pict}", "}"));
}

// Table rows of 64 bordered cells whose definitions alternate, so that no row shares the one
// before it, each with as many cells of text as its definition.
Bytes RichTextOfTableRows() {
  std::string unit;
  for (int row = 0; row < 2; ++row) {
    unit += "\\trowd";
    for (int cell = 0; cell < 64; ++cell)
      unit += "\\clbrdrt\\cellx" + std::to_string(cell + row + 1);
    for (int cell = 0; cell < 64; ++cell) unit += "\\cell";
    unit += "\\row";
  }
  return AsBytes(Repeated("{\\rtf1 ", unit, "}"));
}

// A whole piece in one block at the coder's greatest ratio: eight run items of the value.
void PutRunPiece(Bytes& body, uint8_t value) {
  Put32(body, 35);
  body.insert(body.end(), {kLZMethodCompressed, 0xFF, 0x00});
  for (int run = 0; run < 7; ++run) body.insert(body.end(), {0, 0x0F, 0xFF, value});
  body.insert(body.end(), {0, 0x0F, 0x94, value});
}

// A packed payload: `first` through the coder, then one whole piece for each of the values.
Bytes Packed(const Bytes& first, const Bytes& pieces) {
  Bytes body;
  for (size_t at = 0; at < first.size(); at += kLZPieceSize) {
    const Bytes block =
        LZCompressBlock(std::span(first).subspan(at, std::min(kLZPieceSize, first.size() - at)));
    Put32(body, static_cast<uint32_t>(block.size()));
    body.insert(body.end(), block.begin(), block.end());
  }
  for (uint8_t value : pieces) PutRunPiece(body, value);
  Bytes out;
  Put32(out, static_cast<uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// How many whole pieces of 39 bytes fit after `used` bytes.
size_t PiecesAfter(size_t used) {
  return (kInputSize - used) / 39;
}

Bytes PayloadOfRuns() {
  return Packed({}, Bytes(PiecesAfter(4), 0));
}

// A list of one item: its head (count, flags, and for an image list the strip's sizes), the
// packed data and the tail.
Bytes ListItem(const Bytes& head, const Bytes& packed, const Bytes& tail = {}) {
  Bytes out;
  Put32(out, 1);
  out.insert(out.end(), head.begin(), head.end());
  out.insert(out.end(), packed.begin(), packed.end());
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

// The first piece of a run-length BMP (4 bits, 16 colours) of width x height, `size` bytes in
// all, whose runs all end their lines.
Bytes BlankRleBmpStart(int32_t width, int32_t height, size_t size) {
  Bytes out = {'B', 'M'};
  Put32(out, static_cast<uint32_t>(size));
  Put32(out, 0);
  Put32(out, 14 + 40 + 64);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));
  Put16(out, 1);
  Put16(out, 4);
  Put32(out, 2);
  Put32(out, static_cast<uint32_t>(size - 118));
  for (int i = 0; i < 4; ++i) Put32(out, 0);
  for (int i = 0; i < 16; ++i) Put32(out, 0xFFFFFF);
  out.resize(kLZPieceSize);
  return out;
}

// One packed picture, 4096 pixels wide, as high as the bytes it takes let it declare (plus
// `extraRows`), of as much BMP data as `pieces` whole pieces after the first unpack to; by
// default as many as fill the input.
Bytes ListOfLargestPicture(const std::function<Bytes(int32_t height)>& headFor, size_t pieces = 0,
                           int32_t extraRows = 0) {
  if (pieces == 0) {
    // A few bytes spare for the sizes, which the coder may pack less well.
    pieces = PiecesAfter(4 + headFor(1).size() + Packed(BlankRleBmpStart(1, 1, 1), {}).size() + 8);
  }
  int32_t height = 1;
  Bytes packed;
  for (int pass = 0; pass < 2; ++pass) {
    packed = Packed(BlankRleBmpStart(4096, height, kLZPieceSize * (1 + pieces)), Bytes(pieces, 0));
    height = static_cast<int32_t>(kListPixelsPerByte * static_cast<int64_t>(packed.size()) / 4096);
  }
  height += extraRows;
  return ListItem(
      headFor(height),
      Packed(BlankRleBmpStart(4096, height, kLZPieceSize * (1 + pieces)), Bytes(pieces, 0)));
}

// One packed text of as many line breaks as the bytes it takes may hold (plus `extraPieces`
// whole pieces of them), then one long line; by default as long as fills the input.
Bytes ListOfLongestText(size_t pieces = 0, size_t extraPieces = 0) {
  const Bytes head = {kItemData | kItemCompressed};
  if (pieces == 0) pieces = PiecesAfter(4 + head.size() + 4);
  const size_t breakPieces = kListLinesPerByte * (4 + 39 * pieces) / kLZPieceSize + extraPieces;
  Bytes values(pieces, 'a');
  std::fill_n(values.begin(), breakPieces, '\n');
  return ListItem(head, Packed({}, values));
}

// One item of packed zeros as long as the packer allows, with no file name.
Bytes ListOfLongestData() {
  const Bytes head = {kItemData | kItemCompressed};
  return ListItem(head, Packed({}, Bytes(PiecesAfter(4 + head.size() + 4 + 1), 0)), {0});
}

Bytes BitmapListHead(int32_t) {
  return {kItemData | kItemCompressed};
}

// An image list item's head: flags, then height, width, images allocated at a time, masked,
// count: one image as high as its strip.
Bytes ImageListHead(int32_t height) {
  Bytes head = {kItemData | kItemCompressed};
  Put32(head, static_cast<uint32_t>(height));
  Put32(head, 1);
  Put32(head, 1);
  head.push_back(0);
  Put32(head, 1);
  return head;
}

// Face controller states with no settings: 11 bytes each.
Bytes FaceControllerOfStates() {
  Bytes out = AsBytes("ZKTFACE1");
  Put32(out, 0);
  const uint32_t states = static_cast<uint32_t>((kInputSize - out.size() - 4) / 11);
  Put32(out, states);
  out.resize(out.size() + 11 * states);
  return out;
}

// Empty sections, two bytes each.
Bytes ButtonBarOfSections() {
  Bytes form(std::begin(vcl::kBinaryFormSignature), std::end(vcl::kBinaryFormSignature));
  const auto str = [&](std::u16string_view text) {
    form.push_back(static_cast<uint8_t>(text.size()));
    for (char16_t c : text) Put16(form, c);
  };
  str(u"TZKTButtonBarStoreComp");
  str(u"");
  str(u"Sections");
  form.push_back(15);
  while (form.size() + 5 <= kInputSize) form.insert(form.end(), {1, 0});
  form.insert(form.end(), {0, 0, 0});
  return form;
}

// A scrambled value of the greatest length: three bytes for every four digits.
Bytes TextKeyOfDigits() {
  const size_t digits = (kInputSize - 6) / 4 * 4;
  return AsBytes(std::to_string(digits / 4 * 3) + ":" + std::string(digits, '0'));
}

Bytes AppParamsOfLineBreaks() {
  Bytes out;
  const uint32_t units = (kInputSize - 4) / 2;
  Put32(out, units);
  for (uint32_t i = 0; i < units; ++i) Put16(out, u'\n');
  return out;
}

// ---- The readers as their fuzz targets call them

template <typename List>
void ReadList(const Bytes& input) {
  List list(nullptr);
  vcl::TMemoryStream stream(input);
  list.LoadFromStream(stream);
}

void ReadFaceController(const Bytes& input) {
  TZKTFaceController controller(nullptr);
  vcl::TMemoryStream stream(input);
  controller.LoadFromStream(stream);
}

// Every character on a line of its own: wrapped at no width.
void ReadHTML(const Bytes& input) {
  TZKTHTMLRender render;
  render.Data()->SetDefaultFont(u"ZKT Box Test");
  render.PrepareText(AsString(input), 0, true);
}

// Spans, none closed: each keeps the look it replaced until its end.
void ReadStyledText(const Bytes& input) {
  vcl::TComponent host(nullptr);
  TZKTTextContainer container(nullptr);
  container.Styles()->AddStyle(u"Title");
  TZKTTextObject text(host, [] {});
  text.SetContainer(&container);
  text.SetText(AsString(input));
  vcl::TFont font;
  font.SetName(u"ZKT Box Test");
  text.Measure(font, 0, true);
}

// Input as the fuzz target takes it: a 10-byte head, then UTF-16 text.
void LayOutDrawText(const Bytes& input) {
  vcl::TFont font;
  font.SetName(u"ZKT Box Test");
  String text;
  for (size_t i = 10; i + 1 < input.size(); i += 2)
    text += static_cast<char16_t>(input[i] | (input[i + 1] << 8));
  vcl::LayoutDrawText(font, text, vcl::TRect{0, 0, 100, 100}, 0);
}

// A stored alarm list naming as many items as short keys fit, each read into an item.
Bytes AlarmsOfShortKeys() {
  std::string text = "[A]\nItemsNum=99999999\n";
  for (int n = 0;; ++n) {
    const std::string line = "Item" + std::to_string(n) + "Mode=\n";
    if (text.size() + line.size() > kInputSize) break;
    text += line;
  }
  return AsBytes(text);
}

void ReadObjectStorage(const Bytes& input) {
  TZKTStopWatch watch(nullptr);
  watch.SetName(u"w");
  TZKTObjectStorage storage(nullptr);
  storage.Objects()->Add()->SetComponent(&watch);
  try {
    storage.LoadFromBytes(input);
  } catch (const vcl::Exception&) {
  }
}

void ReadAlarmList(const Bytes& input) {
  static TZKTIniCtrl* const ini = [] {
    auto* made = new TZKTIniCtrl(nullptr);
    made->SetIniPrefix(ppFixed);
    made->SetIniFile(u"/nonexistent-zkt-reader/alarms.ini");
    made->SetTarget(itMemIniFile);
    return made;
  }();
  vcl::TStringList lines;
  lines.SetText(AsString(input));
  ini->MemIniFile()->SetStrings(lines);
  TZKTAlarmComponent alarms(nullptr);
  ReadAlarmItems(*ini, u"A", *alarms.Items());
}

// A keyboard that takes every key and types every character with the A key.
class TNullKeyDesk final : public TZKTKeyDesk {
 public:
  int16_t KeyScan(char16_t) override { return 'A'; }
  void KeyEvent(uint16_t, bool, bool) override {}
  void DispatchPending() override {}
  void Idle(int) override {}
  std::vector<TZKTDeskWindow> TopWindows() override { return {}; }
  bool Activate(uint64_t) override { return false; }
  bool FocusWithin(uint64_t) override { return true; }
};

// Exec lines as long as a line may be, of escapes that each become a character.
Bytes DesktopEntryOfLongestLines() {
  std::string line = "Exec=";
  while (line.size() + 3 <= vcl::kDesktopEntryMaxLine) line += "\\s";
  return AsBytes(Repeated("[Desktop Entry]\n", line + "\n", ""));
}

// Lines of folder names as long as a line may be, each name of its own and given a group.
Bytes IconThemeOfManyFolders() {
  std::string text = "[Icon Theme]\n";
  std::string groups;
  int next = 0;
  const auto name = [](int n) {
    const char* digits = "abcdefghijklmnopqrstuvwxyz0123456789";
    return std::string{digits[n / 1296 % 36], digits[n / 36 % 36], digits[n % 36]};
  };
  while (text.size() + groups.size() < kInputSize / 2) {
    std::string line = "Directories=";
    while (line.size() + 5 <= vcl::kIconThemeIndexMaxLine) line += name(next++) + ",";
    text += line + "\n";
  }
  for (int n = 0; n < next && text.size() + groups.size() + 16 < kInputSize; ++n)
    groups += "[" + name(n) + "]\nSize=1\n";
  return AsBytes(text + groups);
}

void SendKeyString(const Bytes& input) {
  TZKTSendKeys sender(nullptr);
  sender.SetKeyDesk(std::make_unique<TNullKeyDesk>());
  sender.SendKeys(AsString(input), false);
}

struct Reader {
  const char* name;
  std::function<Bytes()> worst;
  std::function<void(const Bytes&)> read;
  size_t bound;  // as written down in docs/architecture.md
};

std::vector<Reader> Readers() {
  return {
      {"binary form", BinaryFormOfNils, [](const Bytes& in) { vcl::ReadBinaryForm(in); }, 35 * MB},
      {"text form", TextFormOfValues, [](const Bytes& in) { vcl::ReadForm(in); }, 24 * MB},
      {"ini reader", [] { return AsBytes(std::string(kInputSize, '\n')); },
       [](const Bytes& in) { vcl::IniDocument::Parse(AsString(in)).SectionNames(); }, 7 * MB},
      {"custom colours", [] { return AsBytes(std::string(kInputSize, '\n')); },
       [](const Bytes& in) {
         vcl::TStringList list;
         list.SetText(AsString(in));
         ReadCustomColors(list);
       },
       7 * MB},
      {"registry file", RegistryOfDeepKeys,
       [](const Bytes& in) { vcl::RegistryTree::Parse(AsText(in)); }, 16 * MB},
      {"version resource", VersionOfEmptyEntries,
       [](const Bytes& in) { vcl::ParseVersionResource(in); }, 4 * MB},
      {"tree loader", [] { return AsBytes(Repeated("", "a\n", "")); },
       [](const Bytes& in) {
         vcl::TTreeNodes nodes;
         vcl::TBytesStream stream(in);
         nodes.LoadFromStream(stream);
       },
       4 * MB},
      {"rtf reader", RichTextOfTabbedParagraphs,
       [](const Bytes& in) {
         vcl::rich::TRichDocument doc(vcl::rich::TFontEntry{u"ZKT Box Test", 0});
         vcl::rich::ReadRichText(std::span(in), vcl::rich::TCharFormat{}, doc);
       },
       16 * MB},
      {"rtf pictures", RichTextOfPictures,
       [](const Bytes& in) {
         vcl::rich::TRichDocument doc(vcl::rich::TFontEntry{u"ZKT Box Test", 0});
         vcl::rich::ReadRichText(std::span(in), vcl::rich::TCharFormat{}, doc);
       },
       4 * MB},
      {"rtf tables", RichTextOfTableRows,
       [](const Bytes& in) {
         vcl::rich::TRichDocument doc(vcl::rich::TFontEntry{u"ZKT Box Test", 0});
         vcl::rich::ReadRichText(std::span(in), vcl::rich::TCharFormat{}, doc);
       },
       2 * MB},
      {"block payload", PayloadOfRuns,
       [](const Bytes& in) {
         vcl::TMemoryStream stream(in);
         LZReadPayload(stream);
       },
       165 * MB},
      {"string list stream", [] { return ListOfLongestText(); }, ReadList<TZKTStringList>,
       384 * MB},
      {"generic list stream", ListOfLongestData, ReadList<TZKTGenericList>, 165 * MB},
      {"image list stream", [] { return ListOfLargestPicture(ImageListHead); },
       ReadList<TZKTImageList>, 180 * MB},
      {"bitmap list stream", [] { return ListOfLargestPicture(BitmapListHead); },
       ReadList<TZKTBitmapList>, 180 * MB},
      {"face controller", FaceControllerOfStates, ReadFaceController, 2 * MB},
      {"html", [] { return AsBytes(std::string(kInputSize, 'a')); }, ReadHTML, 32 * MB},
      {"styled text", [] { return AsBytes(Repeated("", "<span>", "")); }, ReadStyledText, 4 * MB},
      {"button bar stream", ButtonBarOfSections,
       [](const Bytes& in) {
         TZKTButtonBarStoreComp store(nullptr);
         vcl::TMemoryStream stream(in);
         ReadSectionsStore(stream, store);
       },
       32 * MB},
      {"list box columns", [] { return AsBytes(std::string(kInputSize, ',')); },
       [](const Bytes& in) {
         const String text = AsString(in);
         ParseStoredWidths(text);
         SplitLineForDrawing(text, u',');
       },
       2 * MB},
      {"text key decode", TextKeyOfDigits,
       [](const Bytes& in) {
         const String text = AsString(in);
         TextKeyDecode(text, 0x1234);
         UnescapeStoredText(text);
       },
       MB / 2},
      {"form state", [] { return AsBytes(std::string(kInputSize, ',')); },
       [](const Bytes& in) {
         static vcl::THeadlessSession session;
         static auto* form = new vcl::TForm(vcl::Application);
         static auto* persistent = new TZKTFormPersistent(form);
         persistent->SetIniSaveOptions({soPos, soSize, soState});
         persistent->SetIniString(AsString(in));
       },
       7 * MB},
      {"app params", AppParamsOfLineBreaks,
       [](const Bytes& in) {
         static vcl::TForm owner(nullptr);
         static TZKTOneInstance one(&owner);
         vcl::TMemoryStream stream(in);
         vcl::TStringList lines;
         one.ReadAppParams(stream, lines);
       },
       4 * MB},
      {"alarm list", AlarmsOfShortKeys, ReadAlarmList, 4 * MB},
      {"object storage", StorageOfUnknownProperties, ReadObjectStorage, 8 * MB},
      {"user folders",
       [] { return AsBytes("XDG_DOCUMENTS_DIR=\"/" + std::string(kInputSize - 22, 'a') + "\""); },
       [](const Bytes& in) { vcl::ParseUserDir(AsText(in), "XDG_DOCUMENTS_DIR", "/home/u"); },
       1 * MB},
      {"desktop entry", DesktopEntryOfLongestLines,
       [](const Bytes& in) { vcl::ParseDesktopEntry(AsText(in)); }, MB},
      {"desktop exec", [] { return AsBytes(Repeated("", "a ", "")); },
       [](const Bytes& in) { vcl::SplitDesktopExec(AsText(in)); }, 4 * MB},
      {"icon theme index", IconThemeOfManyFolders,
       [](const Bytes& in) { vcl::ParseIconThemeIndex(AsText(in)); }, 4 * MB},
      {"send keys", [] { return AsBytes(Repeated("{", "a", "")); }, SendKeyString, MB},
      {"DrawText",
       [] {
         return AsBytes(Repeated(std::string(10, '\0'), {"a\0\n\0", 4}, ""));
       },
       LayOutDrawText, 5 * MB},
  };
}

TEST(ReaderMemoryTest, EachReaderHoldsNoMoreThanItsBoundForItsWorst64KBInput) {
  for (const Reader& reader : Readers()) {
    const Bytes input = reader.worst();
    ASSERT_LE(input.size(), kInputSize) << reader.name;
    // A first empty read sets up what lives on between reads (the session, font caches).
    try {
      reader.read({});
    } catch (const vcl::Exception&) {
    }
    const testing::PeakAllocation peak;
    try {
      reader.read(input);
    } catch (const vcl::Exception& e) {
      ADD_FAILURE() << reader.name << " refused its input: " << vcl::StringToUtf8(e.Message());
    }
    std::printf("%-20s %6zu bytes in, %6.1f MB at most, bound %5.1f MB\n", reader.name,
                input.size(), peak.Bytes() / double(MB), reader.bound / double(MB));
    EXPECT_LE(peak.Bytes(), reader.bound) << reader.name;
  }
}

bool Refused(const std::function<void(const Bytes&)>& read, const Bytes& input) {
  try {
    read(input);
  } catch (const vcl::EReadError&) {
    return true;
  }
  return false;
}

TEST(ReaderMemoryTest, ListsRefusePicturesAndTextsBeyondWhatTheirBytesMayHold) {
  // 120 bytes declaring 512 x 512: the BMP reader lets so small a picture pass on its own.
  Bytes smallBomb = {kItemData};
  Put32(smallBomb, 120);
  const Bytes bmp = BlankRleBmpStart(512, 512, 120);
  smallBomb.insert(smallBomb.end(), bmp.begin(), bmp.begin() + 120);
  // A 4096 x 16384 picture (as large as the BMP reader reads) from unpacked end-of-line runs.
  const Bytes packedBomb =
      ListItem({kItemData | kItemCompressed},
               Packed(BlankRleBmpStart(4096, 16384, kLZPieceSize * 9), Bytes(8, 0)));
  ASSERT_LT(packedBomb.size(), 420u);
  const struct {
    const char* name;
    std::function<void(const Bytes&)> read;
    Bytes input;
    bool refused;
  } cases[] = {
      {"a picture at the ratio", ReadList<TZKTBitmapList>, ListOfLargestPicture(BitmapListHead, 8),
       false},
      {"a row more", ReadList<TZKTBitmapList>, ListOfLargestPicture(BitmapListHead, 8, 1), true},
      {"a strip at the ratio", ReadList<TZKTImageList>, ListOfLargestPicture(ImageListHead, 8),
       false},
      {"a strip a row higher", ReadList<TZKTImageList>, ListOfLargestPicture(ImageListHead, 8, 1),
       true},
      {"a small picture of fewer bytes", ReadList<TZKTBitmapList>, ListItem({}, smallBomb), true},
      {"a packed picture bomb", ReadList<TZKTBitmapList>, packedBomb, true},
      {"line breaks at the ratio", ReadList<TZKTStringList>, ListOfLongestText(64), false},
      {"a piece of line breaks more", ReadList<TZKTStringList>, ListOfLongestText(64, 1), true},
  };
  for (const auto& c : cases) EXPECT_EQ(Refused(c.read, c.input), c.refused) << c.name;
}

TEST(ReaderMemoryTest, PicturesThatPackBetterThanTheRatioAreWrittenSoTheyReadBack) {
  for (const TZKTSavePixelFormat format : {spfMono, spf4bit, spf8bit, spfDefault}) {
    vcl::TBitmap blank;
    blank.SetSize(1024, 1024);
    blank.Fill(vcl::RGBToPixel(vcl::clWhite));
    TZKTBitmapListItem item(nullptr);
    item.SetBitmap(&blank);
    item.SetPixelFormat(format);
    item.SetCompressed(true);
    vcl::TMemoryStream stream;
    item.SaveToStream(stream);
    stream.SetPosition(0);
    TZKTBitmapListItem back(nullptr);
    ASSERT_NO_THROW(back.LoadFromStream(stream)) << format;
    EXPECT_EQ(back.Stored().Width(), 1024);
    EXPECT_EQ(vcl::PixelToRGB(back.Stored().ScanLine(1023)[1023]), vcl::clWhite);
  }
}

TEST(ReaderMemoryTest, ASectionsStreamMakesNoComponentsBesidesItsSections) {
  const std::string sections =
      "object TZKTButtonBarStoreComp\n"
      "  Sections = <\n"
      "    item\n"
      "      Caption = 'Files'\n"
      "    end>\n";
  const std::string child = "  object Pictures: TZKTBitmapList\n  end\n";
  for (const bool withChild : {false, true}) {
    TZKTButtonBarStoreComp store(nullptr);
    vcl::TMemoryStream stream(AsBytes(sections + (withChild ? child : "") + "end\n"));
    if (withChild) {
      EXPECT_THROW(ReadSectionsStore(stream, store), vcl::EReadError);
      EXPECT_EQ(store.ComponentCount(), 0);
      EXPECT_EQ(store.Sections()->Count(), 0);
    } else {
      ReadSectionsStore(stream, store);
      ASSERT_EQ(store.Sections()->Count(), 1);
      EXPECT_EQ(store.Sections()->Items(0)->Caption(), u"Files");
    }
  }
}

}  // namespace
}  // namespace zkt
