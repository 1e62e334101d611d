#pragma once
// List operations shared by the game. "Default" is the item type's value-initialised value: none
// for pointers and handles, 0 for numbers, an empty text for texts.

#include "engine/core/Random.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace ListExtensions {

template <class T> std::vector<T> Clone(const std::vector<T>& source) {
    return source;
}

template <class T> T First(const std::vector<T>& source) {
    return source.empty() ? T{} : source.front();
}

template <class T> T Last(const std::vector<T>& source) {
    return source.empty() ? T{} : source.back();
}

template <class T> T PickRandom(const std::vector<T>& source) {
    if (source.empty()) return T{};
    return source[static_cast<size_t>(engine::Random::range(0, static_cast<int>(source.size())))];
}

// Removes and returns the item at index; default, and nothing removed, when index is past the end.
template <class T> T Pop(std::vector<T>& source, size_t index) {
    if (index >= source.size()) return T{};
    T item = std::move(source[index]);
    source.erase(source.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
}

template <class T> T PopFirst(std::vector<T>& source) {
    return Pop(source, 0);
}

template <class T> T PopLast(std::vector<T>& source) {
    if (source.empty()) return T{};
    return Pop(source, source.size() - 1);
}

template <class T> T PopRandom(std::vector<T>& source) {
    if (source.empty()) return T{};
    return Pop(source, static_cast<size_t>(engine::Random::range(0, static_cast<int>(source.size()))));
}

// Fisher-Yates from the end, drawing from the engine's shared generator.
template <class T> void Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        int k = engine::Random::range(0, n);
        --n;
        std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
}

template <class T> void SwitchPlaces(std::vector<T>& list, int indexOne, int indexTwo) {
    int count = static_cast<int>(list.size());
    if (indexOne < 0 || indexTwo < 0 || indexOne >= count || indexTwo >= count || indexOne == indexTwo)
        return;
    std::swap(list[static_cast<size_t>(indexOne)], list[static_cast<size_t>(indexTwo)]);
}

} // namespace ListExtensions
