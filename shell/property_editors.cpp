/*
 * Builds one editing control for a published property. MakePropertyEditor picks a builder by
 * property kind. Each builder places its control on parent, shows the current value, and installs
 * handlers that write back through info. Writes go through Apply, which hands report an empty
 * string on success or the label and the error when the setter raises. The handlers hold instance
 * and info by reference, so both must outlive the control. References and events are shown
 * read-only, and object properties get no control.
 */
#include "shell/property_editors.h"

#include <exception>

#include "controls/zkt_check_box.h"
#include "controls/zkt_check_list_combo_box.h"
#include "controls/zkt_color_combo_box.h"
#include "controls/zkt_combo_box.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_font_combo_box.h"
#include "platform/graphics/font.h"

namespace panoshow {

using vcl::String;

namespace {

// Wraps text in typographic double quotes for the messages passed to report.
String Quoted(const String& text) {
  return u"\u201C" + text + u"\u201D";
}

// Runs write, telling report whether it took: a setter may refuse the value by raising.
void Apply(const TEditorReport& report, const String& label, const std::function<void()>& write) {
  try {
    write();
    // The empty string on success lets report clear a message left by an earlier failed write.
    report(String());
  } catch (const std::exception& error) {
    report(label + u": " + vcl::Utf8ToString(error.what()));
  }
}

template <typename T>
T* Place(T* control, vcl::TWinControl* parent) {
  control->SetParent(parent);
  return control;
}

String OrdinalText(const vcl::TObject& instance, const vcl::TPropInfo& info) {
  return vcl::IntToStr(info.GetOrdinal(instance));
}

String FloatText(const vcl::TObject& instance, const vcl::TPropInfo& info) {
  return vcl::FloatToStr(info.GetFloat(instance));
}

// Enter applies what the number edit holds, as leaving it does.
class TNumberEdit : public zkt::TZKTEdit {
 public:
  using zkt::TZKTEdit::TZKTEdit;

