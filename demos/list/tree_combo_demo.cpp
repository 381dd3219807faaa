/*
 * Builds the tree combo page: still samples over two tab-indented trees, some closed and some
 * shown dropped, plus the live combo named `demo` from the form file, whose events fill the
 * `picked` and `path` labels. Loaded lays out the showcase first and only then looks for `demo`.
 * Without `demo` the page is a showcase only, and each handler returns at once. The two handlers
 * change the live combo's leaves-only mode or path delimiter and then rewrite the path label.
 */
#include "demos/list/tree_combo_demo.h"

#include <vector>

#include "controls/zkt_check_list_combo_box.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "controls/zkt_tree_combo_box.h"
#include "core/zkt_bevel.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/class_registry.h"
#include "platform/base/published.h"
#include "platform/ui/tree_view.h"

using panoshow::Find;
using vcl::String;

namespace {

// Each line is one node, and its leading tabs give its depth, so "\t\tLyon" sits under "\tFrance",
// which sits under "Europe".
constexpr const char16_t* kOffices =
    u"Europe\n\tFrance\n\t\tLyon\n\t\tParis\n\tGermany\n\t\tBerlin\n\t\tHamburg\n\t\tMunich\n"
    u"\tSpain\n\t\tBarcelona\n\t\tMadrid\nNorth America\n\tCanada\n\t\tMontreal\n\t\tToronto\n"
    u"\tUnited States\n\t\tBoston\n\t\tChicago\n\t\tSeattle\nAsia Pacific\n\tAustralia\n"
    u"\t\tMelbourne\n\t\tSydney\n\tJapan\n\t\tOsaka\n\t\tTokyo\n";
// Names repeat here ("Drawings" under both projects), which is why DroppedSample carries the
// selection into its picture tree by position and not by text.
constexpr const char16_t* kShare =
    u"Projects\n\tHarbour bridge\n\t\tDrawings\n\t\tPermits\n\t\tSite photos\n\tLibrary annex\n"
    u"\t\tDrawings\n\t\tTenders\nTemplates\n\tLetters\n\tReports\nArchive\n\t2024\n\t2025\n";

// Adds a 220 by 23 combo with tab stop off, because showcase controls are only looked at.
zkt::TZKTTreeComboBox* Sample(panoshow::TShowcase& showcase, int x, int y, const char16_t* lines,
                              const String& path, bool leavesOnly = false) {
  auto* combo = showcase.Add<zkt::TZKTTreeComboBox>(x, y, 220, 23);
  combo->SetTabStop(false);
  // The items are loaded before the path is set, because SetSelectedPath looks the path up among
  // them.
  combo->Items()->SetText(lines);
  combo->SetLeavesOnly(leavesOnly);
  combo->SetSelectedPath(path);
  return combo;
}

// A closed combo with the tree it drops under it, as the open combo shows it: the branches down
// to the chosen node unfolded, the node highlighted.
void DroppedSample(panoshow::TShowcase& showcase, vcl::TForm& page, int x, const char16_t* heading,
                   const char16_t* lines, const String& path, const char16_t* alsoOpen) {
  showcase.Heading(x, 6, 220, heading);
  zkt::TZKTTreeComboBox* combo = Sample(showcase, x, 24, lines, path);
  // Five whole rows, as a dropped tree of five rows shows them.
  auto* frame = showcase.Add<zkt::TZKTSimplePanel>(x, 47, 220, 5 * 18 + 4 + 2);
  // The frame is 96 high: five 18-pixel rows plus 4 plus 2. It starts at y 47, just below the
  // 23-high combo at y 24.
  frame->SetColor(vcl::clWindow);
  frame->Bevel()->SetMode(zkt::bmStandard);
  frame->Bevel()->SetStandardStyle(zkt::lsSingle);
  // The page owns the tree and the frame parents it. It is inset one pixel on each side, so it is
  // 218 by 94.
  auto* tree = new vcl::TTreeView(&page);
  tree->SetParent(frame);
  tree->SetBounds(1, 1, 218, frame->Height() - 2);
  tree->SetTabStop(false);
  tree->Items().LoadFromText(lines);
  tree->ItemsChanged();
  // Each node whose text equals alsoOpen is unfolded, so the share sample also shows the Templates
  // branch beside the chosen one.
  for (vcl::TTreeNode* node : tree->Items().AllNodes())
    if (node->Text() == alsoOpen) tree->SetNodeExpanded(node, true);
  // The tree holds the same lines in the same order as the combo's own.
  const std::vector<vcl::TTreeNode*> shown = tree->Items().AllNodes();
  // Both trees were loaded from the same lines, so the i-th node of each list is the same line.
  // The loop stops at the shorter list.
  const std::vector<vcl::TTreeNode*> nodes = combo->Nodes().AllNodes();
  for (size_t i = 0; i < nodes.size() && i < shown.size(); ++i)
    if (nodes[i] == combo->SelectedNode()) tree->SetSelected(shown[i]);
}

// Three closed samples are stacked 50 pixels apart at x 10. The two dropped samples take columns
// at 248 and 486, each a 220-wide column plus an 18-pixel gap.
void ShowTreeComboLooks(panoshow::TShowcase& showcase, vcl::TForm& page) {
  showcase.Heading(10, 6, 220, u"a chosen office shows its name");
  Sample(showcase, 10, 24, kOffices, u"Europe/Germany/Hamburg");
  showcase.Heading(10, 56, 220, u"only leaves: branches just unfold");
  Sample(showcase, 10, 74, kOffices, u"Asia Pacific/Japan/Tokyo", true);
  showcase.Heading(10, 106, 220, u"nothing chosen yet");
  Sample(showcase, 10, 124, kOffices, String());
  DroppedSample(showcase, page, 248, u"dropped: the chosen office", kOffices,
                u"Europe/Germany/Berlin", u"");
  DroppedSample(showcase, page, 486, u"dropped: a document share", kShare,
                u"Projects/Harbour bridge/Permits", u"Templates");
}

constexpr const char16_t* kDelimiters[] = {u"/", u" > ", u"\\"};

}  // namespace

