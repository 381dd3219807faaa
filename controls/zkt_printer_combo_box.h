#pragma once
// TZKTPrinterComboBox: a list combo of the print system's queues, each line the queue's
// description, the default queue's in bold; PrinterName is the chosen queue's name. The
// queues are read again each time the user drops the list. Without a print system or queues
// the list holds one grey "(no printers)" line that cannot be chosen.

#include <functional>
#include <vector>

#include "controls/zkt_custom_combo_box.h"
#include "platform/ui/cups_job.h"

namespace zkt {

// Where the queues come from: the print system unless a test installs another.
using TZKTPrinterQueueSource = std::function<std::vector<vcl::TPrinterQueue>()>;
// Installs source (empty: the print system's) and answers the one installed before.
TZKTPrinterQueueSource SetPrinterQueueSource(TZKTPrinterQueueSource source);

class TZKTPrinterComboBox : public TZKTCustomComboBox {
  VCL_DECLARE_CLASS(TZKTPrinterComboBox)

  explicit TZKTPrinterComboBox(vcl::TComponent* owner);
  ~TZKTPrinterComboBox() override;

  // The chosen queue's name; empty when none is chosen.
  vcl::String PrinterName() const;
  // Chooses the queue of that name; an empty or unknown name chooses the default queue (none
  // when there is no default).
  void SetPrinterName(const vcl::String& value);
  // The queues in the order of the lines; empty with the "(no printers)" line.
  const std::vector<vcl::TPrinterQueue>& Queues() const { return queues_; }
  // The line of the default queue; -1 when there is none.
  int DefaultIndex() const;
  // Reads the queues again. The chosen queue stays; when it is gone, the default is chosen.
  void Refresh();
  // This combo's own source of queues in place of the installed one (empty: the installed
  // one); read at once.
  void SetSource(TZKTPrinterQueueSource source);

  void Dispatch(vcl::TMessage& message) override;

 protected:
  void Loaded() override;
  void KeyPress(char16_t& key) override;
  void DrawListItem(vcl::TCanvas& canvas, int index, const vcl::TRect& rect,
                    vcl::TOwnerDrawState state) override;
  bool ListLineClicked(int index) override;
  bool DropContentKey(uint16_t key, vcl::TShiftState shift) override;
  bool DropContentChar(char16_t key) override;
  bool AcceptDropContent() override;
  void DrawShownLine(vcl::TCanvas& canvas, const vcl::TRect& rect) override;

 private:
  int QueueIndexOf(const std::string& name) const;
  // Sets the canvas's font for line index: the combo's, bold for the default queue.
  void LineFont(vcl::TCanvas& canvas, int index) const;

  TZKTPrinterQueueSource source_;
  std::vector<vcl::TPrinterQueue> queues_;
  vcl::String stored_name_;
};

}  // namespace zkt
