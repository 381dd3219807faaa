// The folder kind: its options and special folders as tables, and the pack's folder dialog run
// with a host form through injected steps in its modal loop.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "controls/zkt_button.h"
#include "core/zkt_application.h"
#include "dialogs/common/zkt_folder_dialog.h"
#include "dialogs/tests/private_desktop.h"
#include "dialogs/zkt_form_folder_dialog.h"
#include "platform/base/exceptions.h"
#include "platform/ui/application.h"
#include "platform/ui/screen.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/tree_view.h"
#include "testing/modal_steps.h"

namespace zkt::testing {
namespace {

using vcl::String;
using Options = TZKTFormFolderDialogOptions;

// Each fresh dialog gets before and then written, so a kind of browsing counts as newly added only
// against before. Adding the computer kind drops file-system-only and sets the root to sfoNetwork.
// The printer kind drops the file-system and domain options and leaves the root. Adding both at
// once keeps only the computer kind.
TEST(FormFolderDialogOptions, AddingAKindOfBrowsingDropsWhatDoesNotFitIt) {
  const struct {
    Options before, written, after;
    TZKTFormShellFolder root;
  } cases[] = {
      {{bfFileSysDirsOnly, bfStatusText},
       {bfFileSysDirsOnly, bfStatusText, bfBrowseForComputer},
       {bfStatusText, bfBrowseForComputer},
       sfoNetwork},
      {{}, {bfShowPathInStatusArea}, {bfStatusText, bfShowPathInStatusArea}, sfoDesktopExpanded},
      {{bfFileSysDirsOnly, bfDontGoBelowDomain, bfFileSysAncestors},
       {bfFileSysDirsOnly, bfDontGoBelowDomain, bfFileSysAncestors, bfBrowseForPrinter},
       {bfBrowseForPrinter},
       sfoDesktopExpanded},
      // Only a newly added kind clears the others.
      {{bfBrowseForComputer},
       {bfBrowseForComputer, bfFileSysDirsOnly},
       {bfBrowseForComputer, bfFileSysDirsOnly},
       sfoNetwork},
      // Both added at once: the computer wins.
      {{},
       {bfBrowseForComputer, bfBrowseForPrinter, bfFileSysAncestors},
       {bfBrowseForComputer},
       sfoNetwork},
  };
  for (const auto& c : cases) {
    TZKTFormFolderDialog dialog(nullptr);
    dialog.SetOptions(c.before);
    dialog.SetOptions(c.written);
    EXPECT_EQ(dialog.Options(), c.after) << c.written.Bits();
    EXPECT_EQ(dialog.RootFolder(), c.root);
    // Neither root used in this table yields an item list, so RootPIDL is null in every row.
    EXPECT_EQ(dialog.RootPIDL(), nullptr) << "the network has no folder here";
  }
  // Status text and show-path together give only BIF_STATUSTEXT, so the show-path option adds no
  // flag of its own; the second check pairs the printer and ancestor options with their BIF bits.
  EXPECT_EQ(FolderOptionFlags({bfFileSysDirsOnly, bfStatusText, bfShowPathInStatusArea}),
            BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT);
  EXPECT_EQ(FolderOptionFlags({bfBrowseForPrinter, bfFileSysAncestors}),
            BIF_BROWSEFORPRINTER | BIF_RETURNFSANCESTORS);
}

// Special folders are looked up in a private desktop whose user-dirs file points documents at
// home/Papers, which is made, and the desktop at home/Gone, which is not.
TEST(FormFolderDialogOptions, SpecialFoldersMapOntoTheDesktopsFolders) {
  TPrivateDesktop desktop;
  desktop.Folder("home/Papers");
  desktop.Write("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + desktop.File("home/Papers") +
                                             "\"\nXDG_DESKTOP_DIR=\"" + desktop.File("home/Gone") +
                                             "\"\n");
  desktop.Folder("data/applications");
  const struct {
    TZKTFormShellFolder folder;
    String path;  // empty: no list
  } cases[] = {
      {sfoPersonal, desktop.Path("home/Papers")},
      {sfoAppData, desktop.Path("config")},
      {sfoPrograms, desktop.Path("data/applications")},
      {sfoStartMenu, desktop.Path("data/applications")},
      {sfoMyComputer, u"/"},
      {sfoDesktop, u""},  // named, but not there
      {sfoFonts, u""},    // not there either
      {sfoControlPanel, u""},
      {sfoPrinters, u""},
      {sfoNetwork, u""},
      {sfoRecent, u""},
  };
  // In each row the root's item list and the direct special-folder lookup must agree: an expected
  // path gives a list and S_OK, and an empty one gives no list, an empty path and E_FAIL.
  for (const auto& c : cases) {
    SCOPED_TRACE(ShellFolderNumber(c.folder));
    TZKTFormFolderDialog dialog(nullptr);
    dialog.SetRootFolder(c.folder);
    String path;
    EXPECT_EQ(SHGetPathFromIDList(dialog.RootPIDL(), path), !c.path.empty());
    EXPECT_EQ(path, c.path);
    PIDLIST list;
    EXPECT_EQ(SHGetSpecialFolderLocation(ShellFolderNumber(c.folder), list),
              c.path.empty() ? E_FAIL : S_OK);
  }
  // Moving from a root that has a list to sfoDesktopExpanded must drop the old list rather than
  // keep it.
  TZKTFormFolderDialog dialog(nullptr);
  dialog.SetRootFolder(sfoPersonal);
  dialog.SetRootFolder(sfoDesktopExpanded);
  EXPECT_EQ(dialog.RootPIDL(), nullptr);
}

// Builds config holding alpha/inner, beta and a dot-named folder, shows a main form, and puts the
// dialog on a 560 by 306 host with sfoAppData as root, which resolves to config.
class FormFolderDialogTest : public vcl::testing::UiTest {
 protected:
  FormFolderDialogTest() {
    desktop_.Folder("config/alpha/inner");
    desktop_.Folder("config/beta");
    desktop_.Folder("config/.hidden");
    main_ = ShowForm(vcl::Bounds(0, 0, 200, 100));
    host_ = new vcl::TForm(nullptr);
    host_->SetCaption(u"Pick a folder");
    host_->SetClientWidth(560);
    host_->SetClientHeight(306);
    dialog_ = new TZKTFormFolderDialog(host_);
    dialog_->SetParent(host_);
    dialog_->SetRootFolder(sfoAppData);
  }
  ~FormFolderDialogTest() override { delete host_; }

