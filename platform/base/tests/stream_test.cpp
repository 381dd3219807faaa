/*
 * Tests the stream classes: memory streams for reads, writes and seeks past the end, CopyFrom,
 * string streams in a given encoding, and file streams opened in each mode. Each TempDir test gets
 * its own temporary directory. Read and Write return the count actually moved, while ReadBuffer
 * and WriteBuffer raise when they fall short.
 */
#include "platform/base/stream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/exceptions.h"

namespace vcl {
namespace {

std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

// The directory name joins the process id and the test name, so parallel runs and separate tests
// don't collide; TearDown removes it with its contents.
class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zkt_stream_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  String PathOf(const char* name) const { return Utf8ToString((dir_ / name).string()); }

  std::filesystem::path dir_;
};

TEST(MemoryStream, ShortReadReturnsWhatIsThereButReadBufferRaises) {
  TMemoryStream stream(Bytes("abcde"));
  char buffer[8] = {};
  EXPECT_EQ(stream.Read(buffer, 8), 5);
  // Read returns only what is left: 5 bytes, then 0 at the end.
  EXPECT_EQ(stream.Read(buffer, 8), 0);
  stream.SetPosition(3);
  // From position 3 only 2 bytes remain, so asking for 3 raises.
  EXPECT_THROW(stream.ReadBuffer(buffer, 3), EReadError);
  stream.SetPosition(3);
  stream.ReadBuffer(buffer, 2);
  EXPECT_EQ(std::string(buffer, 2), "de");
}

TEST(MemoryStream, WritingPastTheEndFillsTheGapWithZeros) {
  TMemoryStream stream;
  // Writing after a seek past the end zero-fills the gap, giving size 5.
  stream.Seek(3, soBeginning);
  stream.WriteBuffer("xy", 2);
  EXPECT_EQ(stream.Size(), 5);
  EXPECT_EQ(std::vector<uint8_t>(stream.Memory(), stream.Memory() + 5),
            (std::vector<uint8_t>{0, 0, 0, 'x', 'y'}));
  EXPECT_EQ(stream.Seek(-1, soEnd), 4);
  EXPECT_EQ(stream.Seek(-2, soCurrent), 2);
  // Seek returns the new position: 4 - 2 = 2, and a further -3 would give -1, which raises.
  EXPECT_THROW(stream.Seek(-3, soCurrent), EStreamError);
  stream.SetSize(1);
  // Shrinking the stream moves the position back to the new end.
  EXPECT_EQ(stream.Position(), 1);
}

TEST(Stream, CopyFromWholeSourceOrCountFromItsPosition) {
  TMemoryStream source(Bytes("0123456789"));
  source.SetPosition(7);
  TBytesStream whole;
  // A count of 0 copies the whole source from its start, whatever its position was, and returns
  // 10.
  EXPECT_EQ(whole.CopyFrom(source, 0), 10);
  EXPECT_EQ(whole.Bytes(), Bytes("0123456789"));

  source.SetPosition(2);
  TBytesStream part;
  part.CopyFrom(source, 3);
  EXPECT_EQ(part.Bytes(), Bytes("234"));
  // After copying 3 bytes from position 2 the source stands at 5; 6 more would need 11 of its 10
  // bytes.
  EXPECT_THROW(part.CopyFrom(source, 6), EReadError);
}

TEST(StringStream, HoldsTextInItsEncoding) {
  // With no encoding given, the text is held as UTF-8.
  TStringStream utf8(u"Gr\u00FC\u00DFe");
  EXPECT_EQ(utf8.Bytes(), Bytes("Gr\xC3\xBC\xC3\x9F"
                                "e"));
  TStringStream ansi(u"\u20AC!", TEncoding::ANSI());
  // In the ANSI encoding each of these characters takes one byte, as the expected bytes show.
  EXPECT_EQ(ansi.Bytes(), Bytes("\x80!"));
  ansi.Seek(0, soEnd);
  ansi.WriteString(u"\u00E9");
  // The write lands at the end in the same encoding, and DataString decodes all of it back.
  EXPECT_EQ(ansi.DataString(), u"\u20AC!\u00E9");
}

TEST_F(TempDir, FileStreamCreatesOpensAndReportsMissingFiles) {
  const String path = PathOf("data.bin");
  EXPECT_THROW(TFileStream(path, fmOpenRead), EFOpenError);
  // A missing directory fails with a create error, not an open error.
  EXPECT_THROW(TFileStream(PathOf("no/such/dir.bin"), fmCreate), EFCreateError);
  {
    TFileStream file(path, fmCreate);
    file.WriteBuffer("hello world", 11);
    EXPECT_EQ(file.Size(), 11);
  }
  {
    TFileStream file(path, fmOpenReadWrite);
    file.Seek(6, soBeginning);
    file.WriteBuffer("WORLD", 5);
    // Truncating to 8 keeps "hello WO", the overwrite cut short.
    file.SetSize(8);
  }
  TFileStream file(path, fmOpenRead | fmShareDenyNone);
  char buffer[16] = {};
  // Only 8 bytes exist, so asking for 9 raises.
  EXPECT_THROW(file.ReadBuffer(buffer, 9), EReadError);
  file.SetPosition(0);
  file.ReadBuffer(buffer, 8);
  EXPECT_EQ(std::string(buffer, 8), "hello WO");
  EXPECT_EQ(file.Write("x", 1), 0) << "a file opened for reading takes no writes";
  EXPECT_THROW(file.WriteBuffer("x", 1), EWriteError);
}

TEST_F(TempDir, MemoryStreamSavesAndLoadsFiles) {
  TMemoryStream out(Bytes("payload"));
  out.SaveToFile(PathOf("m.bin"));
  TMemoryStream in;
  in.LoadFromFile(PathOf("m.bin"));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(in.Memory()), 7), "payload");
  EXPECT_THROW(in.LoadFromFile(PathOf("missing.bin")), EFOpenError);
}

}  // namespace
}  // namespace vcl
