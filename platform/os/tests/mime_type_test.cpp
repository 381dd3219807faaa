// A file's MIME type follows its database as the database changes: the patterns are kept
// between calls, and read again once the globs2 file is changed, replaced or removed.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/os/mime_globs.h"
#include "platform/os/mime_type.h"
#include "platform/os/tests/temp_dir.h"

namespace vcl {
namespace {

class MimeTypeTest : public ::testing::Test {
 protected:
  std::string Mime() const { return dir_.File("mime"); }
  std::string Globs() const { return Mime() + "/globs2"; }
  std::string TypeOfNotes() const { return FileMimeType(dir_.File("notes.abc"), Mime()); }
  // Writes the database and dates it `age` seconds ago, so that a rewrite of the same size
  // within the clock's step still differs in its time.
  void WriteGlobs(const std::string& text, int age) {
    std::ofstream(Globs()) << text;
    std::filesystem::last_write_time(
        Globs(), std::filesystem::file_time_type::clock::now() - std::chrono::seconds(age));
  }

  testing::TempDir dir_;
};

TEST_F(MimeTypeTest, AChangedDatabaseIsReadAgain) {
  std::filesystem::create_directories(Mime());
  WriteGlobs("50:text/x-one:*.abc\n", 20);
  EXPECT_EQ(TypeOfNotes(), "text/x-one");
  // Same size, other time.
  WriteGlobs("50:text/x-two:*.abc\n", 10);
  EXPECT_EQ(TypeOfNotes(), "text/x-two");
  // Same time, other size.
  WriteGlobs("50:text/x-three:*.abc\n", 10);
  EXPECT_EQ(TypeOfNotes(), "text/x-three");
  // Replaced by another file of the same size and time.
  std::ofstream(Mime() + "/new") << "50:text/x-forty:*.abc\n";
  std::filesystem::last_write_time(Mime() + "/new", std::filesystem::last_write_time(Globs()));
  std::filesystem::rename(Mime() + "/new", Globs());
  EXPECT_EQ(TypeOfNotes(), "text/x-forty");
  std::filesystem::remove(Globs());
  EXPECT_EQ(TypeOfNotes(), "application/octet-stream");
  WriteGlobs("50:text/x-one:*.abc\n", 20);
  EXPECT_EQ(TypeOfNotes(), "text/x-one");
}

TEST_F(MimeTypeTest, ThreadsReadingWhileTheDatabaseChangesSeeOneVersionOrTheOther) {
  std::filesystem::create_directories(Mime());
  WriteGlobs("50:text/x-one:*.abc\n", 20);
  std::atomic<bool> stop = false;
  std::atomic<int> wrong = 0;
  std::vector<std::thread> readers;
  for (int i = 0; i < 3; ++i)
    readers.emplace_back([&] {
      while (!stop) {
        const std::string type = TypeOfNotes();
        if (type != "text/x-one" && type != "text/x-twos" && type != "application/octet-stream")
          ++wrong;
      }
    });
  for (int i = 0; i < 50; ++i)
    WriteGlobs(i % 2 ? "50:text/x-one:*.abc\n" : "50:text/x-twos:*.abc\n", i);
  stop = true;
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(wrong, 0);
}

TEST(MimeGlobsTest, OddLinesAreLeftOutAndTheBestPatternWins) {
  const TMimeGlobs globs(
      "# comment\n"
      "no colons\n"
      "50:only-one-colon\n"
      "\n"
      "50:text/x-short:*.gz\n"
      "50:text/x-long:*.tar.gz\n"
      "50:text/x-later:*.TAR.GZ\n"
      "80:text/x-heavy:core\n"
      "60:text/x-case:Core:cs\n"
      "-5:text/x-negative:*.neg\n"
      "40:text/x-bracket:[ab]*.x\n" +
      std::string(5000, 'x') + ":text/x-long-line:*.y\n");
  struct Case {
    const char* name;
    const char* type;
  };
  const Case cases[] = {{"a.gz", "text/x-short"},
                        {"A.TAR.GZ", "text/x-long"},
                        {"core", "text/x-heavy"},
                        {"CORE", "text/x-heavy"},
                        {"b1.x", "text/x-bracket"},
                        {"c1.x", ""},
                        {"f.neg", ""},
                        {"f.y", ""},
                        {"only-one-colon", ""},
                        {"gz", ""}};
  for (const Case& c : cases) EXPECT_EQ(globs.TypeOf(c.name), c.type) << c.name;
}

}  // namespace
}  // namespace vcl
