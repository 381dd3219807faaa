// The mask edit as a user types into it: masks with literals and hostile masks, numbers in other
// bases, the float types, date fields stepped over month and year ends, the typed accessors
// against every type, errors reported through the error event, and leaving the field.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_mask_edit.h"
#include "platform/base/form_data.h"
#include "platform/base/form_streaming.h"
#include "platform/base/form_text.h"
#include "platform/os/date_time.h"
#include "platform/os/format_settings.h"
#include "platform/os/tests/format_fixtures.h"
#include "platform/ui/desktop/clipboard.h"
#include "platform/ui/form.h"

namespace zkt::testing {
namespace {

using vcl::String;

// Builds a year/month/day date order with an unpadded hour, so the date cases see the field
// indices follow the format: the month is field 1 here as in the German order, but the year comes
// first.
vcl::TFormatSettings JapaneseStyleSettings() {
  vcl::TFormatSettings s = vcl::DefaultFormatSettings();
  s.ShortDateFormat = u"yyyy/mm/dd";
  s.ShortTimeFormat = u"H:nn";
  s.LongTimeFormat = u"H:nn:ss";
  return s;
}

// Fixture with a shown form holding two mask edits. The decoy only takes the focus away, and edit_
// has the focus once the constructor returns. Messages sent through OnError are collected in
// errors_ so tests can count them.
class MaskEditTest : public ControlsTest {
 protected:
  MaskEditTest() {
    // The clock is fixed before any edit is made, so anything reading the current time sees one
    // instant.
    clock_.SetNowMicroseconds(1797163200000000);  // 13 December 2026, noon
    form_ = ShowForm(vcl::Rect(100, 100, 500, 300));
    decoy_ = new TZKTMaskEdit(form_);
    decoy_->SetParent(form_);
    decoy_->SetBounds(10, 60, 100, 21);
    edit_ = Make();
    edit_->SetFocus();
    // Pumping lets the focus change settle before a test starts typing.
    Pump();
  }

  // Makes another edit on the form, placed and wired so its errors also land in errors_.
  TZKTMaskEdit* Make() {
    auto* edit = new TZKTMaskEdit(form_);
    edit->SetParent(form_);
    edit->SetBounds(10, 10, 200, 21);
    edit->OnError = [this](vcl::TObject*, const String& message) { errors_.push_back(message); };
    return edit;
  }

  // Text goes in through the commit path of the simulated input, then the pump runs, so the next
  // line sees the edit's reaction.
  void Type(const String& text) {
    Input().CommitText(text);
    Pump();
  }
  void Key(uint16_t key) {
    Input().Key(key);
    Pump();
  }
  // A zero-length selection at pos is how the tests place the caret.
  void Caret(int pos) {
    edit_->SetSelection(pos, 0);
    Pump();
  }
  // Moving the focus to the decoy is what runs the edit's checks on leaving.
  void Leave() {
    decoy_->SetFocus();
    Pump();
  }

