#pragma once
// A list that hands its items out in random order, one full cycle at a time: each cycle returns
// every item once (the item at index 0 last) before the next cycle begins.

#include "engine/core/Random.h"

#include <algorithm>
#include <utility>
#include <vector>

template <class T> class ShuffleBag {
public:
    T Next() {
        if (cursor <= 0) {
            // Starts a new cycle.
            cursor = static_cast<int>(data.size()) - 1;
            return data.empty() ? T{} : data[0];
        }
        int k = engine::Random::range(0, cursor);
        std::swap(data[static_cast<size_t>(k)], data[static_cast<size_t>(cursor)]);
        --cursor;
        return data[static_cast<size_t>(cursor + 1)];
    }

    void Add(T item) {
        data.push_back(std::move(item));
        cursor = static_cast<int>(data.size()) - 1;
    }
    void AddRange(const std::vector<T>& items) {
        data.insert(data.end(), items.begin(), items.end());
        cursor = static_cast<int>(data.size()) - 1;
    }

    // These act on the items in list order and leave the cycle's position alone; refill with Add
    // or AddRange before drawing again.
    int Count() const { return static_cast<int>(data.size()); }
    void Clear() { data.clear(); }
    bool Contains(const T& item) const { return std::find(data.begin(), data.end(), item) != data.end(); }
    int IndexOf(const T& item) const {
        auto it = std::find(data.begin(), data.end(), item);
        return it == data.end() ? -1 : static_cast<int>(it - data.begin());
    }
    void Insert(int index, T item) {
        index = std::clamp(index, 0, Count());
        data.insert(data.begin() + index, std::move(item));
    }
    bool Remove(const T& item) {
        auto it = std::find(data.begin(), data.end(), item);
        if (it == data.end()) return false;
        data.erase(it);
        return true;
    }
    void RemoveAt(int index) {
        if (index >= 0 && index < Count()) data.erase(data.begin() + index);
    }
    T& operator[](int index) { return data.at(static_cast<size_t>(index)); }
    const T& operator[](int index) const { return data.at(static_cast<size_t>(index)); }
    void CopyTo(std::vector<T>& target, int arrayIndex) const {
        if (arrayIndex < 0) arrayIndex = 0;
        if (target.size() < static_cast<size_t>(arrayIndex) + data.size())
            target.resize(static_cast<size_t>(arrayIndex) + data.size());
        std::copy(data.begin(), data.end(), target.begin() + arrayIndex);
    }
    auto begin() { return data.begin(); }
    auto end() { return data.end(); }
    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }

private:
    std::vector<T> data;
    int cursor = 0;
};
