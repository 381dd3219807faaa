// The pack's page-setup dialog.

#include "dialogs/common/zkt_page_setup_dialog.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "controls/zkt_button.h"
#include "controls/zkt_combo_box.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_radio_group.h"
#include "dialogs/common/zkt_print_dialog.h"
#include "dialogs/common/zkt_print_dialog_form.h"
#include "platform/base/strings.h"
#include "platform/graphics/canvas.h"

namespace zkt {

namespace {

// Indexed like margins_, minimum_ and Side(), so edit i always holds margin i.
constexpr int kMarginIds[4] = {edt4, edt5, edt6, edt7};  // left, top, right, bottom

// A decimal number ("1.25", "25,4") in units of 1/scale, rounded; false for anything else.
bool ReadDecimal(const vcl::String& text, int scale, int& value) {
  const vcl::String trimmed = vcl::Trim(text);
  int64_t whole = 0, fraction = 0, fractionScale = 1;
  bool point = false, digits = false;
  for (const char16_t c : trimmed) {
    // Only the first point or comma is the decimal mark; a second one falls through to the failing
    // branch.
    if ((c == u'.' || c == u',') && !point) {
      point = true;
    } else if (c >= u'0' && c <= u'9') {
      digits = true;
      if (!point) {
        whole = whole * 10 + (c - u'0');
        // Capping the whole part at a million keeps whole times a scale of 1000 within int.
        if (whole > 1000000) return false;
      } else if (fractionScale < 1000000) {
        fraction = fraction * 10 + (c - u'0');
        fractionScale *= 10;
      }
    } else {
      return false;
    }
  }
  if (!digits) return false;
  // Half rounds up: "25,4" at scale 100 is 2500 + (4·100·2 + 10)/20 = 2540, and "1.255" gives 100
  // + (255·200 + 1000)/2000 = 126.
  value = static_cast<int>(whole * scale +
                           (fraction * scale * 2 + fractionScale) / (2 * fractionScale));
  return true;
}

// The sample: a page of the paper's shape, drawn part by part through the page-paint hook.
class TZKTSamplePage : public vcl::TCustomControl {
 public:
  TZKTSamplePage(vcl::TComponent* owner, std::function<void(vcl::TCanvas&)> paint)
      : vcl::TCustomControl(owner), paint_(std::move(paint)) {}

 protected:
  void Paint() override {
    vcl::TCanvas& canvas = *Canvas();
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(ClientRect());
    paint_(canvas);
  }

 private:
  std::function<void(vcl::TCanvas&)> paint_;
};

class TZKTPageSetupForm : public TZKTPrintDialogForm {
 public:
  // The setup hook is passed on only when its flag is set.
  explicit TZKTPageSetupForm(PAGESETUPDLGW& psd)
      : TZKTPrintDialogForm(psd.Flags & PSD_ENABLEPAGESETUPHOOK ? psd.lpfnPageSetupHook : nullptr,
                            psd.hwndOwner, u"Page Setup"),
        psd_(psd) {
    // With neither unit flag the dialog works in hundredths of a millimetre; with both set, inches
    // win.
    if (!(psd.Flags & (PSD_INTHOUSANDTHSOFINCHES | PSD_INHUNDREDTHSOFMILLIMETERS)))
      psd_.Flags |= PSD_INHUNDREDTHSOFMILLIMETERS;
    inches_ = (psd_.Flags & PSD_INTHOUSANDTHSOFINCHES) != 0;
    // An unreadable device mode starts from DEVMODEW's defaults.
    mode_ = ReadDevMode(psd.hDevMode).value_or(DEVMODEW{});
    // A paper without a usable size becomes 2100 by 2970 tenths of a millimetre with id 9, the A4
    // entry of the standard table.
    if (mode_.dmPaperWidth <= 0 || mode_.dmPaperLength <= 0) {
      mode_.dmPaperWidth = 2100, mode_.dmPaperLength = 2970, mode_.dmPaperSize = 9;
      mode_.dmFields |= DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH;
    }
    // One inch in either unit is the margin when the caller gives none; the minimum is then zero.
    const int inch = inches_ ? 1000 : 2540;
    for (int i = 0; i < 4; ++i) {
      margins_[i] = (psd_.Flags & PSD_MARGINS) ? Side(psd_.rtMargin, i) : inch;
      minimum_[i] = (psd_.Flags & PSD_MINMARGINS) ? Side(psd_.rtMinMargin, i) : 0;
    }
    BuildControls();
    // Fills the structure's paper size and margins in the dialog's unit before the dialog runs.
    UpdateStructure();
  }

 protected:
  void Command(int id) override {
    if (id == psh3) {
      ChoosePrinter();
      return;
    }
    TZKTPrintDialogForm::Command(id);
  }

