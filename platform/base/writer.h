#pragma once
// TWriter: turns a root component and everything stored inside it into a form tree.

#include <cstdint>
#include <vector>

#include "platform/base/filer.h"
#include "platform/base/form_data.h"
#include "platform/base/published.h"

namespace vcl {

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
