/*
 * Declares one form class for each standard-section demo. Most forms hold a pointer to their live
 * control, which is null until Loaded sets it, plus handlers whose parameters follow the event
 * they serve. Click and check box handlers take only the sender, picker handlers also take the
 * chosen index, and the link handler takes the href. TfrmTZKTSpeedButton and TfrmTZKTRadioButton
 * keep no pointer and look up their controls by name on each call.
 */
#pragma once
// Live demos of the standard section: each shows its component with a few pack controls that
// change its main properties, and most show the range of its looks in a showcase above it
// (standard_showcases.h). Their layouts are the form files beside this one.

#include "platform/ui/form.h"

namespace zkt {
class TZKTBackPanel;
class TZKTButton;
class TZKTCheckBox;
class TZKTCheckGroup;
class TZKTDrawEdge;
class TZKTGroupBox;
class TZKTHTMLLabel;
class TZKTLabel;
class TZKTRadioButton;
class TZKTRadioGroup;
class TZKTListBox;
class TZKTSimpleLabel;
class TZKTSimplePanel;
class TZKTSpeedButton;
}  // namespace zkt

// Demo form for the simple label: a showcase of its 3D effects plus pickers for alignment and
// effect.
class TfrmTZKTSimpleLabel : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTSimpleLabel)
  explicit TfrmTZKTSimpleLabel(vcl::TComponent* owner) : vcl::TForm(owner) {}
  // Null until Loaded finds the control, and both handlers dereference it.
  zkt::TZKTSimpleLabel* demo = nullptr;
  void alignmentChange(vcl::TObject* sender, int index);
  void effectChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
};

// Demo form for the label: a showcase of effect and bevel pairs, check boxes for transparency and
// two lines, and pickers for bevel and 3D style.
class TfrmTZKTLabel : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTLabel)
  explicit TfrmTZKTLabel(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTLabel* demo = nullptr;
  void transparentChange(vcl::TObject* sender);
  void multilineChange(vcl::TObject* sender);
  void style3dChange(vcl::TObject* sender, int index);
  void bevelChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
};

// Demo form that drives three speed buttons named button1 to button3 together.
class TfrmTZKTSpeedButton : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTSpeedButton)
  explicit TfrmTZKTSpeedButton(vcl::TComponent* owner) : vcl::TForm(owner) {}
  void buttonClick(vcl::TObject* sender);
  void styleChange(vcl::TObject* sender, int index);
  void groupedChange(vcl::TObject* sender);
  void textbelowChange(vcl::TObject* sender);
  // Returns whatever Find gives for "button" plus the number, looking it up afresh on each call.
  zkt::TZKTSpeedButton* Button(int number) const;

 protected:
  void Loaded() override;
};

// Demo form for the button, which also counts presses of the live button.
class TfrmTZKTButton : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTButton)
  explicit TfrmTZKTButton(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTButton* demo = nullptr;
  // Incremented by demoClick. It starts at zero with the form and is never reset.
  int Presses = 0;
  void demoClick(vcl::TObject* sender);
  void enabledChange(vcl::TObject* sender);
  void styleChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
};

// Demo form for the simple panel, with pickers for border style and colour.
class TfrmTZKTSimplePanel : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTSimplePanel)
  explicit TfrmTZKTSimplePanel(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTSimplePanel* demo = nullptr;
  void borderChange(vcl::TObject* sender, int index);
  void colourChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
};

// Demo form for the check box. It echoes the box's state in a label and toggles grey and flat.
class TfrmTZKTCheckBox : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTCheckBox)
  explicit TfrmTZKTCheckBox(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTCheckBox* demo = nullptr;
  void demoChange(vcl::TObject* sender);
  void grayedChange(vcl::TObject* sender);
  void flatChange(vcl::TObject* sender);

 protected:
  void Loaded() override;
};

class TfrmTZKTRadioGroup : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTRadioGroup)
  explicit TfrmTZKTRadioGroup(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTRadioGroup* demo = nullptr;
  // The index argument is not used. The handler reads the group's ItemIndex instead.
  void demoChange(vcl::TObject* sender, int index);
  void columnsChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
};

class TfrmTZKTDrawEdge : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTDrawEdge)
  explicit TfrmTZKTDrawEdge(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTDrawEdge* demo = nullptr;
  void kindChange(vcl::TObject* sender, int index);
  void edgeChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
};

class TfrmTZKTCheckGroup : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTCheckGroup)
  explicit TfrmTZKTCheckGroup(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTCheckGroup* demo = nullptr;
  // The index argument is not used here either. The handler shows the group's whole Value.
  void demoChange(vcl::TObject* sender, int index);
  void columnsChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
};

// Demo form for the group box, whose alignment picker maps straight onto the caption-alignment
// enum.
class TfrmTZKTGroupBox : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTGroupBox)
  explicit TfrmTZKTGroupBox(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTGroupBox* demo = nullptr;
  void alignChange(vcl::TObject* sender, int index);
  void transparentChange(vcl::TObject* sender);

 protected:
  void Loaded() override;
};

// Demo form for the HTML label, with the most handlers: wrap, autosize, enabled, alignment, layout
// and link clicks.
class TfrmTZKTHTMLLabel : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTHTMLLabel)
  explicit TfrmTZKTHTMLLabel(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTHTMLLabel* demo = nullptr;
  void wrapChange(vcl::TObject* sender);
  void autosizeChange(vcl::TObject* sender);
  void enabledChange(vcl::TObject* sender);
  void alignChange(vcl::TObject* sender, int index);
  void layoutChange(vcl::TObject* sender, int index);
  // Receives the target of the clicked link and shows it in the status label.
  void demoLinkClick(vcl::TObject* sender, const vcl::String& href);

 protected:
  void Loaded() override;

 private:
  vcl::TRect designed_;  // where the label goes back to when it stops sizing itself
};

// Demo form for three radio buttons named choice1 to choice3.
class TfrmTZKTRadioButton : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTRadioButton)
  explicit TfrmTZKTRadioButton(vcl::TComponent* owner) : vcl::TForm(owner) {}
  void choiceClick(vcl::TObject* sender);
  void flatChange(vcl::TObject* sender);

 protected:
  void Loaded() override;
};

// Demo form for the list box. It is the only one here whose Loaded builds no showcase.
class TfrmTZKTListBox : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTListBox)
  explicit TfrmTZKTListBox(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTListBox* demo = nullptr;
  void headerChange(vcl::TObject* sender);
  void gridChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
};

// Demo form for the back panel, whose live panel uses its own copy of the showcase tile list.
class TfrmTZKTBackPanel : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmTZKTBackPanel)
  explicit TfrmTZKTBackPanel(vcl::TComponent* owner) : vcl::TForm(owner) {}
  zkt::TZKTBackPanel* demo = nullptr;
  void pictureChange(vcl::TObject* sender, int index);

 protected:
  void Loaded() override;
};
