#pragma once
// The CLIPBOARD selection: owning it with our text and answering other clients' requests for
// UTF8_STRING, STRING and TARGETS, and reading another owner's text with a bounded wait.

#include <optional>
#include <string>

#include "platform/backend/x11/x11_connection.h"

namespace vcl {

class TX11Clipboard {
 public:
  // Texts longer than this are neither offered nor read (no incremental transfers).
  static constexpr size_t kMaxBytes = 4u << 20;
  static constexpr int kReadTimeoutMs = 1000;

  explicit TX11Clipboard(TX11Connection& connection);
  ~TX11Clipboard();
  TX11Clipboard(const TX11Clipboard&) = delete;
  TX11Clipboard& operator=(const TX11Clipboard&) = delete;

  // Takes the selection with this text; false when the server did not give it to us.
  bool SetText(const String& text);
  // The owner's text: ours without asking, another client's by a request answered within
  // kReadTimeoutMs; empty when nobody owns it or the owner does not answer in time or in a
  // form we read.
  String Text();
  bool Owned() const { return owned_; }
  // Handles the selection events of our window; false for any other event.
  bool HandleEvent(const XEvent& event);

 private:
  void AnswerRequest(const XSelectionRequestEvent& request);
  // Reads and deletes the reply property; empty for a form or size we do not take.
  String TakeReply(Atom property);

  TX11Connection& connection_;
  Window window_ = 0;
  Atom clipboard_ = 0;
  Atom targets_ = 0;
  Atom incr_ = 0;
  Atom replyProperty_ = 0;
  bool owned_ = false;
  std::string text_;  // UTF-8
};

}  // namespace vcl
