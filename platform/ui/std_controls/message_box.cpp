/*
 * MessageBox builds a modal TMessageBoxForm from the flags: the icon bits choose the badge and the
 * type bits choose the buttons. The constructor measures the text and derives the icon, text and
 * centred button row, along with the client size. Button clicks, letter keys and Escape each set
 * the modal result. Run maps any result that is not one of the buttons to the box's cancel answer,
 * and MessageBox deletes the form on both the normal and the exception path.
 */
#include "platform/ui/std_controls/message_box.h"

#include <algorithm>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls/button.h"

namespace vcl {

namespace {

constexpr int kMargin = 12;
constexpr int kIconSize = kMessageBoxIconSize;
constexpr int kTextGap = 12;
constexpr int kMaxTextWidth = 420;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

constexpr int kButtonGap = 6;

struct TBoxButton {
  const char16_t* Caption;
  int Id;
  uint16_t Letter;  // the key that answers it (0: none)
};

// Each button pairs its caption, its result and an optional answering letter. Any type not listed
// gets a single OK.
std::vector<TBoxButton> ButtonsOf(uint32_t type) {
  switch (type) {
    case MB_YESNO:
      return {{u"Yes", IDYES, 'Y'}, {u"No", IDNO, 'N'}};
    case MB_YESNOCANCEL:
      return {{u"Yes", IDYES, 'Y'}, {u"No", IDNO, 'N'}, {u"Cancel", IDCANCEL, 0}};
    case MB_YESNOCANCELALL:
      return {
          {u"Yes", IDYES, 'Y'}, {u"No", IDNO, 'N'}, {u"Cancel", IDCANCEL, 0}, {u"All", IDALL, 'A'}};
    default:
      return {{u"OK", IDOK, 0}};
  }
}

// The dialog's face: the icon at the top left and the text beside it; the buttons, centred in
// a row below, are its only children.
class TMessageBoxForm : public TForm {
 public:
  TMessageBoxForm(StringView text, StringView caption, uint32_t icon, uint32_t type)
      : TForm(Application), text_(text), icon_(icon), buttons_(ButtonsOf(type)) {
    SetBorderStyle(bsDialog);
    SetCaption(String(caption));
    SetPosition(poScreenCenter);
    SetColor(clBtnFace);
    // The text is wrapped at kMaxTextWidth, and its rect is then moved right of the icon when
    // there is one.
    const TRect textRect = MeasureText();
    const int left = icon_ != 0 ? kMargin + kIconSize + kTextGap : kMargin;
    // A text shorter than the icon stands level with its middle.
    const int top = icon_ != 0 && textRect.Height() < kIconSize
                        ? kMargin + (kIconSize - textRect.Height()) / 2
                        : kMargin;
    text_rect_ = OffsetRect(textRect, left, top);
    // The body ends at whichever is lower, the text or the icon.
    const int body = std::max(text_rect_.Bottom, icon_ != 0 ? kMargin + kIconSize : 0);
    const int count = static_cast<int>(buttons_.size());
    // Three buttons make a row of 3 × 75 + 2 × 6 = 237, so the client is at least 261 wide.
    const int row = count * kButtonWidth + (count - 1) * kButtonGap;
    const int width = std::max(text_rect_.Right + kMargin, row + 2 * kMargin);
    SetClientWidth(width);
    SetClientHeight(body + kMargin + kButtonHeight + kMargin);
    for (int i = 0; i < count; ++i) {
      auto* button = new TButton(this);
      button->SetParent(this);
      button->SetCaption(buttons_[i].Caption);
      // The row is centred: a width of 300 and a row of 237 put button i at 31 + 81·i.
      button->SetBounds((width - row) / 2 + i * (kButtonWidth + kButtonGap), body + kMargin,
                        kButtonWidth, kButtonHeight);
      const int id = buttons_[i].Id;
      // Each handler captures its own id by value.
      button->OnClick = [this, id](TObject*) { SetModalResult(id); };
      // The first button, Yes or OK, takes focus when the form activates.
      if (!first_) first_ = button;
    }
    // With key preview, the form's KeyDown sees keys before the focused button does.
    SetKeyPreview(true);
    OnActivate = [this](TObject*) { FocusControl(first_); };
  }

