// The ini control over its four back ends: names, typed values, lists, sections, objects,
// scrambling, and values and names that no store may be damaged by.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/encoding.h"
#include "platform/graphics/font.h"
#include "platform/os/date_time.h"
#include "platform/os/format_settings.h"
#include "platform/os/ini_document.h"
#include "platform/os/registry_store.h"
#include "platform/os/tests/format_fixtures.h"
#include "platform/ui/application.h"
#include "system/tests/ini_test_support.h"
#include "system/zkt_ini_ctrl.h"

namespace zkt {
namespace {

using vcl::String;

// Reads in binary mode so the bytes are compared exactly as written, with no line-ending
// translation.
std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Copies a string list into a vector so gtest can compare whole lists and print them when they
// differ.
std::vector<String> Lines(const vcl::TStrings& strings) {
  std::vector<String> lines;
  for (int i = 0; i < strings.Count(); ++i) lines.push_back(strings.Strings(i));
  return lines;
}

// Each test below runs once per back end listed at the end: ini file, registry, in-memory ini file
// and XML.
class IniBackEndTest : public ::testing::TestWithParam<TZKTIniTarget> {
 protected:
  IniBackEndTest() { testing::PointIntoFolder(ini_, folder_.Path(), GetParam()); }

  // The ini control as a fresh program would see the stored settings.
  std::unique_ptr<TZKTIniCtrl> Reopened() {
    // Saving first is needed: the second control reads only what was stored, so values held only
    // in ini_ would not be seen.
    ini_.Save();
    auto other = std::make_unique<TZKTIniCtrl>(nullptr);
    testing::PointIntoFolder(*other, folder_.Path(), GetParam());
    // Common and User are copied because they shape the stored section names, as in the test below
    // where file stores prefix the user name.
    other->SetCommon(ini_.Common());
    other->SetUser(ini_.User());
    return other;
  }
  std::vector<String> Sections() {
    vcl::TStringList sections;
    Reopened()->ReadSections(sections);
    return Lines(sections);
  }
  bool IsRegistry() const { return GetParam() == itRegistry; }

  // The declaration order matters: folder_ exists before config_ takes its path and before ini_ is
  // built, and ini_ is destroyed first.
  vcl::testing::TempDir folder_;
  testing::ScopedConfigHome config_{folder_.Path()};
  TZKTIniCtrl ini_{nullptr};
};

// With Common off and user anna, file stores compose the section as anna.Opts while the registry
// keeps plain Opts. Either way a reopened control with the same user reads Opts back.
TEST_P(IniBackEndTest, UserSectionsInFilesPlainSubkeysInTheRegistry) {
  ini_.SetCommon(false);
  ini_.SetUser(u"anna");
  ini_.WriteString(u"Opts", u"A", u"1");
  EXPECT_EQ(Sections(), std::vector<String>{IsRegistry() ? u"Opts" : u"anna.Opts"});
  EXPECT_EQ(Reopened()->ReadString(u"Opts", u"A", u""), u"1");
}

// A blank or whitespace-only section reuses the last composed one. Before any section was used
// that is Common, so First lands in Common; after Later, the empty name writes Third into Later.
TEST_P(IniBackEndTest, ABlankSectionReusesTheLastComposedOneFirstCommon) {
  ini_.WriteInteger(u" ", u"First", 1);
  ini_.WriteInteger(u"Later", u"Second", 2);
  ini_.WriteInteger(u"", u"Third", 3);
  const auto reopened = Reopened();
  EXPECT_EQ(reopened->ReadInteger(u"Common", u"First", 0), 1);
  EXPECT_EQ(reopened->ReadInteger(u"Later", u"Third", 0), 3);
}

TEST_P(IniBackEndTest, ListsReplaceOnlyTheirOwnEntries) {
  vcl::TStringList lines;
  lines.SetText(u"one\ntwo\nthree\n");
  ini_.WriteString(u"List", u"Other", u"kept");
  // Five old entries and then three lines: WriteStrings keeps Item0 to Item2 with the new text and
  // drops Item3 and Item4. Other isn't one of the list's entries and stays.
  for (int i = 0; i < 5; ++i) ini_.WriteString(u"List", u"Item" + vcl::IntToStr(i), u"old");
  ini_.WriteStrings(u"List", u"Item", lines);
  vcl::TStringList idents;
  Reopened()->ReadSection(u"List", idents);
  std::vector<String> names = Lines(idents);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<String>{u"Item0", u"Item1", u"Item2", u"Other"}));
  vcl::TStringList read;
  Reopened()->ReadStrings(u"List", u"Item", read);
  EXPECT_EQ(Lines(read), Lines(lines));

