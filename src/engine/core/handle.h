#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace belay::inline engine {

// A slot in the table of living objects, and which of that slot's tenants is meant.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;

  bool IsAlive() const;
  bool operator==(const ObjectId&) const = default;
};

// Anything that a Handle can refer to, and that can own tweens, routines and subscriptions. Main thread only.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return _id; }
  bool IsAlive() const { return _id.IsAlive(); }

  static int LivingCount();

 protected:
  // From here on the object reads as absent, though its memory may last until the end of the frame.
  void Retire();
  // Drops all that refers to the object or is owned by it, and goes on under a new id.
  void Reincarnate();

 private:
  ObjectId _id;
};

// An owner that can be ended at will: `_blink.Renew()` cancels all that was started with `_blink` as its owner.
class Lifetime final : public Object {
 public:
  void Renew() { Reincarnate(); }
};

// Who a callback belongs to. Once the owner is gone the callback is silently dropped.
class Owner {
 public:
  constexpr Owner() = default;
  Owner(const Object& object) : Owner(object.Id()) {}
  Owner(const Object* object) : Owner(object ? object->Id() : ObjectId{}) {}
  explicit Owner(ObjectId id) : _id(id), _immortal(false) {}

  bool IsAlive() const { return _immortal || _id.IsAlive(); }
  bool operator==(const Owner&) const = default;

 private:
  ObjectId _id;
  bool _immortal = true;
};

// The owner for process-wide services.
inline constexpr Owner kForever{};

[[noreturn]] void ThrowAbsentObject(const char* where);

// A reference that may outlive its object. Following an absent one throws, which the frame loop logs and survives.
template <class T>
class Handle {
 public:
  constexpr Handle() = default;
  constexpr Handle(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Handle(U* object) : _object(object), _id(object ? object->Id() : ObjectId{}) {}
  template <std::derived_from<T> U>
  Handle(U& object) : Handle(&object) {}
  template <std::derived_from<T> U>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return _id.IsAlive() ? _object : nullptr; }
  explicit operator bool() const { return _id.IsAlive(); }
  operator Owner() const { return Owner(_id); }

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!_id.IsAlive()) ThrowAbsentObject(__PRETTY_FUNCTION__);
    return *_object;
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  T* _object = nullptr;
  ObjectId _id;
};

}  // namespace belay::inline engine
