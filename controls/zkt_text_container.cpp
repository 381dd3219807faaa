/*
 * Holds named text styles and named pictures that styled text looks up by name, with names
 * compared regardless of case. A style may build on another through BasedOn. ResolveStyle applies
 * the chain from the farthest base to the named style, so each nearer style overrides what it
 * sets. A change to any item reaches the container through its collection's Update and becomes one
 * Change, except while the container or its owner is being destroyed. SetBasedOn refuses a cycle
 * outside loading, and Loaded drops the bases, read from a form file, that close one.
 */
#include "controls/zkt_text_container.h"

#include <unordered_set>

#include "core/zkt_caption.h"
#include "core/zkt_fill.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/graphic.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTTextStyle, vcl::TCollectionItem)
VCL_IMPLEMENT_CLASS(TZKTTextStyles, vcl::TOwnedCollection)
VCL_IMPLEMENT_CLASS(TZKTTextPicture, vcl::TCollectionItem)
VCL_IMPLEMENT_CLASS(TZKTTextPictures, vcl::TOwnedCollection)
VCL_IMPLEMENT_CLASS(TZKTTextContainer, TZKTBaseController)

VCL_PUBLISH(TZKTTextStyle, p) {
  using S = TZKTTextStyle;
  p.Str(u"Name", &S::Name, &S::SetName);
  p.Str(u"BasedOn", &S::BasedOn, &S::SetBasedOn);
  // The defaults stand for "no override": clNone colours, tsaInherit, and -1 for Indent and
  // LineSpacing. ResolveStyle skips each of these.
  p.Bool(u"ParentFont", &S::ParentFont, &S::SetParentFont).Default(true);
  p.Object(u"Font", &S::Font).Stored(&S::IsFontStored);
  p.Color(u"Color", &S::Color, &S::SetColor).Default(vcl::clNone);
  p.Color(u"BackColor", &S::BackColor, &S::SetBackColor).Default(vcl::clNone);
  p.Object(u"Fill", &S::Fill);
  p.Object(u"Shadow", &S::Shadow);
  p.Enum(u"Alignment", &S::Alignment, &S::SetAlignment).Default(tsaInherit);
  p.Int(u"Indent", &S::Indent, &S::SetIndent).Default(-1);
  p.Int(u"LineSpacing", &S::LineSpacing, &S::SetLineSpacing).Default(-1);
}

VCL_PUBLISH(TZKTTextPicture, p) {
  using P = TZKTTextPicture;
  p.Str(u"Name", &P::Name, &P::SetName);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
}

VCL_PUBLISH(TZKTTextContainer, p) {
  using C = TZKTTextContainer;
  p.Object(u"Styles", &C::Styles);
  p.Object(u"Pictures", &C::Pictures);
}

namespace {

bool SameName(vcl::StringView a, vcl::StringView b) {
  return vcl::CompareText(a, b) == 0;
}

// This is true while the owning container is loading or reading. The cycle check in SetBasedOn is
// then put off until Loaded, which checks every style once.
bool Loading(const vcl::TCollection* collection) {
  const auto* container = collection != nullptr
                              ? dynamic_cast<const TZKTTextContainer*>(collection->GetOwner())
                              : nullptr;
  return container != nullptr && (container->ComponentState().Contains(vcl::csLoading) ||
                                  container->ComponentState().Contains(vcl::csReading));
}

}  // namespace

// The font's colour goes into Color. In ResolveStyle a style's own Color, applied just after,
// therefore still wins.
void TZKTTextLook::TakeFont(const vcl::TFont& font) {
  FontName = font.Name();
  FontHeight = font.Height();
  FontStyle = font.Style();
  Color = font.Color();
}

// ---- TZKTTextStyle

TZKTTextStyle::TZKTTextStyle(vcl::TCollection* collection)
    : vcl::TCollectionItem(collection),
      font_(std::make_unique<vcl::TFont>()),
      fill_(std::make_unique<TZKTFillObject>()),
      shadow_(std::make_unique<TZKTShadow>()) {
  // A new style starts with no fill and no shadow, so it overrides neither.
  fill_->SetStyle(sfNone);
  shadow_->SetStyle(hssNone);
  // Any change of the font, including one made by SetFont, turns ParentFont off, so the style's
  // own font takes effect.
  font_->OnChange = [this](vcl::TObject*) {
    parent_font_ = false;
    Changed();
  };
  fill_->SetOnChange([this](vcl::TObject*) { Changed(); });
  shadow_->SetOnChange([this](vcl::TObject*) { Changed(); });
}

// The handlers capture this. Clearing them keeps the members, which are destroyed after this body,
// from calling Changed.
TZKTTextStyle::~TZKTTextStyle() {
  font_->OnChange = nullptr;
  fill_->SetOnChange(nullptr);
  shadow_->SetOnChange(nullptr);
}

void TZKTTextStyle::SetName(const vcl::String& value) {
  if (value == name_) return;
  name_ = value;
  Changed();
}

void TZKTTextStyle::SetBasedOn(const vcl::String& value) {
  if (value == based_on_) return;
  const auto* owner = Collection() != nullptr
                          ? dynamic_cast<const TZKTTextContainer*>(Collection()->GetOwner())
                          : nullptr;
  // The check runs only for a style inside a container and outside loading. When it fails, the
  // exception leaves based_on_ unchanged.
  if (owner != nullptr && !Loading(Collection()) && owner->WouldCycle(*this, value)) {
    throw EZKTTextStyleError(u"The style \"" + name_ + u"\" cannot be based on \"" + value +
                             u"\": that style is based on it.");
  }
  based_on_ = value;
  Changed();
}

void TZKTTextStyle::SetFont(const vcl::TFont* value) {
  font_->Assign(value);
}

void TZKTTextStyle::SetParentFont(bool value) {
  if (value == parent_font_) return;
  parent_font_ = value;
  Changed();
}

void TZKTTextStyle::SetColor(vcl::TColor value) {
  if (value == color_) return;
  color_ = value;
  Changed();
}

void TZKTTextStyle::SetBackColor(vcl::TColor value) {
  if (value == back_color_) return;
  back_color_ = value;
  Changed();
}

void TZKTTextStyle::SetFill(const TZKTFillObject* value) {
  fill_->Assign(value);
}

void TZKTTextStyle::SetShadow(const TZKTShadow* value) {
  shadow_->Assign(value);
}

void TZKTTextStyle::SetAlignment(TZKTTextStyleAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  Changed();
}

void TZKTTextStyle::SetIndent(int value) {
  // Values below -1 are clamped to -1, the value ResolveStyle reads as inherit.
  value = std::max(value, -1);
  if (value == indent_) return;
  indent_ = value;
  Changed();
}

void TZKTTextStyle::SetLineSpacing(int value) {
  value = std::max(value, -1);
  if (value == line_spacing_) return;
  line_spacing_ = value;
  Changed();
}

vcl::String TZKTTextStyle::DisplayName() const {
  // A style without a name shows the collection item's default display name.
  return name_.empty() ? vcl::TCollectionItem::DisplayName() : name_;
}

void TZKTTextStyle::Assign(const vcl::TPersistent* source) {
  const auto* style = dynamic_cast<const TZKTTextStyle*>(source);
  if (style == nullptr) {
    vcl::TCollectionItem::Assign(source);
    return;
  }
  name_ = style->name_;
  based_on_ = style->based_on_;
  font_->Assign(style->font_.get());
  // This is copied after the font: the font's Assign has just cleared parent_font_ through its
  // OnChange.
  parent_font_ = style->parent_font_;
  color_ = style->color_;
  back_color_ = style->back_color_;
  fill_->Assign(style->fill_.get());
  shadow_->Assign(style->shadow_.get());
  alignment_ = style->alignment_;
  indent_ = style->indent_;
  line_spacing_ = style->line_spacing_;
  // One Changed is raised after every field has been copied, instead of one per field.
  Changed();
}

// ---- TZKTTextStyles

TZKTTextStyles::TZKTTextStyles(TZKTTextContainer* owner)
    : vcl::TOwnedCollection(owner, TZKTTextStyle::StaticClassInfo()) {}

TZKTTextStyle* TZKTTextStyles::AddStyle(const vcl::String& name) {
  // The item is created without a name and named afterwards; Find skips an item that is still
  // being made.
  auto* style = static_cast<TZKTTextStyle*>(Add());
  style->SetName(name);
  return style;
}

TZKTTextStyle* TZKTTextStyles::Find(vcl::StringView name) const {
  // A style still being made (its collection tells of it from the base constructor) is not
  // one yet.
  for (int i = 0; i < Count(); ++i) {
    auto* style = dynamic_cast<TZKTTextStyle*>(Items(i));
    if (style != nullptr && SameName(style->Name(), name)) return style;
  }
  return nullptr;
}

void TZKTTextStyles::Update(vcl::TCollectionItem* /*item*/) {
  // Any change to any style tells the container, whichever item it was.
  if (auto* container = dynamic_cast<TZKTTextContainer*>(GetOwner())) container->Changed();
}

// ---- TZKTTextPicture

TZKTTextPicture::TZKTTextPicture(vcl::TCollection* collection) : vcl::TCollectionItem(collection) {
  // The container is told of its lists' removal and passes it on.
  auto* owner =
      collection != nullptr ? dynamic_cast<vcl::TComponent*>(collection->GetOwner()) : nullptr;
  // A picture needs a component owner, because its image list link is built on that owner.
  if (owner == nullptr) throw vcl::EInvalidOperation(u"A text picture belongs to a container.");
  link_ = std::make_unique<TZKTImageListLink>(*owner, [this](vcl::TObject*) { Changed(false); });
}

void TZKTTextPicture::SetName(const vcl::String& value) {
  if (value == name_) return;
  name_ = value;
  Changed(false);
}

bool TZKTTextPicture::GetPicture(vcl::TPicture& picture) const {
  const vcl::TCustomImageList* list = ImageList();
  const int index = ImageIndex();
  // With no list, or an index outside the list, the result is false and picture is left untouched.
  if (list == nullptr || index < 0 || index >= list->Count()) return false;
  vcl::TBitmap bitmap;
  if (!list->GetBitmap(index, &bitmap)) return false;
  picture.Assign(&bitmap);
  return true;
}

vcl::String TZKTTextPicture::DisplayName() const {
  return name_.empty() ? vcl::TCollectionItem::DisplayName() : name_;
}

void TZKTTextPicture::Assign(const vcl::TPersistent* source) {
  const auto* picture = dynamic_cast<const TZKTTextPicture*>(source);
  if (picture == nullptr) {
    vcl::TCollectionItem::Assign(source);
    return;
  }
  name_ = picture->name_;
  link_->SetImageList(picture->ImageList());
  link_->SetImageIndex(picture->ImageIndex());
  Changed(false);
}

// ---- TZKTTextPictures

TZKTTextPictures::TZKTTextPictures(TZKTTextContainer* owner)
    : vcl::TOwnedCollection(owner, TZKTTextPicture::StaticClassInfo()) {}

TZKTTextPicture* TZKTTextPictures::AddPicture(const vcl::String& name, vcl::TCustomImageList* list,
                                              int index) {
  // The three setters are grouped, so the collection's update comes at EndUpdate rather than after
  // each of them.
  BeginUpdate();
  auto* picture = static_cast<TZKTTextPicture*>(Add());
  picture->SetName(name);
  picture->SetImageList(list);
  picture->SetImageIndex(index);
  EndUpdate();
  return picture;
}

TZKTTextPicture* TZKTTextPictures::Find(vcl::StringView name) const {
  for (int i = 0; i < Count(); ++i) {
    auto* picture = dynamic_cast<TZKTTextPicture*>(Items(i));
    if (picture != nullptr && SameName(picture->Name(), name)) return picture;
  }
  return nullptr;
}

void TZKTTextPictures::Update(vcl::TCollectionItem* /*item*/) {
  if (auto* container = dynamic_cast<TZKTTextContainer*>(GetOwner())) container->Changed();
}

// ---- TZKTTextContainer

TZKTTextContainer::TZKTTextContainer(vcl::TComponent* owner)
    : TZKTBaseController(owner),
      styles_(std::make_unique<TZKTTextStyles>(this)),
      pictures_(std::make_unique<TZKTTextPictures>(this)) {}

TZKTTextContainer::~TZKTTextContainer() {
  // The linked controls hear of the container's end through their free notification, not
  // as a change of half-freed styles.
  BeginUpdate();
  pictures_.reset();
  styles_.reset();
}

void TZKTTextContainer::SetStyles(const TZKTTextStyles* value) {
  styles_->Assign(value);
}

void TZKTTextContainer::SetPictures(const TZKTTextPictures* value) {
  pictures_->Assign(value);
}

// The walk starts at baseName and follows BasedOn, with style already marked as seen. It answers
// true only if it comes back to style. For example, giving C the base A, where A builds on B and B
// builds on C, is a cycle. A loop that does not pass through style ends the walk with false, and
// so does an unknown name.
bool TZKTTextContainer::WouldCycle(const TZKTTextStyle& style, vcl::StringView baseName) const {
  std::unordered_set<const TZKTTextStyle*> seen{&style};
  for (const TZKTTextStyle* base = styles_->Find(baseName); base != nullptr;
       base = styles_->Find(base->BasedOn())) {
    if (!seen.insert(base).second) return base == &style;
  }
  return false;
}

bool TZKTTextContainer::ResolveStyle(vcl::StringView name, TZKTTextLook& look) const {
  // styles_ may already be null here, because the destructor resets it.
  const TZKTTextStyle* style = styles_ != nullptr ? styles_->Find(name) : nullptr;
  if (style == nullptr) return false;
  // The chain from this style to its farthest base, stopping before a style seen already.
  std::vector<const TZKTTextStyle*> chain;
  std::unordered_set<const TZKTTextStyle*> seen;
  // The walk stops at a repeated style, so a cycle never makes it loop forever.
  for (const TZKTTextStyle* at = style; at != nullptr && seen.insert(at).second;
       at = styles_->Find(at->BasedOn())) {
    chain.push_back(at);
  }
  // The farthest base is applied first. For example, if Body sets Color red and Heading, based on
  // Body, sets only Indent 10, Heading resolves to red with indent 10.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const TZKTTextStyle& s = **it;
    if (!s.ParentFont()) look.TakeFont(*s.Font());
    if (s.Color() != vcl::clNone) look.Color = s.Color();
    if (s.BackColor() != vcl::clNone) look.BackColor = s.BackColor();
    if (s.Fill()->Style() != sfNone) look.Fill = s.Fill();
    if (s.Shadow()->Style() != hssNone) look.Shadow = s.Shadow();
    if (s.Alignment() != tsaInherit) look.Alignment = s.Alignment();
    if (s.Indent() >= 0) look.Indent = s.Indent();
    if (s.LineSpacing() >= 0) look.LineSpacing = s.LineSpacing();
  }
  // The result is true whenever the style exists, even if no field in its chain overrode look.
  return true;
}

bool TZKTTextContainer::GetPicture(vcl::StringView name, vcl::TPicture& picture) const {
  const TZKTTextPicture* found = pictures_ != nullptr ? pictures_->Find(name) : nullptr;
  // The result is false for an unknown name and when the picture's image cannot be got.
  return found != nullptr && found->GetPicture(picture);
}

void TZKTTextContainer::Changed() {
  if (ComponentState().Contains(vcl::csDestroying)) return;
  if (Owner() != nullptr && Owner()->ComponentState().Contains(vcl::csDestroying)) return;
  Change();
}

void TZKTTextContainer::Loaded() {
  // A base read from a form file that closes a cycle is dropped: the style builds on the
  // default look.
  for (int i = 0; i < styles_->Count(); ++i) {
    TZKTTextStyle& style = *styles_->Style(i);
    // The field is cleared directly, without SetBasedOn and its Changed. The single Changed after
    // the base Loaded covers every style.
    if (!style.BasedOn().empty() && WouldCycle(style, style.BasedOn())) style.based_on_.clear();
  }
  TZKTBaseController::Loaded();
  Changed();
}

void TZKTTextContainer::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTBaseController::Notification(component, operation);
  // Only removals are passed on, and not once the pictures have been freed.
  if (operation != vcl::opRemove || pictures_ == nullptr) return;
  for (int i = 0; i < pictures_->Count(); ++i) {
    auto* picture = dynamic_cast<TZKTTextPicture*>(pictures_->Items(i));
    // Every picture's link is handed the removal, whichever component was removed.
    if (picture != nullptr && picture->link_) picture->link_->Notification(component, operation);
  }
}

}  // namespace zkt
