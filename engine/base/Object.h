#pragma once

#include <cstdint>
#include <new>

namespace engine {

// Intrusive reference count. Objects start with one reference held by their creator;
// `autorelease()` hands that reference to the ReleasePool, which drops it at the end of the frame.
class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain();
    void release();
    Object* autorelease();
    uint32_t referenceCount() const { return references_; }

  private:
    uint32_t references_ = 1;
};

// Ends a `create…()` factory: hands an initialised object to the ReleasePool, frees one whose
// init failed. Returns null for a null object or a failed init.
template <typename T>
T* autoreleaseIfInitialised(T* object, bool initialised) {
    if (object == nullptr) {
        return nullptr;
    }
    if (!initialised) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
