/*
 * Keeps tab sheets and their page control in step. A sheet joins a page control when it is
 * parented to one, and leaves it when it is reparented or destroyed. The control holds pages_ in
 * page order and mirrors it into the tab strip's items through PagesChanged. As a result, the
 * strip's tab index is also the active page index, and ShowActivePage shows only that page. While
 * the form loads, the active page (or the notebook's page name) is only recorded and is applied in
 * Loaded. The syncing_ flag and liveness watches keep tab updates and event handlers from
 * re-entering the control or running on one that has been freed.
 */
#include "controls/zkt_page_control.h"

#include <algorithm>

#include "controls/zkt_face_controller.h"
#include "core/zkt_fill.h"
#include "platform/base/format.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/form.h"
#include "platform/ui/messages.h"

namespace zkt {

using vcl::String;

VCL_IMPLEMENT_CLASS(TZKTTabSheet, TZKTCustomPanel)
VCL_IMPLEMENT_CLASS(TZKTCustomPageControl, TZKTCustomTabStrip)
VCL_IMPLEMENT_CLASS(TZKTPageControl, TZKTCustomPageControl)
VCL_IMPLEMENT_CLASS(TZKTNoteBook, TZKTCustomPageControl)

namespace {
// Shared by Pages and SetPageIndex; the message carries the index that was asked for.
[[noreturn]] void IndexError(int index) {
  throw vcl::EListError(vcl::Format(u"List index out of bounds (%d)", {index}));
}
}  // namespace

VCL_PUBLISH(TZKTTabSheet, p) {
  using S = TZKTTabSheet;
  p.Color(u"Color", &S::Color, &S::SetColor).Default(vcl::clBtnFace).Stored(&S::IsColorStored);
  p.Bool(u"Closable", &S::Closable, &S::SetClosable).Default(false);
  p.Object(u"Fill", &S::Fill);
  // Streamed under the name ImageIndex; -1 means the tab has no picture.
  p.Int(u"ImageIndex", &S::TabImageIndex, &S::SetTabImageIndex).Default(-1);
  p.Bool(u"TabVisible", &S::TabVisible, &S::SetTabVisible).Default(true);
}

VCL_PUBLISH(TZKTPageControl, p) {
  using T = TZKTPageControl;
  p.Reference(u"ActivePage", &T::ActivePage, &T::SetActivePage);
  p.Object(u"ActiveTabFill", &T::ActiveTabFill);
  p.Color(u"Color", &T::Color, &T::SetColor).Default(vcl::clBtnFace).Stored(&T::IsColorStored);
  p.Reference(u"FaceController", &T::FaceController, &T::SetFaceController);
  p.Bool(u"HotTrack", &T::HotTrack, &T::SetHotTrack).Default(false);
  p.Reference(u"Images", &T::ImageList, &T::SetImageList);
  p.Int(u"MaxTabWidth", &T::MaxTabWidth, &T::SetMaxTabWidth).Default(0);
  p.Bool(u"MultiLine", &T::MultiLine, &T::SetMultiLine).Default(false);
  p.Object(u"TabFill", &T::TabFill);
  p.Enum(u"TabPosition", &T::TabPosition, &T::SetTabPosition).Default(tpTop);
  p.Enum(u"TabStyle", &T::TabStyle, &T::SetTabStyle).Default(tsTabs);
  p.Int(u"TabWidth", &T::TabWidth, &T::SetTabWidth).Default(0);
  p.Bool(u"ThemeGlobalMode", &T::ThemeGlobalMode, &T::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &T::ThemeMode, &T::SetThemeMode).Default(ttmPlatform);
  p.Event<TZKTTabChangingEvent>(u"OnChanging", &T::OnChanging);
  p.Event<vcl::TNotifyEvent>(u"OnChange", &T::OnChange);
  p.Event<TZKTPageCloseEvent>(u"OnPageClose", &T::OnPageClose);
  p.Event<TZKTDrawTabEvent>(u"OnDrawTab", &T::OnDrawTab);
}

VCL_PUBLISH(TZKTNoteBook, p) {
  using N = TZKTNoteBook;
  // A notebook streams its active page by caption; SetActivePageName matches it with SameText,
  // ignoring case.
  p.Str(u"ActivePage", &N::ActivePageName, &N::SetActivePageName);
  p.Color(u"Color", &N::Color, &N::SetColor).Default(vcl::clBtnFace).Stored(&N::IsColorStored);
  p.Int(u"PageIndex", &N::PageIndex, &N::SetPageIndex).Default(-1).Stored(+[](const N&) {
    return false;  // ActivePage names it
  });
  // The inherited OnChange is published under the name OnPageChanged.
  p.Event<vcl::TNotifyEvent>(u"OnPageChanged", &N::OnChange);
}

// ---- Sheets ----

TZKTTabSheet::TZKTTabSheet(vcl::TComponent* owner)
    : TZKTCustomPanel(owner), fill_(std::make_unique<TZKTFillObject>()) {
  // With style sfNone, Paint skips the fill; any later change to the fill repaints the sheet
  // through the handler below.
  fill_->SetStyle(sfNone);
  fill_->SetOnChange([this](vcl::TObject*) { Invalidate(); });
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csAcceptsControls, vcl::csOpaque});
  SetColor(vcl::clBtnFace);
  SetAlign(vcl::alClient);
  // Hidden until its page control shows it.
  SetVisible(false);
}

