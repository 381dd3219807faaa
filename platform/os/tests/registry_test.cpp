/*
 * Tests TRegistry, which keeps keys and typed values in files under a folder given to its
 * constructor; here that folder is inside a fresh temp folder for each test. Key paths use
 * backslashes, are relative to the open key unless they start with one, and match without regard
 * to case. The cases cover round trips of each value type, deleting subtrees, names that would
 * reach outside the folder, damaged files, several processes writing at once, and the two
 * ini-style adapters over the same store.
 */
#include "platform/os/registry.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/os/tests/temp_dir.h"

namespace vcl {
namespace {

class RegistryTest : public ::testing::Test {
 protected:
  // Most tests pass this path without creating the folder first.
  std::string Store() const { return dir_.File("registry"); }
  testing::TempDir dir_;
};

TEST_F(RegistryTest, ValuesRoundTripThroughTheFiles) {
  {
    TRegistry reg(KEY_ALL_ACCESS, Store());
    ASSERT_TRUE(reg.OpenKey(u"Software\\ZKT\\Demo", true));
    reg.WriteString(u"Title", u"Grüße\tand\nlines %41");
    reg.WriteExpandString(u"Path", u"%HOME%/x");
    reg.WriteInteger(u"Count", -7);
    reg.WriteBool(u"Flag", true);
    reg.WriteFloat(u"Ratio", 0.1);
    const uint8_t blob[] = {0, 1, 0xFE, 0xFF};
    reg.WriteBinaryData(u"Blob", blob, sizeof blob);
    reg.WriteString(u"", u"default value");
  }
  TRegistry reg(KEY_READ, Store());
  // The path differs in case from the writer's, and the key must still be found.
  ASSERT_TRUE(reg.OpenKeyReadOnly(u"software\\zkt\\DEMO"));
  EXPECT_EQ(reg.ReadString(u"title"), u"Grüße\tand\nlines %41");
  EXPECT_EQ(reg.ReadString(u"Path"), u"%HOME%/x");
  EXPECT_EQ(reg.GetDataType(u"Path"), rdExpandString);
  EXPECT_EQ(reg.ReadInteger(u"COUNT"), -7);
  EXPECT_TRUE(reg.ReadBool(u"Flag"));
  // Exact equality: 0.1 must come back as the same double.
  EXPECT_EQ(reg.ReadFloat(u"Ratio"), 0.1);
  uint8_t back[8] = {};
  // The buffer holds 8 bytes but only 4 were written, so 4 is returned and the rest of back stays
  // zero.
  EXPECT_EQ(reg.ReadBinaryData(u"Blob", back, sizeof back), 4);
  EXPECT_EQ((std::vector<uint8_t>(back, back + 4)), (std::vector<uint8_t>{0, 1, 0xFE, 0xFF}));
  EXPECT_EQ(reg.ReadString(u""), u"default value");
  EXPECT_EQ(reg.GetDataSize(u"Count"), 4);
  // A missing value gives size -1 and an empty string, but ReadInteger throws; reading a string
  // value as an integer throws too.
  EXPECT_EQ(reg.GetDataSize(u"Missing"), -1);
  EXPECT_EQ(reg.ReadString(u"Missing"), u"");
  EXPECT_THROW(reg.ReadInteger(u"Missing"), ERegistryException);
  EXPECT_THROW(reg.ReadInteger(u"Title"), ERegistryException);
  EXPECT_THROW(reg.WriteString(u"Title", u"x"), ERegistryException);  // opened read-only
  TStringList names;
  reg.GetValueNames(names);
  names.Sort();
  // The value with the empty name sorts first, which gives the leading comma.
  EXPECT_EQ(names.CommaText(), u",Blob,Count,Flag,Path,Ratio,Title");
}

TEST_F(RegistryTest, KeysFormATreeThatDeletesWithItsSubtree) {
  TRegistry reg(KEY_ALL_ACCESS, Store());
  EXPECT_TRUE(reg.CreateKey(u"A\\B\\C"));
  // The same path in another case already exists, so CreateKey reports false.
  EXPECT_FALSE(reg.CreateKey(u"a\\b\\c"));
  EXPECT_TRUE(reg.CreateKey(u"A\\D"));
  EXPECT_TRUE(reg.CreateKey(u"AB"));
  ASSERT_TRUE(reg.OpenKey(u"\\a", false));
  TStringList names;
  reg.GetKeyNames(names);
  // Only the direct children of A are listed; AB is a sibling, not a child.
  EXPECT_EQ(names.CommaText(), u"B,D");
  EXPECT_TRUE(reg.KeyExists(u"B\\C"));  // relative to the open key
  EXPECT_TRUE(reg.KeyExists(u"\\AB"));  // from the root
  EXPECT_TRUE(reg.HasSubKeys());
  EXPECT_FALSE(reg.OpenKey(u"Nowhere", false));
  EXPECT_TRUE(reg.DeleteKey(u"\\A\\B"));
  EXPECT_FALSE(reg.KeyExists(u"\\A\\B\\C"));
  EXPECT_TRUE(reg.KeyExists(u"\\A\\D"));
  EXPECT_TRUE(reg.KeyExists(u"\\AB"));
  EXPECT_TRUE(reg.DeleteKey(u"\\A"));
  EXPECT_FALSE(reg.HasCurrentKey());  // the open key went with it
  EXPECT_FALSE(reg.KeyExists(u"\\A\\D"));
  // Deleting a key that is already gone returns false.
  EXPECT_FALSE(reg.DeleteKey(u"\\A"));
}

TEST_F(RegistryTest, RefusesNamesThatWouldLeaveTheStore) {
  TRegistry reg(KEY_ALL_ACCESS, Store());
  // Each name climbs out of the store, is a bare dot, holds a slash, or holds a control character;
  // the length 5 keeps the NUL inside the string.
  const String names[] = {u"..\\..\\etc", u"A\\..\\B",         u".", u"a/b", u"../x",
                          u"bad\nname",   String(u"nul\0x", 5)};
  for (const String& name : names) {
    EXPECT_THROW(reg.OpenKey(name, true), ERegistryException) << StringToUtf8(name);
  }
  EXPECT_THROW(reg.OpenKey(String(300, u'k'), true), ERegistryException);
  ASSERT_TRUE(reg.OpenKey(u"Ok", true));
  EXPECT_THROW(reg.WriteString(u"line\nbreak", u"x"), ERegistryException);
  EXPECT_THROW(reg.SetRootKey(HKEY_DYN_DATA), ERegistryException);
  EXPECT_THROW(reg.SetRootKey(0x12345678), ERegistryException);
  // A valid root key switches the store; its files must stay beside those of HKEY_CURRENT_USER.
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  EXPECT_TRUE(reg.OpenKey(u"Machine", true));
  // Walks every entry made so far. Each must sit directly in the temp folder or in the store, and
  // each regular file's name must start with a root key name and a dot.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_.Path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(entry.path().parent_path() == dir_.Path() || entry.path().parent_path() == Store())
        << entry.path();
    if (entry.is_regular_file()) {
      EXPECT_TRUE(name.starts_with("HKEY_CURRENT_USER.") || name.starts_with("HKEY_LOCAL_MACHINE."))
          << name;
    }
  }
}

TEST_F(RegistryTest, ACorruptFileIsNotTrustedToldOnceAndKeptAside) {
  std::filesystem::create_directories(Store());
  // Each text damages the file in its own way, and every one must read as empty.
  for (const char* text :
       {"garbage\n", "ZKT-REGISTRY 1\nV\tx\tS\ty\n", "ZKT-REGISTRY 1\nK\ta\nV\tx\tI\t99999999999\n",
        "ZKT-REGISTRY 1\nK\ta\nV\tx\tB\t0g\n", "ZKT-REGISTRY 1\nK\t..\n",
        "ZKT-REGISTRY 1\nK\ta%4\n"}) {
    // Nothing in a damaged file is trusted: it reads as empty, which is said once for the
    // file; a change keeps the damaged file beside before it writes a sound one.
    const std::string file = Store() + "/HKEY_CURRENT_USER.reg";
    // Clears the copy left by the previous text so that the check below sees this one.
    std::filesystem::remove(file + ".damaged");
    std::ofstream(file, std::ios::binary) << text;
    TRegistry reg(KEY_ALL_ACCESS, Store());
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(reg.KeyExists(u"a")) << text;
    EXPECT_FALSE(reg.KeyExists(u"b")) << text;
    const std::string told = ::testing::internal::GetCapturedStderr();
    // The two lookups on the damaged file may print at most one line.
    EXPECT_LE(std::count(told.begin(), told.end(), '\n'), 1) << text;
    ::testing::internal::CaptureStderr();
    // The first write moves the damaged file aside to .damaged and then writes a sound file.
    EXPECT_TRUE(reg.OpenKey(u"fresh", true)) << text;
    ::testing::internal::GetCapturedStderr();
    std::ifstream kept(file + ".damaged", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), text);
    EXPECT_TRUE(reg.KeyExists(u"\\fresh")) << text;
  }
}

