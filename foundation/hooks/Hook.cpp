/*
 * Keeps the process-wide list of living hooks and works out which are uninstalled and where each
 * belongs. Constructing a HookBase enters its address in the list and destroying it takes the
 * address out. The list queries walk it under the same mutex and return sorted copies, so callers
 * hold no pointers into it. A wiring file is derived on demand, from declaring path to top-level
 * folder to table row, unless the hook names its own installer.
 */
#include "foundation/hooks/Hook.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

namespace {

// Holds bare addresses and owns no hook; an address stays good because the hook's destructor
// removes it. Take lock before touching hooks.
struct Registry {
    std::mutex lock;
    std::vector<const HookBase*> hooks;
};

// Never destroyed: static hooks of other files may still deregister during exit.
Registry& registry() {
    // Built on the first call, so a hook constructed during static initialisation finds a ready
    // list whatever order the .cpp files are initialised in.
    static Registry* r = new Registry;
    return *r;
}

std::vector<std::string> sortedUnique(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// The layers that may declare hooks (those from foundation/ up, which can include this file), in
// their order, each with the one file of game/boot/ that installs its hooks.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> wiringFiles{{
    {"foundation", "game/boot/FoundationWiring.cpp"},
    {"state", "game/boot/StateWiring.cpp"},
    {"ui", "game/boot/UiWiring.cpp"},
    {"fx", "game/boot/FxWiring.cpp"},
    {"gameplay", "game/boot/GameplayWiring.cpp"},
    {"progression", "game/boot/ProgressionWiring.cpp"},
    {"services", "game/boot/ServicesWiring.cpp"},
    {"devtools", "game/boot/DevtoolsWiring.cpp"},
}};

// The name alone decides equality. When hooks share a name, one entry survives, and std::sort does
// not fix whose wiring file it carries.
std::vector<MissingHook> sortedUnique(std::vector<MissingHook> hooks) {
    auto byName = [](const MissingHook& a, const MissingHook& b) { return a.name < b.name; };
    std::sort(hooks.begin(), hooks.end(), byName);
    hooks.erase(std::unique(hooks.begin(), hooks.end(),
                            [](const MissingHook& a, const MissingHook& b) { return a.name == b.name; }),
                hooks.end());
    return hooks;
}

} // namespace

HookBase::HookBase(std::string name, HookKind kind, const std::source_location& where)
    : name_(std::move(name)), kind_(kind), declaredIn_(where.file_name()) {
    HookRegistry::add(this);
}

HookBase::HookBase(const HookBase& other)
    : name_(other.name_), kind_(other.kind_), declaredIn_(other.declaredIn_),
      installedBy_(other.installedBy_) {
    // The copy lives at its own address and so needs its own entry; the queries still report the
    // shared name once.
    HookRegistry::add(this);
}

// An assignment hands over what is installed; the hook stays the one declared where it was (a set
// reset with `XHooks::current() = XHooks{}` keeps the place of its declaration, not of the `{}`).
HookBase& HookBase::operator=(const HookBase&) {
    // The list knows this object by address, so it needs no change either. Hook's defaulted
    // assignment copies function_ and fallback_ itself.
    return *this;
}

std::string HookBase::layer() const {
    // A string_view must not be built from a null pointer; empty text gives no layer instead.
    return HookRegistry::layerOfFile(declaredIn_ != nullptr ? declaredIn_ : "");
}

std::string HookBase::wiringFile() const {
    if (!installedBy_.empty()) return std::string(installedBy_);
    return HookRegistry::wiringFileOfLayer(layer());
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
    std::vector<std::string> names;
    for (MissingHook& hook : missingWithWiring())
        names.push_back(std::move(hook.name));
    return names;
}

std::vector<MissingHook> HookRegistry::missingWithWiring() {
    Registry& r = registry();
    std::vector<MissingHook> hooks;
    // Held for the whole walk so no hook leaves the list while it is read. installed() runs under
    // this lock and std::mutex is not recursive, so a HookProbe's function must not create, copy
    // or destroy a hook, nor query the list.
    std::lock_guard<std::mutex> guard(r.lock);
    for (const HookBase* hook : r.hooks)
        if (hook->kind() == HookKind::required && !hook->installed())
            hooks.push_back({hook->hookName(), hook->wiringFile()});
    return sortedUnique(std::move(hooks));
}

std::vector<std::string> HookRegistry::missingOptional() {
    Registry& r = registry();
    std::vector<std::string> names;
    std::lock_guard<std::mutex> guard(r.lock);
    for (const HookBase* hook : r.hooks)
        if (hook->kind() == HookKind::optional && !hook->installed()) names.push_back(hook->hookName());
    return sortedUnique(std::move(names));
}

std::vector<MissingHook> HookRegistry::allWithWiring() {
    Registry& r = registry();
    std::vector<MissingHook> hooks;
    std::lock_guard<std::mutex> guard(r.lock);
    for (const HookBase* hook : r.hooks)
        hooks.push_back({hook->hookName(), hook->wiringFile()});
    return sortedUnique(std::move(hooks));
}

std::string HookRegistry::wiringFileOfLayer(std::string_view layer) {
    for (const auto& [name, file] : wiringFiles)
        if (name == layer) return std::string(file);
    return {};
}

std::string HookRegistry::layerOfFile(std::string_view path) {
#ifdef SNORVY_SOURCE_ROOT
    constexpr std::string_view root = SNORVY_SOURCE_ROOT;
    // The root has to end in a slash: a leading slash left on the path makes the result empty
    // below.
    if (path.substr(0, root.size()) == root) path.remove_prefix(root.size());
#endif
    // Sources may be named relative to a build folder inside the tree ("../../ui/sound/UISound.cpp").
    for (;;) {
        // "../../ui/sound/UISound.cpp" loses "../" twice, leaving "ui" as the first folder.
        if (path.substr(0, 2) == "./")
            path.remove_prefix(2);
        else if (path.substr(0, 3) == "../")
            path.remove_prefix(3);
        else
            break;
    }
    if (path.empty() || path.front() == '/') return {};
    return std::string(path.substr(0, path.find('/')));
}

std::vector<std::string> HookRegistry::all() {
    std::vector<std::string> names;
    for (MissingHook& hook : allWithWiring())
        names.push_back(std::move(hook.name));
    return names;
}
