#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

/// Refers to a display object that may be gone. The handle turns false when the object is removed, but
/// stays safe to use: what is done to a removed object has no effect. Only a handle that was never set
/// must not be followed.
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<T> object) : object_(std::move(object)) {}
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : object_(other.object_) {}

    explicit operator bool() const { return object_ && !object_->isRemoved(); }
    T* operator->() const { return object_.get(); }
    T& operator*() const { return *object_; }

    /// Unset if the object is of another kind.
    template <class Derived>
    Handle<Derived> as() const {
        return Handle<Derived>(std::dynamic_pointer_cast<Derived>(object_));
    }

    template <class Other>
    bool operator==(const Handle<Other>& other) const {
        return object_ == other.object_;
    }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<T> object_;
};

} // namespace engine
