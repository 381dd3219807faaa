/*
 * Runs a keypad page whose keys take their faces from one multimedia button face controller, and
 * builds a showcase of three more keypad rows. Loaded gives the form's demo controller a
 * one-picture face list in the first glass colour, draws the showcase and reports how many keys
 * are linked. facesChange puts in a new face list and frees the old one only after the controller
 * holds the new one. ownFacesChange moves the star and hash keys to a grey list of their own, or
 * back to the controller. Key clicks add captions to the dialled number, which clearClick empties.
 */
#include "demos/container/mm_face_controller_demo.h"

#include "controls/zkt_check_box.h"
#include "controls/zkt_mm_button.h"
#include "controls/zkt_mm_button_face_controller.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_image_list.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "demos/forms/picture_button_demos.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/graphics/font.h"

using panoshow::Find;
using panoshow::TMediaSign;
using vcl::TColor;

namespace {

// The three glass colours, one per showcase row; facesChange picks among them by the faces choice.
constexpr TColor kGlass[] = {TColor(0x00A05020), TColor(0x00408030), TColor(0x002060B0)};
// A single face with no sign drawn on it.
constexpr TMediaSign kBlank[] = {TMediaSign::None};
constexpr int kFaceSize = 40;

// Each call makes a new list; facesChange deletes the one it replaces.
zkt::TZKTImageList* BlankFaces(vcl::TComponent* owner, TColor colour) {
  return panoshow::MakeMediaFaces(owner, kBlank, colour, kFaceSize);
}

zkt::TZKTMMButtonFaceController* Controller(vcl::TComponent* owner, zkt::TZKTImageList* faces) {
  auto* controller = new zkt::TZKTMMButtonFaceController(owner);
  controller->SetButtonFace(faces);
  // Showcase controllers use face 0 with hover always on.
  panoshow::UseMediaFace(*controller, 0, true);
  return controller;
}

zkt::TZKTMMButton* Key(panoshow::TShowcase& showcase, zkt::TZKTMMButtonFaceController* controller,
                       int x, int y, int w, int h, const vcl::String& caption) {
  auto* key = showcase.Add<zkt::TZKTMMButton>(x, y, w, h);
  key->SetColor(vcl::clWhite);
  key->SetButtonFaceController(controller);
  key->SetButtonFaceStyle(zkt::sbCenter);
  key->SetCaption(caption);
  key->Font()->SetColor(vcl::clWhite);
  key->Font()->SetStyle({vcl::fsBold});
  return key;
}

// One keypad row per set of faces: the shared face up, hot, pressed and off, then more keys
// alike, each row's keys bound to a controller of its own.
void ShowFaceControllerLooks(vcl::TForm& page, panoshow::TShowcase& showcase) {
  constexpr int kX = 96, kColumn = 46, kRow = 42;
  static constexpr const char16_t* kRows[] = {u"Night blue", u"Forest green", u"Copper"};
  static constexpr const char16_t* kColumns[] = {u"Up", u"Hot", u"Down", u"Off"};
  static constexpr const char16_t* kDigits[] = {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8"};
  // The four columns show the up, hot, pressed and disabled looks, side by side.
  for (int c = 0; c < 4; ++c) showcase.Heading(kX + c * kColumn, 8, kColumn, kColumns[c]);
  showcase.Heading(kX + 4 * kColumn + 10, 8, 200, u"More keys on the same faces");
  for (int row = 0; row < 3; ++row) {
    const int y = 28 + row * kRow;
    showcase.Heading(10, y + 12, 84, kRows[row]);
    // Each row gets its own controller and face list, so all twelve keys of a row share one set of
    // faces.
    zkt::TZKTMMButtonFaceController* controller = Controller(&page, BlankFaces(&page, kGlass[row]));
    for (int c = 0; c < 4; ++c) {
      auto* key = Key(showcase, controller, kX + c * kColumn, y, 44, 40, kDigits[c]);
      // Columns 1 to 3 are forced into the hot, pressed and disabled looks; column 0 stays up.
      if (c == 1) key->SetState(zkt::bsMouseOver, true);
      if (c == 2) key->SetState(zkt::bsDown, true);
      if (c == 3) key->SetEnabled(false);
    }
    // Eight more keys, captioned 1 to 8, on the same controller.
    for (int c = 0; c < 8; ++c)
      Key(showcase, controller, kX + 4 * kColumn + 10 + c * kColumn, y, 44, 40, kDigits[c]);
  }
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTMMButtonFaceController, vcl::TForm)
VCL_PUBLISH(TfrmTZKTMMButtonFaceController, p) {
  p.Method(u"keyClick", &TfrmTZKTMMButtonFaceController::keyClick);
  p.Method(u"facesChange", &TfrmTZKTMMButtonFaceController::facesChange);
  p.Method(u"hoverChange", &TfrmTZKTMMButtonFaceController::hoverChange);
  p.Method(u"ownFacesChange", &TfrmTZKTMMButtonFaceController::ownFacesChange);
  p.Method(u"clearClick", &TfrmTZKTMMButtonFaceController::clearClick);
}

void TfrmTZKTMMButtonFaceController::Loaded() {
  vcl::TForm::Loaded();
  // When the form file has no demo controller, no faces are made and ReportLinks writes nothing.
  demo = Find<zkt::TZKTMMButtonFaceController>(*this, u"demo");
  if (demo != nullptr) {
    faces_ = BlankFaces(this, kGlass[0]);
    demo->SetButtonFace(faces_);
    panoshow::UseMediaFace(*demo, 0, Hover());
  }
  panoshow::TShowcase showcase(*this);
  ShowFaceControllerLooks(*this, showcase);
  ReportLinks();
}

bool TfrmTZKTMMButtonFaceController::Hover() const {
  const auto* box = Find<zkt::TZKTCheckBox>(*this, u"hover");
  // With no hover box on the form, hover counts as on.
  return box == nullptr || box->Checked();
}

void TfrmTZKTMMButtonFaceController::ReportLinks() {
  if (demo == nullptr) return;
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"linked"))
    label->SetCaption(vcl::IntToStr(demo->ClientCount()) + u" keys share the controller's faces");
}

