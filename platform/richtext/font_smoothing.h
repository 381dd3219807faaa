#pragma once
// The process-wide font smoothing setting that rich text is drawn with (on by default), and a
// scope that sets it and restores what it found.

namespace vcl::rich {

bool FontSmoothing();
void SetFontSmoothing(bool on);

class TFontSmoothingScope {
 public:
  explicit TFontSmoothingScope(bool on) : saved_(FontSmoothing()) { SetFontSmoothing(on); }
  ~TFontSmoothingScope() { SetFontSmoothing(saved_); }
  TFontSmoothingScope(const TFontSmoothingScope&) = delete;
  TFontSmoothingScope& operator=(const TFontSmoothingScope&) = delete;

 private:
  bool saved_;
};

}  // namespace vcl::rich