// The fill's handler is removed so a fill change cannot invalidate a dying sheet. The sheet then
// leaves its page control, which drops the pointer and the tab.
TZKTTabSheet::~TZKTTabSheet() {
  Destroying();
  EndLiveness();
  fill_->SetOnChange(nullptr);
  if (page_control_ != nullptr) page_control_->RemovePage(this);
}

// Joining a page control is done entirely by reparenting; SetParent does the registration.
void TZKTTabSheet::SetPageControl(TZKTCustomPageControl* value) {
  SetParent(value);
}

void TZKTTabSheet::SetParent(vcl::TWinControl* parent) {
  // The old control drops the page before the reparenting, and RemovePage clears page_control_. A
  // page moved to another page control is therefore inserted there. A page re-parented to its own
  // control is neither removed nor added again, so it is never listed twice.
  if (page_control_ != nullptr && parent != page_control_) page_control_->RemovePage(this);
  TZKTCustomPanel::SetParent(parent);
  auto* control = dynamic_cast<TZKTCustomPageControl*>(parent);
  if (control != nullptr && control != page_control_) control->InsertPage(this);
}

void TZKTTabSheet::SetTabVisible(bool value) {
  if (tab_visible_ == value) return;
  tab_visible_ = value;
  // Tab caption, visibility, picture and close glyph are copies, so each change must be pushed to
  // the tabs again.
  if (page_control_ != nullptr) page_control_->PagesChanged();
}

void TZKTTabSheet::SetTabImageIndex(int value) {
  if (tab_image_index_ == value) return;
  tab_image_index_ = value;
  if (page_control_ != nullptr) page_control_->PagesChanged();
}

void TZKTTabSheet::SetClosable(bool value) {
  if (closable_ == value) return;
  closable_ = value;
  if (page_control_ != nullptr) page_control_->PagesChanged();
}

int TZKTTabSheet::PageIndex() const {
  if (page_control_ == nullptr) return -1;
  const auto& pages = page_control_->pages_;
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TZKTTabSheet::SetPageIndex(int value) {
  if (page_control_ == nullptr) return;
  // The range is checked against the current page count; MovePage then reorders the pages and
  // keeps the same page active.
  if (value < 0 || value >= page_control_->PageCount()) IndexError(value);
  page_control_->MovePage(this, value);
}

void TZKTTabSheet::SetFill(const TZKTFillObject* value) {
  fill_->Assign(value);
}

void TZKTTabSheet::Dispatch(vcl::TMessage& message) {
  // A handler reached from the message may free the sheet.
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomPanel::Dispatch(message);
  if (!alive || page_control_ == nullptr) return;
  // The caption and enabled state are mirrored onto the sheet's tab.
  if (message.Msg == vcl::CM_TEXTCHANGED || message.Msg == vcl::CM_ENABLEDCHANGED)
    page_control_->PagesChanged();
}

void TZKTTabSheet::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  PaintBackground(canvas);
  // The fill is drawn over the background in the sheet's Color only when a style is set.
  if (fill_->Style() != sfNone) fill_->FillCanvas(canvas, ClientRect(), Color());
}

