#pragma once
// The system beep of a problem the program detects (a code not found). Tests hear it through a hook.

#include <functional>

namespace conventions {

void bipe(); // QApplication::beep(), or the hook when one is set

void setBeepHook(std::function<void()> hook); // an empty function restores the system beep

} // namespace conventions
