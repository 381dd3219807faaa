/*
 * Puts an icon in the desktop's system tray over its own side connection. It offers a small window
 * carrying _XEMBED_INFO to the owner of _NET_SYSTEM_TRAY_S<screen> with a dock request. TState
 * holds the connection and all state, and its Handle sees each event on the main thread: it docks
 * again when a new manager announces itself, recreates or unmaps the icon when the tray goes, and
 * repaints on resize and exposure. Paint reads back the tray's background through the
 * ParentRelative window and blends the ARGB picture over it pixel by pixel.
 */
#include "platform/backend/x11/x11_tray_dock.h"

#include <algorithm>

#include "platform/backend/x11/x11_side_connection.h"

namespace vcl {
namespace {

// Opcode of the dock request inside a _NET_SYSTEM_TRAY_OPCODE message.
constexpr long kRequestDock = 0;
// XEmbed flag in _XEMBED_INFO asking the embedder to map the icon.
constexpr long kXEmbedMapped = 1;
// Size of a fresh icon window until the tray configures it.
constexpr int kFirstSize = 24;
// Painted where the tray's background cannot be read.
constexpr uint32_t kPlainBackground = 0xFFD4D0C8u;

// A request on a window that vanished meanwhile (the manager, or the icon's own parent).
bool requestFailed = false;

int NoteFailedRequest(Display*, XErrorEvent*) {
  requestFailed = true;
  return 0;
}

// Runs `requests` and syncs; false when one of them failed.
template <typename Requests>
bool Trapped(Display* display, Requests requests) {
  // Syncs before swapping handlers, so errors from earlier requests are not counted against these.
  XSync(display, False);
  requestFailed = false;
  const XErrorHandler previous = XSetErrorHandler(NoteFailedRequest);
  requests();
  XSync(display, False);
  XSetErrorHandler(previous);
  return !requestFailed;
}

int ShiftOf(unsigned long mask) {
  int shift = 0;
  // Counts the mask's trailing zero bits: 0xF800 gives 11, and a zero mask gives 0.
  while (mask != 0 && (mask & 1) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// One channel of `pixel` under `mask`, as 0 to 255.
uint32_t Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  const unsigned long top = mask >> ShiftOf(mask);
  // Scales the field to 0–255: under 0xF800 (top 31) a field of 16 gives 16*255/31 = 131, and a
  // full field gives 255.
  return static_cast<uint32_t>(((pixel & mask) >> ShiftOf(mask)) * 255 / top);
}

unsigned long ToMask(uint32_t value, unsigned long mask) {
  const unsigned long top = mask >> ShiftOf(mask);
  // The reverse, rounded: 128 under 0xF800 gives (128*31+127)/255 = 16, shifted to 0x8000, and 255
  // gives the full mask.
  return ((value * top + 127) / 255 << ShiftOf(mask)) & mask;
}

uint32_t Blend(uint32_t over, uint32_t under) {
  // Lays over on under with over's straight alpha and returns an opaque pixel: 0x80FF0000 over
  // white keeps red 255, and green and blue become (255*127+127)/255 = 127, giving 0xFFFF7F7F.
  const uint32_t alpha = over >> 24;
  uint32_t out = 0xFF000000u;
  for (const int shift : {0, 8, 16}) {
    const uint32_t top = (over >> shift) & 0xFF;
    const uint32_t bottom = (under >> shift) & 0xFF;
    out |= ((top * alpha + bottom * (255 - alpha) + 127) / 255) << shift;
  }
  return out;
}

}  // namespace

// Kept on the heap behind the dock, because the side connection's handler captures its address.
struct TX11TrayDock::TState {
  TX11SideConnection connection;
  TX11TrayHandlers handlers;
  Atom selection = 0;
  Atom manager = 0;
  Atom opcode = 0;
  Atom xembedInfo = 0;
  Window icon = 0;
  // The current manager window, 0 while not docked; ManagerPresent reads it.
  Window owner = 0;
  // Icon size as the tray last configured it.
  int width = kFirstSize;
  int height = kFirstSize;
  // Both 0, with picture empty, while no usable picture is set.
  int pictureWidth = 0;
  int pictureHeight = 0;
  std::vector<uint32_t> picture;
  std::string title;

  TState(const char* displayName, TX11TrayHandlers onEvents)
      : connection(displayName, [this](XEvent& event) { Handle(event); }),
        handlers(std::move(onEvents)) {
    Display* display = connection.display();
    const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(display));
    selection = XInternAtom(display, name.c_str(), False);
    manager = XInternAtom(display, "MANAGER", False);
    opcode = XInternAtom(display, "_NET_SYSTEM_TRAY_OPCODE", False);
    xembedInfo = XInternAtom(display, "_XEMBED_INFO", False);