// ---- Page control ----

TZKTCustomPageControl::TZKTCustomPageControl(vcl::TComponent* owner) : TZKTCustomTabStrip(owner) {}

TZKTCustomPageControl::~TZKTCustomPageControl() {
  Destroying();
  EndLiveness();
  // The sheets go with the control's children; none reports back.
  for (TZKTTabSheet* page : pages_) page->page_control_ = nullptr;
  pages_.clear();
}

TZKTTabSheet* TZKTCustomPageControl::Pages(int index) const {
  if (index < 0 || index >= PageCount()) IndexError(index);
  return pages_[static_cast<size_t>(index)];
}

// Valid because PagesChanged keeps one tab per page in the same order; -1 or any out-of-range
// index gives nullptr.
TZKTTabSheet* TZKTCustomPageControl::ActivePage() const {
  const int index = TabIndex();
  return index >= 0 && index < PageCount() ? pages_[static_cast<size_t>(index)] : nullptr;
}

void TZKTCustomPageControl::SetActivePage(TZKTTabSheet* page) {
  // While loading, the page may not be inserted yet, so it is only recorded. FreeNotification lets
  // Notification forget it if the page is freed before Loaded runs.
  if (ComponentState().Contains(vcl::csLoading)) {
    if (page != nullptr) page->FreeNotification(this);
    loaded_active_ = page;
    return;
  }
  if (page == nullptr) return SetTabIndex(-1);
  const auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) throw vcl::EInvalidOperation(u"The page belongs to another page control");
  SetTabIndex(static_cast<int>(it - pages_.begin()));
}

TZKTTabSheet* TZKTCustomPageControl::FindNextPage(TZKTTabSheet* current, bool goForward,
                                                  bool checkTabVisible) const {
  const int count = PageCount();
  if (count == 0) return nullptr;
  // A current page that is not listed gives i == count. The next line moves i so that the first
  // step lands on page 0 going forward, or on the last page going back. For example, with count 3
  // going forward, i becomes 2 and then (2+1)%3 = 0.
  int i = static_cast<int>(std::find(pages_.begin(), pages_.end(), current) - pages_.begin());
  if (i >= count) i = goForward ? count - 1 : 0;
  // Each page is tried once, and the current page is tried last. nullptr means no page passes the
  // visibility and enabled checks.
  for (int step = 0; step < count; ++step) {
    i = goForward ? (i + 1) % count : (i + count - 1) % count;
    TZKTTabSheet* page = pages_[static_cast<size_t>(i)];
    if ((!checkTabVisible || page->TabVisible()) && page->Enabled()) return page;
  }
  return nullptr;
}

void TZKTCustomPageControl::SelectNextPage(bool goForward, bool checkTabVisible) {
  // Hidden pages are never active, so they are stepped over either way.
  (void)checkTabVisible;
  // The choice is left to the tab strip's SelectNextTab.
  SelectNextTab(goForward);
}

// Pages are appended, so a page's index is its order of insertion until MovePage changes it.
void TZKTCustomPageControl::InsertPage(TZKTTabSheet* page) {
  page->page_control_ = this;
  pages_.push_back(page);
  PagesChanged();
  // The first page of a page control becomes active.
  if (!ComponentState().Contains(vcl::csLoading) && TabIndex() < 0 && page->TabVisible())
    StoreTabIndex(PageCount() - 1);
  // A newly inserted page that is not active is hidden here.
  ShowActivePage();
}