void panoshow::RegisterTreeAndCheckListCombos() {
  vcl::RegisterClasses(
      {&zkt::TZKTTreeComboBox::StaticClassInfo(), &zkt::TZKTCheckListComboBox::StaticClassInfo()});
}

// The form file binds its events by these strings, so they must match the names it uses.
VCL_IMPLEMENT_CLASS(TfrmTZKTTreeComboBox, vcl::TForm)
VCL_PUBLISH(TfrmTZKTTreeComboBox, p) {
  p.Method(u"leavesOnlyChange", &TfrmTZKTTreeComboBox::leavesOnlyChange);
  p.Method(u"delimiterChange", &TfrmTZKTTreeComboBox::delimiterChange);
}

void TfrmTZKTTreeComboBox::Loaded() {
  // The base Loaded runs first, so the components named in the form file exist before Find looks
  // for them.
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  ShowTreeComboLooks(showcase, *this);
  demo = Find<zkt::TZKTTreeComboBox>(*this, u"demo");
  if (demo == nullptr) return;
  // Level counts from 0 at the top, so picking Hamburg reports 2.
  demo->OnSelectNode = [this](vcl::TObject*, vcl::TTreeNode* node) {
    Say(u"picked", u"OnSelectNode: " + node->Text() + u", " + vcl::IntToStr(node->Level()) +
                       u" below the top");
  };
  demo->OnChange = [this](vcl::TObject*) { ShowPath(); };
  // Shows the path the form file set, before any change event fires.
  ShowPath();
}

void TfrmTZKTTreeComboBox::Say(const String& label, const String& line) {
  // A missing label is skipped without a word.
  if (auto* target = Find<zkt::TZKTSimpleLabel>(*this, label)) target->SetCaption(line);
}

void TfrmTZKTTreeComboBox::ShowPath() {
  if (demo == nullptr) return;
  // With no node chosen the label says so, rather than showing an empty path.
  Say(u"path", demo->SelectedNode() == nullptr ? String(u"SelectedPath: none chosen")
                                               : u"SelectedPath: " + demo->SelectedPath());
}

void TfrmTZKTTreeComboBox::leavesOnlyChange(vcl::TObject* sender) {
  if (demo == nullptr) return;
  demo->SetLeavesOnly(panoshow::CheckedBox(sender));
  ShowPath();
}

void TfrmTZKTTreeComboBox::delimiterChange(vcl::TObject*, int index) {
  if (demo == nullptr) return;
  // The path label is rewritten because the delimiter is part of the text SelectedPath returns.
  demo->SetPathDelimiter(panoshow::Pick(kDelimiters, index));
  ShowPath();
}
