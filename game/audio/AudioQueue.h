#pragma once
// A first-in first-out queue that reuses its storage: once it has held its
// largest backlog, pushing and taking allocate nothing (std::deque frees and
// takes a block every few dozen turns, which a sound played per click must not).
#include <cstddef>
#include <utility>
#include <vector>

template <class T>
class AudioQueue {
public:
    bool Empty() const { return head == items.size(); }
    size_t Count() const { return items.size() - head; }
    // The i-th oldest entry.
    const T& operator[](size_t i) const { return items[head + i]; }

    void Push(T value) { items.push_back(std::move(value)); }
    // Takes the oldest entry; the queue must not be empty.
    T Pop() {
        T value = std::move(items[head]);
        ++head;
        if (head == items.size()) {
            items.clear();
            head = 0;
        } else if (head >= COMPACT_AFTER && head * 2 >= items.size()) {
            // Slides the live entries to the front; the capacity stays.
            items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
            head = 0;
        }
        return value;
    }
    void Clear() {
        items.clear();
        head = 0;
    }

private:
    static constexpr size_t COMPACT_AFTER = 32;
    std::vector<T> items;
    size_t head = 0;
};
