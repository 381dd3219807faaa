// The pack's font dialog.

#include "dialogs/common/zkt_font_dialog.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_color_combo_box.h"
#include "controls/zkt_combo_box.h"
#include "controls/zkt_font_combo_box.h"
#include "controls/zkt_font_size_combo_box.h"
#include "controls/zkt_group_box.h"
#include "core/zkt_application.h"
#include "dialogs/common/zkt_dlg_parts.h"
#include "dialogs/zkt_message_box_dlg.h"
#include "platform/base/arith.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/font_families.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls/message_box.h"
#include "platform/ui/window_system.h"

namespace zkt {

namespace {

// The dialog's client area: the size the form-embedded font dialog reserves for it.
constexpr int kClientWidth = 395;
constexpr int kClientHeight = 319;

// This pairs a script's name in the list with the character set byte written to lfCharSet.
struct TScript {
  const char16_t* Name;
  uint8_t Charset;
};
// These are the scripts offered for every family not marked as a symbol family, in list order.
constexpr TScript kLatinScripts[] = {{u"Western", 0},    {u"Central European", 238},
                                     {u"Cyrillic", 204}, {u"Greek", 161},
                                     {u"Turkish", 162},  {u"Baltic", 186}};
constexpr TScript kSymbolScript{u"Symbol", 2};

// The notification code goes into the high word and the low 16 bits of the id into the low word.
// For example, cmb3 (1138) with CBN_SELENDOK (9) gives 0x90472.
constexpr vcl::WPARAM Command(int id, int code) {
  return static_cast<vcl::WPARAM>((static_cast<uint32_t>(code) << 16) |
                                  static_cast<uint32_t>(id & 0xFFFF));
}

// The sample: its caption drawn in the chosen font, centred, on a white card.
class TZKTFontSample : public vcl::TCustomControl {
 public:
  explicit TZKTFontSample(vcl::TComponent* owner) : vcl::TCustomControl(owner) {}

  vcl::TFont& SampleFont() { return sample_; }

 protected:
  // The brush is cleared after the fill so the border rectangle does not paint over it.
  // DT_NOPREFIX draws an ampersand literally.
  void Paint() override {
    vcl::TCanvas& canvas = *Canvas();
    vcl::TRect r = ClientRect();
    canvas.Brush()->SetColor(vcl::clWindow);
    canvas.FillRect(r);
    canvas.Pen()->SetColor(vcl::clBtnShadow);
    canvas.Brush()->SetStyle(vcl::bsClear);
    canvas.Rectangle(r);
    canvas.Font()->Assign(&sample_);
    canvas.DrawText(Caption(), r,
                    vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX);
  }

 private:
  vcl::TFont sample_;
};

// The form edits the caller's CHOOSEFONTW in place. Every control change is sent back to the form
// as WM_COMMAND through Report, so the hook sees it before Dispatch acts. Accept validates, writes
// the results into cf_ and closes with mrOk.
class TZKTFontDialogForm : public vcl::TForm {
 public:
  explicit TZKTFontDialogForm(CHOOSEFONTW& cf) : vcl::TForm(nullptr), cf_(cf) {
    SetBorderStyle(vcl::bsDialog);
    SetBorderIcons({vcl::biSystemMenu});
    SetCaption(u"Font");
    SetClientWidth(kClientWidth);
    SetClientHeight(kClientHeight);
    hook_ = (cf.Flags & CF_ENABLEHOOK) ? cf.lpfnHook : nullptr;
    BuildControls();
    ShowInitialFont();
  }

  // WM_INITDIALOG goes through Dispatch with lParam set to the structure, so the hook sees it
  // first. The hook may close or free the form before it is shown. The result is true only when
  // Accept ran.
  bool Run() {
    const auto alive = Watch();
    vcl::TWindowSystem::Current().SendMessage(Handle(), WM_INITDIALOG, 0,
                                              reinterpret_cast<vcl::LPARAM>(&cf_));
    if (!alive || cancelled_) return false;
    return ShowModal() == vcl::mrOk && chosen_;
  }