TEST_F(RegistryTest, ProcessesWritingAtOnceLoseNothing) {
  // Four child processes each write fifteen values into one key, so 60 names must be there
  // afterwards.
  constexpr int kWriters = 4, kValues = 15;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      TRegistry reg(KEY_ALL_ACCESS, Store());
      reg.OpenKey(u"Shared", true);
      for (int i = 0; i < kValues; ++i)
        reg.WriteInteger(u"w" + IntToStr(w) + u"_" + IntToStr(i), i);
      // _exit leaves the child without running the exit handlers it inherited from the parent.
      _exit(0);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  TRegistry reg(KEY_READ, Store());
  ASSERT_TRUE(reg.OpenKeyReadOnly(u"Shared"));
  TStringList names;
  reg.GetValueNames(names);
  EXPECT_EQ(names.Count(), kWriters * kValues);
}

TEST_F(RegistryTest, IniAdaptersMapSectionsToSubkeys) {
  {
    // Each section becomes a subkey of the root path given here.
    TRegistryIniFile ini(u"Software\\ZKT", KEY_ALL_ACCESS, Store());
    ini.WriteString(u"Window", u"Caption", u"Main");
    ini.WriteInteger(u"Window", u"Left", 12);
    ini.WriteBool(u"Window", u"Visible", true);
    ini.WriteString(u"Fonts", u"Name", u"Sans");
  }
  TRegistry reg(KEY_READ, Store());
  ASSERT_TRUE(reg.OpenKeyReadOnly(u"Software\\ZKT\\Window"));
  // TRegistryIniFile stores integers as integer values.
  EXPECT_EQ(reg.GetDataType(u"Left"), rdInteger);

  TRegistryIniFile ini(u"Software\\ZKT", KEY_ALL_ACCESS, Store());
  EXPECT_EQ(ini.ReadInteger(u"window", u"left", 0), 12);
  // Reading an integer as a string gives its decimal text.
  EXPECT_EQ(ini.ReadString(u"Window", u"Left", u""), u"12");
  EXPECT_TRUE(ini.ReadBool(u"Window", u"Visible", false));
  EXPECT_EQ(ini.ReadString(u"Window", u"Missing", u"dflt"), u"dflt");
  EXPECT_EQ(ini.ReadString(u"NoSection", u"x", u"dflt"), u"dflt");
  TStringList list;
  ini.ReadSections(list);
  list.Sort();
  EXPECT_EQ(list.CommaText(), u"Fonts,Window");
  ini.ReadSectionValues(u"Fonts", list);
  EXPECT_EQ(list.CommaText(), u"Name=Sans");
  EXPECT_TRUE(ini.ValueExists(u"Fonts", u"name"));
  ini.DeleteKey(u"Fonts", u"Name");
  EXPECT_FALSE(ini.ValueExists(u"Fonts", u"name"));
  ini.EraseSection(u"Window");
  EXPECT_FALSE(ini.SectionExists(u"Window"));
  EXPECT_TRUE(ini.SectionExists(u"Fonts"));

  // TRegIniFile writes integers as strings, as rdString shows below, yet reads them back as
  // numbers.
  TRegIniFile text(u"Software\\ZKT", KEY_ALL_ACCESS, Store());
  text.WriteInteger(u"Other", u"Top", 5);
  // reg is still open at the Window key, so the leading backslash makes this path absolute.
  ASSERT_TRUE(reg.OpenKeyReadOnly(u"\\Software\\ZKT\\Other"));
  EXPECT_EQ(reg.GetDataType(u"Top"), rdString);
  EXPECT_EQ(text.ReadInteger(u"Other", u"Top", 0), 5);
}

}  // namespace
}  // namespace vcl
