// The fault campaign over every save path: the ini file, the in-memory ini file, XML, the
// registry store, a button bar's sections file and its ini layout, and a form's placement.
// A copy of this process saves over and over and is killed at random moments: the file then
// holds the old or the new content, never a mix, and the folder holds nothing else once the
// next save has run. Writes that fail (a full disk, an I/O error at the flush) raise, or are
// told in one line by a component that saves at its end, and leave the old content.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include "controls/zkt_button_bar.h"
#include "controls/zkt_button_bar_sections.h"
#include "platform/os/atomic_file.h"
#include "platform/ui/application.h"
#include "platform/ui/tests/ui_test_support.h"
#include "system/tests/ini_test_support.h"
#include "system/zkt_form_persistent.h"
#include "system/zkt_ini_ctrl.h"
#include "system/zkt_ini_store_access.h"
#include "system/zkt_ini_values.h"

namespace zkt {
namespace {

using vcl::String;

// How many times each save path is killed.
constexpr int kKillsPerPath = 43;
// Values in a list: enough that a save takes a while.
constexpr int kListLength = 40;
// A button bar of this many sections with this many items each.
constexpr int kBarSections = 4;
constexpr int kBarItems = 3;

class TCampaignForm : public vcl::TForm {
  VCL_DECLARE_CLASS(TCampaignForm)
 public:
  using TForm::TForm;
};
VCL_IMPLEMENT_CLASS(TCampaignForm, vcl::TForm)

struct SavePath {
  const char* Name;
  // Saves version n; raises when the store does.
  std::function<void(int n)> Save;
  // The version the store holds, or nothing when it holds no whole version.
  std::function<std::optional<int>()> Read;
  // What the folder holds besides temporaries.
  std::set<std::string> Files;
  // A component that saves at its end tells of a failure instead of raising.
  bool Tells = false;
};

std::set<std::string> FolderNames(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (!entry.is_directory())
      names.insert(std::filesystem::relative(entry.path(), folder).string());
  return names;
}

// The version a list of equal values names, when all are there and equal.
std::optional<int> ListVersion(TZKTIniCtrl& ini) {
  vcl::TStringList list;
  ini.ReadStringsExt(u"List", u"V", kListLength, list);
  if (list.Count() != kListLength) return std::nullopt;
  for (int i = 1; i < list.Count(); ++i)
    if (list.Strings(i) != list.Strings(0)) return std::nullopt;
  int64_t n = -1;
  return vcl::TryStrToInt(list.Strings(0).substr(1), n) ? std::optional<int>(int(n)) : std::nullopt;
}

void WriteList(TZKTIniCtrl& ini, int n) {
  vcl::TStringList list;
  for (int i = 0; i < kListLength; ++i) list.Add(u"v" + vcl::IntToStr(n));
  ini.WriteStringsExt(u"List", u"V", kListLength, list);
  ini.Save();
}

class SettingsCampaignTest : public vcl::testing::UiTest {
 protected:
  SettingsCampaignTest() { RegisterIniStoreAccess(); }

  // An ini control on `target` in the folder, as a fresh program would make it.
  std::unique_ptr<TZKTIniCtrl> Ini(TZKTIniTarget target) {
    auto ini = std::make_unique<TZKTIniCtrl>(nullptr);
    testing::PointIntoFolder(*ini, folder_.Path(), target);
    return ini;
  }

  SavePath ListPath(const char* name, TZKTIniTarget target, std::set<std::string> files) {
    return {name, [this, target](int n) { WriteList(*Held(target), n); },
            [this, target] { return ListVersion(*Ini(target)); }, std::move(files)};
  }
  TZKTIniCtrl* Held(TZKTIniTarget target) {
    auto& held = held_[target];
    if (!held) held = Ini(target);
    return held.get();
  }

