/*
 * Gives many controls a look that depends on their state, from one component. Controls join
 * controls_ through RegisterControl or FillControlList and are watched by free notification.
 * ControlAttributes turns a control's focus, hover, press, edit and enabled flags into a state
 * list. MatchNamedState picks a named state from that list, and states_ maps its kind to setting
 * objects in settings_, which the Get methods hand out. A settings change repaints the registered
 * controls through UpdateControls, and a style manager, when set, restyles them through
 * ApplyStyleTo. Saved data starts with kFileSignature; loading reads and checks everything before
 * it replaces the current states and settings.
 */
#include "controls/zkt_face_controller.h"

#include <algorithm>
#include <cstring>

#include "controls/zkt_custom_control.h"
#include "controls/zkt_face_controller_intf.h"
#include "controls/zkt_property_stream.h"
#include "controls/zkt_stream_values.h"
#include "controls/zkt_style_manager.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_effects.h"
#include "core/zkt_fill.h"
#include "platform/base/exceptions.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/stream.h"
#include "platform/graphics/font.h"
#include "platform/ui/win_control.h"
#include "platform/ui/window_system.h"

namespace zkt {

using vcl::TControl;
using vcl::TStream;

VCL_IMPLEMENT_CLASS(TZKTFaceController, TZKTCustomComponent)

VCL_PUBLISH(TZKTFaceController, p) {
  p.Str(u"About", &TZKTFaceController::About, &TZKTFaceController::SetAbout);
  p.Reference(u"StyleManager", &TZKTFaceController::StyleManager,
              &TZKTFaceController::SetStyleManager);
  p.Str(u"StyleName", &TZKTFaceController::StyleName, &TZKTFaceController::SetStyleName);
  p.Object(u"States", &TZKTFaceController::States);
}

namespace {

using stream_values::Get;
using stream_values::GetString;
using stream_values::Put;
using stream_values::PutString;
// Passed with each read to name what is being read.
const vcl::String kWhat = u"Face controller data";

// Heads each stream that SaveToStream writes; LoadFromStream refuses any stream that starts
// otherwise.
constexpr char kFileSignature[8] = {'Z', 'K', 'T', 'F', 'A', 'C', 'E', '1'};

// A count of records of at least minSize bytes each, checked against what is left.
uint32_t GetCount(TStream& s, int64_t minSize) {
  const uint32_t count = Get<uint32_t>(s, kWhat);
  // The product is taken in 64 bits so a huge count cannot overflow. About 4 billion records of 9
  // bytes are checked as about 36 billion bytes against what remains, so a corrupt count fails
  // before any loop or allocation.
  if (static_cast<int64_t>(count) * minSize > s.Remaining())
    throw vcl::EReadError(u"Face controller data counts more entries than it holds");
  return count;
}

// What a state item holds, read before anything is replaced.
struct StoredState {
  TZKTStateList kind;
  std::vector<String> names;
};

}  // namespace

TZKTFaceController::TZKTFaceController(vcl::TComponent* owner)
    : TZKTCustomComponent(owner),
      settings_(std::make_unique<TZKTCFCSettingObjects>(nullptr)),
      states_(std::make_unique<TZKTCFCStateObjects>(this, settings_.get())) {
  // A change of any setting object repaints the registered controls.
  settings_->OnChange = [this](vcl::TObject*) { SettingsChanged(); };
  style_link_.SetOnChange([this](vcl::TObject*) { StyleManagerChanged(); });
}

TZKTFaceController::~TZKTFaceController() {
  settings_->OnChange = nullptr;
  // Leaves the style manager's change list and its free notification, so the manager cannot call
  // into a freed controller.
  SetStyleManager(nullptr);
  // Each control drops the controller while the controller is still whole.
  const std::vector<TControl*> controls = controls_;
  controls_.clear();
  for (TControl* control : controls) {
    control->RemoveFreeNotification(this);
    if (auto* face = dynamic_cast<IZKTFaceController*>(control)) face->SetFaceController(nullptr);
  }
}

void TZKTFaceController::SetStyleManager(TZKTStyleManager* value) {
  if (style_manager_ == value) return;
  if (style_manager_ != nullptr) {
    style_manager_->UnRegisterChanges(&style_link_);
    style_manager_->RemoveFreeNotification(this);
  }
  style_manager_ = value;
  if (style_manager_ != nullptr) {
    style_manager_->RegisterChanges(&style_link_);
    style_manager_->FreeNotification(this);
  }
}

void TZKTFaceController::SetStyleName(const String& value) {
  if (style_name_ == value) return;
  style_name_ = value;
  UpdateStyle();
}

// ---- Controls ----

void TZKTFaceController::RegisterControl(TControl* control) {
  // Null and already registered controls are ignored, so each control is listed once with one free
  // notification.
  if (control == nullptr ||
      std::find(controls_.begin(), controls_.end(), control) != controls_.end())
    return;
  controls_.push_back(control);
  control->FreeNotification(this);
}

void TZKTFaceController::UnregisterControl(TControl* control) {
  // While the controller is being destroyed, its destructor handles the list.
  if (ComponentState().Contains(vcl::csDestroying)) return;
  const auto it = std::find(controls_.begin(), controls_.end(), control);
  if (it == controls_.end()) return;
  controls_.erase(it);
  control->RemoveFreeNotification(this);
}

void TZKTFaceController::FillControlList() {
  vcl::TComponent* owner = Owner();
  if (owner == nullptr) return;
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    // A component that is not a control casts to null, and so does its face, and it is skipped.
    auto* control = dynamic_cast<TControl*>(owner->Components(i));
    auto* face = dynamic_cast<IZKTFaceController*>(control);
    if (face == nullptr) continue;
    bool canSet = true;
    // OnSetFaceController may veto a control by clearing canSet; if FireEvent returns false, the
    // scan stops at once.
    if (!FireEvent(OnSetFaceController, this, control, canSet)) return;
    if (canSet) face->SetFaceController(this);
  }
}

