#pragma once
// The check box and the radio button with a styled caption (zkt_text_caption.h).

#include "controls/zkt_check_box.h"
#include "controls/zkt_radio_button.h"
#include "controls/zkt_text_caption.h"

namespace zkt {

class TZKTTextCheckBox : public TZKTTextCaptioned<TZKTCheckBox> {
  VCL_DECLARE_CLASS(TZKTTextCheckBox)

  explicit TZKTTextCheckBox(vcl::TComponent* owner) : TZKTTextCaptioned(owner) {}
};

class TZKTTextRadioButton : public TZKTTextCaptioned<TZKTRadioButton> {
  VCL_DECLARE_CLASS(TZKTTextRadioButton)

  explicit TZKTTextRadioButton(vcl::TComponent* owner) : TZKTTextCaptioned(owner) {}
};

}  // namespace zkt
