// The pack's colour dialog.

#include "dialogs/common/zkt_color_dialog.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "controls/zkt_button.h"
#include "controls/zkt_edit.h"
#include "dialogs/common/zkt_color_dialog_parts.h"
#include "platform/base/strings.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/window_system.h"

namespace zkt {

// Registers TZKTColorDialogPicker with the class system, with TZKTColorPicker as its base.
VCL_IMPLEMENT_CLASS(TZKTColorDialogPicker, TZKTColorPicker)

namespace {

// Swatches per grid row: BasicColor splits its index by it, kHues has one hue per column, and both
// grids are built with it.
constexpr int kColumns = 8;
// The basic part's width, and the whole width with the custom part open.
constexpr int kBasicWidth = 224;
// ShowCustomPart hides every control whose Left is at or past kBasicWidth (224), so custom-part
// controls must start at or beyond it (they start at 232) and basic-part controls must start
// before it.
constexpr int kFullWidth = 447;
constexpr int kClientHeight = 297;

// The hue and the luminance and saturation of each row; the last row holds greys.
constexpr int kHues[kColumns] = {0, 14, 36, 64, 100, 136, 168, 200};
// Rows 0 to 4 of the basic colours; BasicColor builds row 5 as greys, so the five rows plus the
// grey row give 6 × 8 = 48 swatches, which is kBasicColorCount.
constexpr struct {
  int lum, sat;
} kRows[5] = {{200, 240}, {156, 240}, {120, 200}, {84, 200}, {48, 240}};

// Puts the id in the low 16 bits and the notification code in the high 16, the layout Dispatch
// unpacks; MakeCommand(706, EN_UPDATE) gives 0x040002C2.
constexpr vcl::WPARAM MakeCommand(int id, uint16_t code) {
  return static_cast<vcl::WPARAM>(static_cast<uint32_t>(id & 0xFFFF) |
                                  (static_cast<uint32_t>(code) << 16));
}

// Empty or non-numeric text (a box being cleared while typing, say) gives nullopt; other text is
// clamped to -1000..1000 so the int cast cannot overflow, and BoxChanged narrows it further, so "
// 99999 " reads as 1000.
std::optional<int> ReadNumber(const vcl::String& text) {
  int64_t value = 0;
  if (!vcl::TryStrToInt(vcl::Trim(text), value)) return std::nullopt;
  return static_cast<int>(std::clamp<int64_t>(value, -1000, 1000));
}

// Holds a reference to the caller's CHOOSECOLORW, which must outlive the form; rgbResult is
// written on OK, and lpCustColors is written on each add.
class TZKTColorDialogForm : public vcl::TForm {
 public:
  explicit TZKTColorDialogForm(CHOOSECOLORW& cc) : vcl::TForm(nullptr), cc_(cc) {
    SetBorderStyle(vcl::bsDialog);
    SetBorderIcons({vcl::biSystemMenu});
    SetCaption(u"Color");
    // Exactly sixteen values are copied, so a non-null lpCustColors must hold at least sixteen;
    // custom_ is filled before BuildControls because the custom grid is built from it.
    if (cc.lpCustColors) std::copy_n(cc.lpCustColors, 16, custom_.begin());
    BuildControls();
    // Without CC_RGBINIT the dialog starts at black; the mask keeps only the low 24 colour bits.
    current_ = (cc.Flags & CC_RGBINIT) ? (cc.rgbResult & 0xFFFFFF) : vcl::clBlack;
    ShowCustomPart((cc.Flags & CC_FULLOPEN) != 0);
    // Runs while initialized_ is still false, so the box texts set here send no EN_UPDATE to the
    // hook.
    SelectColor(current_, kFromProgram);
  }

  // WM_INITDIALOG goes through Dispatch with &cc_ as LPARAM, so a hook sees it first; if the hook
  // destroyed the form (alive reads false) or closed it (closed_), the dialog never shows; returns
  // true only for an OK click, which sets chosen_.
  bool Run() {
    const auto alive = Watch();
    vcl::TWindowSystem::Current().SendMessage(Handle(), WM_INITDIALOG, 0,
                                              reinterpret_cast<vcl::LPARAM>(&cc_));
    if (!alive || closed_) return false;
    // From here on, each box's change reaches the hook as WM_COMMAND with EN_UPDATE.
    initialized_ = true;
    return ShowModal() == vcl::mrOk && chosen_;
  }

