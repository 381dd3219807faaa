#pragma once
// TZKTFontSizeComboBox: an editable combo of the sizes offered for a font, linked to a font
// combo or given a family by name. Typed sizes run from 1 to 1638 points in halves; text that
// is no such size is refused through OnError and the size is kept.

#include <functional>

#include "controls/zkt_custom_combo_box.h"

namespace zkt {

class TZKTFontComboBox;

// A typed size was refused: message says why.
using TZKTFontSizeErrorEvent =
    std::function<void(vcl::TObject* sender, const vcl::String& message)>;

inline constexpr double kMinFontSize = 1;
inline constexpr double kMaxFontSize = 1638;

// Reads a typed size: digits with an optional fraction after "." or ",", spaces around
// allowed, from 1 to 1638, rounded to the nearest half point. False for anything else.
bool ReadFontSize(vcl::StringView text, double& size);
// How a size is shown: "10", "10.5".
vcl::String FontSizeText(double size);

class TZKTFontSizeComboBox : public TZKTCustomComboBox {
  VCL_DECLARE_CLASS(TZKTFontSizeComboBox)

  explicit TZKTFontSizeComboBox(vcl::TComponent* owner);
  ~TZKTFontSizeComboBox() override;

  // The font combo whose font the sizes are offered for; it wins over FontName.
  TZKTFontComboBox* FontCombo() const { return font_combo_; }
  void SetFontCombo(TZKTFontComboBox* value);
  // The family the sizes are offered for: the font combo's when linked.
  vcl::String FontName() const;
  void SetFontName(const vcl::String& value);
  double FontSize() const { return size_; }
  // Takes sizes from 1 to 1638, rounded to the nearest half; others are ignored.
  void SetFontSize(double value);

  // FontSize changed.
  vcl::TNotifyEvent OnSizeChange;
  TZKTFontSizeErrorEvent OnError;

  void Dispatch(vcl::TMessage& message) override;

 protected:
  void Loaded() override;
  void DoExit() override;
  bool AcceptDropContent() override;

 private:
  friend class TZKTFontComboBox;

  // The font changed (the linked font combo's, or FontName): offers that font's sizes.
  void FontChanged();
  void FillSizes();
  // Makes the text the size, or refuses it and shows the size again. False when a handler
  // freed the combo.
  bool CommitText();
  bool TakeSize(double size);

  TZKTFontComboBox* font_combo_ = nullptr;
  vcl::String font_name_;
  double size_ = 10;
};

}  // namespace zkt
