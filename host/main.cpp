// game-host: plays the game on the desktop from a script; see `game-host --help`.
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <new>

#include "host/frame_stats.h"
#include "host/host.h"
#include "host/options.h"

// Every heap allocation of the process is counted, for `--stats`; the library leaves
// operator new alone so that tests linking it keep their own.
namespace {
std::atomic<uint64_t> gAllocations{0};

void* allocate(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  auto a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

uint64_t allocationsSoFar() { return gAllocations.load(std::memory_order_relaxed); }
}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) {
  return allocateAligned(size, align);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

int main(int argc, char** argv) {
  host::Options options;
  std::string error;
  if (!host::parseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::cerr << "game-host: " << error << "\n" << host::usage();
    return 2;
  }
  if (options.help) {
    std::cout << host::usage();
    return 0;
  }
  host::setAllocationCounter(&allocationsSoFar);
  host::Host host(options);
  if (options.scriptPath == "-") return host.run(std::cin, std::cout);
  const std::string path = options.scriptPath.empty() ? host::tourScriptPath() : options.scriptPath;
  std::ifstream script(path);
  if (!script) {
    std::cerr << "game-host: cannot read the script " << path << "\n";
    return 2;
  }
  return host.run(script, std::cout);
}
