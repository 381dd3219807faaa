/*
 * Drives the container control's demo page. Once the form has loaded, it finds its controls by
 * name, lays out the shared bitmap and image-strip lists as picture cells, and fills the entry
 * list and the stored-property list. The radio group picks which of the four shared lists the
 * entry list shows, and choosing an entry describes it and points the picture control at the same
 * list and index. WrittenListProperties writes the control once and matches each binary property
 * it defines against the written form. The check box adds or removes a generated tone in the wave
 * list, and each change refreshes the counts, the entries when waves are shown, and the written
 * sizes.
 */
#include "demos/container/container_ctrl_demo.h"

#include <algorithm>

#include "controls/zkt_check_box.h"
#include "controls/zkt_limage.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_bevel.h"
#include "core/zkt_container.h"
#include "demos/container/list_facts.h"
#include "demos/container/wave_facts.h"
#include "demos/demo_layout.h"
#include "platform/base/filer.h"
#include "platform/base/form_binary.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/base/writer.h"
#include "platform/graphics/font.h"

namespace {

using panoshow::ByteCount;
using panoshow::StoredBytes;
using vcl::String;

// Takes note of the binary properties a component offers a writer and whether each has data.
class TListPropertyProbe : public vcl::TFiler {
 public:
  // Filled in the order DefineProperties offers the properties. Bytes stays 0 here and is set
  // later by WrittenListProperties from the written form.
  std::vector<TStoredListProperty> Found;

  // Ordinary properties are ignored; only binary ones are recorded.
  void DefineProperty(vcl::StringView, const TReaderProc&, const TWriterProc&, bool) override {}
  void DefineBinaryProperty(vcl::StringView name, const TStreamProc&, const TStreamProc& write,
                            bool has_data) override {
    // A property counts as stored only when it reports data and also has a writer. One lacking
    // either is later listed as left out.
    Found.push_back({String(name), has_data && write != nullptr, 0});
  }
};

// Values match the kind radio group's item indexes, 0 to 3. Any other index falls to the default
// branch, which shows the text list.
enum TSharedList { slBitmaps, slImages, slWaves, slTexts };

// An item with an empty description shows as a dash, so every entry line keeps three non-empty
// fields.
String NameOf(const zkt::TZKTListItem& item) {
  return item.Description().empty() ? String(u"-") : item.Description();
}

// Width comes first, then height: 96 and 64 give "96 x 64".
String Size(int width, int height) {
  return vcl::IntToStr(width) + u" x " + vcl::IntToStr(height);
}

}  // namespace

// Probes the component first, so the order and the stored flag come from DefineProperties. It then
// looks up each stored property by name among the root component's written properties. A stored
// property the writer did not emit keeps Bytes 0. FormBytes is the length of the binary form built
// from that same written object.
TWrittenListProperties WrittenListProperties(vcl::TComponent& component) {
  TListPropertyProbe probe;
  component.DefineProperties(probe);
  // One writing of the component gives both each list's bytes and the whole form's size.
  const vcl::TFormObject form = vcl::TWriter(&component).WriteRootComponent();
  for (TStoredListProperty& property : probe.Found) {
    if (!property.Stored) continue;
    const auto written =
        std::ranges::find(form.Properties, property.Name, &vcl::TFormProperty::Name);
    // Bytes is the length of the value the writer produced for this name.
    if (written != form.Properties.end())
      property.Bytes = static_cast<int64_t>(written->Value.Bytes.size());
  }
  return {std::move(probe.Found), static_cast<int64_t>(vcl::WriteBinaryForm(form).size())};
}

// Registers each event handler under the name the form data uses for it, so the loaded form can
// hook it up.
VCL_IMPLEMENT_CLASS(TfrmContainerCtrls, vcl::TForm)
VCL_PUBLISH(TfrmContainerCtrls, p) {
  p.Method(u"kindChange", &TfrmContainerCtrls::kindChange);
  p.Method(u"entriesSelect", &TfrmContainerCtrls::entriesSelect);
  p.Method(u"btnWriteClick", &TfrmContainerCtrls::btnWriteClick);
  p.Method(u"addWaveChange", &TfrmContainerCtrls::addWaveChange);
}

