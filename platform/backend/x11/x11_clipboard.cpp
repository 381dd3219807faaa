/*
 * Serves the CLIPBOARD and PRIMARY selections from one hidden input-only window, which both owns
 * them and receives the replies to our own requests. SetText claims a selection and keeps its text
 * as UTF-8. HandleEvent passes other clients' requests to AnswerRequest and drops a selection's
 * text on SelectionClear. Text reads another owner's text by asking for a conversion onto the
 * window's reply property, then polls the connection until the reply comes or the deadline passes.
 * Texts travel as UTF-8 or Latin-1 up to kMaxBytes, never in incremental transfers.
 */
#include "platform/backend/x11/x11_clipboard.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace vcl {
namespace {

// Latin-1 for STRING requests; characters beyond it become '?'.
std::string ToLatin1(const String& text) {
  std::string result;
  result.reserve(text.size());
  for (char16_t c : text) result += c < 0x100 ? static_cast<char>(c) : '?';
  return result;
}

String FromLatin1(const unsigned char* data, size_t size) {
  String result;
  result.reserve(size);
  // Each byte becomes the UTF-16 unit of the same value, so 0xE9 becomes U+00E9.
  for (size_t i = 0; i < size; ++i) result += static_cast<char16_t>(data[i]);
  return result;
}

}  // namespace

TX11Clipboard::TX11Clipboard(TX11Connection& connection) : connection_(connection) {
  Display* display = connection_.display;
  XSetWindowAttributes attributes{};
  attributes.event_mask = PropertyChangeMask;
  // The window serves as the selection owner and as the requestor of conversions.
  // PropertyChangeMask makes PropertyNotify events on it arrive.
  window_ = XCreateWindow(display, connection_.root, -10, -10, 1, 1, 0, CopyFromParent, InputOnly,
                          CopyFromParent, CWEventMask, &attributes);
  clipboard_.Name = XInternAtom(display, "CLIPBOARD", False);
  primary_.Name = XA_PRIMARY;
  targets_ = XInternAtom(display, "TARGETS", False);
  incr_ = XInternAtom(display, "INCR", False);
  replyProperty_ = XInternAtom(display, "ZKT_CLIPBOARD_REPLY", False);
}

TX11Clipboard::~TX11Clipboard() {
  XDestroyWindow(connection_.display, window_);
}

TX11Clipboard::TSelection* TX11Clipboard::Named(Atom name) {
  // Maps the selection atom of an event back to our record, so events for selections we do not
  // keep are ignored.
  if (name == clipboard_.Name) return &clipboard_;
  if (name == primary_.Name) return &primary_;
  return nullptr;
}

bool TX11Clipboard::SetText(const String& text, TX11Selection which) {
  TSelection& selection = Of(which);
  Display* display = connection_.display;
  if (which == TX11Selection::Primary && text.empty()) {
    // Nothing selected any more: the selection is given up, unless another client has it.
    if (selection.Owned && XGetSelectionOwner(display, selection.Name) == window_)
      XSetSelectionOwner(display, selection.Name, 0, CurrentTime);
    selection.Owned = false;
    selection.Text.clear();
    XFlush(display);
    return true;
  }
  const std::string utf8 = StringToUtf8(text);
  // Too long a text is refused before anything changes, so the earlier text and ownership stay.
  if (utf8.size() > kMaxBytes) return false;
  selection.Text = utf8;
  // The server may keep another owner, so ownership is read back instead of assumed.
  XSetSelectionOwner(display, selection.Name, window_, CurrentTime);
  selection.Owned = XGetSelectionOwner(display, selection.Name) == window_;
  XFlush(display);
  return selection.Owned;
}