  // The answer; closing the box without one is the box's cautious answer.
  int Run() {
    const int result = ShowModal();
    for (const TBoxButton& button : buttons_)
      if (button.Id == result) return result;
    return CancelAnswer();
  }

 protected:
  void KeyDown(uint16_t& key, TShiftState shift) override {
    if (key == VK_ESCAPE) {
      key = 0;
      SetModalResult(CancelAnswer());
      return;
    }
    // Letters count only without Alt or Ctrl and are compared as key codes, so Y answers Yes
    // whether or not Shift is held.
    if (!shift.Contains(ssAlt) && !shift.Contains(ssCtrl))
      for (const TBoxButton& button : buttons_)
        if (button.Letter != 0 && key == button.Letter) {
          key = 0;
          SetModalResult(button.Id);
          return;
        }
    TForm::KeyDown(key, shift);
  }

  void Paint() override {
    TCanvas& canvas = *Canvas();
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(ClientRect());
    if (icon_ != 0)
      PaintIcon(canvas, Rect(kMargin, kMargin, kMargin + kIconSize, kMargin + kIconSize));
    canvas.Font()->Assign(Font());
    canvas.Brush()->SetStyle(bsClear);
    TRect r = text_rect_;
    canvas.DrawText(text_, r, DT_WORDBREAK | DT_NOPREFIX);
  }

 private:
  TRect MeasureText() {
    // The 1×1 bitmap only supplies a canvas with the form's font for measuring.
    TBitmap probe(1, 1);
    probe.Canvas()->Font()->Assign(Font());
    TRect r = Rect(0, 0, kMaxTextWidth, 0);
    // With DT_CALCRECT the rect grows downward to fit the wrapped lines, and nothing is drawn.
    probe.Canvas()->DrawText(text_, r, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    return r;
  }

  void PaintIcon(TCanvas& canvas, const TRect& r) const {
    canvas.Font()->Assign(Font());
    // An icon value of no known kind shows the information badge.
    const bool known = icon_ == MB_ICONERROR || icon_ == MB_ICONQUESTION ||
                       icon_ == MB_ICONWARNING || icon_ == MB_ICONINFORMATION;
    DrawMessageBoxIcon(canvas, r, known ? icon_ : MB_ICONINFORMATION);
  }

  int CancelAnswer() const {
    for (const TBoxButton& button : buttons_)
      if (button.Id == IDCANCEL) return IDCANCEL;
    // Cancel when present; otherwise a single-button box answers with its only id, and a Yes/No
    // box answers IDNO.
    return buttons_.size() == 1 ? buttons_[0].Id : IDNO;
  }

  String text_;
  uint32_t icon_;
  std::vector<TBoxButton> buttons_;
  TRect text_rect_;
  TButton* first_ = nullptr;
};

}  // namespace

void DrawMessageBoxIcon(TCanvas& canvas, const TRect& r, uint32_t icon) {
  TColor fill = RGB(32, 96, 200);
  const char16_t* mark = u"i";
  switch (icon) {
    case MB_ICONINFORMATION:
      break;
    case MB_ICONWARNING:
      fill = RGB(230, 180, 20), mark = u"!";
      break;
    case MB_ICONERROR:
      fill = RGB(200, 40, 40), mark = u"x";
      break;
    case MB_ICONQUESTION:
      mark = u"?";
      break;
    default:
      // Any other icon value draws nothing.
      return;
  }
  canvas.Pen()->SetColor(clBlack);
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(fill);
  canvas.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
  canvas.Font()->SetColor(clWhite);
  canvas.Font()->SetSize(16);
  canvas.Font()->SetStyle({fsBold});
  canvas.Brush()->SetStyle(bsClear);
  TRect text = r;
  canvas.DrawText(mark, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

int MessageBox(StringView text, StringView caption, uint32_t flags) {
  auto* box = new TMessageBoxForm(text, caption, flags & MB_ICONMASK, flags & MB_TYPEMASK);
  int result = IDOK;
  // The form is deleted before an exception is rethrown, so it does not stay alive behind a failed
  // run.
  try {
    result = box->Run();
  } catch (...) {
    delete box;
    throw;
  }
  delete box;
  return result;
}

}  // namespace vcl
