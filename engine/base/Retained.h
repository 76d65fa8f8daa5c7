/*
 * Wraps a counted pointer so that a non-null holder owns one reference: copying takes another,
 * moving hands it over.
 */
#pragma once

#include <utility>

namespace engine {

// Owning pointer for engine objects kept alive outside the node tree: retains on
// assignment, releases on reset and destruction.
template <typename T>
class Retained {
  public:
    Retained() = default;
    // Adds a reference of its own, so an object fresh from new goes from 1 to 2 and its creator
    // must still give up the first.
    Retained(T* object) : object_(object) {  // NOLINT(google-explicit-constructor)
        if (object_) {
            object_->retain();
        }
    }
    Retained(const Retained& other) : Retained(other.object_) {}
    Retained(Retained&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~Retained() { reset(); }

    Retained& operator=(T* object) {
        // Retained before the reset, so assigning the object already held cannot drop its count to
        // zero in between.
        if (object) {
            object->retain();
        }
        reset();
        object_ = object;
        return *this;
    }
    Retained& operator=(const Retained& other) { return *this = other.object_; }
    Retained& operator=(Retained&& other) noexcept {
        if (this != &other) {
            reset();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }

    void reset() {
        // The pointer is nulled before the release, so a destructor that reaches back to this
        // holder finds it empty.
        if (T* old = std::exchange(object_, nullptr)) {
            old->release();
        }
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }  // NOLINT(google-explicit-constructor)

  private:
    T* object_ = nullptr;
};

}  // namespace engine
