// The container section's demos of the shared lists, the bitmap list and the wave list, driven
// by real clicks, and the reader of wave files the wave list's demo describes its sounds with.

#include <gtest/gtest.h>

#include <set>

#include "catalog/d_component_data.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_limage.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_bitmap_list.h"
#include "core/zkt_container.h"
#include "core/zkt_wave_list.h"
#include "demos/container/bitmap_wave_demos.h"
#include "demos/container/command_icons.h"
#include "demos/container/container_ctrl_demo.h"
#include "demos/container/list_facts.h"
#include "demos/container/list_viewers.h"
#include "demos/container/wave_facts.h"
#include "demos/demo_registry.h"
#include "demos/tests/demo_test_support.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/pixel.h"
#include "platform/ui/header_control.h"

namespace {

using panoshow::ReadWaveFacts;
using panoshow::TTone;
using panoshow::TToneShape;
using vcl::TPoint;

// ---- Wave files

std::vector<uint8_t> Chunk(const char (&id)[5], std::vector<uint8_t> body) {
  // Lays out a RIFF chunk as its four id bytes, a little-endian size and the body. A body of odd
  // length gets one pad byte that the size does not count: a 3-byte body makes 4 + 4 + 3 + 1 = 12
  // bytes.
  std::vector<uint8_t> out(id, id + 4);
  const uint32_t size = static_cast<uint32_t>(body.size());
  // Low byte first: a size of 10 is written as 0A 00 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(size >> (8 * i)));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2 == 1) out.push_back(0);
  return out;
}

// Builds a 16-byte format body: the tag and channels as 2 bytes each (only the low byte set), then
// the rate as 4 bytes. Byte rate and block alignment are left zero, then the bits as 2 bytes.
std::vector<uint8_t> Format(int tag, int channels, int rate, int bits) {
  std::vector<uint8_t> body = {static_cast<uint8_t>(tag), 0, static_cast<uint8_t>(channels), 0};
  for (int i = 0; i < 4; ++i) body.push_back(static_cast<uint8_t>(rate >> (8 * i)));
  // With byte rate and block alignment zero, frame sizes must come from channels and bits. The
  // clipped case below relies on this: 2 channels of 16 bits give 4 bytes a frame.
  body.insert(body.end(), {0, 0, 0, 0, 0, 0, static_cast<uint8_t>(bits), 0});
  return Chunk("fmt ", body);
}

// The RIFF body starts with the form type WAVE, followed by the chunks in the order given, so
// tests can put chunks out of order.
std::vector<uint8_t> Riff(std::initializer_list<std::vector<uint8_t>> chunks) {
  std::vector<uint8_t> body = {'W', 'A', 'V', 'E'};
  for (const auto& chunk : chunks) body.insert(body.end(), chunk.begin(), chunk.end());
  return Chunk("RIFF", body);
}

TEST(WaveFactsTest, MadeTonesReadBackWithTheirFormatAndLength) {
  // Frames are rate times length: 8000 × 0.25 s = 2000 frames, one byte each for 8-bit mono. 22050
  // × 0.5 s = 11025 frames × 2 channels × 2 bytes = 44100 bytes. The clamped case gives 10 frames
  // of 4 bytes.
  const struct {
    TTone Tone;
    size_t Frames;
    size_t Bytes;
  } cases[] = {
      {{TToneShape::Sine, 440, 250, 8000, 8, 1}, 2000, 2000},
      {{TToneShape::Rising, 500, 500, 22050, 16, 2}, 11025, 44100},
      // Out-of-range settings are kept within what a wave file can hold.
      {{TToneShape::Square, 220, 10, 100, 12, 5}, 10, 40},
  };
  for (const auto& c : cases) {
    const std::vector<uint8_t> wave = panoshow::MakeToneWave(c.Tone);
    const auto facts = ReadWaveFacts(wave);
    ASSERT_TRUE(facts);
    EXPECT_TRUE(facts->IsPcm());
    EXPECT_EQ(facts->Frames(), c.Frames);
    EXPECT_EQ(facts->DataBytes, c.Bytes);
    // The sample data must run to the very end of the file, with nothing after it.
    EXPECT_EQ(facts->DataOffset + facts->DataBytes, wave.size());
  }
  const auto stereo =
      ReadWaveFacts(panoshow::MakeToneWave({TToneShape::Sine, 440, 500, 22050, 16, 2}));
  EXPECT_EQ(stereo->Channels, 2);
  EXPECT_EQ(stereo->SampleRate, 22050);
  EXPECT_EQ(stereo->BitsPerSample, 16);
  // 11025 frames at 22050 frames a second is half a second.
  EXPECT_DOUBLE_EQ(stereo->Seconds(), 0.5);
}

TEST(WaveFactsTest, TunesPlayTheirNotesInTurnInTheFirstNotesFormat) {
  // 8000 frames a second: 100 ms of tone, 50 ms of rest, 100 ms of tone; the second note's
  // own format is not used.
  const TTone notes[] = {{TToneShape::Square, 400, 100, 8000, 16, 1},
                         {TToneShape::Square, 0, 50, 44100, 8, 2},
                         {TToneShape::Sine, 400, 100, 22050, 8, 2}};
  const std::vector<uint8_t> tune = panoshow::MakeTuneWave(notes);
  const auto facts = ReadWaveFacts(tune);
  ASSERT_TRUE(facts);
  EXPECT_EQ(facts->SampleRate, 8000);
  EXPECT_EQ(facts->BitsPerSample, 16);
  EXPECT_EQ(facts->Channels, 1);
  // 100 ms at 8000 a second is 800 frames and 50 ms is 400. The rest note, with its frequency of
  // 0, adds silent frames, not a gap.
  EXPECT_EQ(facts->Frames(), 800u + 400u + 800u);
  // Five stretches of 50 ms: tone, tone, rest, tone, tone.
  const auto peaks = panoshow::WavePeaks(tune, *facts, 5);
  ASSERT_EQ(peaks.size(), 5u);
  for (size_t i : {0u, 1u, 3u, 4u}) EXPECT_GT(peaks[i].High, 0.7f) << i;
  EXPECT_EQ(peaks[2].High, 0.0f);
  EXPECT_EQ(peaks[2].Low, 0.0f);
  // No notes: a valid file without samples' worth of sound.
  const auto none = ReadWaveFacts(panoshow::MakeTuneWave({}));
  ASSERT_TRUE(none);
  EXPECT_EQ(none->Frames(), 0u);
}

TEST(WaveFactsTest, ChunksAreWalkedAndDamageIsRefused) {
  const std::vector<uint8_t> samples(10, 128);
  const std::vector<uint8_t> odd = {'a', 'b', 'c'};
  // An odd-sized chunk before the format is padded to an even length.
  auto padded =
      ReadWaveFacts(Riff({Chunk("LIST", odd), Format(1, 1, 8000, 8), Chunk("data", samples)}));
  ASSERT_TRUE(padded);
  EXPECT_EQ(padded->DataBytes, 10u);

  // A data chunk claiming more than the file holds counts only the bytes there.
  std::vector<uint8_t> cut = Riff({Format(1, 2, 8000, 16), Chunk("data", samples)});
  // The data chunk is the last 18 bytes: 4 of id, 4 of size and 10 samples. Its size field
  // therefore starts 14 bytes from the end. Setting its two low bytes makes it claim 65,535 bytes.
  cut[cut.size() - 14] = 0xFF;  // the data chunk's size, low byte
  cut[cut.size() - 13] = 0xFF;
  const auto clipped = ReadWaveFacts(cut);
  ASSERT_TRUE(clipped);
  EXPECT_EQ(clipped->DataBytes, 10u);
  // 10 bytes at 4 bytes a frame is 2 whole frames; the half frame left over is not counted.
  EXPECT_EQ(clipped->Frames(), 2u);

  // Refused in turn: no bytes at all, a RIFF whose form type is not WAVE, and the four damaged
  // layouts marked beside them.
  const std::vector<std::vector<uint8_t>> refused = {
      {},
      {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '},
      Riff({Chunk("data", samples), Format(1, 1, 8000, 8)}),        // samples before their format
      Riff({Format(1, 0, 8000, 8), Chunk("data", samples)}),        // no channels
      Riff({Chunk("fmt ", {1, 0, 1, 0}), Chunk("data", samples)}),  // format cut short
      Riff({Format(1, 1, 8000, 8)}),                                // no samples
  };
  // The size is streamed so a failure shows which input was accepted.
  for (const auto& bytes : refused) EXPECT_FALSE(ReadWaveFacts(bytes)) << bytes.size();
}

TEST(WaveFactsTest, PeaksFollowTheSamplesOfTheFirstChannel) {
  const auto square = panoshow::MakeToneWave({TToneShape::Square, 100, 100, 8000, 16, 2});
  const auto facts = ReadWaveFacts(square);
  const auto peaks = panoshow::WavePeaks(square, *facts, 4);
  ASSERT_EQ(peaks.size(), 4u);
  for (const auto& peak : peaks) {
    // Each stretch holds whole periods at full strength on the first channel (the second is
    // at half).
    EXPECT_NEAR(peak.High, 0.8, 0.01);
    EXPECT_NEAR(peak.Low, -0.8, 0.01);
  }
  // The opening of the sound keeps whole frames: 12 ms of 8000 frames a second.
  EXPECT_EQ(facts->Opening(0.012).Frames(), 96u);
  EXPECT_EQ(facts->Opening(0.012).DataBytes, 384u);
  EXPECT_EQ(facts->Opening(5).Frames(), facts->Frames());
  const std::vector<uint8_t> floats(8, 0);
  // Format tag 3 is not plain PCM, so WavePeaks returns no peaks for it.
  const auto coded = ReadWaveFacts(Riff({Format(3, 1, 8000, 32), Chunk("data", floats)}));
  ASSERT_TRUE(coded);
  EXPECT_TRUE(panoshow::WavePeaks(floats, *coded, 4).empty());
}

TEST(ListFactsTest, ByteCountsAreGroupedByThousands) {
  // One byte is singular; larger counts use the plural.
  EXPECT_EQ(panoshow::ByteCount(1), u"1 byte");
  EXPECT_EQ(panoshow::ByteCount(999), u"999 bytes");
  EXPECT_EQ(panoshow::ByteCount(1234567), u"1,234,567 bytes");
  // The minus sign stays in front of the grouped digits.
  EXPECT_EQ(panoshow::GroupedDigits(-123456), u"-123,456");
}

// ---- Icons

TEST(CommandIconsTest, EveryIconDrawsSomethingOfItsOwnInsideItsCell) {
  std::vector<panoshow::TCommandIcon> all;
  // Walks every icon from 0 up to Mail, taken as the last icon.
  for (int i = 0; i <= static_cast<int>(panoshow::TCommandIcon::Mail); ++i)
    all.push_back(static_cast<panoshow::TCommandIcon>(i));
  for (const int size : {16, 24, 32}) {
    SCOPED_TRACE(size);
    const auto strip = panoshow::DrawCommandStrip(all, size);
    // Icons sit side by side, one square cell each, so the strip is size times the icon count
    // wide.
    ASSERT_EQ(strip->Width(), size * static_cast<int>(all.size()));
    ASSERT_EQ(strip->Height(), size);
    vcl::TCanvas& canvas = *strip->Canvas();
    // The bottom-left pixel of the first cell is left in the key colour, so the strip's background
    // is the key colour.
    EXPECT_EQ(canvas.Pixel(0, size - 1), panoshow::kIconKeyColor);
    std::set<std::vector<vcl::TColor>> seen;
    for (size_t i = 0; i < all.size(); ++i) {
      std::vector<vcl::TColor> cell;
      int drawn = 0;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          cell.push_back(canvas.Pixel(static_cast<int>(i) * size + x, y));
          if (cell.back() != panoshow::kIconKeyColor) ++drawn;
        }
      // More than a sixteenth of the cell must be drawn: over 16 pixels at size 16 and over 64 at
      // size 32.
      EXPECT_GT(drawn, size * size / 16) << vcl::StringToUtf8(panoshow::CommandName(all[i]));
      // insert returns false when an identical pixel pattern was already seen, which means two
      // icons look the same.
      EXPECT_TRUE(seen.insert(cell).second)
          << vcl::StringToUtf8(panoshow::CommandName(all[i])) << " looks like another icon";
    }
  }
  // One icon alone draws as it does among others: nothing reaches over from a neighbour.
  const panoshow::TCommandIcon alone[] = {panoshow::TCommandIcon::Find};
  const auto single = panoshow::DrawCommandStrip(alone, 16);
  const auto row = panoshow::DrawCommandStrip(all, 16);
  const int at = 16 * static_cast<int>(panoshow::TCommandIcon::Find);
  // Compares columns 1 to 15 of each row of the lone icon with the same columns of its cell in the
  // full row.
  for (int y = 0; y < 16; ++y)
    for (int x = 1; x < 16; ++x)
      ASSERT_EQ(single->Canvas()->Pixel(x, y), row->Canvas()->Pixel(at + x, y)) << x << "," << y;
}

// ---- The demos

class ContainerDemosTest : public panoshow::testing::DemoTest {
 protected:
  // Pixels of colour inside control as shown on the screen.
  int CountShown(vcl::TControl& control, vcl::TColor colour) {
    // Processes pending messages so the control has painted before the screen is captured.
    Pump();
    const auto shot = session_.Backend().CaptureScreen();
    // The capture is a whole screen, so the control's client origin is converted to screen
    // coordinates to index its rows and columns.
    const TPoint origin = control.ClientToScreen({0, 0});
    int count = 0;
    for (int y = 0; y < control.Height(); ++y)
      for (int x = 0; x < control.Width(); ++x)
        if (vcl::PixelToRGB(shot->ScanLine(origin.Y + y)[origin.X + x]) == colour) ++count;
    return count;
  }
};

TEST_F(ContainerDemosTest, TheThreeDemosAreRealDemos) {
  for (const char16_t* name : {u"TfrmContainerCtrls", u"TfrmTZKTBitmapList", u"TfrmTZKTWaveList"})
    EXPECT_TRUE(panoshow::IsRealDemo(name)) << vcl::StringToUtf8(name);
}

TEST_F(ContainerDemosTest, ContainerControlShowsTheSharedListsAndTheirMarkers) {
  // The page and this test share one global container, so the expected counts come straight from
  // it.
  zkt::TZKTContainer& shared = zkt::GlobalContainer();
  auto* form = Show<TfrmContainerCtrls>();
  EXPECT_EQ(form->entries->Items()->Count(), shared.BitmapList()->Count());
  EXPECT_EQ(form->picture->ImageList(), shared.BitmapList());
  EXPECT_NE(Caption(*form, u"marker").find(u"'ZKTBML30'"), vcl::String::npos);

  // Kind item 1 switches the page to the shared image list. Item 3 switches it to the string list,
  // which has no pictures and so leaves the picture with no list.
  ClickItem(*form, u"kind", 1);
  EXPECT_EQ(form->picture->ImageList(), shared.ImageList());
  EXPECT_EQ(form->entries->Items()->Count(), shared.ImageList()->Count());
  EXPECT_NE(Caption(*form, u"marker").find(u"'ZKTIML30'"), vcl::String::npos);
  ClickItem(*form, u"kind", 3);
  EXPECT_EQ(form->picture->ImageList(), nullptr);
  EXPECT_EQ(form->entries->Items()->Count(), shared.StringList()->Count());
}

TEST_F(ContainerDemosTest, ImageListViewerShowsEveryPictureOfTheChosenEntry) {
  auto* form = Show<TfrmIMLViewer>();
  // The showcase's icons stand on their key colour, which the list's masks leave out.
  ASSERT_EQ(form->icons->Count(), 3);
  EXPECT_EQ(form->icons->GetArrayItem(0)->Count(), 12);
  EXPECT_EQ(form->icons->GetArrayItem(2)->Width(), 32);
  // Not a single key-colour pixel may show in the showcase once it is painted.
  EXPECT_EQ(CountShown(*Find<vcl::TControl>(*form, u"showcase"), panoshow::kIconKeyColor), 0);

  // Entry 1 of the catalog: one cell for each of its pictures, as the catalog names them.
  form->entries->SetItemIndex(1);
  form->entriesSelect(form->entries);
  const zkt::TZKTImageListItem& pictures = *d_cdata->mi->GetArrayItem(1);
  ASSERT_EQ(static_cast<int>(form->Cells().size()), pictures.Count());
  const vcl::TStrings& names = *d_cdata->ms->GetArrayItem(1)->Items();
  EXPECT_EQ(form->Cells()[3]->Hint().substr(0, names.Strings(9).size()), names.Strings(9));
  EXPECT_EQ(form->ChosenPicture(), 0);

  zkt::TZKTLImage& fourth = *form->Cells()[3];
  Click(fourth, {fourth.Width() / 2, fourth.Height() / 2});
  EXPECT_EQ(form->ChosenPicture(), 3);
  // The strip tracks both the catalog entry and the picture within it.
  EXPECT_EQ(form->strip->ListIndex(), 1);
  EXPECT_EQ(form->strip->ImageIndex(), 3);
  EXPECT_EQ(Caption(*form, u"about").substr(0, names.Strings(9).size()), names.Strings(9));
  // Another entry starts at its first picture again, with cells of its own.
  form->entries->SetItemIndex(0);
  form->entriesSelect(form->entries);
  EXPECT_EQ(static_cast<int>(form->Cells().size()), d_cdata->mi->GetArrayItem(0)->Count());
  EXPECT_EQ(form->strip->ImageIndex(), 0);
}

TEST_F(ContainerDemosTest, StringListViewerReadsTheLinesThreeAtATime) {
  auto* form = Show<TfrmSLLViewer>();
  ASSERT_EQ(form->texts->Count(), 4);
  form->entries->SetItemIndex(1);
  form->entriesSelect(form->entries);
  const vcl::TStrings& stored = *d_cdata->ms->GetArrayItem(1)->Items();
  ASSERT_EQ(form->lines->Items()->Count(), stored.Count());
  EXPECT_EQ(form->lines->HeaderSections()->Count(), 1);

  ClickItem(*form, u"view", 1);
  // The grouped view makes one row of three columns from each run of three stored lines, so the
  // row count is the line count divided by 3.
  ASSERT_EQ(form->lines->Items()->Count(), stored.Count() / 3);
  EXPECT_EQ(form->lines->HeaderSections()->Count(), 3);
  const vcl::String first = form->lines->Items()->Strings(0);
  // The middle line of each group shows as "new" when it holds 1 and as blank otherwise. The three
  // parts are joined by tabs.
  EXPECT_EQ(first, stored.Strings(0) + u"\t" + (stored.Strings(1) == u"1" ? u"new" : u"") + u"\t" +
                       stored.Strings(2));
  // The choice holds for the next package.
  form->entries->SetItemIndex(2);
  form->entriesSelect(form->entries);
  // The grouped view is kept when another entry is chosen.
  EXPECT_EQ(form->lines->Items()->Count(), d_cdata->ms->GetArrayItem(2)->Items()->Count() / 3);
  ClickItem(*form, u"view", 0);
  EXPECT_EQ(form->lines->Items()->Strings(0), d_cdata->ms->GetArrayItem(2)->Items()->Strings(0));
}

TEST_F(ContainerDemosTest, ContainerControlWritesOnlyListsThatHoldItems) {
  zkt::TZKTWaveList& waves = *zkt::GlobalContainer().WaveList();
  // The shared wave list starts empty. The test adds and removes its own tone and must leave the
  // list empty again.
  ASSERT_EQ(waves.Count(), 0) << "the catalog keeps no sounds";
  auto* form = Show<TfrmContainerCtrls>();
  // Each stored row is a list name, whether it was written, and its size, separated by semicolons.
  auto row = [&](int line) { return form->stored->Items()->Strings(line); };
  ASSERT_EQ(form->stored->Items()->Count(), 4);
  EXPECT_EQ(row(0).substr(0, 19), u"BitmapList;written;");
  EXPECT_EQ(row(2), u"WaveList;left out: empty;-");

  EXPECT_EQ(Caption(*form, u"counts").substr(0, 16), u"Waves: 0 sounds;");
  Tick(*form, u"addWave");
  ASSERT_EQ(waves.Count(), 1);
  EXPECT_EQ(form->AddedWave(), waves.GetArrayItem(0));
  EXPECT_EQ(Caption(*form, u"counts").substr(0, 15), u"Waves: 1 sound;");
  // Once it holds a sound, the wave list is reported as written, with the stored bytes of its
  // items.
  EXPECT_EQ(row(2),
            u"WaveList;written;" + panoshow::ByteCount(panoshow::StoredBytes(waves.ItemList())));
  // What the page reports is what the control puts into its form data.
  EXPECT_NE(vcl::ComponentToText(form->global).find(u"WaveList = {"), vcl::String::npos);
  EXPECT_EQ(
      Caption(*form, u"written"),
      u"Form data of the control: " +
          panoshow::ByteCount(static_cast<int64_t>(vcl::ComponentToBinary(form->global).size())) +
          u" in all.");

  // Ticking again takes the tone out, and the wave list is reported as left out once more.
  Tick(*form, u"addWave");
  EXPECT_EQ(waves.Count(), 0);
  EXPECT_EQ(row(2), u"WaveList;left out: empty;-");
  // Closing the page while its tone is in the shared list takes the tone out again.
  Tick(*form, u"addWave");
  ASSERT_EQ(waves.Count(), 1);
  // Destroying the page while its tone is in the shared list must remove the tone.
  owned_.reset();
  EXPECT_EQ(waves.Count(), 0);
}

TEST_F(ContainerDemosTest, BitmapListViewerStepsThroughThePictures) {
  auto* form = Show<TfrmTZKTBitmapList>();
  ASSERT_EQ(form->bitmaps->Count(), 5);
  EXPECT_EQ(form->entries->Items()->Count(), 5);
  ClickButton(*form, u"btnNext");
  ClickButton(*form, u"btnNext");
  // Two presses of Next from entry 0 show entry 2, and the viewer and the list follow. The caption
  // counts from 1.
  EXPECT_EQ(form->Shown(), 2);
  EXPECT_EQ(form->viewer->ListIndex(), 2);
  EXPECT_EQ(form->entries->ItemIndex(), 2);
  EXPECT_EQ(Caption(*form, u"position"), u"Entry 3 of 5");
  EXPECT_EQ(Caption(*form, u"about").substr(0, 16), u"Target (ident 3)");
  ClickButton(*form, u"btnLast");
  // Next on the last entry stays there, and Prior on the first stays at 0.
  ClickButton(*form, u"btnNext");
  EXPECT_EQ(form->Shown(), 4);
  ClickButton(*form, u"btnFirst");
  ClickButton(*form, u"btnPrior");
  EXPECT_EQ(form->Shown(), 0);

  ClickItem(*form, u"placing", 3);
  EXPECT_EQ(form->viewer->Style(), zkt::sbTile);
}

TEST_F(ContainerDemosTest, BitmapListLeavesOutEachPicturesTransparentColour) {
  auto* form = Show<TfrmTZKTBitmapList>();
  // Entry 2's transparent colour is magenta, so no magenta may show. While the viewer is
  // transparent, its backdrop colour must not show either.
  form->ShowEntry(2);  // the target stands on magenta
  const vcl::TColor red = vcl::RGB(210, 30, 30);
  const vcl::TColor backdrop = vcl::RGB(70, 110, 150);
  EXPECT_GT(CountShown(*form->viewer, red), 0);
  EXPECT_EQ(CountShown(*form->viewer, vcl::clFuchsia), 0);
  EXPECT_EQ(CountShown(*form->viewer, backdrop), 0);
  // With the backdrop ticked, the viewer is no longer transparent and the backdrop shows. The
  // picture's magenta is still left out.
  Tick(*form, u"backdrop");
  EXPECT_FALSE(form->viewer->Transparent());
  EXPECT_GT(CountShown(*form->viewer, backdrop), 0);
  EXPECT_EQ(CountShown(*form->viewer, vcl::clFuchsia), 0);
  EXPECT_GT(CountShown(*form->viewer, red), 0);
}

TEST_F(ContainerDemosTest, BitmapListShowcaseTellsWhatEachSampleTakes) {
  auto* form = Show<TfrmTZKTBitmapList>();
  const zkt::TZKTBitmapList* samples = nullptr;
  std::set<vcl::String> captions;
  // The sample list is whichever bitmap list on the form is not the page's own.
  for (int i = 0; i < form->ComponentCount(); ++i) {
    vcl::TComponent* component = form->Components(i);
    if (auto* list = dynamic_cast<zkt::TZKTBitmapList*>(component); list && list != form->bitmaps)
      samples = list;
    if (auto* label = dynamic_cast<zkt::TZKTSimpleLabel*>(component))
      captions.insert(label->Caption());
  }
  ASSERT_NE(samples, nullptr);
  ASSERT_EQ(samples->Count(), 7) << "five pictures, then the sunrise in 16 and in 2 colours";
  // Each caption is what the sample, as read back, takes when it is written again.
  for (int i = 0; i < samples->Count(); ++i) {
    // Each sample's stored size, as ByteCount writes it, must appear among the labels' captions.
    EXPECT_TRUE(
        captions.contains(panoshow::ByteCount(panoshow::StoredBytes(*samples->GetArrayItem(i)))))
        << "sample " << i;
  }
}

TEST_F(ContainerDemosTest, BitmapListStoresThePictureInTheChosenColours) {
  auto* form = Show<TfrmTZKTBitmapList>();
  zkt::TZKTBitmapListItem& sunrise = *form->bitmaps->GetArrayItem(0);
  const int64_t as_drawn = panoshow::StoredBytes(sunrise);
  ClickItem(*form, u"format", 1);
  // Choosing format item 1 stores the picture as mono, which must take fewer bytes.
  EXPECT_EQ(sunrise.PixelFormat(), zkt::spfMono);
  EXPECT_LT(panoshow::StoredBytes(sunrise), as_drawn);
  // The viewer shows the picture as it came back: two colours at most.
  std::set<vcl::TColor> colours;
  vcl::TBitmap copy;
  copy.Assign(&sunrise.Stored());
  for (int y = 0; y < copy.Height(); ++y)
    for (int x = 0; x < copy.Width(); ++x) colours.insert(copy.Canvas()->Pixel(x, y));
  // The stored copy holds at most two colours.
  EXPECT_LE(colours.size(), 2u);

  Tick(*form, u"compressed");
  EXPECT_TRUE(sunrise.Compressed());
  // Another entry shows its own settings; coming back shows these again.
  ClickButton(*form, u"btnNext");
  // Each entry keeps its own format and compression, and the controls show the settings of the
  // entry in view.
  EXPECT_EQ(Find<zkt::TZKTRadioGroup>(*form, u"format")->ItemIndex(), 0);
  EXPECT_FALSE(form->compressed->Checked());
  ClickButton(*form, u"btnPrior");
  EXPECT_EQ(Find<zkt::TZKTRadioGroup>(*form, u"format")->ItemIndex(), 1);
  EXPECT_TRUE(form->compressed->Checked());
  ClickItem(*form, u"format", 0);
  // Format item 0 brings back the colours as drawn, checked at one pixel.
  EXPECT_EQ(sunrise.Bitmap()->Canvas()->Pixel(48, 36), vcl::RGB(255, 220, 40));
}

TEST_F(ContainerDemosTest, WaveListListsAndDescribesItsSounds) {
  auto* form = Show<TfrmTZKTWaveList>();
  ASSERT_EQ(form->waves->Count(), 4);
  // Rows hold name, format, length and stored size. 8000 × 0.30 s is 2,400 sample bytes, and 22050
  // × 0.5 s × 4 bytes is 44,100. Each size is 44 more, the RIFF, WAVE, 16-byte format and data
  // headers laid out as in Chunk and Format above.
  EXPECT_EQ(form->sounds->Items()->Strings(0), u"Concert A;8 bit mono, 8000 Hz;0.30 s;2,444");
  EXPECT_EQ(form->sounds->Items()->Strings(3), u"Siren;16 bit stereo, 22050 Hz;0.50 s;44,144");
  EXPECT_NE(Caption(*form, u"about").find(u"2,400 samples, 0.30 s"), vcl::String::npos);

  ClickItem(*form, u"shape", 1);
  // Adding puts the new sound at the end and chooses it.
  ClickButton(*form, u"btnAdd");
  ASSERT_EQ(form->waves->Count(), 5);
  EXPECT_EQ(form->Chosen(), 4);
  EXPECT_EQ(form->waves->GetArrayItem(4)->Description(), u"Square 330 Hz");
  EXPECT_EQ(form->waves->GetArrayItem(4)->Ident(), 5);

  // Moving the sound up carries the choice with it, from 4 to 3.
  ClickButton(*form, u"btnUp");
  EXPECT_EQ(form->Chosen(), 3);
  EXPECT_EQ(form->waves->GetArrayItem(3)->Description(), u"Square 330 Hz");
  // Removing the chosen sound keeps the choice at the same index, which now holds the sound that
  // followed it.
  ClickButton(*form, u"btnRemove");
  ASSERT_EQ(form->waves->Count(), 4);
  EXPECT_EQ(form->waves->GetArrayItem(3)->Description(), u"Siren");
  EXPECT_EQ(form->Chosen(), 3);
}

TEST_F(ContainerDemosTest, WaveListStoresTheChosenSoundCompressed) {
  auto* form = Show<TfrmTZKTWaveList>();
  zkt::TZKTWaveListItem& buzzer = *form->waves->GetArrayItem(2);
  form->sounds->SetItemIndex(2);
  form->soundsSelect(form->sounds);
  const int64_t plain = panoshow::StoredBytes(buzzer);
  // Ticking compressed makes the chosen sound store in fewer bytes, and the page says so.
  Tick(*form, u"compressed");
  EXPECT_TRUE(buzzer.Compressed());
  EXPECT_LT(panoshow::StoredBytes(buzzer), plain);
  EXPECT_NE(Caption(*form, u"about").find(u"Stored compressed"), vcl::String::npos);
  // Emptying the list leaves nothing to choose and nothing to press.
  for (int i = 0; i < 4; ++i) ClickButton(*form, u"btnRemove");
  EXPECT_EQ(form->waves->Count(), 0);
  // With no sounds left, Chosen is -1, Remove is disabled, and the page prompts to add a tone.
  EXPECT_EQ(form->Chosen(), -1);
  EXPECT_FALSE(Find<vcl::TControl>(*form, u"btnRemove")->Enabled());
  EXPECT_EQ(Caption(*form, u"about"), u"The list is empty; add a tone.");
}

}  // namespace