  // Finds a control in the running dialog window by its dialog id, so it is only meaningful from a
  // step while Execute runs.
  vcl::TControl* Item(int id) const { return FindDlgControl(dialog_->DialogHandle(), id); }
  vcl::TTreeView& Tree() const { return *static_cast<vcl::TTreeView*>(Item(kFolderTree)); }
  // Clicks at the control's centre, converted to screen coordinates, through injected input rather
  // than a direct call.
  void ClickOn(const vcl::TControl& control) {
    const vcl::TPoint p = control.ClientToScreen({control.Width() / 2, control.Height() / 2});
    Input().Click(p.X, p.Y);
  }

  TPrivateDesktop desktop_;
  TZKTApplicationScope application_;
  // Steps given to WhenIdle run in turn at the idle points of whichever modal loop is running,
  // which is how these tests act inside Execute.
  vcl::testing::TModalSteps steps_{session_.Backend()};
  vcl::TForm* main_ = nullptr;
  vcl::TForm* host_ = nullptr;
  TZKTFormFolderDialog* dialog_ = nullptr;
};

// The step checks title, status and OK while the dialog runs, walks the lazily read tree, then
// selects inner by item list and presses OK, after which Execute returns true.
TEST_F(FormFolderDialogTest, TheChosenFolderComesBackWithItsPathAndName) {
  std::vector<String> changes;
  dialog_->OnChange = [&](vcl::TObject*) { changes.push_back(dialog_->SelectionPath()); };
  // Setting the directory as the dialog shows makes alpha the first selection, so it is the first
  // change recorded.
  dialog_->OnShow = [&](vcl::TObject*) { dialog_->SetDirectory(desktop_.Path("config/alpha")); };
  dialog_->SetTitle(u"Where do the pictures go?");
  steps_.WhenIdle({[&] {
    EXPECT_EQ(host_->ParentWindow(), dialog_->Handle());
    EXPECT_FALSE(dialog_->Execute()) << "its own dialog runs";
    EXPECT_EQ(Item(kFolderTitle)->Caption(), u"Where do the pictures go?");
    EXPECT_EQ(Item(kFolderStatus)->Caption(), desktop_.Path("config/alpha"));
    EXPECT_EQ(dialog_->Directory(), desktop_.Path("config/alpha"));
    dialog_->SetTitle(u"Somewhere else");
    EXPECT_EQ(Item(kFolderTitle)->Caption(), u"Somewhere else");
    dialog_->SetStatusText(u"Choose well");
    EXPECT_EQ(Item(kFolderStatus)->Caption(), u"Choose well");
    dialog_->EnableOK(false);
    EXPECT_FALSE(Item(IDOK)->Enabled());
    dialog_->EnableOK(true);
    // The top folder's branches were read as it unfolded; hidden ones are left out.
    vcl::TTreeNode* top = Tree().Items().TopItem(0);
    // Only alpha and beta appear under config; the dot-named folder is left out.
    ASSERT_EQ(top->Count(), 2);
    EXPECT_EQ(top->Item(0)->Text(), u"alpha");
    EXPECT_EQ(top->Item(0)->Count(), 0) << "alpha is read when it unfolds";
    EXPECT_TRUE(top->Item(0)->HasChildren());
    // Expanding beta reads it, and finding it empty removes its expand box without changing the
    // selection.
    Tree().SetNodeExpanded(top->Item(1), true);
    EXPECT_FALSE(top->Item(1)->HasChildren()) << "an empty folder loses its box";
    const PIDLIST inner = TItemIdList::FromPath(desktop_.Path("config/alpha/inner"));
    // Selecting by item list reads alpha on the way to inner, giving alpha its one child.
    dialog_->SetSelectionPIDL(inner.get());
    EXPECT_EQ(Tree().Selected()->Text(), u"inner");
    EXPECT_EQ(top->Item(0)->Count(), 1) << "alpha was read to reach it";
    ClickOn(*Item(IDOK));
  }});
  ASSERT_TRUE(dialog_->Execute());
  EXPECT_EQ(dialog_->Directory(), desktop_.Path("config/alpha/inner"));
  EXPECT_EQ(dialog_->SelectionPath(), desktop_.Path("config/alpha/inner"));
  EXPECT_EQ(dialog_->DisplayName(), u"inner");
  ASSERT_NE(dialog_->SelectionPIDL(), nullptr);
  EXPECT_EQ(dialog_->SelectionPIDL()->Path(), desktop_.Path("config/alpha/inner"));
  EXPECT_EQ(dialog_->ImageIndex(), 0);
  // Two changes: alpha from OnShow and inner from the item-list selection; pressing OK adds none.
  EXPECT_EQ(changes, (std::vector<String>{desktop_.Path("config/alpha"),
                                          desktop_.Path("config/alpha/inner")}));
  EXPECT_FALSE(host_->Visible());
}

// With an empty host caption the title set on the component does not appear. An OnChange handler
// that throws does not end the dialog, and Cancel leaves no selection while the directory set
// before the run stays.
TEST_F(FormFolderDialogTest, CancelLeavesNoSelectionAndTheTitleNeedsAHostCaption) {
  host_->SetCaption(u"");
  dialog_->SetTitle(u"Not shown");
  dialog_->SetDirectory(u"/kept");
  int changes = 0;
  dialog_->OnChange = [&](vcl::TObject*) {
    ++changes;
    throw vcl::EInvalidOperation(u"the handler fails");
  };
  steps_.WhenIdle({[&] {
    EXPECT_EQ(Item(kFolderTitle)->Caption(), u"");
    EXPECT_TRUE(dialog_->DialogShowing()) << "the failing handler ended nothing";
    ClickOn(*Item(IDCANCEL));
  }});
  EXPECT_FALSE(dialog_->Execute());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(dialog_->SelectionPIDL(), nullptr);
  EXPECT_EQ(dialog_->SelectionPath(), u"");
  EXPECT_EQ(dialog_->Directory(), u"/kept");
}

// With file-system-only set, a node without a path, such as the Desktop top, disables OK and
// blanks the status area, while choosing a real folder enables OK again.
TEST_F(FormFolderDialogTest, APlaceWithoutAPathCannotBeChosenForFiles) {
  dialog_->SetRootFolder(sfoDesktopExpanded);
  dialog_->SetOptions({bfFileSysDirsOnly, bfShowPathInStatusArea});
  steps_.WhenIdle({[&] {
                     // The desktop's top is a place, not a folder.
                     EXPECT_EQ(Tree().Selected()->Text(), u"Desktop");
                     EXPECT_FALSE(Item(IDOK)->Enabled());
                     EXPECT_EQ(Item(kFolderStatus)->Caption(), u"");
                     dialog_->SetDirectory(desktop_.Path("config/beta"));
                     EXPECT_TRUE(Item(IDOK)->Enabled());
                     dialog_->SetStatusText(u"stale");
                     // Going back to the top node also blanks status text set by hand.
                     Tree().SetSelected(Tree().Items().TopItem(0));
                     EXPECT_FALSE(Item(IDOK)->Enabled());
                     EXPECT_EQ(Item(kFolderStatus)->Caption(), u"") << "cleared for a place";
                     // OK is still disabled, so the click does nothing and the next step finds the
                     // dialog showing; closing the host then ends Execute with false.
                     ClickOn(*Item(IDOK));  // refused
                   },
                   [&] {
                     EXPECT_TRUE(dialog_->DialogShowing());
                     host_->Close();
                   }});
  EXPECT_FALSE(dialog_->Execute());
}

// Calls the shell entry point directly with config/beta as root and the new dialog style, which
// has no status control. Each click on the new-folder button makes a folder named New Folder in
// the selected folder and selects it, so the second lands inside the first.
TEST_F(FormFolderDialogTest, TheOwnDialogMakesAFolderInTheNewStyle) {
  const PIDLIST root = TItemIdList::FromPath(desktop_.Path("config/beta/"));
  std::u16string name(kDisplayNameChars, u'x');
  BROWSEINFOW info;
  info.pidlRoot = root.get();
  info.pszDisplayName = name.data();
  info.ulFlags = BIF_NEWDIALOGSTYLE;
  vcl::TCustomForm* dialog = nullptr;
  steps_.WhenIdle({[&] {
                     dialog = vcl::Screen->ActiveForm();
                     ASSERT_NE(dialog, nullptr);
                     EXPECT_EQ(FindDlgControl(dialog->Handle(), kFolderStatus), nullptr);
                     ClickOn(*FindDlgControl(dialog->Handle(), kFolderNew));
                   },
                   [&] { ClickOn(*FindDlgControl(dialog->Handle(), kFolderNew)); },
                   [&] { ClickOn(*FindDlgControl(dialog->Handle(), IDOK)); }});
  const PIDLIST chosen = SHBrowseForFolderW(&info);
  ASSERT_NE(chosen, nullptr);
  // The second new folder was made inside the first, which the first click selected.
  EXPECT_EQ(chosen->Path(), desktop_.Path("config/beta/New Folder/New Folder"));
  EXPECT_EQ(String(name.c_str()), u"New Folder");
  EXPECT_TRUE(std::filesystem::is_directory(desktop_.File("config/beta/New Folder/New Folder")));
  EXPECT_EQ(SHBrowseForFolderW(nullptr), nullptr);
}

// Deleting the component from inside its own modal loop ends Execute as if cancelled and sets the
// host's parent window back to 0.
TEST_F(FormFolderDialogTest, FreeingTheComponentEndsTheDialogAsCancelled) {
  steps_.WhenIdle({[&] { delete dialog_; }});
  EXPECT_FALSE(dialog_->Execute());
  EXPECT_EQ(host_->ParentWindow(), 0u);
}

}  // namespace
}  // namespace zkt::testing
