#pragma once
// Live demos of the dock label, dock speed button and dock button: the control lies on a left
// dock beside an empty right dock, to be dragged between them, off them to float in a window
// of its own and back; the showcase shows the control docked in its looks, floating and being
// dragged. The layouts are the form files beside this one.

#include <functional>
#include <vector>

#include "platform/ui/form.h"

namespace vcl {
class TDockClient;
class TDragDockObject;
}  // namespace vcl

namespace panoshow {
class TShowcase;
}

// What the three pages share: the live control's options and the line reporting its docking.
class TDockDemoPage : public vcl::TForm {
  VCL_DECLARE_CLASS(TDockDemoPage)
  explicit TDockDemoPage(vcl::TComponent* owner) : vcl::TForm(owner) {}

  // The live control, `demo` in the form file, and its docking side.
  vcl::TControl* Demo() const;
  vcl::TDockClient& DemoDocking() const;

  void demoClick(vcl::TObject* sender);
  void demoStartDock(vcl::TObject* sender, vcl::TDragDockObject* drag);
  void demoEndDock(vcl::TObject* sender, vcl::TObject* target, int x, int y);
  void dockableChange(vcl::TObject* sender);
  void floatitClick(vcl::TObject* sender);
  void dockleftClick(vcl::TObject* sender);
  void floattitleChange(vcl::TObject* sender, int index);

 protected:
  // The showcase's three parts; fillStrip puts the looks on the strip.
  void ShowDocking(panoshow::TShowcase& showcase,
                   const std::function<void(vcl::TWinControl& strip)>& fillStrip,
                   const std::function<vcl::TControl*(vcl::TWinControl& window)>& floating);

 private:
  void Report(const vcl::String& text);
  // The docking controls of the live part (the showcase's are only looked at).
  std::vector<vcl::TDockClient*> LiveDocking() const;
};

class TfrmTZKTDockLabel : public TDockDemoPage {
  VCL_DECLARE_CLASS(TfrmTZKTDockLabel)
  explicit TfrmTZKTDockLabel(vcl::TComponent* owner) : TDockDemoPage(owner) {}

 protected:
  void Loaded() override;
};

class TfrmTZKTDockSpeedButton : public TDockDemoPage {
  VCL_DECLARE_CLASS(TfrmTZKTDockSpeedButton)
  explicit TfrmTZKTDockSpeedButton(vcl::TComponent* owner) : TDockDemoPage(owner) {}

 protected:
  void Loaded() override;
};

class TfrmTZKTDockButton : public TDockDemoPage {
  VCL_DECLARE_CLASS(TfrmTZKTDockButton)
  explicit TfrmTZKTDockButton(vcl::TComponent* owner) : TDockDemoPage(owner) {}

 protected:
  void Loaded() override;
};
