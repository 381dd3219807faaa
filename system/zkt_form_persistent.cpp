/*
 * Saves and restores an owner form's placement, and optionally its colour and font, in the ini
 * control chosen by IniUse, and applies track and maximise limits through the form's messages.
 * Loaded chains handlers on the form's OnShow, OnClose and OnDestroy. Showing allows writing,
 * hooks the window, reads the stored state (only once with foRestoreOnce) and clamps the size;
 * closing or destruction writes it, as foWriteOnClose chooses. The stored text has seven fields,
 * of which the last four are the normal bounds, kept in normal_bounds_ from move and size messages
 * so a maximised or minimised form saves where it returns to. Limits may be negative, meaning a
 * share of the desktop, and Effective resolves them.
 */
#include "system/zkt_form_persistent.h"

#include <algorithm>
#include <cmath>

#include "core/zkt_helpers.h"
#include "core/zkt_ini_store_access.h"
#include "platform/base/color_names.h"
#include "platform/base/published.h"
#include "platform/graphics/font.h"
#include "platform/ui/form.h"
#include "platform/ui/frame/frame_tracking.h"
#include "platform/ui/screen.h"
#include "platform/ui/window_system.h"
#include "system/zkt_custom_ini_component.h"
#include "system/zkt_ini_values.h"

namespace zkt {

using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTFormPersistent, TZKTWndProcComponent)

VCL_PUBLISH(TZKTFormPersistent, p) {
  using T = TZKTFormPersistent;
  p.Reference(u"IniLink", &T::IniLink, &T::SetIniLink);
  p.Enum(u"IniUse", &T::IniUse, &T::SetIniUse).Default(ioNone);
  p.SetOf(u"IniSaveOptions", &T::IniSaveOptions, &T::SetIniSaveOptions)
      .Default(TZKTFormIniSaveOptions{soPos, soSize, soState});
  p.Str(u"Section", &T::Section, &T::SetSection).Default(String(kCommonSection));
  p.Str(u"IniKey", &T::IniKey, &T::SetIniKey).Default(String(u"Form"));
  p.Int(u"DesignPPI", &T::DesignPPI, &T::SetDesignPPI).Default(96);
  p.SetOf(u"Options", &T::Options, &T::SetOptions).Default(TZKTFormOptions{foAutoShow});
  p.Bool(u"Enabled", &T::Enabled, &T::SetEnabled).Default(true);
  p.Int(u"MaximizedHeight", &T::MaximizedHeight, &T::SetMaximizedHeight).Default(0);
  p.Int(u"MaximizedWidth", &T::MaximizedWidth, &T::SetMaximizedWidth).Default(0);
  p.Int(u"MaximizedPosX", &T::MaximizedPosX, &T::SetMaximizedPosX).Default(0);
  p.Int(u"MaximizedPosY", &T::MaximizedPosY, &T::SetMaximizedPosY).Default(0);
  p.Int(u"TrackMaxHeight", &T::TrackMaxHeight, &T::SetTrackMaxHeight).Default(0);
  p.Int(u"TrackMaxWidth", &T::TrackMaxWidth, &T::SetTrackMaxWidth).Default(0);
  p.Int(u"TrackMinHeight", &T::TrackMinHeight, &T::SetTrackMinHeight).Default(0);
  p.Int(u"TrackMinWidth", &T::TrackMinWidth, &T::SetTrackMinWidth).Default(0);
  p.Event(u"OnNoRestoreData", &T::OnNoRestoreData);
  p.Event(u"OnDisplayChange", &T::OnDisplayChange);
  p.Event(u"OnFontChange", &T::OnFontChange);
  p.Event(u"OnMaximizeInfo", &T::OnMaximizeInfo);
  p.Event(u"OnMove", &T::OnMove);
  p.Event(u"OnMoving", &T::OnMoving);
  p.Event(u"OnSize", &T::OnSize);
  p.Event(u"OnSysColorChange", &T::OnSysColorChange);
  p.Event(u"OnTrackInfo", &T::OnTrackInfo);
}

