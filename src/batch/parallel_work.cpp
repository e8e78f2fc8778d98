#include "batch/parallel_work.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace longroom {

void doInParallel(long count, int threads, const std::function<void(int, long)>& work,
                  const std::function<void(long)>& progress) {
  const int pool = static_cast<int>(std::clamp<long>(threads, 1, std::max(1L, count)));
  // Every thread takes both counters at every item: each has a cache line of its own.
  alignas(64) std::atomic<long> next{1};
  alignas(64) std::atomic<long> done{0};
  std::mutex failure;
  std::exception_ptr error;
  auto share = [&](int t) {
    try {
      for (long item = next.fetch_add(1); item <= count; item = next.fetch_add(1)) {
        work(t, item);
        const long finished = done.fetch_add(1) + 1;
        if (t == 0 && progress) progress(finished);
      }
    } catch (...) {
      std::lock_guard<std::mutex> lock(failure);
      if (!error) error = std::current_exception();
      next.store(count + 1);
    }
  };
  std::vector<std::thread> others;
  for (int t = 1; t < pool; ++t) {
    try {
      others.emplace_back(share, t);
    } catch (const std::system_error&) {
      // The system gives no more threads: those made share the work.
      break;
    }
  }
  share(0);
  for (std::thread& th : others) th.join();
  if (error) std::rethrow_exception(error);
  if (progress) progress(done.load());
}

}  // namespace longroom
