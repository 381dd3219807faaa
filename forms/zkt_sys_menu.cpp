#include "forms/zkt_sys_menu.h"

#include "platform/base/published.h"
#include "platform/ui/frame/system_menu.h"
#include "platform/ui/menus/menu_item.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTSysMenu, TZKTWndProcComponent)

VCL_PUBLISH(TZKTSysMenu, p) {
  using S = TZKTSysMenu;
  p.Str(u"About", &S::About, &S::SetAbout);
  p.Bool(u"Enabled", &S::Enabled, &S::SetEnabled).Default(true);
  p.Object(u"Items", &S::Items);
  p.Int(u"Position", &S::Position, &S::SetPosition).Default(-1);
  p.Event(u"OnItemClick", &S::OnItemClick);
}

TZKTSysMenu::TZKTSysMenu(TComponent* owner)
    : TZKTWndProcComponent(owner), items_(std::make_unique<vcl::TStringList>()) {}

TZKTSysMenu::~TZKTSysMenu() {
  TZKTWndProcComponent::UnhookWindow();
}

void TZKTSysMenu::WndProc(vcl::TMessage& message) {
  TZKTWndProcComponent::WndProc(message);
  if (message.Msg == vcl::WM_INITMENUPOPUP && message.LParam == vcl::kWindowMenuMark &&
      message.WParam != 0 && Enabled())
    AddEntries(*reinterpret_cast<vcl::TMenuItem*>(message.WParam));
}

void TZKTSysMenu::AddEntries(vcl::TMenuItem& root) {
  // The place among the visible entries, as the user sees the menu.
  int at = root.Count();
  if (position_ >= 0) {
    int visible = 0;
    for (int i = 0; i < root.Count(); ++i) {
      if (!root.Items(i)->Visible()) continue;
      if (visible++ == position_) {
        at = i;
        break;
      }
    }
  }
  for (int index = 0; index < items_->Count(); ++index) {
    auto* item = new vcl::TMenuItem(nullptr);  // the menu's root deletes its entries
    item->SetCaption(items_->Strings(index));
    // The menu may outlive this component when a handler frees it while the menu is open.
    item->OnClick = [this, index, alive = Watch()](vcl::TObject*) {
      if (alive) ItemClicked(index);
    };
    root.Insert(at++, item);
  }
}

void TZKTSysMenu::ItemClicked(int index) {
  if (OnItemClick) OnItemClick(this, index);
}

}  // namespace zkt
