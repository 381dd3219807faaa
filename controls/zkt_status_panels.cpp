/*
 * Implements the status bar's panes and the style objects behind them. Each pane owns a bevel,
 * font, 3D caption and layout whose change callbacks all lead to MarkChanged, which goes through
 * the collection's Update to the bar's PanelChanged. SetStyle builds the style object through
 * MakeProps. Lock-key and date-time objects join the bar's timer list when built and leave it when
 * destroyed, so each tick can call their Refresh. Database styles come from makers held in two
 * static slots, and a stage object keeps style values read from a form until the style is known.
 */
#include "controls/zkt_status_panels.h"

#include <algorithm>

#include "controls/zkt_status_bar.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/base/writer.h"
#include "platform/graphics/font.h"
#include "platform/os/date_format.h"
#include "platform/ui/lock_keys.h"
#include "platform/ui/messages.h"

namespace zkt {

using vcl::String;

VCL_IMPLEMENT_CLASS(TZKTStatusStyleProps, vcl::TPersistent)
VCL_IMPLEMENT_CLASS(TZKTOnOff, TZKTStatusStyleProps)
VCL_IMPLEMENT_CLASS(TZKTOnOffTimer, TZKTOnOff)
VCL_IMPLEMENT_CLASS(TZKTCapsLock, TZKTOnOffTimer)
VCL_IMPLEMENT_CLASS(TZKTNumLock, TZKTOnOffTimer)
VCL_IMPLEMENT_CLASS(TZKTScrollLock, TZKTOnOffTimer)
VCL_IMPLEMENT_CLASS(TZKTInsertMode, TZKTOnOff)
VCL_IMPLEMENT_CLASS(TZKTCurrentDateTime, TZKTStatusStyleProps)
VCL_IMPLEMENT_CLASS(TZKTDBAwareProps, TZKTStatusStyleProps)
VCL_IMPLEMENT_CLASS(TStatusPanelBevel, TZKTBevel)
VCL_IMPLEMENT_CLASS(TZKTStatusStyleStage, vcl::TPersistent)
VCL_IMPLEMENT_CLASS(TZKTStatusPanel, vcl::TCollectionItem)
VCL_IMPLEMENT_CLASS(TZKTStatusPanels, vcl::TOwnedCollection)

VCL_PUBLISH(TZKTOnOff, p) {
  using O = TZKTOnOff;
  // A text equal to the class's default text is not written; the image defaults of -1 match the
  // fields' starting values.
  p.Str(u"OnText", &O::OnText, &O::SetOnText).Stored(&O::IsOnTextStored);
  p.Int(u"OnImageIndex", &O::OnImageIndex, &O::SetOnImageIndex).Default(-1);
  p.Str(u"OffText", &O::OffText, &O::SetOffText).Stored(&O::IsOffTextStored);
  p.Int(u"OffImageIndex", &O::OffImageIndex, &O::SetOffImageIndex).Default(-1);
}

VCL_PUBLISH(TZKTInsertMode, p) {
  // The default of true matches the constructor, which starts every insert object in insert mode.
  p.Bool(u"Value", &TZKTInsertMode::Value, &TZKTInsertMode::SetValue).Default(true);
}

VCL_PUBLISH(TZKTCurrentDateTime, p) {
  p.Str(u"Format", &TZKTCurrentDateTime::Format, &TZKTCurrentDateTime::SetFormat);
}

// The stage publishes the union of the on/off, insert-mode and date-time properties, so whatever a
// form stored for any of those objects can be read into it.
VCL_PUBLISH(TZKTStatusStyleStage, p) {
  using S = TZKTStatusStyleStage;
  p.Str(u"OnText", &S::OnText, &S::SetOnText);
  p.Int(u"OnImageIndex", &S::OnImageIndex, &S::SetOnImageIndex);
  p.Str(u"OffText", &S::OffText, &S::SetOffText);
  p.Int(u"OffImageIndex", &S::OffImageIndex, &S::SetOffImageIndex);
  p.Bool(u"Value", &S::Value, &S::SetValue);
  p.Str(u"Format", &S::Format, &S::SetFormat);
}

// Only the bevel's mode is published; its default matches the mode that TStatusPanelBevel's
// constructor sets.
VCL_PUBLISH(TStatusPanelBevel, p) {
  p.Enum(u"Mode", &TZKTBevel::Mode, &TZKTBevel::SetMode).Default(bmStandard);
}

VCL_PUBLISH(TZKTStatusPanel, p) {
  using P = TZKTStatusPanel;
  p.Enum(u"Alignment", &P::Alignment, &P::SetAlignment).Default(agTopLeft);
  p.Object(u"Bevel", &P::Bevel);
  p.Object(u"Font", &P::Font);
  p.Object(u"Font3D", &P::Font3D);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(-1);
  p.Int(u"Left", &P::Left, &P::SetLeft).Default(3);
  p.Int(u"Size", &P::Size, &P::SetSize).Default(50);
  // The style comes before its object, so reading a form makes the object first.
  p.Enum(u"Style", &P::Style, &P::SetStyle).Default(spText);
  // There is no setter: reading fills the object this getter returns, which is either the live
  // style object or, during loading, the stage.
  p.Object(u"StyleProps", &P::StoredStyleProps);
  p.Int(u"Tag", &P::Tag, &P::SetTag).Default(0);
  p.Str(u"Text", &P::Text, &P::SetText);
}

// ---- Style objects ----

TZKTCustomStatusBar* TZKTStatusStyleProps::Bar() const {
  return panel_ ? panel_->Bar() : nullptr;
}

vcl::TPersistent* TZKTStatusStyleProps::GetOwner() const {
  return panel_;
}

void TZKTStatusStyleProps::Changed() {
  // A style object with no pane has no one to notify, so the change is dropped.
  if (panel_ != nullptr) panel_->MarkChanged();
}

TZKTOnOff::TZKTOnOff(TZKTStatusPanel* panel) : TZKTStatusStyleProps(panel) {}

void TZKTOnOff::InitTexts() {
  on_text_ = DefaultOnText();
  off_text_ = DefaultOffText();
}

void TZKTOnOff::Assign(const vcl::TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTOnOff*>(source);
  if (other == nullptr) return TZKTStatusStyleProps::Assign(source);
  on_text_ = other->on_text_;
  off_text_ = other->off_text_;
  on_image_ = other->on_image_;
  off_image_ = other->off_image_;
  // The value is copied only into insert-mode objects; a lock key keeps the state it read from the
  // keyboard.
  if (ClassInfo().InheritsFrom(TZKTInsertMode::StaticClassInfo())) value_ = other->value_;
  // One notice covers every copied field, and it is sent even when nothing differed.
  Changed();
}

void TZKTOnOff::SetOnText(const String& value) {
  // Each setter returns early on an equal value, so a pane is only repainted when something really
  // changed.
  if (on_text_ == value) return;
  on_text_ = value;
  Changed();
}

void TZKTOnOff::SetOnImageIndex(int value) {
  if (on_image_ == value) return;
  on_image_ = value;
  Changed();
}

void TZKTOnOff::SetOffText(const String& value) {
  if (off_text_ == value) return;
  off_text_ = value;
  Changed();
}

void TZKTOnOff::SetOffImageIndex(int value) {
  if (off_image_ == value) return;
  off_image_ = value;
  Changed();
}

void TZKTOnOff::SetValueInternal(bool value) {
  if (value_ == value) return;
  value_ = value;
  Changed();
}

TZKTOnOffTimer::TZKTOnOffTimer(TZKTStatusPanel* panel, uint16_t virtualKey)
    : TZKTOnOff(panel), key_(virtualKey) {
  // The key is read once here, so the first paint shows its state before any tick has run.
  SetValueInternal(vcl::LockKeyOn(key_));
  // Only a pane that is already in a bar gets polled.
  if (TZKTCustomStatusBar* bar = Bar()) bar->AddTimerProps(this);
}

TZKTOnOffTimer::~TZKTOnOffTimer() {
  // Bar() goes through the pane, which is why the pane drops this object while it is still in its
  // collection.
  if (TZKTCustomStatusBar* bar = Bar()) bar->RemoveTimerProps(this);
}

void TZKTOnOffTimer::Refresh() {
  // A pane is marked changed only when the key toggles, so ticks with no change cost no paint.
  SetValueInternal(vcl::LockKeyOn(key_));
}

TZKTCapsLock::TZKTCapsLock(TZKTStatusPanel* panel) : TZKTOnOffTimer(panel, vcl::VK_CAPITAL) {
  InitTexts();
}
TZKTNumLock::TZKTNumLock(TZKTStatusPanel* panel) : TZKTOnOffTimer(panel, vcl::VK_NUMLOCK) {
  InitTexts();
}
TZKTScrollLock::TZKTScrollLock(TZKTStatusPanel* panel) : TZKTOnOffTimer(panel, vcl::VK_SCROLL) {
  InitTexts();
}

TZKTInsertMode::TZKTInsertMode(TZKTStatusPanel* panel) : TZKTOnOff(panel) {
  InitTexts();
  SetValueInternal(true);
}

bool TZKTInsertMode::GetFrom(const TZKTCustomStatusBar* bar) {
  // In the compatibility mode the panes are not looked at.
  if (bar == nullptr || bar->OldStyle()) return true;
  const TZKTStatusPanels& panels = *bar->Panels();
  // The first insert pane in index order decides. For example, with pane 1 set to false and pane 2
  // set to true, the result is false.
  for (int i = 0; i < panels.Count(); ++i) {
    if (auto* mode = dynamic_cast<TZKTInsertMode*>(panels.Items(i)->StyleProps()))
      return mode->Value();
  }
  return true;
}

void TZKTInsertMode::SetTo(TZKTCustomStatusBar* bar, bool value) {
  if (bar == nullptr || bar->OldStyle()) return;
  const TZKTStatusPanels& panels = *bar->Panels();
  // Every insert pane is set, so they all show the same mode.
  for (int i = 0; i < panels.Count(); ++i) {
    if (auto* mode = dynamic_cast<TZKTInsertMode*>(panels.Items(i)->StyleProps()))
      mode->SetValue(value);
  }
}

TZKTCurrentDateTime::TZKTCurrentDateTime(TZKTStatusPanel* panel)
    : TZKTStatusStyleProps(panel), format_(vcl::FormatSettings().ShortDateFormat) {
  // The text is filled before the object joins the timer list.
  Refresh();
  if (TZKTCustomStatusBar* bar = Bar()) bar->AddTimerProps(this);
}

TZKTCurrentDateTime::~TZKTCurrentDateTime() {
  if (TZKTCustomStatusBar* bar = Bar()) bar->RemoveTimerProps(this);
}

void TZKTCurrentDateTime::Assign(const vcl::TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTCurrentDateTime*>(source);
  if (other == nullptr) return TZKTStatusStyleProps::Assign(source);
  // This goes through SetFormat, so the text is formatted again only when the format differs.
  SetFormat(other->format_);
}

void TZKTCurrentDateTime::SetFormat(const String& value) {
  if (format_ == value) return;
  format_ = value;
  Refresh();
}

void TZKTCurrentDateTime::Refresh() {
  // This runs on each tick, but Changed fires only when the formatted text differs. With a
  // date-only format, the pane is repainted about once a day.
  const String text = vcl::FormatDateTime(format_, vcl::Now());
  if (text == text_) return;
  text_ = text;
  Changed();
}

// ---- Database styles ----

namespace {
// One registration: the class is kept to recognize it on unregistering, and the maker builds its
// objects.
struct TDBRegistration {
  const vcl::TClassInfo* Class = nullptr;
  TZKTDBAwareProps::TMaker Make = nullptr;
};
TDBRegistration& StateRegistration() {
  // A function-local static is built on its first call, so registering works whatever order the
  // packages start in.
  static TDBRegistration registration;
  return registration;
}
TDBRegistration& FieldRegistration() {
  static TDBRegistration registration;
  return registration;
}
void Register(TDBRegistration& slot, const vcl::TClassInfo& cls, TZKTDBAwareProps::TMaker make) {
  // A second registration raises, even for the same class, so the slot must be unregistered first.
  if (slot.Class != nullptr)
    throw vcl::EInvalidOperation(u"A class is registered for this database style already");
  slot = {&cls, make};
}
}  // namespace

void TZKTDBAwareProps::RegisterStateProps(const vcl::TClassInfo& cls, TMaker make) {
  Register(StateRegistration(), cls, make);
}

void TZKTDBAwareProps::RegisterFieldProps(const vcl::TClassInfo& cls, TMaker make) {
  Register(FieldRegistration(), cls, make);
}

void TZKTDBAwareProps::UnregisterProps(const vcl::TClassInfo& cls) {
  // Clears every slot that holds this class; a class found in no slot changes nothing.
  for (TDBRegistration* slot : {&StateRegistration(), &FieldRegistration()}) {
    if (slot->Class == &cls) *slot = {};
  }
}

TZKTDBAwareProps::TMaker TZKTDBAwareProps::MakerFor(TZKTStatusPanelStyle style) {
  // Non-database styles, and database styles that have no registration, get nullptr.
  if (style == spDBState) return StateRegistration().Make;
  if (style == spDBField) return FieldRegistration().Make;
  return nullptr;
}

// Only values that were actually read are applied, and the rest keep the object's defaults. For
// example, if a caps-lock pane stored only OffText, OnText stays "CAPS". Values that do not fit
// the object are dropped.
void TZKTStatusStyleStage::ApplyTo(TZKTStatusStyleProps& props) const {
  if (auto* onOff = dynamic_cast<TZKTOnOff*>(&props)) {
    if (on_text_) onOff->SetOnText(*on_text_);
    if (off_text_) onOff->SetOffText(*off_text_);
    if (on_image_) onOff->SetOnImageIndex(*on_image_);
    if (off_image_) onOff->SetOffImageIndex(*off_image_);
  }
  // An insert object is also an on/off object, so it takes the texts above as well as this value.
  if (auto* mode = dynamic_cast<TZKTInsertMode*>(&props); mode && value_) mode->SetValue(*value_);
  if (auto* time = dynamic_cast<TZKTCurrentDateTime*>(&props); time && format_)
    time->SetFormat(*format_);
}

TStatusPanelBevel::TStatusPanelBevel(TPersistent* owner) : TZKTBevel(owner) {
  SetMode(bmStandard);
}

// ---- Panes ----

TZKTStatusPanel::TZKTStatusPanel(vcl::TCollection* collection)
    : vcl::TCollectionItem(nullptr),
      bevel_(std::make_unique<TStatusPanelBevel>(this)),
      font_(std::make_unique<vcl::TFont>()),
      font3d_(std::make_unique<TZKT3DCaption>(this)),
      layout_(std::make_unique<TZKTGlyphTextLayout>(this)) {
  // A single handler serves all four sub-objects, and each of their changes counts as a content
  // change.
  const auto changed = [this](vcl::TObject*) { MarkChanged(); };
  bevel_->SetOnChange(changed);
  font3d_->SetOnChange(changed);
  layout_->SetOnChange(changed);
  font_->OnChange = changed;
  // Joined last, so the collection hears of a complete pane.
  SetCollection(collection);
  // This runs after joining, so Bar() is known; a pane outside a bar keeps a default font.
  if (TZKTCustomStatusBar* bar = Bar()) font_->Assign(bar->Font());
}

TZKTStatusPanel::~TZKTStatusPanel() {
  // The callbacks are cleared first, so no sub-object can notify this pane while it is being torn
  // down.
  bevel_->SetOnChange(nullptr);
  font3d_->SetOnChange(nullptr);
  layout_->SetOnChange(nullptr);
  font_->OnChange = nullptr;
  // The style object leaves the bar's timer list while the pane still knows its bar.
  props_.reset();
  FreeControl();
}

TZKTCustomStatusBar* TZKTStatusPanel::Bar() const {
  // Returns nullptr when the collection is not a pane collection or has no bar.
  auto* panels = dynamic_cast<TZKTStatusPanels*>(Collection());
  return panels ? panels->Bar() : nullptr;
}

void TZKTStatusPanel::MarkChanged(bool structural) {
  // This also covers the constructor: changes to the sub-objects before SetCollection notify no
  // one.
  if (Collection() == nullptr) return;
  Changed(structural);
}

void TZKTStatusPanel::FreeControl() {
  TZKTStatusCustomPanel* control = control_;
  if (control == nullptr) return;
  // Both links are cut before the delete, so the container no longer points at this pane.
  control_ = nullptr;
  control->pane_ = nullptr;
  // While the bar goes, its children go with it.
  TZKTCustomStatusBar* bar = Bar();
  if (bar == nullptr || !bar->ComponentState().Contains(vcl::csDestroying)) delete control;
}

void TZKTStatusPanel::MakeProps(TZKTStatusPanelStyle style) {
  switch (style) {
    case spCapsLock:
      props_ = std::make_unique<TZKTCapsLock>(this);
      break;
    case spNumLock:
      props_ = std::make_unique<TZKTNumLock>(this);
      break;
    case spScrollLock:
      props_ = std::make_unique<TZKTScrollLock>(this);
      break;
    case spInsert:
      props_ = std::make_unique<TZKTInsertMode>(this);
      break;
    case spDateTime:
      props_ = std::make_unique<TZKTCurrentDateTime>(this);
      break;
    case spDBState:
    case spDBField:
      // The maker is called without a null check; SetStyle checks it before reaching this line.
      props_ = TZKTDBAwareProps::MakerFor(style)(this);
      break;
    // The text, owner-draw and container styles have no object, so props_ stays empty after
    // SetStyle's reset.
    default:
      break;
  }
}

void TZKTStatusPanel::SetStyle(TZKTStatusPanelStyle value) {
  if (style_ == value) return;
  // The check comes before anything changes, so a refused database style leaves the old style and
  // its object in place.
  if ((value == spDBState || value == spDBField) && TZKTDBAwareProps::MakerFor(value) == nullptr)
    throw EZKTDBAwareProps(u"Data aware features are not available.");
  // The old object leaves the timer list before a new one can join it.
  props_.reset();
  // Leaving the container style frees the container.
  if (style_ == spPanel) FreeControl();
  style_ = value;
  MakeProps(value);
  // The staged values go to the new object once and are then dropped; if the new style has no
  // object, they are discarded.
  if (stage_ != nullptr) {
    if (props_ != nullptr) stage_->ApplyTo(*props_);
    stage_.reset();
  }
  TZKTCustomStatusBar* bar = Bar();
  // While a form is loading, no container is made here; the container read from the form finds its
  // pane by identifier once loading is done.
  if (value == spPanel && bar != nullptr && !bar->ComponentState().Contains(vcl::csLoading)) {
    // The container is owned by the bar's owner, parented to the bar and starts hidden.
    auto* control = new TZKTStatusCustomPanel(bar->Owner());
    control->SetBarPanelId(bar->NextBarPanelId());
    control->SetVisible(false);
    control->SetParent(bar);
    control->pane_ = this;
    control_ = control;
    // The pane keeps the container's identifier, which is written as BarPanelId so that both can
    // be matched again later.
    bar_panel_id_ = control->BarPanelId();
  }
  MarkChanged();
}

vcl::TPersistent* TZKTStatusPanel::StoredStyleProps() const {
  if (props_ != nullptr) return props_.get();
  const TZKTCustomStatusBar* bar = Bar();
  // Outside loading, a pane without a style object gives nullptr.
  if (bar == nullptr || !bar->ComponentState().Contains(vcl::csLoading)) return nullptr;
  // The stage is made on the first request and reused, so every value of one StyleProps block
  // lands in the same holder; it is mutable because this getter is const.
  if (stage_ == nullptr) stage_ = std::make_unique<TZKTStatusStyleStage>();
  return stage_.get();
}

void TZKTStatusPanel::SetStyleProps(const TZKTStatusStyleProps* value) {
  // The object is never replaced, only copied into; a null value or a missing object does nothing.
  if (props_ != nullptr && value != nullptr) props_->Assign(value);
}

void TZKTStatusPanel::SetText(const String& value) {
  if (text_ == value) return;
  text_ = value;
  MarkChanged();
}

void TZKTStatusPanel::SetSize(int value) {
  // For example, -5 becomes 0, and an equal result then returns early.
  value = std::max(value, 0);
  if (size_ == value) return;
  size_ = value;
  MarkChanged(true);
}

void TZKTStatusPanel::SetLeft(int value) {
  if (left_ == value) return;
  left_ = value;
  MarkChanged(true);
}

void TZKTStatusPanel::SetImageIndex(int value) {
  if (image_index_ == value) return;
  image_index_ = value;
  MarkChanged();
}

void TZKTStatusPanel::SetFont(const vcl::TFont* value) {
  font_->Assign(value);
}

String TZKTStatusPanel::DisplayName() const {
  // These names are indexed by style, so they must follow the order of TZKTStatusPanelStyle's ten
  // values.
  static const char16_t* const kNames[] = {
      u"Text",      u"Caps Lock", u"Num Lock", u"Scroll Lock", u"Insert Mode",
      u"Date Time", u"DB State",  u"DB Field", u"Owner Draw",  u"Panel"};
  // A text pane with text shows that text quoted, with inner quotes doubled: It's becomes 'It''s'.
  if (style_ == spText && !text_.empty()) {
    String quoted = u"'";
    for (char16_t c : text_) {
      quoted += c;
      if (c == u'\'') quoted += c;
    }
    return quoted + u"'";
  }
  // All other styles, and text panes with empty text, show the style's name.
  return kNames[style_];
}

void TZKTStatusPanel::Assign(const vcl::TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTStatusPanel*>(source);
  if (other == nullptr) return vcl::TCollectionItem::Assign(source);
  bevel_->Assign(other->bevel_.get());
  font_->Assign(other->font_.get());
  font3d_->Assign(other->font3d_.get());
  layout_->Assign(other->layout_.get());
  // The plain fields are copied without their setters; the single structural MarkChanged at the
  // end covers them all.
  text_ = other->text_;
  size_ = other->size_;
  left_ = other->left_;
  tag_ = other->tag_;
  image_index_ = other->image_index_;
  // SetStyle makes a fresh object for the other pane's style, or does nothing when the style is
  // already the same.
  SetStyle(other->style_);
  // The other pane's style settings are then copied into whatever object is now present.
  if (props_ && other->props_) props_->Assign(other->props_.get());
  MarkChanged(true);
}

void TZKTStatusPanel::DefineProperties(vcl::TFiler& filer) {
  vcl::TCollectionItem::DefineProperties(filer);
  // BarPanelId is not published, so it is written here, and only when it is not -1, which means
  // only for panes that have had a container identifier.
  filer.DefineProperty(
      u"BarPanelId", [this](vcl::TReader& reader) { bar_panel_id_ = reader.ReadInteger(); },
      [this](vcl::TWriter& writer) { writer.WriteInteger(bar_panel_id_); }, bar_panel_id_ != -1);
  // Older files name each pane; the name is read and dropped.
  filer.DefineProperty(
      u"DisplayName", [](vcl::TReader& reader) { (void)reader.ReadString(); }, nullptr, false);
}

TZKTStatusPanels::TZKTStatusPanels(TZKTCustomStatusBar* bar)
    : vcl::TOwnedCollection(bar, TZKTStatusPanel::StaticClassInfo()), bar_(bar) {}

void TZKTStatusPanels::Update(vcl::TCollectionItem* item) {
  vcl::TOwnedCollection::Update(item);
  // A null item stands for a change to the whole collection, and it reaches PanelChanged as
  // nullptr, so the whole bar is repainted.
  if (bar_ != nullptr) bar_->PanelChanged(static_cast<TZKTStatusPanel*>(item), false);
}

}  // namespace zkt