  void Dispatch(vcl::TMessage& message) override {
    // The hook sees every message first, as a dialog procedure's hook does.
    if (hook_ && HandleAllocated()) {
      // The hook may free the form, so the form is touched again only if it is still alive. A
      // nonzero hook result counts as handled and skips the dialog's own handling.
      const auto alive = Watch();
      const uintptr_t handled = hook_(Handle(), message.Msg, message.WParam, message.LParam);
      if (!alive) return;
      if (handled) {
        message.Result = static_cast<vcl::LRESULT>(handled);
        return;
      }
    }
    switch (message.Msg) {
      case WM_CHOOSEFONT_GETLOGFONT:
        if (message.LParam) ReadLogFont(*reinterpret_cast<LOGFONTW*>(message.LParam));
        return;
      case vcl::WM_COMMAND:
        // Only the id is read and the code is ignored. Changes from the lists and check boxes
        // therefore reach only the hook, while OK, Cancel and Help act here.
        Commanded(static_cast<int>(message.WParam & 0xFFFF));
        return;
      case vcl::WM_CLOSE:
        cancelled_ = true;
        if (FormState().Contains(vcl::fsModal)) SetModalResult(vcl::mrCancel);
        return;
      default:
        vcl::TForm::Dispatch(message);
    }
  }

 private:
  template <typename T>
  T* Add(vcl::TWinControl* parent, int id, int left, int top, int width, int height) {
    return AddDlgControl<T>(this, parent, id, left, top, width, height);
  }

  void AddLabel(vcl::TWinControl* parent, const char16_t* caption, int left, int top, int width) {
    Add<TZKTDlgLabel>(parent, 0, left, top, width, 16)->SetCaption(caption);
  }

  // The control tells the dialog what changed, as the standard controls do.
  void Report(int id, int code) {
    // Before the window has a handle nothing is sent, so changes made while the constructor sets
    // things up reach no hook.
    if (HandleAllocated())
      vcl::TWindowSystem::Current().SendMessage(Handle(), vcl::WM_COMMAND, Command(id, code), 0);
  }

  TZKTButton* AddButton(int id, const char16_t* caption, int top) {
    auto* button = Add<TZKTButton>(this, id, 318, top, 70, 25);
    button->SetCaption(caption);
    // Clicks go through WM_COMMAND, so a hook can handle OK or Cancel before Commanded does.
    button->OnClick = [this, id](vcl::TObject*) { Report(id, BN_CLICKED); };
    return button;
  }

