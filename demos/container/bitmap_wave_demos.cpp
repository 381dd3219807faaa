/*
 * Builds two demo forms over the pack's bitmap and wave lists. Each form's Loaded finds its
 * controls by name, fills the list from pictures or tones made in code, adds a row of fixed
 * samples through a TShowcase, and then shows the first entry. The published handlers change the
 * shown item and then run the same show and describe steps again. A showing_ flag is raised while
 * the form sets its own controls, so their change handlers do nothing during that time. Tone waves
 * and notification traces are made once per run and kept in function statics.
 */
#include "demos/container/bitmap_wave_demos.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <span>
#include <vector>

#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_limage.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_bitmap_list.h"
#include "core/zkt_wave_list.h"
#include "demos/container/list_facts.h"
#include "demos/container/wave_facts.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/format.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"

using panoshow::CheckedBox;
using panoshow::Find;
using panoshow::Pick;

namespace {

using panoshow::ByteCount;
using vcl::String;

// Does nothing when no simple label of that name is found under root.
void ShowText(const vcl::TComponent& root, const char16_t* name, const String& text) {
  if (auto* label = Find<zkt::TZKTSimpleLabel>(root, name)) label->SetCaption(text);
}

// For example, 32 and 24 give "32 x 24".
String Size(int width, int height) {
  return vcl::IntToStr(width) + u" x " + vcl::IntToStr(height);
}

// ---- Bitmap list

constexpr zkt::TZKTBitmapStyle kPlacings[] = {zkt::sbNone, zkt::sbCenter, zkt::sbStretch,
                                              zkt::sbTile, zkt::sbKeepAspRatio};
// A position here is both the format radio group's item index and the index into kFormatNames, so
// the three must keep the same order.
constexpr zkt::TZKTSavePixelFormat kFormats[] = {zkt::spfDefault, zkt::spfMono, zkt::spf4bit,
                                                 zkt::spf8bit};
// Black and white both stand out on it.
constexpr vcl::TColor kBackdrop = vcl::RGB(70, 110, 150);
// Indexed through FormatChoice, so each entry names the format at the same position in kFormats.
constexpr const char16_t* kFormatNames[] = {u"as drawn", u"in 2 colours", u"in 16 colours",
                                            u"in 256 colours"};

// Returns the index of format in kFormats; a format that is not listed falls back to 0, the "as
// drawn" choice.
int FormatChoice(zkt::TZKTSavePixelFormat format) {
  const auto* at = std::find(std::begin(kFormats), std::end(kFormats), format);
  return at == std::end(kFormats) ? 0 : static_cast<int>(at - std::begin(kFormats));
}

// Reads red from the low byte, green from the next and blue from the third, as in a VCL TColor;
// the top byte is not shown.
String ColourText(vcl::TColor colour) {
  return vcl::Format(u"red %d, green %d, blue %d",
                     {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF});
}

// The item kept in format and read back, as a form would give it; answers the bytes it takes.
int64_t StoreAndReadBack(zkt::TZKTBitmapListItem& item, zkt::TZKTSavePixelFormat format) {
  item.SetPixelFormat(format);
  vcl::TMemoryStream stream;
  item.SaveToStream(stream);
  // Rewinds so the load reads from the first byte the save wrote; the size returned is the whole
  // saved item.
  stream.SetPosition(0);
  item.LoadFromStream(stream);
  return stream.Size();
}

// A centred showcase heading; dark ones carry a picture's name, light ones its size and byte
// count.
zkt::TZKTSimpleLabel* Caption(panoshow::TShowcase& showcase, int x, int y, int width,
                              const String& text, bool dark) {
  zkt::TZKTSimpleLabel* label = showcase.Heading(x, y, width, text);
  label->SetAlignment(zkt::agCenter);
  if (dark) label->Font()->SetColor(vcl::TColor(0x00303030));
  return label;
}

// Every picture at its own size, then the sunrise stored in fewer colours, each with what it
// takes in the form.
void ShowBitmapListLooks(panoshow::TShowcase& showcase, zkt::TZKTBitmapList& samples,
                         const std::vector<panoshow::TDemoPicture>& pictures) {
  // kTop is the top of every sample picture; the three caption rows start at kCaptionY and are 14
  // apart.
  constexpr int kTop = 24, kCaptionY = 90, kGap = 8;
  auto add = [&](const panoshow::TDemoPicture& picture, zkt::TZKTSavePixelFormat format, int x,
                 int cell, const String& name) {
    // Samples go into the separate samples list, so the form's own bitmaps and the viewer's
    // entries are untouched.
    const int index = samples.Add(nullptr);
    zkt::TZKTBitmapListItem& item = *samples.GetArrayItem(index);
    item.SetDescription(picture.Name);
    item.SetBitmap(picture.Bitmap.get());
    const int64_t stored = StoreAndReadBack(item, format);
    const int width = picture.Bitmap->Width(), height = picture.Bitmap->Height();
    // Centred in its cell: a 48-wide picture in a 68-wide cell starts 10 to the right of x. With
    // sbNone it is drawn at its own size.
    auto* image = showcase.Add<zkt::TZKTLImage>(x + (cell - width) / 2, kTop, width, height);
    image->SetImageList(&samples);
    image->SetListIndex(index);
    image->SetStyle(zkt::sbNone);
    Caption(showcase, x - 3, kCaptionY, cell + 6, name, true);
    Caption(showcase, x - 3, kCaptionY + 14, cell + 6, Size(width, height), false);
    Caption(showcase, x - 3, kCaptionY + 28, cell + 6, ByteCount(stored), false);
    return image;
  };
  showcase.Heading(10, 4, 440, u"Five pictures, each kept at its own size");
  int x = 10;
  for (const panoshow::TDemoPicture& picture : pictures) {
    // Cells are at least 68 wide so the captions fit under narrow pictures.
    const int cell = std::max(picture.Bitmap->Width(), 68);
    add(picture, zkt::spfDefault, x, cell, picture.Name);
    x += cell + kGap;
  }
  // The first picture is the one shown again in fewer colours, twice, in cells 100 wide and 110
  // apart.
  const panoshow::TDemoPicture& sunrise = pictures.front();
  x += 6;
  showcase.Heading(x, 4, 230, u"The sunrise kept in fewer colours");
  // On the backdrop of the live viewer, so what each leaves out shows.
  for (zkt::TZKTLImage* fewer : {add(sunrise, zkt::spf4bit, x, 100, u"16 colours"),
                                 add(sunrise, zkt::spfMono, x + 110, 100, u"2 colours")}) {
    // Opaque over kBackdrop, so the pixels the list leaves out show the backdrop and not the form.
    fewer->SetColor(kBackdrop);
    fewer->SetTransparent(false);
  }
  showcase.Heading(10, 140, 694,
                   u"A picture's bottom-left colour is left out: the target and the house "
                   u"stand on magenta; kept in 2 colours, the sunrise loses all its black.");
}

// ---- Wave list

struct TNamedTone {
  const char16_t* Name;
  panoshow::TTone Tone;
};

using panoshow::TToneShape;
// FirstToneWave turns these into waves once per run, in this order; Loaded adds them in the same
// order.
const TNamedTone kFirstTones[] = {
    {u"Concert A", {TToneShape::Sine, 440, 300, 8000, 8, 1}},
    {u"Door chime", {TToneShape::Chime, 660, 600, 11025, 16, 1}},
    {u"Buzzer", {TToneShape::Square, 220, 200, 8000, 8, 1}},
    {u"Siren", {TToneShape::Rising, 500, 500, 22050, 16, 2}},
};
// kShapes and kShapeNames are both indexed by the shape radio group's item index, so they keep the
// same order and four entries, which btnAddClick's clamp to 0..3 relies on.
constexpr TToneShape kShapes[] = {TToneShape::Sine, TToneShape::Square, TToneShape::Rising,
                                  TToneShape::Chime};
// The trace shows the opening of a sound, long enough for a few waves of a tone.
constexpr double kTraceSeconds = 0.012;
constexpr const char16_t* kShapeNames[] = {u"Sine", u"Square", u"Rising", u"Chime"};

// Sounds a program plays to tell its user something, each a few notes.
struct TNamedTune {
  const char16_t* Name;
  std::initializer_list<panoshow::TTone> Notes;
};
// NotificationTune joins each tune's notes into one wave and draws its whole trace.
const TNamedTune kNotifications[] = {
    {u"New mail",
     {{TToneShape::Chime, 1320, 220, 22050, 16, 1}, {TToneShape::Chime, 990, 380, 22050, 16, 1}}},
    {u"Connected",
     {{TToneShape::Sine, 523, 120, 22050, 16, 1},
      {TToneShape::Sine, 659, 120, 22050, 16, 1},
      {TToneShape::Chime, 784, 260, 22050, 16, 1}}},
    {u"Reminder",
     {{TToneShape::Sine, 880, 90, 11025, 8, 1},
      {TToneShape::Sine, 0, 70, 11025, 8, 1},
      {TToneShape::Sine, 880, 90, 11025, 8, 1},
      {TToneShape::Sine, 0, 70, 11025, 8, 1},
      {TToneShape::Sine, 880, 90, 11025, 8, 1}}},
    {u"Message sent", {{TToneShape::Rising, 600, 260, 22050, 16, 1}}},
    {u"Error",
     {{TToneShape::Square, 180, 150, 11025, 8, 1},
      {TToneShape::Square, 0, 60, 11025, 8, 1},
      {TToneShape::Square, 180, 260, 11025, 8, 1}}},
    {u"Battery low",
     {{TToneShape::Chime, 660, 300, 22050, 16, 2}, {TToneShape::Chime, 440, 500, 22050, 16, 2}}},
};

// How a trace is drawn: its ground, the middle line and the wave.
struct TTraceLook {
  vcl::TColor Ground, Axis, Wave;
};
// Used for the live trace of the chosen sound.
constexpr TTraceLook kScopeLook = {vcl::RGB(16, 40, 24), vcl::RGB(40, 90, 50),
                                   vcl::RGB(120, 240, 130)};
// Used for the notification thumbnails.
constexpr TTraceLook kPaperLook = {vcl::RGB(246, 248, 252), vcl::RGB(210, 216, 226),
                                   vcl::RGB(40, 100, 190)};

// A view over the item's wave stream memory, good only until that stream is written again or the
// item goes.
std::span<const uint8_t> WaveBytes(const zkt::TZKTWaveListItem& item) {
  return {item.Wave()->Memory(), static_cast<size_t>(item.Wave()->Size())};
}

// One channel reads "mono", two "stereo" and any other count, say 4, "4 ch"; a 16-bit mono sound
// at 11025 Hz gives "16 bit mono, 11025 Hz".
String FormatText(const panoshow::TWaveFacts& facts) {
  const String layout = facts.Channels == 1   ? String(u"mono")
                        : facts.Channels == 2 ? String(u"stereo")
                                              : vcl::IntToStr(facts.Channels) + u" ch";
  return vcl::IntToStr(facts.BitsPerSample) + u" bit " + layout + u", " +
         vcl::IntToStr(facts.SampleRate) + u" Hz";
}

}  // namespace