void TZKTFaceController::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTCustomComponent::Notification(component, operation);
  if (operation != vcl::opRemove) return;
  if (component == style_manager_) style_manager_ = nullptr;
  // A freed control leaves the list; a component that is in neither place changes nothing.
  std::erase(controls_, component);
}

// ---- States ----

TZKTStateList TZKTFaceController::ControlAttributes(const TControl* control) {
  const auto* face = dynamic_cast<const IZKTFaceController*>(control);
  const auto* editable = dynamic_cast<const IZKTFaceControllerEditable*>(control);
  const auto* pressable = dynamic_cast<const IZKTFaceControllerPressable*>(control);
  // A control without an interface reads as false for that interface's flags, and as disabled when
  // it lacks IZKTFaceController.
  const auto flag = [](bool value) { return value ? kStateTrue : kStateFalse; };
  TZKTStateList attributes{};
  attributes[saFocused] = flag(face && face->IsFocused());
  attributes[saHot] = flag(face && face->IsMouseAbove());
  attributes[saPressed] = flag(pressable && pressable->IsPressed());
  attributes[saModified] = flag(editable && editable->IsModified());
  attributes[saReadOnly] = flag(editable && editable->IsReadOnly());
  attributes[saError] = flag(editable && editable->HasError());
  attributes[saDisabled] = flag(!(face && face->IsEnabled()));
  return attributes;
}

TZKTCFCStateObject* TZKTFaceController::findState(const TControl* control) const {
  if (control == nullptr) return nullptr;
  // Null when no state object has the matched kind.
  return states_->FindKind(MatchNamedState(ControlAttributes(control)).Kind);
}

bool TZKTFaceController::Paint(const TControl* control) const {
  const TZKTCFCStateObject* state = findState(control);
  // A control with no matching state is not painted by the controller.
  return state != nullptr && state->Paint();
}