  void BuildControls() {
    AddLabel(this, u"&Font:", 8, 6, 140);
    faces_ = Add<TZKTFontComboBox>(this, cmb1, 8, 24, 142, 136);
    faces_->SetStyle(csSimple);
    faces_->SetMRUCount(0);
    TZKTFontOptions filters;
    if (cf_.Flags & CF_FIXEDPITCHONLY) filters << foFixedPitchOnly;
    // CF_TTONLY is treated the same as CF_SCALABLEONLY: only scalable families are listed.
    if (cf_.Flags & (CF_SCALABLEONLY | CF_TTONLY)) filters << foScalableOnly;
    if (cf_.Flags & CF_ANSIONLY) filters << foNoSymbolFonts;
    faces_->SetFontOptions(filters);
    // A line clicked or stepped to, and a name typed and entered, choose the family.
    faces_->OnSelect = [this](vcl::TObject*) { FaceChosen(); };
    faces_->OnFontChange = [this](vcl::TObject*) { FaceChosen(); };

    AddLabel(this, u"Font st&yle:", 158, 6, 96);
    styles_ = Add<TZKTComboBox>(this, cmb2, 158, 24, 96, 136);
    styles_->SetStyle(csSimple);
    styles_->OnSelect = [this](vcl::TObject*) { Changed(cmb2); };

    AddLabel(this, u"&Size:", 262, 6, 48);
    sizes_ = Add<TZKTFontSizeComboBox>(this, cmb3, 262, 24, 48, 136);
    sizes_->SetStyle(csSimple);
    sizes_->OnSizeChange = [this](vcl::TObject*) { Changed(cmb3); };

    AddButton(IDOK, u"OK", 24)->SetDefault(true);
    AddButton(IDCANCEL, u"Cancel", 54)->SetCancel(true);
    // Apply and Help are always created and merely hidden without their flags.
    AddButton(psh3, u"&Apply", 84)->SetVisible((cf_.Flags & CF_APPLY) != 0);
    AddButton(pshHelp, u"&Help", 114)->SetVisible((cf_.Flags & CF_SHOWHELP) != 0);

    const bool effects = (cf_.Flags & CF_EFFECTS) != 0;
    auto* group = Add<TZKTGroupBox>(this, grp1, 8, 168, 142, 142);
    group->SetCaption(u"Effects");
    // The effects controls exist even when hidden. ReadLogFont and Accept read them only with
    // CF_EFFECTS.
    group->SetVisible(effects);
    strikeOut_ = Add<TZKTCheckBox>(group, chx1, 10, 22, 124, 20);
    strikeOut_->SetCaption(u"Stri&keout");
    strikeOut_->OnClick = [this](vcl::TObject*) { Changed(chx1, BN_CLICKED); };
    underline_ = Add<TZKTCheckBox>(group, chx2, 10, 46, 124, 20);
    underline_->SetCaption(u"&Underline");
    underline_->OnClick = [this](vcl::TObject*) { Changed(chx2, BN_CLICKED); };
    AddLabel(group, u"&Color:", 10, 74, 124);
    colors_ = Add<TZKTColorComboBox>(group, cmb4, 10, 92, 124, 22);
    colors_->OnGetColors = [this](vcl::TObject*, std::vector<TZKTColorLine>& lines) {
      // A colour none of the lines shows gets a line of its own.
      const vcl::TColor initial = static_cast<vcl::TColor>(cf_.rgbColors & 0xFFFFFF);
      if (std::none_of(lines.begin(), lines.end(),
                       [&](const TZKTColorLine& line) { return line.Color == initial; }))
        lines.push_back({initial, ColorLineName(initial), false});
    };
    colors_->RefreshColors();
    colors_->OnSelect = [this](vcl::TObject*) { Changed(cmb4); };

    auto* sampleGroup = Add<TZKTGroupBox>(this, grp2, 158, 168, 230, 88);
    sampleGroup->SetCaption(u"Sample");
    sample_ = Add<TZKTFontSample>(sampleGroup, stc5, 10, 22, 210, 56);
    sample_->SetCaption(u"AaBbYyZz");

    AddLabel(this, u"Sc&ript:", 158, 264, 120);
    scripts_ = Add<TZKTComboBox>(this, cmb5, 158, 282, 230, 22);
    scripts_->SetStyle(csDropDownList);
    scripts_->OnSelect = [this](vcl::TObject*) { Changed(cmb5); };
  }

  // Both the select and the font-change events may fire for one choice. An unchanged face is
  // ignored, so the lists are rebuilt and cmb1 is reported only once.
  void FaceChosen() {
    if (Face() == shownFace_) return;
    FaceChanged();
    Changed(cmb1);
  }

  void Changed(int id, int code = CBN_SELENDOK) {
    ShowSample();
    Report(id, code);
  }