  // Checks run in order, each failing with its own warning: every edit parses, each margin meets
  // its minimum, then the margins leave room on the paper.
  bool Accept() override {
    for (int i = 0; i < 4; ++i)
      if (!ReadMargin(i)) {
        Warn(u"Enter each margin as a number, such as " + Shown(inches_ ? 1000 : 2500) + u".");
        return false;
      }
    for (int i = 0; i < 4; ++i)
      if (margins_[i] < minimum_[i]) {
        Warn(u"A margin is smaller than the printer allows: at least " + Shown(minimum_[i]) + u".");
        return false;
      }
    const vcl::TPoint paper = PaperInUnits();
    // In thousandths of an inch, Letter upright is 8500 wide (21590·1000/2540), so left plus right
    // must stay below 8500.
    if (margins_[0] + margins_[2] >= paper.X || margins_[1] + margins_[3] >= paper.Y) {
      Warn(u"The margins leave no room on the paper.");
      return false;
    }
    UpdateStructure();
    // Only after every check passes are the structure and its device mode replaced.
    psd_.hDevMode = DevModeBlock(ChosenPaper(mode_));
    return true;
  }

  // Also reached from each margin edit that parses: refreshes the structure and redraws the
  // sample.
  void PaperChanged() override {
    UpdateStructure();
    sample_->Invalidate();
  }

 private:
  static int Side(const vcl::TRect& r, int i) {
    return i == 0 ? r.Left : i == 1 ? r.Top : i == 2 ? r.Right : r.Bottom;
  }

  void BuildControls() {
    SetClientWidth(360);
    SetClientHeight(390);
    sample_ = new TZKTSamplePage(this, [this](vcl::TCanvas& canvas) { PaintSample(canvas); });
    sample_->SetTag(rct1);
    sample_->SetBounds(12, 8, 336, 120);
    sample_->SetParent(this);
    AddPaperControls(vcl::Bounds(12, 134, 336, 80), vcl::Bounds(12, 220, 110, 80), mode_);
    // Paper and source are disabled together by one flag; orientation, margins and the printer
    // button each have their own.
    if (psd_.Flags & PSD_DISABLEPAPER) {
      paperCombo_->SetEnabled(false);
      sourceCombo_->SetEnabled(false);
    }
    orientation_->SetEnabled(!(psd_.Flags & PSD_DISABLEORIENTATION));
    AddFrame(grp1 + 2, inches_ ? u"Margins (inches)" : u"Margins (millimeters)",
             vcl::Bounds(130, 220, 218, 80));
    const char16_t* captions[4] = {u"&Left:", u"&Top:", u"&Right:", u"&Bottom:"};
    for (int i = 0; i < 4; ++i) {
      // Left and top stack in the first column, right and bottom in the second: i=3 lands at x
      // 242, y 270.
      const int x = i >= 2 ? 242 : 140;
      const int y = 242 + (i % 2) * 28;
      AddCaption(0, captions[i], x, y + 2, 50);
      margin_[i] = Add<TZKTEdit>(this, kMarginIds[i], x + 52, y, 50, 22);
      shown_[i] = Shown(margins_[i]);
      margin_[i]->SetText(shown_[i]);
      margin_[i]->SetEnabled(!(psd_.Flags & PSD_DISABLEMARGINS));
      // Text that does not parse leaves the last margin in place; Accept reports it.
      margin_[i]->OnChange = [this, i](vcl::TObject*) {
        if (ReadMargin(i)) PaperChanged();
      };
    }
    AddDialogButtons((psd_.Flags & PSD_SHOWHELP) != 0);
    AddButton(psh3, u"&Printer...", 12, ClientHeight() - 37, 90)
        ->SetEnabled(!(psd_.Flags & PSD_DISABLEPRINTER));
  }

  // A value in the dialog's unit as the margins show it.
  vcl::String Shown(int value) const {
    const int scale = inches_ ? 1000 : 100;
    const int decimals = inches_ ? 100 : 10;  // two places for inches, one for millimetres
    // Rounds to the places shown: 2540 hundredths of a millimetre is lround(254.0) = 254, shown as
    // "25.4"; 1000 thousandths of an inch shows as "1.00".
    const int rounded = static_cast<int>(std::lround(value * double(decimals) / scale));
    vcl::String fraction = vcl::IntToStr(rounded % decimals);
    while (static_cast<int>(fraction.size()) < (inches_ ? 2 : 1)) fraction = u"0" + fraction;
    return vcl::IntToStr(rounded / decimals) + u"." + fraction;
  }

