/*
 * Exercises TIniFile, whose writes reach the disk at once, TMemIniFile, whose changes stay in
 * memory until UpdateFile, and WriteFileAtomically. Each test builds its files in a TempDir with
 * the byte-exact helpers below. It then checks the outcome through the read methods or the raw
 * bytes on disk. The atomic-write tests fork a writer and kill it, hold a temporary with flock,
 * and inject errors through SetSettingsWriteFault.
 */
#include "platform/os/ini_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/file.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/os/atomic_file.h"
#include "platform/os/tests/format_fixtures.h"
#include "platform/os/tests/temp_dir.h"

namespace vcl {
namespace {

// Reads the file as raw bytes, so encoding marks, NUL bytes and CR LF endings reach the
// comparisons unchanged.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes the text verbatim in binary mode, replacing any earlier content; the temporary stream is
// closed at the end of the statement.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The sample mixes the cases a reader must handle: a comment, a CR LF header, padded and repeated
// keys, quoted and half-quoted values, an empty value, a line without '=', a padded header, and a
// second section whose name differs only in case.
const char* const kSample =
    "; settings of the demo\n"
    "[Window]\r\n"
    "  Left = 10 \n"
    "left=99\n"
    "Title=\"  quoted  \"\n"
    "Single='x'\n"
    "Mixed=\"not closed'\n"
    "Empty=\n"
    "no equals sign\n"
    "\n"
    "[ Fonts ]\n"
    "Name=Sans\n"
    "[window]\n"
    "Top=5\n";

TEST(IniFile, ReadingFollowsTheProfileRules) {
  testing::TempDir dir;
  WriteFile(dir.File("a.ini"), kSample);
  TIniFile ini(Utf8ToString(dir.File("a.ini")));
  struct Case {
    const char16_t *section, *key, *expected;
  };
  const Case cases[] = {
      {u"Window", u"Left", u"10"},           // trimmed
      {u"WINDOW", u"LEFT", u"10"},           // case-insensitive, first match wins
      {u"Window", u"Title", u"  quoted  "},  // one pair of quotes removed, inside kept
      {u"Window", u"Single", u"x"},
      {u"Window", u"Mixed", u"\"not closed'"},
      {u"Window", u"Empty", u""},
      {u"Window", u"Top", u"default"},  // only the first section of a name is read
      {u"Fonts", u"Name", u"Sans"},     // the header name is trimmed
      {u"Nowhere", u"Name", u"default"},
      {u"Window", u"no equals sign", u"default"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ini.ReadString(c.section, c.key, u"default"), c.expected)
        << StringToUtf8(c.section) << "/" << StringToUtf8(c.key);
  }
  TStringList list;
  ini.ReadSections(list);
  // The later [window] is not listed again and the padded header is trimmed, so two names remain.
  EXPECT_EQ(list.CommaText(), u"Window,Fonts");
  ini.ReadSection(u"window", list);
  // Keys come only from the first Window section, and the line without '=' is not a key.
  EXPECT_EQ(list.CommaText(), u"Left,Title,Single,Mixed,Empty");
  ini.ReadSectionValues(u"Fonts", list);
  EXPECT_EQ(list.CommaText(), u"Name=Sans");
  EXPECT_TRUE(ini.SectionExists(u"fonts"));
  EXPECT_FALSE(ini.SectionExists(u"Font"));
  EXPECT_TRUE(ini.ValueExists(u"Window", u"empty"));
  EXPECT_FALSE(ini.ValueExists(u"Window", u"Right"));
}

TEST(IniFile, AMissingFileReadsEmptyAndIsCreatedByTheFirstWrite) {
  testing::TempDir dir;
  TIniFile ini(Utf8ToString(dir.File("new.ini")));
  EXPECT_EQ(ini.ReadString(u"S", u"K", u"none"), u"none");
  TStringList sections;
  ini.ReadSections(sections);
  EXPECT_EQ(sections.Count(), 0);
  ini.WriteString(u"S", u"K", u"v");
  // The first write to a file that did not exist creates it with LF line endings.
  EXPECT_EQ(ReadFile(dir.File("new.ini")), "[S]\nK=v\n");
}

TEST(IniFile, WritingKeepsTheRestOfTheFile) {
  testing::TempDir dir;
  WriteFile(dir.File("a.ini"), "; note\n[A]\nx=1\n\n[B]\ny=2\n");
  TIniFile ini(Utf8ToString(dir.File("a.ini")));
  ini.WriteString(u"a", u"X", u"10");  // replaced in place, first spelling of the section kept
  ini.WriteString(u"A", u"z", u"3");   // added after the section's last key
  ini.WriteString(u"C", u"w", u"4");   // new section at the end
  // The key takes the new spelling X while the header keeps [A]; the new key goes before the blank
  // line that ends the section, and the new section is set off by a blank line.
  EXPECT_EQ(ReadFile(dir.File("a.ini")), "; note\n[A]\nX=10\nz=3\n\n[B]\ny=2\n\n[C]\nw=4\n");
  ini.DeleteKey(u"b", u"Y");
  ini.EraseSection(u"A");
  // Erasing A removes its header, its keys and the blank line after them, while the comment above
  // and the emptied [B] stay.
  EXPECT_EQ(ReadFile(dir.File("a.ini")), "; note\n[B]\n\n[C]\nw=4\n");
}

TEST(IniFile, RefusesWhatCannotBeStored) {
  testing::TempDir dir;
  TIniFile ini(Utf8ToString(dir.File("a.ini")));
  // Each of these writes throws: a line break in the value, '=' in the key, ']' or CR LF in the
  // section name, or an empty key.
  EXPECT_THROW(ini.WriteString(u"S", u"K", u"two\nlines"), EIniFileException);
  EXPECT_THROW(ini.WriteString(u"S", u"a=b", u"v"), EIniFileException);
  EXPECT_THROW(ini.WriteString(u"S]x", u"K", u"v"), EIniFileException);
  EXPECT_THROW(ini.WriteString(u"S", u"", u"v"), EIniFileException);
  EXPECT_THROW(ini.WriteString(u"S\r\n[T", u"K", u"v"), EIniFileException);
  // The refusals come before anything is written, so the file is never created.
  EXPECT_FALSE(std::filesystem::exists(dir.File("a.ini")));
}

TEST(IniFile, TypedValues) {
  testing::TempDir dir;
  WriteFile(dir.File("t.ini"),
            "[T]\nhex=$1F\nhex2=0x10\nneg=-42\nbad=12abc\nall=$FFFFFFFF\nbig=99999999999\n"
            "yes=1\nno=0\nfloat=2.5\nfloatBad=2,5\n");
  // A comma locale must not change how numbers are stored.
  ScopedFormatSettings german(testing::GermanStyleSettings());
  TIniFile ini(Utf8ToString(dir.File("t.ini")));
  // Integers accept $ and 0x hex; text with trailing letters, or a value beyond the int range,
  // gives the default, while $FFFFFFFF wraps to -1 as a 32-bit pattern.
  EXPECT_EQ(ini.ReadInteger(u"T", u"hex", 0), 31);
  EXPECT_EQ(ini.ReadInteger(u"T", u"hex2", 0), 16);
  EXPECT_EQ(ini.ReadInteger(u"T", u"neg", 0), -42);
  EXPECT_EQ(ini.ReadInteger(u"T", u"bad", 7), 7);
  EXPECT_EQ(ini.ReadInteger(u"T", u"all", 0), -1);
  EXPECT_EQ(ini.ReadInteger(u"T", u"big", 7), 7);
  // Booleans are stored as 1 and 0, and a missing key gives the default.
  EXPECT_TRUE(ini.ReadBool(u"T", u"yes", false));
  EXPECT_FALSE(ini.ReadBool(u"T", u"no", true));
  EXPECT_TRUE(ini.ReadBool(u"T", u"missing", true));
  // Floats are read with a point whatever the locale, so '2,5' falls back to the default even
  // under comma settings.
  EXPECT_EQ(ini.ReadFloat(u"T", u"float", 0), 2.5);
  EXPECT_EQ(ini.ReadFloat(u"T", u"floatBad", 1), 1);
  ini.WriteFloat(u"T", u"pi", 3.25);
  ini.WriteInteger(u"T", u"n", -5);
  ini.WriteBool(u"T", u"b", true);
  // Written floats also use the point, and true is written as 1.
  EXPECT_EQ(ini.ReadString(u"T", u"pi", u""), u"3.25");
  EXPECT_EQ(ini.ReadString(u"T", u"b", u""), u"1");
  const TDateTime when = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0);
  ini.WriteDateTime(u"T", u"when", when);
  // Date-times, unlike numbers, follow the locale: its day-first short date with '.' as separator,
  // then its long time. They read back to the same value.
  EXPECT_EQ(ini.ReadString(u"T", u"when", u""), u"05.03.2024 14:07:09");
  EXPECT_EQ(ini.ReadDateTime(u"T", u"when", 0), when);
  // A value that is not a date, here the hex '$1F', gives the default.
  EXPECT_EQ(ini.ReadDate(u"T", u"hex", 9), 9);
}

TEST(IniFile, KeepsAMarkedEncodingAndThePermissions) {
  testing::TempDir dir;
  const std::string path = dir.File("u16.ini");
  // A UTF-16 little-endian file with its FF FE mark, in which each character is followed by a zero
  // byte.
  WriteFile(path, std::string("\xFF\xFE[\0S\0]\0\n\0k\0=\0\xE4\0\n\0", 18));
  // A narrow mode, so the check below shows that a rewrite keeps the file's permissions.
  chmod(path.c_str(), 0600);
  TIniFile ini(Utf8ToString(path));
  EXPECT_EQ(ini.ReadString(u"S", u"k", u""), u"ä");
  ini.WriteString(u"S", u"k", u"ö");
  // The rewritten file keeps the mark and the two-byte encoding.
  EXPECT_EQ(ReadFile(path), std::string("\xFF\xFE[\0S\0]\0\n\0k\0=\0\xF6\0\n\0", 18));
  struct stat info {};
  stat(path.c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(IniFile, SomethingOtherThanAFileIsRefusedWithoutWaiting) {
  testing::TempDir dir;
  // A FIFO opened for reading would block until a writer appeared; the test finishes only because
  // the read is refused with EFOpenError first.
  ASSERT_EQ(mkfifo(dir.File("pipe.ini").c_str(), 0600), 0);
  TIniFile pipe(Utf8ToString(dir.File("pipe.ini")));
  EXPECT_THROW(pipe.ReadString(u"S", u"K", u""), EFOpenError);
  TIniFile folder(Utf8ToString(dir.Path()));
  EXPECT_THROW(folder.ReadString(u"S", u"K", u""), EFOpenError);
}

// A file in the wrong encoding (UTF-16 without its mark) is read as what it is; binary data
// is no settings file: it reads as empty, said once, and the next write keeps it beside.
TEST(IniFile, BinaryDataIsToldOnceAndKeptAsideAndUnmarkedUtf16IsRead) {
  testing::TempDir dir;
  const std::string wide = dir.File("wide.ini");
  std::string utf16;
  // Appending a zero after each byte turns the ASCII text into UTF-16 little-endian with no mark;
  // the literal's terminating NUL is not part of the std::string.
  for (const char c : std::string("[S]\r\nA=1\r\n")) utf16 += std::string{c, '\0'};
  WriteFile(wide, utf16);
  EXPECT_EQ(TIniFile(Utf8ToString(wide)).ReadString(u"S", u"A", u""), u"1");

  const std::string noise = dir.File("noise.ini");
  std::string bytes = "[S]\nA=1\n";
  // Sixty-four bytes from a fixed formula follow a valid header, so the file as a whole is taken
  // as binary.
  for (int i = 0; i < 64; ++i) bytes += static_cast<char>((i * 37) & 0xFF);
  WriteFile(noise, bytes);
  ::testing::internal::CaptureStderr();
  TIniFile ini(Utf8ToString(noise));
  // The readable head is not used: the whole file counts as empty and the default comes back.
  EXPECT_EQ(ini.ReadString(u"S", u"A", u"designed"), u"designed");
  EXPECT_EQ(TMemIniFile(Utf8ToString(noise)).ReadString(u"S", u"A", u"designed"), u"designed");
  const std::string told = ::testing::internal::GetCapturedStderr();
  // Two objects read the same binary file but stderr gets one line, so the notice is not repeated.
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
  ::testing::internal::CaptureStderr();
  // The first write moves the old bytes unchanged to a '.damaged' file beside it and starts the
  // settings file afresh with only the new key.
  ini.WriteString(u"S", u"B", u"2");
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadFile(noise + ".damaged"), bytes);
  EXPECT_EQ(ReadFile(noise), "[S]\nB=2\n");
}

TEST(MemIniFile, ChangesStayInMemoryUntilUpdateFile) {
  testing::TempDir dir;
  const std::string path = dir.File("m.ini");
  WriteFile(path, kSample);
  TMemIniFile ini(Utf8ToString(path));
  EXPECT_EQ(ini.ReadString(u"window", u"left", u""), u"10");
  ini.WriteString(u"New", u"k", u"v");
  // The write to [New] is only in memory, and the file on disk still holds the sample byte for
  // byte.
  EXPECT_EQ(ReadFile(path), kSample);
  ini.UpdateFile();
  TMemIniFile again(Utf8ToString(path));
  EXPECT_EQ(again.ReadString(u"New", u"k", u""), u"v");

  TStringList lines;
  lines.SetText(u"[X]\na=1\n");
  // SetStrings replaces all lines, so the sample's sections are gone.
  ini.SetStrings(lines);
  EXPECT_FALSE(ini.SectionExists(u"Window"));
  EXPECT_EQ(ini.ReadInteger(u"X", u"a", 0), 1);
  ini.GetStrings(lines);
  EXPECT_EQ(lines.CommaText(), u"[X],a=1");
  // Renaming with true to a path that has no file leaves the object empty, so [X] disappears.
  ini.Rename(Utf8ToString(dir.File("other.ini")), true);
  EXPECT_FALSE(ini.SectionExists(u"X"));
}

TEST(MemIniFile, ReadsSeeEveryChangeThatMovesLines) {
  testing::TempDir dir;
  TMemIniFile ini(Utf8ToString(dir.File("m.ini")));
  TStringList lines;
  lines.SetText(u"[A]\nx=1\n[B]\ny=2\n[a]\nx=9\n");
  ini.SetStrings(lines);
  // Each read after a change must find [B] at its new place; a position kept from before the
  // insert would be one line off.
  EXPECT_EQ(ini.ReadString(u"B", u"y", u""), u"2");
  ini.WriteString(u"A", u"z", u"3");  // moves B down a line
  EXPECT_EQ(ini.ReadString(u"B", u"y", u""), u"2");
  EXPECT_EQ(ini.ReadString(u"a", u"Z", u""), u"3");
  ini.DeleteKey(u"A", u"x");  // the later section of the same name is still not read
  EXPECT_EQ(ini.ReadString(u"A", u"x", u"gone"), u"gone");
  EXPECT_EQ(ini.ReadString(u"B", u"y", u""), u"2");
  ini.EraseSection(u"A");
  EXPECT_EQ(ini.ReadString(u"B", u"y", u""), u"2");
  EXPECT_EQ(ini.ReadString(u"A", u"z", u"gone"), u"gone");
}

TEST(MemIniFile, DeletingAKeyDefinedTwiceLeavesNoneOfItsLines) {
  testing::TempDir dir;
  TMemIniFile ini(Utf8ToString(dir.File("m.ini")));
  TStringList lines;
  // x and X name the same key, so DeleteKey must remove both lines; if only the first went, the
  // read would return 3.
  lines.SetText(u"[A]\nx=1\ny=2\nX=3\n");
  ini.SetStrings(lines);
  ini.DeleteKey(u"A", u"x");
  EXPECT_EQ(ini.ReadString(u"A", u"x", u"gone"), u"gone");
  EXPECT_EQ(ini.ReadString(u"A", u"y", u""), u"2");
}

// Each version of the file is a block of one repeated digit and a closing key naming it, so a
// torn file shows as a mix of digits or a missing close.
std::string Version(int n) {
  // 300000 digits make each write long enough to be caught part way, and n % 10 keeps every
  // version the same size.
  return "[S]\nBody=" + std::string(300000, static_cast<char>('0' + n % 10)) +
         "\nEnd=" + std::to_string(n % 10) + "\n";
}

TEST(AtomicWrite, AKilledWriterLeavesTheOldOrTheNewFile) {
  testing::TempDir dir;
  const std::string path = dir.File("torn.ini");
  const std::string first = Version(0);
  WriteFileAtomically(path,
                      std::span(reinterpret_cast<const uint8_t*>(first.data()), first.size()));
  for (int round = 0; round < 6; ++round) {
    // The child writes ever newer versions until it is killed and never returns to the test.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int n = 1;; ++n) {
        const std::string text = Version(n);
        WriteFileAtomically(path,
                            std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
      }
    }
    // The kill comes at a different point each round: 20 ms plus 7 ms per round.
    usleep(20000 + round * 7000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const std::string text = ReadFile(path);
    // Every version has the same size, so a different size means a torn file.
    ASSERT_EQ(text.size(), first.size()) << "round " << round << ": the file is torn";
    // Index 9 is the first body digit, just past the nine characters of '[S]\nBody='; the whole
    // text must equal the version that digit names.
    const bool whole = text == Version(text[9] - '0');
    EXPECT_TRUE(whole) << "round " << round << ": the file is torn";
    // The unnamed temporary went with the writer; one caught in the moment between naming and
    // renaming it is cleared by the next write.
    WriteFileAtomically(path,
                        std::span(reinterpret_cast<const uint8_t*>(first.data()), first.size()));
    // After the rewrite only torn.ini remains, so no temporary of the killed writer was left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1)
        << "round " << round;
  }
}

// A temporary left by a writer that was killed is removed by the next write of the same file;
// one a living writer holds, and files of other names, stay.
TEST(AtomicWrite, TheNextWriteRemovesOnlyTheTemporariesNoWriterHolds) {
  testing::TempDir dir;
  const std::string path = dir.File("kept.ini");
  // Names made of the path, a dot and six characters are temporaries of this file; '.toolong1' has
  // eight characters and is not one.
  WriteFile(path + ".Ab3xZ9", "left by a killed writer");
  WriteFile(path + ".held01", "a living writer's");
  WriteFile(dir.File("other.ini.Ab3xZ9"), "another file's");
  WriteFile(path + ".toolong1", "not a temporary");
  const int held = open((path + ".held01").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  // An exclusive flock marks this temporary as held by a living writer, so the write must leave
  // it; close releases the lock afterwards.
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  const std::string text = "[S]\nA=1\n";
  WriteFileAtomically(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  close(held);
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"kept.ini", "kept.ini.held01", "other.ini.Ab3xZ9",
                                          "kept.ini.toolong1"}));
  EXPECT_EQ(ReadFile(path), text);
}

// Steps that fail (a full disk while writing, an I/O error at the flush) raise and leave the
// old file and nothing else.
TEST(AtomicWrite, AFailingStepLeavesTheOldFileAlone) {
  // These are static so the capture-free lambda can read them; the hook returns the error for the
  // named step and 0 for every other step.
  static const char* failing = "";
  static int error = 0;
  SetSettingsWriteFault([](const char* step) { return std::string(step) == failing ? error : 0; });
  // The write step fails with ENOSPC, and the flush to disk fails with EIO.
  for (const auto& [step, code] : {std::pair{"write", ENOSPC}, std::pair{"sync", EIO}}) {
    testing::TempDir dir;
    const std::string path = dir.File("s.ini");
    WriteFile(path, "old");
    failing = step;
    error = code;
    const std::string text = "new";
    EXPECT_THROW(WriteFileAtomically(
                     path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())),
                 EWriteError)
        << step;
    EXPECT_EQ(ReadFile(path), "old") << step;
    // One entry left means the temporary was removed as well.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << step;
  }
  // The hook is cleared so that later writes are not failed.
  SetSettingsWriteFault(nullptr);
}

}  // namespace
}  // namespace vcl
