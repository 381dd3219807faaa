// Stored settings lose nothing, and a missing, damaged or failing store never stops a program:
// the ini control's back ends (a fresh account's folders, lists written at once, the registry's
// root section, scrambled text in any script, writes that fail, files that cannot be read), and
// the components that save at their form's end (form persistence, ini components).

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/base/class_registry.h"
#include "platform/base/encoding.h"
#include "platform/base/form_text.h"
#include "platform/base/reader.h"
#include "platform/graphics/font.h"
#include "platform/os/atomic_file.h"
#include "platform/os/standard_folders.h"
#include "platform/ui/application.h"
#include "platform/ui/tests/ui_test_support.h"
#include "system/tests/ini_test_support.h"
#include "system/zkt_custom_ini_component.h"
#include "system/zkt_form_persistent.h"
#include "system/zkt_ini_ctrl.h"
#include "system/zkt_ini_scrambler.h"

namespace zkt {
namespace {

using vcl::Rect;
using vcl::String;

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int LinesOf(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Counts the atomic writes (each is one flush to the disk); fails steps on demand.
std::atomic<int> g_syncs{0};
std::atomic<int> g_fail_errno{0};
const char* g_fail_step = "";
int CountingFault(const char* step) {
  if (std::string(step) == "sync") ++g_syncs;
  return std::string(step) == g_fail_step ? g_fail_errno.load() : 0;
}

class ScopedWriteFault {
 public:
  explicit ScopedWriteFault(const char* step = "", int error = 0) {
    g_syncs = 0;
    g_fail_step = step;
    g_fail_errno = error;
    vcl::SetSettingsWriteFault(&CountingFault);
  }
  ~ScopedWriteFault() { vcl::SetSettingsWriteFault(nullptr); }
};

// ---- The ini control's back ends ----

class SettingsFaultTest : public ::testing::Test {
 protected:
  vcl::testing::TempDir folder_;
  testing::ScopedConfigHome config_{folder_.Path()};
};

// A fresh account has none of the standard folders: the first write makes the one it needs,
// and a second program reads what the first wrote.
TEST_F(SettingsFaultTest, AFreshAccountsFirstWriteMakesTheFolderAndTheNextRunReadsIt) {
  struct Case {
    TZKTIniTarget target;
    TZKTPathPrefix prefix;
  };
  const Case cases[] = {{itIniFile, ppWindows},      {itIniFile, ppAppData},
                        {itIniFile, ppAppDataLocal}, {itIniFile, ppSystem},
                        {itMemIniFile, ppWindows},   {itMemIniFile, ppAppData},
                        {itRegistry, ppWindows}};
  for (const Case& c : cases) {
    vcl::testing::TempDir home;
    testing::ScopedFreshAccount account(home.Path());
    const auto make = [&] {
      auto ini = std::make_unique<TZKTIniCtrl>(nullptr);
      ini->SetIniPrefix(c.prefix);
      ini->SetIniFile(u"fresh.ini");
      ini->SetRegPath(u"Software\\ZKT Tests\\Fresh");
      ini->SetTarget(c.target);
      return ini;
    };
    const std::string label = std::to_string(c.target) + "/" + std::to_string(c.prefix);
    if (c.target != itRegistry) {
      // Reading makes nothing.
      vcl::TStringList list;
      make()->ReadStrings(u"Opts", u"Item", list);
      EXPECT_TRUE(std::filesystem::is_empty(home.Path())) << label;
    }
    {
      auto first = make();
      EXPECT_NO_THROW(first->WriteString(u"Opts", u"Name", u"first run")) << label;
      EXPECT_NO_THROW(first->Save()) << label;
    }
    auto second = make();
    EXPECT_EQ(second->ReadString(u"Opts", u"Name", u""), u"first run") << label;
    if (c.target != itRegistry) {
      EXPECT_TRUE(std::filesystem::is_regular_file(vcl::StringToUtf8(second->GetIniName())))
          << label;
    }
  }
}

// A list is one change of the file, not one per entry (each change is a whole rewrite with
// its flushes to the disk); so are an object and a name=value list.
TEST_F(SettingsFaultTest, AListAnObjectAndAColorListAreEachOneRewrite) {
  for (TZKTIniTarget target : {itIniFile, itRegistry}) {
    TZKTIniCtrl ini(nullptr);
    testing::PointIntoFolder(ini, folder_.Path(), target);
    ini.WriteString(u"List", u"Item3", u"stale");
    vcl::TStringList list;
    for (int i = 0; i < 16; ++i) list.Add(u"value " + vcl::IntToStr(i));
    {
      ScopedWriteFault counting;
      ini.WriteStrings(u"List", u"Item", list);
      EXPECT_EQ(g_syncs, 1) << target;
    }
    vcl::TStringList colors;
    colors.Add(u"a=clRed");
    colors.Add(u"b=clBlue");
    colors.Add(u"c=$00102030");
    {
      ScopedWriteFault counting;
      ini.WriteColorList(u"Colors", colors);
      EXPECT_EQ(g_syncs, 1) << target;
    }
    vcl::TFont font;
    font.SetSize(13);
    {
      ScopedWriteFault counting;
      ini.WriteObject(u"Font", font);
      EXPECT_EQ(g_syncs, 1) << target;
    }
    vcl::TStringList back;
    ini.ReadStrings(u"List", u"Item", back);
    EXPECT_EQ(back.Text(), list.Text()) << target;
    EXPECT_EQ(ini.ReadString(u"Colors", u"b", u""), u"clBlue") << target;
  }
}

// The registry's root section is the values directly under the program's key; erasing it
// leaves the key's subkeys, which are the program's other sections.
TEST_F(SettingsFaultTest, ErasingTheRegistryRootSectionKeepsTheOtherSections) {
  TZKTIniCtrl ini(nullptr);
  testing::PointIntoFolder(ini, folder_.Path(), itRegistry);
  ini.WriteString(u"#ROOT", u"Top", u"1");
  ini.WriteString(u"#ROOT", u"Other", u"2");
  ini.WriteString(u"Window", u"Left", u"10");
  ini.WriteString(u"Window\\Deep", u"Kept", u"yes");
  ini.EraseSection(u"#ROOT");
  EXPECT_EQ(ini.ReadString(u"#ROOT", u"Top", u"gone"), u"gone");
  EXPECT_EQ(ini.ReadString(u"#ROOT", u"Other", u"gone"), u"gone");
  EXPECT_EQ(ini.ReadString(u"Window", u"Left", u""), u"10");
  EXPECT_EQ(ini.ReadString(u"Window\\Deep", u"Kept", u""), u"yes");
  ini.EraseSection(u"Window");
  EXPECT_EQ(ini.ReadString(u"Window", u"Left", u"gone"), u"gone");
}

// Scrambled text in any script reads back as written; text that fits Windows-1252 is stored
// exactly as before, so existing files read the same.
TEST_F(SettingsFaultTest, ScrambledTextInAnyScriptReadsBackAndOldFormsStay) {
  const String texts[] = {
      u"Привет, мир", u"日本語のテキスト", u"mixed € and ψ", u"😀 emoji", u"plain", u"Grüße €", u""};
  const auto& ansi = vcl::TEncoding::ANSI();
  for (const String& text : texts) {
    const bool fits = ansi.GetString(ansi.GetBytes(text)) == text;
    for (TZKTIniCryptMode mode : {icmKey, icmTextKey}) {
      for (TZKTIniTarget target : {itIniFile, itRegistry, itXml}) {
        TZKTIniCtrl ini(nullptr);
        testing::PointIntoFolder(ini, folder_.Path(), target);
        ini.SetEncoded(true);
        ini.SetCryptMode(mode);
        ini.WriteString(u"Secret", u"Value", text);
        EXPECT_EQ(ini.ReadString(u"Secret", u"Value", u"?"), text)
            << vcl::StringToUtf8(text) << " mode " << mode << " target " << target;
      }
    }
    if (!fits) continue;
    // The form every earlier file holds.
    const String old = ansi.GetString(ScrambleBytes(ansi.GetBytes(text), kDefaultEncKey));
    EXPECT_EQ(KeyEncode(text, kDefaultEncKey), old) << vcl::StringToUtf8(text);
  }
}

// Writes that fail (a full disk, an I/O error at the flush, a folder the user may not write,
// a directory where the file should be) raise, and the file keeps what it held.
TEST_F(SettingsFaultTest, AFailingWriteRaisesAndTheOldFileStays) {
  struct Fault {
    const char* step;
    int error;
  };
  for (TZKTIniTarget target : {itIniFile, itMemIniFile, itXml, itRegistry}) {
    for (const Fault fault : {Fault{"write", ENOSPC}, Fault{"sync", EIO}}) {
      vcl::testing::TempDir folder;
      testing::ScopedConfigHome config(folder.Path());
      TZKTIniCtrl ini(nullptr);
      testing::PointIntoFolder(ini, folder.Path(), target);
      ini.WriteString(u"S", u"Kept", u"old");
      ini.Save();
      const std::string file = target == itXml ? folder.File("settings.xml")
                               : target == itRegistry
                                   ? folder.File("zkt-tools/registry/HKEY_CURRENT_USER.reg")
                                   : folder.File("settings.ini");
      const std::string before = ReadFile(file);
      ASSERT_FALSE(before.empty()) << target;
      {
        ScopedWriteFault failing(fault.step, fault.error);
        EXPECT_THROW(
            {
              ini.WriteString(u"S", u"Kept", u"new");
              ini.Save();
            },
            vcl::Exception)
            << target << " " << fault.step;
      }
      EXPECT_EQ(ReadFile(file), before) << target << " " << fault.step;
      // No temporary file is left beside it.
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << target;
    }
  }
}

TEST_F(SettingsFaultTest, AFileThatIsAFolderIsReportedAndLeftAlone) {
  for (TZKTIniTarget target : {itIniFile, itMemIniFile, itXml}) {
    vcl::testing::TempDir folder;
    const std::string file = folder.File(target == itXml ? "settings.xml" : "settings.ini");
    std::filesystem::create_directory(file);
    std::ofstream(file + "/inside") << "kept";
    TZKTIniCtrl ini(nullptr);
    ini.SetIniPrefix(ppFixed);
    ini.SetIniFile(vcl::Utf8ToString(folder.File("settings.ini")));
    ini.SetXmlFile(vcl::Utf8ToString(folder.File("settings.xml")));
    // Set directly, a file that cannot be read raises; read with a form, the control starts
    // empty and says so once.
    if (target == itIniFile)
      ini.SetTarget(target);
    else
      EXPECT_THROW(ini.SetTarget(target), vcl::EFOpenError) << target;
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(ini.Loaded()) << target;
    EXPECT_EQ(LinesOf(::testing::internal::GetCapturedStderr()), target == itIniFile ? 0 : 1)
        << target;
    if (target == itIniFile) {
      EXPECT_THROW(ini.ReadString(u"S", u"V", u""), vcl::EFOpenError);
    }
    EXPECT_THROW(
        {
          ini.WriteString(u"S", u"V", u"x");
          ini.Save();
        },
        vcl::Exception)
        << target;
    EXPECT_EQ(ReadFile(file + "/inside"), "kept") << target;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
  }
}

// Run as a user without write permission on the folder (the test drops to nobody when it runs
// as the superuser, who may write anywhere).
TEST_F(SettingsFaultTest, AReadOnlyFolderIsReportedAndLosesNothing) {
  vcl::testing::TempDir folder;
  const std::string file = folder.File("settings.ini");
  std::ofstream(file) << "[S]\nKept=old\n";
  chmod(file.c_str(), 0644);
  chmod(folder.Path().c_str(), 0555);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    int code = 0;
    for (TZKTIniTarget target : {itIniFile, itMemIniFile}) {
      TZKTIniCtrl ini(nullptr);
      ini.SetIniPrefix(ppFixed);
      ini.SetIniFile(vcl::Utf8ToString(file));
      ini.SetTarget(target);
      if (ini.ReadString(u"S", u"Kept", u"") != u"old") code |= 1;
      try {
        ini.WriteString(u"S", u"Kept", u"new");
        ini.Save();
        code |= 2;
      } catch (const vcl::Exception&) {
      }
    }
    _exit(code);
  }
  int status = 0;
  waitpid(child, &status, 0);
  chmod(folder.Path().c_str(), 0700);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not read, 2: the write did not fail";
  EXPECT_EQ(ReadFile(file), "[S]\nKept=old\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// A damaged XML file read with its form: the control starts empty and says so once; saving
// keeps the damaged file beside, so nothing in it is lost.
TEST_F(SettingsFaultTest, ADamagedXmlFileIsKeptAsideAndTheFormStillLoads) {
  const std::string name = folder_.File("settings.xml");
  std::ofstream(name) << "<root><Open>";
  TZKTIniCtrl loaded(nullptr);
  loaded.SetXmlFile(vcl::Utf8ToString(name));
  EXPECT_THROW(loaded.SetTarget(itXml), vcl::Exception);
  ::testing::internal::CaptureStderr();
  EXPECT_NO_THROW(loaded.Loaded());
  EXPECT_EQ(LinesOf(::testing::internal::GetCapturedStderr()), 1);
  EXPECT_EQ(loaded.ReadString(u"S", u"V", u"designed"), u"designed");
  loaded.WriteString(u"S", u"V", u"new");
  ::testing::internal::CaptureStderr();
  loaded.Save();
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadFile(name + ".damaged"), "<root><Open>");
  TZKTIniCtrl again(nullptr);
  again.SetXmlFile(vcl::Utf8ToString(name));
  again.SetTarget(itXml);
  EXPECT_EQ(again.ReadString(u"S", u"V", u""), u"new");
}

// A damaged registry file reads as the designed values, said once; the next change keeps the
// damaged file beside and writes a sound one.
TEST_F(SettingsFaultTest, ADamagedRegistryFileReadsTheDesignedValuesOnce) {
  TZKTIniCtrl ini(nullptr);
  testing::PointIntoFolder(ini, folder_.Path(), itRegistry);
  ini.WriteString(u"S", u"V", u"stored");
  const std::string file = folder_.File("zkt-tools/registry/HKEY_CURRENT_USER.reg");
  std::ofstream(file, std::ios::binary) << "ZKT-REGISTRY 1\nK\tSoftware\nV\tbroken\n\x01\xff";
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ini.ReadString(u"S", u"V", u"designed"), u"designed");
  EXPECT_EQ(ini.ReadString(u"S", u"W", u"designed"), u"designed");
  EXPECT_EQ(LinesOf(::testing::internal::GetCapturedStderr()), 1);
  ::testing::internal::CaptureStderr();
  ini.WriteString(u"S", u"V", u"new");
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ini.ReadString(u"S", u"V", u""), u"new");
  EXPECT_TRUE(std::filesystem::exists(file + ".damaged"));
}

// ---- Components that save when their form goes ----

class TSavingForm : public vcl::TForm {
  VCL_DECLARE_CLASS(TSavingForm)
 public:
  using TForm::TForm;
};
VCL_IMPLEMENT_CLASS(TSavingForm, vcl::TForm)

// Restores and saves through hooks a test sets.
class TTestIniComponent : public TZKTCustomIniComponent {
  VCL_DECLARE_CLASS(TTestIniComponent)
 public:
  using TZKTCustomIniComponent::TZKTCustomIniComponent;
  std::function<void()> OnRestore, OnSave;
  void RestoreState() override {
    if (OnRestore) OnRestore();
  }
  void SaveState() override {
    if (OnSave) OnSave();
  }
};
VCL_IMPLEMENT_CLASS(TTestIniComponent, TZKTCustomIniComponent)

class SavingComponentTest : public vcl::testing::UiTest {
 protected:
  SavingComponentTest() { testing::PointIntoFolder(ini_, folder_.Path(), itIniFile); }