namespace {

constexpr vcl::UINT kDisplayChange = 0x007E;
constexpr vcl::UINT kFontChange = 0x001D;
constexpr size_t kMaxIniKeyLength = 250;
// Lowest value SetLimit accepts. A negative limit means the desktop extent divided by its
// magnitude, so -100 is a hundredth.
constexpr int kLowestLimit = -100;
// Show codes stored in the third field of the state text and compared in SetIniString.
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;
constexpr int kShowNormal = 1;
// Stored coordinates beyond this are no placement any screen has.
constexpr int64_t kMaxCoordinate = 1 << 20;

// The key is the owner's class name without its first character, at most 250 characters:
// "TMainForm" gives "MainForm". A non-form owner gives "Form".
String DefaultIniKey(const vcl::TComponent* owner) {
  if (dynamic_cast<const vcl::TCustomForm*>(owner) == nullptr) return u"Form";
  return owner->ClassName().substr(1, kMaxIniKeyLength);
}

// The fields of a stored state as numbers, when it has seven of them, all whole numbers within
// reach of a screen, and starts with the format version.
std::optional<std::vector<int>> StateFields(const String& value) {
  const std::vector<String> fields = SplitIniFields(value);
  if (fields.size() != 7) return std::nullopt;
  std::vector<int> numbers;
  for (const String& field : fields) {
    int64_t number = 0;
    if (!vcl::TryStrToInt(field, number) || number < -kMaxCoordinate || number > kMaxCoordinate)
      return std::nullopt;
    numbers.push_back(static_cast<int>(number));
  }
  // An entry of another format version is treated as no data.
  if (numbers[0] != kFormStateVersion) return std::nullopt;
  return numbers;
}

// How a form is named in a message: its name, or its class without one.
String FormLabel(const vcl::TCustomForm& form) {
  return form.Name().empty() ? form.ClassName() : form.Name();
}

// Moves the rectangle onto the desktop, keeping its size.
TRect KeptOnDesktop(TRect r, const TRect& desktop) {
  // Right and bottom are fixed before left and top, so a rectangle wider than the desktop ends at
  // the desktop's left edge: width 2000 at 0 on a 1920 desktop moves to -80 and then back to 0.
  if (r.Right > desktop.Right) r = vcl::OffsetRect(r, desktop.Right - r.Right, 0);
  if (r.Bottom > desktop.Bottom) r = vcl::OffsetRect(r, 0, desktop.Bottom - r.Bottom);
  if (r.Left < desktop.Left) r = vcl::OffsetRect(r, desktop.Left - r.Left, 0);
  if (r.Top < desktop.Top) r = vcl::OffsetRect(r, 0, desktop.Top - r.Top);
  return r;
}

}  // namespace

TZKTFormPersistent::TZKTFormPersistent(TComponent* owner)
    : TZKTWndProcComponent(owner), ini_key_(DefaultIniKey(owner)) {
  // At design time, construction throws when IsSingleInstanceOn reports false for this owner.
  if (Designing() && !IsSingleInstanceOn(owner, this, false))
    throw EZKTOneInstError(ClassName(), 0);
  // A sole ini control found on the owner becomes the link, with a free notification so its
  // removal clears it.
  ini_link_ = SoleIniCtrl(owner);
  if (ini_link_ != nullptr) ini_link_->FreeNotification(this);
}

TZKTFormPersistent::~TZKTFormPersistent() = default;

void TZKTFormPersistent::SetIniLink(TZKTIniCtrl* value) {
  if (value == ini_link_) return;
  if (ini_link_ != nullptr) ini_link_->RemoveFreeNotification(this);
  ini_link_ = value;
  if (ini_link_ != nullptr) ini_link_->FreeNotification(this);
}

void TZKTFormPersistent::Notification(TComponent* component, vcl::TOperation operation) {
  TZKTWndProcComponent::Notification(component, operation);
  // A component being freed is no longer of its own class: compare it as it stands.
  if (operation == vcl::opRemove && component == ini_link_) ini_link_ = nullptr;
}

