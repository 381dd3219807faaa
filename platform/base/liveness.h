#pragma once
// The one way to learn, after calling out to an event handler or a message, whether the object
// that made the call still exists: the handler may have freed it.

#include <memory>

namespace vcl {

// Held as a member by an object that calls out. Before such a call the object takes a watch;
// afterwards the watch is false once the object was freed (or had called End, which a
// destructor does first where its own clean-up calls out).
class TLiveness {
 public:
  class TWatch {
   public:
    explicit operator bool() const { return !token_.expired(); }

   private:
    friend class TLiveness;
    explicit TWatch(std::weak_ptr<const char> token) : token_(std::move(token)) {}
    std::weak_ptr<const char> token_;
  };

  TLiveness() = default;
  TLiveness(const TLiveness&) = delete;
  TLiveness& operator=(const TLiveness&) = delete;

  TWatch Watch() const { return TWatch(token_); }
  void End() { token_.reset(); }

 private:
  std::shared_ptr<const char> token_ = std::make_shared<const char>(0);
};

}  // namespace vcl
