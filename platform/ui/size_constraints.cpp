/*
 * Holds a control's minimum and maximum width and height, where 0 means no limit. The setters go
 * through SetLimit, which keeps each minimum at or below its maximum by moving the partner value.
 * Constrain clips a proposed size with these limits. Every accepted change, including Assign,
 * fires OnChange.
 */
#include "platform/ui/size_constraints.h"

#include <algorithm>

#include "platform/base/published.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TSizeConstraints, TPersistent)

VCL_PUBLISH(TSizeConstraints, p) {
  using S = TSizeConstraints;
  p.Int(u"MaxHeight", &S::MaxHeight, &S::SetMaxHeight).Default(0);
  p.Int(u"MaxWidth", &S::MaxWidth, &S::SetMaxWidth).Default(0);
  p.Int(u"MinHeight", &S::MinHeight, &S::SetMinHeight).Default(0);
  p.Int(u"MinWidth", &S::MinWidth, &S::SetMinWidth).Default(0);
}

namespace {

// Sets a limit and keeps its partner consistent: a maximum of 0 means none.
void SetLimit(int& field, int& partner, int value, bool isMin) {
  // Negative values become 0. When either value is 0 there is nothing to reconcile. Setting a
  // minimum width of 150 under a maximum of 100 raises the maximum to 150; setting a maximum of 50
  // over a minimum of 80 lowers the minimum to 50.
  field = std::max(0, value);
  if (field == 0 || partner == 0) return;
  if (isMin && partner < field) partner = field;
  if (!isMin && partner > field) partner = field;
}

}  // namespace

void TSizeConstraints::SetMinWidth(int value) {
  // Setting an equal value does nothing and fires no OnChange.
  if (value == minWidth_) return;
  SetLimit(minWidth_, maxWidth_, value, true);
  Changed();
}

void TSizeConstraints::SetMinHeight(int value) {
  if (value == minHeight_) return;
  SetLimit(minHeight_, maxHeight_, value, true);
  Changed();
}

void TSizeConstraints::SetMaxWidth(int value) {
  if (value == maxWidth_) return;
  SetLimit(maxWidth_, minWidth_, value, false);
  Changed();
}

void TSizeConstraints::SetMaxHeight(int value) {
  if (value == maxHeight_) return;
  SetLimit(maxHeight_, minHeight_, value, false);
  Changed();
}

void TSizeConstraints::Constrain(int& width, int& height) const {
  if (maxWidth_ > 0) width = std::min(width, maxWidth_);
  if (maxHeight_ > 0) height = std::min(height, maxHeight_);
  // Minimums are applied after maximums, so a minimum decides wherever the two meet.
  width = std::max(width, minWidth_);
  height = std::max(height, minHeight_);
}

void TSizeConstraints::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TSizeConstraints*>(source)) {
    // Values are copied as they are, without SetLimit, and OnChange fires once for all four.
    minWidth_ = other->minWidth_;
    minHeight_ = other->minHeight_;
    maxWidth_ = other->maxWidth_;
    maxHeight_ = other->maxHeight_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

void TSizeConstraints::Changed() {
  if (OnChange) OnChange(this);
}

}  // namespace vcl
