/*
 * Backs the file grep component: its published property table, a TZKTGrepQuery snapshot built from
 * the properties when a search starts, and two ways of running the walker. An inline search runs
 * the walker inside Grep and pumps messages folder by folder. A threaded search hands the query to
 * a TZKTSearchThread linked through a TZKTGrepChannel whose Owner points back here. Batches of
 * steps from the thread pass through DeliverSteps, which queues them in undelivered_ and hands
 * them out one by one so batches let in by a handler keep their order. SearchThreadEnded holds the
 * end back until pending steps are out. Liveness watches guard every path where a handler may free
 * the component.
 */
#include "system/zkt_file_grep.h"

#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/os/format_settings.h"
#include "platform/ui/application.h"
#include "platform/ui/window_system.h"
#include "system/zkt_file_grep_walker.h"
#include "system/zkt_search_thread.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTFileGrep, TZKTCustomComponent)

VCL_PUBLISH(TZKTFileGrep, p) {
  using G = TZKTFileGrep;
  p.Str(u"About", &G::About, &G::SetAbout);
  p.Str(u"FileMasks", &G::FileMasks, &G::SetFileMasks);
  p.Str(u"Dirs", &G::Dirs, &G::SetDirs);
  p.SetOf(u"Attributes", &G::Attributes, &G::SetAttributes)
      .Default(TZKTFileGrepAttributes{fmAnyfile});
  p.Object(u"CreatedAfter", &G::CreatedAfter);
  p.Object(u"CreatedBefore", &G::CreatedBefore);
  p.Object(u"AccessedAfter", &G::AccessedAfter);
  p.Object(u"AccessedBefore", &G::AccessedBefore);
  p.Object(u"ModifiedAfter", &G::ModifiedAfter);
  p.Object(u"ModifiedBefore", &G::ModifiedBefore);
  p.Int(u"MinSize", &G::MinSize, &G::SetMinSize).Default(0);
  p.Int(u"MaxSize", &G::MaxSize, &G::SetMaxSize).Default(0);
  p.Str(u"Content", &G::Content, &G::SetContent);
  p.Bool(u"CaseSensitiveContent", &G::CaseSensitiveContent, &G::SetCaseSensitiveContent)
      .Default(true);
  p.Bool(u"ThreadedSearch", &G::ThreadedSearch, &G::SetThreadedSearch).Default(true);
  p.Enum(u"ThreadPriority", &G::ThreadPriority, &G::SetThreadPriority).Default(vcl::tpNormal);
  p.Bool(u"RecurseSubDirs", &G::RecurseSubDirs, &G::SetRecurseSubDirs).Default(true);
  p.SetOf(u"ReturnValues", &G::ReturnValues, &G::SetReturnValues)
      .Default(TZKTReturnValues{rvDir, rvFilename});
  // Published as a one-character string: an empty value is ignored and only the first character is
  // kept, so "|;" sets '|'.
  p.Str(
       u"ReturnDelimiter", [](const G& g) { return String(1, g.ReturnDelimiter()); },
       [](G& g, const String& value) {
         if (!value.empty()) g.SetReturnDelimiter(value[0]);
       })
      .Default(String(u";"));
  p.SetOf(u"LookForDates", &G::LookForDates, &G::SetLookForDates).Default(TZKTLookFors{});
  p.Bool(u"InternalFoundList", &G::InternalFoundList, &G::SetInternalFoundList).Default(true);
  p.Event(u"OnFinished", &G::OnFinished);
  p.Event(u"OnCancel", &G::OnCancel);
  p.Event(u"OnEnd", &G::OnEnd);
  p.Event(u"OnFound", &G::OnFound);
  p.Event(u"OnDirChange", &G::OnDirChange);
  p.Event(u"OnFileChange", &G::OnFileChange);
  p.Event(u"OnErrorOpenFile", &G::OnErrorOpenFile);
}

TZKTFileGrep::TZKTFileGrep(TComponent* owner)
    : TZKTCustomComponent(owner), found_(std::make_unique<vcl::TStringList>()) {
  // One date limit per TZKTLookFor, six in all, each owned by this component.
  for (auto& limit : limits_) limit = std::make_unique<TZKTDateTime>(this);
}