void TfrmTZKTMMButtonFaceController::keyClick(vcl::TObject* sender) {
  const auto* key = dynamic_cast<const vcl::TControl*>(sender);
  if (key == nullptr) return;
  // Once the number holds sixteen characters, its first is dropped before the caption is added, so
  // with one-character captions it stays at sixteen.
  if (number_.size() >= 16) number_.erase(0, 1);
  number_ += key->Caption();
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"number")) label->SetCaption(number_);
}

void TfrmTZKTMMButtonFaceController::facesChange(vcl::TObject*, int index) {
  if (demo == nullptr) return;
  // The old list is kept until the controller has the new one, and only then deleted, so it is not
  // freed while the controller still points at it.
  zkt::TZKTImageList* old = faces_;
  faces_ = BlankFaces(this, panoshow::Pick(kGlass, index));
  demo->SetButtonFace(faces_);
  panoshow::UseMediaFace(*demo, 0, Hover());
  delete old;
}

void TfrmTZKTMMButtonFaceController::hoverChange(vcl::TObject*) {
  if (demo != nullptr) panoshow::UseMediaFace(*demo, 0, Hover());
  // Star and hash keys with no controller carry their own faces, so the hover setting is passed to
  // them directly.
  for (const char16_t* name : {u"keystar", u"keyhash"})
    if (auto* key = Find<zkt::TZKTMMButton>(*this, name))
      if (key->ButtonFaceController() == nullptr) panoshow::UseMediaFace(*key, 0, Hover());
}

void TfrmTZKTMMButtonFaceController::ownFacesChange(vcl::TObject* sender) {
  const bool own = panoshow::CheckedBox(sender);
  // The grey list is made on first use and kept when the box is cleared, so turning it on again
  // reuses it.
  if (own && own_faces_ == nullptr) own_faces_ = BlankFaces(this, TColor(0x00505050));
  for (const char16_t* name : {u"keystar", u"keyhash"}) {
    auto* key = Find<zkt::TZKTMMButton>(*this, name);
    if (key == nullptr) continue;
    if (own) {
      // The key is unlinked from the controller first and then given the grey list directly.
      key->SetButtonFaceController(nullptr);
      key->SetButtonFaceImageList(own_faces_);
      panoshow::UseMediaFace(*key, 0, Hover());
    } else {
      key->SetButtonFaceController(demo);
    }
  }
  // The linked count is shown again after the keys have moved.
  ReportLinks();
}

void TfrmTZKTMMButtonFaceController::clearClick(vcl::TObject*) {
  number_.clear();
  if (auto* label = Find<zkt::TZKTSimpleLabel>(*this, u"number"))
    label->SetCaption(u"Dial a number");
}
