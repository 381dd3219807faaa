/*
 * Receives XDND file drops for one top-level window over its own side connection. The constructor
 * marks the top-level and a hidden proxy window as XdndAware and points XdndProxy at the proxy, so
 * drag sources address their messages there. Handle follows a drag from XdndEnter through
 * positions to leave or drop. It requests the text/uri-list selection once, turns the answer into
 * paths, and asks the handlers' Enter, Over and Drop whether and where to take it. The destructor
 * withdraws the top-level's properties and the proxy.
 */
#include "platform/backend/x11/x11_file_drop.h"

#include <algorithm>
#include <optional>

#include "platform/backend/x11/x11_side_connection.h"
#include "platform/os/uri_list.h"

namespace vcl {
namespace {

constexpr long kXdndVersion = 5;
// The most of a uri list read, in 32-bit units: 4 MB.
constexpr long kMaxListLength = 1L << 20;

}  // namespace

struct TX11FileDrop::TState {
  TX11SideConnection connection;
  TX11DropHandlers handlers;
  Window topLevel;
  Window proxy = 0;
  Atom aware, proxyAtom, enter, position, status, leave, drop, finished, selection, uriList,
      typeList, actionCopy, property;

  // The drag under way.
  Window source = 0;
  // offersUris is set at Enter; requested means the list was asked for; paths stays empty until
  // the answer arrives; taken means Enter accepted the paths; dropAsked means a drop came before
  // the list did.
  bool offersUris = false;
  bool requested = false;
  std::optional<std::vector<std::string>> paths;
  bool taken = false;
  bool dropAsked = false;
  TPoint point;

