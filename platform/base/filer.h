#pragma once
// Filers read and write components through their published properties (TReader, TWriter).
// A class's DefineProperties describes its custom and binary properties to a filer, which
// reads or writes their values through the callbacks given.

#include <functional>

#include "platform/base/component.h"

namespace vcl {

class TReader;
class TWriter;
class TStream;

class TFiler : public TObject {
 public:
  using TReaderProc = std::function<void(TReader&)>;
  using TWriterProc = std::function<void(TWriter&)>;
  using TStreamProc = std::function<void(TStream&)>;

  // A custom property. Reading: read runs when a stored property has this name; an obsolete
  // property passes no write and false, so it is read (and mapped) but never written.
  // Writing: write runs when has_data is true.
  virtual void DefineProperty(StringView name, const TReaderProc& read, const TWriterProc& write,
                              bool has_data) = 0;
  // The same for a property stored as raw bytes (list data, region data).
  virtual void DefineBinaryProperty(StringView name, const TStreamProc& read,
                                    const TStreamProc& write, bool has_data) = 0;

  TComponent* Root() const { return root_; }

 protected:
  TComponent* root_ = nullptr;
};

}  // namespace vcl