// ======== TfrmTZKTBitmapList

VCL_IMPLEMENT_CLASS(TfrmTZKTBitmapList, vcl::TForm)
VCL_PUBLISH(TfrmTZKTBitmapList, p) {
  // Publishes each handler under the name that the form's events are bound by.
  p.Method(u"entriesSelect", &TfrmTZKTBitmapList::entriesSelect);
  p.Method(u"btnFirstClick", &TfrmTZKTBitmapList::btnFirstClick);
  p.Method(u"btnPriorClick", &TfrmTZKTBitmapList::btnPriorClick);
  p.Method(u"btnNextClick", &TfrmTZKTBitmapList::btnNextClick);
  p.Method(u"btnLastClick", &TfrmTZKTBitmapList::btnLastClick);
  p.Method(u"placingChange", &TfrmTZKTBitmapList::placingChange);
  p.Method(u"backdropChange", &TfrmTZKTBitmapList::backdropChange);
  p.Method(u"formatChange", &TfrmTZKTBitmapList::formatChange);
  p.Method(u"compressedChange", &TfrmTZKTBitmapList::compressedChange);
}

TfrmTZKTBitmapList::TfrmTZKTBitmapList(vcl::TComponent* owner) : vcl::TForm(owner) {}

void TfrmTZKTBitmapList::Loaded() {
  vcl::TForm::Loaded();
  // The controls are found by name once loading has finished.
  bitmaps = Find<zkt::TZKTBitmapList>(*this, u"bitmaps");
  entries = Find<zkt::TZKTListBox>(*this, u"entries");
  viewer = Find<zkt::TZKTLImage>(*this, u"viewer");
  format = Find<zkt::TZKTRadioGroup>(*this, u"format");
  compressed = Find<zkt::TZKTCheckBox>(*this, u"compressed");
  // Keeps the pictures as drawn; StoreShownItem always stores from these.
  originals_ = panoshow::MakeDemoPictures();
  bitmaps->BeginUpdate();
  for (size_t i = 0; i < originals_.size(); ++i) {
    // Idents run 1, 2, 3 and so on, in list order.
    zkt::TZKTBitmapListItem& item = *bitmaps->GetArrayItem(bitmaps->Add(nullptr));
    item.SetDescription(originals_[i].Name);
    item.SetIdent(static_cast<uint16_t>(i + 1));
    item.SetBitmap(originals_[i].Bitmap.get());
    // Each row holds the name and the size, split by a semicolon.
    entries->Items()->Add(String(originals_[i].Name) + u";" +
                          Size(originals_[i].Bitmap->Width(), originals_[i].Bitmap->Height()));
  }
  bitmaps->EndUpdate();
  panoshow::TShowcase showcase(*this);
  // The showcase samples go into a list of their own, owned by the form and kept apart from
  // bitmaps.
  ShowBitmapListLooks(showcase, *new zkt::TZKTBitmapList(this), originals_);
  ShowEntry(0);
}