  TState(const char* displayName, Window window, TX11DropHandlers dropHandlers)
      : connection(displayName, [this](XEvent& event) { Handle(event); }),
        handlers(std::move(dropHandlers)),
        topLevel(window) {
    Display* display = connection.display();
    const auto atom = [display](const char* name) { return XInternAtom(display, name, False); };
    aware = atom("XdndAware");
    proxyAtom = atom("XdndProxy");
    enter = atom("XdndEnter");
    position = atom("XdndPosition");
    status = atom("XdndStatus");
    leave = atom("XdndLeave");
    drop = atom("XdndDrop");
    finished = atom("XdndFinished");
    selection = atom("XdndSelection");
    uriList = atom("text/uri-list");
    typeList = atom("XdndTypeList");
    actionCopy = atom("XdndActionCopy");
    property = atom("ZKT_DROPPED_URIS");

    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    proxy = XCreateWindow(display, connection.root(), -10, -10, 1, 1, 0, 0, InputOnly,
                          CopyFromParent, CWOverrideRedirect, &attributes);
    // Format-32 properties take an array of long in Xlib.
    const long version = kXdndVersion;
    for (const Window window : {topLevel, proxy}) {
      XChangeProperty(display, window, aware, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&version), 1);
      XChangeProperty(display, window, proxyAtom, XA_WINDOW, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&proxy), 1);
    }
    XSync(display, False);
  }

  ~TState() {
    Display* display = connection.display();
    XDeleteProperty(display, topLevel, aware);
    XDeleteProperty(display, topLevel, proxyAtom);
    XDestroyWindow(display, proxy);
    XSync(display, False);
  }

  void Handle(const XEvent& event) {
    if (event.type == SelectionNotify && event.xselection.requestor == proxy) {
      ListArrived(event.xselection.property);
      return;
    }
    if (event.type != ClientMessage) return;
    const XClientMessageEvent& message = event.xclient;
    // Every XDND message carries the source window in l[0].
    const Window from = static_cast<Window>(message.data.l[0]);
    if (message.message_type == enter) {
      // An Enter starts a new drag even while another is under way.
      Reset();
      source = from;
      offersUris = Offers(message);
    } else if (from != source || source == 0) {
      return;
    } else if (message.message_type == position) {
      const unsigned long packed = static_cast<unsigned long>(message.data.l[2]);
      // The position is packed as x in the high 16 bits and y in the low ones: 0x00640032 gives
      // (100, 50).
      point = {static_cast<int>((packed >> 16) & 0xFFFF), static_cast<int>(packed & 0xFFFF)};
      // While the list is still awaited, no status goes out here; ListArrived sends it once the
      // list comes.
      if (!Request(static_cast<Time>(message.data.l[3]))) SendStatus();
    } else if (message.message_type == leave) {
      Reset();
    } else if (message.message_type == drop) {
      dropAsked = true;
      // The drop's time is in l[2]. If the list is already here or will never come, the drop
      // finishes at once; otherwise ListArrived finishes it.
      if (!Request(static_cast<Time>(message.data.l[2]))) Finish();
    }
  }

  bool Offers(const XClientMessageEvent& message) {
    // Bit 0 of l[1] set means more than three types, so the full list is read from the source's
    // XdndTypeList; otherwise l[2] to l[4] hold them.
    if ((message.data.l[1] & 1) == 0)
      return std::find(message.data.l + 2, message.data.l + 5, static_cast<long>(uriList)) !=
             message.data.l + 5;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(connection.display(), source, typeList, 0, 1024, False, XA_ATOM, &type,
                           &format, &count, &after, &data) == Success &&
        data != nullptr && format == 32) {
      const Atom* atoms = reinterpret_cast<const Atom*>(data);
      found = std::find(atoms, atoms + count, uriList) != atoms + count;
    }
    if (data != nullptr) XFree(data);
    return found;
  }

  // Asks for the dragged list the first time; true while its answer is awaited.
  bool Request(Time time) {
    // Without URIs, or with the list already in hand, there is nothing to wait for.
    if (!offersUris || paths) return false;
    if (!requested) {
      requested = true;
      XConvertSelection(connection.display(), selection, uriList, property, proxy, time);
      XFlush(connection.display());
    }
    return true;
  }

  void ListArrived(Atom answer) {
    // Answers that were not asked for, or that come after the list, are ignored.
    if (!requested || paths) return;
    std::string text;
    // None means the source refused the conversion; the empty text then gives an empty list.
    if (answer != None) {
      Atom type = 0;
      int format = 0;
      unsigned long count = 0, after = 0;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(connection.display(), proxy, property, 0, kMaxListLength, True,
                             AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
          data != nullptr && format == 8 && after == 0)
        text.assign(reinterpret_cast<const char*>(data), count);
      if (data != nullptr) XFree(data);
    }
    // Setting paths, even to an empty list, keeps Request from asking again during this drag.
    paths = LocalPathsOfUriList(text);
    taken = !paths->empty() && handlers.Enter && handlers.Enter(*paths);
    if (dropAsked)
      Finish();
    else
      SendStatus();
  }

  // Over is asked again for each status, with the latest point.
  bool Accepting() const { return taken && handlers.Over && handlers.Over(point); }

  void Send(Atom type, long second, long action) {
    XClientMessageEvent reply{};
    reply.type = ClientMessage;
    reply.display = connection.display();
    reply.window = source;
    reply.message_type = type;
    reply.format = 32;
    // The answer names the top-level, not the proxy, as the target.
    reply.data.l[0] = static_cast<long>(topLevel);
    reply.data.l[1] = second;
    // The action goes in l[4] of XdndStatus and in l[2] of XdndFinished; l[2] and l[3] of a status
    // stay 0, the empty rectangle.
    reply.data.l[type == status ? 4 : 2] = action;
    XSendEvent(connection.display(), source, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    XFlush(connection.display());
  }

  // Each position is answered; an empty rectangle asks for the next move too.
  void SendStatus() {
    const bool accepting = Accepting();
    Send(status, accepting ? 1 : 0, accepting ? static_cast<long>(actionCopy) : 0);
  }

  void Finish() {
    const bool accepting = paths && Accepting();
    // The paths and point are copied because Reset clears them before the Drop handler runs.
    const std::vector<std::string> dropped = paths.value_or(std::vector<std::string>{});
    const TPoint at = point;
    Send(finished, accepting ? 1 : 0, accepting ? static_cast<long>(actionCopy) : 0);
    Reset();
    // The handler runs only after XdndFinished went out and the state was cleared.
    if (accepting && handlers.Drop) handlers.Drop(dropped, at);
  }

  void Reset() {
    source = 0;
    offersUris = requested = taken = dropAsked = false;
    paths.reset();
  }
};

TX11FileDrop::TX11FileDrop(const char* displayName, unsigned long topLevel,
                           TX11DropHandlers handlers)
    : state_(std::make_unique<TState>(displayName, topLevel, std::move(handlers))) {}

TX11FileDrop::~TX11FileDrop() = default;

}  // namespace vcl