TZKTFileGrep::~TZKTFileGrep() {
  // Ended first so the watches held by a running SearchHere or DeliverSteps see the component gone
  // and touch nothing more.
  EndLiveness();
  if (channel_) {
    // Queued calls from the thread check Owner, so they skip this component from here on.
    channel_->Owner = nullptr;
    channel_->RequestStop();
  }
  // thread_ is already empty while the thread object is destroyed.
  std::unique_ptr<TZKTSearchThread> thread = std::move(thread_);
  thread.reset();
}

void TZKTFileGrep::DefineProperties(vcl::TFiler& filer) {
  TZKTCustomComponent::DefineProperties(filer);
  // A list of older versions that received the result lines; read and forgotten.
  filer.DefineProperty(u"OutStringList", nullptr, nullptr, false);
}

void TZKTFileGrep::SetThreadPriority(vcl::TThreadPriority value) {
  priority_ = value;
  if (thread_) thread_->SetPriority(value);
}

TZKTGrepQuery TZKTFileGrep::MakeQuery() const {
  TZKTGrepQuery query;
  query.Masks = TZKTGrepQuery::SplitMasks(file_masks_);
  query.Dirs = TZKTGrepQuery::SplitDirs(dirs_);
  query.RequiredAttributes = TZKTGrepQuery::RequiredAttributesOf(attributes_);
  query.MinSize = min_size_;
  query.MaxSize = max_size_;
  // Only limits named in LookForDates are copied; the rest stay 0, which the walker ignores.
  for (int limit = lfCreateAfter; limit <= lfModifiedBefore; ++limit)
    if (look_for_.Contains(static_cast<TZKTLookFor>(limit)))
      query.Limits[limit] = limits_[limit]->DateTimeValue();
  // An empty Content leaves the optional unset, so no file is read.
  if (!content_.empty()) query.Content.emplace(content_, case_sensitive_);
  query.RecurseSubDirs = recurse_;
  query.ReturnValues = return_values_;
  query.ReturnDelimiter = delimiter_;
  // The format settings are captured here, so the walker formats dates from this snapshot wherever
  // it runs.
  query.Format = vcl::FormatSettings();
  return query;
}

void TZKTFileGrep::Grep() {
  // Guards against re-entry, including a Grep called from one of this search's own events.
  if (searching_) return;
  found_->Clear();
  cancel_ = false;
  TZKTGrepQuery query = MakeQuery();
  if (!threaded_) {
    SearchHere(query);
    return;
  }
  // Owner, channel_, thread_ and searching_ are all set before Start, so anything the thread sends
  // finds them in place.
  auto channel = std::make_shared<TZKTGrepChannel>();
  auto thread = std::make_unique<TZKTSearchThread>(channel, std::move(query));
  thread->SetPriority(priority_);
  channel->Owner = this;
  channel_ = std::move(channel);
  thread_ = std::move(thread);
  searching_ = true;
  thread_->Start();
}

void TZKTFileGrep::SearchHere(const TZKTGrepQuery& query) {
  // A handler may free the component mid-walk; alive then turns false, the sink stops delivering
  // and the stop query ends the walk.
  const vcl::TLiveness::TWatch alive = Watch();
  searching_ = true;
  TZKTGrepWalker walker(
      query,
      [this, &alive](TZKTGrepEvent step) {
        if (alive) Deliver(step);
      },
      [this, &alive] { return !alive || StopRequested(); },
      [] {
        // The user interface stays responsive folder by folder.
        if (vcl::Application != nullptr && vcl::TWindowSystem::CurrentOrNull() != nullptr)
          vcl::Application->ProcessMessages();
      });
  // On an exception searching_ is reset while the component lives, so a later Grep is not refused,
  // and the exception goes on to the caller.
  try {
    walker.Run();
  } catch (...) {
    if (alive) searching_ = false;
    throw;
  }
  if (alive) EndSearch();
}

