#pragma once
// Live demos of the stack, queue and list components: a value typed in goes into the page's
// container, the list box shows what it holds and a line says what each step did, a refusal
// and an error included. The showcase draws each container's order.

#include "platform/ui/form.h"

namespace zkt {
class TZKTEdit;
class TZKTListBox;
class TZKTListComponent;
class TZKTQueueComponent;
class TZKTStackComponent;
class TZKTValueContainer;
}  // namespace zkt

namespace panoshow {
// The pack's classes the form files of these pages name.
void RegisterValueContainerDemoClasses();
}  // namespace panoshow

// What the three pages share: the typed value, the value type and overflow choices, the list
// of values and the line that says what happened.
class TfrmValueContainerPage : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmValueContainerPage)
  explicit TfrmValueContainerPage(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTEdit* value = nullptr;
  zkt::TZKTListBox* entries = nullptr;
  void valueTypeChange(vcl::TObject* sender, int index);
  void overflowChange(vcl::TObject* sender, int index);
  void clearClick(vcl::TObject* sender);
  // The line that says what the last step did.
  vcl::String Said() const;

 protected:
  void Loaded() override;
  virtual zkt::TZKTValueContainer* Values() const = 0;
  // The values as the list box shows them, first line first.
  virtual vcl::String Line(int index) const;
  void ShowValues();
  void Say(const vcl::String& text);
  // Runs step, saying the message of an error it raises instead.
  template <typename Step>
  void Guarded(Step step);
};

class TfrmTZKTStackComponent : public TfrmValueContainerPage {
  VCL_DECLARE_CLASS(TfrmTZKTStackComponent)
  explicit TfrmTZKTStackComponent(vcl::TComponent* owner) : TfrmValueContainerPage(owner) {}
  zkt::TZKTStackComponent* stack = nullptr;
  void pushClick(vcl::TObject* sender);
  void popClick(vcl::TObject* sender);
  void peekClick(vcl::TObject* sender);

 protected:
  void Loaded() override;
  zkt::TZKTValueContainer* Values() const override;
  vcl::String Line(int index) const override;
};

class TfrmTZKTQueueComponent : public TfrmValueContainerPage {
  VCL_DECLARE_CLASS(TfrmTZKTQueueComponent)
  explicit TfrmTZKTQueueComponent(vcl::TComponent* owner) : TfrmValueContainerPage(owner) {}
  zkt::TZKTQueueComponent* queue = nullptr;
  void enqueueClick(vcl::TObject* sender);
  void dequeueClick(vcl::TObject* sender);
  void peekClick(vcl::TObject* sender);

 protected:
  void Loaded() override;
  zkt::TZKTValueContainer* Values() const override;
};

class TfrmTZKTListComponent : public TfrmValueContainerPage {
  VCL_DECLARE_CLASS(TfrmTZKTListComponent)
  explicit TfrmTZKTListComponent(vcl::TComponent* owner) : TfrmValueContainerPage(owner) {}
  zkt::TZKTListComponent* list = nullptr;
  void addClick(vcl::TObject* sender);
  void findClick(vcl::TObject* sender);
  void sortClick(vcl::TObject* sender);
  void sortedChange(vcl::TObject* sender);
  void duplicatesChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
  zkt::TZKTValueContainer* Values() const override;
};
