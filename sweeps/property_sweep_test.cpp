// Every registered component class, each of its published properties set away from its
// default, written as a text form and read back: it reads back equal and writes back the same
// text, and read with its properties in reverse order it reads back equal too. A class enters
// the sweep by being registered (VCL_PUBLISH); the program links every pack library whole.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/zkt_image_list.h"
#include "platform/base/class_registry.h"
#include "platform/base/collection.h"
#include "platform/base/strings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/popup_menu.h"
#include "sweeps/form_round_trip.h"

namespace zkt::sweep {
namespace {

using vcl::String;
using vcl::TPropInfo;
using vcl::TPropKind;

// ---- The values tried, one table per kind of property: the first that the setter keeps and
// that differs from the default (or, without one, from the value before) is the one set.
const int64_t kIntegers[] = {2, 1, 3, 7, 42, 250, -2};
const double kFloats[] = {0.25, 2.5, 0.75, 12.5};
const vcl::TColor kColors[] = {vcl::clRed, 0x00123456, vcl::clBtnShadow};
const char16_t* const kStrings[] = {u"Sweep 'it' \u00e9\u20ac 1", u"s1", u"1"};
const char16_t* const kLines[] = {u"one", u"two"};
// References: an image list is a pack list of three strips of three 4 x 4 pictures, so list
// and image indices name real pictures; any other class is the registered class itself, or
// else the first registered class made from it, one of each on the form.
constexpr int kFixtureLists = 3;
constexpr int kFixturePictures = 3;
// Property objects are filled this deep (a collection's items are one level).
constexpr int kMaxDepth = 3;

// Stored properties that do not read back as they were set, on purpose; each is listed with
// its reason in docs/design-choices.md ("Properties that do not round-trip"). The path names
// collection items as "[]"; a class covers its descendants.
struct Known {
  const char16_t* Class;
  const char* Path;
};
const Known kDeliberate[] = {
    // Align puts Anchors back to their default, and is stored (and read) first.
    {u"TControl", "Anchors"},
    // NetUser copies the login name into User, which counts only while NetUser is off.
    {u"TZKTIniCtrl", "User"},
    // A state names setting objects; names that name none are dropped when loading ends.
    {u"TZKTFaceController", "States[].Settings"},
};

std::string U8(vcl::StringView text) {
  return vcl::StringToUtf8(text);
}

// "Items[12].Caption: …" becomes "Items[].Caption: …".
std::string WithoutIndices(const std::string& difference) {
  std::string out;
  bool inIndex = false;
  for (const char c : difference) {
    if (c == '[') inIndex = true;
    if (c == ']') inIndex = false;
    if (!inIndex || c == '[') out += c;
  }
  return out;
}

bool IsKnown(const vcl::TClassInfo& cls, const std::string& difference) {
  const std::string path = WithoutIndices(difference);
  for (const Known& known : kDeliberate) {
    bool fits = false;
    for (const vcl::TClassInfo* c = &cls; c != nullptr; c = c->Parent())
      fits = fits || c->Name() == known.Class;
    if (fits && path.rfind(std::string(known.Path) + ":", 0) == 0) return true;
  }
  return false;
}

bool Sweepable(const vcl::TClassInfo& cls) {
  return cls.CanCreate() && cls.InheritsFrom(vcl::TComponent::StaticClassInfo()) &&
         !cls.InheritsFrom(vcl::TCustomForm::StaticClassInfo());
}

// Sets every published property of an object, and of its property objects, away from its
// default; references go to components of the form made for them.
class TFiller {
 public:
  explicit TFiller(vcl::TForm& root) : root_(root) {}

  void Fill(vcl::TObject& object, int depth) {
    const auto properties = vcl::PublishedProperties(object.ClassInfo());
    // Lists first, so indices into them name real pictures.
    for (const TPropInfo* info : properties)
      if (info->Kind == TPropKind::Reference) SetReference(object, *info);
    for (const TPropInfo* info : properties)
      if (info->Kind != TPropKind::Reference) Set(object, *info, depth);
  }

