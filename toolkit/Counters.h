#pragma once
// Integer counters in the settings store.
#include <string>

// Adds 1 and flushes.
void IncrementItem(const std::string& key);
// Subtracts 1 and flushes.
void DecrementItem(const std::string& key);
// 0 when the key is absent.
int GetValueForKey(const std::string& key);
