#pragma once
// A small open-addressing table from case-insensitive text keys to parsed values: the caches of the
// configuration store. Per-frame code reads tuning values through it, so a hit is one hash of the
// key and one or two probes, with no division and no allocation. Values move when the table grows:
// never hand out a pointer past the next insert.

#include "foundation/config/CaseInsensitive.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

template <class T> class KeyCache {
public:
    const T* find(std::string_view key) const {
        if (count_ == 0) return nullptr;
        const uint64_t h = CaseInsensitiveHash{}(key);
        const size_t mask = slots_.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (!slot.used) return nullptr;
            if (slot.hash == h && equalsLowercaseKey(slot.key, key)) return &slot.value;
        }
    }

    // Stores the value under the key (lower-cased), replacing an earlier one.
    void insert(std::string_view key, T value) {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        const uint64_t h = CaseInsensitiveHash{}(key);
        const size_t mask = slots_.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (!slot.used) {
                slot.used = true;
                slot.hash = h;
                slot.key = asciiLowercase(key);
                slot.value = std::move(value);
                ++count_;
                return;
            }
            if (slot.hash == h && equalsLowercaseKey(slot.key, key)) {
                slot.value = std::move(value);
                return;
            }
        }
    }

    void clear() {
        if (count_ == 0) return;
        for (Slot& slot : slots_) {
            slot.used = false;
            slot.value = T{};
        }
        count_ = 0;
    }

    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }

private:
    struct Slot {
        uint64_t hash = 0;
        std::string key;
        T value{};
        bool used = false;
    };

    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        const size_t mask = slots_.size() - 1;
        for (Slot& slot : old) {
            if (!slot.used) continue;
            size_t i = slot.hash & mask;
            while (slots_[i].used)
                i = (i + 1) & mask;
            slots_[i] = std::move(slot);
        }
    }

    std::vector<Slot> slots_;
    size_t count_ = 0;
};
