#pragma once
// The face controller: swaps a control's font, colours, fill, background effect and bevel by
// the control's state (focused, hot, pressed, read-only, error, disabled …). Setting objects
// are kept by name; each state item names the ones it uses.

#include <functional>
#include <memory>
#include <vector>

#include "controls/zkt_cfc_settings.h"
#include "controls/zkt_cfc_states.h"
#include "core/zkt_controller.h"
#include "core/zkt_custom_component.h"

namespace vcl {
class TControl;
class TFont;
class TStream;
}  // namespace vcl

namespace zkt {

class TZKT3DCaption;
class TZKTBevel;
class TZKTBitmapEffectObject;
class TZKTFillObject;
class TZKTStyleManager;

using TZKTOnSetFaceController =
    std::function<void(vcl::TObject* sender, vcl::TControl* control, bool& canSetController)>;

class TZKTFaceController : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTFaceController)
  explicit TZKTFaceController(vcl::TComponent* owner);
  ~TZKTFaceController() override;

  TZKTCFCSettingObjects* Settings() const { return settings_.get(); }
  TZKTCFCStateObjects* States() const { return states_.get(); }
  TZKTStyleManager* StyleManager() const { return style_manager_; }
  void SetStyleManager(TZKTStyleManager* value);
  const String& StyleName() const { return style_name_; }
  void SetStyleName(const String& value);

  TZKTOnSetFaceController OnSetFaceController;

  // ---- Controls ----
  void RegisterControl(vcl::TControl* control);
  void UnregisterControl(vcl::TControl* control);
  // Offers itself to every control among the owner's components that can take it.
  void FillControlList();
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  vcl::TControl* Controls(int index) const { return controls_.at(static_cast<size_t>(index)); }

  // ---- States ----
  // The control's attributes, each 1 (true) or 2 (false).
  static TZKTStateList ControlAttributes(const vcl::TControl* control);
  // The state item for the control's named state, or nullptr.
  TZKTCFCStateObject* findState(const vcl::TControl* control) const;
  bool Paint(const vcl::TControl* control) const;
  void StateChanged(vcl::TControl* control);
  void UpdateControls();
  void UpdateStyle();

  // ---- Setting objects ----
  // Answers the name used (see TZKTCFCSettingObjects::Add).
  String AddSettingObject(const String& name, std::unique_ptr<vcl::TPersistent> object);
  // Removes the object and its name from every state.
  void RemoveSettingObject(vcl::StringView name);

  // ---- What a control shows in its state ----
  vcl::TFont* GetFont(const vcl::TControl* control) const;
  TZKT3DCaption* GetFont3D(const vcl::TControl* control) const;
  bool GetTransparent(const vcl::TControl* control) const;
  bool GetBackCtlXP(const vcl::TControl* control) const;
  vcl::TColor GetBackColor(const vcl::TControl* control) const;
  TZKTFillObject* GetFillObject(const vcl::TControl* control) const;
  TZKTBitmapEffectObject* GetBackFX(const vcl::TControl* control) const;
  bool GetBorderCtlXP(const vcl::TControl* control) const;
  bool GetBorderCtl3D(const vcl::TControl* control) const;
  TZKTBevel* GetBevel(const vcl::TControl* control) const;

  // ---- Files ----
  // The setting objects, then the states. A malformed stream raises EReadError and leaves the
  // controller as it was.
  void SaveToStream(vcl::TStream& stream) const;
  void LoadFromStream(vcl::TStream& stream);
  void SaveToFile(const String& fileName) const;
  void LoadFromFile(const String& fileName);

  void DefineProperties(vcl::TFiler& filer) override;
  void Loaded() override;

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  void WriteSettings(vcl::TStream& stream) const;
  // Reads setting objects into a new list, leaving the current one alone until it is whole.
  std::unique_ptr<TZKTCFCSettingObjects> ReadSettings(vcl::TStream& stream) const;
  void TakeSettings(std::unique_ptr<TZKTCFCSettingObjects> settings);
  void SettingsChanged();
  void StyleManagerChanged();
  void ApplyStyleTo(vcl::TControl* control);

  TZKTChangeLink style_link_;
  TZKTStyleManager* style_manager_ = nullptr;
  String style_name_;
  bool updating_style_ = false;
  std::unique_ptr<TZKTCFCSettingObjects> settings_;
  std::vector<vcl::TControl*> controls_;
  std::unique_ptr<TZKTCFCStateObjects> states_;
};

}  // namespace zkt
