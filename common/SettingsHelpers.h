#pragma once

#include <string>

// Counters kept in the settings store under any key (absent = 0).
void IncrementItem(const std::string& key);
void DecrementItem(const std::string& key);
int GetValueForKey(const std::string& key);