zkt::TZKTBitmapListItem* TfrmTZKTBitmapList::ShownItem() const {
  // Null before the first ShowEntry (shown_ is -1) or for an index past the end.
  return shown_ >= 0 && shown_ < bitmaps->Count() ? bitmaps->GetArrayItem(shown_) : nullptr;
}

// Out-of-range indexes are clamped: Prior on entry 0 stays on 0, and Next on the last entry stays
// on it. With an empty list nothing is shown and shown_ is left as it was.
void TfrmTZKTBitmapList::ShowEntry(int index) {
  if (bitmaps->Count() == 0) return;
  shown_ = std::clamp(index, 0, bitmaps->Count() - 1);
  const zkt::TZKTBitmapListItem& item = *bitmaps->GetArrayItem(shown_);
  // Keeps entriesSelect, formatChange and compressedChange from acting on the values set below.
  showing_ = true;
  entries->SetItemIndex(shown_);
  format->SetItemIndex(FormatChoice(item.PixelFormat()));
  compressed->SetChecked(item.Compressed());
  showing_ = false;
  // Set after the flag is cleared; Describe then reads the same shown_.
  viewer->SetListIndex(shown_);
  Describe();
}

void TfrmTZKTBitmapList::Describe() {
  const zkt::TZKTBitmapListItem* item = ShownItem();
  if (item == nullptr) return;
  // Sizes come from the stored picture, which after a format change is the read-back copy.
  const vcl::TBitmap& picture = item->Stored();
  ShowText(*this, u"about",
           item->Description() + u" (ident " + vcl::IntToStr(item->Ident()) + u")\n" +
               Size(picture.Width(), picture.Height()) + u" pixels\n" + u"Stored " +
               kFormatNames[FormatChoice(item->PixelFormat())] +
               (item->Compressed() ? u", compressed:\n" : u", plain:\n") +
               ByteCount(panoshow::StoredBytes(*item)) + u"\nTransparent colour:\n" +
               ColourText(bitmaps->TransparentColor(shown_, 0)));
  ShowText(*this, u"position",
           u"Entry " + vcl::IntToStr(shown_ + 1) + u" of " + vcl::IntToStr(bitmaps->Count()));
}