TfrmContainerCtrls::TfrmContainerCtrls(vcl::TComponent* owner) : vcl::TForm(owner) {}

// Takes the page's tone out of the shared wave list when the page goes away.
TfrmContainerCtrls::~TfrmContainerCtrls() {
  RemoveAddedWave();
}

// The lookups must follow TForm::Loaded and come before the Show calls, which dereference global,
// kind, entries and picture without checking. The last call fills the stored-property list as a
// click on the write button would.
void TfrmContainerCtrls::Loaded() {
  vcl::TForm::Loaded();
  global = dynamic_cast<zkt::TZKTContainerCtrl*>(FindComponent(u"global"));
  kind = dynamic_cast<zkt::TZKTRadioGroup*>(FindComponent(u"kind"));
  entries = dynamic_cast<zkt::TZKTListBox*>(FindComponent(u"entries"));
  picture = dynamic_cast<zkt::TZKTLImage*>(FindComponent(u"picture"));
  stored = dynamic_cast<zkt::TZKTListBox*>(FindComponent(u"stored"));
  ShowSharedLists();
  ShowEntries();
  btnWriteClick(this);
}

// The left side shows up to 20 bitmaps in a 10 x 2 grid of 40-pixel cells. The right side shows
// the first two image-strip items picture by picture, followed by the counts label and an
// explanation.
void TfrmContainerCtrls::ShowSharedLists() {
  panoshow::TShowcase showcase(*this);
  zkt::TZKTContainer& container = *global->Container();
  // Every bitmap in a cell of its own at its size; the first one larger than a cell fills a
  // band below, tiled as a background would be.
  constexpr int kCell = 40, kColumns = 10, kRows = 2;
  zkt::TZKTBitmapList& bitmaps = *container.BitmapList();
  showcase.Heading(8, 4, kCell * kColumns,
                   u"Bitmaps: " + vcl::IntToStr(bitmaps.Count()) + u", each at its own size");
  int placed = 0, large = -1;
  for (int i = 0; i < bitmaps.Count(); ++i) {
    const int width = bitmaps.Dimensions(i, 0), height = bitmaps.Dimensions(i, 1);
    // A cell leaves a 2-pixel margin on each side, so a bitmap fits when both sides are at most
    // 36. For example, 64 x 56 does not fit.
    const bool fits = width <= kCell - 4 && height <= kCell - 4;
    // Only the first bitmap that does not fit goes to the band. Later oversized ones are shrunk
    // into cells with their aspect kept.
    if (!fits && large < 0) {
      large = i;
      continue;
    }
    // Once all 20 cells are used, the remaining bitmaps are skipped. The loop goes on anyway, so a
    // large one can still be found for the band.
    if (placed == kColumns * kRows) continue;
    auto* cell = showcase.Add<zkt::TZKTLImage>(
        8 + (placed % kColumns) * kCell, 22 + (placed / kColumns) * kCell, kCell - 4, kCell - 4);
    cell->SetImageList(&bitmaps);
    cell->SetListIndex(i);
    cell->SetStyle(fits ? zkt::sbCenter : zkt::sbKeepAspRatio);
    cell->SetHint(u"Bitmap " + vcl::IntToStr(i) + u": " + Size(width, height));
    cell->SetShowHint(true);
    ++placed;
  }
  if (large >= 0) {
    // The band sits two pixels under the grid, at 22 + 80 + 2 = 104.
    constexpr int kBandTop = 22 + kRows * kCell + 2;
    auto* band = showcase.Add<zkt::TZKTLImage>(8, kBandTop, kCell * kColumns - 4, 26);
    band->SetImageList(&bitmaps);
    band->SetListIndex(large);
    band->SetStyle(zkt::sbTile);
    band->Bevel()->SetMode(zkt::bmStandard);
    band->Bevel()->SetStandardStyle(zkt::lsSingle);
    auto* note =
        showcase.Heading(8, kBandTop + 28, kCell * kColumns,
                         u"Bitmap " + vcl::IntToStr(large) + u", " +
                             Size(bitmaps.Dimensions(large, 0), bitmaps.Dimensions(large, 1)) +
                             u", tiled as the control center's top band shows it");
    note->Font()->SetHeight(-10);
  }

  // The image strips: every picture of the first items at its size.
  constexpr int kRight = 8 + kCell * kColumns + 20, kRightWidth = 700 - kRight;
  zkt::TZKTImageList& strips = *container.ImageList();
  showcase.Heading(kRight, 4, kRightWidth,
                   u"Image strips: " + vcl::IntToStr(strips.Count()) +
                       (strips.Count() == 1 ? u" item" : u" items"));
  int y = 24;
  for (int item = 0; item < strips.Count() && item < 2; ++item) {
    const int width = strips.Dimensions(item, 0), height = strips.Dimensions(item, 1);
    // Pitch is the picture width, at least 16, plus an 8-pixel gap. With 32-pixel pictures the
    // pitch is 40, so 6 fit in 272; with 16-pixel ones it is 24, giving 11.
    const int pitch = std::max(width, 16) + 8;
    for (int i = 0; i < strips.ItemCount(item) && (i + 1) * pitch <= kRightWidth; ++i) {
      auto* cell = showcase.Add<zkt::TZKTLImage>(kRight + i * pitch, y, width, height);
      cell->SetImageList(&strips);
      cell->SetListIndex(item);
      cell->SetImageIndex(i);
      cell->SetStyle(zkt::sbCenter);
    }
    // Each item gets its own row, as tall as its pictures plus 8.
    y += height + 8;
  }
  // Kept so ShowCounts can refresh the wave and text counts after a tone is added or removed.
  counts_ = showcase.Heading(kRight, y + 4, kRightWidth, u"");
  counts_->SetName(u"counts");
  auto* how = showcase.Heading(kRight, y + 24, kRightWidth, u"");
  // Its bottom is fixed at y 152, whatever height the strip rows took, because top y + 24 plus
  // height 152 - y - 24 always ends there.
  how->SetBounds(kRight, y + 24, kRightWidth, 152 - y - 24);
  how->SetMultiLine(true);
  how->SetCaption(
      u"Sounds and texts are reached in code through the control's Container. A picture control "
      u"names a shared list in its form by a marker: 'ZKTBML30' for the bitmaps, 'ZKTIML30' for "
      u"the image strips.");
  ShowCounts();
}