void TZKTFormPersistent::IniCtrlInserted(TZKTIniCtrl& ini) {
  // A newly inserted ini control is taken only when linking is chosen and no link is set.
  if (ini_use_ == ioUseLink && ini_link_ == nullptr) SetIniLink(&ini);
}

// ioNone, or any other value, gives no store, so reading and writing then do nothing.
TZKTIniCtrl* TZKTFormPersistent::IniCtrl() const {
  switch (ini_use_) {
    case ioUseLink:
      return ini_link_;
    case ioUseGlobal:
      return GlobalIniCtrl();
    default:
      return nullptr;
  }
}

// ---- Limits ----

void TZKTFormPersistent::SetLimit(Limit limit, int value) {
  // Values below -100 are ignored. So is a change that would put a positive max track size below
  // the positive min of the same axis: with TrackMinWidth 400, TrackMaxWidth 300 is refused. Zero
  // or negative values never conflict.
  if (value < kLowestLimit) return;
  const auto conflicts = [&](Limit low, Limit high) {
    const int lowValue = limit == low ? value : limits_[low];
    const int highValue = limit == high ? value : limits_[high];
    return lowValue > 0 && highValue > 0 && highValue < lowValue;
  };
  if (conflicts(kTrackMinWidth, kTrackMaxWidth) || conflicts(kTrackMinHeight, kTrackMaxHeight))
    return;
  limits_[limit] = value;
}

int TZKTFormPersistent::Effective(Limit limit) const {
  const TRect desktop = vcl::Screen != nullptr ? vcl::Screen->DesktopRect() : TRect();
  const bool horizontal =
      limit == kMaxWidth || limit == kMaxPosX || limit == kTrackMaxWidth || limit == kTrackMinWidth;
  const int extent = horizontal ? desktop.Width() : desktop.Height();
  const auto resolve = [&](int value) {
    // A negative value is the extent divided by its magnitude and rounded: -2 on a desktop 1920
    // wide gives 960, and -3 on one 1080 high gives 360. With no Screen the extent is 0 and
    // negatives give 0.
    return value < 0 ? static_cast<int>(std::lround(double(extent) / -value)) : value;
  };
  int value = resolve(limits_[limit]);
  if (limit == kTrackMaxWidth || limit == kTrackMaxHeight) {
    // Max track sizes are capped at the desktop extent.
    if (value > extent) value = extent;
  }
  if (limit == kTrackMinWidth || limit == kTrackMinHeight) {
    // A min track size is capped at the effective max of its axis; the recursion stops because max
    // limits recurse no further.
    const int maximum = Effective(limit == kTrackMinWidth ? kTrackMaxWidth : kTrackMaxHeight);
    if (maximum > 0 && value > maximum) value = maximum;
  }
  return value;
}

// ---- Stored state ----

String TZKTFormPersistent::GetIniString() const {
  const vcl::TCustomForm* form = WndOwner();
  if (form == nullptr) return {};
  int show = kShowNormal;
  if (form->WindowState() == vcl::wsMaximized) show = kShowMaximized;
  if (form->WindowState() == vcl::wsMinimized) show = kShowMinimized;
  // A maximised or minimised form saves its last normal bounds.
  const TRect r = form->WindowState() == vcl::wsNormal ? form->BoundsRect() : normal_bounds_;
  // Fields are the version, 0, the show code, then the rectangle text.
  return vcl::IntToStr(kFormStateVersion) + u",0," + vcl::IntToStr(show) + u"," + IniRectText(r);
}