  // With the alpha counter the suffixes are letters, so the three lines become EA, EB and EC.
  ini_.SetAlphaCounter(true);
  ini_.WriteStringsExt(u"Alpha", u"E", 40, lines);
  Reopened()->ReadSection(u"Alpha", idents);
  EXPECT_EQ(Lines(idents), (std::vector<String>{u"EA", u"EB", u"EC"}));
  // The count of 2 caps the read, so only the first two of the three stored lines come back.
  ini_.ReadStringsExt(u"Alpha", u"E", 2, read);
  EXPECT_EQ(Lines(read), (std::vector<String>{u"one", u"two"}));
}

TEST_P(IniBackEndTest, FloatsAndDatesIgnoreTheLocale) {
  {
    // Inside this scope the format settings are German style, yet WriteFloat stores a point. The
    // text 24-12-2020 reads as day, month, year.
    vcl::ScopedFormatSettings comma(vcl::testing::GermanStyleSettings());
    ini_.WriteFloat(u"N", u"F", 1.5);
    EXPECT_EQ(Reopened()->ReadString(u"N", u"F", u""), u"1.5");
    EXPECT_EQ(ini_.ReadFloat(u"N", u"F", 0), 1.5);
    EXPECT_EQ(ini_.ReadFloat(u"N", u"Missing", 2.25), 2.25);
    ini_.WriteString(u"N", u"D", u"24-12-2020");
    EXPECT_EQ(ini_.ReadDate(u"N", u"D", 0), vcl::EncodeDate(2020, 12, 24));
  }
  // Outside that scope, 1,5x is neither a number nor a date, and both reads raise instead of
  // returning the default 0.
  ini_.WriteString(u"N", u"Bad", u"1,5x");
  EXPECT_THROW(ini_.ReadFloat(u"N", u"Bad", 0), vcl::EConvertError);
  EXPECT_THROW(ini_.ReadDate(u"N", u"Bad", 0), vcl::EConvertError);
}