  vcl::TForm* form_ = nullptr;
  TZKTMaskEdit* edit_ = nullptr;
  TZKTMaskEdit* decoy_ = nullptr;
  std::vector<String> errors_;
};

// ---- Masks ----

TEST_F(MaskEditTest, TelephoneMaskTypingSkipsLiteralsAndBackspaceLeavesABlank) {
  // A backslash makes the next mask character a literal. That gives 14 positions: 10 digit
  // positions shown as "_" and 4 literals.
  edit_->SetMask(u"\\(000\\)\\ 000\\-0000");
  EXPECT_EQ(edit_->Text(), u"(___) ___-____");
  Caret(1);  // on the literal "("
  // The caret starts on a literal and typing lands on the next digit position. "x" is refused by a
  // 0 position and skipped, so 11 typed characters fill the 10 digits.
  Type(u"030x1234567");
  EXPECT_EQ(edit_->Text(), u"(030) 123-4567");
  // The unmasked text holds only what the editable positions hold.
  EXPECT_EQ(edit_->GetUnMaskedText(), u"0301234567");
  Caret(8);
  // Backspace and Delete put the blank in one digit position; later digits do not shift left, so
  // the text stays 14 long.
  Key(vcl::VK_BACK);
  EXPECT_EQ(edit_->Text(), u"(030) _23-4567");
  EXPECT_EQ(edit_->CurrentChar(), 7);
  Key(vcl::VK_RIGHT);
  Key(vcl::VK_DELETE);
  EXPECT_EQ(edit_->Text(), u"(030) __3-4567");
  // Without backslashes the space and the hyphen take nothing and show the blank.
  edit_->SetMask(u"\\(000\\) 000-0000");
  EXPECT_EQ(edit_->Text(), u"(___)_________");
  Caret(2);
  Type(u"030 1");
  EXPECT_EQ(edit_->Text(), u"(030)_________");
}

TEST_F(MaskEditTest, SuppressedBlanksSelectionsAndTheBlankCharacter) {
  edit_->SetMask(u"AA-00");
  EXPECT_EQ(edit_->Text(), u"_____");  // "-" unescaped takes nothing
  edit_->SetMask(u"AA\\-00");
  Type(u"xQ");  // lower case is refused by A
  EXPECT_EQ(edit_->Text(), u"Q_-__");
  edit_->SetSelection(1, 3);  // a longer selection shrinks to one position
  Type(u"R");
  EXPECT_EQ(edit_->Text(), u"R_-__");
  edit_->SetSuppressBlankCharOnDelete(true);
  Caret(2);
  Key(vcl::VK_BACK);
  EXPECT_EQ(edit_->Text(), u"A_-__");
  edit_->SetSuppressBlankCharOnDelete(false);
  // A typed blank is ignored unless asked for.
  edit_->SetUnMaskedText(u"AB12");
  Caret(1);
  Type(u"_");
  EXPECT_EQ(edit_->Text(), u"AB-12");
  edit_->SetProcessBlankChar(true);
  Type(u"_");
  EXPECT_EQ(edit_->Text(), u"_B-12");
  // A new blank character replaces the old blanks, not the typed ones.
  edit_->SetBlankChar(u'*');
  EXPECT_EQ(edit_->Text(), u"*B-12");
}

// OnUserRule is called with the typed character and its position for "r" positions, and ok
// decides. "z" is refused, so the last position stays blank until "y" fills it.
TEST_F(MaskEditTest, UserRuleDecidesItsPositions) {
  std::vector<int> asked;
  edit_->OnUserRule = [&](vcl::TObject*, bool& ok, char16_t c, int at) {
    asked.push_back(at);
    ok = c == u'x' || c == u'y';
  };
  edit_->SetMask(u"r0r");
  Type(u"x5z");
  EXPECT_EQ(edit_->Text(), u"x5_");
  Type(u"y");
  EXPECT_EQ(edit_->Text(), u"x5y");
  EXPECT_FALSE(asked.empty());
}

// Degenerate masks: each case types from caret 1, then presses Backspace and Delete. The length
// must not change and ForceMaskValidation must still pass. An empty mask and a mask of only "!"
// show no text at all, and two escaped literals leave the "9" nowhere to go.
TEST_F(MaskEditTest, HostileMasksAndBlankCharacters) {
  struct Case {
    const char16_t* Mask;
    const char16_t* Typed;
    const char16_t* Shows;
  };
  const Case cases[] = {
      {u"", u"123", u""},        {u"\\a\\b", u"ab9", u"ab"}, {u"!!!!", u"1", u""},
      {u"00\\", u"123", u"12_"},  // the trailing position takes nothing, not even "\"
      {u"0\\_0", u"12", u"1_2"},  // the blank equals a literal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vcl::StringToUtf8(c.Mask));
    edit_->SetMask(c.Mask);
    Caret(1);
    Type(c.Typed);
    EXPECT_EQ(edit_->Text(), c.Shows);
    Key(vcl::VK_BACK);
    Key(vcl::VK_DELETE);
    // Backspace and Delete replace rather than remove, so the length still equals the shown
    // text's.
    EXPECT_EQ(edit_->Text().size(), String(c.Shows).size());
    EXPECT_TRUE(edit_->ForceMaskValidation());
  }
}

// Pasted digits fill positions the same way typed ones do, starting from the caret.
TEST_F(MaskEditTest, PastingIntoAMaskFillsPositionsOrNothing) {
  edit_->SetMask(u"\\(000\\)\\ 000\\-0000");
  Caret(2);
  vcl::Clipboard()->SetAsText(u"030");
  edit_->PasteFromClipboard();
  EXPECT_EQ(edit_->Text(), u"(030) ___-____");
  // Control characters, line ends and lone surrogates never reach the mask.
  const String hostile[] = {String(u"1\0"
                                   u"2",
                                   3),
                            u"\x1b"
                            u"12",
                            u"12\r34", u"1\xd800",
                            u"\xdc00"
                            u"12"};
  // Only the length and validation are checked for each hostile clip, not which digits landed.
  for (const String& text : hostile) {
    Caret(7);
    vcl::Clipboard()->SetAsText(text);
    edit_->PasteFromClipboard();
    EXPECT_EQ(edit_->Text().size(), 14u);
    EXPECT_TRUE(edit_->ForceMaskValidation());
  }
  // A paste that breaks the mask puts nothing in.
  edit_->SetUnMaskedText(u"");
  Caret(2);
  vcl::Clipboard()->SetAsText(u"0a0");
  edit_->PasteFromClipboard();
  EXPECT_EQ(edit_->Text(), u"(___) ___-____");
}

// Leaving does not take the focus away: the edit keeps it and selects one character.
TEST_F(MaskEditTest, LeavingAFieldThatBreaksTheMaskReturnsToIt) {
  edit_->SetMask(u"00");
  edit_->SetText(u"1x");  // set from code, unchecked
  Leave();
  EXPECT_TRUE(edit_->Focused());
  EXPECT_EQ(edit_->SelStart(), 2);
  EXPECT_EQ(edit_->SelLength(), 1);
}

// ---- Numbers ----

TEST_F(MaskEditTest, HexadecimalDigitsAndTheSignOfIntegers) {
  // 255 in base 16 is "FF", and it reads back unchanged.
  edit_->SetMaskType(meInteger);
  edit_->SetNumberBase(16);
  edit_->SetAsInteger(255);
  EXPECT_EQ(edit_->Text(), u"FF");
  EXPECT_EQ(edit_->GetAsInteger(), 255);
  edit_->SetAsInteger(0);
  Caret(2);
  Type(u"1fg");  // the lone 0 gives way; lower case goes up; g is no digit of 16
  EXPECT_EQ(edit_->Text(), u"1F");
  // "-" flips the sign wherever the caret is: the first adds it, the second removes it. -0x1F
  // reads as -31.
  Type(u"-");
  EXPECT_EQ(edit_->Text(), u"-1F");
  EXPECT_EQ(edit_->GetAsInt64(), -31);
  Type(u"-");
  EXPECT_EQ(edit_->Text(), u"1F");
  // A new base rewrites the held value: 31 is 11111 in base 2.
  edit_->SetNumberBase(2);
  EXPECT_EQ(edit_->Text(), u"11111");
  // The suffix is shown after the digits but is not part of the value, so GetAsCardinal still
  // reads 31.
  edit_->SetMaskType(meWord);
  edit_->SetSuffix(u" kg");
  EXPECT_EQ(edit_->Text(), u"11111 kg");
  EXPECT_EQ(edit_->GetAsCardinal(), 31u);
  Caret(9);
  Key(vcl::VK_BACK);
  EXPECT_EQ(edit_->Text(), u"1111 kg");  // the suffix is out of reach
  Caret(5);
  // Delete on the first suffix character removes nothing.
  Key(vcl::VK_DELETE);
  EXPECT_EQ(edit_->Text(), u"1111 kg");
}

// The scoped settings give a fixed decimal and group separator for every case. meFloat drops
// trailing zeros, meFloatFixed shows Decimals digits but at least one ("2.0" with 0 decimals), and
// meFloatNumber adds group separators. Other bases write the fraction in that base: 2.75 = 2 + 1/2
// + 1/4 is "10.11", and 255.5 is "FF.80" since 0.5 = 8/16.
TEST_F(MaskEditTest, TheThreeFloatTypes) {
  vcl::TFormatSettings settings = vcl::DefaultFormatSettings();
  vcl::ScopedFormatSettings scoped(settings);
  auto* edit = Make();
  struct Case {
    TZKTMaskType Type;
    int Decimals;
    int Base;
    double Value;
    const char16_t* Shows;
  };
  const Case cases[] = {
      {meFloat, 3, 10, 2.5, u"2.5"},
      {meFloatFixed, 3, 10, 2.5, u"2.500"},
      {meFloatNumber, 1, 10, 1234567.5, u"1,234,567.5"},
      {meFloatNumber, 2, 10, -123456, u"-123,456.00"},
      {meFloat, 3, 10, 2, u"2"},
      {meFloatFixed, 0, 10, 2, u"2.0"},
      {meFloat, 4, 2, 2.75, u"10.11"},
      {meFloatFixed, 2, 16, 255.5, u"FF.80"},
  };
  for (const Case& c : cases) {
    edit->SetMaskType(c.Type);
    edit->SetDecimals(c.Decimals);
    edit->SetNumberBase(c.Base);
    edit->SetAsFloat(c.Value);
    EXPECT_EQ(edit->Text(), c.Shows);
    EXPECT_NEAR(edit->GetAsFloat(), c.Value, 1e-9) << vcl::StringToUtf8(c.Shows);
  }
  // A whole part beyond 64 bits in another base is written from the double itself (reading it
  // back is the overflow the error event reports).
  edit->SetMaskType(meFloat);
  edit->SetDecimals(0);
  edit->SetNumberBase(16);
  edit->SetAsFloat(0x1p70);
  // 2^70 = 4 · 16^17, so the text is a 4 followed by 17 zeros.
  EXPECT_EQ(edit->Text(), u"400000000000000000");
}

// Typing reformats a float field but keeps the caret after the typed digit, even when a group
// separator moves.
TEST_F(MaskEditTest, TypingFloatsAndCurrencyKeepsTheCaretAmongTheDigits) {
  edit_->SetMaskType(meFloatNumber);
  edit_->SetDecimals(1);
  edit_->SetAsFloat(1234.5);
  EXPECT_EQ(edit_->Text(), u"1,234.5");
  Caret(2);
  Type(u"9");  // 19234.5: the separator moves, the caret stays after the 9
  EXPECT_EQ(edit_->Text(), u"19,234.5");
  EXPECT_EQ(edit_->CurrentChar(), 3);
  Type(u".");  // a second separator is refused
  EXPECT_EQ(edit_->Text(), u"19,234.5");
  edit_->SetMaskType(meFloat);
  edit_->SetAsFloat(0);
  Caret(2);
  Type(u"5.25");
  EXPECT_EQ(edit_->Text(), u"5.25");
  // "-" at the caret before the digits gives the sign and the value -5.25.
  Caret(1);
  Type(u"-");
  EXPECT_EQ(edit_->Text(), u"-5.25");
  EXPECT_EQ(edit_->GetAsFloat(), -5.25);

  // User defaults give the "$" symbol; negative format 0 writes a negative amount in parentheses.
  edit_->SetMaskType(meCurrency);
  edit_->CurrencySettings()->SetSystemDefaults(cmUser);
  edit_->CurrencySettings()->SetNegativeFormatStr(CurrencyNegativeFormat(0));
  edit_->SetAsCurrency(-1234.5);
  EXPECT_EQ(edit_->Text(), u"($1,234.50)");
  EXPECT_EQ(edit_->GetAsCurrency(), -1234.5);
  // "-" flips the sign, so the parentheses go.
  Type(u"-");
  EXPECT_EQ(edit_->Text(), u"$1,234.50");
  Caret(1);
  // The typed 7 goes in after the symbol and the digits are grouped again.
  Type(u"7");
  EXPECT_EQ(edit_->Text(), u"$71,234.50");
}

// Each of NaN, infinity, 1e19 (above the int64 maximum of about 9.22e18) and -1e300 leaves "0" in
// an integer field and raises exactly one error.
TEST_F(MaskEditTest, ConversionFailuresGoToTheErrorEvent) {
  edit_->SetMaskType(meInteger);
  struct Case {
    double Value;
  };
  for (double v : {std::nan(""), std::numeric_limits<double>::infinity(), 1e19, -1e300}) {
    errors_.clear();
    edit_->SetValue(v);
    EXPECT_EQ(edit_->Text(), u"0") << v;
    EXPECT_EQ(errors_.size(), 1u) << v;
  }
  // Texts set from code: beyond 64 bits, beyond 32 bits, digits of another script.
  const struct {
    const char16_t* Text;
    bool Int64Fails;
  } texts[] = {{u"99999999999999999999", true},
               {u"-9223372036854775809", true},
               {u"4294967296", false},
               {u"\u0661\u0662", true}};
  // GetAsInteger reads 32 bits, so 4294967296 (2^32) fails only there, while GetAsInt64 reads it.
  // The value one below the int64 minimum, the 20 nines and the other script's digits fail both.
  for (const auto& t : texts) {
    errors_.clear();
    edit_->SetText(t.Text);
    EXPECT_EQ(edit_->GetAsInteger(), 0) << vcl::StringToUtf8(t.Text);
    EXPECT_EQ(errors_.size(), 1u);
    (void)edit_->GetAsInt64();
    // Each failed read adds one error, so the count shows which accessor failed.
    EXPECT_EQ(errors_.size(), t.Int64Fails ? 2u : 1u) << vcl::StringToUtf8(t.Text);
  }
  // 17 hex F's make 68 bits, beyond 64. Sixteen digits of 7FFF… are exactly the int64 maximum.
  edit_->SetNumberBase(16);
  edit_->SetText(u"FFFFFFFFFFFFFFFFF");
  errors_.clear();
  EXPECT_EQ(edit_->GetAsInt64(), 0);
  EXPECT_EQ(errors_.size(), 1u);
  edit_->SetText(u"7FFFFFFFFFFFFFFF");
  EXPECT_EQ(edit_->GetAsInt64(), std::numeric_limits<int64_t>::max());
  // Word values beyond 32 bits.
  edit_->SetMaskType(meWord);
  errors_.clear();
  // 5e9 is above 2^32 - 1 (about 4.29e9), so a word field refuses it.
  edit_->SetValue(5e9);
  EXPECT_EQ(edit_->Text(), u"0");
  EXPECT_EQ(errors_.size(), 1u);
}

// With RangeCheck on, leaving clamps to the nearest bound and fires OnRangeError each time: 25
// becomes 20 and 3 becomes 10.
TEST_F(MaskEditTest, LeavingANumberFieldClearsALoneMinusAndChecksTheRange) {
  edit_->SetMaskType(meInteger);
  edit_->SetMinValue(10);
  edit_->SetMaxValue(20);
  edit_->SetRangeCheck(true);
  int rangeErrors = 0;
  edit_->OnRangeError = [&](vcl::TObject*) { ++rangeErrors; };
  edit_->SetAsInteger(25);
  Leave();
  EXPECT_EQ(edit_->Text(), u"20");
  edit_->SetAsInteger(3);
  // Leave moved the focus to the decoy, so the edit takes it back before the next Leave.
  edit_->SetFocus();
  Leave();
  EXPECT_EQ(edit_->Text(), u"10");
  EXPECT_EQ(rangeErrors, 2);
  edit_->SetRangeCheck(false);
  edit_->SetMaskType(meFloat);
  // A lone "-" in a float field is cleared on leaving.
  edit_->SetText(u"-");
  edit_->SetFocus();
  Leave();
  EXPECT_EQ(edit_->Text(), u"");
}

// ---- Accessors ----

TEST_F(MaskEditTest, EveryAccessorAgainstEveryType) {
  using Getter = std::function<void(TZKTCustomMaskEdit&)>;
  // Lists, for each typed getter, the mask types it reads and the EZKTWrongDataType message for
  // the rest. GetAsCurrency and GetAsString list every type, so their message is never checked.
  const struct {
    const char* Name;
    Getter Get;
    std::vector<TZKTMaskType> Allowed;
    const char16_t* Message;
  } accessors[] = {
      {"GetAsInteger",
       [](TZKTCustomMaskEdit& e) { e.GetAsInteger(); },
       {meInteger, meMask},
       u"No Integer entered"},
      {"GetAsInt64",
       [](TZKTCustomMaskEdit& e) { e.GetAsInt64(); },
       {meInteger},
       u"No Integer entered"},
      {"GetAsCardinal",
       [](TZKTCustomMaskEdit& e) { e.GetAsCardinal(); },
       {meWord},
       u"No Word entered"},
      {"GetAsFloat",
       [](TZKTCustomMaskEdit& e) { e.GetAsFloat(); },
       {meFloat, meFloatFixed, meFloatNumber, meCurrency},
       u"No float entered"},
      {"GetAsDate",
       [](TZKTCustomMaskEdit& e) { e.GetAsDate(); },
       {meDate, meDateTime},
       u"No date entered"},
      {"GetAsTime",
       [](TZKTCustomMaskEdit& e) { e.GetAsTime(); },
       {meTime, meDateTime},
       u"No time entered"},
      {"GetAsDateTime",
       [](TZKTCustomMaskEdit& e) { e.GetAsDateTime(); },
       {meDate, meTime, meDateTime},
       u"No datetime entered"},
      {"GetAsCurrency",
       [](TZKTCustomMaskEdit& e) { e.GetAsCurrency(); },
       {meInteger, meWord, meFloat, meFloatFixed, meFloatNumber, meCurrency, meDate, meTime, meMask,
        meNone, meDateTime},
       u""},
      {"GetAsString",
       [](TZKTCustomMaskEdit& e) { e.GetAsString(); },
       {meInteger, meWord, meFloat, meFloatFixed, meFloatNumber, meCurrency, meDate, meTime, meMask,
        meNone, meDateTime},
       u""},
  };
  // The mask is set once and kept while the loop casts each integer from meInteger to meDateTime
  // to a type.
  edit_->SetMask(u"000");
  for (int t = meInteger; t <= meDateTime; ++t) {
    const auto type = static_cast<TZKTMaskType>(t);
    edit_->SetMaskType(type);
    errors_.clear();
    for (const auto& a : accessors) {
      const bool allowed = std::find(a.Allowed.begin(), a.Allowed.end(), type) != a.Allowed.end();
      SCOPED_TRACE(std::string(a.Name) + " on type " + std::to_string(t));
      if (allowed) {
        // An allowed getter may still report through OnError; that is checked once all getters
        // have run.
        EXPECT_NO_THROW(a.Get(*edit_));
      } else {
        // A wrong type must throw EZKTWrongDataType with the listed message; ADD_FAILURE marks a
        // getter that returned.
        try {
          a.Get(*edit_);
          ADD_FAILURE() << "no exception";
        } catch (const EZKTWrongDataType& e) {
          EXPECT_EQ(e.Message(), a.Message);
        }
      }
    }
    // The text each type starts with reads without an error.
    EXPECT_TRUE(errors_.empty()) << t << " " << vcl::StringToUtf8(edit_->Text());
  }
}

// ---- Dates and times ----

TEST_F(MaskEditTest, DateFieldsSteppedOverMonthAndYearEnds) {
  // FieldIndex follows the locale's order, so a month step is field 1 for day.month.year, field 0
  // for month/day/year and field 1 for year/month/day.
  struct Case {
    const char* Locale;
    vcl::TFormatSettings Settings;
    int Y, M, D;
    int FieldIndex;  // of the fields as the locale orders them
    uint16_t Key;
    const char16_t* Shows;
  };
  const auto german = vcl::testing::GermanStyleSettings();
  const auto us = vcl::DefaultFormatSettings();
  const auto japanese = JapaneseStyleSettings();
  // Steps carry into the other fields. Down from the first month goes to the previous year's last
  // month, and up from the last month goes to the next year. A step onto a shorter month clamps
  // the day, so 31 becomes 30, and a year step from a leap day lands on the 28th. The US format
  // writes month and day without leading zeros.
  const Case cases[] = {
      {"German month down from January", german, 2026, 1, 15, 1, vcl::VK_DOWN, u"15.12.2025"},
      {"German month up from 31 March", german, 2026, 3, 31, 1, vcl::VK_UP, u"30.04.2026"},
      {"German day up at year end", german, 2026, 12, 31, 0, vcl::VK_UP, u"01.01.2027"},
      {"German year up from 29 February", german, 2024, 2, 29, 2, vcl::VK_UP, u"28.02.2025"},
      {"US month down from January", us, 2026, 1, 15, 0, vcl::VK_DOWN, u"12/15/2025"},
      {"US month up from 31 March", us, 2026, 3, 31, 0, vcl::VK_UP, u"4/30/2026"},
      {"US day down at month start", us, 2026, 3, 1, 1, vcl::VK_DOWN, u"2/28/2026"},
      {"US month up from December", us, 2026, 12, 5, 0, vcl::VK_UP, u"1/5/2027"},
      {"Japanese month down from January", japanese, 2026, 1, 15, 1, vcl::VK_DOWN, u"2025/12/15"},
      {"Japanese month up from 31 March", japanese, 2026, 3, 31, 1, vcl::VK_UP, u"2026/04/30"},
      {"Japanese year down from 29 February", japanese, 2024, 2, 29, 0, vcl::VK_DOWN,
       u"2023/02/28"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Locale);
    vcl::ScopedFormatSettings settings(c.Settings);
    edit_->SetMaskType(meDate);
    edit_->SetAsDate(vcl::EncodeDate(c.Y, c.M, c.D));
    // The fields are read after SetAsDate because their starts depend on the written text.
    const std::vector<TZKTTextField> fields = edit_->EditFields();
    ASSERT_EQ(fields.size(), 3u);
    Caret(fields[static_cast<size_t>(c.FieldIndex)].Start);
    Key(c.Key);
    EXPECT_EQ(edit_->Text(), c.Shows);
    // The field is looked up again because a step can shorten the text, as "12/15" becoming "1/5"
    // does.
    EXPECT_EQ(edit_->CurrentChar(), edit_->EditFields()[static_cast<size_t>(c.FieldIndex)].Start);
  }
}

// Typed digits overwrite the day. Once the separator moves on, a month field holds one digit until
// leaving writes the date again.
TEST_F(MaskEditTest, TypingDateFieldsAndMovingBetweenThem) {
  vcl::ScopedFormatSettings settings(vcl::testing::GermanStyleSettings());
  edit_->SetMaskType(meDate);
  edit_->SetAsDate(vcl::EncodeDate(2026, 3, 31));
  Caret(1);
  Type(u"0");
  Type(u"5");
  EXPECT_EQ(edit_->Text(), u"05.03.2026");
  Type(u".");  // the separator goes on to the month, selected
  EXPECT_EQ(edit_->SelStart(), 4);
  EXPECT_EQ(edit_->SelLength(), 2);
  Type(u"13");  // 13 is no month: the 3 starts the field again
  EXPECT_EQ(edit_->Text(), u"05.3.2026");
  Key(vcl::VK_RIGHT);
  Type(u"2027");
  EXPECT_EQ(edit_->Text(), u"05.3.2027");
  Key(vcl::VK_LEFT);
  EXPECT_EQ(edit_->CurrentChar(), 4);
  Key(vcl::VK_BACK);  // does nothing in a date
  EXPECT_EQ(edit_->Text(), u"05.3.2027");
  Leave();  // leaving writes the date again in its format
  EXPECT_EQ(edit_->Text(), u"05.03.2027");
  EXPECT_EQ(edit_->GetAsDate(), vcl::EncodeDate(2027, 3, 5));
}

// tfLongSystem with the German settings writes seconds, so the time shows as "23:59:30".
TEST_F(MaskEditTest, TimeAndDateTimeFields) {
  vcl::ScopedFormatSettings settings(vcl::testing::GermanStyleSettings());
  edit_->SetMaskType(meTime);
  edit_->TimeSettings()->SetFormat(tfLongSystem);
  edit_->SetAsTime(vcl::EncodeTime(23, 59, 30, 0));
  EXPECT_EQ(edit_->Text(), u"23:59:30");
  // The caret is in the minutes; the step carries into the hour and wraps past midnight, and two
  // steps down cross it back.
  Caret(4);
  Key(vcl::VK_UP);  // a minute on wraps past midnight
  EXPECT_EQ(edit_->Text(), u"00:00:30");
  Key(vcl::VK_DOWN);
  Key(vcl::VK_DOWN);
  EXPECT_EQ(edit_->Text(), u"23:58:30");
  edit_->SetMaskType(meDateTime);
  edit_->SetAsDateTime(vcl::EncodeDate(2026, 12, 31) + vcl::EncodeTime(23, 30, 0, 0));
  EXPECT_EQ(edit_->Text(), u"31.12.2026 23:30:00");
  const std::vector<TZKTTextField> fields = edit_->EditFields();
  ASSERT_EQ(fields.size(), 6u);
  // Field 3 is the hour after day, month and year; one hour up carries through the day, the month
  // and the year.
  Caret(fields[3].Start);
  Key(vcl::VK_UP);  // an hour on is the next day, and the next year
  EXPECT_EQ(edit_->Text(), u"01.01.2027 00:30:00");
  EXPECT_EQ(edit_->GetAsDate(), vcl::EncodeDate(2027, 1, 1));
  EXPECT_NEAR(edit_->GetAsTime(), vcl::EncodeTime(0, 30, 0, 0), 1e-9);
}

// SetText puts in text that does not read as a date; leaving reports one error and keeps the
// focus.
TEST_F(MaskEditTest, ADateThatDoesNotReadOnLeavingReportsAndKeepsTheFocus) {
  vcl::ScopedFormatSettings settings(vcl::testing::GermanStyleSettings());
  edit_->SetMaskType(meDate);
  edit_->SetText(u"31.02.x");
  Leave();
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_TRUE(edit_->Focused());
  // A date format without fields moves no caret and types nothing.
  edit_->DateSettings()->SetFormat(dfCustom);
  edit_->DateSettings()->SetFormatStr(u"--");
  edit_->SetText(u"--");
  Caret(2);
  Key(vcl::VK_RIGHT);
  Key(vcl::VK_UP);
  Type(u"5");
  EXPECT_EQ(edit_->CurrentChar(), 2);
  EXPECT_EQ(edit_->Text(), u"--");
}

// A new date format rewrites the text from the held value, which stays the same.
TEST_F(MaskEditTest, FormatChangesRenderTheValueAgain) {
  vcl::ScopedFormatSettings settings(vcl::testing::GermanStyleSettings());
  edit_->SetMaskType(meDate);
  edit_->SetAsDate(vcl::EncodeDate(2026, 3, 31));
  edit_->DateSettings()->SetFormat(dfCustom);
  edit_->DateSettings()->SetFormatStr(u"yyyy-mm-dd");
  EXPECT_EQ(edit_->Text(), u"2026-03-31");
  EXPECT_EQ(edit_->GetAsDate(), vcl::EncodeDate(2026, 3, 31));
  edit_->TimeSettings()->SetFormatStr(u"hh");  // not a part of a date: the text stays
  EXPECT_EQ(edit_->Text(), u"2026-03-31");
}

// In a "mmm" field a typed digit picks the month by number, and a second digit extends it, 1 then
// 1 giving 11; Up steps one month.
TEST_F(MaskEditTest, MonthNamesSignsOverSelectionsAndGroupSeparators) {
  vcl::ScopedFormatSettings settings(vcl::DefaultFormatSettings());
  // A month-name field takes the month's number and shows its name.
  edit_->SetMaskType(meDate);
  edit_->DateSettings()->SetFormat(dfCustom);
  edit_->DateSettings()->SetFormatStr(u"dd mmm yyyy");
  edit_->SetAsDate(vcl::EncodeDate(2026, 3, 30));
  EXPECT_EQ(edit_->Text(), u"30 Mar 2026");
  Caret(4);
  Type(u"1");
  EXPECT_EQ(edit_->Text(), u"30 Jan 2026");
  Type(u"1");  // 11 after a 1
  EXPECT_EQ(edit_->Text(), u"30 Nov 2026");
  Key(vcl::VK_UP);
  EXPECT_EQ(edit_->Text(), u"30 Dec 2026");
  // A minus typed over a selection replaces it and selects what follows it.
  edit_->SetMaskType(meInteger);
  edit_->SetAsInteger(4711);
  edit_->SetSelection(1, 2);
  Type(u"-");
  EXPECT_EQ(edit_->Text(), u"-11");
  EXPECT_EQ(edit_->SelStart(), 2);
  EXPECT_EQ(edit_->SelLength(), 1);
  // Delete before a group separator of an amount steps over it.
  edit_->SetMaskType(meCurrency);
  edit_->SetAsCurrency(1234);
  EXPECT_EQ(edit_->Text(), u"$1,234.00");
  Caret(3);
  // One digit goes, and with three digits left the amount is regrouped without a separator.
  Key(vcl::VK_DELETE);
  EXPECT_EQ(edit_->Text(), u"$134.00");
}

// A mask edit whose positions take spaces.
class TSpacedMaskEdit : public TZKTMaskEdit {
 public:
  using TZKTMaskEdit::TZKTMaskEdit;