  // A margin edit that still shows what it was given keeps the exact value.
  bool ReadMargin(int i) {
    const vcl::String text = margin_[i]->Text();
    // Unchanged text keeps the exact value: 2545 shows as "25.5", which would reparse as 2550.
    if (text == shown_[i]) return true;
    int value = 0;
    if (!ReadDecimal(text, inches_ ? 1000 : 100, value)) return false;
    margins_[i] = value;
    shown_[i] = text;
    return true;
  }

  int FromHmm(int hmm) const {
    // Hundredths of a millimetre to thousandths of an inch, rounded: 21000 becomes 8268.
    return inches_ ? static_cast<int>(std::lround(hmm * 1000.0 / 2540)) : hmm;
  }

  vcl::TPoint PaperInUnits() const {
    const vcl::TPoint upright = PaperSizeHmm();
    const vcl::TPoint paper{FromHmm(upright.X), FromHmm(upright.Y)};
    return Landscape() ? vcl::TPoint{paper.Y, paper.X} : paper;
  }

  void UpdateStructure() {
    psd_.ptPaperSize = PaperInUnits();
    psd_.rtMargin = {margins_[0], margins_[1], margins_[2], margins_[3]};
    psd_.rtMinMargin = {minimum_[0], minimum_[1], minimum_[2], minimum_[3]};
  }

  bool Envelope() const {
    const vcl::TPoint upright = PaperSizeHmm();
    const TZKTPaper* paper = PaperOfSize(upright.X, upright.Y);
    return paper && paper->Envelope;
  }

  // Sends a part to the page-paint hook; true when the hook drew it.
  bool HookDraws(vcl::UINT msg, vcl::WPARAM wParam, vcl::LPARAM lParam) {
    if (!(psd_.Flags & PSD_ENABLEPAGEPAINTHOOK) || !psd_.lpfnPagePaintHook) return false;
    return psd_.lpfnPagePaintHook(Handle(), msg, wParam, lParam) != 0;
  }

  void PaintSample(vcl::TCanvas& canvas) {
    const vcl::TPoint paper = PaperInUnits();
    if (paper.X <= 0 || paper.Y <= 0) return;
    const vcl::TRect area = sample_->ClientRect();
    // Fits the paper with 12 pixels each side and 8 above and below: in a 336 by 120 client area,
    // A4 in hundredths of a millimetre gets scale 104/29700, a page of roughly 73 by 104 pixels,
    // centred.
    const double scale =
        std::min((area.Width() - 24.0) / paper.X, (area.Height() - 16.0) / paper.Y);
    const int w = std::max(4, static_cast<int>(paper.X * scale));
    const int h = std::max(4, static_cast<int>(paper.Y * scale));
    vcl::TRect page = vcl::Bounds((area.Width() - w) / 2, (area.Height() - h) / 2, w, h);
    const auto inset = [&](const int* by) {
      return vcl::Rect(page.Left + static_cast<int>(by[0] * scale),
                       page.Top + static_cast<int>(by[1] * scale),
                       page.Right - static_cast<int>(by[2] * scale),
                       page.Bottom - static_cast<int>(by[3] * scale));
    };
    // With PSD_DISABLEPAGEPAINTING own is off: the hook still hears every part, but the dialog
    // draws none.
    const bool own = !(psd_.Flags & PSD_DISABLEPAGEPAINTING);
    UpdateStructure();
    const auto paperWord = static_cast<uint16_t>(ChosenPaper(mode_).dmPaperSize);
    // Low word the paper id, bit 16 set for landscape: A4 landscape is 9 | 0x10000 = 0x10009.
    const vcl::WPARAM about = paperWord | (static_cast<vcl::WPARAM>(Landscape() ? 1 : 0) << 16);
    const auto alive = Watch();
    // A hook that answers true here, or frees the form, stops the whole sample.
    if (HookDraws(WM_PSD_PAGESETUPDLG, about, reinterpret_cast<vcl::LPARAM>(&psd_)) || !alive)
      return;
    const auto canvasParam = reinterpret_cast<vcl::WPARAM>(&canvas);
    // Each part goes to the hook first; the dialog draws it only if the form lives, own painting
    // is on and the hook did not draw it.
    const auto part = [&](vcl::UINT msg, vcl::TRect r) {
      const bool drawn = HookDraws(msg, canvasParam, reinterpret_cast<vcl::LPARAM>(&r));
      return alive && own && !drawn;
    };
    if (part(WM_PSD_FULLPAGERECT, page)) {
      canvas.Brush()->SetColor(vcl::clGray);
      canvas.FillRect(vcl::Rect(page.Left + 3, page.Top + 3, page.Right + 3, page.Bottom + 3));
      canvas.Brush()->SetColor(vcl::clWhite);
      canvas.Pen()->SetColor(vcl::clBlack);
      canvas.Rectangle(page);
    }
    if (!alive) return;
    // The minimum-margin part has no drawing of its own; only the hook can draw it.
    part(WM_PSD_MINMARGINRECT, inset(minimum_));
    if (!alive) return;
    const vcl::TRect margins = inset(margins_);
    if (part(WM_PSD_MARGINRECT, margins)) {
      canvas.Pen()->SetColor(vcl::clSilver);
      canvas.Pen()->SetStyle(vcl::psDot);
      canvas.Brush()->SetStyle(vcl::bsClear);
      canvas.Rectangle(margins);
      canvas.Pen()->SetStyle(vcl::psSolid);
    }
    if (!alive) return;
    if (part(WM_PSD_GREEKTEXTRECT, margins)) PaintGreekText(canvas, margins);
    // The stamp and return-address parts appear only for envelope papers.
    if (!alive || !Envelope()) return;
    // A square an eighth of the page's width, at least 6 pixels, 4 pixels inside the top-right
    // corner.
    const int stamp = std::max(6, page.Width() / 8);
    const vcl::TRect stampRect =
        vcl::Rect(page.Right - stamp - 4, page.Top + 4, page.Right - 4, page.Top + 4 + stamp);
    if (part(WM_PSD_ENVSTAMPRECT, stampRect)) {
      canvas.Brush()->SetStyle(vcl::bsClear);
      canvas.Pen()->SetColor(vcl::clGray);
      canvas.Rectangle(stampRect);
    }
    if (!alive) return;
    const vcl::TRect from = vcl::Rect(page.Left + 4, page.Top + 4, page.Left + page.Width() / 3,
                                      page.Top + page.Height() / 4);
    if (part(WM_PSD_YAFULLPAGERECT, from)) PaintGreekText(canvas, from);
  }

