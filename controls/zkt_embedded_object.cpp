/*
 * Publishes the bevel, colour, transparency and font of a display line's look. It owns the bevel
 * and the font and sends their changes to GetChange, so a change of either counts as a change of
 * the object. Assign copies all four between objects of this class inside one update.
 */
#include "controls/zkt_embedded_object.h"

#include "core/zkt_bevel.h"
#include "platform/base/published.h"
#include "platform/graphics/font.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTEmbeddedObject, TZKTObject)

VCL_PUBLISH(TZKTEmbeddedObject, p) {
  using P = TZKTEmbeddedObject;
  p.Object(u"Bevel", &P::Bevel);
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clTeal);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Object(u"Font", &P::Font);
}

TZKTEmbeddedObject::TZKTEmbeddedObject(vcl::TPersistent* owner)
    : TZKTObject(owner),
      bevel_(std::make_unique<TZKTBevel>(this)),
      font_(std::make_unique<vcl::TFont>()) {
  bevel_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
  font_->OnChange = [this](vcl::TObject* sender) { GetChange(sender); };
}

TZKTEmbeddedObject::~TZKTEmbeddedObject() {
  // Both handlers capture this, so they are cleared before the bevel and font are destroyed, and a
  // change raised during teardown cannot reach a half-destroyed object.
  bevel_->SetOnChange(nullptr);
  font_->OnChange = nullptr;
}

void TZKTEmbeddedObject::Assign(const vcl::TPersistent* source) {
  if (const auto* other = dynamic_cast<const TZKTEmbeddedObject*>(source)) {
    BeginUpdate();
    bevel_->Assign(other->bevel_.get());
    color_ = other->color_;
    transparent_ = other->transparent_;
    font_->Assign(other->font_.get());
    EndUpdate(true);
    return;
  }
  TZKTObject::Assign(source);
}

}  // namespace zkt
