#pragma once
// Live demos of the desktop's services: the tray icon (shown, clicked, its menu, balloons and
// minimising to the tray), the global hot key (a combination chosen, taken and caught, or
// reported as used by another program) and file drops (a box listing the files dropped on
// it). Their items keep the no-demo page, which offers these pages.

#include <memory>

#include "platform/graphics/image_list.h"
#include "platform/ui/form.h"

namespace panoshow {
// Registers the components the pages name.
void RegisterDesktopDemoClasses();
}  // namespace panoshow

namespace zkt {
class TZKTFMDrop;
class TZKTGlobalHotKey;
class TZKTListBox;
class TZKTPopupMenu;
class TZKTSimpleLabel;
class TZKTTrayIcon;
}  // namespace zkt

class TfrmTZKTTrayIcon : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTTrayIcon)
  explicit TfrmTZKTTrayIcon(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTTrayIcon* tray = nullptr;
  zkt::TZKTSimpleLabel* host = nullptr;
  zkt::TZKTSimpleLabel* report = nullptr;

  void optionsChange(vcl::TObject* sender);
  void btnBalloonClick(vcl::TObject* sender);

 protected:
  void Loaded() override;

 private:
  void Report(const vcl::String& text) const;

  vcl::TCustomImageList frames_{nullptr};
  int clicks_ = 0;
};

class TfrmTZKTGlobalHotKey : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTGlobalHotKey)
  explicit TfrmTZKTGlobalHotKey(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTGlobalHotKey* hotKey = nullptr;
  zkt::TZKTListBox* keys = nullptr;
  zkt::TZKTSimpleLabel* chosen = nullptr;
  zkt::TZKTSimpleLabel* report = nullptr;

  void optionsChange(vcl::TObject* sender);
  void btnTakeClick(vcl::TObject* sender);
  void btnReleaseClick(vcl::TObject* sender);

  // The combination the boxes and the list name ("Ctrl+Alt+K").
  vcl::String ChosenText() const;

 protected:
  void Loaded() override;

 private:
  int caught_ = 0;
};

class TfrmTZKTFMDrop : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTFMDrop)
  explicit TfrmTZKTFMDrop(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTFMDrop* drop = nullptr;
  zkt::TZKTListBox* files = nullptr;
  zkt::TZKTSimpleLabel* report = nullptr;

  void optionsChange(vcl::TObject* sender);

 protected:
  void Loaded() override;
};
