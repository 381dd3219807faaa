#pragma once
// Keeping a button bar's sections: the store component whose one published property holds a
// copy of them (the stream and file forms), and the way to the pack's ini control, which lives
// above the controls and is reached by class name.

#include <memory>

#include "controls/zkt_button_bar_sections.h"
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

// Opens an ini control as a profile store. The system components register a class of this
// kind under kIniStoreAccessClass; without it a bar keeps its layout only through its events.
class TZKTIniStoreAccess : public vcl::TObject {
  VCL_DECLARE_CLASS(TZKTIniStoreAccess)

 public:
  // iniCtrl nullptr: the application's global ini control. nullptr when there is none.
  virtual std::unique_ptr<vcl::TCustomIniFile> OpenStore(vcl::TComponent* iniCtrl) = 0;
};

inline constexpr char16_t kIniStoreAccessClass[] = u"TZKTIniCtrlStoreAccess";

// The most sections, and items in one section, a stored layout may name; a count outside
// 0..limit leaves the bar's sections as they were.
inline constexpr int kMaxStoredSections = 1000;
inline constexpr int kMaxStoredItems = 10000;

}  // namespace zkt
