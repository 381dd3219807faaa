#pragma once
// The desktop's setting that lets popup windows cast a drop shadow (on unless switched off).

namespace vcl {

inline bool& DropShadowSettingValue() {
  static bool enabled = true;
  return enabled;
}
inline bool DropShadowEnabled() {
  return DropShadowSettingValue();
}
inline void SetDropShadowEnabled(bool enabled) {
  DropShadowSettingValue() = enabled;
}

}  // namespace vcl