  void Dispatch(vcl::TMessage& message) override {
    // A hook that returns nonzero consumes the message and that value becomes Result; if the hook
    // destroyed the form, the function returns before touching any member.
    if ((cc_.Flags & CC_ENABLEHOOK) && cc_.lpfnHook) {
      const auto alive = Watch();
      const uintptr_t handled = cc_.lpfnHook(Handle(), message.Msg, message.WParam, message.LParam);
      if (!alive) return;
      if (handled) {
        message.Result = static_cast<vcl::LRESULT>(handled);
        return;
      }
    }
    switch (message.Msg) {
      case vcl::WM_COMMAND:
        Command(static_cast<int>(message.WParam & 0xFFFF),
                static_cast<uint16_t>(message.WParam >> 16));
        return;
      case WM_COMMDLG_SETRGBCOLOR:
        SelectColor(static_cast<vcl::TColor>(message.LParam) & 0xFFFFFF, kFromProgram);
        return;
      case vcl::WM_CLOSE:
        // closed_ lets Run catch a close sent during WM_INITDIALOG, before the form is modal; once
        // modal, a close becomes a cancel, and WM_CLOSE never reaches the base form.
        closed_ = true;
        if (FormState().Contains(vcl::fsModal)) SetModalResult(vcl::mrCancel);
        return;
      default:
        vcl::TForm::Dispatch(message);
    }
  }

 private:
  // Where a new colour came from: that control keeps its own text.
  enum TSource { kFromProgram, kFromRGB, kFromHls, kFromField };

  // Creates a control owned and parented by the form; its Tag carries the control id (-1 for
  // labels).
  template <typename T>
  T* Add(int id, int left, int top, int width, int height) {
    T* control = new T(this);
    control->SetTag(id);
    control->SetBounds(left, top, width, height);
    control->SetParent(this);
    return control;
  }

  TZKTColorDlgStatic* AddLabel(const char16_t* caption, int left, int top, int width = 90) {
    auto* label = Add<TZKTColorDlgStatic>(-1, left, top, width, 16);
    label->SetCaption(caption);
    return label;
  }

  // Grids are always 212 pixels wide, so each of the eight columns gets 26; the basic grid's 138/6
  // and the custom grid's 46/2 both give 23-pixel rows.
  TZKTColorGrid* AddGrid(int id, int left, int top, int height, int rows) {
    auto* grid = new TZKTColorGrid(this, kColumns, rows);
    grid->SetTag(id);
    grid->SetBounds(left, top, 212, height);
    grid->SetParent(this);
    return grid;
  }

  // Clicks become WM_COMMAND with code 0 and the button's handle, so the hook sees them before
  // Command does.
  TZKTButton* AddButton(int id, const char16_t* caption, int left, int top, int width) {
    auto* button = Add<TZKTButton>(id, left, top, width, 25);
    button->SetCaption(caption);
    button->OnClick = [this, id](vcl::TObject* sender) {
      vcl::TWindowSystem::Current().SendMessage(
          Handle(), vcl::WM_COMMAND, MakeCommand(id, 0),
          static_cast<vcl::LPARAM>(static_cast<TZKTButton*>(sender)->Handle()));
    };
    return button;
  }

  TZKTEdit* AddBox(int id, const char16_t* caption, int left, int top) {
    AddLabel(caption, left, top + 3, 34);
    auto* edit = Add<TZKTEdit>(id, left + 36, top, 36, 21);
    edit->SetMaxLength(3);
    edit->OnChange = [this, id](vcl::TObject* sender) {
      if (!initialized_) return;
      vcl::TWindowSystem::Current().SendMessage(
          Handle(), vcl::WM_COMMAND, MakeCommand(id, EN_UPDATE),
          static_cast<vcl::LPARAM>(static_cast<TZKTEdit*>(sender)->Handle()));
    };
    // The slot is id - COLOR_HUE, so the ids 703 to 708 must stay contiguous in hue, sat, lum,
    // red, green, blue order.
    boxes_[id - COLOR_HUE] = edit;
    return edit;
  }

