#pragma once
// Reading and writing components through their published properties. TWriter turns a root
// component and everything stored inside it into a form tree; TReader builds components from
// a form tree. Both are filers: a class's DefineProperties describes its custom and binary
// properties to them, and reads or writes those values through them.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/component.h"
#include "platform/base/form_data.h"
#include "platform/base/published.h"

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

class TReader : public TFiler {
 public:
  explicit TReader(const TFormObject& form) : form_(&form) {}

  // Reads the form into an existing root (a form whose constructor loads its form file).
  // Components the root already owns under a stored name and class are reused; the others
  // are made by class name, owned by the root. Every component read is in the loading state
  // until the whole tree is read and every reference resolved; then Loaded runs once for each,
  // in creation order, the root first, and the root joins the loaded modules. On failure the
  // components made here are freed and EReadError names the line (text) of the fault.
  void ReadRootComponent(TComponent* root);
  // Makes the root from its class name, owned by owner, and reads it.
  TComponent* ReadNewRootComponent(TComponent* owner);

  void DefineProperty(StringView name, const TReaderProc& read, const TWriterProc& write,
                      bool has_data) override;
  void DefineBinaryProperty(StringView name, const TStreamProc& read, const TStreamProc& write,
                            bool has_data) override;

  // Values of the custom property being read, in order.
  TValueKind NextValue() const;
  int64_t ReadInteger();
  double ReadFloat();  // integers are taken too
  String ReadString();
  String ReadIdent();
  bool ReadBoolean();
  std::vector<uint8_t> ReadBinary();
  void ReadListBegin();
  bool EndOfList() const;
  void ReadListEnd();

  [[noreturn]] void Fail(const String& what) const;

 private:
  struct Fixup {
    TObject* Instance;
    const TPropInfo* Info;
    String Target;
    int Line;
  };
  struct Cursor {
    const TFormValue* Values;
    size_t Count;
    size_t Index;
  };

  void ReadInto(TComponent* root, bool root_is_new);
  void ReadChild(const TFormObject& node, TComponent* parent);
  void ReadProperties(TObject& instance, const std::vector<TFormProperty>& properties);
  void ReadProperty(TObject& instance, const TFormProperty& property);
  void SetPropertyValue(TObject& instance, const TPropInfo& info, const TFormValue& value);
  void ReadCustomProperty(TObject& instance, StringView name, const TFormValue& value);
  void ReadCollection(TObject& collection, const TFormValue& value);
  void ResolveFixups();
  TComponent* FindReference(StringView name) const;
  void Cleanup(TComponent* root, bool root_is_new);
  const TFormValue& Take(TValueKind kind);
  int64_t OrdinalOf(const TPropInfo& info, const TFormValue& value) const;

  const TFormObject* form_;
  std::vector<TComponent*> loading_;  // in creation order, the root first
  std::vector<TComponent*> created_;
  std::vector<Fixup> fixups_;
  std::vector<const TObject*> collections_read_;
  int line_ = 0;

  // The custom property being read.
  StringView custom_name_;
  const TFormValue* custom_value_ = nullptr;
  bool custom_found_ = false;
  std::vector<Cursor> cursors_;
};

class TWriter : public TFiler {
 public:
  explicit TWriter(TComponent* root) { root_ = root; }

  // The root, its properties that differ from their defaults, and the components stored
  // inside it (GetChildren), recursively.
  TFormObject WriteRootComponent();

  void DefineProperty(StringView name, const TReaderProc& read, const TWriterProc& write,
                      bool has_data) override;
  void DefineBinaryProperty(StringView name, const TStreamProc& read, const TStreamProc& write,
                            bool has_data) override;

  // Values of the custom property being written.
  void WriteInteger(int64_t value, bool hex = false);
  void WriteFloat(double value);
  void WriteString(StringView value);
  void WriteIdent(StringView value);
  void WriteBoolean(bool value);
  void WriteBinary(std::vector<uint8_t> bytes);
  void WriteListBegin();
  void WriteListEnd();

 private:
  TFormObject WriteComponent(TComponent* component, int depth);
  void WriteProperties(const TObject& instance, const String& prefix,
                       std::vector<TFormProperty>& out);
  void WriteProperty(const TObject& instance, const TPropInfo& info, const String& prefix,
                     std::vector<TFormProperty>& out);
  void WriteCollectionItems(const TObject& collection, TFormValue& value);
  String ReferenceName(const TComponent* target) const;
  void Put(TFormValue value);

  // The custom properties being written: where they go, and the lists being filled.
  String custom_prefix_;
  std::vector<TFormProperty>* custom_out_ = nullptr;
  std::vector<TFormValue> lists_;
  std::vector<TFormValue> finished_;
};

}  // namespace vcl