TEST_P(IniBackEndTest, TypedValuesRoundTrip) {
  vcl::TFont font;
  font.SetName(u"Arial");
  font.SetSize(12);
  font.SetColor(vcl::clRed);
  font.SetStyle({vcl::fsBold, vcl::fsStrikeOut});
  // This value has a date and a time part. ReadDate returns only the date part and ReadTime only
  // the time part, as the later checks show.
  const vcl::TDateTime when = vcl::EncodeDate(2021, 3, 4) + vcl::EncodeTime(5, 6, 7, 0);
  ini_.WriteInteger(u"T", u"Int", -42);
  ini_.WriteBool(u"T", u"Bool", true);
  ini_.WriteFloat(u"T", u"Float", -0.125);
  ini_.WriteDate(u"T", u"Date", when);
  ini_.WriteTime(u"T", u"Time", when);
  ini_.WriteDateTime(u"T", u"DateTime", when);
  ini_.WriteColor(u"T", u"Color", vcl::clBtnFace);
  ini_.WriteColor(u"T", u"Rgb", vcl::RGB(1, 2, 3));
  ini_.WriteFont(u"T", u"Font", font);
  ini_.WritePoint(u"T", u"Point", {-3, 7});
  ini_.WriteRect(u"T", u"Rect", vcl::Rect(1, 2, 30, 40));
  // The length 19 is the 18 written characters plus the literal's final NUL. The value therefore
  // holds two NULs along with a leading blank, CR LF, a trailing blank and a quote.
  const String awkward = String(u" line\r\nbreak\0nul \"", 19);
  ini_.WriteString(u"T", u"Awkward", awkward);

  const auto r = Reopened();
  EXPECT_EQ(r->ReadInteger(u"T", u"Int", 0), -42);
  EXPECT_TRUE(r->ReadBool(u"T", u"Bool", false));
  EXPECT_FALSE(r->ReadBool(u"T", u"Missing", false));
  EXPECT_EQ(r->ReadFloat(u"T", u"Float", 0), -0.125);
  EXPECT_EQ(r->ReadDate(u"T", u"Date", 0), vcl::EncodeDate(2021, 3, 4));
  EXPECT_NEAR(r->ReadTime(u"T", u"Time", 0), vcl::EncodeTime(5, 6, 7, 0), 1e-9);
  EXPECT_NEAR(r->ReadDateTime(u"T", u"DateTime", 0), when, 1e-9);
  EXPECT_EQ(r->ReadColor(u"T", u"Color", 0), vcl::clBtnFace);
  // A named color is stored by its name. RGB(1,2,3) is stored as $00030201, with blue 03, green 02
  // and red 01 read from the high byte down.
  EXPECT_EQ(r->ReadString(u"T", u"Color", u""), u"clBtnFace");
  EXPECT_EQ(r->ReadString(u"T", u"Rgb", u""), u"$00030201");
  // The stored text is name, size and color, then four flags. Bold and strike-out set give 1 in
  // the first and last places, with italic and underline at 0.
  EXPECT_EQ(r->ReadString(u"T", u"Font", u""), u"Arial,12,clRed,1,0,0,1");
  vcl::TFont read;
  EXPECT_TRUE(r->ReadFont(u"T", u"Font", read));
  EXPECT_EQ(read.Name(), u"Arial");
  EXPECT_EQ(read.Size(), 12);
  EXPECT_EQ(read.Color(), vcl::clRed);
  EXPECT_EQ(read.Style(), font.Style());
  EXPECT_EQ(r->ReadPoint(u"T", u"Point", {}), (vcl::TPoint{-3, 7}));
  EXPECT_EQ(r->ReadRect(u"T", u"Rect", {}), vcl::Rect(1, 2, 30, 40));
  EXPECT_EQ(r->ReadPoint(u"T", u"Missing", {5, 6}), (vcl::TPoint{5, 6}));
  EXPECT_EQ(r->ReadString(u"T", u"Awkward", u""), awkward);
}

