#pragma once
// How the mask edit writes and reads currency amounts: a positive and a negative format ("¤"
// stands for the symbol, "1,1" for the number), the symbol, the decimals and the separators,
// taken from the locale while SystemDefaults is cmSystem.

#include "core/zkt_object.h"
#include "platform/base/enum_info.h"

namespace zkt {

enum TZKTCurrencyMode { cmSystem, cmUser };
VCL_ENUM_IDENTS(TZKTCurrencyMode, cmSystem, cmUser)

// The locale's positive (0 to 3) and negative (0 to 15) currency formats in this notation.
String CurrencyPositiveFormat(int index);
String CurrencyNegativeFormat(int index);

class TZKTCurrencySettings : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTCurrencySettings)

  explicit TZKTCurrencySettings(vcl::TPersistent* owner);
  void Assign(const vcl::TPersistent* source) override;

  TZKTCurrencyMode SystemDefaults() const { return mode_; }
  void SetSystemDefaults(TZKTCurrencyMode value);
  const String& PositiveFormatStr() const { return positive_; }
  void SetPositiveFormatStr(const String& value);
  const String& NegativeFormatStr() const { return negative_; }
  void SetNegativeFormatStr(const String& value);
  const String& Symbol() const { return symbol_; }
  void SetSymbol(const String& value);
  int Decimals() const { return decimals_; }
  void SetDecimals(int value);
  int GroupSize() const { return group_size_; }
  void SetGroupSize(int value);
  char16_t GroupSeparator() const { return group_separator_; }
  void SetGroupSeparator(char16_t value);
  char16_t FractionSeparator() const { return fraction_separator_; }
  void SetFractionSeparator(char16_t value);
  // The negative format without its number, the symbol filled in.
  const String& NegativeSignature() const { return signature_; }
  bool SignatureHasMinus() const { return signature_minus_; }

  // value written by its format; minus picks the negative format for zero.
  String toStr(bool minus, double value) const;
  // The amount a text shows, rounded to 1/10000; ok is false when the text holds a digit of
  // another script or more than one fraction separator, or the number is beyond a double.
  double toCur(vcl::StringView str, bool* ok = nullptr) const;
  // An odd number of minus signs, or the negative signature.
  bool IsNegative(vcl::StringView str) const;
  // The position of the first digit (1-based), 0 without one.
  static int firstDigitPos(vcl::StringView str);
  // Takes symbol, formats, decimals and separators from the locale.
  void LoadDefaults();

 private:
  void MakeSignature();
  // str without digits and separators.
  String Skeleton(vcl::StringView str) const;

  TZKTCurrencyMode mode_ = cmSystem;
  String positive_;
  String negative_;
  String symbol_;
  int decimals_ = 2;
  int group_size_ = 3;
  char16_t group_separator_ = u',';
  char16_t fraction_separator_ = u'.';
  String signature_;
  bool signature_minus_ = false;
};

}  // namespace zkt
