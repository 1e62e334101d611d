#pragma once
// A list of listeners that tolerates connects and disconnects while it is being emitted:
// emission walks a snapshot, and a listener removed during it is not called afterwards.

#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args> class Signal {
public:
    using Listener = std::function<void(Args...)>;

    int connect(Listener listener) {
        auto entry = std::make_shared<Entry>(Entry{nextToken_++, std::move(listener), true});
        entries_.push_back(entry);
        return entry->token;
    }

    void disconnect(int token) {
        for (auto& e : entries_)
            if (e->token == token) e->live = false;
        std::erase_if(entries_, [token](auto& e) { return e->token == token; });
    }

    void disconnectAll() {
        for (auto& e : entries_)
            e->live = false;
        entries_.clear();
    }

    void emit(Args... args) {
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (e->live) e->listener(args...);
    }

    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        int token;
        Listener listener;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextToken_ = 1;
};

} // namespace engine
