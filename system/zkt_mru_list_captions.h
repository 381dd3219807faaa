#pragma once
// The captions of the most-recently-used list's menu entries: an entry shortened to the
// list's length, its "&" doubled so it shows as itself, and an accelerator prefix "&1 " to
// "&9 ", then "&A " to "&Z " (later entries get none).

#include "system/zkt_mru_list_types.h"

namespace zkt {

struct TZKTMRUCaptionRules {
  TZKTMRUDisplay Display = mdFileName;
  int MaxLength = 255;
  TZKTMRUListOptions Options{moShowAccel, moSubIfEmpty};
};

// The text an entry shows before accelerators are added.
vcl::String MRUEntryText(const vcl::String& entry, const TZKTMRUCaptionRules& rules);
// The menu caption of the entry at index (0 = most recent).
vcl::String MRUCaption(const vcl::String& entry, int index, const TZKTMRUCaptionRules& rules);

}  // namespace zkt