void TfrmContainerCtrls::ShowCounts() {
  // counts_ stays null until ShowSharedLists has built the label.
  if (counts_ == nullptr) return;
  zkt::TZKTContainer& container = *global->Container();
  const int waves = container.WaveList()->Count(), texts = container.StringList()->Count();
  counts_->SetCaption(u"Waves: " + vcl::IntToStr(waves) + (waves == 1 ? u" sound" : u" sounds") +
                      u"; texts: " + vcl::IntToStr(texts) + (texts == 1 ? u" item" : u" items"));
}

// Sets the caption of a simple label found by name. A missing name, or a component of another
// class, is passed over quietly.
void TfrmContainerCtrls::Label(const char16_t* name, const String& text) {
  if (auto* label = dynamic_cast<zkt::TZKTSimpleLabel*>(FindComponent(name)))
    label->SetCaption(text);
}

void TfrmContainerCtrls::kindChange(vcl::TObject*, int) {
  ShowEntries();
}

// Rebuilds the entry list for the chosen kind as one "index;name;size" line per entry. pictures is
// set only for bitmaps and images, so waves and texts leave the picture control without a list.
void TfrmContainerCtrls::ShowEntries() {
  zkt::TZKTContainer& container = *global->Container();
  vcl::TStrings& lines = *entries->Items();
  // Brackets the refill so the list box updates once, after all lines are in.
  lines.BeginUpdate();
  lines.Clear();
  auto add = [&lines](int index, const String& name, const String& size) {
    lines.Add(vcl::IntToStr(index) + u";" + name + u";" + size);
  };
  zkt::TZKTCustomImageList* pictures = nullptr;
  switch (kind->ItemIndex()) {
    case slBitmaps:
      pictures = container.BitmapList();
      for (int i = 0; i < container.BitmapList()->Count(); ++i) {
        zkt::TZKTBitmapListItem& item = *container.BitmapList()->GetArrayItem(i);
        add(i, NameOf(item), Size(item.Bitmap()->Width(), item.Bitmap()->Height()));
      }
      break;
    case slImages:
      pictures = container.ImageList();
      for (int i = 0; i < container.ImageList()->Count(); ++i) {
        zkt::TZKTImageListItem& item = *container.ImageList()->GetArrayItem(i);
        add(i, NameOf(item), vcl::IntToStr(item.Count()) + u" pictures");
      }
      break;
    case slWaves:
      for (int i = 0; i < container.WaveList()->Count(); ++i) {
        zkt::TZKTWaveListItem& item = *container.WaveList()->GetArrayItem(i);
        add(i, NameOf(item), ByteCount(item.Wave()->Size()));
      }
      break;
    default:
      for (int i = 0; i < container.StringList()->Count(); ++i) {
        zkt::TZKTStringListItem& item = *container.StringList()->GetArrayItem(i);
        add(i, NameOf(item), vcl::IntToStr(item.Items()->Count()) + u" lines");
      }
      break;
  }
  lines.EndUpdate();
  picture->SetImageList(pictures);
  // An empty marker is taken to mean that no picture control can name this list, and the label
  // says so.
  const String marker = zkt::MarkerOfList(pictures);
  Label(u"marker", marker.empty()
                       ? String(u"Waves and texts are reached in code, through the control's "
                                u"Container; no picture control names them.")
                       : u"A picture control showing one of these keeps Internal = '" + marker +
                             u"' in its form, not a reference.");
  // Selects the first entry, or -1 for an empty list, and describes that selection directly.
  entries->SetItemIndex(lines.Count() > 0 ? 0 : -1);
  DescribeEntry(entries->ItemIndex());
}