String TX11Clipboard::Text(TX11Selection which) {
  TSelection& selection = Of(which);
  Display* display = connection_.display;
  const Window owner = XGetSelectionOwner(display, selection.Name);
  if (selection.Owned && owner != window_) {
    // Another client took it before its notice reached us: its text counts.
    selection.Owned = false;
    selection.Text.clear();
  }
  if (selection.Owned) return Utf8ToString(selection.Text);
  // Nobody owns the selection: there is nothing to read.
  if (owner == 0) return {};
  // Clears any value an earlier request left on the reply property before asking again.
  XDeleteProperty(display, window_, replyProperty_);
  XConvertSelection(display, selection.Name, connection_.utf8String, replyProperty_, window_,
                    CurrentTime);
  XFlush(display);
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadTimeoutMs);
  for (;;) {
    if (connection_.Lost()) return {};
    XEvent event;
    // Only our reply is taken; every other event waits in the queue for the loop.
    if (XCheckTypedWindowEvent(display, window_, SelectionNotify, &event)) {
      const XSelectionEvent& reply = event.xselection;
      // A reply for the other selection, for example a late one from an earlier read, is taken off
      // the queue and dropped.
      if (reply.selection != selection.Name) continue;
      // Property 0 means the owner refused the conversion.
      return reply.property == 0 ? String() : TakeReply(reply.property);
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return {};
    pollfd source{ConnectionNumber(display), POLLIN, 0};
    poll(&source, 1, static_cast<int>(left.count()));
    // A hangup marks the connection lost, and the next pass then returns empty.
    if (source.revents & (POLLHUP | POLLERR | POLLNVAL)) connection_.MarkLost();
  }
}

String TX11Clipboard::TakeReply(Atom property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, bytesAfter = 0;
  unsigned char* data = nullptr;
  // The length is in 32-bit units: kMaxBytes / 4 = 1M units, 4 MB. With delete set to True, the
  // server removes the property only when it was read to its end.
  const int status = XGetWindowProperty(connection_.display, window_, property, 0,
                                        static_cast<long>(kMaxBytes / 4), True, AnyPropertyType,
                                        &type, &format, &count, &bytesAfter, &data);
  if (status != Success || !data) return {};
  String text;
  // An incremental transfer, a larger text or another form is not taken.
  const bool readable = format == 8 && bytesAfter == 0 && type != incr_;
  if (readable && type == connection_.utf8String)
    text = Utf8ToString({reinterpret_cast<const char*>(data), count});
  else if (readable && type == XA_STRING)
    text = FromLatin1(data, count);
  XFree(data);
  // A text cut short is left on the server by the read, so it is deleted here.
  if (bytesAfter > 0) XDeleteProperty(connection_.display, window_, property);
  return text;
}

bool TX11Clipboard::HandleEvent(const XEvent& event) {
  switch (event.type) {
    case SelectionRequest:
      // Requests addressed to another owner window are left to other handlers.
      if (event.xselectionrequest.owner != window_) return false;
      AnswerRequest(event.xselectionrequest);
      return true;
    case SelectionClear:
      if (event.xselectionclear.window != window_) return false;
      if (TSelection* lost = Named(event.xselectionclear.selection)) {
        lost->Owned = false;
        lost->Text.clear();
      }
      return true;
    case SelectionNotify:
    case PropertyNotify:
      // Replies are taken straight from the queue by Text, so here they are only claimed.
      return event.xany.window == window_;
    default:
      return false;
  }
}

void TX11Clipboard::AnswerRequest(const XSelectionRequestEvent& request) {
  Display* display = connection_.display;
  // Old clients name no property: the target names it then.
  const Atom property = request.property ? request.property : request.target;
  XEvent reply{};
  reply.xselection.type = SelectionNotify;
  reply.xselection.display = display;
  reply.xselection.requestor = request.requestor;
  reply.xselection.selection = request.selection;
  reply.xselection.target = request.target;
  reply.xselection.time = request.time;
  // Property 0 tells the requestor its request was refused; it stays so unless a branch below
  // writes data.
  reply.xselection.property = 0;
  // A reply must fit one request; larger texts would need an incremental transfer.
  const size_t maxBytes =
      std::min<size_t>(kMaxBytes, static_cast<size_t>(XMaxRequestSize(display)) * 4 - 256);
  const TSelection* selection = Named(request.selection);
  if (selection && selection->Owned) {
    if (request.target == targets_) {
      const Atom offered[] = {targets_, connection_.utf8String, XA_STRING};
      XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(offered), 3);
      reply.xselection.property = property;
    } else if (request.target == connection_.utf8String || request.target == XA_STRING) {
      const std::string data =
          request.target == XA_STRING ? ToLatin1(Utf8ToString(selection->Text)) : selection->Text;
      if (data.size() <= maxBytes) {
        XChangeProperty(display, request.requestor, property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(data.data()),
                        static_cast<int>(data.size()));
        reply.xselection.property = property;
      }
    }
  }
  // A reply is sent even on refusal, so the requestor does not wait for its own timeout.
  XSendEvent(display, request.requestor, False, NoEventMask, &reply);
  XFlush(display);
}

}  // namespace vcl