  // lpLogFont is read only with CF_INITTOLOGFONTSTRUCT. initial_ keeps the fields that have no
  // control, such as escapement, for ReadLogFont. The face is set before FaceChanged so that the
  // style, size and script lists match it.
  void ShowInitialFont() {
    const LOGFONTW* lf = (cf_.Flags & CF_INITTOLOGFONTSTRUCT) ? cf_.lpLogFont : nullptr;
    if (lf) {
      initial_ = *lf;
      strikeOut_->SetChecked(lf->lfStrikeOut != 0);
      underline_->SetChecked(lf->lfUnderline != 0);
    }
    colors_->SetSelected(static_cast<vcl::TColor>(cf_.rgbColors & 0xFFFFFF));
    if (lf && !(cf_.Flags & CF_NOFACESEL)) {
      faces_->SetFontName(lf->lfFaceName);
      // A family not installed is shown as asked for; the renderer substitutes one.
      if (!Listed(lf->lfFaceName)) faces_->SetText(lf->lfFaceName);
    }
    FaceChanged();
    if (lf && !(cf_.Flags & CF_NOSTYLESEL)) styles_->SetItemIndex(NearestStyle(*lf));
    // A zero height or CF_NOSIZESEL leaves the size blank. Otherwise, for example, a height of -16
    // shows as 12 points.
    if (lf && !(cf_.Flags & CF_NOSIZESEL) && lf->lfHeight != 0)
      sizes_->SetFontSize(PointsOfHeight(lf->lfHeight));
    else
      sizes_->SetText(u"");
    // The script whose charset matches lfCharSet is selected. If none matches, FaceChanged's
    // choice stays.
    for (size_t i = 0; lf && i < scriptCharsets_.size(); ++i)
      if (scriptCharsets_[i] == lf->lfCharSet) scripts_->SetItemIndex(static_cast<int>(i));
    ShowSample();
  }

  vcl::String Face() const { return vcl::Trim(faces_->Text()); }
  bool Listed(const vcl::String& face) const { return faces_->Items()->IndexOf(face) >= 0; }

  // The chosen family's styles, sizes and scripts.
  void FaceChanged() {
    const vcl::String face = Face();
    shownFace_ = face;
    const int style = styles_->ItemIndex();
    // The current style, size and script are kept across the rebuild by weight and slant, value
    // and charset. With no style selected, the rebuilt list has none selected either.
    const LOGFONTW keep = style >= 0 ? StyleFont(style) : initial_;
    styleList_ = FontDialogStyles(face, (cf_.Flags & CF_NOSIMULATIONS) == 0);
    styles_->Items()->BeginUpdate();
    styles_->Items()->Clear();
    for (const TZKTFontDialogStyle& s : styleList_) styles_->Items()->Add(s.Name);
    styles_->Items()->EndUpdate();
    if (style >= 0) styles_->SetItemIndex(NearestStyle(keep));

    // The size and its text are read before SetFontName replaces the list. A blank size stays
    // blank.
    const double size = sizes_->FontSize();
    const vcl::String typed = sizes_->Text();
    sizes_->SetFontName(face);
    // Listed sizes outside nSizeMin to nSizeMax are removed. A typed size is checked only in
    // Accept.
    if (cf_.Flags & CF_LIMITSIZE) {
      vcl::TStrings& items = *sizes_->Items();
      for (int i = items.Count() - 1; i >= 0; --i) {
        double listed = 0;
        if (ReadFontSize(items.Strings(i), listed) && !WithinLimits(listed)) items.Delete(i);
      }
    }
    if (typed.empty())
      sizes_->SetText(u"");
    else
      sizes_->SetFontSize(size);

    const int script = scripts_->ItemIndex();
    // On the first call no script is selected, so the caller's charset is carried into the new
    // list. A charset the new list lacks falls back to its first line.
    const uint8_t charset =
        script >= 0 ? scriptCharsets_[static_cast<size_t>(script)] : initial_.lfCharSet;
    scriptCharsets_.clear();
    scripts_->Items()->Clear();
    const auto addScript = [&](const TScript& s) {
      scripts_->Items()->Add(s.Name);
      scriptCharsets_.push_back(s.Charset);
    };
    if (FindFontFamily(face).Symbol)
      addScript(kSymbolScript);
    else
      for (const TScript& s : kLatinScripts) addScript(s);
    const auto found = std::find(scriptCharsets_.begin(), scriptCharsets_.end(), charset);
    scripts_->SetItemIndex(
        found == scriptCharsets_.end() ? 0 : static_cast<int>(found - scriptCharsets_.begin()));
  }

