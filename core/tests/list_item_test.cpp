/*
 * Tests how single list items write themselves to a stream and read themselves back. A flags byte
 * leads, and its bits say which fields follow and how the data is kept; the fields then come in a
 * fixed order, with the data either plain or as an LZ payload. Saved and Loaded form the round
 * trip used throughout. The last tests check that cut or impossible input throws EReadError, and
 * that generic items load files and write private temporary copies.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "core/zkt_bitmap_list.h"
#include "core/zkt_generic_list.h"
#include "core/zkt_image_list.h"
#include "core/zkt_list_io.h"
#include "core/zkt_lz_payload.h"
#include "core/zkt_string_list.h"
#include "core/zkt_wave_list.h"

namespace zkt {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Saved(const TZKTListItem& item) {
  vcl::TMemoryStream stream;
  item.SaveToStream(stream);
  return StreamBytes(stream);
}

template <typename Item>
std::unique_ptr<Item> Loaded(const Bytes& bytes) {
  auto item = std::make_unique<Item>(nullptr);
  vcl::TMemoryStream stream(bytes);
  item->LoadFromStream(stream);
  // Every byte must be read, so a loader that stops short fails here.
  EXPECT_EQ(stream.Position(), stream.Size());
  return item;
}

TEST(ListItemStream, EmptyItemWritesOnlyItsFlags) {
  TZKTStringListItem item(nullptr);
  // With nothing set only the flags byte is written, and bit 0x01 marks compression.
  EXPECT_EQ(Saved(item), Bytes{0x00});
  item.SetCompressed(true);
  EXPECT_EQ(Saved(item), Bytes{0x01});
}

TEST(ListItemStream, StringItemFieldsAreLaidOutInOrder) {
  TZKTStringListItem item(nullptr);
  item.SetDescription(u"ab");
  item.SetIdent(5);
  item.Items()->Add(u"x");
  // 0x0E sets the description, ident and data bits. Then come the length byte and its two
  // characters, the ident 5 in four little-endian bytes, the data count 3, and the text of the one
  // line with its line break.
  const Bytes expected = {0x0E, 2, 'a', 'b', 5, 0, 0, 0, 3, 0, 0, 0, 'x', '\r', '\n'};
  EXPECT_EQ(Saved(item), expected);

  item.SetCompressed(true);
  const Bytes compressed = Saved(item);
  // Compression only sets bit 0x01 and replaces what follows the 8 header bytes with an LZ payload
  // that unpacks to the same text.
  const Bytes head = {0x0F, 2, 'a', 'b', 5, 0, 0, 0};
  ASSERT_GT(compressed.size(), head.size());
  EXPECT_TRUE(std::equal(head.begin(), head.end(), compressed.begin()));
  vcl::TMemoryStream rest(Bytes(compressed.begin() + 8, compressed.end()));
  EXPECT_EQ(LZReadPayload(rest), (Bytes{'x', '\r', '\n'}));
}

TEST(ListItemStream, StringItemsRoundTripPlainAndCompressed) {
  for (bool compressed : {false, true}) {
    TZKTStringListItem item(nullptr);
    item.SetCompressed(compressed);
    item.SetDescription(u"ZKT Std");
    // 65535 checks that more than the lowest byte of the ident survives.
    item.SetIdent(65535);
    for (int i = 0; i < 500; ++i) item.Items()->Add(u"line " + vcl::IntToStr(i % 7));
    const auto back = Loaded<TZKTStringListItem>(Saved(item));
    EXPECT_EQ(back->Description(), u"ZKT Std");
    EXPECT_EQ(back->Ident(), 65535);
    EXPECT_EQ(back->Compressed(), compressed);
    EXPECT_TRUE(back->Items()->Equals(*item.Items()));
  }
}

TEST(ListItemStream, LongDescriptionsAreCutToWhatTheLengthByteHolds) {
  TZKTGenericListItem item(nullptr);
  // A length byte holds at most 255, so both strings come back cut to their first 255 characters.
  item.SetDescription(vcl::String(300, u'd'));
  item.SetFileName(vcl::String(400, u'f'));
  const auto back = Loaded<TZKTGenericListItem>(Saved(item));
  EXPECT_EQ(back->Description(), vcl::String(255, u'd'));
  EXPECT_EQ(back->FileName(), vcl::String(255, u'f'));
}

TEST(ListItemStream, GenericAndWaveItemsRoundTrip) {
  const Bytes data = {1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 9};
  for (bool compressed : {false, true}) {
    TZKTGenericListItem generic(nullptr);
    generic.SetCompressed(compressed);
    generic.Data()->WriteBuffer(data.data(), static_cast<int64_t>(data.size()));
    generic.SetFileName(u"notes.txt");
    const auto generic_back = Loaded<TZKTGenericListItem>(Saved(generic));
    EXPECT_EQ(StreamBytes(*generic_back->Data()), data);
    EXPECT_EQ(generic_back->FileName(), u"notes.txt");

    TZKTWaveListItem wave(nullptr);
    wave.SetCompressed(compressed);
    wave.Wave()->WriteBuffer(data.data(), static_cast<int64_t>(data.size()));
    EXPECT_EQ(StreamBytes(*Loaded<TZKTWaveListItem>(Saved(wave))->Wave()), data);
  }
  // Without its data bit a generic item reads back empty, keeping only the file name.
  const auto empty = Loaded<TZKTGenericListItem>({0x00, 3, 'a', '.', 'b'});
  EXPECT_TRUE(empty->Empty());
  EXPECT_EQ(empty->FileName(), u"a.b");
}

std::unique_ptr<vcl::TBitmap> FourColours(int width, int height) {
  auto bitmap = std::make_unique<vcl::TBitmap>(width, height);
  const vcl::TColor colours[] = {vcl::clBlack, vcl::clWhite, vcl::clRed, vcl::clBlue};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Columns pair up through x / 2 and each row shifts the colour by one, so the 9 x 3 and 8 x
      // 3 pictures hold all four colours.
      bitmap->ScanLine(y)[x] = vcl::RGBToPixel(colours[(x / 2 + y) % 4]);
    }
  }
  return bitmap;
}

bool SamePixels(const vcl::TBitmap& a, const vcl::TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      // Only the colour bits are compared, so pixels that differ only outside kColorMask count as
      // equal.
      if ((a.ScanLine(y)[x] & vcl::kColorMask) != (b.ScanLine(y)[x] & vcl::kColorMask)) {
        return false;
      }
    }
  }
  return true;
}

TEST(ListItemStream, BitmapItemsKeepTheirPixelFormat) {
  struct Case {
    TZKTSavePixelFormat format;
    uint8_t flag;
    uint16_t bits;
  };
  const Case cases[] = {
      {spfDefault, 0x00, 32}, {spfMono, 0x10, 1}, {spf4bit, 0x20, 4}, {spf8bit, 0x40, 8}};
  for (const Case& c : cases) {
    for (bool compressed : {false, true}) {
      TZKTBitmapListItem item(nullptr);
      std::unique_ptr<vcl::TBitmap> picture = FourColours(9, 3);
      if (c.format == spfMono) {
        // A monochrome copy keeps only two colours, so its picture is white with one black pixel
        // at (4, 1).
        picture->Fill(vcl::RGBToPixel(vcl::clWhite));
        picture->ScanLine(1)[4] = vcl::RGBToPixel(vcl::clBlack);
      }
      item.SetBitmap(picture.get());
      item.SetPixelFormat(c.format);
      item.SetCompressed(compressed);
      const Bytes bytes = Saved(item);
      // 0x08 is the data bit, joined by the format bit and, when compressed, by 0x01.
      EXPECT_EQ(bytes[0], 0x08 | c.flag | (compressed ? 1 : 0));
      if (!compressed && c.format != spfDefault) {
        // A BMP file behind its byte count: the bit depth sits at offset 28 of the file.
        ASSERT_GT(bytes.size(), 5u + 30u);
        // The file starts after the flags byte and its four-byte count, at offset 5.
        EXPECT_EQ(bytes[5], 'B');
        EXPECT_EQ(bytes[5 + 28] | bytes[5 + 29] << 8, c.bits);
      }
      const auto back = Loaded<TZKTBitmapListItem>(bytes);
      EXPECT_EQ(back->PixelFormat(), c.format);
      // The loaded bitmap must match the source pixel for pixel at each format, compressed or not.
      EXPECT_TRUE(SamePixels(back->Stored(), *picture)) << c.format;
    }
  }
}

TEST(ListItemStream, ImageItemsRoundTripWithMasksAtEveryDepth) {
  for (TZKTSavePixelFormat format : {spfMono, spf4bit, spf8bit, spfDefault}) {
    TZKTImageListItem item(nullptr);
    item.SetWidth(4);
    item.SetHeight(3);
    item.SetMasked(true);
    item.SetPixelFormat(format);
    // Only the 8-bit case is compressed, so the masks go through both the plain and the packed
    // path.
    item.SetCompressed(format == spf8bit);
    std::unique_ptr<vcl::TBitmap> picture = FourColours(8, 3);
    if (format == spfMono) picture->Fill(vcl::RGBToPixel(vcl::clWhite));
    picture->ScanLine(0)[0] = vcl::RGBToPixel(vcl::clBlack);
    // The 8 x 3 picture makes two 4 x 3 images with white masked out, and the black pixel at (0,
    // 0) stays visible.
    item.AddMasked(picture.get(), vcl::clWhite);
    // A null picture adds a third image, so Count reads 3 after loading.
    item.Add(nullptr, nullptr);
    const auto back = Loaded<TZKTImageListItem>(Saved(item));
    ASSERT_EQ(back->Count(), 3);
    EXPECT_EQ(back->Width(), 4);
    EXPECT_EQ(back->Height(), 3);
    EXPECT_TRUE(back->Masked());
    EXPECT_EQ(back->PixelFormat(), format);
    vcl::TBitmap strip, back_strip, mask, back_mask;
    item.GetImageBitmap(&strip);
    back->GetImageBitmap(&back_strip);
    item.GetImageMaskBitmap(&mask);
    back->GetImageMaskBitmap(&back_mask);
    EXPECT_TRUE(SamePixels(strip, back_strip)) << format;
    EXPECT_TRUE(SamePixels(mask, back_mask)) << format;
  }
}

TEST(ListItemStream, RejectsCutAndImpossibleData) {
  struct Case {
    const char* name;
    Bytes bytes;
  };
  // Each case breaks off inside a field the flags promise: no flags at all, a description of 5
  // characters with one given, an ident with two of its four bytes, a count far past the end, and
  // a compressed payload that does not unpack.
  const Case cases[] = {
      {"no flags", {}},
      {"description cut", {0x02, 5, 'a'}},
      {"ident cut", {0x04, 1, 0}},
      {"count past the end", {0x08, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}},
      {"broken payload", {0x09, 6, 0, 0, 0, 2, 0, 0, 0, 0x40, 0x80}},
  };
  for (const Case& c : cases) {
    TZKTStringListItem item(nullptr);
    vcl::TMemoryStream stream(c.bytes);
    EXPECT_THROW(item.LoadFromStream(stream), vcl::EReadError) << c.name;
  }
  const Bytes huge_image = {0x08, 16, 0, 0, 0, 16, 0, 0, 0, 4, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0};
  TZKTImageListItem image(nullptr);
  vcl::TMemoryStream stream(huge_image);
  // An image header of impossible size throws, and the item stays without images.
  EXPECT_THROW(image.LoadFromStream(stream), vcl::EReadError);
  EXPECT_EQ(image.Count(), 0);
  // A count of 1 followed by 'x' is no bitmap file, and the bitmap item refuses it.
  const Bytes not_a_bitmap = {0x08, 1, 0, 0, 0, 'x'};
  TZKTBitmapListItem bitmap(nullptr);
  vcl::TMemoryStream bad(not_a_bitmap);
  EXPECT_THROW(bitmap.LoadFromStream(bad), vcl::EReadError);
}

TEST(GenericListItem, FilesKeepTheirNameAndTempFilesArePrivate) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  // The process id keeps the name apart from other runs.
  const std::filesystem::path file = dir / ("zkt_generic_" + std::to_string(getpid()) + ".dat");
  std::ofstream(file) << "hello";
  TZKTGenericListItem item(nullptr);
  item.LoadFromFile(vcl::Utf8ToString(file.string()));
  // FileName keeps only the last part of the path, not its folder.
  EXPECT_EQ(item.FileName(), vcl::Utf8ToString(file.filename().string()));
  EXPECT_EQ(item.Data()->Size(), 5);
  const vcl::String temp = item.SaveToTempFile();
  ASSERT_FALSE(temp.empty());
  const std::filesystem::path temp_path(vcl::StringToUtf8(temp));
  // The copy is named with a tmp prefix and is readable and writable only by its owner.
  EXPECT_EQ(temp_path.filename().string().substr(0, 3), "tmp");
  EXPECT_EQ(std::filesystem::status(temp_path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(std::filesystem::file_size(temp_path), 5u);
  std::filesystem::remove(temp_path);
  std::filesystem::remove(file);
  // Loading a file that no longer exists leaves the item empty without throwing.
  item.LoadFromFile(vcl::Utf8ToString(file.string()));
  EXPECT_TRUE(item.Empty());
}

}  // namespace
}  // namespace zkt
