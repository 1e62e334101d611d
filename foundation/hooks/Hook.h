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
//       static PuzzleHooks& current();                  // every hook set is reached this way
//   };
//   PuzzleHooks::current().isTutorialEnemy = [] { return ...; };  // install (game/boot/)
//   auto& hooks = PuzzleHooks::current();
//   if (hooks.isTutorialEnemy) hooks.isTutorialEnemy();  // call: behaves like a std::function
//   bool b = hooks.isTutorialEnemy.callOr(false);        // or with an explicit neutral answer
//
// A hook with a fallback is callable before it is installed and still counts as missing until it
// is. A hook the lower layer can do without says so where it is declared:
//
//   Hook<void(std::string_view key)> playSound{"PuzzleHooks.playSound", HookKind::optional};
//
// and is never reported as missing. Static hooks belong at namespace scope in the .cpp of their
// owner, so they are listed as soon as the program holds the code that calls them, installed or
// not.
//
// Each layer's hooks are installed from that layer's one wiring file in game/boot/ (a hook of
// gameplay/ from "game/boot/GameplayWiring.cpp"); the hook learns its layer from the file that
// declares it, so the file named in a report of a missing hook cannot drift from the declaration.

#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

enum class HookKind {
    // The feature stays inert in the running game until game/ installs it.
    required,
    // The lower layer has its own way when it is not installed.
    optional,
};

class HookBase {
public:
    const std::string& hookName() const { return name_; }
    HookKind kind() const { return kind_; }
    // The top-level folder of the file that declares the hook ("gameplay").
    std::string layer() const;
    // Where it is installed: its layer's wiring file ("game/boot/GameplayWiring.cpp"), or the file of
    // the component that installs it itself; empty outside the game's layers.
    std::string wiringFile() const;
    virtual bool installed() const = 0;

protected:
    HookBase(std::string name, HookKind kind, const std::source_location& where);
    HookBase(const HookBase& other);
    HookBase& operator=(const HookBase& other);
    virtual ~HookBase();

    // A slot that a component fills itself as it starts (not game/boot/) names that component's file.
    void setInstalledBy(std::string_view file) { installedBy_ = file; }

private:
    std::string name_;
    HookKind kind_;
    const char* declaredIn_;
    std::string_view installedBy_;
};

struct MissingHook {
    std::string name;
    std::string wiringFile;
};

class HookRegistry {
public:
    // Names of the living required hooks that nothing has installed, sorted, each once.
    static std::vector<std::string> missing();
    // The same, each with the wiring file that should install it.
    static std::vector<MissingHook> missingWithWiring();
    // Names of the living optional hooks left uninstalled, sorted, each once.
    static std::vector<std::string> missingOptional();
    // Names of every living hook, sorted, each once.
    static std::vector<std::string> all();
    // Every living hook's name with its wiring file, sorted by name, each once.
    static std::vector<MissingHook> allWithWiring();
    // The wiring file of a layer's hooks ("gameplay" -> "game/boot/GameplayWiring.cpp"); empty for a
    // folder that is not one of the game's layers.
    static std::string wiringFileOfLayer(std::string_view layer);
    // The layer of a source file path, absolute (under the source tree) or relative to it.
    static std::string layerOfFile(std::string_view path);

private:
    friend class HookBase;
    static void add(const HookBase* hook);
    static void remove(const HookBase* hook);
};

// A hook kept in another shape (a struct of calls, a slot tagged with its owner): listed under its
// name, installed whenever the probe says so. A slot that a component of a higher layer fills
// itself as it starts names that component's source file (a string literal) as its installer.
class HookProbe final : public HookBase {
public:
    HookProbe(std::string name, std::function<bool()> isInstalled,
              const std::source_location& where = std::source_location::current())
        : HookBase(std::move(name), HookKind::required, where), isInstalled_(std::move(isInstalled)) {}
    HookProbe(std::string name, std::function<bool()> isInstalled, std::string_view installedBy,
              const std::source_location& where = std::source_location::current())
        : HookProbe(std::move(name), std::move(isInstalled), where) {
        setInstalledBy(installedBy);
    }
    bool installed() const override { return isInstalled_ && isInstalled_(); }

private:
    std::function<bool()> isInstalled_;
};

template <class Signature> class Hook;

template <class R, class... Args> class Hook<R(Args...)> final : public HookBase {
public:
    using Function = std::function<R(Args...)>;

    explicit Hook(std::string name, Function fallback = {},
                  const std::source_location& where = std::source_location::current())
        : HookBase(std::move(name), HookKind::required, where), fallback_(std::move(fallback)) {}
    Hook(std::string name, HookKind kind, Function fallback = {},
         const std::source_location& where = std::source_location::current())
        : HookBase(std::move(name), kind, where), fallback_(std::move(fallback)) {}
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