void TZKTFormPersistent::SetIniString(const String& value) {
  vcl::TCustomForm* form = WndOwner();
  if (form == nullptr) return;
  const bool pos = save_options_.Contains(soPos);
  const bool size = save_options_.Contains(soSize);
  const bool state = save_options_.Contains(soState);
  // With no save option nothing is restored and OnNoRestoreData does not fire.
  if (!pos && !size && !state) return;
  // poDesigned keeps the form's position setting from moving it away from what is restored here.
  form->SetPosition(vcl::poDesigned);
  const std::optional<std::vector<int>> fields = StateFields(value);
  const TRect stored =
      fields ? vcl::Rect((*fields)[3], (*fields)[4], (*fields)[5], (*fields)[6]) : TRect();
  // For text that is damaged or has an empty rectangle, foAutoCenter centres the form at its
  // current size, and OnNoRestoreData fires in either case.
  if (!fields || stored.IsEmpty()) {
    if (options_.Contains(foAutoCenter)) {
      const TRect desktop = vcl::Screen->DesktopRect();
      // On a desktop from 0 to 1920, an 800 wide form gets left 560.
      form->SetBounds(desktop.Left + (desktop.Width() - form->Width()) / 2,
                      desktop.Top + (desktop.Height() - form->Height()) / 2, form->Width(),
                      form->Height());
    }
    NoRestoreData();
    return;
  }
  TRect r = form->WindowState() == vcl::wsNormal ? form->BoundsRect() : normal_bounds_;
  // Position and size take the stored rectangle. Position alone moves the current size to the
  // stored corner, and size alone keeps the current corner with the stored width and height; with
  // state only, r is kept.
  if (pos && size) {
    r = stored;
  } else if (pos) {
    r = vcl::Rect(stored.Left, stored.Top, stored.Left + form->Width(),
                  stored.Top + form->Height());
  } else if (size) {
    r = vcl::Rect(form->Left(), form->Top(), form->Left() + stored.Width(),
                  form->Top() + stored.Height());
  }
  r = KeptOnDesktop(r, vcl::Screen->DesktopRect());
  // The stored show code counts only with soState and foAutoShow; otherwise the form stays normal.
  int show = state ? (*fields)[2] : 0;
  if (!options_.Contains(foAutoShow)) show = 0;
  // Made normal first, so the bounds set here are its normal place.
  if (form->WindowState() != vcl::wsNormal) form->SetWindowState(vcl::wsNormal);
  form->SetBoundsRect(r);
  // Recorded at once, so a save before any move or size message keeps the restored place.
  normal_bounds_ = r;
  if (show == kShowMaximized) form->SetWindowState(vcl::wsMaximized);
  if (show == kShowMinimized) form->SetWindowState(vcl::wsMinimized);
}

void TZKTFormPersistent::NoRestoreData() {
  // The counter lets ReadState tell whether this read has already fired the event.
  ++no_restore_fired_;
  FireEvent(OnNoRestoreData, this);
}

void TZKTFormPersistent::ReadState() {
  TZKTIniCtrl* ini = IniCtrl();
  vcl::TCustomForm* form = WndOwner();
  if (ini == nullptr || form == nullptr) return;
  // A damaged entry, or a store that cannot be read, leaves the designed value: the entry is
  // skipped and told once (OnNoRestoreData, and standard error for a store that fails).
  const int firedBefore = no_restore_fired_;
  const auto tell = [&] {
    // Compared with the count at the start, so one ReadState fires the event at most once, whether
    // it came from SetIniString or from a failed step.
    if (no_restore_fired_ == firedBefore) NoRestoreData();
  };
  const auto read = [&](const auto& step) {
    try {
      step();
    } catch (const vcl::EConvertError&) {
      tell();
    } catch (const vcl::Exception& error) {
      ReportSettingsFailure(u"cannot read the placement of " + FormLabel(*form), error);
      tell();
    }
  };
  read([&] { SetIniString(ini->ReadString(section_, ini_key_, u"")); });
  // Set even when the read failed, so foRestoreOnce also skips later reads.
  restored_ = true;
  if (save_options_.Contains(soColor)) {
    read([&] {
      const String stored = ini->ReadString(section_, ini_key_ + u"Color", u"");
      // An empty stored colour leaves the form's own.
      if (!stored.empty()) form->SetColor(vcl::StringToColor(stored));
    });
  }
  if (save_options_.Contains(soFont)) {
    read([&] {
      // Applied to a copy, so a font whose style fields are damaged leaves the form's alone.
      vcl::TFont font;
      font.Assign(form->Font());
      if (ini->ReadFont(section_, ini_key_ + u"Font", font)) form->Font()->Assign(&font);
    });
  }
}

