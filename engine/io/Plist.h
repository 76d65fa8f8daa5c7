#pragma once

#include <string>
#include <string_view>

#include "engine/io/PlistValue.h"

namespace engine {

// Reads XML property lists (dict, array, string, integer, real, true, false, data in base64,
// date) into a PlistValue tree. Anything malformed, truncated or nested deeper than kMaxDepth
// gives an Error value and one log line naming the source.
class Plist {
  public:
    static constexpr int kMaxDepth = 128;

    // `source` names the text in the log line.
    static PlistValue parse(std::string_view xml, std::string_view source = "plist");
    // Resolves `file` through the search paths; a missing file is an error too.
    static PlistValue load(std::string_view file);
};

}  // namespace engine
