/*
 * Builds an exception holding its message both as String and as UTF-8.
 */
#include "platform/base/exceptions.h"

#include <utility>

namespace vcl {

Exception::Exception(String message)
    : message_(std::move(message)), utf8_(StringToUtf8(message_)) {}

}  // namespace vcl
