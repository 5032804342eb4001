// Method pointers: a method of a class together with the object it is called on.
//
// Events are TMethodPtr<signature> values. Two method pointers are equal when they call the same
// method on the same object. One bound from a published method (the form loader binds them so)
// keeps that method's name, which the form writer stores.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <string_view>
#include <type_traits>

#include "library/classes/object.h"

// The code half of a method pointer: a typed trampoline and the member-function pointer it calls.
struct TMethodCode {
  void (*Thunk)() = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> Member{};
  bool operator==(const TMethodCode&) const = default;
};

// A method pointer without its signature, as the published-member tables and the streaming hold it.
struct TMethod {
  TObject* Data = nullptr;
  TMethodCode Code;
  const void* Signature = nullptr;
  std::string_view Name;  // the published name, when bound from a published method
  bool Assigned() const { return Code.Thunk != nullptr; }
};

// One address per event signature, to tell signatures apart at run time.
template <typename Sig>
const void* MethodSignatureId() {
  static const char id = 0;
  return &id;
}

namespace method_ptr_detail {

template <typename M, typename R, typename... Args>
R CallMember(TObject* object, const TMethodCode& code, Args... args) {
  R (M::*member)(Args...);
  std::memcpy(&member, code.Member.data(), sizeof member);
  return (static_cast<M*>(object)->*member)(std::forward<Args>(args)...);
}

template <typename M, typename R, typename... Args>
TMethodCode MakeCode(R (M::*member)(Args...)) {
  static_assert(std::is_base_of_v<TObject, M>, "methods are bound to objects derived from TObject");
  static_assert(sizeof member <= sizeof(TMethodCode::Member));
  TMethodCode code;
  code.Thunk = reinterpret_cast<void (*)()>(&CallMember<M, R, Args...>);
  std::memcpy(code.Member.data(), &member, sizeof member);
  return code;
}

}  // namespace method_ptr_detail

template <typename Sig>
class TMethodPtr;

template <typename R, typename... Args>
class TMethodPtr<R(Args...)> {
 public:
  using Signature = R(Args...);

  TMethodPtr() = default;
  TMethodPtr(std::nullptr_t) {}
  template <typename T, typename M>
  TMethodPtr(T* object, R (M::*member)(Args...)) {
    static_assert(std::is_base_of_v<M, T>, "the method belongs to the object's class or a base of it");
    FMethod.Data = object;
    FMethod.Code = method_ptr_detail::MakeCode(member);
    FMethod.Signature = MethodSignatureId<Signature>();
  }
  template <typename T, typename M>
  static TMethodPtr Bind(T* object, R (M::*member)(Args...)) {
    return TMethodPtr(object, member);
  }
  // Null when `method` is unassigned or has another signature.
  static TMethodPtr FromMethod(const TMethod& method) {
    TMethodPtr result;
    if (method.Assigned() && method.Signature == MethodSignatureId<Signature>()) result.FMethod = method;
    return result;
  }

  bool Assigned() const { return FMethod.Assigned(); }
  explicit operator bool() const { return Assigned(); }
  TObject* Data() const { return FMethod.Data; }
  std::string_view MethodName() const { return FMethod.Name; }
  const TMethod& Method() const { return FMethod; }

  R operator()(Args... args) const {
    if (!Assigned()) throw std::bad_function_call();
    using TThunk = R (*)(TObject*, const TMethodCode&, Args...);
    return reinterpret_cast<TThunk>(FMethod.Code.Thunk)(FMethod.Data, FMethod.Code, std::forward<Args>(args)...);
  }

  bool operator==(const TMethodPtr& other) const {
    return FMethod.Data == other.FMethod.Data && FMethod.Code == other.FMethod.Code;
  }

 private:
  TMethod FMethod;
};

using TNotifyEvent = TMethodPtr<void(TObject* Sender)>;
