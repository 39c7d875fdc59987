#pragma once
// Bytes the allocator has handed out and not had back, for tests that check what a long run
// keeps. Under AddressSanitizer its own count (freed blocks in its quarantine are not in it).
#include <malloc.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime (its header is not installed with gcc).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace testsupport {

inline std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

}  // namespace testsupport
