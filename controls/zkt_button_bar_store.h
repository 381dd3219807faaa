#pragma once
// Keeping a button bar's sections: the store component whose one published property holds a
// copy of them (the stream and file forms); the ini control, which lives above the controls,
// is reached through the settings layer's store access (core/zkt_ini_store_access.h).

#include <memory>

#include "controls/zkt_button_bar_sections.h"
#include "core/zkt_ini_store_access.h"
#include "platform/base/component.h"

namespace vcl {
class TCustomIniFile;
class TStream;
}  // namespace vcl

namespace zkt {

class TZKTButtonBarStoreComp : public vcl::TComponent {
  VCL_DECLARE_CLASS(TZKTButtonBarStoreComp)

  explicit TZKTButtonBarStoreComp(vcl::TComponent* owner);
  ~TZKTButtonBarStoreComp() override;

  TZKTButtonBarSections* Sections() const { return sections_.get(); }
  void SetSections(const TZKTButtonBarSections* value);

 private:
  std::unique_ptr<TZKTButtonBarSections> sections_;
};

// Reads a stored sections stream (a form of the store, binary or text) into store. The stream
// holds sections only: one that names components of its own is refused with EReadError, so
// that a sections file makes nothing else.
void ReadSectionsStore(vcl::TStream& stream, TZKTButtonBarStoreComp& store);

// The most sections, and items in all sections together, a stored layout may name; counts
// beyond them leave the bar's sections as they were.
inline constexpr int kMaxStoredSections = 1000;
inline constexpr int kMaxStoredItems = 10000;

}  // namespace zkt
