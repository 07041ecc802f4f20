// Work on independent items, spread over a few threads. The results are those of a loop in order: each item has its
// own slot, and what the first item to fail threw is thrown again once every thread has stopped.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

namespace devhost {

// How many threads are worth having for `count` items.
inline std::size_t ThreadsFor(std::size_t count) {
    constexpr unsigned kMaxThreads = 8;  // each one costs its start and a heap of its own
    return std::min<std::size_t>({count, std::max(1U, std::thread::hardware_concurrency()), kMaxThreads});
}

// Calls work(i, thread) for each i below count, at most once each and several at a time. `thread`, below
// ThreadsFor(count), says which thread runs the item, so that the items of one thread can share what threads cannot.
// After a failure, the items that no thread has begun are left.
inline void ForEachInParallel(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work) {
    const std::size_t threads = ThreadsFor(count);
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto run = [&](std::size_t thread) {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i, thread);
            } catch (...) {
                failures[i] = std::current_exception();
                next = count;  // the items after it no longer matter
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        for (std::size_t thread = 1; thread < threads; ++thread) workers.emplace_back(run, thread);
        run(0);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

// Calls work(i) in the same way.
inline void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    ForEachInParallel(count, [&](std::size_t i, std::size_t) { work(i); });
}

}  // namespace devhost