 private:
  void Set(vcl::TObject& object, const TPropInfo& info, int depth) {
    switch (info.Kind) {
      case TPropKind::Integer: {
        const int64_t avoid = info.HasDefault ? info.DefaultOrdinal : info.GetOrdinal(object);
        for (int64_t v : kIntegers)
          if (v >= info.Min && v <= info.Max && v != avoid && TryOrdinal(object, info, v)) return;
        return;
      }
      case TPropKind::Boolean: {
        const int64_t avoid = info.HasDefault ? info.DefaultOrdinal : info.GetOrdinal(object);
        TryOrdinal(object, info, avoid == 0 ? 1 : 0);
        return;
      }
      case TPropKind::Enumeration: {
        const int64_t avoid = info.HasDefault ? info.DefaultOrdinal : info.GetOrdinal(object);
        for (const auto& member : info.Enum->Members())
          if (member.Value != avoid && TryOrdinal(object, info, member.Value)) return;
        return;
      }
      case TPropKind::Set: {
        const int64_t avoid = info.HasDefault ? info.DefaultOrdinal : info.GetOrdinal(object);
        const auto& members = info.Enum->Members();
        if (members.empty()) return;
        int64_t all = 0;
        for (const auto& member : members) all |= int64_t{1} << member.Value;
        for (int64_t v :
             {int64_t{1} << members.front().Value, int64_t{1} << members.back().Value, all})
          if (v != avoid && TryOrdinal(object, info, v)) return;
        return;
      }
      case TPropKind::Color: {
        const int64_t avoid = info.HasDefault ? info.DefaultOrdinal : info.GetOrdinal(object);
        for (vcl::TColor v : kColors)
          if (v != avoid && TryOrdinal(object, info, v)) return;
        return;
      }
      case TPropKind::Float: {
        const double avoid = info.HasDefault ? info.DefaultFloat : info.GetFloat(object);
        for (double v : kFloats) {
          if (v == avoid) continue;
          try {
            info.SetFloat(object, v);
          } catch (const vcl::Exception&) {
            continue;
          }
          if (info.GetFloat(object) == v) return;
        }
        return;
      }
      case TPropKind::String: {
        const String avoid = info.HasDefault ? info.DefaultString : info.GetString(object);
        for (const char16_t* v : kStrings) {
          if (avoid == v) continue;
          try {
            info.SetString(object, v);
          } catch (const vcl::Exception&) {
            continue;
          }
          if (info.GetString(object) == v) return;
        }
        return;
      }
      case TPropKind::Object:
        if (depth < kMaxDepth) FillObject(info.GetObject(object), depth + 1);
        return;
      case TPropKind::Reference:
      case TPropKind::Event:
        return;
    }
  }

  static bool TryOrdinal(vcl::TObject& object, const TPropInfo& info, int64_t value) {
    try {
      info.SetOrdinal(object, value);
    } catch (const vcl::Exception&) {
      return false;
    }
    return info.GetOrdinal(object) == value;
  }

  void FillObject(vcl::TPersistent* nested, int depth) {
    if (nested == nullptr) return;
    try {
      if (auto* list = dynamic_cast<vcl::TStrings*>(nested)) {
        if (list->Count() == 0)
          for (const char16_t* line : kLines) list->Add(line);
        return;
      }
      if (auto* collection = dynamic_cast<vcl::TCollection*>(nested)) {
        while (collection->Count() < 2) collection->Add();
        for (int i = 0; i < collection->Count(); ++i) Fill(*collection->Items(i), depth);
      }
    } catch (const vcl::Exception&) {
      return;
    }
    Fill(*nested, depth);
  }

  void SetReference(vcl::TObject& object, const TPropInfo& info) {
    vcl::TComponent* target = FixtureFor(*info.ReferenceClass);
    if (target == nullptr || target == &object) return;
    try {
      info.SetReference(object, target);
    } catch (const vcl::Exception&) {
    }
  }

  vcl::TComponent* FixtureFor(const vcl::TClassInfo& wanted) {
    for (const auto& [cls, fixture] : fixtures_)
      if (cls->InheritsFrom(wanted)) return fixture;
    const vcl::TClassInfo* chosen = nullptr;
    if (TZKTImageList::StaticClassInfo().InheritsFrom(wanted)) {
      chosen = &TZKTImageList::StaticClassInfo();
    } else {
      for (const vcl::TClassInfo* cls : vcl::RegisteredClasses()) {
        if (!Sweepable(*cls) || !cls->InheritsFrom(wanted)) continue;
        if (cls == &wanted || chosen == nullptr) chosen = cls;
      }
    }
    if (chosen == nullptr) return nullptr;
    vcl::TComponent* fixture = nullptr;
    try {
      fixture = dynamic_cast<vcl::TComponent*>(chosen->Create(&root_));
      fixture->SetName(u"Fixture" + vcl::IntToStr(static_cast<int>(fixtures_.size()) + 1));
      if (auto* control = dynamic_cast<vcl::TControl*>(fixture)) control->SetParent(&root_);
      if (auto* list = dynamic_cast<TZKTImageList*>(fixture)) FillList(*list);
      // A menu item is stored inside its menu.
      if (auto* item = dynamic_cast<vcl::TMenuItem*>(fixture)) {
        auto* menu = new vcl::TPopupMenu(&root_);
        menu->SetName(fixture->Name() + u"Menu");
        menu->Items()->Add(item);
      }
    } catch (const vcl::Exception&) {
      delete fixture;
      return nullptr;
    }
    fixtures_.emplace_back(chosen, fixture);
    return fixture;
  }