void TZKTCustomPageControl::RemovePage(TZKTTabSheet* page) {
  const auto it = std::find(pages_.begin(), pages_.end(), page);
  // The back-pointer is cleared even when the page is not listed, so the page never reports to
  // this control again.
  page->page_control_ = nullptr;
  if (it == pages_.end()) return;
  if (loaded_active_ == page) loaded_active_ = nullptr;
  // While the control itself is being destroyed, its tabs are not touched.
  if (ComponentState().Contains(vcl::csDestroying)) {
    pages_.erase(it);
    return;
  }
  // The tab goes with its page: a freed or moved active page hands over to the next one.
  const int index = static_cast<int>(it - pages_.begin());
  pages_.erase(it);
  // The hand-over may move the focus, whose handlers may free the control.
  const vcl::TLiveness::TWatch alive = Watch();
  // Set so that PagesChanged calls caused by deleting the tab do nothing. The tab at the same
  // index goes, so tabs and pages stay paired. If the control is freed, syncing_ is never reset.
  syncing_ = true;
  Tabs()->Delete(index);
  if (!alive) return;
  syncing_ = false;
  ShowActivePage();
}

void TZKTCustomPageControl::MovePage(TZKTTabSheet* page, int index) {
  // The active page object is kept so it stays active after the move. Example: with A, B, C and C
  // active, moving C to index 0 gives C, A, B and tab index 0.
  TZKTTabSheet* active = ActivePage();
  std::erase(pages_, page);
  pages_.insert(pages_.begin() + index, page);
  PagesChanged();
  if (active != nullptr)
    StoreTabIndex(
        static_cast<int>(std::find(pages_.begin(), pages_.end(), active) - pages_.begin()));
}

// Returns at once while a sync is already running, so changes made by the tabs cannot re-enter.
void TZKTCustomPageControl::PagesChanged() {
  if (syncing_) return;
  syncing_ = true;
  TZKTTabItems& tabs = *Tabs();
  tabs.BeginUpdate();
  while (tabs.Count() > PageCount()) tabs.Delete(tabs.Count() - 1);
  while (tabs.Count() < PageCount()) tabs.Add();
  for (int i = 0; i < PageCount(); ++i) {
    TZKTTabItem& tab = *tabs.Items(i);
    const TZKTTabSheet& page = *pages_[static_cast<size_t>(i)];
    tab.SetCaption(page.Caption());
    tab.SetVisible(page.TabVisible());
    tab.SetEnabled(page.Enabled());
    tab.SetImageIndex(page.TabImageIndex());
    tab.SetClosable(page.Closable());
  }
  // EndUpdate may run tab-change handlers that free the control; the watch stops the member access
  // after it.
  const vcl::TLiveness::TWatch alive = Watch();
  tabs.EndUpdate();
  if (!alive) return;
  syncing_ = false;
  ShowActivePage();
}

void TZKTCustomPageControl::ShowActivePage() {
  // While loading, the pages keep their streamed visibility until Loaded calls this again.
  if (ComponentState().Contains(vcl::csLoading)) return;
  TZKTTabSheet* active = ActivePage();
  for (TZKTTabSheet* page : pages_) {
    if (page == active) continue;
    page->SetVisible(false);
  }
  if (active != nullptr) {
    active->SetVisible(true);
    // Brings the active page in front of any other children of the control.
    active->BringToFront();
  }
}

void TZKTCustomPageControl::TabIndexChanged() {
  // The base class handles the index change first; pages are only shown or hidden afterwards.
  TZKTCustomTabStrip::TabIndexChanged();
  // Focus inside a page that goes away moves to the control.
  TZKTTabSheet* active = ActivePage();
  for (TZKTTabSheet* page : pages_) {
    if (page == active || !page->Visible()) continue;
    if (vcl::TCustomForm* form = vcl::GetParentForm(this);
        form != nullptr && form->ActiveControl() != nullptr &&
        page->ContainsControl(form->ActiveControl()) && CanFocus()) {
      // Focus moves while the old page is still visible, before ShowActivePage hides it. Stops if
      // the control was freed, and after the first page found, since the focus has moved.
      if (!Survives([this] { SetFocus(); })) return;
      break;
    }
  }
  ShowActivePage();
}

