#pragma once

#include <string>

namespace engine {

// Something a slot can show. Only region attachments are drawn; other kinds in a skeleton file
// are kept by name so that slots can still name them.
class Attachment {
  public:
    enum class Kind { Region, Other };

    Attachment(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}
    virtual ~Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Kind kind() const { return kind_; }

  private:
    std::string name_;
    Kind kind_;
};

}  // namespace engine
