#pragma once
// The published docking properties and events the dock label, dock speed button and dock
// button share.

#include "platform/base/published.h"
#include "platform/ui/docking.h"

namespace zkt {

template <typename P>
void PublishDocking(vcl::TPublisher<P>& p) {
  p.Bool(u"Dockable", &P::Dockable, &P::SetDockable).Default(true);
  p.Str(u"FloatCaption", &P::FloatCaption, &P::SetFloatCaption);
  p.template Event<vcl::TEndDockEvent>(u"OnEndDock", &P::OnEndDock);
  p.template Event<vcl::TNotifyEvent>(u"OnFloat", &P::OnFloat);
  p.template Event<vcl::TStartDockEvent>(u"OnStartDock", &P::OnStartDock);
}

}  // namespace zkt