void TZKTCustomPageControl::DoCloseTab(int index) {
  // An out-of-range index raises EListError before any handler runs.
  TZKTTabSheet* page = Pages(index);
  // With no handler, or one that leaves canClose true, the page is deleted.
  bool canClose = true;
  if (!FireEvent(OnPageClose, this, page, canClose)) return;
  // Nothing is done when FireEvent returns false or the handler forbids closing.
  if (!canClose) return;
  // The page may have gone in the handler.
  if (std::find(pages_.begin(), pages_.end(), page) == pages_.end()) return;
  // The sheet's destructor calls RemovePage, which drops the tab and hands the active state to the
  // next page.
  delete page;
}

void TZKTCustomPageControl::Loaded() {
  TZKTCustomTabStrip::Loaded();
  // InsertPage selected nothing while loading, so the tabs for loaded pages are built here first.
  PagesChanged();
  if (loaded_active_ != nullptr) {
    TZKTTabSheet* page = loaded_active_;
    // Cleared before use so the recorded page is applied once, and only if it is still one of the
    // pages.
    loaded_active_ = nullptr;
    const auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it != pages_.end()) StoreTabIndex(static_cast<int>(it - pages_.begin()));
  }
  ShowActivePage();
}

void TZKTCustomPageControl::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTCustomTabStrip::Notification(component, operation);
  if (operation == vcl::opRemove && component == loaded_active_) loaded_active_ = nullptr;
}

void TZKTCustomPageControl::GetChildren(const std::function<void(vcl::TComponent*)>& proc,
                                        vcl::TComponent* root) const {
  // Pages in page order, then any other children.
  for (TZKTTabSheet* page : pages_)
    if (page->Owner() == root) proc(page);
  for (int i = 0; i < ControlCount(); ++i) {
    vcl::TControl* control = Controls(i);
    if (control->Owner() != root) continue;
    if (std::find(pages_.begin(), pages_.end(), control) != pages_.end()) continue;
    proc(control);
  }
}

// ---- Notebook ----

TZKTNoteBook::TZKTNoteBook(vcl::TComponent* owner) : TZKTCustomPageControl(owner) {
  // A notebook does not take part in tab-key navigation.
  SetTabStop(false);
}

String TZKTNoteBook::ActivePageName() const {
  TZKTTabSheet* page = ActivePage();
  return page != nullptr ? page->Caption() : String();
}

void TZKTNoteBook::SetActivePageName(const String& value) {
  if (ComponentState().Contains(vcl::csLoading)) {
    loaded_name_ = value;
    return;
  }
  // An empty name deselects. Otherwise the first page whose caption matches, ignoring case,
  // becomes active; no match raises EListError.
  if (value.empty()) return SetActivePageIndex(-1);
  for (int i = 0; i < PageCount(); ++i) {
    if (vcl::SameText(Pages(i)->Caption(), value)) return SetActivePageIndex(i);
  }
  throw vcl::EListError(vcl::Format(u"No page is named \"%s\"", {value}));
}

void TZKTNoteBook::TabIndexChanged() {
  // The base handler runs inside Survives; if it frees the notebook, OnChange is not fired.
  if (!Survives([this] { TZKTCustomPageControl::TabIndexChanged(); })) return;
  // Changes made during loading or destruction are not reported.
  if (ComponentState().Contains(vcl::csLoading) || ComponentState().Contains(vcl::csDestroying))
    return;
  FireEvent(OnChange, this);
}

void TZKTNoteBook::Loaded() {
  TZKTCustomPageControl::Loaded();
  if (loaded_name_.empty()) return;
  const String name = loaded_name_;
  loaded_name_.clear();
  // The loop does not stop at a match, so with duplicate captions the last matching page is
  // stored.
  for (int i = 0; i < PageCount(); ++i)
    if (vcl::SameText(Pages(i)->Caption(), name)) StoreTabIndex(i);
  ShowActivePage();
}

}  // namespace zkt
