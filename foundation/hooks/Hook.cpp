#include "foundation/hooks/Hook.h"

#include <algorithm>
#include <mutex>

namespace {

struct Registry {
    std::mutex lock;
    std::vector<const HookBase*> hooks;
};

// Never destroyed: static hooks of other files may still deregister during exit.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

std::vector<std::string> sortedUnique(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace

HookBase::HookBase(std::string name) : name_(std::move(name)) {
    HookRegistry::add(this);
}

HookBase::HookBase(const HookBase& other) : name_(other.name_) {
    HookRegistry::add(this);
}

HookBase& HookBase::operator=(const HookBase& other) {
    name_ = other.name_;
    return *this;
}

HookBase::~HookBase() {
    HookRegistry::remove(this);
}

void HookRegistry::add(const HookBase* hook) {
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    r.hooks.push_back(hook);
}

void HookRegistry::remove(const HookBase* hook) {
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    auto it = std::find(r.hooks.begin(), r.hooks.end(), hook);
    if (it != r.hooks.end()) r.hooks.erase(it);
}

std::vector<std::string> HookRegistry::missing() {
    Registry& r = registry();
    std::vector<std::string> names;
    std::lock_guard<std::mutex> guard(r.lock);
    for (const HookBase* hook : r.hooks)
        if (!hook->installed()) names.push_back(hook->hookName());
    return sortedUnique(std::move(names));
}

std::vector<std::string> HookRegistry::all() {
    Registry& r = registry();
    std::vector<std::string> names;
    std::lock_guard<std::mutex> guard(r.lock);
    for (const HookBase* hook : r.hooks)
        names.push_back(hook->hookName());
    return sortedUnique(std::move(names));
}
