/*
 * Declares the sample component classes. TSampleFont, TSampleItem and TSampleWidget publish
 * properties of every kind, TSampleForm supplies methods for events, and TSampleModule is a data
 * module other forms refer into. Member initialisers match the published defaults in the
 * implementation, so a freshly made object writes nothing but its header. TSampleWidget owns its
 * font, items and lines, holds a buddy reference that is cleared when the buddy is freed, and
 * keeps the parent link through which nesting is read and written. Enums carry identifier tables
 * so text forms can name their values.
 */
#pragma once
// Small components with one published property of every kind, shared by the streaming tests
// and the form reader fuzz targets.

#include <memory>
#include <string>
#include <vector>

#include "platform/base/collection.h"
#include "platform/base/color.h"
#include "platform/base/component.h"
#include "platform/base/enum_info.h"
#include "platform/base/set.h"
#include "platform/base/strings.h"

namespace vcl::sample {

enum TShape { shCircle, shSquare, shTriangle };
// Gives the reader and writer the names of the values, as in "Shape = shTriangle".
VCL_ENUM_IDENTS(TShape, shCircle, shSquare, shTriangle)

enum TOption { optBold, optShadow, optOutline };
VCL_ENUM_IDENTS(TOption, optBold, optShadow, optOutline)
using TOptions = Set<TOption>;

// Loaded calls, in order, as "<name>" plus " buddy=<name>" when the buddy is set by then.
std::vector<std::string>& LoadedLog();

class TSampleFont : public TPersistent {
  VCL_DECLARE_CLASS(TSampleFont)

  const String& Name() const { return name_; }
  void SetName(const String& name) { name_ = name; }
  int Size() const { return size_; }
  void SetSize(int size) { size_ = size; }
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }

 private:
  // Same as the published default, so an untouched font writes no Font lines.
  String name_ = u"Tahoma";
  int size_ = 8;
  TColor color_ = clWindowText;
};

class TSampleItem : public TCollectionItem {
  VCL_DECLARE_CLASS(TSampleItem)

  explicit TSampleItem(TCollection* collection) : TCollectionItem(collection) {}
  const String& Caption() const { return caption_; }
  void SetCaption(const String& caption) { caption_ = caption; }
  int Width() const { return width_; }
  void SetWidth(int width) { width_ = width; }

 private:
  String caption_;
  // The published default is also 50.
  int width_ = 50;
};

class TSampleWidget : public TComponent {
  VCL_DECLARE_CLASS(TSampleWidget)

  explicit TSampleWidget(TComponent* owner);

  int Count() const { return count_; }
  void SetCount(int count) { count_ = count; }
  int64_t Big() const { return big_; }
  void SetBig(int64_t big) { big_ = big; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  TShape Shape() const { return shape_; }
  void SetShape(TShape shape) { shape_ = shape; }
  TOptions Options() const { return options_; }
  void SetOptions(TOptions options) { options_ = options; }
  double Ratio() const { return ratio_; }
  void SetRatio(double ratio) { ratio_ = ratio; }
  const String& Caption() const { return caption_; }
  void SetCaption(const String& caption) { caption_ = caption; }
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }
  // The hint follows the caption until it is given a text of its own.
  const String& Hint() const { return hint_.empty() ? caption_ : hint_; }
  void SetHint(const String& hint) { hint_ = hint; }
  // Caption "Same" with hint "Same" gives false, and no Hint line is written.
  bool IsHintStored() const { return !hint_.empty() && hint_ != caption_; }
  TSampleFont* Font() const { return font_.get(); }
  TOwnedCollection* Items() const { return items_.get(); }
  TStringList* Lines() const { return lines_.get(); }
  TSampleWidget* Buddy() const { return buddy_; }
  void SetBuddy(TSampleWidget* buddy);
  const std::vector<uint8_t>& Data() const { return data_; }
  void SetData(std::vector<uint8_t> data) { data_ = std::move(data); }

  // Published as an event and written by the method name bound to it, not as a value.
  TNotifyEvent OnClick;

  void DefineProperties(TFiler& filer) override;
  void Loaded() override;

  // A widget stored inside another is that widget's child, as controls are.
  TSampleWidget* ParentWidget() const { return parent_; }
  // Streaming uses this to decide whether the widget sits inside its parent rather than directly
  // under the root.
  bool HasParent() const override { return parent_ != nullptr; }
  TComponent* GetParentComponent() const override { return parent_; }
  void SetParentComponent(TComponent* parent) override;
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const override;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  int count_ = 0;
  int64_t big_ = 0;
  bool enabled_ = true;
  TShape shape_ = shCircle;
  TOptions options_;
  double ratio_ = 1.0;
  String caption_;
  String hint_;
  TColor color_ = clBtnFace;
  // Owned sub-objects; the pointers are set in the constructor and never replaced.
  std::unique_ptr<TSampleFont> font_;
  std::unique_ptr<TOwnedCollection> items_;
  std::unique_ptr<TStringList> lines_;
  // Not owned; kept valid by the free notification set in SetBuddy.
  TSampleWidget* buddy_ = nullptr;
  // Not owned; set by SetParentComponent during reading and cleared in Notification.
  TSampleWidget* parent_ = nullptr;
  // Streamed only through the Data binary property defined in DefineProperties.
  std::vector<uint8_t> data_;
};

// A form: the methods its widgets' events may name.
class TSampleForm : public TComponent {
  VCL_DECLARE_CLASS(TSampleForm)

  explicit TSampleForm(TComponent* owner) : TComponent(owner) {}
  void WidgetClick(TObject* sender);
  void CountChanged(int count);
  int Clicks() const { return clicks_; }
  void Loaded() override;

 private:
  int clicks_ = 0;
};

// A data module that other forms refer into.
class TSampleModule : public TComponent {
  VCL_DECLARE_CLASS(TSampleModule)

  explicit TSampleModule(TComponent* owner) : TComponent(owner) {}
};

}  // namespace vcl::sample