void TZKTFaceController::ApplyStyleTo(TControl* control) {
  const TZKTNamedState& named = MatchNamedState(ControlAttributes(control));
  String stateStyle;
  // In the normal state, or when the state has no style object, stateStyle stays empty and only
  // StyleName applies.
  if (&named != &NormalState())
    if (const TZKTCFCStateObject* state = states_->FindKind(named.Kind))
      if (const auto* style = state->FirstSetting<TZKTStyleObject>())
        stateStyle = style->StyleName();
  // The flag makes StateChanged ignore a state change raised while the style is applied, so it
  // cannot start a second apply. The catch clears the flag before rethrowing, so a failed apply
  // does not block later ones.
  updating_style_ = true;
  try {
    // Each of the three callers checks style_manager_ for null first.
    style_manager_->ApplyStyle(control, style_name_, stateStyle, false);
  } catch (...) {
    updating_style_ = false;
    throw;
  }
  updating_style_ = false;
}

void TZKTFaceController::StateChanged(TControl* control) {
  if (style_manager_ == nullptr || updating_style_ || control == nullptr) return;
  ApplyStyleTo(control);
}

void TZKTFaceController::UpdateControls() {
  // A control wearing the face is told that its face changed, as when its state changes: a
  // panel that keeps its fill in a buffer rebuilds it and its transparent children repaint.
  const std::vector<TControl*> controls = controls_;
  for (TControl* control : controls) {
    if (std::find(controls_.begin(), controls_.end(), control) == controls_.end()) continue;
    auto* wearer = dynamic_cast<TZKTCustomControl*>(control);
    // A control that is not one of the pack's custom controls is only invalidated.
    if (wearer == nullptr) {
      control->Invalidate();
      continue;
    }
    wearer->Realign();
    wearer->GetChange(wearer);
    wearer->BackUpdate();
  }
}

void TZKTFaceController::UpdateStyle() {
  if (style_manager_ == nullptr) return;
  for (TControl* control : controls_) {
    const vcl::TComponentState state = control->ComponentState();
    // A control that is still loading or reading is skipped, so no style is applied over
    // properties still being read.
    if (state.Contains(vcl::csLoading) || state.Contains(vcl::csReading)) continue;
    ApplyStyleTo(control);
  }
}

void TZKTFaceController::StyleManagerChanged() {
  if (style_manager_ == nullptr) return;
  for (TControl* control : controls_) {
    const vcl::TComponentState state = control->ComponentState();
    if (state.Contains(vcl::csLoading) || state.Contains(vcl::csReading)) continue;
    auto* windowed = dynamic_cast<vcl::TWinControl*>(control);
    // Redraw is off while the style is applied, so the control does not repaint after each
    // property; one Invalidate then shows the result. A control without a window handle is styled
    // directly.
    if (windowed != nullptr && windowed->HandleAllocated()) {
      windowed->Perform(vcl::WM_SETREDRAW, 0);
      ApplyStyleTo(control);
      windowed->Perform(vcl::WM_SETREDRAW, 1);
      windowed->Invalidate();
    } else {
      ApplyStyleTo(control);
    }
  }
}

void TZKTFaceController::SettingsChanged() {
  UpdateControls();
}

// ---- Setting objects ----

String TZKTFaceController::AddSettingObject(const String& name,
                                            std::unique_ptr<vcl::TPersistent> object) {
  // The list takes ownership of the object.
  return settings_->Add(name, std::move(object));
}

void TZKTFaceController::RemoveSettingObject(vcl::StringView name) {
  settings_->Remove(name);
  // States refer to their settings by name, so they are synchronized after a removal.
  states_->Synchronize();
}

// ---- Getters ----

vcl::TFont* TZKTFaceController::GetFont(const TControl* control) const {
  const TZKTCFCStateObject* state = findState(control);
  return state ? state->FirstSetting<vcl::TFont>() : nullptr;
}

TZKT3DCaption* TZKTFaceController::GetFont3D(const TControl* control) const {
  const TZKTCFCStateObject* state = findState(control);
  return state ? state->FirstSetting<TZKT3DCaption>() : nullptr;
}