  TSavingForm* MakeForm(vcl::TComponent* owner,
                        const std::function<void(TZKTFormPersistent&)>& prepare = {}) {
    auto* form = new TSavingForm(owner);
    form->SetBoundsRect(Rect(100, 100, 400, 300));
    persistent_ = new TZKTFormPersistent(form);
    persistent_->SetIniUse(ioUseLink);
    persistent_->SetIniLink(&ini_);
    if (prepare) prepare(*persistent_);
    persistent_->Loaded();
    form->AfterConstruction();
    form->Show();
    Pump();
    return form;
  }

  vcl::testing::TempDir folder_;
  testing::ScopedConfigHome config_{folder_.Path()};
  TZKTIniCtrl ini_{nullptr};
  TZKTFormPersistent* persistent_ = nullptr;
};

// Forms that are simply deleted (one another form owns, one held by a smart pointer) save as
// every other form does.
TEST_F(SavingComponentTest, AFormDeletedWithoutCeremonySavesItsPlacement) {
  {
    std::unique_ptr<TSavingForm> held(MakeForm(nullptr));
    held->SetBounds(30, 40, 200, 150);
  }
  EXPECT_EQ(ini_.ReadString(u"Common", u"SavingForm", u""), u"200,0,1,30,40,230,190");
  auto* owner = new vcl::TForm(vcl::Application);
  TSavingForm* dialog = MakeForm(owner);
  dialog->SetBounds(50, 60, 220, 170);
  delete owner;
  EXPECT_EQ(ini_.ReadString(u"Common", u"SavingForm", u""), u"200,0,1,50,60,270,230");
}

// A demo form holding an ini control and form persistence, as read from its form file, on an
// account as on first login (HOME empty, no XDG folders): the first run makes the folders it
// needs and the second comes back where the first left off.
TEST_F(SavingComponentTest, AFormWithItsSettingsOnAFreshAccountComesBackWhereItWasLeft) {
  vcl::RegisterClasses({&TZKTIniCtrl::StaticClassInfo(), &TZKTFormPersistent::StaticClassInfo()});
  for (const std::string target : {"", "    Target = itIniFile\n"}) {
    vcl::testing::TempDir home;
    testing::ScopedFreshAccount account(home.Path());
    const std::string text =
        "object frmSaving: TSavingForm\n  Left = 100\n  Top = 100\n  Width = 300\n"
        "  Height = 200\n  object ini: TZKTIniCtrl\n" +
        target +
        "    RegPath = 'Software\\ZKT Tests\\Fresh'\n  end\n"
        "  object place: TZKTFormPersistent\n    IniUse = ioUseLink\n    IniLink = ini\n  end\n"
        "end\n";
    const auto run = [&] {
      auto* form = new TSavingForm(vcl::Application);
      vcl::TReader(
          vcl::ReadForm(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())))
          .ReadRootComponent(form);
      form->AfterConstruction();
      form->Show();
      Pump();
      return form;
    };
    ::testing::internal::CaptureStderr();
    TSavingForm* first = run();
    EXPECT_EQ(first->BoundsRect(), Rect(100, 100, 400, 300)) << target;
    first->SetBounds(40, 50, 320, 210);
    delete first;
    TSavingForm* second = run();
    EXPECT_EQ(second->BoundsRect(), Rect(40, 50, 360, 260)) << target;
    delete second;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << target;
    EXPECT_TRUE(std::filesystem::is_directory(home.File(".config/zkt-tools"))) << target;
  }
}

