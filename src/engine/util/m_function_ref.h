// A callback parameter that neither owns nor copies what it calls.
#pragma once

#include <type_traits>
#include <utility>

namespace tw {

template <typename Signature>
class FunctionRef;

// Valid only while the callable lives, so it is passed down and never stored.
template <typename Result, typename... Args>
class FunctionRef<Result(Args...)> {
 public:
  template <typename Callable>
  requires std::is_class_v<Callable> && std::is_invocable_r_v<Result, const Callable&, Args...>
  FunctionRef(const Callable& callable)
      : target_{.object = &callable}, call_([](Target target, Args... args) -> Result {
          return (*static_cast<const Callable*>(target.object))(std::forward<Args>(args)...);
        }) {}

  FunctionRef(Result (*function)(Args...))
      : target_{.function = function}, call_([](Target target, Args... args) -> Result {
          return target.function(std::forward<Args>(args)...);
        }) {}

  Result operator()(Args... args) const { return call_(target_, std::forward<Args>(args)...); }

 private:
  union Target {
    const void* object;
    Result (*function)(Args...);
  };

  Target target_;
  Result (*call_)(Target, Args...);
};

}  // namespace tw