TZKTFillObject* TZKTFaceController::GetFillObject(const TControl* control) const {
  const TZKTCFCStateObject* state = findState(control);
  return state ? state->FirstSetting<TZKTFillObject>() : nullptr;
}

TZKTBitmapEffectObject* TZKTFaceController::GetBackFX(const TControl* control) const {
  const TZKTCFCStateObject* state = findState(control);
  return state ? state->FirstSetting<TZKTBitmapEffectObject>() : nullptr;
}

TZKTBevel* TZKTFaceController::GetBevel(const TControl* control) const {
  const TZKTCFCStateObject* state = findState(control);
  return state ? state->FirstSetting<TZKTBevel>() : nullptr;
}

bool TZKTFaceController::GetTransparent(const TControl* control) const {
  const TZKTCFCStateObject* state = findState(control);
  // A state's TZKTCtlSettings takes precedence; without one, the control's own transparency is
  // used.
  if (const auto* settings = state ? state->FirstSetting<TZKTCtlSettings>() : nullptr)
    return settings->Transparent();
  const auto* face = dynamic_cast<const IZKTFaceController*>(control);
  return face != nullptr && face->IsTransparent();
}

bool TZKTFaceController::GetBorderCtlXP(const TControl* control) const {
  const TZKTCFCStateObject* state = findState(control);
  if (const auto* settings = state ? state->FirstSetting<TZKTCtlSettings>() : nullptr)
    return settings->CtlXP();
  // Without a settings object, the border follows the control's own XP flag.
  return GetBackCtlXP(control);
}

bool TZKTFaceController::GetBackCtlXP(const TControl* control) const {
  const auto* face = dynamic_cast<const IZKTFaceController*>(control);
  return face != nullptr && face->IsCtlXP();
}

vcl::TColor TZKTFaceController::GetBackColor(const TControl* control) const {
  const TZKTCFCStateObject* state = findState(control);
  if (const auto* color = state ? state->FirstSetting<TZKTColorObject>() : nullptr)
    return color->Color();
  const auto* face = dynamic_cast<const IZKTFaceController*>(control);
  // A control without the face interface gets clBackground.
  return face != nullptr ? face->GetColor() : vcl::clBackground;
}

bool TZKTFaceController::GetBorderCtl3D(const TControl* control) const {
  const auto* face = dynamic_cast<const IZKTFaceController*>(control);
  return face != nullptr && face->IsCtl3D();
}

// ---- Streams and files ----

void TZKTFaceController::WriteSettings(TStream& stream) const {
  // Writes the count, then each object's class name, its name and its properties, so ReadSettings
  // can create the class before reading into it.
  Put(stream, static_cast<uint32_t>(settings_->Count()));
  for (int i = 0; i < settings_->Count(); ++i) {
    PutString(stream, settings_->Objects(i)->ClassName());
    PutString(stream, settings_->Names(i));
    WriteObjectProperties(stream, *settings_->Objects(i));
  }
}

std::unique_ptr<TZKTCFCSettingObjects> TZKTFaceController::ReadSettings(TStream& stream) const {
  auto settings = std::make_unique<TZKTCFCSettingObjects>(nullptr);
  // class name length, object name length and the end mark at least
  const uint32_t count = GetCount(stream, 9);
  for (uint32_t i = 0; i < count; ++i) {
    const String className = GetString(stream, kWhat);
    const String name = GetString(stream, kWhat);
    std::unique_ptr<vcl::TPersistent> object = CreateSettingObject(className);
    // A class that CreateSettingObject does not know has its properties skipped, so the rest of
    // the data still loads without that object.
    if (object == nullptr) {
      SkipObjectProperties(stream);
      continue;
    }
    ReadObjectProperties(stream, *object);
    // A second object with the same name fails the whole read. The partly built list is dropped
    // with the exception, and the current settings stay untouched.
    if (settings->IndexOf(name) >= 0)
      throw vcl::EReadError(u"Face controller data names '" + name + u"' twice");
    settings->Add(name, std::move(object));
  }
  return settings;
}