void TfrmTZKTBitmapList::StoreShownItem() {
  zkt::TZKTBitmapListItem* item = ShownItem();
  if (item == nullptr) return;
  // Storing from the original every time means that a picture set to 2 colours and then back to
  // "as drawn" regains its colours, instead of starting from the reduced copy.
  item->SetBitmap(originals_[static_cast<size_t>(shown_)].Bitmap.get());
  vcl::TMemoryStream stream;
  item->SaveToStream(stream);
  stream.SetPosition(0);
  item->LoadFromStream(stream);
  // The viewer repaints the picture that was read back.
  viewer->Invalidate();
}

void TfrmTZKTBitmapList::entriesSelect(vcl::TObject*) {
  // ItemIndex is -1 while no row is selected.
  if (!showing_ && entries->ItemIndex() >= 0) ShowEntry(entries->ItemIndex());
}

void TfrmTZKTBitmapList::btnFirstClick(vcl::TObject*) {
  ShowEntry(0);
}

void TfrmTZKTBitmapList::btnPriorClick(vcl::TObject*) {
  ShowEntry(shown_ - 1);
}

void TfrmTZKTBitmapList::btnNextClick(vcl::TObject*) {
  ShowEntry(shown_ + 1);
}

void TfrmTZKTBitmapList::btnLastClick(vcl::TObject*) {
  // On an empty list this passes -1, and ShowEntry returns before using it.
  ShowEntry(bitmaps->Count() - 1);
}