void TZKTFileGrep::Cancel() {
  if (!searching_) return;
  // cancel_ is what an inline search polls; a threaded one is stopped through the channel and
  // Terminate.
  cancel_ = true;
  if (channel_) channel_->RequestStop();
  if (thread_) thread_->Terminate();
}

bool TZKTFileGrep::StopRequested() const {
  return cancel_ || (vcl::Application != nullptr && vcl::Application->Terminated());
}

bool TZKTFileGrep::Deliver(const TZKTGrepEvent& step) {
  switch (step.Step) {
    case TZKTGrepStep::DirChange:
      return FireEvent(OnDirChange, this, step.Text);
    case TZKTGrepStep::FileChange:
      return FireEvent(OnFileChange, this, step.Text);
    case TZKTGrepStep::ErrorOpenFile:
      return FireEvent(OnErrorOpenFile, this, step.Text);
    case TZKTGrepStep::Found:
      // A step joins the found list only after OnFound returned true.
      if (!FireEvent(OnFound, this, step.Text)) return false;
      if (internal_found_list_) found_->Add(step.Text);
      return true;
  }
  return true;
}

void TZKTFileGrep::DeliverSteps(const std::vector<TZKTGrepEvent>& steps) {
  // After a stop, later batches from a thread that ran ahead are discarded on arrival.
  if (dropping_) return;
  undelivered_.insert(undelivered_.end(), steps.begin(), steps.end());
  // A handler that serves the message loop (a dialog, a wait) lets later batches in: they join
  // the delivery under way, so the steps keep their order.
  if (delivering_) return;
  const vcl::TLiveness::TWatch alive = Watch();
  delivering_ = true;
  try {
    while (!undelivered_.empty()) {
      const TZKTGrepEvent step = std::move(undelivered_.front());
      undelivered_.pop_front();
      // The thread may have run ahead of a stop: what it found after is dropped here.
      if (StartsUnit(step.Step) && StopRequested()) {
        channel_->RequestStop();
        undelivered_.clear();
        dropping_ = true;
        break;
      }
      // False means the component is gone: no member is touched after that.
      if (!Deliver(step)) return;
    }
  } catch (...) {
    if (alive) {
      // A handler raised: the rest is delivered from the loop once it has dealt with that.
      delivering_ = false;
      // An empty delivery is queued so the remaining steps go out after the loop has dealt with
      // the exception.
      vcl::TThread::StaticQueue([channel = channel_] {
        if (channel->Owner != nullptr) channel->Owner->DeliverSteps({});
      });
    }
    throw;
  }
  delivering_ = false;
  // The thread's end arrived during this delivery and was held back; it runs now.
  if (end_waiting_) SearchThreadEnded();
}

void TZKTFileGrep::SearchThreadEnded() {
  // The end waits for the steps before it: those of a delivery under way, and those a handler's
  // exception left behind.
  if (delivering_ || (!undelivered_.empty() && !dropping_)) {
    end_waiting_ = true;
    // Steps left behind by a handler's exception are delivered now; DeliverSteps calls back here
    // through end_waiting_ when done.
    if (!delivering_) DeliverSteps({});
    return;
  }
  end_waiting_ = false;
  dropping_ = false;
  undelivered_.clear();
  // Owner is cleared before the channel is released so any call still queued on it skips this
  // component.
  channel_->Owner = nullptr;
  channel_.reset();
  const vcl::TLiveness::TWatch alive = Watch();
  // Destroying the thread may free the component, hence the watch taken just before.
  std::unique_ptr<TZKTSearchThread> ended = std::move(thread_);
  ended.reset();
  if (alive) EndSearch();
}

void TZKTFileGrep::EndSearch() {
  searching_ = false;
  // cancel_ is cleared only after OnCancel, so its handler still sees CancelRequested true; OnEnd
  // is skipped if that handler freed the component.
  if (!FireEvent(cancel_ ? OnCancel : OnFinished, this)) return;
  cancel_ = false;
  FireEvent(OnEnd, this);
}

}  // namespace zkt
