#pragma once
// Parts the folder, change-icon and insert-object pages share: the host form built into the
// dialog, its side panel, and the sketch that names the dialog's part and the form's.

#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "demos/demo_layout.h"
#include "platform/ui/form.h"

namespace panoshow {

// A host form of the client size with its caption.
vcl::TForm* NewDialogHost(vcl::TComponent* owner, const vcl::String& caption, int width,
                          int height);
// A white panel on the host at `left`, as tall as the host allows, with a bold heading.
zkt::TZKTSimplePanel* DialogSidePanel(vcl::TForm& host, int left, const vcl::String& heading);
// A named line of text in the panel at `top`.
zkt::TZKTSimpleLabel* DialogPanelLine(vcl::TForm& host, zkt::TZKTSimplePanel& panel,
                                      const vcl::String& name, int top);
// The showcase's sketch: what the dialog's controls are, beside what the form adds.
void ShowDialogSketch(TShowcase& showcase, vcl::TForm& page, const vcl::String& heading,
                      const vcl::String& dialogPart, const vcl::String& ownPart);
// Sets the caption of the named label of root.
void TellLine(const vcl::TComponent& root, const vcl::String& label, const vcl::String& line);

}  // namespace panoshow