    // The icon exists before FindManager, so the dock request can name it.
    CreateIcon();
    // The manager announces itself to the root window's structure listeners.
    XSelectInput(display, connection.root(), StructureNotifyMask);
    FindManager();
  }

  ~TState() {
    Display* display = connection.display();
    // Trapped because the icon may already be gone, taken down with a tray.
    Trapped(display, [&] { XDestroyWindow(display, icon); });
  }

  void CreateIcon() {
    Display* display = connection.display();
    XSetWindowAttributes attributes{};
    // ParentRelative lets XClearWindow show the tray's own background, which Paint then reads
    // back.
    attributes.background_pixmap = ParentRelative;
    attributes.event_mask = ExposureMask | ButtonPressMask | StructureNotifyMask;
    icon =
        XCreateWindow(display, connection.root(), 0, 0, kFirstSize, kFirstSize, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWBackPixmap | CWEventMask, &attributes);
    width = height = kFirstSize;
    // Version 0 with the mapped flag; the window is created unmapped and left for the embedder to
    // map.
    const long info[2] = {0, kXEmbedMapped};
    XChangeProperty(display, icon, xembedInfo, xembedInfo, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(info), 2);
    // A recreated icon gets the title SetTitle stored.
    if (!title.empty())
      XChangeProperty(display, icon, XInternAtom(display, "_NET_WM_NAME", False),
                      XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(title.data()),
                      static_cast<int>(title.size()));
    XFlush(display);
  }

  // Docks in the manager there is, if any; true when one took the request.
  bool FindManager() {
    Display* display = connection.display();
    XGrabServer(display);
    owner = XGetSelectionOwner(display, selection);
    // Told when it goes; a manager that went between the two requests counts as none.
    if (owner != 0 && !Trapped(display, [&] { XSelectInput(display, owner, StructureNotifyMask); }))
      owner = 0;
    XUngrabServer(display);
    XFlush(display);
    if (owner == 0) return false;
    XClientMessageEvent request{};
    request.type = ClientMessage;
    request.window = owner;
    request.message_type = opcode;
    request.format = 32;
    request.data.l[0] = CurrentTime;
    request.data.l[1] = kRequestDock;
    request.data.l[2] = static_cast<long>(icon);
    // If the manager vanished before the request arrived, the icon stays undocked and waits for
    // the next MANAGER announcement.
    if (!Trapped(display, [&] {
          XSendEvent(display, owner, False, NoEventMask, reinterpret_cast<XEvent*>(&request));
        }))
      owner = 0;
    return owner != 0;
  }

  void Handle(const XEvent& event) {
    switch (event.type) {
      case ClientMessage:
        // A MANAGER message on the root, with data.l[1] naming our selection, announces a new
        // tray; the handlers hear of it only when docking there succeeds.
        if (event.xclient.window == connection.root() && event.xclient.message_type == manager &&
            static_cast<Atom>(event.xclient.data.l[1]) == selection && FindManager())
          Tell(true);
        break;
      case DestroyNotify:
        // A tray that goes without giving its icons back takes our window with it.
        if (event.xdestroywindow.window == icon) CreateIcon();
        // The icon check runs first, so when the tray took the icon down, the new icon, already on
        // the root, is the one unmapped here.
        if (owner != 0 && event.xdestroywindow.window == owner) {
          owner = 0;
          // Trays give their icons back to the root; ours waits unmapped for the next one.
          XUnmapWindow(connection.display(), icon);
          XReparentWindow(connection.display(), icon, connection.root(), 0, 0);
          Tell(false);
        }
        break;
      case ConfigureNotify:
        // Only a real size change repaints; a move alone does not.
        if (event.xconfigure.window == icon &&
            (event.xconfigure.width != width || event.xconfigure.height != height)) {
          width = event.xconfigure.width;
          height = event.xconfigure.height;
          Paint();
        }
        break;
      case Expose:
        // Count 0 marks the last Expose of a series, so one repaint covers them all.
        if (event.xexpose.count == 0) Paint();
        break;
      case ButtonPress:
        // The handler may free the dock.
        if (const auto pressed = handlers.Pressed)
          pressed(event.xbutton.button, {event.xbutton.x_root, event.xbutton.y_root},
                  event.xbutton.time);
        break;
      default:
        break;
    }
  }

  void Tell(bool present) const {
    if (const auto changed = handlers.ManagerChanged) changed(present);
  }

