/*
 * Declares one exception root that keeps its message as String and as UTF-8 so what() can return
 * it, along with a macro that declares derived exceptions taking the same message constructor.
 */
#pragma once
// One exception hierarchy; every exception carries a message text.

#include <exception>
#include <string>

#include "platform/base/ustring.h"

namespace vcl {

class Exception : public std::exception {
 public:
  explicit Exception(String message);
  const String& Message() const { return message_; }
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  String message_;
  // Declared after message_, so the constructor can build it from message_; what() points into it
  // for the exception's lifetime.
  std::string utf8_;
};

// Inherited constructors give each derived exception the single String message constructor.
#define VCL_DECLARE_EXCEPTION(Name, Base) \
  class Name : public Base {              \
   public:                                \
    using Base::Base;                     \
  }

VCL_DECLARE_EXCEPTION(EInvalidOperation, Exception);
VCL_DECLARE_EXCEPTION(EOutOfResources, Exception);
VCL_DECLARE_EXCEPTION(EConvertError, Exception);
VCL_DECLARE_EXCEPTION(EListError, Exception);
VCL_DECLARE_EXCEPTION(EInvalidCast, Exception);
VCL_DECLARE_EXCEPTION(EComponentError, Exception);
VCL_DECLARE_EXCEPTION(EClassNotFound, Exception);
VCL_DECLARE_EXCEPTION(EStreamError, Exception);
// These four derive from EStreamError, so catching EStreamError catches each of them.
VCL_DECLARE_EXCEPTION(EReadError, EStreamError);
VCL_DECLARE_EXCEPTION(EWriteError, EStreamError);
VCL_DECLARE_EXCEPTION(EFOpenError, EStreamError);
VCL_DECLARE_EXCEPTION(EFCreateError, EStreamError);
VCL_DECLARE_EXCEPTION(EInvalidGraphic, Exception);
VCL_DECLARE_EXCEPTION(EInvalidGraphicOperation, Exception);
VCL_DECLARE_EXCEPTION(EOSError, Exception);

}  // namespace vcl
