#pragma once
// TZKTFileGrep: searches folder trees for files whose names match masks and that pass
// attribute, size and date filters and, optionally, hold a text. Every hit becomes a result
// line of chosen fields, reported through OnFound and collected in the found list; progress is
// reported per folder and per entry, and a search can be cancelled. A threaded search walks
// the tree on a search thread; every event and found-list change still happens on the main
// thread, in the same order as in a search run inside Grep.

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "controls/zkt_date_time.h"
#include "core/zkt_custom_component.h"
#include "platform/base/strings.h"
#include "platform/os/thread.h"
#include "system/zkt_file_grep_types.h"

namespace zkt {

class TZKTGrepChannel;
class TZKTSearchThread;
struct TZKTGrepQuery;

using TZKTFoundEvent = std::function<void(vcl::TObject* sender, const vcl::String& found)>;
using TZKTFileChangeEvent = std::function<void(vcl::TObject* sender, const vcl::String& name)>;

class TZKTFileGrep : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTFileGrep)

  explicit TZKTFileGrep(TComponent* owner);
  // A running search is stopped and waited for; it delivers nothing more.
  ~TZKTFileGrep() override;

  const String& FileMasks() const { return file_masks_; }
  void SetFileMasks(const String& value) { file_masks_ = value; }
  const String& Dirs() const { return dirs_; }
  void SetDirs(const String& value) { dirs_ = value; }
  TZKTFileGrepAttributes Attributes() const { return attributes_; }
  void SetAttributes(TZKTFileGrepAttributes value) { attributes_ = value; }
  // The date limits; assigning copies the value.
  TZKTDateTime* CreatedAfter() const { return limits_[lfCreateAfter].get(); }
  void SetCreatedAfter(const TZKTDateTime* value) { limits_[lfCreateAfter]->Assign(value); }
  TZKTDateTime* CreatedBefore() const { return limits_[lfCreateBefore].get(); }
  void SetCreatedBefore(const TZKTDateTime* value) { limits_[lfCreateBefore]->Assign(value); }
  TZKTDateTime* AccessedAfter() const { return limits_[lfAccessedAfter].get(); }
  void SetAccessedAfter(const TZKTDateTime* value) { limits_[lfAccessedAfter]->Assign(value); }
  TZKTDateTime* AccessedBefore() const { return limits_[lfAccessedBefore].get(); }
  void SetAccessedBefore(const TZKTDateTime* value) { limits_[lfAccessedBefore]->Assign(value); }
  TZKTDateTime* ModifiedAfter() const { return limits_[lfModifiedAfter].get(); }
  void SetModifiedAfter(const TZKTDateTime* value) { limits_[lfModifiedAfter]->Assign(value); }
  TZKTDateTime* ModifiedBefore() const { return limits_[lfModifiedBefore].get(); }
  void SetModifiedBefore(const TZKTDateTime* value) { limits_[lfModifiedBefore]->Assign(value); }
  int64_t MinSize() const { return min_size_; }
  void SetMinSize(int64_t value) { min_size_ = value; }
  // 0: no limit.
  int64_t MaxSize() const { return max_size_; }
  void SetMaxSize(int64_t value) { max_size_ = value; }
  // Empty: no content test.
  const String& Content() const { return content_; }
  void SetContent(const String& value) { content_ = value; }
  bool CaseSensitiveContent() const { return case_sensitive_; }
  void SetCaseSensitiveContent(bool value) { case_sensitive_ = value; }
  bool ThreadedSearch() const { return threaded_; }
  void SetThreadedSearch(bool value) { threaded_ = value; }
  // Passed on to a running search thread at once.
  vcl::TThreadPriority ThreadPriority() const { return priority_; }
  void SetThreadPriority(vcl::TThreadPriority value);
  bool RecurseSubDirs() const { return recurse_; }
  void SetRecurseSubDirs(bool value) { recurse_ = value; }
  TZKTReturnValues ReturnValues() const { return return_values_; }
  void SetReturnValues(TZKTReturnValues value) { return_values_ = value; }
  char16_t ReturnDelimiter() const { return delimiter_; }
  void SetReturnDelimiter(char16_t value) { delimiter_ = value; }
  TZKTLookFors LookForDates() const { return look_for_; }
  void SetLookForDates(TZKTLookFors value) { look_for_ = value; }
  bool InternalFoundList() const { return internal_found_list_; }
  void SetInternalFoundList(bool value) { internal_found_list_ = value; }

  TNotifyEvent OnFinished;
  TNotifyEvent OnCancel;
  TNotifyEvent OnEnd;
  TZKTFoundEvent OnFound;
  TZKTFileChangeEvent OnDirChange;
  TZKTFileChangeEvent OnFileChange;
  TZKTFileChangeEvent OnErrorOpenFile;

  // Starts a search; does nothing while one runs (also when called from one of its events).
  // A threaded search returns at once; otherwise the search runs inside the call.
  void Grep();
  // Ends a running search after the entry being examined; nothing later is delivered. OnCancel
  // then fires instead of OnFinished.
  void Cancel();

  // The result lines of the last search, cleared when a search starts.
  vcl::TStringList* FoundList() const { return found_.get(); }
  bool Searching() const { return searching_; }
  bool CancelRequested() const { return cancel_; }
  // The running search thread; nullptr when idle or searching inside Grep.
  TZKTSearchThread* SearchThread() const { return thread_.get(); }

 protected:
  void DefineProperties(vcl::TFiler& filer) override;

 private:
  friend class TZKTSearchThread;

  TZKTGrepQuery MakeQuery() const;
  void SearchHere(const TZKTGrepQuery& query);
  // Whether a stop was asked for: by Cancel or by the application ending.
  bool StopRequested() const;
  // One step to its event and the found list; false once this grep was freed meanwhile.
  bool Deliver(const TZKTGrepEvent& step);
  // A search thread's batch, on the main thread.
  void DeliverSteps(const std::vector<TZKTGrepEvent>& steps);
  void SearchThreadEnded();
  void EndSearch();

  String file_masks_;
  String dirs_;
  TZKTFileGrepAttributes attributes_{fmAnyfile};
  std::unique_ptr<TZKTDateTime> limits_[6];
  int64_t min_size_ = 0;
  int64_t max_size_ = 0;
  String content_;
  bool case_sensitive_ = true;
  bool threaded_ = true;
  vcl::TThreadPriority priority_ = vcl::tpNormal;
  bool recurse_ = true;
  TZKTReturnValues return_values_{rvDir, rvFilename};
  char16_t delimiter_ = u';';
  TZKTLookFors look_for_;
  bool internal_found_list_ = true;

  std::unique_ptr<vcl::TStringList> found_;
  bool searching_ = false;
  bool cancel_ = false;
  std::shared_ptr<TZKTGrepChannel> channel_;
  std::unique_ptr<TZKTSearchThread> thread_;
  // Steps of a search thread being delivered, its end when it came meanwhile, and whether the
  // steps still to come are dropped after a stop.
  std::deque<TZKTGrepEvent> undelivered_;
  bool delivering_ = false;
  bool end_waiting_ = false;
  bool dropping_ = false;
};

}  // namespace zkt