  bool WithinLimits(double size) const {
    // The limits are inclusive. With 8 to 72, 72 passes and 72.5 fails.
    return !(cf_.Flags & CF_LIMITSIZE) || (size >= cf_.nSizeMin && size <= cf_.nSizeMax);
  }

  LOGFONTW StyleFont(int index) const {
    LOGFONTW lf;
    // Only weight and slant are set, which is all NearestStyle compares.
    lf.lfWeight = styleList_[static_cast<size_t>(index)].Weight;
    lf.lfItalic = styleList_[static_cast<size_t>(index)].Italic;
    return lf;
  }

  // The style nearest the logical font's: its slant first, then the nearest weight.
  int NearestStyle(const LOGFONTW& lf) const {
    // A slant mismatch costs 10000, so slant decides before weight. For a weight of 600 upright,
    // Regular 400, Bold 700 and Bold Italic 700 score 200, 100 and 10100, so Bold wins. An empty
    // list gives -1.
    int best = -1, bestScore = 0;
    for (size_t i = 0; i < styleList_.size(); ++i) {
      const int score = (styleList_[i].Italic == (lf.lfItalic != 0) ? 0 : 10000) +
                        std::abs(styleList_[i].Weight - lf.lfWeight);
      if (best < 0 || score < bestScore) best = static_cast<int>(i), bestScore = score;
    }
    return best;
  }

  void ReadLogFont(LOGFONTW& lf) const {
    // The function starts from initial_ so fields without a control keep the caller's values.
    lf = initial_;
    lf.lfFaceName = Face();
    double size = 0;
    // Points become negative pixels at 96 per inch: 12 gives -16 and 10.5 gives -14. Blank text
    // gives 0, and text that is not a number keeps the initial height.
    lf.lfHeight = ReadFontSize(sizes_->Text(), size)
                      ? -static_cast<int32_t>(std::lround(size * 96 / 72))
                      : (sizes_->Text().empty() ? 0 : initial_.lfHeight);
    const int style = styles_->ItemIndex();
    if (style >= 0) {
      lf.lfWeight = styleList_[static_cast<size_t>(style)].Weight;
      lf.lfItalic = styleList_[static_cast<size_t>(style)].Italic ? 1 : 0;
    }
    if (cf_.Flags & CF_EFFECTS) {
      lf.lfStrikeOut = strikeOut_->Checked() ? 1 : 0;
      lf.lfUnderline = underline_->Checked() ? 1 : 0;
    }
    const int script = scripts_->ItemIndex();
    if (script >= 0) lf.lfCharSet = scriptCharsets_[static_cast<size_t>(script)];
  }

  void ShowSample() {
    LOGFONTW lf;
    ReadLogFont(lf);
    vcl::TFont& font = sample_->SampleFont();
    font.SetName(lf.lfFaceName);
    // Sizes beyond the card are drawn at the card's height.
    font.SetHeight(lf.lfHeight == 0 ? -16 : std::max(lf.lfHeight, -48));
    vcl::TFontStyles style;
    // Any weight above FW_NORMAL draws bold. The colour is shown only with effects on and a line
    // selected.
    if (lf.lfWeight > FW_NORMAL) style << vcl::fsBold;
    if (lf.lfItalic) style << vcl::fsItalic;
    if (lf.lfUnderline) style << vcl::fsUnderline;
    if (lf.lfStrikeOut) style << vcl::fsStrikeOut;
    font.SetStyle(style);
    font.SetColor((cf_.Flags & CF_EFFECTS) && colors_->ItemIndex() >= 0 ? colors_->Selected()
                                                                        : vcl::clWindowText);
    sample_->Invalidate();
  }