void TZKTFaceController::TakeSettings(std::unique_ptr<TZKTCFCSettingObjects> settings) {
  // The old list's handler is cleared before that list is freed, and the new list gets its own.
  // The states are pointed at the new list before they are synchronized with it and the controls
  // repaint.
  settings_->OnChange = nullptr;
  settings_ = std::move(settings);
  settings_->OnChange = [this](vcl::TObject*) { SettingsChanged(); };
  states_->SetSettings(settings_.get());
  states_->Synchronize();
  UpdateControls();
}

void TZKTFaceController::SaveToStream(TStream& stream) const {
  stream.WriteBuffer(kFileSignature, sizeof kFileSignature);
  WriteSettings(stream);
  Put(stream, static_cast<uint32_t>(states_->Count()));
  for (int i = 0; i < states_->Count(); ++i) {
    const TZKTCFCStateObject* state = states_->Items(i);
    // The kind goes out as kStateAttributeCount raw bytes, followed by the count and the names of
    // the state's settings.
    stream.WriteBuffer(state->Kind().data(), kStateAttributeCount);
    Put(stream, static_cast<uint32_t>(state->Settings()->Count()));
    for (int n = 0; n < state->Settings()->Count(); ++n)
      PutString(stream, state->Settings()->Strings(n));
  }
}

void TZKTFaceController::LoadFromStream(TStream& stream) {
  char signature[sizeof kFileSignature];
  // A stream too short for the signature gets the same error as a wrong signature.
  if (stream.Remaining() < static_cast<int64_t>(sizeof signature))
    throw vcl::EReadError(u"Not a face controller file");
  stream.ReadBuffer(signature, sizeof signature);
  if (std::memcmp(signature, kFileSignature, sizeof signature) != 0)
    throw vcl::EReadError(u"Not a face controller file");
  std::unique_ptr<TZKTCFCSettingObjects> settings = ReadSettings(stream);
  // Each state needs at least its kind bytes and a 4-byte name count.
  const uint32_t stateCount = GetCount(stream, kStateAttributeCount + 4);
  std::vector<StoredState> states(stateCount);
  for (StoredState& state : states) {
    stream.ReadBuffer(state.kind.data(), kStateAttributeCount);
    const uint32_t names = GetCount(stream, 4);
    for (uint32_t n = 0; n < names; ++n) state.names.push_back(GetString(stream, kWhat));
  }
  // Everything has been read and checked before this point, so a bad stream throws with the states
  // and settings unchanged. BeginUpdate and EndUpdate batch the rebuild.
  states_->BeginUpdate();
  states_->Clear();
  for (const StoredState& stored : states) {
    TZKTCFCStateObject* state = states_->Add();
    state->SetKind(stored.kind);
    for (const String& name : stored.names) state->Settings()->Add(name);
  }
  states_->EndUpdate();
  // The settings are taken last, so the Synchronize inside TakeSettings matches the new states
  // against the new settings.
  TakeSettings(std::move(settings));
}

void TZKTFaceController::SaveToFile(const String& fileName) const {
  // The data is built in memory and written to the file only after SaveToStream has finished.
  vcl::TMemoryStream stream;
  SaveToStream(stream);
  stream.SaveToFile(fileName);
}

void TZKTFaceController::LoadFromFile(const String& fileName) {
  vcl::TMemoryStream stream;
  // The whole file is read into memory before parsing begins.
  stream.LoadFromFile(fileName);
  LoadFromStream(stream);
}

void TZKTFaceController::DefineProperties(vcl::TFiler& filer) {
  TZKTCustomComponent::DefineProperties(filer);
  // The binary Settings property is written only when there are setting objects; reading it
  // replaces the list through TakeSettings.
  filer.DefineBinaryProperty(
      u"Settings", [this](TStream& stream) { TakeSettings(ReadSettings(stream)); },
      [this](TStream& stream) { WriteSettings(stream); }, settings_->Count() > 0);
}

void TZKTFaceController::Loaded() {
  TZKTCustomComponent::Loaded();
  // After loading, the states are synchronized with the settings that were read.
  states_->Synchronize();
}

}  // namespace zkt