  // Grey lines standing for the text: paragraphs of ragged lines.
  static void PaintGreekText(vcl::TCanvas& canvas, const vcl::TRect& r) {
    canvas.Pen()->SetColor(vcl::clGray);
    int line = 0;
    for (int y = r.Top + 3; y + 1 < r.Bottom - 1; y += 3, ++line) {
      if (line % 7 == 6) continue;  // a gap between paragraphs
      const int shorter = line % 7 == 5 ? r.Width() / 3 : (line * 13 % 5) * r.Width() / 40;
      const int right = r.Right - 2 - shorter;
      if (right <= r.Left + 2) continue;
      canvas.MoveTo(r.Left + 2, y);
      canvas.LineTo(right, y);
    }
  }

  // "Printer...": the printer setup on the dialog's blocks; a printer chosen there brings its
  // paper.
  void ChoosePrinter() {
    PRINTDLGW pd;
    pd.hwndOwner = Handle();
    pd.Flags = PD_PRINTSETUP;
    pd.hDevNames = psd_.hDevNames;
    pd.hDevMode = DevModeBlock(ChosenPaper(mode_));
    const auto alive = Watch();
    const bool chosen = PrintDlgW(&pd);
    // A cancelled setup, or a form freed during it, changes nothing.
    if (!alive || !chosen) return;
    // The names are taken even when the returned device mode cannot be read.
    psd_.hDevNames = pd.hDevNames;
    if (const std::optional<DEVMODEW> mode = ReadDevMode(pd.hDevMode)) {
      mode_ = *mode;
      const TZKTPaper* paper = PaperOfId(mode_.dmPaperSize);
      for (int i = 0; i < paperCombo_->Items()->Count(); ++i)
        if (paper && paperCombo_->Items()->Strings(i) == paper->Name) paperCombo_->SetItemIndex(i);
      sourceCombo_->SetItemIndex(mode_.dmDefaultSource == DMBIN_MANUAL ? 1 : 0);
      orientation_->SetItemIndex(mode_.dmOrientation == DMORIENT_LANDSCAPE ? 1 : 0);
    }
    PaperChanged();
  }

  // The caller's structure, written in place; it must outlive the form.
  PAGESETUPDLGW& psd_;
  DEVMODEW mode_;
  bool inches_ = false;
  int margins_[4] = {};
  int minimum_[4] = {};
  vcl::String shown_[4];
  TZKTEdit* margin_[4] = {};
  TZKTSamplePage* sample_ = nullptr;
};

}  // namespace

bool PageSetupDlgW(PAGESETUPDLGW* psd) {
  if (!psd || psd->lStructSize != 84) return false;
  // The form works on *psd itself, so each change lands in the caller's structure.
  auto form = std::make_unique<TZKTPageSetupForm>(*psd);
  const auto alive = form->Watch();
  const bool chosen = form->Run(reinterpret_cast<vcl::LPARAM>(psd));
  // Something freed the dialog while it ran: nothing is left to free.
  if (!alive) (void)form.release();
  return chosen;
}

}  // namespace zkt
