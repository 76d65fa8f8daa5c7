#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Object;

// Holds one reference to each autoreleased object until `drain()`, which the director
// calls at the end of every frame. Objects autoreleased while draining wait for the next drain.
class ReleasePool {
  public:
    static ReleasePool& instance();

    void add(Object* object);
    void drain();
    bool contains(const Object* object) const;
    std::size_t size() const { return objects_.size(); }

  private:
    std::vector<Object*> objects_;
};

}  // namespace engine