TEST_P(IniBackEndTest, MalformedPointsRectanglesAndFonts) {
  struct Case {
    const char16_t* text;
    vcl::TPoint point;
    vcl::TRect rect;
  };
  // None of these malformed texts yields the defaults 9,9 or 9,9,9,9; each row gives what that
  // shape reads as. For example, 1,b,3,4 gives the rect 1,0,3,4, with the bad field as 0.
  const Case cases[] = {
      {u"", {0, 0}, {0, 0, 0, 0}},          {u",5", {0, 0}, {0, 0, 0, 0}},
      {u"5,", {0, 0}, {0, 0, 0, 0}},        {u"x, 4", {0, 4}, {0, 0, 0, 0}},
      {u"1,2,3", {1, 0}, {0, 0, 0, 0}},     {u"1,b,3,4", {1, 0}, {1, 0, 3, 4}},
      {u"1,2,3,4,5", {1, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    ini_.WriteString(u"M", u"V", c.text);
    EXPECT_EQ(ini_.ReadPoint(u"M", u"V", {9, 9}), c.point) << vcl::StringToUtf8(c.text);
    EXPECT_EQ(ini_.ReadRect(u"M", u"V", vcl::Rect(9, 9, 9, 9)), c.rect);
  }
  vcl::TFont font;
  font.SetName(u"Keep");
  // With only six fields ReadFont still returns true, but the font's name stays Keep. A missing
  // key returns false.
  ini_.WriteString(u"M", u"Six", u"Arial,12,clRed,1,0,0");
  EXPECT_TRUE(ini_.ReadFont(u"M", u"Six", font));
  EXPECT_EQ(font.Name(), u"Keep");
  EXPECT_FALSE(ini_.ReadFont(u"M", u"Missing", font));
  // A size that isn't a number reads as 10. A style flag that isn't a number raises EConvertError.
  ini_.WriteString(u"M", u"Size", u"Arial,big,clRed,0,0,0,0");
  ini_.ReadFont(u"M", u"Size", font);
  EXPECT_EQ(font.Size(), 10);
  ini_.WriteString(u"M", u"Flag", u"Arial,12,clRed,yes,0,0,0");
  EXPECT_THROW(ini_.ReadFont(u"M", u"Flag", font), vcl::EConvertError);
}

TEST_P(IniBackEndTest, ScrambledStringsRoundTripInEveryMode) {
  ini_.SetEncoded(true);
  std::vector<uint8_t> bytes;
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<uint8_t>(b));
  const String all = vcl::TEncoding::ANSI().GetString(bytes);
  // All 256 ANSI byte values round-trip in each crypt mode. The reader needs Encoded and the same
  // mode set, and a missing key still gives the default.
  for (TZKTIniCryptMode mode : {icmKey, icmTextKey, icmCustom}) {
    ini_.SetCryptMode(mode);
    ini_.WriteString(u"S", u"All", all);
    const auto r = Reopened();
    r->SetEncoded(true);
    r->SetCryptMode(mode);
    EXPECT_EQ(r->ReadString(u"S", u"All", u""), all) << mode;
    EXPECT_EQ(r->ReadString(u"S", u"Missing", u"dflt"), u"dflt");
  }
  // The value is written with Encoded off, so it is stored as given. Read back with Encoded on in
  // text-key mode, it doesn't decode, and the default is returned.
  ini_.SetCryptMode(icmTextKey);
  ini_.SetEncoded(false);
  ini_.WriteString(u"S", u"Broken", u"7:i20P");
  ini_.SetEncoded(true);
  EXPECT_EQ(ini_.ReadString(u"S", u"Broken", u"dflt"), u"dflt");
}

TEST_P(IniBackEndTest, ObjectsStoreWhatDiffersFromTheirDefaults) {
  TZKTIniCtrl object(nullptr);
  object.SetMaxEntries(10);
  object.SetUser(u"bob");
  object.SetCryptMode(icmTextKey);
  // Reading into a fresh control brings back the three properties that were set: 10, bob and
  // icmTextKey.
  ini_.WriteObject(u"Obj", object);
  TZKTIniCtrl copy(nullptr);
  ini_.ReadObject(u"Obj", copy);
  EXPECT_EQ(copy.MaxEntries(), 10);
  EXPECT_EQ(copy.User(), u"bob");
  EXPECT_EQ(copy.CryptMode(), icmTextKey);

  // Written again with MaxEntries at 16, the object leaves no MaxEntries entry, so the reopened
  // read falls back to gone.
  object.SetMaxEntries(16);
  ini_.WriteObject(u"Obj", object);
  EXPECT_FALSE(Reopened()->ReadString(u"Obj", u"MaxEntries", u"gone") != u"gone");
  // ReadObject skips stored values the properties don't take: MaxEntries 999, CryptMode 7 and
  // Common 2. The copy keeps 10 and icmTextKey, and Common stays true.
  ini_.WriteString(u"Obj", u"MaxEntries", u"999");
  ini_.WriteString(u"Obj", u"CryptMode", u"7");
  ini_.WriteString(u"Obj", u"Common", u"2");
  ini_.ReadObject(u"Obj", copy);
  EXPECT_EQ(copy.MaxEntries(), 10);
  EXPECT_EQ(copy.CryptMode(), icmTextKey);
  EXPECT_TRUE(copy.Common());
}

TEST_P(IniBackEndTest, SectionsAndValues) {
  ini_.WriteString(u"A", u"x", u"1");
  ini_.WriteString(u"A", u"y", u"2");
  ini_.WriteString(u"B", u"z", u"3");
  vcl::TStringList values;
  // The lines come back as name=value in the order they were written.
  ini_.ReadSectionValues(u"A", values);
  EXPECT_EQ(Lines(values), (std::vector<String>{u"x=1", u"y=2"}));
  ini_.DeleteKey(u"A", u"x");
  ini_.ReadSection(u"A", values);
  EXPECT_EQ(Lines(values), std::vector<String>{u"y"});
  ini_.EraseSection(u"A");
  ini_.ReadSection(u"A", values);
  EXPECT_EQ(values.Count(), 0);
  // On the XML back end, SectionExists and ValueExists report false for B even though it was
  // written; every other back end reports true.
  const bool xml = GetParam() == itXml;
  EXPECT_EQ(ini_.SectionExists(u"B"), !xml);
  EXPECT_EQ(ini_.ValueExists(u"B", u"z"), !xml);
  EXPECT_FALSE(ini_.SectionExists(u"Nowhere"));

  vcl::TStringList colors;
  // The line with an empty name is not written. ReadColorList returns every entry of the section,
  // so Other=stays appears among the colors; sorting removes any order the back end imposes.
  colors.SetText(u"Text=clRed\nBack=$00FF0000\n=ignored\n");
  ini_.WriteString(u"Colors", u"Other", u"stays");
  ini_.WriteColorList(u"Colors", colors);
  ini_.ReadColorList(u"Colors", colors);
  std::vector<String> read = Lines(colors);
  std::sort(read.begin(), read.end());
  EXPECT_EQ(read, (std::vector<String>{u"Back=$00FF0000", u"Other=stays", u"Text=clRed"}));
}

TEST_P(IniBackEndTest, NamesNoStoreCanHoldAreRefusedAndTheRestSurvives) {
  ini_.WriteString(u"Good", u"Kept", u"yes");
  if (IsRegistry()) {
    EXPECT_THROW(ini_.WriteString(u"..\\Outside", u"V", u"x"), vcl::ERegistryException);
    ini_.WriteString(u"\\Inside", u"V", u"x");
    EXPECT_EQ(Sections(), (std::vector<String>{u"Good", u"Inside"}));
  } else {
    EXPECT_ANY_THROW(ini_.WriteString(u"Bad]", u"V", u"x"));
    EXPECT_ANY_THROW(ini_.WriteString(u"Good", u"Bad=Name", u"x"));
    EXPECT_ANY_THROW(ini_.WriteString(u"Good", u"Line\nBreak", u"x"));
    if (GetParam() == itXml) {
      EXPECT_ANY_THROW(ini_.WriteString(u"1 bad", u"V", u"x"));
    }
  }
  EXPECT_EQ(Reopened()->ReadString(u"Good", u"Kept", u""), u"yes");
}

INSTANTIATE_TEST_SUITE_P(
    AllBackEnds, IniBackEndTest, ::testing::Values(itIniFile, itRegistry, itMemIniFile, itXml),
    [](const auto& info) {
      // Names each instance after its target's enum name, taken from the type's enum info, rather
      // than after its index.
      return vcl::StringToUtf8(
          *EnumInfoOf(static_cast<TZKTIniTarget*>(nullptr)).NameOf(info.param));
    });

// Tests that don't run per back end, with the same member order and the same reason for it as
// above.
class IniCtrlTest : public ::testing::Test {
 protected:
  vcl::testing::TempDir folder_;
  testing::ScopedConfigHome config_{folder_.Path()};
  TZKTIniCtrl ini_{nullptr};
};

TEST_F(IniCtrlTest, DefaultsNamesAndTargets) {
  EXPECT_EQ(ini_.Target(), itAuto);
  // With itAuto the effective target here is the registry, and going to itXml and back to itAuto
  // returns to it.
  EXPECT_EQ(ini_.EffectiveTarget(), itRegistry);
  EXPECT_EQ(ini_.EncKey(), kDefaultEncKey);
  ini_.SetTarget(itXml);
  ini_.SetTarget(itAuto);
  EXPECT_EQ(ini_.Target(), itAuto);
  EXPECT_EQ(ini_.EffectiveTarget(), itRegistry);

  ini_.SetIniFile(u"/some/where/app");
  // The .ini extension is appended. ppAppData places the file in the config folder set up by
  // config_, while ppFixed keeps the given directory.
  EXPECT_EQ(ini_.IniFile(), u"/some/where/app.ini");
  ini_.SetIniPrefix(ppAppData);
  EXPECT_EQ(ini_.GetIniName(), vcl::Utf8ToString(folder_.Path()) + u"/app.ini");
  ini_.SetIniPrefix(ppFixed);
  EXPECT_EQ(ini_.GetIniName(), u"/some/where/app.ini");
  // A name ending in a dot gets xml appended, and a doubled trailing backslash in the registry
  // path collapses to one.
  ini_.SetXmlFile(u"opts.");
  EXPECT_EQ(ini_.XmlFile(), u"opts.xml");
  ini_.SetRegPath(u"Software\\Me\\\\");
  EXPECT_EQ(ini_.GetRegPath(), u"Software\\Me\\");

  // #ROOT maps to an empty section name. With NetUser on and Common off, User becomes the login
  // name, and sections are composed as that name, a dot and the section.
  EXPECT_EQ(ini_.GetSectionName(u"#ROOT"), u"");
  ini_.SetTarget(itIniFile);
  ini_.SetCommon(false);
  ini_.SetNetUser(true);
  EXPECT_EQ(ini_.User(), TZKTIniCtrl::LoginName());
  EXPECT_EQ(ini_.GetSectionName(u"S"), TZKTIniCtrl::LoginName() + u".S");

  // With the alpha counter, MaxEntries is capped at 26, one per letter, whether 40 was set before
  // the switch or 30 after it.
  ini_.SetMaxEntries(40);
  ini_.SetAlphaCounter(true);
  EXPECT_EQ(ini_.MaxEntries(), 26);
  ini_.SetMaxEntries(30);
  EXPECT_EQ(ini_.MaxEntries(), 26);
}

TEST_F(IniCtrlTest, RegistryRootSectionHoldsValuesDirectlyUnderThePath) {
  ini_.SetRegPath(u"Software\\ZKT Tests\\Root");
  // A value under #ROOT goes straight under the registry path key, with no subkey.
  ini_.WriteString(u"#ROOT", u"Direct", u"1");
  vcl::TRegistry registry(vcl::KEY_READ);
  ASSERT_TRUE(registry.OpenKeyReadOnly(u"\\Software\\ZKT Tests\\Root"));
  EXPECT_EQ(registry.ReadString(u"Direct"), u"1");
}

TEST_F(IniCtrlTest, ObjectsKeepTheirNumbersAsTypedRegistryValues) {
  ini_.SetRegPath(u"Software\\ZKT Tests\\Objects");
  TZKTIniCtrl object(nullptr);
  object.SetMaxEntries(9);
  ini_.WriteObject(u"Obj", object);
  vcl::TRegistry registry(vcl::KEY_READ);
  ASSERT_TRUE(registry.OpenKeyReadOnly(u"\\Software\\ZKT Tests\\Objects\\Obj"));
  // Numbers written by WriteObject are stored as typed integers, not as text, and still read back
  // as 9.
  EXPECT_EQ(registry.GetDataType(u"MaxEntries"), vcl::rdInteger);
  TZKTIniCtrl copy(nullptr);
  ini_.ReadObject(u"Obj", copy);
  EXPECT_EQ(copy.MaxEntries(), 9);
}

TEST_F(IniCtrlTest, TheApplicationsGlobalIniControlIsAnIniControl) {
  // The session and the application scope must exist first; the global control is the
  // application's Ini and is owned by it.
  vcl::THeadlessSession session;
  TZKTApplicationScope scope;
  TZKTIniCtrl* global = GlobalIniCtrl();
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global, ZKTApplication->Ini());
  EXPECT_EQ(global->Owner(), ZKTApplication);
  // Without a title the program's path names the key; its separators nest keys.
  vcl::Application->SetTitle(u"");
  // No forward slash remains in the registry path, and the control can still write and read
  // through it.
  EXPECT_EQ(global->GetRegPath().find(u'/'), String::npos);
  global->WriteString(u"S", u"V", u"1");
  EXPECT_EQ(global->ReadString(u"S", u"V", u""), u"1");
}

