#pragma once
// The edits' shared vocabulary: what a change of an edit touches, its options, one undo step,
// and the search settings.

#include <functional>

#include "controls/zkt_spin_button.h"
#include "platform/base/enum_info.h"
#include "platform/base/object.h"
#include "platform/base/set.h"
#include "platform/base/ustring.h"

namespace zkt {

using vcl::String;

// What one state change of an edit touches; each implies others (see ChangeClosure).
enum TZKTEditChange {
  euScrbarParams,
  euScrbarShowing,
  euCursorAppearance,
  euCursorChanged,
  euTextAppearance,
  euTextLayout,
  euTextChanged,
  euModified,
  euSpellSettings
};
using TZKTEditChanges = vcl::Set<TZKTEditChange>;

// The changes implied by changes, added until nothing new comes in.
TZKTEditChanges ChangeClosure(TZKTEditChanges changes);

enum TZKTEditOption {
  eoNarrowHeight,
  eoSuppressDefaultMenu,
  eoUserLocale,
  eoAllowCopy,
  eoAllowCut,
  eoAllowPaste
};
VCL_ENUM_IDENTS(TZKTEditOption, eoNarrowHeight, eoSuppressDefaultMenu, eoUserLocale, eoAllowCopy,
                eoAllowCut, eoAllowPaste)
using TZKTEditOptions = vcl::Set<TZKTEditOption>;
inline constexpr TZKTEditOptions kDefaultEditOptions{eoAllowCopy, eoAllowCut, eoAllowPaste};

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
VCL_ENUM_IDENTS(TEditCharCase, ecNormal, ecUpperCase, ecLowerCase)

enum TZKTSearchStart { stTop, stBottom, stCursor };
VCL_ENUM_IDENTS(TZKTSearchStart, stTop, stBottom, stCursor)
// A search goes sdUp or sdDown; the spin buttons' direction names them already.
using TZKTSearchDirection = TZKTSpinDirection;

// One replacement: at selstart, sellength characters (oldText) were replaced by newText of
// newlength characters; current is the caret before it. Positions start at 1.
struct TZKTUndoRecord {
  String newText;
  String oldText;
  int selstart = 1;
  int sellength = 0;
  int newlength = 0;
  int current = 1;
};

// The changes of the batch in progress and the first position its text changes touched.
struct TZKTEditUpdateState {
  TZKTEditChanges Changes;
  int TextChangedAt = 0;
};

using TZKTTextChangeEvent = std::function<void(vcl::TObject* sender, int at)>;
using TZKTOnBtnClick = std::function<void(vcl::TObject* sender, vcl::TObject* btn, int index)>;

}  // namespace zkt