  void BuildControls() {
    // The form starts full width; ShowCustomPart narrows it afterwards if needed.
    SetClientWidth(kFullWidth);
    SetClientHeight(kClientHeight);
    AddLabel(u"&Basic colors:", 8, 4, 200);
    basic_ = AddGrid(COLOR_BOX1, 6, 20, 138, 6);
    std::vector<uint32_t> colors;
    for (int i = 0; i < kBasicColorCount; ++i)
      colors.push_back(static_cast<uint32_t>(BasicColor(i)));
    basic_->SetColors(colors);
    basic_->OnPick = [this](int index) {
      // Only one grid shows a selection at a time: picking in one grid clears the other.
      custom_grid_->SetSelected(-1);
      SelectColor(BasicColor(index), kFromProgram);
    };
    AddLabel(u"&Custom colors:", 8, 162, 200);
    custom_grid_ = AddGrid(COLOR_CUSTOM1, 6, 178, 46, 2);
    custom_grid_->SetColors(std::vector<uint32_t>(custom_.begin(), custom_.end()));
    custom_grid_->OnPick = [this](int index) {
      basic_->SetSelected(-1);
      const uint32_t color = custom_[static_cast<size_t>(index)];
      // An unset swatch changes no colour but stays selected, so the next "Add to Custom Colors"
      // writes into it.
      if (!IsUnsetCustomColor(color)) SelectColor(static_cast<vcl::TColor>(color), kFromProgram);
    };
    mix_ = AddButton(COLOR_MIX, u"&Define Custom Colors >>", 8, 232, 208);
    mix_->SetEnabled((cc_.Flags & CC_PREVENTFULLOPEN) == 0);
    auto* ok = AddButton(IDOK, u"OK", 8, 266, 66);
    ok->SetDefault(true);
    auto* cancel = AddButton(IDCANCEL, u"Cancel", 79, 266, 66);
    cancel->SetCancel(true);
    auto* help = AddButton(pshHelp, u"&Help", 150, 266, 66);
    // Without CC_SHOWHELP the button exists but is hidden.
    help->SetVisible((cc_.Flags & CC_SHOWHELP) != 0);

    field_ = Add<TZKTHueSatField>(COLOR_RAINBOW, 232, 8, 178, 166);
    // The field sets hue and saturation and keeps the current luminance; kFromField keeps hls_ as
    // given instead of recomputing it from RGB.
    field_->OnPick = [this](int hue, int sat) { SelectHls({hue, hls_.Lum, sat}, kFromField); };
    lum_bar_ = Add<TZKTLumBar>(COLOR_LUMSCROLL, 414, 8, 26, 166);
    lum_bar_->OnPick = [this](int lum) { SelectHls({hls_.Hue, lum, hls_.Sat}, kFromField); };
    sample_ = Add<TZKTColorDlgStatic>(COLOR_CURRENT, 232, 180, 34, 40);
    solid_ = Add<TZKTColorDlgStatic>(COLOR_SOLID, 266, 180, 34, 40);
    // A left click on the solid sample goes through WM_COMMAND like a button, so the hook sees it
    // too.
    solid_->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton button, vcl::TShiftState, int,
                                 int) {
      if (button == vcl::mbLeft)
        vcl::TWindowSystem::Current().SendMessage(Handle(), vcl::WM_COMMAND,
                                                  MakeCommand(COLOR_SOLID, 0),
                                                  static_cast<vcl::LPARAM>(solid_->Handle()));
    };
    AddLabel(u"Color|S&olid", 232, 222, 70);
    AddBox(COLOR_HUE, u"Hu&e:", 304, 180);
    AddBox(COLOR_SAT, u"&Sat:", 304, 206);
    AddBox(COLOR_LUM, u"&Lum:", 304, 232);
    AddBox(COLOR_RED, u"&Red:", 374, 180);
    AddBox(COLOR_GREEN, u"&Green:", 374, 206);
    AddBox(COLOR_BLUE, u"Bl&ue:", 374, 232);
    AddButton(COLOR_ADD, u"&Add to Custom Colors", 232, 266, 208);
  }

  // Hiding narrows the client area to kBasicWidth; once the part is shown, the mix button is
  // disabled, because nothing here hides the part again.
  void ShowCustomPart(bool show) {
    for (int i = 0; i < ControlCount(); ++i)
      if (Controls(i)->Left() >= kBasicWidth) Controls(i)->SetVisible(show);
    SetClientWidth(show ? kFullWidth : kBasicWidth);
    if (show) mix_->SetEnabled(false);
  }

