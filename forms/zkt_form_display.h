#pragma once
// A bevelled panel that hosts whole forms inside itself as borderless child windows. It keeps
// a list of hosted forms of which at most one is shown (the active form), placed by one of
// ten positions; a simpler single-form mode shows one form sized to the panel.

#include <functional>
#include <memory>
#include <vector>

#include "controls/zkt_custom_bevel_panel.h"
#include "core/zkt_bevel.h"
#include "platform/base/enum_info.h"
#include "platform/ui/form.h"

namespace zkt {

enum TZKTFormDisplayPosition {
  fdpTopLeft,
  fdpTopCenter,
  fdpTopRight,
  fdpCenterLeft,
  fdpCenter,
  fdpCenterRight,
  fdpBottomLeft,
  fdpBottomCenter,
  fdpBottomRight,
  fdpClient
};
VCL_ENUM_IDENTS(TZKTFormDisplayPosition, fdpTopLeft, fdpTopCenter, fdpTopRight, fdpCenterLeft,
                fdpCenter, fdpCenterRight, fdpBottomLeft, fdpBottomCenter, fdpBottomRight,
                fdpClient)

using TZKTFormChangingEvent =
    std::function<void(vcl::TObject* sender, vcl::TCustomForm* newForm, bool& cancel)>;
using TZKTFormMessageEvent = std::function<void(vcl::TObject* sender, vcl::TMessage& message)>;
using TFormClass = std::function<vcl::TCustomForm*(vcl::TComponent* owner)>;

// The frame of a form display: a bevel that starts in the windows mode.
class TFormDisplayBevel : public TZKTBevel {
  VCL_DECLARE_CLASS(TFormDisplayBevel)

  explicit TFormDisplayBevel(vcl::TPersistent* owner);
};

class TZKTCustomFormDisplay : public TZKTCustomBevelPanel {
  VCL_DECLARE_CLASS(TZKTCustomFormDisplay)

  explicit TZKTCustomFormDisplay(vcl::TComponent* owner);
  ~TZKTCustomFormDisplay() override;

  // Appends the form and answers its index (-1 for no form). With display it becomes the
  // active form.
  virtual int AddFormExt(vcl::TCustomForm* form, bool display) = 0;
  int AddForm(vcl::TCustomForm* form, bool display) { return AddFormExt(form, display); }
};

class TZKTFormDisplay : public TZKTCustomFormDisplay {
  VCL_DECLARE_CLASS(TZKTFormDisplay)

  explicit TZKTFormDisplay(vcl::TComponent* owner);
  ~TZKTFormDisplay() override;

  // ---- Hosted forms
  int AddFormExt(vcl::TCustomForm* form, bool display) override;
  // Creates a form owned by the display and adds it.
  int AddFormClass(const TFormClass& formClass, bool display);
  // Forms not in the list are ignored. The active form stays the same form.
  void RemoveForm(vcl::TCustomForm* form, bool freeForm);
  // Hides the active form and leaves no form active; other forms are ignored.
  void HideForm(vcl::TCustomForm* form);
  // Moves the form in the list; the form at the old active index is shown again.
  void MoveForm(vcl::TCustomForm* form, int newIndex);
  vcl::TCustomForm* FindNextForm(vcl::TCustomForm* current, bool goForward) const;
  void SelectNextForm(bool goForward);

  int FormCount() const { return static_cast<int>(forms_.size()); }
  // nullptr for an index outside the list.
  vcl::TCustomForm* Forms(int index) const;
  int GetFormIndex(const vcl::TCustomForm* form) const;
  vcl::TCustomForm* ActiveForm() const { return Forms(active_index_); }
  void SetActiveForm(vcl::TCustomForm* form);
  int ActiveFormIndex() const { return active_index_; }
  // -1 empties the display; indexes outside the list are ignored.
  void SetActiveFormIndex(int index);

  // ---- Single-form mode
  // Raises Exception for no form. Frees the form shown before; answers whether a new form
  // was shown.
  bool Execute(vcl::TCustomForm* form);
  vcl::TCustomForm* ExecuteEnh(const TFormClass& formClass);
  // Hides the single form without freeing it and forgets it.
  void HideExecuted();
  // Frees the single form.
  void UnLoad();
  vcl::TCustomForm* Form() const { return form_; }
  // Executes the form; none forgets the single form without freeing it.
  void SetForm(vcl::TCustomForm* form);
  const String& FormName() const { return form_name_; }
  // An empty name unloads; otherwise the first form of the screen with that name is shown. A
  // name read from a form file is looked up when loading ends.
  void SetFormName(const String& name);

  // ---- Settings
  TZKTFormDisplayPosition Position() const { return position_; }
  void SetPosition(TZKTFormDisplayPosition value);
  bool AssignColor() const { return assign_color_; }
  void SetAssignColor(bool value) { assign_color_ = value; }
  bool HookWindowProc() const { return hook_window_proc_; }
  void SetHookWindowProc(bool value) { hook_window_proc_ = value; }
  bool UseResForms() const { return use_res_forms_; }
  void SetUseResForms(bool value) { use_res_forms_ = value; }
  bool SaveResources() const { return save_resources_; }
  void SetSaveResources(bool value) { save_resources_ = value; }
  bool AutoFocus() const { return auto_focus_; }
  void SetAutoFocus(bool value) { auto_focus_ = value; }

  vcl::TNotifyEvent OnChange;
  TZKTFormChangingEvent OnChanging;
  // Sees every message of the active form while HookWindowProc is on.
  TZKTFormMessageEvent OnMessage;

  void Dispatch(vcl::TMessage& message) override;

 protected:
  void AlignControls(vcl::TControl* control, vcl::TRect& rect) override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;
  void Loaded() override;

 private:
  // Inside the bevel, in client coordinates.
  vcl::TRect InnerRect();
  void ShowActiveForm(vcl::TCustomForm* form);
  void PlaceActiveForm();
  void PutInside(vcl::TCustomForm* form);
  void HookForm(vcl::TCustomForm* form);
  void UnhookForm(vcl::TCustomForm* form);
  void Forget(vcl::TCustomForm* form);

  std::vector<vcl::TCustomForm*> forms_;
  int active_index_ = -1;
  TZKTFormDisplayPosition position_ = fdpClient;
  bool assign_color_ = false;
  bool hook_window_proc_ = false;
  bool use_res_forms_ = false;
  bool save_resources_ = false;
  bool auto_focus_ = true;
  bool placing_ = false;
  vcl::TWindowHookId form_hook_ = 0;
  vcl::TCustomForm* form_ = nullptr;
  String form_name_;
};

}  // namespace zkt
