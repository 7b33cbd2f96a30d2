/*
 * Runs jobs on one thread per core and joins them all before reporting. A thread claims its next
 * index from a shared counter. It writes a fault just to the slot of that index, so no lock is
 * needed and the report keeps the order of the jobs.
 */
#include "jobs.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

namespace qv::bake {

void RunAll(const std::vector<Job>& jobs) {
  std::vector<std::string> faults(jobs.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i].run();
      } catch (const std::exception& error) {
        faults[i] = jobs[i].name + ": " + error.what();
      }
    }
  };
  // hardware_concurrency may return 0, hence the floor of one thread.
  std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::thread& worker : workers) worker = std::thread(work);
  for (std::thread& worker : workers) worker.join();

  std::string report;
  for (const std::string& fault : faults) {
    if (!fault.empty()) report += (report.empty() ? "" : "\n") + fault;
  }
  if (!report.empty()) throw std::runtime_error(report);
}

}  // namespace qv::bake