  TZKTButtonBar* Bar() {
    if (bar_ == nullptr) {
      form_ = new TCampaignForm(vcl::Application);
      bar_ = new TZKTButtonBar(form_);
      bar_->SetParent(form_);
      for (int s = 0; s < kBarSections; ++s) {
        bar_->AddNamedSection(u"S");
        for (int i = 0; i < kBarItems; ++i) bar_->AddNamedItemToSection(s, u"I");
      }
    }
    return bar_;
  }
  void NameBar(int n) {
    for (int s = 0; s < Bar()->Sections()->Count(); ++s) {
      Bar()->Sections()->Items(s)->SetCaption(u"v" + vcl::IntToStr(n));
      for (int i = 0; i < kBarItems; ++i)
        Bar()->Sections()->Items(s)->Items()->Items(i)->SetCaption(u"v" + vcl::IntToStr(n));
    }
  }
  // The version every caption of a bar names, when they agree.
  static std::optional<int> BarVersion(TZKTButtonBar& bar) {
    std::set<String> captions;
    for (int s = 0; s < bar.Sections()->Count(); ++s) {
      captions.insert(bar.Sections()->Items(s)->Caption());
      for (int i = 0; i < bar.Sections()->Items(s)->Items()->Count(); ++i)
        captions.insert(bar.Sections()->Items(s)->Items()->Items(i)->Caption());
    }
    int64_t n = -1;
    if (bar.Sections()->Count() != kBarSections || captions.size() != 1 ||
        !vcl::TryStrToInt(captions.begin()->substr(1), n))
      return std::nullopt;
    return int(n);
  }
  std::unique_ptr<TZKTButtonBar> FreshBar() {
    auto bar = std::make_unique<TZKTButtonBar>(nullptr);
    for (int s = 0; s < kBarSections; ++s) {
      bar->AddNamedSection(u"S");
      for (int i = 0; i < kBarItems; ++i) bar->AddNamedItemToSection(s, u"I");
    }
    return bar;
  }

  TZKTFormPersistent* Persistent() {
    if (persistent_ == nullptr) {
      placed_ = new TCampaignForm(vcl::Application);
      placed_->SetBounds(0, 0, 300, 200);
      persistent_ = new TZKTFormPersistent(placed_);
      persistent_->SetIniUse(ioUseLink);
      persistent_->SetIniLink(Held(itIniFile));
      persistent_->Loaded();
      placed_->AfterConstruction();
      placed_->Show();
      Pump();
    }
    return persistent_;
  }

  std::vector<SavePath> Paths() {
    std::vector<SavePath> paths;
    paths.push_back(ListPath("ini file", itIniFile, {"settings.ini"}));
    paths.push_back(ListPath("in-memory ini file", itMemIniFile, {"settings.ini"}));
    paths.push_back(ListPath("XML", itXml, {"settings.xml"}));
    paths.push_back(ListPath(
        "registry store", itRegistry,
        {"zkt-tools/registry/HKEY_CURRENT_USER.reg", "zkt-tools/registry/HKEY_CURRENT_USER.lock"}));
    const std::string barFile = folder_.File("bar.zbb");
    paths.push_back({"button bar sections file",
                     [this, barFile](int n) {
                       NameBar(n);
                       Bar()->StoreSectionsToFile(vcl::Utf8ToString(barFile));
                     },
                     [this, barFile]() -> std::optional<int> {
                       auto bar = FreshBar();
                       try {
                         bar->LoadSectionsFromFile(vcl::Utf8ToString(barFile));
                       } catch (const vcl::Exception&) {
                         return std::nullopt;
                       }
                       return BarVersion(*bar);
                     },
                     {"bar.zbb"}});
    paths.push_back({"button bar ini layout",
                     [this](int n) {
                       NameBar(n);
                       Bar()->SetIniUse(ioUseLink);
                       Bar()->SetIniLink(Held(itIniFile));
                       Bar()->SaveLayout();
                     },
                     [this]() -> std::optional<int> {
                       auto bar = FreshBar();
                       auto ini = Ini(itIniFile);
                       bar->SetIniUse(ioUseLink);
                       bar->SetIniLink(ini.get());
                       bar->RestoreLayout();
                       bar->SetIniLink(nullptr);
                       return BarVersion(*bar);
                     },
                     {"settings.ini"}});
    paths.push_back({"form placement",
                     [this](int n) {
                       Persistent()->SetIniLink(Held(itIniFile));
                       placed_->SetBounds(n, 10, 300, 200);
                       persistent_->WriteState();
                     },
                     [this]() -> std::optional<int> {
                       const String state =
                           Ini(itIniFile)->ReadString(u"Common", u"CampaignForm", u"");
                       const std::vector<String> fields = SplitIniFields(state);
                       int64_t left = -1;
                       if (fields.size() != 7 || !vcl::TryStrToInt(fields[3], left))
                         return std::nullopt;
                       return int(left);
                     },
                     {"settings.ini"},
                     true});
    return paths;
  }

