#include "demos/standard/face_controller_demo.h"

#include <memory>
#include <vector>

#include "controls/zkt_cfc_settings.h"
#include "controls/zkt_cfc_states.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_custom_control.h"
#include "controls/zkt_face_controller.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "platform/base/published.h"
#include "platform/graphics/font.h"

namespace {

// The controls of the page that wear the face.
constexpr const char16_t* kBound[] = {u"fillpanel", u"group",   u"check",
                                      u"optionA",   u"optionB", u"plainpanel"};

struct FacePalette {
  vcl::TColor face;
  vcl::TColor hot;
};
constexpr FacePalette kPalettes[] = {
    {vcl::TColor(0x00C8E6F0), vcl::TColor(0x0090D0F0)},  // sand
    {vcl::TColor(0x00D7F0C8), vcl::TColor(0x00A0E890)},  // mint
    {vcl::TColor(0x00EBD7C8), vcl::TColor(0x00E8B890)},  // slate
    {vcl::TColor(0x00EBD2EB), vcl::TColor(0x00E0A0E0)},  // plum
};

template <typename T>
T* Setting(const zkt::TZKTFaceController& face, const char16_t* name) {
  return dynamic_cast<T*>(face.Settings()->Find(name));
}

void PaintFill(zkt::TZKTFillObject& fill, vcl::TColor colour) {
  fill.SetStyle(zkt::sfGradient);
  fill.Gradient()->SetStyle(zkt::gstVertical);
  fill.Gradient()->SetColorCount(48);
  fill.Gradient()->SetColor(vcl::clWhite);
  fill.Gradient()->SetEndColor(colour);
}

// The attributes of the named state.
const zkt::TZKTStateList& KindOf(vcl::StringView name) {
  for (const zkt::TZKTNamedState& state : zkt::NamedStates())
    if (name == state.Name) return state.Kind;
  return zkt::NormalState().Kind;
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTFaceController, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFaceController, p) {
  p.Method(u"coloursChange", &TfrmTZKTFaceController::coloursChange);
  p.Method(u"fontsChange", &TfrmTZKTFaceController::fontsChange);
  p.Method(u"optionChange", &TfrmTZKTFaceController::optionChange);
  p.Method(u"boundChange", &TfrmTZKTFaceController::boundChange);
}

void TfrmTZKTFaceController::Loaded() {
  vcl::TForm::Loaded();
  face = dynamic_cast<zkt::TZKTFaceController*>(FindComponent(u"face"));
  if (face == nullptr) return;
  face->AddSettingObject(u"Colour", std::make_unique<zkt::TZKTColorObject>());
  face->AddSettingObject(u"HotColour", std::make_unique<zkt::TZKTColorObject>());
  face->AddSettingObject(u"Fill", std::make_unique<zkt::TZKTFillObject>());
  face->AddSettingObject(u"HotFill", std::make_unique<zkt::TZKTFillObject>());
  face->AddSettingObject(u"Font", std::make_unique<vcl::TFont>());
  face->AddSettingObject(u"Bevel", std::make_unique<zkt::TZKTBevel>(nullptr));
  face->AddSettingObject(u"Caption", std::make_unique<zkt::TZKT3DCaption>(nullptr));
  ApplyFace();
}

bool TfrmTZKTFaceController::Option(const char16_t* name) const {
  const auto* box = dynamic_cast<const zkt::TZKTCheckBox*>(FindComponent(name));
  return box != nullptr && box->Checked();
}

void TfrmTZKTFaceController::coloursChange(vcl::TObject*, int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kPalettes))) return;
  ColourIndex = index;
  ApplyFace();
}

void TfrmTZKTFaceController::fontsChange(vcl::TObject*, int index) {
  if (index < 0 || index >= 3) return;
  FontIndex = index;
  ApplyFace();
}

void TfrmTZKTFaceController::optionChange(vcl::TObject*) {
  ApplyFace();
}

void TfrmTZKTFaceController::boundChange(vcl::TObject*) {
  zkt::TZKTFaceController* wanted = Option(u"bound") ? face : nullptr;
  for (const char16_t* name : kBound)
    if (auto* control = dynamic_cast<zkt::TZKTCustomControl*>(FindComponent(name))) {
      control->SetFaceController(wanted);
      control->Invalidate();
    }
}

void TfrmTZKTFaceController::ApplyFace() {
  if (face == nullptr) return;
  const FacePalette& palette = kPalettes[ColourIndex];
  Setting<zkt::TZKTColorObject>(*face, u"Colour")->SetColor(palette.face);
  Setting<zkt::TZKTColorObject>(*face, u"HotColour")->SetColor(palette.hot);
  PaintFill(*Setting<zkt::TZKTFillObject>(*face, u"Fill"), palette.face);
  PaintFill(*Setting<zkt::TZKTFillObject>(*face, u"HotFill"), palette.hot);

  struct FontChoice {
    int height;
    vcl::TFontStyles style;
    vcl::TColor colour;
  };
  static const FontChoice kFonts[] = {{-11, {}, vcl::clBlack},
                                      {-11, {vcl::fsBold}, vcl::clNavy},
                                      {-14, {vcl::fsItalic}, vcl::clMaroon}};
  vcl::TFont& font = *Setting<vcl::TFont>(*face, u"Font");
  font.SetName(u"Segoe UI");
  font.SetHeight(kFonts[FontIndex].height);
  font.SetStyle(kFonts[FontIndex].style);
  font.SetColor(kFonts[FontIndex].colour);

  zkt::TZKTBevel& bevel = *Setting<zkt::TZKTBevel>(*face, u"Bevel");
  bevel.SetMode(zkt::bmStandard);
  bevel.SetStandardStyle(zkt::lsRaised);
  auto& caption = *Setting<zkt::TZKT3DCaption>(*face, u"Caption");
  caption.SetStyle(zkt::tdShadow);

  // The states name what they use: the options decide which objects take part.
  const bool raised = Option(u"raised"), shadow = Option(u"shadow");
  const auto names = [&](const char16_t* colour, const char16_t* fill) {
    std::vector<const char16_t*> list{colour, fill, u"Font"};
    if (raised) list.push_back(u"Bevel");
    if (shadow) list.push_back(u"Caption");
    return list;
  };
  face->States()->Clear();
  const auto add = [&](const zkt::TZKTStateList& kind, const std::vector<const char16_t*>& list) {
    zkt::TZKTCFCStateObject* state = face->States()->Add();
    state->SetKind(kind);
    for (const char16_t* name : list) state->Settings()->Add(name);
  };
  // Every state but Disabled wears the face, so focus or a press does not take it off.
  for (const char16_t* state :
       {u"Normal", u"Focused", u"Pressed", u"Modified", u"ReadOnly", u"Error"})
    add(KindOf(state), names(u"Colour", u"Fill"));
  if (Option(u"hot"))
    add(KindOf(u"Hot"), names(u"HotColour", u"HotFill"));
  else
    add(KindOf(u"Hot"), names(u"Colour", u"Fill"));
  face->States()->Synchronize();
  face->UpdateControls();
}
