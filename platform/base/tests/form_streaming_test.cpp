/*
 * Tests that components survive a trip through text and binary form streams, and covers the class
 * and published-property registries those streams rely on. BuildForm sets every kind of property
 * on Widget1 away from its default. kFormText is the exact text that form must write.
 * ExpectLikeBuiltForm checks any form read back from either format, including the values left at
 * their defaults. Other tests read hand-written text into new or existing roots and check
 * reference fix-up and Loaded order, naming of repeated roots, and line-numbered read errors that
 * leave nothing behind. The TLookup classes exist only for the lookup tests at the end.
 */
#include "platform/base/form_streaming.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/base/class_registry.h"
#include "platform/base/exceptions.h"
#include "platform/base/module_registry.h"
#include "platform/base/published.h"
#include "platform/base/tests/sample_components.h"

namespace vcl::sample {
namespace {

// A small chain of classes for property lookups: the derived class publishes Width again with
// another default, and a method under the base's method name in other case.
class TLookupBase : public TComponent {
  VCL_DECLARE_CLASS(TLookupBase)
  using TComponent::TComponent;
  // The accessors do nothing useful, because the lookup tests only inspect published metadata such
  // as DefaultOrdinal and never read or write a value.
  int Width() const { return 0; }
  void SetWidth(int) {}
  void Go(TObject*) {}
};

class TLookupDerived : public TLookupBase {
  VCL_DECLARE_CLASS(TLookupDerived)
  using TLookupBase::TLookupBase;
  void GoFurther(TObject*) {}
};

// Publishes nothing until a test has looked it up.
class TLookupLate : public TLookupDerived {
  VCL_DECLARE_CLASS(TLookupLate)
  using TLookupDerived::TLookupDerived;
};

VCL_IMPLEMENT_CLASS(TLookupBase, TComponent)
VCL_PUBLISH(TLookupBase, p) {
  p.Int(u"Width", &TLookupBase::Width, &TLookupBase::SetWidth).Default(1);
  // Height reuses Width's accessors; only its name and default of 1 matter to the tests.
  p.Int(u"Height", &TLookupBase::Width, &TLookupBase::SetWidth).Default(1);
  p.Method(u"Go", &TLookupBase::Go);
}
VCL_IMPLEMENT_CLASS(TLookupDerived, TLookupBase)
VCL_PUBLISH(TLookupDerived, p) {
  p.Int(u"Depth", &TLookupDerived::Width, &TLookupDerived::SetWidth).Default(2);
  // Publishes Width again in other case with default 2, so a lookup of "width" on TLookupDerived
  // finds this entry, while PublishedProperties keeps it in the base's slot.
  p.Int(u"WIDTH", &TLookupDerived::Width, &TLookupDerived::SetWidth).Default(2);
  // "GO" names GoFurther, so FindMethod(derived, "go") returns this entry and not the base's "Go".
  p.Method(u"GO", &TLookupDerived::GoFurther);
}
// TLookupLate has no publish block here; its publisher is registered at run time by
// AClassPublishingAfterLookupsIsSeenByLaterOnes.
VCL_IMPLEMENT_CLASS(TLookupLate, TLookupDerived)

std::vector<uint8_t> Utf8Bytes(StringView text) {
  // The reader is given UTF-8 bytes, as it would get them from a file or resource.
  const std::string utf8 = StringToUtf8(text);
  return {utf8.begin(), utf8.end()};
}

template <typename T = TComponent>
std::unique_ptr<T> Create(StringView text) {
  // The root is read with no owner and handed to the caller; the result is null when the root read
  // is not a T.
  return std::unique_ptr<T>(dynamic_cast<T*>(CreateComponentFromForm(Utf8Bytes(text), nullptr)));
}

TSampleWidget* Widget(const TComponent& root, StringView name) {
  // Null both when no component has that name and when the one found is not a widget.
  return dynamic_cast<TSampleWidget*>(root.FindComponent(name));
}

// Every kind of property set away from its default on Widget1; Widget2 keeps all defaults.
std::unique_ptr<TSampleForm> BuildForm() {
  auto form = std::make_unique<TSampleForm>(nullptr);
  form->SetName(u"Form1");
  // Both widgets take the form as owner, so they count among its components and are written inside
  // it.
  auto* w1 = new TSampleWidget(form.get());
  w1->SetName(u"Widget1");
  auto* w2 = new TSampleWidget(form.get());
  w2->SetName(u"Widget2");
  w1->SetCount(3);
  w1->SetBig(5000000000);
  w1->SetEnabled(false);
  w1->SetShape(shTriangle);
  w1->SetOptions({optBold, optOutline});
  w1->SetRatio(0.25);
  // The quote and CR LF make the writer escape: kFormText has 'It''s'#13#10'here'.
  w1->SetCaption(u"It's\r\nhere");
  // RGB(0x12, 0x34, 0x56) is written as $00563412, with red in the low byte.
  w1->SetColor(RGB(0x12, 0x34, 0x56));
  w1->Font()->SetName(u"Arial");
  w1->Font()->SetColor(clRed);
  static_cast<TSampleItem*>(w1->Items()->Add())->SetCaption(u"A");
  // The first item changes only Caption and the second only Width, so each item writes just that
  // one line; the first keeps Width 50.
  static_cast<TSampleItem*>(w1->Items()->Add())->SetWidth(10);
  // Set with a bare LF; read back, Text gives "one\r\ntwo\r\n", as ExpectLikeBuiltForm checks.
  w1->Lines()->SetText(u"one\ntwo");
  w1->SetBuddy(w2);
  w1->OnClick = [](TObject*) {};
  // The handler alone is not written: the writer stores the method name, which on reading binds
  // OnClick to TSampleForm::WidgetClick.
  w1->SetEventMethodName(u"OnClick", u"WidgetClick");
  // Data is written by DefineBinaryProperty in hex, as {0102AB}.
  w1->SetData({0x01, 0x02, 0xAB});
  return form;
}

// Exact expected output: properties in publish order, two spaces of indent per level, default
// values left out, and nested objects written as dotted names (Font.Name), collections as < item …
// end >, string lists as ( … ). Widget2 writes no properties at all.
constexpr const char16_t* kFormText =
    u"object Form1: TSampleForm\n"
    u"  object Widget1: TSampleWidget\n"
    u"    Count = 3\n"
    u"    Big = 5000000000\n"
    u"    Enabled = False\n"
    u"    Shape = shTriangle\n"
    u"    Options = [optBold, optOutline]\n"
    u"    Ratio = 0.25\n"
    u"    Caption = 'It''s'#13#10'here'\n"
    u"    Color = $00563412\n"
    u"    Font.Name = 'Arial'\n"
    u"    Font.Color = clRed\n"
    u"    Items = <\n"
    u"      item\n"
    u"        Caption = 'A'\n"
    u"      end\n"
    u"      item\n"
    u"        Width = 10\n"
    u"      end>\n"
    u"    Lines.Strings = (\n"
    u"      'one'\n"
    u"      'two')\n"
    u"    Buddy = Widget2\n"
    u"    OnClick = WidgetClick\n"
    u"    Data = {0102AB}\n"
    u"  end\n"
    u"  object Widget2: TSampleWidget\n"
    u"  end\n"
    u"end\n";

// Also checks values that were never written (Font Size 8, the first item's Width 50, Widget2's
// Color, Enabled and empty OnClick), so the defaults a reader leaves alone are right.
void ExpectLikeBuiltForm(const TSampleForm& form) {
  const TSampleWidget* w1 = Widget(form, u"Widget1");
  const TSampleWidget* w2 = Widget(form, u"Widget2");
  ASSERT_NE(w1, nullptr);
  ASSERT_NE(w2, nullptr);
  EXPECT_EQ(w1->Count(), 3);
  EXPECT_EQ(w1->Big(), 5000000000);
  EXPECT_FALSE(w1->Enabled());
  EXPECT_EQ(w1->Shape(), shTriangle);
  EXPECT_EQ(w1->Options(), (TOptions{optBold, optOutline}));
  EXPECT_EQ(w1->Ratio(), 0.25);
  EXPECT_EQ(w1->Caption(), u"It's\r\nhere");
  EXPECT_EQ(w1->Color(), RGB(0x12, 0x34, 0x56));
  EXPECT_EQ(w1->Font()->Name(), u"Arial");
  EXPECT_EQ(w1->Font()->Size(), 8);
  EXPECT_EQ(w1->Font()->Color(), clRed);
  ASSERT_EQ(w1->Items()->Count(), 2);
  EXPECT_EQ(w1->Items()->ItemsAs<TSampleItem>(0)->Caption(), u"A");
  EXPECT_EQ(w1->Items()->ItemsAs<TSampleItem>(0)->Width(), 50);
  EXPECT_EQ(w1->Items()->ItemsAs<TSampleItem>(1)->Width(), 10);
  EXPECT_EQ(w1->Lines()->Text(), u"one\r\ntwo\r\n");
  EXPECT_EQ(w1->Buddy(), w2);
  EXPECT_EQ(w1->Data(), (std::vector<uint8_t>{0x01, 0x02, 0xAB}));
  EXPECT_EQ(w2->Color(), clBtnFace);
  EXPECT_TRUE(w2->Enabled());
  EXPECT_FALSE(static_cast<bool>(w2->OnClick));
}

TEST(FormStreaming, WritesOnlyChangedValuesAsText) {
  const auto form = BuildForm();
  // The comparison is on the whole text, so any change to property order, indent or default
  // handling shows up here.
  EXPECT_EQ(ComponentToText(form.get()), kFormText);
}

TEST(FormStreaming, StoredPredicateHoldsBackAValueThatFollowsAnother) {
  TSampleForm form(nullptr);
  form.SetName(u"Form1");
  auto* w = new TSampleWidget(&form);
  w->SetName(u"W");
  w->SetCaption(u"Same");
  w->SetHint(u"Same");
  // Hint equals Caption, so IsHintStored is false and no Hint line is written.
  EXPECT_EQ(ComponentToText(&form).find(u"Hint"), String::npos);
  w->SetHint(u"Own");
  EXPECT_NE(ComponentToText(&form).find(u"Hint = 'Own'"), String::npos);
}

TEST(FormStreaming, EveryPropertyKindRoundTripsThroughTextAndBinary) {
  const auto form = BuildForm();
  const auto from_text = Create<TSampleForm>(ComponentToText(form.get()));
  ASSERT_NE(from_text, nullptr);
  ExpectLikeBuiltForm(*from_text);
  const TSampleWidget* w1 = Widget(*from_text, u"Widget1");
  // Calling the handler on the form read from text proves it was bound to that form instance, not
  // to the form it was written from.
  w1->OnClick(nullptr);
  EXPECT_EQ(from_text->Clicks(), 1) << "the event is bound to the form's method";

  const std::vector<uint8_t> binary = ComponentToBinary(form.get());
  const std::unique_ptr<TComponent> from_binary(CreateComponentFromForm(binary, nullptr));
  ExpectLikeBuiltForm(dynamic_cast<const TSampleForm&>(*from_binary));
  // Writing the binary-read form as text and as binary must reproduce both originals, so the two
  // formats carry the same data.
  EXPECT_EQ(ComponentToText(from_binary.get()), kFormText);
  EXPECT_EQ(ComponentToBinary(from_binary.get()), binary);
}

TEST(FormStreaming, ReadsIntoAnExistingRootReusingItsComponents) {
  TSampleForm form(nullptr);
  auto* made_by_constructor = new TSampleWidget(&form);
  // Stands for a component the form's constructor would make; the reader must find it by name and
  // fill it in.
  made_by_constructor->SetName(u"Widget1");
  ReadComponentForm(Utf8Bytes(kFormText), &form);
  EXPECT_EQ(form.Name(), u"Form1");
  // Two components: Widget1 reused rather than duplicated, plus a new Widget2. The root's name
  // also comes from the text.
  EXPECT_EQ(form.ComponentCount(), 2);
  EXPECT_EQ(Widget(form, u"Widget1"), made_by_constructor);
  ExpectLikeBuiltForm(form);
}

TEST(FormStreaming, LoadedSeesResolvedReferencesForwardAndAcrossModules) {
  const auto catalog = Create(
      u"object Catalog: TSampleModule\n"
      u"  object Source: TSampleWidget\n"
      u"  end\n"
      u"end\n");
  // The module registers under its name; looking it up as "catalog" shows the lookup ignores case.
  EXPECT_EQ(FindModule(u"catalog"), catalog.get());
  // Cleared so the log holds only the next form's Loaded calls.
  LoadedLog().clear();
  const auto form = Create(
      u"object Form1: TSampleForm\n"
      u"  object A: TSampleWidget\n"
      u"    Buddy = B\n"
      u"  end\n"
      u"  object B: TSampleWidget\n"
      u"    Buddy = Catalog.Source\n"
      u"  end\n"
      u"end\n");
  // The order is root first, then children in text order. A already sees its forward reference to
  // B, and B its reference into the other module, so Loaded runs only after every reference is
  // resolved.
  EXPECT_EQ(LoadedLog(), (std::vector<std::string>{"Form1", "A buddy=B", "B buddy=Source"}));
  TSampleWidget* b = Widget(*form, u"B");
  EXPECT_EQ(b->Buddy(), catalog->FindComponent(u"Source"));
  EXPECT_NE(ComponentToText(form.get()).find(u"Buddy = Catalog.Source"), String::npos);
  EXPECT_FALSE(b->ComponentState().Contains(csLoading));

  // Deleting Source reaches B through the free notification set up in SetBuddy, which clears the
  // buddy.
  delete catalog->FindComponent(u"Source");
  EXPECT_EQ(b->Buddy(), nullptr);
}

TEST(FormStreaming, ASecondInstanceOfAFormTakesAFreshName) {
  TComponent application(nullptr);
  const auto bytes = Utf8Bytes(u"object Main: TSampleForm\nend\n");
  // The same text is read three times under one owner. The first root keeps "Main", and later ones
  // get _1, _2 suffixes, including one read into an existing root.
  TComponent* first = CreateComponentFromForm(bytes, &application);
  TComponent* second = CreateComponentFromForm(bytes, &application);
  auto* third = new TSampleForm(&application);
  ReadComponentForm(bytes, third);
  EXPECT_EQ(first->Name(), u"Main");
  EXPECT_EQ(second->Name(), u"Main_1");
  EXPECT_EQ(third->Name(), u"Main_2");
}

TEST(FormStreaming, FreedModuleLeavesTheRegistry) {
  auto module = Create(u"object Gone: TSampleModule\nend\n");
  EXPECT_EQ(FindModule(u"Gone"), module.get());
  // Destroying the module takes it out of the registry.
  module.reset();
  EXPECT_EQ(FindModule(u"Gone"), nullptr);
}

TEST(FormStreaming, ComponentsStoredInsideOthersKeepTheirPlace) {
  constexpr const char16_t* kNested =
      u"object Form1: TSampleForm\n"
      u"  object Panel: TSampleWidget\n"
      u"    object Inner: TSampleWidget\n"
      u"      object Deepest: TSampleWidget\n"
      u"      end\n"
      u"    end\n"
      u"  end\n"
      u"  object Loose: TSampleWidget\n"
      u"  end\n"
      u"end\n";
  const auto form = Create(kNested);
  // Four components: nesting in the text does not change ownership; it is kept only as
  // ParentWidget.
  EXPECT_EQ(form->ComponentCount(), 4) << "the root owns every component of its form";
  EXPECT_EQ(Widget(*form, u"Inner")->ParentWidget(), Widget(*form, u"Panel"));
  EXPECT_EQ(Widget(*form, u"Deepest")->ParentWidget(), Widget(*form, u"Inner"));
  EXPECT_EQ(Widget(*form, u"Loose")->ParentWidget(), nullptr);
  // Writing follows GetChildren, so the nesting comes back exactly.
  EXPECT_EQ(ComponentToText(form.get()), kNested);
}

TEST(FormStreaming, ObsoletePropertyIsReadIntoItsSuccessorAndNeverWritten) {
  const auto form = Create(
      u"object Form1: TSampleForm\n"
      u"  object W: TSampleWidget\n"
      u"    OldCaption = 'legacy'\n"
      u"  end\n"
      u"end\n");
  // OldCaption, defined in TSampleWidget::DefineProperties, is read into Caption.
  EXPECT_EQ(Widget(*form, u"W")->Caption(), u"legacy");
  const String text = ComponentToText(form.get());
  EXPECT_EQ(text.find(u"OldCaption"), String::npos);
  EXPECT_NE(text.find(u"Caption = 'legacy'"), String::npos);
}

TEST(FormStreaming, MalformedTextRaisesReadErrorNamingTheLine) {
  struct Case {
    const char16_t* body;  // the lines after "object F: TSampleForm" / "object W: TSampleWidget"
    int line;
  };
  const Case cases[] = {
      {u"    Count 3\n", 3},
      {u"    Shape = shHexagon\n", 3},
      {u"    Colour = clRed\n", 3},
      {u"\n    Caption = 'open\n", 4},
      {u"    Buddy = Nobody\n", 3},
      {u"    OnClick = NoSuchMethod\n", 3},
      {u"    OnClick = CountChanged\n", 3},
      {u"    Count = 99999999999\n", 3},
      {u"    Enabled = 1\n", 3},
      {u"    Options = [optBold, shCircle]\n", 3},
      {u"    Font = 'Arial'\n", 3},
      {u"    Font.Size.Bits = 1\n", 3},
      {u"    Lines.Strings = ('a' 5)\n", 3},
      {u"    Data = {0G}\n", 3},
      {u"    Items = <item Width = 1 end item Caption = 2 end>\n", 3},
      {u"    object X: TNoSuchClass\n    end\n", 3},
      {u"    object X: TSampleFont\n    end\n", 3},
      {u"    object W: TSampleWidget\n    end\n", 3},
      {u"  end\n  object W2: TSampleWidget\n  end\nend\nend\n", 7},
      {u"    Buddy = F\n", 3},
      {u"  end\n", 5},
  };
  for (const Case& c : cases) {
    // Each case is wrapped so W and F are closed after the body.
    const String text =
        u"object F: TSampleForm\n  object W: TSampleWidget\n" + String(c.body) + u"  end\nend\n";
    TSampleForm form(nullptr);
    try {
      ReadComponentForm(Utf8Bytes(text), &form);
      ADD_FAILURE() << "no error for\n" << StringToUtf8(text);
    } catch (const EReadError& e) {
      EXPECT_NE(e.Message().find(u"line " + IntToStr(c.line) + u":"), String::npos)
          << StringToUtf8(e.Message()) << "\nfor\n"
          << StringToUtf8(text);
    }
    // Checked after every case, raised or not: a failed read frees what it made and leaves the
    // root out of the loading state.
    EXPECT_EQ(form.ComponentCount(), 0) << "components made before the fault are freed";
    EXPECT_FALSE(form.ComponentState().Contains(csLoading));
  }
  TSampleForm form(nullptr);
  try {
    ReadComponentForm(Utf8Bytes(u"object F: TSampleForm\n  object W: TSampleWidget\n  end\n"),
                      &form);
    ADD_FAILURE() << "no error for a missing end";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find(u"line 4:"), String::npos) << StringToUtf8(e.Message());
  }
}

TEST(FormStreaming, FailedReadOfANewRootFreesEverything) {
  EXPECT_THROW(
      Create(u"object Broken: TSampleForm\n  object W: TSampleWidget\n    Buddy = X\n  end\nend\n"),
      EReadError);
  EXPECT_EQ(FindModule(u"Broken"), nullptr);
  EXPECT_THROW(Create(u"object X: TNoSuchForm\nend\n"), EReadError);
  // An unknown class and a class that is not a component both fail as the root.
  EXPECT_THROW(Create(u"object X: TSampleItem\nend\n"), EReadError);
}

TEST(PublishedProperties, TheNearestPublicationOfANameWinsInAnyCase) {
  const TClassInfo& base = TLookupBase::StaticClassInfo();
  const TClassInfo& derived = TLookupDerived::StaticClassInfo();
  struct Case {
    const TClassInfo* cls;
    StringView name;
    // Not found covers a name on a descendant only, a prefix, a longer name and the empty name.
    int64_t default_value;  // -1: not found
  };
  for (const Case& c :
       {Case{&base, u"width", 1}, Case{&base, u"HEIGHT", 1}, Case{&base, u"Depth", -1},
        Case{&derived, u"wIdTh", 2}, Case{&derived, u"Height", 1}, Case{&derived, u"depth", 2},
        Case{&derived, u"Widt", -1}, Case{&derived, u"Widths", -1}, Case{&derived, u"", -1}}) {
    const TPropInfo* info = FindProperty(*c.cls, c.name);
    const String what = c.cls->Name() + u"." + String(c.name);
    if (c.default_value < 0) {
      EXPECT_EQ(info, nullptr) << StringToUtf8(what);
    } else {
      ASSERT_NE(info, nullptr) << StringToUtf8(what);
      EXPECT_EQ(info->DefaultOrdinal, c.default_value) << StringToUtf8(what);
    }
  }
  // Ancestors' first, a name published again keeping its ancestor's place.
  const std::vector<const TPropInfo*> listed = PublishedProperties(derived);
  ASSERT_GE(listed.size(), 3u);
  // The last three are Width (the derived entry with default 2, in the base's slot), Height, then
  // Depth, the only name new in the derived class.
  EXPECT_EQ(listed[listed.size() - 3], FindProperty(derived, u"Width"));
  EXPECT_EQ(listed[listed.size() - 2]->Name, u"Height");
  EXPECT_EQ(listed[listed.size() - 1]->Name, u"Depth");
  EXPECT_EQ(FindMethod(base, u"go")->Name, u"Go");
  // The nearest publication wins for methods too, and matching ignores case.
  EXPECT_EQ(FindMethod(derived, u"go")->Name, u"GO");
  EXPECT_EQ(FindMethod(derived, u"Gone"), nullptr);
}

TEST(PublishedProperties, AClassPublishingAfterLookupsIsSeenByLaterOnes) {
  const TClassInfo& late = TLookupLate::StaticClassInfo();
  EXPECT_EQ(FindProperty(late, u"Extra"), nullptr);
  // Before registering, the class sees only what it inherits: Width with TLookupDerived's default
  // of 2.
  EXPECT_EQ(FindProperty(late, u"Width")->DefaultOrdinal, 2);
  // The unary + turns the captureless lambda into a plain function pointer.
  RegisterPublisher<TLookupLate>(+[](TPublisher<TLookupLate>& p) {
    p.Int(u"Extra", &TLookupLate::Width, &TLookupLate::SetWidth).Default(3);
    p.Int(u"Width", &TLookupLate::Width, &TLookupLate::SetWidth).Default(4);
  });
  ASSERT_NE(FindProperty(late, u"Extra"), nullptr);
  // A lookup after registration sees both new entries, and Width resolves to the newest default,
  // 4.
  EXPECT_EQ(FindProperty(late, u"width")->DefaultOrdinal, 4);
  // Publishing on TLookupLate adds nothing to its parent.
  EXPECT_EQ(FindProperty(TLookupDerived::StaticClassInfo(), u"Extra"), nullptr);
}

TEST(ClassRegistry, FindsMakesAndNamesParents) {
  // GetClass ignores case and returns null for an unknown name; FindClass throws instead.
  EXPECT_EQ(GetClass(u"tsamplewidget"), &TSampleWidget::StaticClassInfo());
  EXPECT_EQ(GetClass(u"TNothing"), nullptr);
  EXPECT_THROW(FindClass(u"TNothing"), EClassNotFound);
  const TClassInfo& cls = FindClass(u"TSampleWidget");
  EXPECT_EQ(cls.Parent(), &TComponent::StaticClassInfo());
  TSampleForm owner(nullptr);
  // Creating through the class info with an owner adds the new object to the owner's components.
  TObject* made = cls.Create(&owner);
  EXPECT_TRUE(made->Is<TSampleWidget>());
  EXPECT_EQ(owner.ComponentCount(), 1);
  EXPECT_FALSE(TStrings::StaticClassInfo().CanCreate()) << "an abstract class";
  const TClassInfo impostor(u"TSampleWidget", &TComponent::StaticClassInfo());
  // A second class info under a name already registered is refused.
  EXPECT_THROW(RegisterClass(impostor), EInvalidOperation);
}

}  // namespace
}  // namespace vcl::sample