void TZKTFormPersistent::WriteState() {
  TZKTIniCtrl* ini = IniCtrl();
  const vcl::TCustomForm* form = WndOwner();
  // write_allowed_ is set only in FormShown, so a form that never showed writes nothing.
  if (ini == nullptr || form == nullptr || !write_allowed_) return;
  // Often runs while the form, or the whole program, goes away: a store that cannot be
  // written is told of and the program ends as it would.
  try {
    // The writes are batched. Any failure aborts the batch and is rethrown, and the outer handler
    // reports a std::exception.
    ini->BeginUpdate();
    try {
      ini->WriteString(section_, ini_key_, GetIniString());
      // An option that is off deletes its key, so a later read finds no stale colour or font.
      if (save_options_.Contains(soColor))
        ini->WriteColor(section_, ini_key_ + u"Color", form->Color());
      else
        ini->DeleteKey(section_, ini_key_ + u"Color");
      if (save_options_.Contains(soFont))
        ini->WriteFont(section_, ini_key_ + u"Font", *form->Font());
      else
        ini->DeleteKey(section_, ini_key_ + u"Font");
    } catch (...) {
      ini->AbortUpdate();
      throw;
    }
    ini->EndUpdate();
  } catch (const std::exception& error) {
    ReportSettingsFailure(u"cannot save the placement of " + FormLabel(*form), error);
  }
}

// ---- Life cycle ----

void TZKTFormPersistent::Loaded() {
  TZKTWndProcComponent::Loaded();
  vcl::TCustomForm* form = WndOwner();
  // Nothing is chained at design time or when disabled at load, so such a form is never restored
  // or saved here.
  if (form == nullptr || Designing() || !Enabled()) return;
  chain_.Chain(form->OnShow, [this](vcl::TObject*) { FormShown(); });
  chain_.Chain(form->OnClose, [this](vcl::TObject*, vcl::TCloseAction&) {
    // foWriteOnClose writes at each close; without it, the write comes once at destruction.
    if (options_.Contains(foWriteOnClose)) WriteState();
  });
  chain_.Chain(form->OnDestroy, [this](vcl::TObject*) {
    if (!options_.Contains(foWriteOnClose)) WriteState();
  });
}

void TZKTFormPersistent::FormShown() {
  write_allowed_ = true;
  // Hooked on show, so limit, move and size messages reach WndProc from then on.
  HookWindow();
  if (!(options_.Contains(foRestoreOnce) && restored_)) ReadState();
  ApplySizeLimits();
  if (options_.Contains(foTryAdaptRes)) AdaptResolution();
}

void TZKTFormPersistent::ApplySizeLimits() {
  vcl::TCustomForm* form = WndOwner();
  if (form == nullptr) return;
  // A maximised form moves to the positive MaxPos values and takes the positive MaxWidth and
  // MaxHeight; the track limits are not used.
  if (form->WindowState() == vcl::wsMaximized) {
    TRect r = form->BoundsRect();
    if (Effective(kMaxPosX) > 0) r = vcl::OffsetRect(r, Effective(kMaxPosX) - r.Left, 0);
    if (Effective(kMaxPosY) > 0) r = vcl::OffsetRect(r, 0, Effective(kMaxPosY) - r.Top);
    if (Effective(kMaxWidth) > 0) r.Right = r.Left + Effective(kMaxWidth);
    if (Effective(kMaxHeight) > 0) r.Bottom = r.Top + Effective(kMaxHeight);
    form->SetBoundsRect(r);
    return;
  }
  int width = form->Width();
  int height = form->Height();
  // Max is applied before min, so the min wins; Effective already caps a min at its max.
  if (Effective(kTrackMaxWidth) > 0) width = std::min(width, Effective(kTrackMaxWidth));
  if (Effective(kTrackMinWidth) > 0) width = std::max(width, Effective(kTrackMinWidth));
  if (Effective(kTrackMaxHeight) > 0) height = std::min(height, Effective(kTrackMaxHeight));
  if (Effective(kTrackMinHeight) > 0) height = std::max(height, Effective(kTrackMinHeight));
  // SetBounds is called only when a limit changed the size.
  if (width != form->Width() || height != form->Height())
    form->SetBounds(form->Left(), form->Top(), width, height);
}

