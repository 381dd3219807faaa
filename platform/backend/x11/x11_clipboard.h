#pragma once
// The CLIPBOARD and PRIMARY selections: owning them with our text and answering other clients'
// requests for UTF8_STRING, STRING and TARGETS, and reading another owner's text with a bounded
// wait. CLIPBOARD holds what was copied; PRIMARY what was last selected, which a middle click
// pastes.

#include <optional>
#include <string>

#include "platform/backend/x11/x11_connection.h"

namespace vcl {

enum class TX11Selection { Clipboard, Primary };

class TX11Clipboard {
 public:
  // Texts longer than this are neither offered nor read (no incremental transfers).
  static constexpr size_t kMaxBytes = 4u << 20;
  static constexpr int kReadTimeoutMs = 1000;

  explicit TX11Clipboard(TX11Connection& connection);
  ~TX11Clipboard();
  TX11Clipboard(const TX11Clipboard&) = delete;
  TX11Clipboard& operator=(const TX11Clipboard&) = delete;

  // Takes the selection with this text; false when the server did not give it to us. An empty
  // text gives PRIMARY up instead (true).
  bool SetText(const String& text, TX11Selection which = TX11Selection::Clipboard);
  // The owner's text: ours without asking, another client's by a request answered within
  // kReadTimeoutMs; empty when nobody owns it or the owner does not answer in time or in a
  // form we read.
  String Text(TX11Selection which = TX11Selection::Clipboard);
  bool Owned(TX11Selection which = TX11Selection::Clipboard) const { return Of(which).Owned; }
  // Handles the selection events of our window; false for any other event.
  bool HandleEvent(const XEvent& event);

 private:
  struct TSelection {
    Atom Name = 0;
    bool Owned = false;
    std::string Text;  // UTF-8
  };

  TSelection& Of(TX11Selection which) {
    return which == TX11Selection::Primary ? primary_ : clipboard_;
  }
  const TSelection& Of(TX11Selection which) const {
    return which == TX11Selection::Primary ? primary_ : clipboard_;
  }
  // The selection of that name; nullptr for another.
  TSelection* Named(Atom name);
  void AnswerRequest(const XSelectionRequestEvent& request);
  // Reads and deletes the reply property; empty for a form or size we do not take.
  String TakeReply(Atom property);

  TX11Connection& connection_;
  Window window_ = 0;
  TSelection clipboard_;
  TSelection primary_;
  Atom targets_ = 0;
  Atom incr_ = 0;
  Atom replyProperty_ = 0;
};

}  // namespace vcl