// A save that fails while the form, or the program, goes is told in one line and raises
// nothing (raising there would end the program at once).
TEST_F(SavingComponentTest, AFailingSaveAtTheEndIsToldOnceAndRaisesNothing) {
  TSavingForm* form = MakeForm(vcl::Application);
  auto* saver = new TTestIniComponent(form);
  saver->OnSave = [] { throw vcl::EWriteError(u"the disk is full"); };
  saver->Loaded();
  std::filesystem::create_directory(folder_.File("settings.ini"));  // unwritable now
  ::testing::internal::CaptureStderr();
  EXPECT_NO_THROW(form->BeforeDestruction());
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(LinesOf(told), 2) << told;  // the placement and the component, once each
  EXPECT_NE(told.find("the disk is full"), std::string::npos);
  delete form;
}

// The same at the program's end, in a program of its own: it ends normally.
TEST_F(SavingComponentTest, AProgramWhoseSettingsCannotBeSavedEndsNormally) {
  std::filesystem::create_directory(folder_.File("settings.ini"));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    MakeForm(vcl::Application);
    // The program ends: the application object goes with its forms.
    session_.ApplicationObject().~TApplication();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A restore that fails leaves the form as designed and lets it be made.
TEST_F(SavingComponentTest, AFailingRestoreLeavesTheDesignedForm) {
  auto* form = new TSavingForm(vcl::Application);
  auto* restorer = new TTestIniComponent(form);
  restorer->OnRestore = [] { throw vcl::EReadError(u"cannot read"); };
  restorer->Loaded();
  ::testing::internal::CaptureStderr();
  EXPECT_NO_THROW(form->AfterConstruction());
  EXPECT_EQ(LinesOf(::testing::internal::GetCapturedStderr()), 1);
  delete form;
}

// Each damaged stored value is skipped, its designed value stays, and OnNoRestoreData fires
// once for the whole restore.
TEST_F(SavingComponentTest, DamagedStoredValuesLeaveTheDesignedOnesAndAreToldOnce) {
  struct Case {
    const char16_t* state;
    const char16_t* color;
    const char16_t* font;
    bool placed;
  };
  const Case cases[] = {
      {u"200,0,1,10,20,210,170", u"not a colour", u"Arial,12,clRed,1,0,0,0", true},
      {u"200,0,1,10,20,210,170", u"clTeal", u"Arial,12,clRed,bold,0,0,0", true},
      {u"200,0,1,10,20,210,170", u"$zz", u"Arial,x,clRed,1,0,0,0,", true},
      {u"garbage", u"clTeal", u"Arial,12,clRed,yes,no,0,0", false},
      {u"200,0,1,10,20", u"\x01\x02", u"\xFFFD\xFFFD", false},
  };
  for (const Case& c : cases) {
    ini_.WriteString(u"Common", u"SavingForm", c.state);
    ini_.WriteString(u"Common", u"SavingFormColor", c.color);
    ini_.WriteString(u"Common", u"SavingFormFont", c.font);
    int told = 0;
    TSavingForm* form = nullptr;
    EXPECT_NO_THROW(form = MakeForm(vcl::Application, [&](TZKTFormPersistent& p) {
                      p.SetIniSaveOptions({soPos, soSize, soState, soColor, soFont});
                      p.OnNoRestoreData = [&](vcl::TObject*) { ++told; };
                    }));
    ASSERT_NE(form, nullptr);
    const std::string label = vcl::StringToUtf8(String(c.color) + u" / " + c.font);
    EXPECT_EQ(told, 1) << label;
    EXPECT_EQ(form->BoundsRect() == Rect(10, 20, 210, 170), c.placed) << label;
    if (String(c.color) != u"clTeal") {
      EXPECT_EQ(form->Color(), vcl::clBtnFace) << label;
    }
    const bool fontOk = String(c.font) == u"Arial,12,clRed,1,0,0,0";
    EXPECT_EQ(form->Font()->Name() == u"Arial", fontOk) << label;
    delete form;
  }
}

}  // namespace
}  // namespace zkt