  void Dispatch(vcl::TMessage& message) override {
    // Answering 1 to CM_WANTSPECIALKEY for Enter keeps the key in the edit, so the OnKeyDown
    // handler below receives it.
    if (message.Msg == vcl::CM_WANTSPECIALKEY && message.WParam == vcl::VK_RETURN) {
      message.Result = 1;
      return;
    }
    zkt::TZKTEdit::Dispatch(message);
  }
};

vcl::TControl* NumberEditor(vcl::TComponent* owner, vcl::TWinControl* parent,
                            vcl::TObject& instance, const vcl::TPropInfo& info, const String& label,
                            const TEditorReport& report) {
  // Integer properties are edited as whole numbers; Float, the only other kind routed here, as
  // reals.
  const bool whole = info.Kind == vcl::TPropKind::Integer;
  // shown reads the property again on each call, so the edit always reflects what the setter kept.
  auto shown = [&instance = instance, &info = info, whole] {
    return whole ? OrdinalText(instance, info) : FloatText(instance, info);
  };
  auto* edit = Place(new TNumberEdit(owner), parent);
  edit->SetText(shown());
  auto commit = [edit, &instance = instance, &info = info, label, report, whole, shown] {
    const String text = edit->Text();
    // Unchanged text writes nothing. After Enter commits and resets the text, leaving the edit
    // does not write a second time.
    if (text == shown()) return;
    int64_t number = 0;
    double real = 0;
    // If a whole-number edit holds 12a, TryStrToInt fails, the text goes back to the current
    // value, say 5, and the report reads “12a” is not a whole number, then the label and "stays
    // 5".
    if (whole ? !vcl::TryStrToInt(text, number) : !vcl::TryStrToFloat(text, real)) {
      const String kind = whole ? u"a whole number" : u"a number";
      edit->SetText(shown());
      report(Quoted(text) + u" is not " + kind + u": " + label + u" stays " + shown() + u".");
      return;
    }
    // Only whole numbers are range-checked, and both Min and Max are allowed: with 0 to 10, 11 is
    // turned down and the text goes back.
    if (whole && (number < info.Min || number > info.Max)) {
      edit->SetText(shown());
      report(label + u" takes " + vcl::IntToStr(info.Min) + u" to " + vcl::IntToStr(info.Max) +
             u": it stays " + shown() + u".");
      return;
    }
    Apply(report, label, [&] {
      if (whole)
        info.SetOrdinal(instance, number);
      else
        info.SetFloat(instance, real);
    });
    // Shows the value the setter kept. That may differ from what was typed, or after a refusal be
    // the old value.
    edit->SetText(shown());
  };
  edit->OnKeyDown = [commit](vcl::TObject*, uint16_t& key, vcl::TShiftState) {
    if (key != vcl::VK_RETURN) return;
    // Zeroing the key stops any further handling of the Enter.
    key = 0;
    commit();
  };
  edit->OnExit = [commit](vcl::TObject*) { commit(); };
  return edit;
}

vcl::TControl* StringEditor(vcl::TComponent* owner, vcl::TWinControl* parent,
                            vcl::TObject& instance, const vcl::TPropInfo& info, const String& label,
                            const TEditorReport& report) {
  auto* edit = Place(new zkt::TZKTEdit(owner), parent);
  edit->SetText(info.GetString(instance));
  // Each keystroke that changes the text is written at once; text already equal to the property
  // writes nothing.
  edit->OnChange = [edit, &instance = instance, &info = info, label, report](vcl::TObject*) {
    if (edit->Text() == info.GetString(instance)) return;
    Apply(report, label, [&] { info.SetString(instance, edit->Text()); });
  };
  // What a setter refused while typing shows as the value it kept once the edit is left.
  edit->OnExit = [edit, &instance = instance, &info = info](vcl::TObject*) {
    if (edit->Text() != info.GetString(instance)) edit->SetText(info.GetString(instance));
  };
  return edit;
}

vcl::TControl* BooleanEditor(vcl::TComponent* owner, vcl::TWinControl* parent,
                             vcl::TObject& instance, const vcl::TPropInfo& info,
                             const String& label, const TEditorReport& report) {
  auto* box = Place(new zkt::TZKTCheckBox(owner), parent);
  box->SetChecked(info.GetOrdinal(instance) != 0);
  box->OnChange = [box, &instance = instance, &info = info, label, report](vcl::TObject*) {
    Apply(report, label, [&] { info.SetOrdinal(instance, box->Checked() ? 1 : 0); });
    // Reads the property again after the write, so a refused change puts the box back to the kept
    // value.
    box->SetChecked(info.GetOrdinal(instance) != 0);
  };
  return box;
}

vcl::TControl* EnumerationEditor(vcl::TComponent* owner, vcl::TWinControl* parent,
                                 vcl::TObject& instance, const vcl::TPropInfo& info,
                                 const String& label, const TEditorReport& report) {
  auto* combo = Place(new zkt::TZKTComboBox(owner), parent);
  // The drop-down list style limits the choice to the listed members.
  combo->SetStyle(zkt::csDropDownList);
  const auto& members = info.Enum->Members();
  const int64_t value = info.GetOrdinal(instance);
  for (size_t i = 0; i < members.size(); ++i) {
    combo->Items()->Add(members[i].Name);
    // The member whose value matches is selected; a value matching none leaves no selection.
    if (members[i].Value == value) combo->SetItemIndex(static_cast<int>(i));
  }
  combo->OnChange = [combo, &instance = instance, &info = info, label, report](vcl::TObject*) {
    const int index = combo->ItemIndex();
    // With no selection, nothing is written.
    if (index < 0) return;
    Apply(report, label, [&] {
      info.SetOrdinal(instance, info.Enum->Members()[static_cast<size_t>(index)].Value);
    });
  };
  return combo;
}

vcl::TControl* SetEditor(vcl::TComponent* owner, vcl::TWinControl* parent, vcl::TObject& instance,
                         const vcl::TPropInfo& info, const String& label,
                         const TEditorReport& report) {
  auto* combo = Place(new zkt::TZKTCheckListComboBox(owner), parent);
  const auto& members = info.Enum->Members();
  const auto bits = static_cast<uint64_t>(info.GetOrdinal(instance));
  for (const auto& member : members) combo->Items()->Add(member.Name);
  for (size_t i = 0; i < members.size(); ++i)
    combo->SetChecked(static_cast<int>(i), (bits >> members[i].Value & 1) != 0);
  combo->OnChange = [combo, &instance = instance, &info = info, label, report](vcl::TObject*) {
    uint64_t chosen = 0;
    const auto& all = info.Enum->Members();
    for (size_t i = 0; i < all.size(); ++i)
      if (combo->Checked(static_cast<int>(i))) chosen |= uint64_t{1} << all[i].Value;
    // A tick pattern equal to the stored bits writes nothing.
    if (chosen == static_cast<uint64_t>(info.GetOrdinal(instance))) return;
    Apply(report, label, [&] { info.SetOrdinal(instance, static_cast<int64_t>(chosen)); });
  };
  return combo;
}

vcl::TControl* ColorEditor(vcl::TComponent* owner, vcl::TWinControl* parent, vcl::TObject& instance,
                           const vcl::TPropInfo& info, const String& label,
                           const TEditorReport& report) {
  auto* combo = Place(new zkt::TZKTColorComboBox(owner), parent);
  // Offers standard, extended, system and custom colors.
  combo->SetColorStyles({zkt::TZKTColorStyle::csStandard, zkt::TZKTColorStyle::csExtended,
                         zkt::TZKTColorStyle::csSystem, zkt::TZKTColorStyle::csCustom});
  combo->SetSelected(static_cast<vcl::TColor>(info.GetOrdinal(instance)));
  combo->OnChange = [combo, &instance = instance, &info = info, label, report](vcl::TObject*) {
    const vcl::TColor chosen = combo->Selected();
    if (chosen == static_cast<vcl::TColor>(info.GetOrdinal(instance))) return;
    Apply(report, label, [&] { info.SetOrdinal(instance, static_cast<int64_t>(chosen)); });
  };
  return combo;
}

vcl::TControl* FontNameEditor(vcl::TComponent* owner, vcl::TWinControl* parent,
                              vcl::TObject& instance, const vcl::TPropInfo& info,
                              const String& label, const TEditorReport& report) {
  auto* combo = Place(new zkt::TZKTFontComboBox(owner), parent);
  combo->SetFontName(info.GetString(instance));
  // A family this display lacks would show as nothing: its name shows in an edit instead.
  if (combo->FontName() != info.GetString(instance)) {
    // The combo is freed before falling back, so only the edit remains on parent.
    delete combo;
    return StringEditor(owner, parent, instance, info, label, report);
  }
  combo->OnFontChange = [combo, &instance = instance, &info = info, label, report](vcl::TObject*) {
    // An empty name, or the current one, writes nothing.
    if (combo->FontName().empty() || combo->FontName() == info.GetString(instance)) return;
    Apply(report, label, [&] { info.SetString(instance, combo->FontName()); });
  };
  return combo;
}

// References and events: what they name, not edited here.
vcl::TControl* ShownText(vcl::TComponent* owner, vcl::TWinControl* parent, const String& text) {
  auto* edit = Place(new zkt::TZKTEdit(owner), parent);
  edit->SetText(text);
  // Read-only and skipped by Tab, since these values are only shown.
  edit->SetReadOnly(true);
  edit->SetTabStop(false);
  return edit;
}

String ReferenceText(const vcl::TObject& instance, const vcl::TPropInfo& info) {
  const vcl::TComponent* target = info.GetReference(instance);
  // Shows the target as "Name: ClassName", for example Button1: TZKTButton, and shows nothing when
  // no component is set.
  return target == nullptr ? String() : target->Name() + u": " + target->ClassName();
}

String EventText(const vcl::TObject& instance, const vcl::TPropInfo& info) {
  const auto* component = dynamic_cast<const vcl::TComponent*>(&instance);
  // The handler name stored on a component comes first. A handler assigned without a name shows as
  // (bound in code), and no handler shows empty. EventAssigned may be unset and is tested before
  // it is called.
  const String method = component ? component->EventMethodName(info.Name) : String();
  if (!method.empty()) return method;
  return info.EventAssigned && info.EventAssigned(instance) ? u"(bound in code)" : String();
}

}  // namespace

vcl::TControl* MakePropertyEditor(vcl::TComponent* owner, vcl::TWinControl* parent,
                                  vcl::TObject& instance, const vcl::TPropInfo& info,
                                  const String& label, const TEditorReport& report) {
  switch (info.Kind) {
    case vcl::TPropKind::Integer:
    case vcl::TPropKind::Float:
      return NumberEditor(owner, parent, instance, info, label, report);
    case vcl::TPropKind::Boolean:
      return BooleanEditor(owner, parent, instance, info, label, report);
    case vcl::TPropKind::Enumeration:
      return EnumerationEditor(owner, parent, instance, info, label, report);
    case vcl::TPropKind::Set:
      return SetEditor(owner, parent, instance, info, label, report);
    case vcl::TPropKind::Color:
      return ColorEditor(owner, parent, instance, info, label, report);
    case vcl::TPropKind::String:
      // Only the Name string of a TFont gets the font list; every other string gets a plain edit.
      if (dynamic_cast<const vcl::TFont*>(&instance) && info.Name == u"Name")
        return FontNameEditor(owner, parent, instance, info, label, report);
      return StringEditor(owner, parent, instance, info, label, report);
    case vcl::TPropKind::Reference:
      return ShownText(owner, parent, ReferenceText(instance, info));
    case vcl::TPropKind::Event:
      return ShownText(owner, parent, EventText(instance, info));
    case vcl::TPropKind::Object:
      // Object properties get no control here.
      return nullptr;
  }
  // Reached only for a kind value outside those listed in the switch.
  return nullptr;
}

}  // namespace panoshow