  static void FillList(TZKTImageList& list) {
    for (int l = 0; l < kFixtureLists; ++l) {
      auto* item = new TZKTImageListItem(nullptr);
      list.Add(item);
      item->SetWidth(4);
      item->SetHeight(4);
      for (int i = 0; i < kFixturePictures; ++i) {
        vcl::TBitmap picture(4, 4);
        picture.Canvas()->Brush()->SetColor(vcl::RGB(60 * l, 80 * i, 200));
        picture.Canvas()->FillRect(vcl::Rect(0, 0, 4, 4));
        item->Add(&picture, nullptr);
      }
    }
  }

  vcl::TForm& root_;
  std::vector<std::pair<const vcl::TClassInfo*, vcl::TComponent*>> fixtures_;
};

class PropertySweep : public RoundTripTest {
 protected:
  // What goes wrong for cls, one line each; none when every stored property round-trips.
  // Classes whose components are stored only inside another component (menu items, list
  // items) are counted in hosted instead.
  std::vector<std::string> Sweep(const vcl::TClassInfo& cls, int& hosted) {
    std::vector<std::string> out;
    const std::string name = U8(cls.Name());
    // A value that changes on purpose changes the text written again too.
    bool deliberate = false;
    auto note = [&](const std::string& when, const std::string& what) {
      if (IsKnown(cls, what))
        deliberate = true;
      else
        out.push_back(name + " " + when + ": " + what);
    };
    std::string text;
    TSnapshot expected;
    {
      // The form written is gone before one is read: some classes allow one of them at a
      // time, and none should see another's timers or links.
      std::unique_ptr<vcl::TForm> root(NewRoot());
      try {
        auto* subject = dynamic_cast<vcl::TComponent*>(cls.Create(root.get()));
        subject->SetName(u"Subject");
        if (auto* control = dynamic_cast<vcl::TControl*>(subject)) control->SetParent(root.get());
        TFiller(*root).Fill(*subject, 0);
        text = Write(root.get());
        expected = StoredValues(*subject, true);
      } catch (const vcl::Exception& e) {
        note("made and written", U8(e.Message()));
        return out;
      }
    }
    if (text.find("object Subject: ") == std::string::npos) {
      ++hosted;
      return out;
    }
    const auto readBack = [&](const std::string& when, const std::string& form, bool again) {
      std::unique_ptr<vcl::TForm> back;
      try {
        back.reset(Read(form));
      } catch (const vcl::Exception& e) {
        note(when, U8(e.Message()));
        return;
      }
      vcl::TComponent* copy = back->FindComponent(u"Subject");
      if (copy == nullptr) return note(when, "no component named Subject");
      for (const std::string& d : Differences(expected, StoredValues(*copy, false))) note(when, d);
      if (again && !deliberate) {
        const std::string line = FirstDifferentLine(text, Write(back.get()));
        if (!line.empty()) note("written again", line);
      }
    };
    readBack("read back", text, true);
    readBack("read in reverse order", WithPropertiesReversed(text, u"Subject"), false);
    return out;
  }
};

TEST_F(PropertySweep, EveryStoredPropertyReadsBackEqualInEitherOrder) {
  std::vector<std::string> findings;
  int swept = 0, hosted = 0;
  for (const vcl::TClassInfo* cls : vcl::RegisteredClasses()) {
    if (!Sweepable(*cls)) continue;
    ++swept;
    const std::vector<std::string> found = Sweep(*cls, hosted);
    findings.insert(findings.end(), found.begin(), found.end());
  }
  // The pack alone registers well over fifty component classes that forms store.
  EXPECT_GT(swept - hosted, 50);
  for (const std::string& finding : findings) ADD_FAILURE() << finding;
}

}  // namespace
}  // namespace zkt::sweep