 protected:
  // Lets mask positions accept a space; the hook does not change other characters, so "x" is still
  // refused.
  bool BlankSpacesAllowed() const override { return true; }
};

// Without the override a position refuses a space; the subclass needs no parent for MaskAccepts.
TEST_F(MaskEditTest, TheBlankSpaceHookLetsPositionsTakeSpaces) {
  EXPECT_FALSE(edit_->MaskAccepts(1, u' '));
  auto* spaced = new TSpacedMaskEdit(form_);
  spaced->SetMask(u"00");
  EXPECT_TRUE(spaced->MaskAccepts(1, u' '));
  EXPECT_FALSE(spaced->MaskAccepts(1, u'x'));
}

// A drag across a date field selects nothing and leaves the caret at the press point; the wheel
// steps the field under the caret, day 31 down to 30.
TEST_F(MaskEditTest, DateFieldsTakeNoMouseSelectionAndTheWheelSteps) {
  vcl::ScopedFormatSettings settings(vcl::testing::GermanStyleSettings());
  edit_->SetMaskType(meDate);
  edit_->SetAsDate(vcl::EncodeDate(2026, 3, 31));
  const auto screen = [&](int pos) {
    return edit_->ClientToScreen({edit_->Layout().ScreenX(pos), edit_->Height() / 2});
  };
  const vcl::TPoint from = screen(2), to = screen(9);
  Input().MouseMove(from.X, from.Y);
  Input().MouseDown();
  Pump();
  Input().MouseMove(to.X, to.Y);
  Pump();
  Input().MouseUp();
  Pump();
  EXPECT_EQ(edit_->SelLength(), 0);
  EXPECT_EQ(edit_->CurrentChar(), 2);
  Input().Wheel(-1);  // down on the day field under the caret
  Pump();
  EXPECT_EQ(edit_->Text(), u"30.03.2026");
  // Up and Down leave other types alone.
  edit_->SetMaskType(meInteger);
  edit_->SetAsInteger(5);
  Key(vcl::VK_UP);
  Key(vcl::VK_DOWN);
  EXPECT_EQ(edit_->Text(), u"5");
}

// ---- Form files ----

TEST_F(MaskEditTest, ValuesReadFromAFormInEitherPropertyOrder) {
  // Four edits are written to a text form and read back twice: once as written, once with each
  // child's properties reversed. Both must give the same texts, so reading cannot depend on the
  // type, format, base or suffix arriving before the value.
  vcl::ScopedFormatSettings settings(vcl::testing::GermanStyleSettings());
  auto* root = new vcl::TForm(nullptr);
  root->SetName(u"Stored");
  const auto place = [&](const char16_t* name) {
    auto* edit = new TZKTMaskEdit(root);
    edit->SetName(name);
    edit->SetParent(root);
    return edit;
  };
  auto* date = place(u"date");
  date->SetMaskType(meDate);
  date->DateSettings()->SetFormat(dfCustom);
  date->DateSettings()->SetFormatStr(u"yyyy-mm-dd");
  date->SetAsDate(vcl::EncodeDate(2026, 3, 31));
  auto* hex = place(u"hex");
  hex->SetMaskType(meInteger);
  hex->SetNumberBase(16);
  hex->SetSuffix(u" h");
  hex->SetAsInteger(255);
  auto* amount = place(u"amount");
  amount->SetMaskType(meCurrency);
  amount->CurrencySettings()->SetSystemDefaults(cmUser);
  amount->CurrencySettings()->SetSymbol(u"CHF");
  amount->SetAsCurrency(-12.5);
  auto* phone = place(u"phone");
  phone->SetMask(u"000\\-00");
  phone->SetUnMaskedText(u"12345");
  const String text = vcl::ComponentToText(root);
  delete root;
  // The text is read into a property tree so the order within each child can be reversed before it
  // is written again.
  vcl::TFormObject reversed = vcl::ReadTextForm(text);
  for (vcl::TFormObject& child : reversed.Children)
    std::reverse(child.Properties.begin(), child.Properties.end());
  // The form is read from the UTF-8 bytes of each text into a new form, which is deleted after its
  // checks.
  for (const String& form : {text, vcl::WriteTextForm(reversed)}) {
    auto* back = new vcl::TForm(nullptr);
    const std::string utf8 = vcl::StringToUtf8(form);
    vcl::ReadComponentForm(std::span(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()),
                           back);
    const auto get = [&](const char16_t* name) {
      return dynamic_cast<TZKTMaskEdit*>(back->FindComponent(name));
    };
    // ASSERT stops before the lookups below are dereferenced when reading failed.
    ASSERT_NE(get(u"phone"), nullptr);
    EXPECT_EQ(get(u"date")->Text(), u"2026-03-31");
    EXPECT_EQ(get(u"hex")->Text(), u"FF h");
    EXPECT_EQ(get(u"amount")->GetAsCurrency(), -12.5);
    EXPECT_NE(get(u"amount")->Text().find(u"CHF"), String::npos);
    EXPECT_EQ(get(u"phone")->Text(), u"123-45");
    delete back;
  }
}

}  // namespace
}  // namespace zkt::testing
