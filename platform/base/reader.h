#pragma once
// TReader: builds components from a form tree.

#include <cstdint>
#include <vector>

#include "platform/base/filer.h"
#include "platform/base/form_data.h"
#include "platform/base/published.h"

namespace vcl {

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

}  // namespace vcl
