/*
 * Builds the about box afresh on each Execute from the properties held on the object. The credits
 * list and the picture are owned copies, filled through Assign, so the caller keeps its own
 * objects. Execute first works out the body height from what will show, then places the controls
 * from the top down while advancing a running top. Empty lines are skipped without taking space.
 * The form runs modally and reports OK only if the liveness watch taken before the run still
 * holds.
 */
#include "dialogs/zkt_about_dlg.h"

#include "controls/zkt_button.h"
#include "controls/zkt_scroll_text.h"
#include "controls/zkt_simple_label.h"
#include "dialogs/common/zkt_dlg_parts.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphic.h"
#include "platform/os/version_info.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTAboutDlg, TZKTButtonDialog)

VCL_PUBLISH(TZKTAboutDlg, p) {
  using D = TZKTAboutDlg;
  p.Str(u"ProgramName", &D::ProgramName, &D::SetProgramName);
  p.Str(u"Version", &D::Version, &D::SetVersion);
  p.Str(u"Copyright", &D::Copyright, &D::SetCopyright);
  p.Object(u"Credits", &D::Credits);
  p.Object(u"Picture", &D::Picture);
  p.Str(u"Link", &D::Link, &D::SetLink);
}

namespace {

constexpr int kBodyWidth = 340;
constexpr int kPictureSize = 64;
constexpr int kLineHeight = 18;
constexpr int kCreditsHeight = 96;
// Credits up to this many lines stand still in their box.
constexpr int kStillCreditLines = kCreditsHeight / 16;

template <typename T>
T* Place(vcl::TForm& form, int left, int top, int width, int height) {
  auto* control = new T(&form);
  control->SetParent(&form);
  control->SetBounds(left, top, width, height);
  return control;
}

// Empty text places nothing and leaves top where it is, so absent lines take no room. The width
// shrinks by how far left sits past 10: at left 10 the line gets the full 340 pixels.
void AddLine(vcl::TForm& form, int left, int& top, const String& text, int height = kLineHeight) {
  if (text.empty()) return;
  Place<TZKTDlgText>(form, left, top, kBodyWidth - (left - 10), height)->SetCaption(text);
  top += height;
}

}  // namespace

TZKTAboutDlg::TZKTAboutDlg(TComponent* owner)
    : TZKTButtonDialog(owner),
      credits_(std::make_unique<vcl::TStringList>()),
      picture_(std::make_unique<vcl::TPicture>()) {}

TZKTAboutDlg::~TZKTAboutDlg() = default;

vcl::TStrings* TZKTAboutDlg::Credits() const {
  return credits_.get();
}

void TZKTAboutDlg::SetCredits(const vcl::TStrings* value) {
  credits_->Assign(value);
}

void TZKTAboutDlg::SetPicture(const vcl::TPicture* value) {
  picture_->Assign(value);
}

// An explicit Version wins. Otherwise the ProductVersion from the program's own version resource
// is used, then its file version. A resource that fails to parse yields an empty string, which
// makes Execute drop the version line.
String TZKTAboutDlg::VersionText() const {
  if (!version_.empty()) return version_;
  try {
    const vcl::TVersionInfo own = vcl::ParseVersionResource(vcl::OwnVersionResource());
    if (const auto product = own.Value(u"ProductVersion"); product && !product->empty())
      return *product;
    return own.FileVersionText();
  } catch (const vcl::EVersionInfoError&) {
    return String();
  }
}

bool TZKTAboutDlg::Execute() {
  const bool has_picture = picture_->Graphic() != nullptr && !picture_->Graphic()->Empty();
  const bool has_credits = credits_->Count() > 0;
  // Four text lines plus a 6-pixel gap, plus the credits box with its 8-pixel gap and the link
  // line when present. With no credits or link this is 4 × 18 + 6 = 78; with both it is 78 + 104 +
  // 18 = 200. The max below keeps the body at least as tall as the 64-pixel picture.
  const int body_height = 4 * kLineHeight + 6 + (has_credits ? kCreditsHeight + 8 : 0) +
                          (link_.empty() ? 0 : kLineHeight);
  TDialogForm dialog = NewDialogForm(kBodyWidth, std::max(body_height, kPictureSize));
  vcl::TForm& form = *dialog.Form;
  // The about box offers only OK, which takes Cancel's place.
  dialog.Cancel->SetVisible(false);
  dialog.Ok->SetLeft(dialog.Cancel->Left());
  // With a picture, the text starts to the right of it, one margin on each side of the picture.
  const int text_left = has_picture ? kMargin + kPictureSize + kMargin : kMargin;
  if (has_picture) {
    auto* picture = Place<TZKTDlgPicture>(form, kMargin, kMargin, kPictureSize, kPictureSize);
    picture->Picture().Assign(picture_.get());
    picture->PictureChanged();
  }
  int top = kMargin;
  if (!program_name_.empty()) {
    auto* name = Place<TZKTDlgText>(form, text_left, top, kBodyWidth - (text_left - kMargin), 26);
    name->Font()->SetHeight(-16);
    name->Font()->SetStyle({vcl::fsBold});
    name->SetParentFont(false);
    name->SetCaption(program_name_);
    // The name line is 26 pixels tall and top advances 28, leaving a 2-pixel gap.
    top += 28;
  }
  const String version = VersionText();
  AddLine(form, text_left, top, version.empty() ? String() : u"Version " + version);
  AddLine(form, text_left, top, copyright_);
  // The credits start below whichever ends lower, the text lines or the picture, then 6 pixels
  // more.
  top = std::max(top, has_picture ? kMargin + kPictureSize : 0) + 6;
  if (has_credits) {
    auto* credits = Place<TZKTScrollText>(form, kMargin, top, kBodyWidth, kCreditsHeight);
    credits->SetLines(credits_.get());
    const bool scrolls = credits_->Count() > kStillCreditLines;
    // Looping, pausing on hover and scrolling all follow the same test, so six or fewer lines
    // never move.
    credits->SetLoop(scrolls);
    credits->SetPauseOnHover(true);
    credits->SetActive(scrolls);
    top += kCreditsHeight + 8;
  }
  if (!link_.empty()) {
    auto* link = Place<TZKTSimpleLabel>(form, kMargin, top, kBodyWidth, kLineHeight);
    link->SetCaption(link_);
    link->SetJumpMode(jmInternet);
  }
  // The watch is taken before the modal run. If it no longer holds afterwards, Execute reports
  // false whatever the modal result.
  const vcl::TLiveness::TWatch alive = Watch();
  const vcl::TModalResult result = Run(dialog, u"About " + program_name_);
  return alive && result == vcl::mrOk;
}

}  // namespace zkt