void TfrmTZKTBitmapList::placingChange(vcl::TObject*, int index) {
  // The placing index selects from kPlacings by position.
  viewer->SetStyle(Pick(kPlacings, index));
}

// The list leaves out each picture's transparent colour; a coloured backdrop shows where.
void TfrmTZKTBitmapList::backdropChange(vcl::TObject* sender) {
  // Checked gives an opaque viewer on kBackdrop; unchecked gives a transparent viewer over the
  // form.
  viewer->SetColor(kBackdrop);
  viewer->SetTransparent(!CheckedBox(sender));
}

void TfrmTZKTBitmapList::formatChange(vcl::TObject*, int index) {
  zkt::TZKTBitmapListItem* item = ShownItem();
  // An index below 0 means that no format item is selected.
  if (showing_ || item == nullptr || index < 0) return;
  item->SetPixelFormat(Pick(kFormats, index));
  StoreShownItem();
  Describe();
}

void TfrmTZKTBitmapList::compressedChange(vcl::TObject* sender) {
  zkt::TZKTBitmapListItem* item = ShownItem();
  if (showing_ || item == nullptr) return;
  // After the store, Describe shows the byte count for the new setting.
  item->SetCompressed(CheckedBox(sender));
  StoreShownItem();
  Describe();
}

// ======== TfrmTZKTWaveList

VCL_IMPLEMENT_CLASS(TfrmTZKTWaveList, vcl::TForm)
VCL_PUBLISH(TfrmTZKTWaveList, p) {
  p.Method(u"soundsSelect", &TfrmTZKTWaveList::soundsSelect);
  p.Method(u"btnAddClick", &TfrmTZKTWaveList::btnAddClick);
  p.Method(u"btnRemoveClick", &TfrmTZKTWaveList::btnRemoveClick);
  p.Method(u"btnUpClick", &TfrmTZKTWaveList::btnUpClick);
  p.Method(u"btnDownClick", &TfrmTZKTWaveList::btnDownClick);
  p.Method(u"compressedChange", &TfrmTZKTWaveList::compressedChange);
}

TfrmTZKTWaveList::TfrmTZKTWaveList(vcl::TComponent* owner) : vcl::TForm(owner) {}