void TfrmContainerCtrls::entriesSelect(vcl::TObject*) {
  DescribeEntry(entries->ItemIndex());
}

// Writes a one-line description of entry index of the chosen list into the about label, then shows
// that entry's first picture. An index out of range, such as -1 for an empty list, keeps the text
// "The list is empty.".
void TfrmContainerCtrls::DescribeEntry(int index) {
  zkt::TZKTContainer& container = *global->Container();
  const String entry = u"Entry " + vcl::IntToStr(index) + u": ";
  String text = u"The list is empty.";
  switch (kind->ItemIndex()) {
    case slBitmaps:
      if (index >= 0 && index < container.BitmapList()->Count()) {
        const zkt::TZKTBitmapListItem& item = *container.BitmapList()->GetArrayItem(index);
        text = entry + Size(item.Stored().Width(), item.Stored().Height()) +
               u" pixels, stored in " + ByteCount(StoredBytes(item)) + u".";
      }
      break;
    case slImages:
      if (index >= 0 && index < container.ImageList()->Count()) {
        const zkt::TZKTImageListItem& item = *container.ImageList()->GetArrayItem(index);
        text = entry + vcl::IntToStr(item.Count()) + u" pictures of " +
               Size(item.Width(), item.Height()) + u"; the first is shown.";
      }
      break;
    case slWaves:
      if (index >= 0 && index < container.WaveList()->Count())
        text = entry + ByteCount(container.WaveList()->GetArrayItem(index)->Wave()->Size()) +
               u" of wave data.";
      break;
    default:
      if (index >= 0 && index < container.StringList()->Count())
        text = entry +
               vcl::IntToStr(container.StringList()->GetArrayItem(index)->Items()->Count()) +
               u" lines of text.";
      break;
  }
  Label(u"about", text);
  // With no picture list or no selection, the frame is hidden rather than left showing an earlier
  // picture.
  if (picture->ImageList() == nullptr || index < 0) {
    picture->SetVisible(false);
    return;
  }
  picture->SetListIndex(index);
  picture->SetImageIndex(0);
  // Pictures larger than the frame are shrunk to fit; smaller ones keep their size.
  auto* list = static_cast<zkt::TZKTCustomImageList*>(picture->ImageList());
  // Uses the same 2-pixel margin as the grid. In a 68 x 68 frame, a 64-wide picture fits and is
  // centred, while a 96-wide one is scaled with its aspect kept.
  const bool fits = list->Dimensions(index, 0) <= picture->Width() - 4 &&
                    list->Dimensions(index, 1) <= picture->Height() - 4;
  picture->SetStyle(fits ? zkt::sbCenter : zkt::sbKeepAspRatio);
  picture->SetVisible(true);
}

