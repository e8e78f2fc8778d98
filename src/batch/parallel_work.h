#pragma once

#include <functional>

namespace longroom {

// Does items 1 to `count` on `threads` threads (the calling thread among them), handing out one
// item at a time; `work` gets the thread's number (from 0) and the item. `progress`, when given,
// is called on the calling thread with the number of items done. The first exception ends the
// work and is raised again on the calling thread once every thread has stopped.
void doInParallel(long count, int threads, const std::function<void(int thread, long item)>& work,
                  const std::function<void(long done)>& progress = {});

}  // namespace longroom