namespace {

// The page's fixed sounds (and the notifications' traces, below) are made once in a run and
// shared by every opening: the same notes always make the same bytes.
const std::vector<uint8_t>& FirstToneWave(size_t n) {
  // Built on the first call, in kFirstTones order; n must be below their count.
  static const std::vector<std::vector<uint8_t>> made = [] {
    std::vector<std::vector<uint8_t>> waves;
    for (const TNamedTone& tone : kFirstTones) waves.push_back(panoshow::MakeToneWave(tone.Tone));
    return waves;
  }();
  return made[n];
}

// The sound's opening seconds (0: all of it) as a trace on picture, one column of the lowest
// and highest sample for each pixel.
void DrawWaveTrace(vcl::TBitmap& picture, std::span<const uint8_t> bytes, double seconds,
                   const TTraceLook& look) {
  const int width = picture.Width(), height = picture.Height();
  vcl::TCanvas& canvas = *picture.Canvas();
  canvas.Brush()->SetColor(look.Ground);
  // Ground first, then the frame, the axis and the wave over it.
  canvas.FillRect(vcl::Bounds(0, 0, width, height));
  // The list leaves out a picture's bottom-left colour: a frame of its own gives it one.
  canvas.Brush()->SetColor(vcl::RGB(1, 2, 3));
  canvas.FrameRect(vcl::Bounds(0, 0, width, height));
  // The axis row; for height 62 this is row 31.
  const int middle = height / 2;
  canvas.Pen()->SetColor(look.Axis);
  canvas.MoveTo(1, middle);
  canvas.LineTo(width - 1, middle);
  const auto facts = panoshow::ReadWaveFacts(bytes);
  if (!facts) return;
  // With seconds above 0, only that opening is read; 0 reads the whole sound. The call asks for
  // one peak per column inside the one-pixel frame.
  const auto peaks = panoshow::WavePeaks(bytes, seconds > 0 ? facts->Opening(seconds) : *facts,
                                         std::max(1, width - 2));
  // Leaves a margin of 3 rows: at height 62, middle is 31 and reach is 28, so a peak of 1 lands on
  // row 3 and -1 on row 59.
  const int reach = std::max(1, middle - 3);
  auto y = [&](float level) { return middle - static_cast<int>(std::lround(level * reach)); };
  // Each column is a bar one pixel wide: filled, it is the same as a line and much quicker.
  canvas.Brush()->SetColor(look.Wave);
  for (size_t x = 0; x < peaks.size(); ++x) {
    // Each column reaches its neighbour's, so steep edges stay joined.
    const panoshow::TWavePeak& before = peaks[x > 0 ? x - 1 : 0];
    // For example, a column of 0.5 to 0.8 after one of -0.2 to 0.1 is drawn from 0.1 to 0.8, so it
    // touches its neighbour.
    const float low = std::min(peaks[x].Low, before.High);
    const float high = std::max(peaks[x].High, before.Low);
    // Columns start at 1 to stay inside the frame.
    const int column = static_cast<int>(x) + 1;
    // The bottom is y(low) + 1 because a filled rectangle leaves out its bottom edge; without it
    // the low row would be missing.
    canvas.FillRect(vcl::Rect(column, y(high), column + 1, y(low) + 1));
  }
}

// Size of the cached thumbnails; ShowWaveListLooks copies their pixels into bitmaps of exactly
// this size.
constexpr int kTuneTraceWidth = 109, kTuneTraceHeight = 62;

// A notification sound's bytes and the picture of its whole trace.
struct TMadeTune {
  std::vector<uint8_t> Bytes;
  std::vector<vcl::TPixel> Trace;
};

const TMadeTune& NotificationTune(size_t n) {
  // Each trace is drawn once and kept as pixels, so later openings copy pixels instead of drawing
  // again.
  static const std::vector<TMadeTune> made = [] {
    std::vector<TMadeTune> tunes;
    for (const TNamedTune& tune : kNotifications) {
      TMadeTune& one = tunes.emplace_back();
      one.Bytes = panoshow::MakeTuneWave(std::vector<panoshow::TTone>(tune.Notes));
      vcl::TBitmap picture(kTuneTraceWidth, kTuneTraceHeight);
      DrawWaveTrace(picture, one.Bytes, 0, kPaperLook);
      // Takes width times height pixels from the bitmap's bits.
      one.Trace.assign(picture.Bits(),
                       picture.Bits() + static_cast<size_t>(kTuneTraceWidth) * kTuneTraceHeight);
    }
    return tunes;
  }();
  return made[n];
}

// Notification sounds side by side: the whole of each as a trace, its name, length and size.
void ShowWaveListLooks(panoshow::TShowcase& showcase, zkt::TZKTWaveList& tunes,
                       zkt::TZKTBitmapList& thumbs) {
  // kPitch is the trace width plus a gap of 8: six traces starting at x 8 end at 702.
  constexpr int kPitch = 117, kWidth = kTuneTraceWidth, kTraceTop = 24,
                kTraceHeight = kTuneTraceHeight;
  int x = 8;
  for (size_t n = 0; n < std::size(kNotifications); ++n) {
    const TNamedTune& tune = kNotifications[n];
    zkt::TZKTWaveListItem& item = *tunes.GetArrayItem(tunes.Add(nullptr));
    item.SetDescription(tune.Name);
    // Set after Add, so Count already includes this item; starting from an empty list, the idents
    // run 1 to 6.
    item.SetIdent(static_cast<uint16_t>(tunes.Count()));
    const TMadeTune& made = NotificationTune(n);
    const std::vector<uint8_t>& bytes = made.Bytes;
    item.Wave()->Write(bytes.data(), static_cast<int64_t>(bytes.size()));
    vcl::TBitmap picture(kWidth, kTraceHeight);
    // Fills the new bitmap with the cached trace, which has the same size.
    std::copy(made.Trace.begin(), made.Trace.end(), picture.Bits());
    zkt::TZKTBitmapListItem& thumb = *thumbs.GetArrayItem(thumbs.Add(nullptr));
    thumb.SetDescription(tune.Name);
    thumb.SetBitmap(&picture);

    Caption(showcase, x, 6, kWidth, tune.Name, true);
    auto* trace = showcase.Add<zkt::TZKTLImage>(x, kTraceTop, kWidth, kTraceHeight);
    trace->SetImageList(&thumbs);
    // The thumbnail just added is the last one in thumbs.
    trace->SetListIndex(thumbs.Count() - 1);
    const auto facts = panoshow::ReadWaveFacts(bytes);
    Caption(showcase, x - 4, kTraceTop + kTraceHeight + 4, kWidth + 8,
            facts ? vcl::Format(u"%.2f s, ", {facts->Seconds()}) +
                        vcl::IntToStr(facts->BitsPerSample) + u" bit " +
                        (facts->Channels == 2 ? u"stereo" : u"mono")
                  : String(u"no wave"),
            false);
    Caption(showcase, x - 4, kTraceTop + kTraceHeight + 19, kWidth + 8,
            ByteCount(panoshow::StoredBytes(item)), false);
    x += kPitch;
  }
  showcase.Heading(8, 136, 696,
                   u"Sounds a program plays to say what happened, each kept as the bytes of its "
                   u"wave file; every trace shows the whole sound.");
}

// Appends to the end of waves, writing the bytes into the new item's wave stream.
void AddWave(zkt::TZKTWaveList& waves, const String& name, std::span<const uint8_t> bytes,
             uint16_t ident) {
  zkt::TZKTWaveListItem& item = *waves.GetArrayItem(waves.Add(nullptr));
  item.SetDescription(name);
  item.SetIdent(ident);
  item.Wave()->Write(bytes.data(), static_cast<int64_t>(bytes.size()));
}

}  // namespace

