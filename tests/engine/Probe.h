/*
 * Each hook adds "tag.hook" to a Journal the test owns, so several probes sharing one journal show
 * their calls in a single sequence. The handlers registered in the constructor let a test check
 * calls made by name as well.
 */
#pragma once
// A component that writes every hook it receives into a shared journal, so a test can check
// the order of lifecycle calls.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace enginetest {

struct Journal {
    std::vector<std::string> entries;
    void add(std::string e) { entries.push_back(std::move(e)); }
    // Counts whole entries only: "a.update" does not match "a.lateUpdate".
    int count(const std::string& e) const {
        int n = 0;
        for (auto& x : entries)
            n += x == e;
        return n;
    }
};

class Probe : public engine::Component {
public:
    Probe(Journal* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {
        handle("ping", &Probe::ping);
        handle("add", &Probe::add);
    }
    void awake() override { journal_->add(tag_ + ".awake"); }
    void onEnable() override { journal_->add(tag_ + ".onEnable"); }
    void start() override { journal_->add(tag_ + ".start"); }
    void update() override { journal_->add(tag_ + ".update"); }
    void lateUpdate() override { journal_->add(tag_ + ".lateUpdate"); }
    void onDisable() override { journal_->add(tag_ + ".onDisable"); }
    void onDestroy() override { journal_->add(tag_ + ".onDestroy"); }
    void ping() { journal_->add(tag_ + ".ping"); }
    // Adds to total and leaves the journal alone, so the argument's value can be checked.
    void add(int v) { total += v; }
    int total = 0;

private:
    // Not owned: the journal must outlive the probe, whose onDestroy still writes to it.
    Journal* journal_;
    std::string tag_;
};

} // namespace enginetest