  void Commanded(int id) {
    switch (id) {
      case IDOK:
        Accept();
        return;
      case IDCANCEL:
        SetModalResult(vcl::mrCancel);
        return;
      case pshHelp:
        // Help is sent to the owner only when an owner is given.
        if (cf_.hwndOwner)
          vcl::TWindowSystem::Current().SendMessage(cf_.hwndOwner, WM_COMMDLG_HELP, 0,
                                                    reinterpret_cast<vcl::LPARAM>(&cf_));
        return;
      default:
        return;
    }
  }

  // The program's message dialog when it set one, the platform's message box otherwise.
  void Tell(const vcl::String& text, vcl::TWinControl& focus) {
    constexpr uint32_t kFlags = vcl::MB_OK | vcl::MB_ICONWARNING;
    // The message box runs its own loop, during which the form may be freed. Focus is returned to
    // the faulty field only if the form is still alive.
    const auto alive = Watch();
    auto* style = ZKTApplication != nullptr
                      ? dynamic_cast<TZKTMessageBoxDlg*>(ZKTApplication->MsgBox())
                      : nullptr;
    if (style != nullptr)
      style->MessageBox(text.c_str(), Caption().c_str(), kFlags);
    else
      vcl::MessageBox(text, Caption(), kFlags);
    if (alive && focus.CanFocus()) focus.SetFocus();
  }

  void Accept() {
    const vcl::String face = Face();
    // Each failed check leaves the dialog open. A face is required unless CF_NOFACESEL is set, and
    // with CF_FORCEFONTEXIST it must also be listed.
    if (face.empty() && !(cf_.Flags & CF_NOFACESEL)) {
      Tell(u"Choose a font from the list of fonts.", *faces_);
      return;
    }
    if (!face.empty() && (cf_.Flags & CF_FORCEFONTEXIST) && !Listed(face)) {
      Tell(u"There is no font with that name.\nChoose a font from the list of fonts.", *faces_);
      return;
    }
    double size = 0;
    const vcl::String typed = vcl::Trim(sizes_->Text());
    // A blank size is allowed only with CF_NOSIZESEL. Any size typed must be a number within the
    // limits.
    if (!typed.empty() || !(cf_.Flags & CF_NOSIZESEL)) {
      if (!ReadFontSize(typed, size)) {
        Tell(u"Size must be a number.", *sizes_);
        return;
      }
      if (!WithinLimits(size)) {
        Tell(u"Size must be between " + vcl::IntToStr(cf_.nSizeMin) + u" and " +
                 vcl::IntToStr(cf_.nSizeMax) + u" points.",
             *sizes_);
        return;
      }
    }
    if (cf_.lpLogFont) ReadLogFont(*cf_.lpLogFont);
    // iPointSize is in tenths of a point: 10.5 gives 105, and a blank size gives 0.
    cf_.iPointSize = static_cast<int32_t>(std::lround(size * 10));
    if (cf_.Flags & CF_EFFECTS)
      cf_.rgbColors = static_cast<uint32_t>(vcl::ColorToRGB(colors_->Selected()) & 0xFFFFFF);
    const int style = styles_->ItemIndex();
    // The printer type is set whenever CF_PRINTERFONTS is, including with CF_BOTH. A style counts
    // as regular only when it is upright with a weight of FW_NORMAL or less.
    uint16_t type = (cf_.Flags & CF_PRINTERFONTS) ? PRINTER_FONTTYPE : SCREEN_FONTTYPE;
    if (style >= 0) {
      const TZKTFontDialogStyle& s = styleList_[static_cast<size_t>(style)];
      if (s.Weight > FW_NORMAL) type |= BOLD_FONTTYPE;
      if (s.Italic) type |= ITALIC_FONTTYPE;
      if (s.Weight <= FW_NORMAL && !s.Italic) type |= REGULAR_FONTTYPE;
      if (s.Simulated) type |= SIMULATED_FONTTYPE;
    }
    cf_.nFontType = type;
    chosen_ = true;
    SetModalResult(vcl::mrOk);
  }

