#pragma once
// The source view's text: a read-only memo that shows one file, coloured by the source
// colourer, with line numbers in its margin. Ctrl+F and F3 ask its owner to find.

#include <vector>

#include "controls/zkt_memo.h"
#include "shell/source_colourer.h"

namespace panoshow {

// The find-again key, which the platform's key list leaves out.
constexpr uint16_t kKeyF3 = 0x72;

class TSourceMemo : public zkt::TZKTCustomMemo {
  VCL_DECLARE_CLASS(TSourceMemo)

  explicit TSourceMemo(vcl::TComponent* owner);

  // Shows text from its top, coloured as language.
  void ShowSource(const vcl::String& text, TSourceLanguage language);
  // The runs of the shown text's line (0-based); none past its end.
  const std::vector<TSourceRun>& LineRuns(int line) const;
  static vcl::TColor KindColor(TSourceKind kind);

  // Ctrl+F, and F3 (Shift+F3 backwards).
  vcl::TNotifyEvent OnFindRequest;
  vcl::TNotifyEvent OnFindAgain;
  vcl::TNotifyEvent OnFindBack;

 protected:
  void DrawRow(vcl::TCanvas& canvas, int row, const vcl::TRect& clip, vcl::TColor color) override;
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;

 private:
  void PaintLineNumber(vcl::TObject* sender, vcl::TCanvas* canvas, const vcl::TRect& rect,
                       int firstChar, int length);

  std::vector<std::vector<TSourceRun>> runs_;
};

}  // namespace panoshow
