#pragma once
// The look of a display line inside a control: its bevel, colour, transparency and font. A
// change of the bevel or the font counts as a change of the object.

#include <memory>

#include "core/zkt_object.h"
#include "platform/base/color.h"

namespace vcl {
class TFont;
}

namespace zkt {

class TZKTBevel;

class TZKTEmbeddedObject : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTEmbeddedObject)

  explicit TZKTEmbeddedObject(vcl::TPersistent* owner = nullptr);
  ~TZKTEmbeddedObject() override;

  void Assign(const vcl::TPersistent* source) override;

  TZKTBevel* Bevel() const { return bevel_.get(); }
  vcl::TColor Color() const { return color_; }
  void SetColor(vcl::TColor value) { Store(color_, value); }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value) { Store(transparent_, value); }
  vcl::TFont* Font() const { return font_.get(); }

 private:
  std::unique_ptr<TZKTBevel> bevel_;
  vcl::TColor color_ = vcl::clTeal;
  bool transparent_ = false;
  std::unique_ptr<vcl::TFont> font_;
};

}  // namespace zkt