void TZKTFormPersistent::AdaptResolution() {
  // The designed rescaling multiplies every control by DesignPPI over the form's pixels per
  // inch after the form was read; where forms are scaled to the screen while they are read,
  // that undoes the scaling and the form shows at its designed pixels. Forms here are read at
  // their designed pixels and never scaled, so they already are where that leads: multiplying
  // again would enlarge a form designed at 144 ppi by half on a 96 ppi screen.
  adapted_ = true;
}

void TZKTFormPersistent::NoteNormalBounds() {
  const vcl::TCustomForm* form = WndOwner();
  // Only normal-state bounds are recorded, so they stay the place to return to.
  if (form != nullptr && form->WindowState() == vcl::wsNormal) normal_bounds_ = form->BoundsRect();
}

void TZKTFormPersistent::WndProc(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<vcl::TMinMaxInfo*>(message.LParam);
      // The limits are resolved first. The previous handler fills info, and then the positive
      // values overwrite its fields.
      int maxW = Effective(kTrackMaxWidth), maxH = Effective(kTrackMaxHeight);
      int minW = Effective(kTrackMinWidth), minH = Effective(kTrackMinHeight);
      int width = Effective(kMaxWidth), height = Effective(kMaxHeight);
      int posX = Effective(kMaxPosX), posY = Effective(kMaxPosY);
      CallPreviousWndProc(message);
      if (OnTrackInfo) {
        // With a handler set, the handler gets the four values in place of their being written to
        // info; when FireEvent returns false the message ends here.
        if (!FireEvent(OnTrackInfo, this, maxW, maxH, minW, minH)) return;
      } else {
        if (maxW > 0) info->ptMaxTrackSize.X = maxW;
        if (maxH > 0) info->ptMaxTrackSize.Y = maxH;
        if (minW > 0) info->ptMinTrackSize.X = minW;
        if (minH > 0) info->ptMinTrackSize.Y = minH;
      }
      if (OnMaximizeInfo) {
        if (!FireEvent(OnMaximizeInfo, this, width, height, posX, posY)) return;
      } else {
        if (width > 0) info->ptMaxSize.X = width;
        if (height > 0) info->ptMaxSize.Y = height;
        if (posX > 0) info->ptMaxPosition.X = posX;
        if (posY > 0) info->ptMaxPosition.Y = posY;
      }
      message.Result = 0;
      return;
    }
    case vcl::WM_WINDOWPOSCHANGING:
      if (OnMoving) {
        bool canMove = true;
        // When OnMoving clears canMove, the new bounds are shifted back to the old corner and keep
        // their new size: a move from 100,100 to 150,120 stays at 100,100.
        if (!FireEvent(OnMoving, this, canMove)) return;
        auto* pos = reinterpret_cast<vcl::TWindowPos*>(message.LParam);
        if (!canMove && pos != nullptr)
          pos->NewBounds =
              vcl::OffsetRect(pos->NewBounds, pos->OldBounds.Left - pos->NewBounds.Left,
                              pos->OldBounds.Top - pos->NewBounds.Top);
      }
      break;
    case kDisplayChange:
      CallPreviousWndProc(message);
      // The limits are applied again after the previous handler, because negative limits depend on
      // the desktop size.
      ApplySizeLimits();
      FireEvent(OnDisplayChange, this);
      return;
    case vcl::WM_MOVE:
      CallPreviousWndProc(message);
      // Done after the previous handler, so BoundsRect already has the new place.
      NoteNormalBounds();
      FireEvent(OnMove, this);
      return;
    case vcl::WM_SIZE:
      CallPreviousWndProc(message);
      NoteNormalBounds();
      FireEvent(OnSize, this);
      return;
    case vcl::WM_SYSCOLORCHANGE:
      CallPreviousWndProc(message);
      FireEvent(OnSysColorChange, this);
      return;
    case kFontChange:
      CallPreviousWndProc(message);
      FireEvent(OnFontChange, this);
      return;
    default:
      break;
  }
  TZKTWndProcComponent::WndProc(message);
}

}  // namespace zkt
