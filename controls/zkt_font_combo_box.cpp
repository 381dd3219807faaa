#include "controls/zkt_font_combo_box.h"

#include <algorithm>
#include <utility>

#include "controls/zkt_font_size_combo_box.h"
#include "controls/zkt_picture_combo_support.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"

namespace zkt {

using P = TZKTFontComboBox;

VCL_IMPLEMENT_CLASS(TZKTFontComboBox, TZKTCustomComboBox)

// The filters and the recent count make the lines the font is looked up in.
VCL_PUBLISH(TZKTFontComboBox, p) {
  p.Enum(u"Style", &P::Style, &P::SetStyle).Default(csDropDown);
  p.SetOf(u"FontOptions", &P::FontOptions, &P::SetFontOptions).Default(TZKTFontOptions{});
  p.Int(u"MRUCount", &P::MRUCount, &P::SetMRUCount).Default(5);
  p.Str(u"FontName", &P::FontName, &P::SetFontName);
  p.Bool(u"AutoComplete", &P::AutoComplete, &P::SetAutoComplete).Default(true);
  PublishComboEngine(p);
  p.Event<vcl::TNotifyEvent>(u"OnFontChange", &P::OnFontChange);
}

TZKTFontComboBox::TZKTFontComboBox(vcl::TComponent* owner) : TZKTCustomComboBox(owner) {
  SetBounds(Left(), Top(), 180, Height());
  RefreshFonts();
}

TZKTFontComboBox::~TZKTFontComboBox() {
  for (TZKTFontSizeComboBox* sizes : size_combos_) sizes->font_combo_ = nullptr;
}

void TZKTFontComboBox::SetFontOptions(TZKTFontOptions value) {
  if (font_options_ == value) return;
  font_options_ = value;
  if (!ComponentState().Contains(vcl::csLoading)) RefreshFonts();
}

void TZKTFontComboBox::SetMRUCount(int value) {
  value = std::max(0, value);
  if (mru_count_ == value) return;
  mru_count_ = value;
  if (recent_.size() > static_cast<size_t>(value)) recent_.resize(value);
  FillLines();
}

void TZKTFontComboBox::SetRecentFonts(const std::vector<vcl::String>& value) {
  recent_.clear();
  for (auto name = value.rbegin(); name != value.rend(); ++name) Remember(*name);
  FillLines();
}

void TZKTFontComboBox::RefreshFonts() {
  families_ = FontFamilies(font_options_);
  FillLines();
}

void TZKTFontComboBox::Loaded() {
  TZKTCustomComboBox::Loaded();
  families_ = FontFamilies(font_options_);
  const TZKTFontFamily* family = Family(font_name_);
  font_name_ = family != nullptr ? family->Name : vcl::String();
  FillLines();
}

const TZKTFontFamily* TZKTFontComboBox::Family(vcl::StringView name) const {
  const auto found =
      std::find_if(families_.begin(), families_.end(),
                   [name](const TZKTFontFamily& f) { return vcl::SameText(f.Name, name); });
  return found == families_.end() ? nullptr : &*found;
}

// The recent fonts still listed, then every family.
void TZKTFontComboBox::FillLines() {
  shown_recent_ = 0;
  vcl::TStrings& items = *Items();
  items.BeginUpdate();
  items.Clear();
  for (const vcl::String& name : recent_)
    if (Family(name) != nullptr && shown_recent_ < mru_count_) {
      items.Add(name);
      ++shown_recent_;
    }
  for (const TZKTFontFamily& family : families_) items.Add(family.Name);
  items.EndUpdate();
  ShowFont(true);
}

// Shows the font. After the lines were built again it goes to its first line (a recent one when
// it leads the list); else a line that names it stays, so stepping goes on from there.
void TZKTFontComboBox::ShowFont(bool firstLine) {
  const int index = ItemIndex();
  const bool shown = firstLine ? index == Items()->IndexOf(font_name_)
                               : index >= 0 && Items()->Strings(index) == font_name_;
  if (Text() != font_name_ || !shown) SetText(font_name_);
}

void TZKTFontComboBox::SetFontName(const vcl::String& value) {
  if (ComponentState().Contains(vcl::csLoading)) {
    font_name_ = value;
    return;
  }
  const TZKTFontFamily* family = Family(value);
  if (family == nullptr || family->Name == font_name_) return;
  const vcl::TLiveness::TWatch alive = Watch();
  SetText(family->Name);
  if (alive) CommitText(false);
}

void TZKTFontComboBox::Remember(const vcl::String& family) {
  std::erase_if(recent_, [&](const vcl::String& name) { return vcl::SameText(name, family); });
  recent_.insert(recent_.begin(), family);
  if (recent_.size() > static_cast<size_t>(mru_count_)) recent_.resize(mru_count_);
}

bool TZKTFontComboBox::CommitText(bool user) {
  const vcl::TLiveness::TWatch alive = Watch();
  const TZKTFontFamily* family = Family(Text());
  if (family == nullptr) {
    // Text that names no family gives the font back.
    ShowFont(false);
    return static_cast<bool>(alive);
  }
  const vcl::String name = family->Name;
  const bool changed = name != font_name_;
  font_name_ = name;
  if (user && mru_count_ > 0 && (recent_.empty() || recent_.front() != name)) {
    Remember(name);
    FillLines();
  } else {
    ShowFont(false);
  }
  if (!alive || !changed) return static_cast<bool>(alive);
  // A handler of one size combo may free another, or this combo.
  std::vector<std::pair<TZKTFontSizeComboBox*, vcl::TLiveness::TWatch>> sizes;
  for (TZKTFontSizeComboBox* combo : size_combos_) sizes.emplace_back(combo, combo->Watch());
  for (const auto& [combo, comboAlive] : sizes) {
    if (comboAlive) combo->FontChanged();
    if (!alive) return false;
  }
  if (OnFontChange) OnFontChange(this);
  return static_cast<bool>(alive);
}

bool TZKTFontComboBox::AcceptDropContent() {
  return TZKTCustomComboBox::AcceptDropContent() && CommitText(true);
}

void TZKTFontComboBox::DoExit() {
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomComboBox::DoExit();
  if (!alive) return;
  CommitText(stepped_ || Text() != font_name_);
  stepped_ = false;
}

// Typing in a list combo chooses by prefix: the font follows, kept as recent when the
// choice ends.
void TZKTFontComboBox::KeyPress(char16_t& key) {
  const vcl::TLiveness::TWatch alive = Watch();
  const int before = ItemIndex();
  TZKTCustomComboBox::KeyPress(key);
  if (!alive || DroppedDown() || ItemIndex() == before) return;
  stepped_ = true;
  CommitText(false);
}

// Enter takes the text as the font; the arrows and Page keys take the line they step to.
void TZKTFontComboBox::Dispatch(vcl::TMessage& message) {
  if (message.Msg != vcl::CM_CHILDKEY) {
    TZKTCustomComboBox::Dispatch(message);
    return;
  }
  const auto key = static_cast<uint16_t>(message.WParam);
  const bool wasOpen = DroppedDown();
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomComboBox::Dispatch(message);
  if (!alive || wasOpen || DroppedDown()) return;
  bool kept = true;
  if (key == vcl::VK_RETURN) {
    stepped_ = false;
    kept = CommitText(true);
  } else if (IsComboStepKey(key) && ItemIndex() >= 0 && Text() != font_name_) {
    stepped_ = true;
    kept = CommitText(false);
  }
  // Freed by a handler: the key ends here, so the control it came through leaves it alone.
  if (!kept) message.Result = 1;
}

void TZKTFontComboBox::DrawListItem(vcl::TCanvas& canvas, int index, const vcl::TRect& rect,
                                    vcl::TOwnerDrawState state) {
  const vcl::TFont& font = *ListPart()->Font();
  FillComboLine(canvas, rect, state, ListPart()->Color(), font.Color());
  const vcl::String name = Items()->Strings(index);
  const TZKTFontFamily* family = Family(name);
  const bool ownFace = font_options_.Contains(foDrawInFont) && family != nullptr && !family->Symbol;
  canvas.Font()->SetName(ownFace ? family->Name : font.Name());
  DrawComboLineText(canvas, rect, rect.Left + 2, name);
  canvas.Font()->SetName(font.Name());
  // A line under the recent fonts parts them from the whole list.
  if (index == shown_recent_ - 1) {
    canvas.Pen()->SetColor(vcl::clGrayText);
    canvas.MoveTo(rect.Left, rect.Bottom - 1);
    canvas.LineTo(rect.Right, rect.Bottom - 1);
  }
}

void TZKTFontComboBox::AddSizeCombo(TZKTFontSizeComboBox* combo) {
  size_combos_.push_back(combo);
}

void TZKTFontComboBox::RemoveSizeCombo(TZKTFontSizeComboBox* combo) {
  std::erase(size_combos_, combo);
}

}  // namespace zkt
