#pragma once
// A call from a lower layer into a higher one that game/ installs at boot.
//
// Each hook carries a readable name ("PuzzleHooks.isTutorialEnemy") and is listed by HookRegistry
// for as long as it lives. An unset hook answers neutrally (or through its fallback), which keeps
// the lower layer working on its own but would leave the feature silently inert in the running
// game; the test on the game's real scenes therefore fails on every hook still missing.
//
//   struct PuzzleHooks {
//       Hook<bool()> isTutorialEnemy{"PuzzleHooks.isTutorialEnemy"};
//   };
//   hooks.isTutorialEnemy = [] { return ...; };          // install (game/)
//   if (hooks.isTutorialEnemy) hooks.isTutorialEnemy();  // call: behaves like a std::function
//   bool b = hooks.isTutorialEnemy.callOr(false);        // or with an explicit neutral answer
//
// A hook with a fallback is callable before it is installed and still counts as missing until it
// is. Static hooks belong at namespace scope in the .cpp of their owner, so they are listed as
// soon as the program holds the code that calls them, installed or not.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class HookBase {
public:
    const std::string& hookName() const { return name_; }
    virtual bool installed() const = 0;

protected:
    explicit HookBase(std::string name);
    HookBase(const HookBase& other);
    HookBase& operator=(const HookBase& other);
    virtual ~HookBase();

private:
    std::string name_;
};

class HookRegistry {
public:
    // Names of the living hooks that nothing has installed, sorted, each once.
    static std::vector<std::string> missing();
    // Names of every living hook, sorted, each once.
    static std::vector<std::string> all();

private:
    friend class HookBase;
    static void add(const HookBase* hook);
    static void remove(const HookBase* hook);
};

// A hook kept in another shape (a struct of calls, a slot tagged with its owner): listed under its
// name, installed whenever the probe says so.
class HookProbe final : public HookBase {
public:
    HookProbe(std::string name, std::function<bool()> isInstalled)
        : HookBase(std::move(name)), isInstalled_(std::move(isInstalled)) {}
    bool installed() const override { return isInstalled_ && isInstalled_(); }

private:
    std::function<bool()> isInstalled_;
};

template <class Signature> class Hook;

template <class R, class... Args> class Hook<R(Args...)> final : public HookBase {
public:
    using Function = std::function<R(Args...)>;

    explicit Hook(std::string name, Function fallback = {})
        : HookBase(std::move(name)), fallback_(std::move(fallback)) {}
    Hook(const Hook&) = default;
    Hook& operator=(const Hook&) = default;
    ~Hook() override = default;

    // Installs the function; an empty one uninstalls.
    Hook& operator=(Function function) {
        function_ = std::move(function);
        return *this;
    }
    Hook& operator=(std::nullptr_t) {
        function_ = nullptr;
        return *this;
    }

    bool installed() const override { return static_cast<bool>(function_); }
    // Callable: installed, or answering through its fallback.
    explicit operator bool() const { return function_ || fallback_; }

    R operator()(Args... args) const {
        if (function_) return function_(std::forward<Args>(args)...);
        if (fallback_) return fallback_(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>) return R{};
    }
    template <class Neutral> R callOr(Neutral&& neutral, Args... args) const {
        if (!*this) return std::forward<Neutral>(neutral);
        return (*this)(std::forward<Args>(args)...);
    }

    const Function& function() const { return function_; }
    void reset() { function_ = nullptr; }

private:
    Function function_;
    Function fallback_;
};
