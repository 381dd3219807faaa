/*
 * Registers the published track bar and its streamed properties, each with a getter, a setter
 * where it has one and a declared default. The constructor passes the owner straight to
 * TZKTCustomTrackBar.
 */
#include "controls/zkt_track_bar.h"

#include "core/zkt_effects.h"
#include "core/zkt_fill.h"
#include "platform/base/published.h"

namespace zkt {

using P = TZKTTrackBar;

// Registers TZKTTrackBar with TZKTCustomTrackBar as its parent class.
VCL_IMPLEMENT_CLASS(TZKTTrackBar, TZKTCustomTrackBar)

VCL_PUBLISH(TZKTTrackBar, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  // Object properties such as BackFX are published through their getter alone, with no setter and
  // no default.
  p.Object(u"BackFX", &P::BackFX);
  p.Color(u"Color", &P::Color, &P::SetColor).Default(vcl::clBtnFace);
  p.Color(u"FocusColor", &P::FocusColor, &P::SetFocusColor).Default(vcl::clGray);
  p.Enum(u"FocusStyle", &P::FocusStyle, &P::SetFocusStyle).Default(tbFocus);
  p.Reference(u"ImageList", &P::ImageList, &P::SetImageList);
  p.Int(u"ImageIndex", &P::ImageIndex, &P::SetImageIndex).Default(0);
  p.Int(u"LineSize", &P::LineSize, &P::SetLineSize).Default(1);
  p.Int(u"ListIndex", &P::ListIndex, &P::SetListIndex).Default(0);
  p.Int(u"Margin", &P::Margin, &P::SetMargin).Default(1);
  // With MinValue 0 and MaxValue 10, a new track bar spans 0 to 10 with Position 0.
  p.Int(u"MaxValue", &P::MaxValue, &P::SetMaxValue).Default(10);
  p.Int(u"MinValue", &P::MinValue, &P::SetMinValue).Default(0);
  p.Enum(u"Orientation", &P::Orientation, &P::SetOrientation).Default(toHorizontal);
  // By default, a page step is 2 and a line step is 1.
  p.Int(u"PageSize", &P::PageSize, &P::SetPageSize).Default(2);
  p.Int(u"Position", &P::Position, &P::SetPosition).Default(0);
  p.Bool(u"TabStop", &P::TabStop, &P::SetTabStop).Default(true);
  p.Bool(u"ThemeGlobalMode", &P::ThemeGlobalMode, &P::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmNone);
  // Whether Thumb is streamed is decided by IsThumbStored rather than by a default value.
  p.Object(u"Thumb", &P::Thumb).Stored(&P::IsThumbStored);
  p.Color(u"ThumbColor", &P::ThumbColor, &P::SetThumbColor).Default(vcl::clBtnFace);
  p.Enum(u"ThumbStyle", &P::ThumbStyle, &P::SetThumbStyle).Default(tsStandard);
  p.Color(u"TickColor", &P::TickColor, &P::SetTickColor).Default(vcl::clBlack);
  p.Int(u"TickGap", &P::TickGap, &P::SetTickGap).Default(-1);
  p.Int(u"TickLength", &P::TickLength, &P::SetTickLength).Default(6);
  p.Enum(u"TickMarks", &P::TickMarks, &P::SetTickMarks).Default(tmBottomRight);
  p.Enum(u"TickStyle", &P::TickStyle, &P::SetTickStyle).Default(tsAuto);
  p.Int(u"TrackBorder", &P::TrackBorder, &P::SetTrackBorder).Default(0);
  p.Enum(u"TrackBorderStyle", &P::TrackBorderStyle, &P::SetTrackBorderStyle).Default(lsLoweredExt);
  p.Color(u"TrackColor", &P::TrackColor, &P::SetTrackColor).Default(vcl::clWhite);
  p.Object(u"TrackFillObject", &P::TrackFillObject);
  p.Bool(u"TrackTransparent", &P::TrackTransparent, &P::SetTrackTransparent).Default(false);
  p.Int(u"TrackWidth", &P::TrackWidth, &P::SetTrackWidth).Default(10);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
  p.Bool(u"UseFocusColor", &P::UseFocusColor, &P::SetUseFocusColor).Default(false);
  p.Bool(u"UseGlobalTimer", &P::UseGlobalTimer, &P::SetUseGlobalTimer).Default(false);
  // Events are published with their handler member only, with no default.
  p.Event<vcl::TNotifyEvent>(u"OnChange", &P::OnChange);
  p.Event<vcl::TNotifyEvent>(u"OnDrawFrame", &P::OnDrawFrame);
  p.Event<TZKTDrawTickEvent>(u"OnDrawTick", &P::OnDrawTick);
  p.Event<vcl::TScrollEvent>(u"OnTrack", &P::OnTrack);
}

TZKTTrackBar::TZKTTrackBar(vcl::TComponent* owner) : TZKTCustomTrackBar(owner) {}

}  // namespace zkt