TEST_F(IniCtrlTest, TheXmlFileHasItsLayoutAndRootName) {
  const std::string name = folder_.File("layout.xml");
  // The root element is named by OnGetXmlRootName. Each section becomes an element and each key a
  // child element; the bool is written as false and < is escaped as &lt;.
  ini_.OnGetXmlRootName = [](vcl::TObject*, String& root) { root = u"panoshow"; };
  ini_.SetXmlFile(vcl::Utf8ToString(name));
  ini_.SetTarget(itXml);
  ini_.WriteString(u"Window", u"Left", u"10");
  ini_.WriteBool(u"Window", u"Max", false);
  ini_.WriteString(u"Other", u"Text", u"a<b");
  ini_.Save();
  EXPECT_EQ(ReadFile(name),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<panoshow>\n"
            "  <Window>\n"
            "    <Left>10</Left>\n"
            "    <Max>false</Max>\n"
            "  </Window>\n"
            "  <Other>\n"
            "    <Text>a&lt;b</Text>\n"
            "  </Other>\n"
            "</panoshow>\n");
}

TEST_F(IniCtrlTest, AMalformedXmlFileRaisesAndIsNeverReplaced) {
  const std::string name = folder_.File("broken.xml");
  std::ofstream(name) << "<root><Open>";
  ini_.SetXmlFile(vcl::Utf8ToString(name));
  // Switching to XML parses the file at once and raises, and the broken file is left exactly as it
  // was.
  EXPECT_THROW(ini_.SetTarget(itXml), vcl::EXMLDocError);
  EXPECT_EQ(ReadFile(name), "<root><Open>");
}

