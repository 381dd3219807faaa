#pragma once
// Named styles as lists of property values ("Color" = "clRed", "Font.Style" = …) that can be
// applied to any component. A state style of a style is named "Style.State".

#include <map>
#include <utility>
#include <vector>

#include "core/zkt_controller.h"

namespace zkt {

class TZKTStyleManager : public TZKTBaseController {
  VCL_DECLARE_CLASS(TZKTStyleManager)
  explicit TZKTStyleManager(TComponent* owner);

  // Sets (or adds) one property value of a style and tells the registered links.
  void SetStyleValue(const String& style, const String& property, const String& value);
  bool HasStyle(vcl::StringView style) const;
  void Clear();

  // Applies style to component, then its state style when stateStyle is not empty; with
  // cascade also to every control inside component. Properties the component lacks, and
  // values that do not convert, are left alone.
  void ApplyStyle(vcl::TComponent* component, const String& style, const String& stateStyle,
                  bool cascade) const;

 private:
  using Values = std::vector<std::pair<String, String>>;
  const Values* FindStyle(vcl::StringView style) const;
  void ApplyValues(vcl::TComponent& component, const Values& values) const;

  std::map<String, Values> styles_;
};

}  // namespace zkt
