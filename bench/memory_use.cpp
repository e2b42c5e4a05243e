/*
 * Counts the calling thread's allocations by replacing the global operator new, and reads the
 * process's memory from the Linux status file. The count is per thread, so it needs no lock and
 * leaves out what other threads allocate.
 */
#include "memory_use.h"

#include <cstdlib>
#include <fstream>
#include <new>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

thread_local std::int64_t allocationCount = 0;

double StatusMegabytes(const std::string& field) {
  constexpr double kKilobytesPerMegabyte = 1024;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // For "VmRSS:   204800 kB", stod skips the blanks, stops at the unit and gives 204800, so the
    // result is 200.
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / kKilobytesPerMegabyte;
  }
  throw std::runtime_error("the system does not report " + field);
}

}  // namespace

std::int64_t AllocationCount() { return allocationCount; }

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

}  // namespace bench

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  ++bench::allocationCount;
  return std::malloc(size);
}

void* operator new(std::size_t size) {
  // Goes through the nothrow form, which does the counting, so a call counts once.
  void* block = operator new(size, std::nothrow);
  if (!block) throw std::bad_alloc();
  return block;
}

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }
