/*
 * Publishes and implements the sample components. Each VCL_PUBLISH block lists properties in the
 * order the writer emits them, with defaults that match the member initialisers in the header, so
 * untouched values are never written. TSampleWidget adds the hooks streaming calls: a free
 * notification for its buddy reference, parent links for widgets nested in the text, children
 * listed for writing, extra defined properties, and a Loaded that records into LoadedLog.
 */
#include "platform/base/tests/sample_components.h"

#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/base/stream.h"

namespace vcl::sample {

std::vector<std::string>& LoadedLog() {
  // One log for the whole test binary; tests clear it before use.
  static std::vector<std::string> log;
  return log;
}

VCL_IMPLEMENT_CLASS(TSampleFont, TPersistent)
VCL_PUBLISH(TSampleFont, p) {
  p.Str(u"Name", &TSampleFont::Name, &TSampleFont::SetName).Default(u"Tahoma");
  p.Int(u"Size", &TSampleFont::Size, &TSampleFont::SetSize).Default(8);
  p.Color(u"Color", &TSampleFont::Color, &TSampleFont::SetColor).Default(clWindowText);
}

VCL_IMPLEMENT_CLASS(TSampleItem, TCollectionItem)
VCL_PUBLISH(TSampleItem, p) {
  p.Str(u"Caption", &TSampleItem::Caption, &TSampleItem::SetCaption);
  p.Int(u"Width", &TSampleItem::Width, &TSampleItem::SetWidth).Default(50);
}

VCL_IMPLEMENT_CLASS(TSampleWidget, TComponent)
VCL_PUBLISH(TSampleWidget, p) {
  using W = TSampleWidget;
  p.Int(u"Count", &W::Count, &W::SetCount).Default(0);
  p.Int(u"Big", &W::Big, &W::SetBig).Default(0);
  p.Bool(u"Enabled", &W::Enabled, &W::SetEnabled).Default(true);
  p.Enum(u"Shape", &W::Shape, &W::SetShape).Default(shCircle);
  // Options default to the empty set.
  p.SetOf(u"Options", &W::Options, &W::SetOptions).Default({});
  p.Float(u"Ratio", &W::Ratio, &W::SetRatio).Default(1.0);
  p.Str(u"Caption", &W::Caption, &W::SetCaption);
  // Hint is written only when IsHintStored says it has its own text.
  p.Str(u"Hint", &W::Hint, &W::SetHint).Stored(&W::IsHintStored);
  p.Color(u"Color", &W::Color, &W::SetColor).Default(clBtnFace);
  // Font, Items and Lines are object properties with no setter: the reader fills in the existing
  // object.
  p.Object(u"Font", &W::Font);
  p.Object(u"Items", &W::Items);
  p.Object(u"Lines", &W::Lines);
  // A reference is written as the target's name, prefixed with its module for one outside the
  // form.
  p.Reference(u"Buddy", &W::Buddy, &W::SetBuddy);
  p.Event(u"OnClick", &W::OnClick);
}

TSampleWidget::TSampleWidget(TComponent* owner)
    : TComponent(owner),
      font_(std::make_unique<TSampleFont>()),
      items_(std::make_unique<TOwnedCollection>(this, TSampleItem::StaticClassInfo())),
      lines_(std::make_unique<TStringList>()) {}

void TSampleWidget::SetBuddy(TSampleWidget* buddy) {
  // The free notification moves from the old buddy to the new one, so deleting the buddy later
  // reaches Notification and clears buddy_.
  if (buddy_ != nullptr) buddy_->RemoveFreeNotification(this);
  buddy_ = buddy;
  if (buddy_ != nullptr) buddy_->FreeNotification(this);
}

void TSampleWidget::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == buddy_) buddy_ = nullptr;
  // Clearing parent_ when the parent is removed keeps ParentWidget and GetChildren from reaching a
  // deleted widget.
  if (operation == opRemove && component == parent_) parent_ = nullptr;
}

void TSampleWidget::SetParentComponent(TComponent* parent) {
  // A parent that is not a widget (the form itself) leaves parent_ null.
  parent_ = dynamic_cast<TSampleWidget*>(parent);
}

void TSampleWidget::GetChildren(const std::function<void(TComponent*)>& proc,
                                TComponent* root) const {
  // Children are owned by the root, not by this widget, so they are found by scanning the root for
  // widgets whose parent_ is this one.
  for (int i = 0; i < root->ComponentCount(); ++i) {
    auto* widget = dynamic_cast<TSampleWidget*>(root->Components(i));
    if (widget != nullptr && widget->parent_ == this) proc(widget);
  }
}

void TSampleWidget::DefineProperties(TFiler& filer) {
  // "OldCaption" is how older forms stored the caption: read into Caption, never written.
  filer.DefineProperty(
      u"OldCaption", [this](TReader& reader) { SetCaption(reader.ReadString()); }, nullptr, false);
  // The reader takes the rest of the property's stream as the data, and the data is written only
  // while it is non-empty.
  filer.DefineBinaryProperty(
      u"Data", [this](TStream& stream) { data_ = stream.ReadToEnd(); },
      [this](TStream& stream) {
        stream.WriteBuffer(data_.data(), static_cast<int64_t>(data_.size()));
      },
      !data_.empty());
}

void TSampleWidget::Loaded() {
  TComponent::Loaded();
  std::string entry = StringToUtf8(Name());
  // Names the buddy when references were already resolved by the time Loaded runs.
  if (buddy_ != nullptr) entry += " buddy=" + StringToUtf8(buddy_->Name());
  LoadedLog().push_back(entry);
}

VCL_IMPLEMENT_CLASS(TSampleForm, TComponent)
VCL_PUBLISH(TSampleForm, p) {
  // Methods that event properties may name. CountChanged takes an int, so naming it for OnClick
  // fails to read.
  p.Method(u"WidgetClick", &TSampleForm::WidgetClick);
  p.Method(u"CountChanged", &TSampleForm::CountChanged);
}

void TSampleForm::WidgetClick(TObject*) {
  ++clicks_;
}
void TSampleForm::CountChanged(int) {}

void TSampleForm::Loaded() {
  TComponent::Loaded();
  LoadedLog().push_back(StringToUtf8(Name()));
}

VCL_IMPLEMENT_CLASS(TSampleModule, TComponent)
VCL_PUBLISH(TSampleModule, p) {}

}  // namespace vcl::sample
