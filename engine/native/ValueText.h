#pragma once

#include <string>

namespace engine {

// The text a script compares stored and global values against: true/false, decimal,
// the shortest text that reads back as the same float or double, or the string itself.
std::string valueText(bool value);
std::string valueText(int value);
std::string valueText(float value);
std::string valueText(double value);
std::string valueText(const std::string& value);

}  // namespace engine
