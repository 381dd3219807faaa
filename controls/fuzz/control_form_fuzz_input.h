#pragma once
// What the fuzz targets reading a control's text form share: the bytes read as a form whose
// root is one control, hosted on the fixture's form, exercised with each of its children,
// painted and freed. A bad form is an EReadError and ends the input quietly.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/base/exceptions.h"
#include "platform/base/form_text.h"
#include "platform/base/reader.h"
#include "platform/ui/form.h"

namespace zkt::fuzz {

template <typename Fixture, typename Exercise>
void HostAndExerciseControlForm(const uint8_t* data, size_t size, Fixture& fixture,
                                Exercise exercise) {
  std::unique_ptr<vcl::TComponent> root;
  try {
    const vcl::TFormObject form = vcl::ReadForm(std::span<const uint8_t>(data, size));
    root.reset(vcl::TReader(form).ReadNewRootComponent(nullptr));
  } catch (const vcl::EReadError&) {
    return;
  }
  auto* control = dynamic_cast<vcl::TControl*>(root.get());
  if (control == nullptr) return;
  control->SetParent(fixture.form);
  exercise(fixture, *control);
  if (auto* parent = dynamic_cast<vcl::TWinControl*>(control))
    for (int i = 0; i < parent->ControlCount(); ++i) exercise(fixture, *parent->Controls(i));
  fixture.session.Backend().CaptureWindow(fixture.form->Handle());
  root.reset();
  fixture.Pump();
}

}  // namespace zkt::fuzz