  CHOOSEFONTW& cf_;
  LPCFHOOKPROC hook_ = nullptr;
  LOGFONTW initial_;
  // The family whose styles, sizes and scripts the lists show.
  vcl::String shownFace_;
  std::vector<TZKTFontDialogStyle> styleList_;
  std::vector<uint8_t> scriptCharsets_;
  bool cancelled_ = false;
  bool chosen_ = false;
  TZKTFontComboBox* faces_ = nullptr;
  TZKTComboBox* styles_ = nullptr;
  TZKTFontSizeComboBox* sizes_ = nullptr;
  TZKTCheckBox* strikeOut_ = nullptr;
  TZKTCheckBox* underline_ = nullptr;
  TZKTColorComboBox* colors_ = nullptr;
  TZKTFontSample* sample_ = nullptr;
  TZKTComboBox* scripts_ = nullptr;
};

}  // namespace

// Installed styles come first. When the family has some and simulations are off, only those are
// offered. Otherwise each of the four standard styles is added if nothing installed is close
// enough. Added styles are marked simulated only for a family with installed styles.
std::vector<TZKTFontDialogStyle> FontDialogStyles(const vcl::String& family, bool simulations) {
  std::vector<TZKTFontDialogStyle> styles;
  for (const vcl::TInstalledFontStyle& own : vcl::InstalledFontStyles(family))
    styles.push_back({own.Name, own.Weight, own.Italic, false});
  const bool known = !styles.empty();
  if (known && !simulations) return styles;
  const TZKTFontDialogStyle standard[] = {{u"Regular", FW_NORMAL, false, known},
                                          {u"Italic", FW_NORMAL, true, known},
                                          {u"Bold", FW_BOLD, false, known},
                                          {u"Bold Italic", FW_BOLD, true, known}};
  // A weight counts as the regular or bold one when it is nearer that than the other.
  const auto near = [](int a, int b) { return std::abs(a - b) < (FW_BOLD - FW_NORMAL) / 2; };
  for (const TZKTFontDialogStyle& wanted : standard)
    if (std::none_of(styles.begin(), styles.end(), [&](const TZKTFontDialogStyle& s) {
          return s.Italic == wanted.Italic && near(s.Weight, wanted.Weight);
        }))
      styles.push_back(wanted);
  // The order is by weight, with upright before italic at equal weight. The stable sort keeps
  // equal entries in the order they were found.
  std::stable_sort(styles.begin(), styles.end(), [](const auto& a, const auto& b) {
    return a.Weight != b.Weight ? a.Weight < b.Weight : a.Italic < b.Italic;
  });
  return styles;
}

// The sign is ignored and pixels become points at 96 per inch, rounded to half points. For
// example, 16 gives 12, and 15 gives 11.25, which rounds to 11.5.
double PointsOfHeight(int32_t height) {
  if (height == 0) return 0;
  // Half points, as the size list offers them.
  return std::round(std::abs(height) * 72.0 / 96.0 * 2) / 2;
}

// A null structure opens no dialog. If the dialog was freed while it ran, the pointer is released
// rather than freed again.
bool ChooseFontW(CHOOSEFONTW* cf) {
  if (!cf) return false;
  auto form = std::make_unique<TZKTFontDialogForm>(*cf);
  const auto alive = form->Watch();
  const bool chosen = form->Run();
  // Something freed the dialog while it ran: nothing is left to free.
  if (!alive) (void)form.release();
  return chosen;
}

}  // namespace zkt
