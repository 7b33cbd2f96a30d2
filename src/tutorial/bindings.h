// What the names in a scene's graph stand for: its actions, the constants they are given, and the
// tables whose rows the game already knows.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

struct Bindings {
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;
  using Row = ByName<std::string>;

  struct Action {
    std::size_t arity;
    std::function<void(std::span<const int>)> call;
    // Instead of `call`, for an action that takes the rest of its line as one text.
    std::function<void(std::string_view)> named;
  };

  ByName<Action> actions;
  ByName<int> constants{{"false", 0}, {"true", 1}};
  ByName<std::vector<Row>> tables;

  // `call` takes any number of ints and bools.
  template <class Call>
  void Bind(const char* name, Call call) {
    using Typed = decltype(std::function(call));
    actions[name] = Erase(std::move(call), static_cast<Typed*>(nullptr));
  }
  // `call` takes a text, such as the name of an event.
  void BindText(const char* name, std::function<void(std::string_view)> call) {
    actions[name] = {.arity = 1, .named = std::move(call)};
  }

 private:
  template <class Call, class Result, class... Args>
  static Action Erase(Call call, std::function<Result(Args...)>*) {
    return {sizeof...(Args), [call](std::span<const int> arguments) {
              [&]<std::size_t... I>(std::index_sequence<I...>) {
                call(static_cast<Args>(arguments[I])...);
              }
              (std::index_sequence_for<Args...>());
            }};
  }
};

}  // namespace qv