// Writes the control again on every call, so the sizes follow any list change. Each line reads
// "name;written;bytes" or "name;left out: empty;-".
void TfrmContainerCtrls::btnWriteClick(vcl::TObject*) {
  const TWrittenListProperties written = WrittenListProperties(*global);
  vcl::TStrings& lines = *stored->Items();
  lines.BeginUpdate();
  lines.Clear();
  for (const TStoredListProperty& property : written.Properties) {
    lines.Add(property.Name + (property.Stored ? u";written;" + ByteCount(property.Bytes)
                                               : String(u";left out: empty;-")));
  }
  lines.EndUpdate();
  Label(u"written", u"Form data of the control: " + ByteCount(written.FormBytes) + u" in all.");
}

// Adds the tone only when the box is checked and this page's tone is not already in the list, so a
// repeated check adds no second tone. Unchecking removes it. A sender that is not a check box
// leaves the list alone but still refreshes the page.
void TfrmContainerCtrls::addWaveChange(vcl::TObject* sender) {
  auto* box = dynamic_cast<zkt::TZKTCheckBox*>(sender);
  zkt::TZKTWaveList& waves = *global->Container()->WaveList();
  if (box != nullptr && box->Checked() && added_wave_ == nullptr) {
    // Add(nullptr) returns the new item's index, which is looked up at once to fill in the
    // description and the wave bytes.
    zkt::TZKTWaveListItem& item = *waves.GetArrayItem(waves.Add(nullptr));
    item.SetDescription(u"Page tone");
    const std::vector<uint8_t> tone = panoshow::MakeToneWave({});
    item.Wave()->Write(tone.data(), static_cast<int64_t>(tone.size()));
    // The item pointer is kept so RemoveAddedWave can find the tone again with IndexOf, wherever
    // it then stands.
    added_wave_ = &item;
  } else if (box != nullptr && !box->Checked()) {
    RemoveAddedWave();
  }
  // The entry list shows waves only when that kind is chosen, so other kinds need no refresh.
  if (kind->ItemIndex() == slWaves) ShowEntries();
  ShowCounts();
  btnWriteClick(sender);
}

// Deletes the tone at whatever index it now has, then forgets it, so a second call does nothing.
void TfrmContainerCtrls::RemoveAddedWave() {
  if (added_wave_ == nullptr) return;
  zkt::TZKTWaveList& waves = *zkt::GlobalContainer().WaveList();
  // The list may have dropped it meanwhile; only a tone still there is taken out.
  if (const int index = waves.IndexOf(added_wave_); index >= 0) waves.Delete(index);
  added_wave_ = nullptr;
}
