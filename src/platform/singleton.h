// Gives a service its one live `instance`. The first object of the class takes the place, and gives
// it up when it is destroyed, so nothing is left behind when a game ends.
#pragma once

namespace qv {

template <class T>
class Singleton {
 public:
  static inline T* instance = nullptr;

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  // The T around this base is not built yet, which UBSan would take for a bad cast.
  [[gnu::no_sanitize("vptr")]] Singleton() : isInstance_(instance == nullptr) {
    if (isInstance_) instance = static_cast<T*>(this);
  }
  ~Singleton() {
    if (isInstance_) instance = nullptr;
  }

  bool isInstance() const { return isInstance_; }

 private:
  bool isInstance_;
};

}  // namespace qv