  void Command(int id, uint16_t code) {
    // updating_ is set while ShowColor writes the boxes itself, so those writes reach the hook but
    // never loop back into BoxChanged.
    if (code == EN_UPDATE && id >= COLOR_HUE && id <= COLOR_BLUE) {
      if (!updating_) BoxChanged(id);
      return;
    }
    switch (id) {
      case IDOK:
        cc_.rgbResult = current_;
        chosen_ = true;
        SetModalResult(vcl::mrOk);
        return;
      case IDCANCEL:
        SetModalResult(vcl::mrCancel);
        return;
      case pshHelp:
        // Help goes to the owner only when there is one, with &cc_ as LPARAM.
        if (cc_.hwndOwner)
          vcl::TWindowSystem::Current().SendMessage(cc_.hwndOwner, WM_COMMDLG_HELP, 0,
                                                    reinterpret_cast<vcl::LPARAM>(&cc_));
        return;
      case COLOR_MIX:
        if (!(cc_.Flags & CC_PREVENTFULLOPEN)) ShowCustomPart(true);
        return;
      case COLOR_SOLID:
        // Reselects the current colour as if set by the program: hls_ is recomputed from RGB and
        // all six boxes are rewritten.
        SelectColor(current_, kFromProgram);
        return;
      case COLOR_ADD:
        AddCustomColor();
        return;
      default:
        return;
    }
  }

  // The box a user typed in: its text becomes the colour when every box of its kind reads.
  void BoxChanged(int id) {
    std::array<int, 3> values{};
    // Ids 706 to 708 read the three RGB boxes; the others read hue, sat and lum; if any of the
    // three does not parse, nothing changes.
    const int first = id >= COLOR_RED ? COLOR_RED : COLOR_HUE;
    for (int i = 0; i < 3; ++i) {
      const std::optional<int> value = ReadNumber(boxes_[first - COLOR_HUE + i]->Text());
      if (!value) return;
      values[i] = *value;
    }
    if (first == COLOR_RED) {
      SelectColor(vcl::RGB(std::clamp(values[0], 0, 255), std::clamp(values[1], 0, 255),
                           std::clamp(values[2], 0, 255)),
                  kFromRGB);
    } else {
      // The boxes run hue, sat, lum, but TZKTHls takes Hue, Lum, Sat, hence values[2] before
      // values[1]; hue stops at kHlsMax - 1.
      SelectHls({std::clamp(values[0], 0, kHlsMax - 1), std::clamp(values[2], 0, kHlsMax),
                 std::clamp(values[1], 0, kHlsMax)},
                kFromHls);
    }
  }

  void SelectColor(vcl::TColor color, TSource source) {
    current_ = color;
    // Colours set from the HLS boxes or the field reach here only through SelectHls, which has
    // already set hls_.
    if (source != kFromHls && source != kFromField) hls_ = RGBToHls(color);
    ShowColor(source);
  }

  // Keeping hls_ as given lets a grey (sat 0) keep the hue the user chose, where RGBToHls would
  // give a fixed hue.
  void SelectHls(const TZKTHls& hls, TSource source) {
    hls_ = hls;
    current_ = HlsToRGB(hls);
    ShowColor(source);
  }

  void ShowColor(TSource source) {
    const auto alive = Watch();
    updating_ = true;
    // The source's own boxes stay untouched, so a typed "07" in Red is not rewritten to "7" under
    // the user.
    if (source != kFromHls) {
      SetBox(COLOR_HUE, hls_.Hue);
      SetBox(COLOR_SAT, hls_.Sat);
      SetBox(COLOR_LUM, hls_.Lum);
    }
    // The colour boxes tell the hook of every change, typed or not.
    if (source != kFromRGB) {
      SetBox(COLOR_RED, vcl::GetRValue(current_));
      SetBox(COLOR_GREEN, vcl::GetGValue(current_));
      SetBox(COLOR_BLUE, vcl::GetBValue(current_));
    }
    // Writing a box can run the hook, which may destroy the form; updating_ stays set in that
    // case, since the form is gone.
    if (!alive) return;
    updating_ = false;
    field_->SetHueSat(hls_.Hue, hls_.Sat);
    lum_bar_->SetHls(hls_);
    sample_->SetSample(current_);
    solid_->SetSample(current_);
    // A basic swatch stays selected only while it still matches the colour; typing 1 in Red after
    // picking a basic black, for instance, clears it.
    if (source == kFromProgram || source == kFromRGB) {
      if (basic_->Selected() < 0 || BasicColor(basic_->Selected()) != current_)
        basic_->SetSelected(-1);
    }
  }

