// What the leak checker should not count: memory that system libraries under SDL keep until
// the process ends. Include from exactly one test file of a program that opens a window.
#pragma once

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