  // The picture's pixel under the window's (x, y): scaled to fit, centred, transparent around.
  uint32_t PictureAt(int x, int y) const {
    // For a 32×16 picture in a 24×24 window, the scale is 0.75 and the picture shows as 24×12 from
    // y 6. Window point (10, 6) maps to picture (13, 0), and rows 0–5 and 18–23 return 0, a fully
    // transparent pixel.
    if (picture.empty()) return 0;
    const double scale = std::min(static_cast<double>(width) / pictureWidth,
                                  static_cast<double>(height) / pictureHeight);
    const int shownWidth = std::max(1, static_cast<int>(pictureWidth * scale));
    const int shownHeight = std::max(1, static_cast<int>(pictureHeight * scale));
    const int px = (x - (width - shownWidth) / 2) * pictureWidth / shownWidth;
    const int py = (y - (height - shownHeight) / 2) * pictureHeight / shownHeight;
    if (x < (width - shownWidth) / 2 || y < (height - shownHeight) / 2 || px >= pictureWidth ||
        py >= pictureHeight)
      return 0;
    return picture[static_cast<size_t>(py) * pictureWidth + px];
  }

  // Lays the picture over what the tray shows behind the window.
  void Paint() {
    Display* display = connection.display();
    XWindowAttributes attributes;
    // Nothing is painted until the tray has mapped the icon.
    if (!XGetWindowAttributes(display, icon, &attributes) || attributes.map_state != IsViewable)
      return;
    XImage* image = nullptr;
    // XGetImage fails with an error when the window's contents cannot be read; the trap keeps that
    // error from the previous handler and leaves image null.
    Trapped(display, [&] {
      XClearWindow(display, icon);
      image = XGetImage(display, icon, 0, 0, width, height, AllPlanes, ZPixmap);
    });
    const bool readBack = image != nullptr;
    // A blank image of the window's visual is then used over kPlainBackground; XDestroyImage later
    // frees its calloc'd data just as it frees XGetImage's.
    if (!readBack)
      image = XCreateImage(display, attributes.visual, attributes.depth, ZPixmap, 0, nullptr, width,
                           height, 32, 0);
    if (image == nullptr) return;
    if (!readBack) image->data = static_cast<char*>(calloc(image->bytes_per_line, height));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        uint32_t under = kPlainBackground;
        if (readBack) {
          const unsigned long pixel = XGetPixel(image, x, y);
          // Each pixel read back becomes an opaque 0xAARRGGBB value through the image's own masks,
          // whatever the visual's layout.
          under = 0xFF000000u | Channel(pixel, image->red_mask) << 16 |
                  Channel(pixel, image->green_mask) << 8 | Channel(pixel, image->blue_mask);
        }
        const uint32_t shown = Blend(PictureAt(x, y), under);
        XPutPixel(image, x, y,
                  ToMask(shown >> 16 & 0xFF, image->red_mask) |
                      ToMask(shown >> 8 & 0xFF, image->green_mask) |
                      ToMask(shown & 0xFF, image->blue_mask));
      }
    // A GC is made on the icon for each paint, so its depth matches the window's.
    GC gc = XCreateGC(display, icon, 0, nullptr);
    XPutImage(display, icon, gc, image, 0, 0, 0, 0, width, height);
    XFreeGC(display, gc);
    XDestroyImage(image);
    XFlush(display);
  }
};

TX11TrayDock::TX11TrayDock(const char* displayName, TX11TrayHandlers handlers)
    : state_(std::make_unique<TState>(displayName, std::move(handlers))) {}

TX11TrayDock::~TX11TrayDock() = default;

bool TX11TrayDock::ManagerPresent() const {
  return state_->owner != 0;
}

void TX11TrayDock::SetPicture(int width, int height, std::vector<uint32_t> argb) {
  // Only a buffer of exactly width×height pixels is kept; anything else clears the picture, so
  // 16×16 with 200 pixels leaves just the background.
  const bool whole = width > 0 && height > 0 && argb.size() == static_cast<size_t>(width) * height;
  state_->pictureWidth = whole ? width : 0;
  state_->pictureHeight = whole ? height : 0;
  state_->picture = whole ? std::move(argb) : std::vector<uint32_t>{};
  // Repaints at once; Paint does nothing while the icon is not viewable.
  state_->Paint();
}

void TX11TrayDock::SetTitle(const std::string& utf8) {
  // Stored, so an icon recreated after a tray went keeps the same name.
  state_->title = utf8;
  Display* display = state_->connection.display();
  XChangeProperty(display, state_->icon, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(utf8.data()),
                  static_cast<int>(utf8.size()));
  XFlush(display);
}

unsigned long TX11TrayDock::IconWindow() const {
  return state_->icon;
}

TRect TX11TrayDock::ScreenBounds() const {
  Display* display = state_->connection.display();
  int x = 0;
  int y = 0;
  Window child = 0;
  // The size is the one the tray last configured, or 24×24 before any; only the origin is asked of
  // the server.
  XTranslateCoordinates(display, state_->icon, state_->connection.root(), 0, 0, &x, &y, &child);
  return {x, y, x + state_->width, y + state_->height};
}

}  // namespace vcl