  void SetBox(int id, int value) {
    TZKTEdit* box = boxes_[id - COLOR_HUE];
    const vcl::String text = vcl::IntToStr(value);
    // Leaving identical text alone sends no change, and so no EN_UPDATE to the hook.
    if (box->Text() != text) box->SetText(text);
  }

  // The current colour goes into the chosen custom swatch (the first at the start), and the
  // next one is chosen.
  void AddCustomColor() {
    // With no custom swatch selected (-1), the colour goes into swatch 0; after swatch 15, the
    // selection wraps to 0.
    const int index = std::max(0, custom_grid_->Selected());
    custom_[static_cast<size_t>(index)] = static_cast<uint32_t>(current_);
    custom_grid_->SetCell(index, static_cast<uint32_t>(current_));
    custom_grid_->SetSelected((index + 1) % 16);
    // The caller's array is updated at once, so added colours stay there even if the dialog is
    // cancelled.
    if (cc_.lpCustColors) cc_.lpCustColors[index] = static_cast<uint32_t>(current_);
  }

  CHOOSECOLORW& cc_;
  std::array<uint32_t, 16> custom_{};
  vcl::TColor current_ = vcl::clBlack;
  // Can differ from RGBToHls(current_) after an HLS or field edit, because that conversion loses
  // precision.
  TZKTHls hls_;
  bool updating_ = false;
  bool chosen_ = false;
  bool closed_ = false;
  // The boxes tell of their changes once the dialog is initialized.
  bool initialized_ = false;
  TZKTColorGrid* basic_ = nullptr;
  TZKTColorGrid* custom_grid_ = nullptr;
  TZKTButton* mix_ = nullptr;
  TZKTHueSatField* field_ = nullptr;
  TZKTLumBar* lum_bar_ = nullptr;
  TZKTColorDlgStatic* sample_ = nullptr;
  TZKTColorDlgStatic* solid_ = nullptr;
  std::array<TZKTEdit*, 6> boxes_{};
};

}  // namespace

vcl::TColor BasicColor(int index) {
  // Indexes outside 0..47 give black; otherwise row = index / 8 and column = index % 8, so index
  // 10 is hue 36 with lum 156 and sat 240.
  if (index < 0 || index >= kBasicColorCount) return vcl::clBlack;
  const int row = index / kColumns, column = index % kColumns;
  if (row == 5) {
    // The grey row climbs by column: 0, 36, 72, 109, 145, 182, 218, 255.
    const int grey = column * 255 / (kColumns - 1);
    return vcl::RGB(grey, grey, grey);
  }
  return HlsToRGB({kHues[column], kRows[row].lum, kRows[row].sat});
}

bool ChooseColorW(CHOOSECOLORW* cc) {
  if (!cc) return false;
  // The form is owned by the unique_ptr; if it was destroyed while running, it is released so it
  // is not freed a second time.
  auto form = std::make_unique<TZKTColorDialogForm>(*cc);
  const auto alive = form->Watch();
  const bool chosen = form->Run();
  // Something freed the dialog while it ran: nothing is left to free.
  if (!alive) (void)form.release();
  return chosen;
}

bool TZKTColorDialogPicker::PickColor(vcl::TColor& color) {
  CHOOSECOLORW cc;
  // The owner is the application's main form when there is one, else 0.
  cc.hwndOwner =
      vcl::Application && vcl::Application->MainForm() ? vcl::Application->MainForm()->Handle() : 0;
  cc.rgbResult = color;
  cc.lpCustColors = customColors_.data();
  // The dialog opens at the given colour with the custom part already open; customColors_ carries
  // the user's additions over to the next call, and a cancel leaves color as it was.
  cc.Flags = CC_RGBINIT | CC_FULLOPEN;
  if (!ChooseColorW(&cc)) return false;
  color = cc.rgbResult;
  return true;
}

}  // namespace zkt
