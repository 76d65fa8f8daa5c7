#pragma once

#include <cstdint>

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

}  // namespace engine
