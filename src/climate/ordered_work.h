// Work on many stations at once, over the machine's cores, with the results handed on in
// the order of the stations: the output of a run is byte for byte that of the stations one
// at a time, and only a few results wait in memory however many stations there are.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace climate {

// The threads to use for `jobs` jobs: the machine's cores (hardware_concurrency, at least
// one), never more than the jobs.
unsigned threadsFor(std::size_t jobs);

// Runs work(i) for i = 0 .. count - 1 on `threads` threads and calls deliver(i, result) on
// the calling thread for i = 0, 1, 2 ... in turn, as soon as each result and those before
// it are done. A job starts only while fewer than `window` results wait to be delivered,
// so memory stays bounded. work must not throw.
template <typename Result, typename Work, typename Deliver>
void runInOrder(std::size_t count, unsigned threads, std::size_t window, Work work, Deliver deliver) {
  if (count == 0) return;
  threads = std::max(threads, 1u);
  window = std::max<std::size_t>(window, threads);
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t next = 0;       // the next job to start
  std::size_t delivered = 0;  // jobs handed on so far
  std::deque<std::optional<Result>> waiting;  // the results of jobs delivered .. next - 1

  auto worker = [&] {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return next >= count || next < delivered + window; });
      if (next >= count) return;
      const std::size_t job = next++;
      waiting.emplace_back();
      lock.unlock();
      Result result = work(job);
      lock.lock();
      waiting[job - delivered] = std::move(result);  // the front is job `delivered`
      changed.notify_all();
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(threads);
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  {
    std::unique_lock lock(mutex);
    while (delivered < count) {
      changed.wait(lock, [&] { return !waiting.empty() && waiting.front().has_value(); });
      Result result = std::move(*waiting.front());
      waiting.pop_front();
      const std::size_t job = delivered++;
      changed.notify_all();
      lock.unlock();
      deliver(job, result);
      lock.lock();
    }
  }
  for (std::thread& t : pool) t.join();
}

}  // namespace climate