void TfrmTZKTWaveList::Loaded() {
  vcl::TForm::Loaded();
  waves = Find<zkt::TZKTWaveList>(*this, u"waves");
  traces = Find<zkt::TZKTBitmapList>(*this, u"traces");
  sounds = Find<zkt::TZKTListBox>(*this, u"sounds");
  trace = Find<zkt::TZKTLImage>(*this, u"trace");
  shape = Find<zkt::TZKTRadioGroup>(*this, u"shape");
  compressed = Find<zkt::TZKTCheckBox>(*this, u"compressed");
  // Slot 0 of traces holds the single picture that DrawTrace replaces each time.
  traces->Add(nullptr);
  waves->BeginUpdate();
  for (size_t n = 0; n < std::size(kFirstTones); ++n)
    AddWave(*waves, kFirstTones[n].Name, FirstToneWave(n),
            static_cast<uint16_t>(waves->Count() + 1));
  waves->EndUpdate();
  panoshow::TShowcase showcase(*this);
  // Both sample lists are owned by the form and kept apart from waves and traces.
  ShowWaveListLooks(showcase, *new zkt::TZKTWaveList(this), *new zkt::TZKTBitmapList(this));
  ShowSounds(0);
}

// Also -1 when the list box index runs past the wave list.
int TfrmTZKTWaveList::Chosen() const {
  const int index = sounds->ItemIndex();
  return index >= 0 && index < waves->Count() ? index : -1;
}

void TfrmTZKTWaveList::ShowSounds(int index) {
  // Keeps soundsSelect quiet while the rows are rebuilt; Describe runs once at the end instead.
  showing_ = true;
  vcl::TStrings& lines = *sounds->Items();
  lines.BeginUpdate();
  lines.Clear();
  for (int i = 0; i < waves->Count(); ++i) {
    const zkt::TZKTWaveListItem& item = *waves->GetArrayItem(i);
    const auto facts = panoshow::ReadWaveFacts(WaveBytes(item));
    // Four semicolon-separated fields: name, format, length in seconds and byte size; unreadable
    // bytes show "no wave" and "-".
    lines.Add(item.Description() + u";" + (facts ? FormatText(*facts) : String(u"no wave")) + u";" +
              (facts ? vcl::Format(u"%.2f s", {facts->Seconds()}) : String(u"-")) + u";" +
              panoshow::GroupedDigits(item.Wave()->Size()));
  }
  lines.EndUpdate();
  // Choosing index 4 in a list that now holds 4 sounds clamps it to 3; an empty list selects
  // nothing.
  sounds->SetItemIndex(waves->Count() == 0 ? -1 : std::clamp(index, 0, waves->Count() - 1));
  showing_ = false;
  Describe();
}

void TfrmTZKTWaveList::Describe() {
  const int index = Chosen();
  const zkt::TZKTWaveListItem* item = index >= 0 ? waves->GetArrayItem(index) : nullptr;
  showing_ = true;
  // The flag stops compressedChange from treating this as a user change.
  compressed->SetChecked(item != nullptr && item->Compressed());
  showing_ = false;
  compressed->SetEnabled(item != nullptr);
  // Remove needs a chosen sound, Up needs one that is not first, and Down needs one that is not
  // last; a button that is not found is skipped.
  for (const auto& [name, usable] :
       {std::pair{u"btnRemove", item != nullptr}, std::pair{u"btnUp", index > 0},
        std::pair{u"btnDown", item != nullptr && index < waves->Count() - 1}})
    if (auto* button = Find<vcl::TControl>(*this, name)) button->SetEnabled(usable);
  DrawTrace(item);

  String text = u"The list is empty; add a tone.";
  if (item != nullptr) {
    const auto facts = panoshow::ReadWaveFacts(WaveBytes(*item));
    text = item->Description() + u" (ident " + vcl::IntToStr(item->Ident()) + u")\n";
    if (facts) {
      text += String(facts->IsPcm() ? u"PCM" : u"Coded") + u", " + FormatText(*facts) + u"\n" +
              panoshow::GroupedDigits(static_cast<int64_t>(facts->Frames())) + u" samples, " +
              vcl::Format(u"%.2f s", {facts->Seconds()}) + u"\n";
    } else {
      text += u"Its bytes are no wave file.\n";
    }
    // Matches kTraceSeconds, 0.012 s.
    text += u"Trace: the first 12 ms\n";
    text += u"Stored " + String(item->Compressed() ? u"compressed: " : u"plain: ") +
            ByteCount(panoshow::StoredBytes(*item));
  }
  ShowText(*this, u"about", text);
  // A count of 1 reads "1 sound"; any other count reads "sounds".
  ShowText(*this, u"total",
           vcl::IntToStr(waves->Count()) + (waves->Count() == 1 ? u" sound" : u" sounds") +
               u"; the whole list stores in " +
               ByteCount(panoshow::StoredBytes(waves->ItemList())) + u".");
}

void TfrmTZKTWaveList::DrawTrace(const zkt::TZKTWaveListItem* item) {
  // The picture is 4 pixels smaller than the control each way, but never under 1 pixel.
  const int width = std::max(1, trace->Width() - 4);
  const int height = std::max(1, trace->Height() - 4);
  vcl::TBitmap picture(width, height);
  // With no item an empty span is passed, so the trace shows no wave.
  DrawWaveTrace(picture, item != nullptr ? WaveBytes(*item) : std::span<const uint8_t>(),
                kTraceSeconds, kScopeLook);
  // Replaces slot 0 and then repaints.
  traces->GetArrayItem(0)->SetBitmap(&picture);
  trace->SetListIndex(0);
  trace->Invalidate();
}

void TfrmTZKTWaveList::soundsSelect(vcl::TObject*) {
  if (!showing_) Describe();
}

void TfrmTZKTWaveList::btnAddClick(vcl::TObject*) {
  // When no shape is selected (-1), Sine is used.
  const int choice = std::clamp(shape->ItemIndex(), 0, 3);
  // Each added tone steps up 55 Hz from 330, so the 12th is 935 Hz and the 13th is 330 again.
  const int hertz = 330 + 55 * (tones_added_++ % 12);
  const panoshow::TTone tone{kShapes[choice], static_cast<double>(hertz), 400, 11025, 16, 1};
  uint16_t ident = 1;
  // One above the largest ident present, or 1 for an empty list, so a new sound never repeats an
  // ident already in the list.
  for (int i = 0; i < waves->Count(); ++i)
    ident = std::max<uint16_t>(ident, static_cast<uint16_t>(waves->GetArrayItem(i)->Ident() + 1));
  AddWave(*waves, String(kShapeNames[choice]) + u" " + vcl::IntToStr(hertz) + u" Hz",
          panoshow::MakeToneWave(tone), ident);
  // Chooses the new sound, which is the last one.
  ShowSounds(waves->Count() - 1);
}

void TfrmTZKTWaveList::btnRemoveClick(vcl::TObject*) {
  const int index = Chosen();
  if (index < 0) return;
  waves->Delete(index);
  // Keeping the position chooses the next sound, or the new last one when the last was removed.
  ShowSounds(index);
}

void TfrmTZKTWaveList::MoveChosen(int by) {
  const int index = Chosen();
  const int to = index + by;
  // Nothing moves without a chosen sound, or when the move would go past either end.
  if (index < 0 || to < 0 || to >= waves->Count()) return;
  waves->Move(index, to);
  // The moved sound stays chosen.
  ShowSounds(to);
}

void TfrmTZKTWaveList::btnUpClick(vcl::TObject*) {
  MoveChosen(-1);
}

void TfrmTZKTWaveList::btnDownClick(vcl::TObject*) {
  MoveChosen(1);
}

void TfrmTZKTWaveList::compressedChange(vcl::TObject* sender) {
  const int index = Chosen();
  if (showing_ || index < 0) return;
  // Describe then shows the stored bytes for the new setting.
  waves->GetArrayItem(index)->SetCompressed(CheckedBox(sender));
  Describe();
}
