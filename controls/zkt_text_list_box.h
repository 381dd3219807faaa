#pragma once
// The list box whose lines are styled text: each line is laid out as a text object (styled by
// Container) and is as tall as its text, so lines of larger styles or pictures stand taller.
// Lines break only where their text breaks them; a chosen line keeps its styles' colours on a
// pale tint of the highlight.

#include <unordered_map>

#include "controls/zkt_ext_list_box.h"
#include "controls/zkt_text_object.h"

namespace zkt {

class TZKTTextListBox : public TZKTExtListBox {
  VCL_DECLARE_CLASS(TZKTTextListBox)

  explicit TZKTTextListBox(vcl::TComponent* owner);

  TZKTTextContainer* Container() const { return text_.Container(); }
  void SetContainer(TZKTTextContainer* value) { text_.SetContainer(value); }

  // The height line index takes: its text's height plus a pixel above and below.
  int LineHeight(int index);

  void Dispatch(vcl::TMessage& message) override;

 protected:
  void MeasureItem(int index, int& height) override;
  void DrawItem(int index, const vcl::TRect& rect, vcl::TOwnerDrawState state) override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  // Lays out the text of line index in the box's font.
  vcl::TSize LayOutLine(int index);
  // The container or the font changed: every line is measured again.
  void LookChanged();

  TZKTTextObject text_;
  // Lines lay out one after another in text_; its own changes are no change of look then.
  bool laying_out_ = false;
  // Heights by line text.
  std::unordered_map<vcl::String, int> heights_;
};

}  // namespace zkt
