// A list of listeners. A listener stays for as long as its Subscription lives, and listeners may
// come and go, or destroy the event itself, while it is being raised.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qv {

class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<bool> listening) : listening_(std::move(listening)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription other) {
    std::swap(listening_, other.listening_);
    return *this;
  }
  ~Subscription() {
    if (listening_) *listening_ = false;
  }

 private:
  std::shared_ptr<bool> listening_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Subscription Subscribe(Handler handler) {
    auto listener = Add(std::move(handler));
    return Subscription({listener, &listener->listening});
  }

  // For a listener that is sure to live as long as the event does, such as a widget's owner.
  void Bind(Handler handler) { Add(std::move(handler)); }

  // Calls those who listen now, in the order they subscribed.
  void Raise(Args... args) const {
    const auto listeners = listeners_;
    if (!listeners) return;
    for (const auto& listener : *listeners) {
      if (listener->listening) listener->handler(args...);
    }
  }

 private:
  struct Listener {
    Handler handler;
    bool listening = true;
  };
  using List = std::vector<std::shared_ptr<Listener>>;

  // The list is replaced, never changed, so a Raise in progress keeps the one it began with.
  std::shared_ptr<Listener> Add(Handler handler) {
    auto list = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
    std::erase_if(*list, [](const auto& listener) { return !listener->listening; });
    list->push_back(std::make_shared<Listener>(std::move(handler)));
    listeners_ = list;
    return list->back();
  }

  std::shared_ptr<const List> listeners_;
};

}  // namespace qv