TEST_F(IniCtrlTest, InMemoryFileTidiesAndRenames) {
  ini_.SetIniPrefix(ppFixed);
  ini_.SetIniFile(vcl::Utf8ToString(folder_.File("mem.ini")));
  ini_.SetTarget(itMemIniFile);
  TZKTMemIniFile& mem = *ini_.MemIniFile();
  vcl::TMemoryStream stream;
  // The text has a byte-order mark, comments after a section header and after a value, a value
  // containing =, and a line that is only a comment.
  const std::string text =
      "\xEF\xBB\xBF[Main] ; header note\n"
      "  key = value ; trailing note \n"
      "plain=a=b\n"
      "; only a comment\n"
      "[Second]\n";
  stream.WriteBuffer(text.data(), static_cast<int64_t>(text.size()));
  stream.SetPosition(0);
  mem.LoadFromStream(stream);
  struct Case {
    const char16_t* token;
    bool trim;
    std::vector<String> lines;
  };
  // With ; as the token, comments are cut and a comment-only line becomes empty; without trimming,
  // the blanks around the value stay. An empty token cuts nothing, but trimming still applies. The
  // byte-order mark is gone in every case.
  const Case cases[] = {
      {u";", true, {u"[Main]", u"key=value", u"plain=a=b", u"", u"[Second]"}},
      {u";", false, {u"[Main]", u"key= value ", u"plain=a=b", u"", u"[Second]"}},
      {u"",
       true,
       {u"[Main] ; header note", u"key=value ; trailing note", u"plain=a=b", u"; only a comment",
        u"[Second]"}},
  };
  for (const Case& c : cases) {
    stream.SetPosition(0);
    mem.LoadFromStream(stream);
    mem.Normalize(c.token, c.trim);
    vcl::TStringList lines;
    mem.GetStrings(lines);
    EXPECT_EQ(Lines(lines), c.lines) << vcl::StringToUtf8(c.token) << c.trim;
  }
  mem.Normalize(u";", true);
  struct Rename {
    const char16_t* from;
    const char16_t* to;
    std::vector<String> sections;
  };
  // Renaming matches the section name regardless of case, so second renames Second. A missing
  // section changes nothing, and a renamed section keeps its place.
  const Rename renames[] = {{u"second", u"Renamed", {u"Main", u"Renamed"}},
                            {u"Missing", u"X", {u"Main", u"Renamed"}},
                            {u"Main", u"First", {u"First", u"Renamed"}}};
  for (const Rename& r : renames) {
    mem.RenameSection(r.from, r.to);
    vcl::TStringList sections;
    mem.ReadSections(sections);
    EXPECT_EQ(Lines(sections), r.sections);
  }
  EXPECT_EQ(mem.ReadString(u"First", u"key", u""), u"value");
  // Renaming the ini file renames the in-memory file too, with .ini appended, and its content
  // stays readable.
  ini_.SetIniFile(vcl::Utf8ToString(folder_.File("renamed")));
  EXPECT_EQ(ini_.MemIniFile()->FileName(), vcl::Utf8ToString(folder_.File("renamed.ini")));
  EXPECT_EQ(ini_.ReadString(u"First", u"key", u""), u"value");
}

}  // namespace
}  // namespace zkt