  void Reset() {
    held_.clear();
    std::filesystem::remove_all(folder_.Path());
    std::filesystem::create_directory(folder_.Path());
  }

  vcl::testing::TempDir folder_;
  testing::ScopedConfigHome config_{folder_.Path()};
  std::map<TZKTIniTarget, std::unique_ptr<TZKTIniCtrl>> held_;
  vcl::TForm* form_ = nullptr;
  TZKTButtonBar* bar_ = nullptr;
  vcl::TForm* placed_ = nullptr;
  TZKTFormPersistent* persistent_ = nullptr;
};

TEST_F(SettingsCampaignTest, KilledWhileSavingEveryStoreHoldsTheOldOrTheNewAndNothingElse) {
  std::mt19937 random(34);
  int kills = 0, caught = 0;
  for (const SavePath& path : Paths()) {
    Reset();
    path.Save(1);
    ASSERT_EQ(path.Read(), 1) << path.Name;
    int last = 1;
    for (int round = 0; round < kKillsPerPath; ++round) {
      const int from = last + 1;
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        for (int n = from;; ++n) path.Save(n);
      }
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 6000));
      kill(child, SIGKILL);
      int status = 0;
      waitpid(child, &status, 0);
      ++kills;
      const std::optional<int> version = path.Read();
      ASSERT_TRUE(version.has_value()) << path.Name << ", kill " << round << ": a torn store";
      EXPECT_TRUE(*version == last || *version >= from) << path.Name << ": " << *version;
      last = std::max(last, *version);
      if (FolderNames(folder_.Path()) != path.Files) ++caught;
      // The next save clears a temporary caught between its naming and its rename.
      path.Save(++last);
      EXPECT_EQ(FolderNames(folder_.Path()), path.Files) << path.Name << ", kill " << round;
    }
  }
  EXPECT_GE(kills, 300);  // seven paths
  // Killed while writing, a temporary has no name; only the moment before the rename leaves
  // one, and that is rare.
  EXPECT_LT(caught, kills / 10) << caught << " of " << kills << " kills left a temporary";
}

// Fails the chosen step of every atomic write.
int g_error = 0;
const char* g_step = "";
int FailStep(const char* step) {
  return std::string(step) == g_step ? g_error : 0;
}

TEST_F(SettingsCampaignTest, AFailingWriteLeavesTheOldContentAndIsReported) {
  for (const auto& [step, error] : {std::pair{"write", ENOSPC}, std::pair{"sync", EIO}}) {
    for (const SavePath& path : Paths()) {
      Reset();
      path.Save(1);
      g_step = step;
      g_error = error;
      vcl::SetSettingsWriteFault(&FailStep);
      ::testing::internal::CaptureStderr();
      bool raised = false;
      try {
        path.Save(2);
      } catch (const vcl::Exception&) {
        raised = true;
      }
      const std::string told = ::testing::internal::GetCapturedStderr();
      vcl::SetSettingsWriteFault(nullptr);
      if (path.Tells) {
        EXPECT_FALSE(raised) << path.Name;
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << path.Name << told;
      } else {
        EXPECT_TRUE(raised) << path.Name << " " << step;
      }
      EXPECT_EQ(path.Read(), 1) << path.Name << " " << step;
      EXPECT_EQ(FolderNames(folder_.Path()), path.Files) << path.Name << " " << step;
    }
  }
}

}  // namespace
}  // namespace zkt
