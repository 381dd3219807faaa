// Every registered component class with published events, freed from inside each of its
// events in turn: a fixed script of input drives the component while one event's handler frees
// it (the first pass) or its form (the second). The sanitizers stop the run at any step a
// component takes on itself once freed. A class joins the sweep by being registered.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/zkt_application.h"
#include "platform/base/class_registry.h"
#include "platform/base/published.h"
#include "platform/ui/data_module.h"
#include "platform/ui/tests/ui_test_support.h"
#include "shell/panoshow_forms.h"

namespace {

using vcl::TComponent;
using vcl::TControl;
using vcl::TPropInfo;

struct TSweptClass {
  const vcl::TClassInfo* Class;
  std::vector<const TPropInfo*> Events;
};

// The pack's registered component classes (named TZKT…) that can be made by name and publish
// events; forms and data modules are hosts, not swept.
std::vector<TSweptClass> SweptClasses() {
  panoshow::RegisterPanoshowForms();
  std::vector<TSweptClass> swept;
  for (const vcl::TClassInfo* cls : vcl::RegisteredClasses()) {
    if (!cls->Name().starts_with(u"TZKT") || !cls->CanCreate() ||
        !cls->InheritsFrom(TComponent::StaticClassInfo()) ||
        cls->InheritsFrom(vcl::TCustomForm::StaticClassInfo()) ||
        cls->InheritsFrom(vcl::TDataModule::StaticClassInfo()))
      continue;
    TSweptClass entry{cls, {}};
    for (const TPropInfo* prop : vcl::PublishedProperties(*cls))
      if (prop->Kind == vcl::TPropKind::Event) entry.Events.push_back(prop);
    if (!entry.Events.empty()) swept.push_back(std::move(entry));
  }
  return swept;
}

// What one armed handler frees, shared with the handler so that it outlives the round.
struct TVictim {
  TComponent* Target;
  vcl::TLiveness::TWatch Alive;
  bool Armed = true;
};

class HandlerFreesSenderSweep : public vcl::testing::UiTest {
 protected:
  enum class TFrees { Sender, Form };

  // A shown form with a focusable decoy that takes the focus away from the component.
  vcl::TForm* NewForm() {
    vcl::TForm* form = ShowForm(vcl::Bounds(0, 0, 300, 200));
    new vcl::testing::TTestButton(form, form, vcl::Bounds(200, 150, 60, 25));
    return form;
  }
  // The component on form, shown when a control; nullptr when the class refuses the form.
  TComponent* Make(const vcl::TClassInfo& cls, vcl::TForm& form) {
    TComponent* component = nullptr;
    try {
      component = dynamic_cast<TComponent*>(cls.Create(&form));
      if (auto* control = dynamic_cast<TControl*>(component)) {
        control->SetParent(&form);
        control->SetBounds(20, 20, 140, 80);
        control->SetCaption(u"&Sweep");
        control->SetVisible(true);
      }
      Pump();
    } catch (const vcl::Exception&) {
      delete component;
      return nullptr;
    }
    return component;
  }

  // One round: the event's handler frees the component or its form while the script runs.
  void Round(const vcl::TClassInfo& cls, const TPropInfo& event, TFrees frees) {
    vcl::TForm* form = NewForm();
    const vcl::TLiveness::TWatch formAlive = form->Watch();
    TComponent* component = Make(cls, *form);
    if (component == nullptr) {
      delete form;
      return;
    }
    TComponent* target = frees == TFrees::Sender ? component : form;
    auto victim = std::make_shared<TVictim>(TVictim{target, target->Watch()});
    event.SetEvent(*component, event.MakeHandler([victim] {
      if (!victim->Armed || !victim->Alive) return;
      victim->Armed = false;
      delete victim->Target;
    }));
    Drive(component);
    victim->Armed = false;
    if (formAlive) delete form;
    Pump();
  }

  // The fixed script; it stops once the component is gone.
  void Drive(TComponent* component) {
    const vcl::TLiveness::TWatch alive = component->Watch();
    auto* control = dynamic_cast<TControl*>(component);
    const auto step = [&](auto action) {
      if (!alive) return;
      action();
      Pump();
    };
    const auto centre = [&] {
      return control->ClientToScreen({control->Width() / 2, control->Height() / 2});
    };
    if (control != nullptr) {
      step([&] { Input().MouseMove(centre().X, centre().Y); });
      step([&] { Input().Click(centre().X, centre().Y); });
      step([&] { clock_.Advance(1000); });
      step([&] {
        Input().Click(centre().X, centre().Y);
        clock_.Advance(10);
        Input().Click(centre().X, centre().Y);
      });
      step([&] { clock_.Advance(1000); });
      step([&] {
        Input().Click(centre().X, centre().Y, vcl::TPointerButton::Right);
        // A context menu that opened waits for the user: Escape closes it.
        Input().Key(vcl::VK_ESCAPE);
      });
      step([&] {
        if (auto* windowed = dynamic_cast<vcl::TWinControl*>(control);
            windowed && windowed->CanFocus())
          windowed->SetFocus();
      });
      step([&] { Input().Type(vcl::VK_SPACE, u' '); });
      for (const uint16_t key :
           {vcl::VK_RETURN, vcl::VK_LEFT, vcl::VK_RIGHT, vcl::VK_UP, vcl::VK_DOWN})
        step([&] { Input().Key(key); });
      step([&] { Input().Wheel(1); });
      step([&] { Input().Wheel(-1); });
      step([&] { control->SetBounds(control->Left(), control->Top(), 160, 90); });
    }
    step([&] { clock_.Advance(1000); });  // a timer's tick
    if (control != nullptr) {
      step([&] {
        // The decoy takes the focus, and the mouse leaves for it.
        auto* decoy = control->Owner()->Components(0);
        if (auto* button = dynamic_cast<vcl::TWinControl*>(decoy)) {
          const vcl::TLiveness::TWatch decoyAlive = button->Watch();
          button->SetFocus();
          if (!decoyAlive) return;
          const vcl::TPoint at = button->ClientToScreen({5, 5});
          Input().MouseMove(at.X, at.Y);
        }
      });
      step([&] { Input().Type('S', u's'); });      // the accelerator, from elsewhere
      step([&] { Input().MouseMove(900, 700); });  // off the form
    }
  }
};

TEST_F(HandlerFreesSenderSweep, EveryEventMayFreeItsSenderOrItsForm) {
  zkt::TZKTApplicationScope application;
  const std::vector<TSweptClass> classes = SweptClasses();
  ASSERT_GT(classes.size(), 20u) << "the pack's classes are registered";
  for (const TSweptClass& swept : classes) {
    for (const TPropInfo* event : swept.Events) {
      SCOPED_TRACE(vcl::StringToUtf8(swept.Class->Name() + u"." + event->Name));
      Round(*swept.Class, *event, TFrees::Sender);
      Round(*swept.Class, *event, TFrees::Form);
    }
  }
}

}  // namespace
