/*
 * Keeps the hero's worn parts and the player's owned parts in memory, and moves them to and from
 * one saved record. Kind indices 0, 1 and 2 (body, weapon, hat) pick the slot in the template
 * maps, owned lists, owned maps and id caches. Unlocks go through unlockPart, which updates the
 * owned list and map together and then saves; wearing a part goes through applyCurrentAvatar,
 * which posts the change. Loading has two phases: an early quiet read, then bootstrapDidComplete,
 * which finishes a new record or announces a full one. Template lookups build their maps on first
 * use.
 */
#include "gameplay/avatar/AvatarController.h"

#include "engine/core/Random.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/helpers/StringExtensions.h"
#include "foundation/log/TDebug.h"
#include "gameplay/avatar/AvatarText.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/config/GameplayTuningKeys.h"

#include <algorithm>
#include <cmath>

using StringExtensions::LowerCased;

namespace {

// One set of hooks for the whole program, handed out by reference through hooks(), so a hook can
// be installed before any controller exists.
AvatarHooks avatarHooks;

constexpr const char* kStartingWeaponsKey = "starting avatar weapons";
// Worn by the default avatar when the configuration gives no starting weapon, or when its first
// entry is empty. It is only worn, not added to the owned parts.
constexpr const char* kDefaultWeapon = "weapon_sword_standard";

void post(std::string_view name) {
    NotificationServer::instance().postNotification(name);
}

// Progress is a sum of rounded fractions such as 1/3, which can end a hair under 1. The tolerance
// is one millionth, growing with values above 1: 0.9999995 counts as one, 0.9999 does not.
bool approximatelyOne(float value) {
    return std::fabs(value - 1.0f) <= 1e-6f * std::max(std::fabs(value), 1.0f);
}

// A value outside the enum has no name, so its number is printed instead and the log still tells
// which value came in.
std::string kindName(AvatarUnlockType part) {
    std::string_view name = avatarUnlockTypeName(part);
    return name == "Unknown" ? std::to_string(static_cast<int>(part)) : std::string(name);
}

} // namespace

AvatarHooks& AvatarController::hooks() {
    return avatarHooks;
}

// Must pass before kindIndex is used on a caller's value: the result indexes arrays of three, and
// any other enum value would read past them.
bool AvatarController::validKind(AvatarUnlockType part) {
    return part == AvatarUnlockType::Body || part == AvatarUnlockType::Weapon ||
           part == AvatarUnlockType::Hat;
}

// Every index other than 0 and 1 gives the hats, so callers must keep kind within 0 to 2.
// templateListName follows the same mapping and has to change with it.
const std::vector<AvatarPartTemplatePtr>& AvatarController::templatesOf(int kind) const {
    switch (kind) {
    case 0:
        return avatarBodyTemplates;
    case 1:
        return avatarWeaponTemplates;
    default:
        return avatarHatTemplates;
    }
}

const char* AvatarController::templateListName(int kind) {
    switch (kind) {
    case 0:
        return "avatarBodyTemplates";
    case 1:
        return "avatarWeaponTemplates";
    default:
        return "avatarHatTemplates";
    }
}

// ---------------------------------------------------------------------------------------------
// Boot, loading and saving

void AvatarController::bootstrap() {
    maxEquipmentLevel_ = EnvironmentController::intForKey(kMaxEquipmentLevelKey);
    // A missing or non-positive setting would make unlockPart treat each owned part as already at
    // its cap, so 10 stands in.
    if (maxEquipmentLevel_ <= 0) maxEquipmentLevel_ = 10;
    for (int kind = 0; kind < 3; ++kind) {
        const auto& list = templatesOf(kind);
        for (size_t i = 0; i < list.size(); ++i) {
            // A null entry costs only itself: it is logged with its list and index, and the rest
            // of the list is still mapped.
            if (!list[i]) {
                TDebug::LogError(std::string("[AvatarController] bootstrap - There is a null entry in the ") +
                                 templateListName(kind) + " list at index: " + std::to_string(i));
                continue;
            }
            // Keys are lower-cased here and ids are lower-cased in templateOf, so lookups ignore
            // case. If two names differ only by case, the later entry wins.
            templateMaps_[kind][LowerCased(list[i]->name)] = list[i];
        }
    }
}

// The body map alone tells whether the maps are built, since bootstrap fills all three in one
// pass.
void AvatarController::ensureMaps() {
    if (templateMaps_[0].empty()) bootstrap();
}

void AvatarController::bootstrapDidComplete() {
    // The early read at boot could not give a new player the starting weapons (the configuration
    // was not loaded yet) and announced nothing (the hero needs the effects booted after it).
    if (!loaded_ || recordIsNew_) {
        loadState(true);
    } else if (announcePending_) {
        // Cleared before the avatar is applied, so the held-back announcement goes out once even
        // if this method is called again.
        announcePending_ = false;
        // Nothing has changed since the record was read, so there is nothing to save; this call is
        // for the hook and the notification.
        applyCurrentAvatar(currentAvatar_, false);
    }
}

// Rebuilds the owned parts from the record, replacing whatever was in memory. Reads must follow
// the order in which saveState pushes: body, weapon and hat ids, then for each kind a count
// followed by id, level and progress for each part.
void AvatarController::loadState(bool withDefaults) {
    for (auto& list : unlocked_)
        list.clear();
    // A fresh list starts reading at the first value, which matters because a new record is loaded
    // a second time by bootstrapDidComplete.
    stateList_ = std::make_unique<GameStateList>(gameStateKey);
    GameStateList& list = *stateList_;
    std::optional<std::string> body = list.nextStringOrNone();
    std::optional<std::string> weapon = list.nextStringOrNone();
    std::optional<std::string> hat = list.nextStringOrNone();
    loaded_ = true;

    // An empty body or weapon marks the record as new. A hat is optional, so a missing one does
    // not count and is read as an empty id below.
    if (!body || body->empty() || !weapon || weapon->empty()) {
        recordIsNew_ = true;
        // The maps must be empty before the starting weapons are unlocked. A leftover entry would
        // make unlockPart take a starting weapon for a duplicate and raise its progress instead of
        // adding it to the list.
        for (auto& map : unlockedMaps_)
            map.clear();
        if (withDefaults) {
            unlockDefaultAvatarParts();
            // A null avatar selects the default one; applyCurrentAvatar turns it into a call to
            // setDefaultAvatar.
            setCurrentAvatar(nullptr, false);
        }
        clearIdCaches();
        return;
    }
    recordIsNew_ = false;
    for (auto& map : unlockedMaps_)
        map.clear();
    auto worn = std::make_shared<AvatarMeta>(*body, *weapon, hat.value_or(""));
    if (withDefaults) {
        // Saving must stay off here. The owned parts have not been read yet, so a save would reset
        // the list being read and write a record that owns nothing.
        applyCurrentAvatar(worn, false);
    } else {
        // The quiet path: the avatar and voice keys are ready for use at once, while the hook and
        // the notification wait for bootstrapDidComplete.
        currentAvatar_ = worn;
        setVoiceKeys();
        announcePending_ = true;
    }
    for (int kind = 0; kind < 3; ++kind) {
        const int count = list.nextInt(0);
        for (int i = 0; i < count; ++i) {
            std::string id = list.nextString("");
            const int level = list.nextInt(0);
            const float progress = list.nextFloat(0.0f);
            auto details = std::make_shared<AvatarUnlockDetails>(static_cast<AvatarUnlockType>(kind), id,
                                                                 level, progress);
            // The list and the map share one object, so a level raised through the map is also
            // what saveState writes from the list. The list keeps the order of unlocking; the map
            // answers lookups.
            unlocked_[kind].push_back(details);
            unlockedMaps_[kind][id] = details;
        }
    }
    clearIdCaches();
}

// Writes the whole record anew each time. The order and types pushed here are the record's format,
// so any change must be made in loadState as well.
void AvatarController::saveState() {
    if (!stateList_) stateList_ = std::make_unique<GameStateList>(gameStateKey);
    // An avatar must exist before the record is written. Making the default one posts the change
    // notification, so even a plain save can reach listeners.
    if (!currentAvatar_) {
        TDebug::Log("[AvatarController] No current avatar found, setting default");
        setDefaultAvatar();
    }
    const std::shared_ptr<AvatarMeta> worn = currentAvatar_;
    GameStateList& list = *stateList_;
    list.reset();
    list.pushState(worn ? worn->BodyId : std::string());
    list.pushState(worn ? worn->WeaponId : std::string());
    list.pushState(worn ? worn->HatId : std::string());
    for (const auto& owned : unlocked_) {
        // The count comes before the parts because loadState uses it to know where one kind ends
        // and the next begins. A kind with no parts is written as a lone 0.
        list.pushState(static_cast<int>(owned.size()));
        for (const Details& d : owned) {
            list.pushState(d->Id);
            list.pushState(d->Level);
            list.pushState(avatartext::progressText(d->ProgressToNextLevel));
        }
    }
    list.save();
}

// ---------------------------------------------------------------------------------------------
// The worn avatar

std::shared_ptr<AvatarMeta> AvatarController::getCurrentAvatar() {
    AvatarController* controller = instance();
    if (!controller) return nullptr;
    if (!controller->currentAvatar_) {
        TDebug::Log("[AvatarController] No current avatar found, setting default");
        controller->setDefaultAvatar();
    }
    return controller->currentAvatar_;
}

int AvatarController::getCurrentAvatarTotalPartLevel() {
    std::shared_ptr<AvatarMeta> worn = getCurrentAvatar();
    return getAvatarTotalPartLevel(worn.get());
}

// Sums the levels of the three parts as the player owns them. A part that is not owned adds 0: a
// level 3 body with a level 2 weapon and no owned hat gives 5. Ids are matched as they stand,
// without lower-casing.
int AvatarController::getAvatarTotalPartLevel(const AvatarMeta* meta) {
    AvatarController* controller = instance();
    if (!controller || !meta) return 0;
    int total = 0;
    const std::string* ids[3] = {&meta->BodyId, &meta->WeaponId, &meta->HatId};
    for (int kind = 0; kind < 3; ++kind) {
        auto found = controller->unlockedMaps_[kind].find(*ids[kind]);
        if (found != controller->unlockedMaps_[kind].end()) total += found->second->Level;
    }
    return total;
}

std::shared_ptr<AvatarMeta> AvatarController::getRandomUnlockedAvatar() {
    AvatarController* controller = instance();
    // A body and a weapon are required, and drawing from an empty list would index past its end.
    // Hats may be missing.
    if (!controller || controller->unlocked_[0].empty() || controller->unlocked_[1].empty()) {
        TDebug::LogError("[AvatarController] getRandomUnlockedAvatar - needs an owned body and weapon");
        return nullptr;
    }
    auto pick = [](const std::vector<Details>& list) {
        return list[static_cast<size_t>(engine::Random::range(0, static_cast<int>(list.size())))]->Id;
    };
    std::string body = pick(controller->unlocked_[0]);
    std::string weapon = pick(controller->unlocked_[1]);
    const auto& hats = controller->unlocked_[2];
    // One extra value stands for wearing no hat. With 3 hats the draw covers 0 to 3, and 3 gives
    // the empty id; with none owned, the only value is 0, which also gives no hat.
    const int hatIndex = engine::Random::range(0, static_cast<int>(hats.size()) + 1);
    std::string hat = hatIndex < static_cast<int>(hats.size()) ? hats[static_cast<size_t>(hatIndex)]->Id : "";
    return std::make_shared<AvatarMeta>(body, weapon, hat);
}

void AvatarController::setDefaultAvatar() {
    const std::vector<std::string>& weapons = getStartingAvatarWeapons();
    std::string weapon = weapons.empty() || weapons.front().empty() ? kDefaultWeapon : weapons.front();
    // Body and hat stay empty. An empty body is also what loadState takes as the sign of a new
    // record.
    currentAvatar_ = std::make_shared<AvatarMeta>("", weapon, "");
    post(kAvatarDidChangeNotification);
}

// Static entry point for callers without a controller at hand; it does nothing when no instance
// exists.
void AvatarController::setCurrentAvatar(std::shared_ptr<AvatarMeta> theAvatar, bool save) {
    if (AvatarController* controller = instance()) controller->applyCurrentAvatar(std::move(theAvatar), save);
}

void AvatarController::applyCurrentAvatar(std::shared_ptr<AvatarMeta> theAvatar, bool save) {
    // Null means "wear the default". This path ends here, so the save flag has no effect and the
    // equipment hook is not called.
    if (!theAvatar) {
        TDebug::LogGreen("[AvatarController] setCurrentAvatar: Setting default");
        setDefaultAvatar();
        return;
    }
    TDebug::LogGreen("[AvatarController] setCurrentAvatar: " + theAvatar->ToString());
    // The hook is optional, and it has to run before the next statement, which moves the avatar
    // out of this variable.
    if (hooks().logCharacterEquipmentChanged) hooks().logCharacterEquipmentChanged(*theAvatar);
    // Set before saving and posting: saveState writes currentAvatar_, and listeners that ask for
    // the worn avatar must get the new one.
    currentAvatar_ = std::move(theAvatar);
    if (save) saveState();
    post(kAvatarDidChangeNotification);
    setVoiceKeys();
}

// Both keys are derived from the body id alone. Keys set by hand through the public setters last
// only until the next avatar is applied, because this rebuilds them.
void AvatarController::setVoiceKeys() {
    if (!currentAvatar_) return;
    std::string name =
        avatartext::withoutNumberSuffixes(avatartext::withoutAll(currentAvatar_->BodyId, "hero_"));
    attackVOKey_ = "VO_Hero_" + name + "_Attack";
    deathVOKey_ = "VO_Hero_" + name + "_Death";
}

void AvatarController::setCurrentAvatarBody(std::string_view bodyId, bool save) {
    if (bodyId.empty()) {
        TDebug::LogError("[AvatarController] setCurrentAvatarBody: Tried to set an empty/null BodyId");
        return;
    }
    std::shared_ptr<AvatarMeta> worn = getCurrentAvatar();
    if (!worn) return;
    // The worn avatar is shared with everyone who asked for it, so the change goes into a clone
    // and their copy stays as it was. The weapon and hat setters do the same.
    auto clone = worn->Clone();
    clone->BodyId = LowerCased(bodyId);
    setCurrentAvatar(clone, save);
}

void AvatarController::setCurrentAvatarWeapon(std::string_view weaponId, bool save) {
    if (weaponId.empty()) {
        TDebug::LogError("[AvatarController] setCurrentAvatarWeapon: Tried to set an empty/null WeaponId");
        return;
    }
    std::shared_ptr<AvatarMeta> worn = getCurrentAvatar();
    if (!worn) return;
    auto clone = worn->Clone();
    clone->WeaponId = LowerCased(weaponId);
    setCurrentAvatar(clone, save);
}

// Unlike the body and weapon setters, this accepts an empty id, which takes the hat off.
void AvatarController::setCurrentAvatarHat(std::string_view hatId, bool save) {
    std::shared_ptr<AvatarMeta> worn = getCurrentAvatar();
    if (!worn) return;
    auto clone = worn->Clone();
    clone->HatId = LowerCased(hatId);
    setCurrentAvatar(clone, save);
}

// Each known kind returns from its own case, so only a value outside the enum reaches the error
// below. Ownership is not checked on this path.
void AvatarController::setCurrentAvartarPart(AvatarUnlockType part, std::string_view partId, bool save) {
    switch (part) {
    case AvatarUnlockType::Body:
        setCurrentAvatarBody(partId, save);
        return;
    case AvatarUnlockType::Weapon:
        setCurrentAvatarWeapon(partId, save);
        return;
    case AvatarUnlockType::Hat:
        setCurrentAvatarHat(partId, save);
        return;
    }
    TDebug::LogError("[AvatarController] setCurrentAvartarPart - Unhandled AvatarUnlockType: " +
                     kindName(part));
}

// ---------------------------------------------------------------------------------------------
// Ownership and unlocks

bool AvatarController::avatarBodyIsUnlocked(std::string_view bodyId) const {
    return unlockedMaps_[0].count(LowerCased(bodyId)) > 0;
}

bool AvatarController::avatarWeaponIsUnlocked(std::string_view weaponId) const {
    return unlockedMaps_[1].count(LowerCased(weaponId)) > 0;
}

bool AvatarController::avatarHatIsUnlocked(std::string_view hatId) const {
    return unlockedMaps_[2].count(LowerCased(hatId)) > 0;
}

bool AvatarController::avatarPartIsUnlocked(AvatarUnlockType part, std::string_view partId) const {
    if (!validKind(part)) {
        TDebug::LogError("[AvatarController] avatarPartIsUnlocked - Unhandled AvatarUnlockType: " +
                         kindName(part));
        return false;
    }
    // The id is lower-cased to match the keys, which unlockPart stores in lower case.
    return unlockedMaps_[kindIndex(part)].count(LowerCased(partId)) > 0;
}

// Returns the live shared object, not a copy: changes made through it show in the owned lists and
// go into the next save. Null means the part is not owned or the kind is unknown.
AvatarController::Details AvatarController::getAvatarUnlockDetails(AvatarUnlockType part,
                                                                   std::string_view partId) const {
    if (!validKind(part)) {
        TDebug::LogError("[AvatarController] getAvatarUnlockDetails - Unhandled AvatarUnlockType: " +
                         kindName(part));
        return nullptr;
    }
    const OwnedMap& map = unlockedMaps_[kindIndex(part)];
    auto found = map.find(LowerCased(partId));
    return found == map.end() ? nullptr : found->second;
}

// The single way a part is gained. A part not yet owned is added at the given level; for an owned
// one the level argument is ignored and the duplicate only adds progress. Either way the state is
// saved before returning.
AvatarController::Details AvatarController::unlockPart(int kind, std::string_view rawId, int level) {
    std::string id = LowerCased(rawId);
    auto found = unlockedMaps_[kind].find(id);
    if (found != unlockedMaps_[kind].end()) {
        Details& owned = found->second;
        if (owned->Level < maxEquipmentLevel_) {
            // Each duplicate adds an equal share of the next level. At level 3 it adds 1/4, so the
            // fourth one reaches 1 and the part becomes level 4 with progress back at 0.
            owned->ProgressToNextLevel += 1.0f / static_cast<float>(owned->Level + 1);
            if (approximatelyOne(owned->ProgressToNextLevel) || owned->ProgressToNextLevel >= 1.0f) {
                owned->Level += 1;
                owned->ProgressToNextLevel = 0.0f;
            }
        }
        // Set even at the level cap, where the duplicate changes neither level nor progress, so
        // the caller can still tell that the part was already owned.
        owned->WasDupicateThisUnlock = true;
        // A duplicate is often paid for with coins that are already saved: its level must reach
        // the save too, or a restart would take the coins and lose the progress.
        saveState();
        return owned;
    }
    auto details =
        std::make_shared<AvatarUnlockDetails>(static_cast<AvatarUnlockType>(kind), id, level, 0.0f);
    unlocked_[kind].push_back(details);
    unlockedMaps_[kind][id] = details;
    // The cached id lists are now out of date. They are dropped before the notification, so a
    // listener that asks for owned or locked ids gets lists that include this change.
    clearIdCaches();
    saveState();
    // Posted for new parts only; a duplicate returns earlier without it.
    post(kAvatarPartUnlocked);
    return details;
}

AvatarController::Details AvatarController::unlockAvatarBody(std::string_view bodyId, int level) {
    return unlockPart(0, bodyId, level);
}

AvatarController::Details AvatarController::unlockAvatarWeapon(std::string_view weaponId, int level) {
    return unlockPart(1, weaponId, level);
}

AvatarController::Details AvatarController::unlockAvatarHat(std::string_view hatId, int level) {
    return unlockPart(2, hatId, level);
}

AvatarController::Details AvatarController::unlockAvatarPart(AvatarUnlockType part, std::string_view partId,
                                                             int level) {
    if (!validKind(part)) {
        TDebug::LogError("[AvatarController] unlockAvatarPart - Unhandled AvatarUnlockType: " +
                         kindName(part));
        return nullptr;
    }
    return unlockPart(kindIndex(part), partId, level);
}

// Draws a kind, then a template of that kind, and tries again when the draw is not eligible. Owned
// parts stay in the draw and count as duplicates. The draw limit keeps this from looping forever
// when nothing can be given.
AvatarController::Details AvatarController::unlockRandomPart(int level) {
    // The starting weapons plus one more part. With one starting weapon this is 2, so hats are
    // forced while the player owns two parts or fewer.
    const int firstRunParts = static_cast<int>(getStartingAvatarWeapons().size()) + 1;
    for (int draw = 0; draw < kMaxRandomDraws; ++draw) {
        int kind = engine::Random::range(0, 3);
        // With only the first run's parts owned, the first prize is a hat.
        if (getTotalUnlockCount() <= firstRunParts) kind = 2;
        const auto& list = templatesOf(kind);
        // An empty list uses up a draw like any other miss. When hats are forced and there are
        // none, all draws are spent and the result is null.
        if (list.empty()) continue;
        const int index = engine::Random::range(0, static_cast<int>(list.size()));
        const AvatarPartTemplatePtr& entry = list[static_cast<size_t>(index)];
        if (!entry) {
            TDebug::LogError(std::string("[AvatarController] unlockRandomPart - Found a null entry in the ") +
                             templateListName(kind) + " list at index: " + std::to_string(index));
            continue;
        }
        const AvatarPartTemplatePtr& exclusive =
            kind == 1 ? facebookExclusiveWeaponTemplate : (kind == 2 ? exclusiveHatTemplate : nullptr);
        // An exclusive part is skipped until the player owns it; after that it can be drawn as a
        // duplicate. With no exclusive template set, nothing is held back.
        if (exclusive && entry == exclusive && !unlockedMaps_[kind].count(LowerCased(entry->name))) continue;
        return unlockPart(kind, entry->name, level);
    }
    TDebug::LogError("[AvatarController] unlockRandomPart - no eligible part after " +
                     std::to_string(kMaxRandomDraws) + " draws");
    return nullptr;
}

int AvatarController::getTotalUnlockCount() const {
    return static_cast<int>(unlocked_[0].size() + unlocked_[1].size() + unlocked_[2].size());
}

// The comparison is strict, so among equal levels the part unlocked first wins. Null when nothing
// of this kind is owned.
AvatarController::Details AvatarController::maxLevelOf(int kind) const {
    Details best;
    for (const Details& d : unlocked_[kind])
        if (!best || d->Level > best->Level) best = d;
    return best;
}

AvatarController::Details AvatarController::getMaxLevelBody() const {
    return maxLevelOf(0);
}
AvatarController::Details AvatarController::getMaxLevelWeapon() const {
    return maxLevelOf(1);
}
AvatarController::Details AvatarController::getMaxLevelHat() const {
    return maxLevelOf(2);
}

// The best level over all kinds, while getMaxLevelTotal adds up the best of each. With best levels
// 4, 2 and no hat, this gives 4 and the total gives 6.
int AvatarController::getMaxLevelPart() const {
    int best = 0;
    for (int kind = 0; kind < 3; ++kind)
        if (Details d = maxLevelOf(kind)) best = std::max(best, d->Level);
    return best;
}

int AvatarController::getMaxLevelTotal() const {
    int total = 0;
    for (int kind = 0; kind < 3; ++kind)
        if (Details d = maxLevelOf(kind)) total += d->Level;
    return total;
}

// ---------------------------------------------------------------------------------------------
// Id lists

const std::vector<std::string>& AvatarController::unlockedIds(int kind) {
    auto& cache = unlockedIdCache_[kind];
    if (!cache) {
        // Filled with an empty list first, so a kind without owned parts counts as built and is
        // not scanned again on each call.
        cache.emplace();
        for (const Details& d : unlocked_[kind])
            if (unlockedMaps_[kind].count(d->Id) &&
                std::find(cache->begin(), cache->end(), d->Id) == cache->end())
                cache->push_back(d->Id);
    }
    return *cache;
}

const std::vector<std::string>& AvatarController::lockedIds(int kind) {
    auto& cache = lockedIdCache_[kind];
    if (!cache) {
        cache.emplace();
        // Null templates are passed over without a log, since bootstrap already reports them.
        for (const AvatarPartTemplatePtr& t : templatesOf(kind))
            if (t && !unlockedMaps_[kind].count(t->name)) cache->push_back(t->name);
    }
    return *cache;
}

const std::vector<std::string>& AvatarController::getAllUnlockedBodyIds() {
    return unlockedIds(0);
}
const std::vector<std::string>& AvatarController::getAllUnlockedWeaponIds() {
    return unlockedIds(1);
}
const std::vector<std::string>& AvatarController::getAllUnlockedHatIds() {
    return unlockedIds(2);
}
const std::vector<std::string>& AvatarController::getAllLockedBodyIds() {
    return lockedIds(0);
}
const std::vector<std::string>& AvatarController::getAllLockedWeaponIds() {
    return lockedIds(1);
}
const std::vector<std::string>& AvatarController::getAllLockedHatIds() {
    return lockedIds(2);
}

// Both sides go together because gaining a part moves its id from the locked list to the unlocked
// one. Needed after any change to the owned parts.
void AvatarController::clearIdCaches() {
    for (int kind = 0; kind < 3; ++kind) {
        unlockedIdCache_[kind].reset();
        lockedIdCache_[kind].reset();
    }
}

// ---------------------------------------------------------------------------------------------
// Starting parts and lookups

const std::vector<std::string>& AvatarController::getStartingAvatarWeapons() {
    // Gives the failure path something lasting to return a reference to.
    static const std::vector<std::string> none;
    if (startingWeaponsCache_) return *startingWeaponsCache_;
    if (!EnvironmentController::objectForKey(kStartingWeaponsKey)) {
        TDebug::LogError(
            std::string("[AvatarController] getStartingAvatarWeapons - Could not find config: ") +
            kStartingWeaponsKey);
        // Nothing is cached when the key is absent, so a call made before the configuration has
        // loaded does not stop a later one from finding the list. A key that is present but empty
        // is cached.
        return none;
    }
    std::vector<std::string> weapons = EnvironmentController::stringListForKey(kStartingWeaponsKey);
    for (std::string& w : weapons)
        w = LowerCased(w);
    if (weapons.empty())
        TDebug::LogError(
            std::string("[AvatarController] getStartingAvatarWeapons - Could not find config: ") +
            kStartingWeaponsKey);
    startingWeaponsCache_ = std::move(weapons);
    return *startingWeaponsCache_;
}

void AvatarController::unlockDefaultAvatarParts() {
    // A copy: each unlock saves, and saving may make the default avatar, which reads the list.
    const std::vector<std::string> weapons = getStartingAvatarWeapons();
    for (const std::string& id : weapons)
        unlockAvatarWeapon(id, 1);
}

// Searches the template lists rather than the maps, so it works before bootstrap. Kinds are tried
// in the order body, weapon, hat, and the first match wins.
AvatarUnlockType AvatarController::getUnlockTypeFromString(std::string_view partId) const {
    std::string id = LowerCased(partId);
    for (int kind = 0; kind < 3; ++kind)
        for (const AvatarPartTemplatePtr& t : templatesOf(kind))
            if (t && LowerCased(t->name) == id) return static_cast<AvatarUnlockType>(kind);
    TDebug::LogError(
        "[AvatarController] getUnlockTypeFromString - Failed to find the following part ID in any "
        "of the template lists: " +
        std::string(partId));
    // Body is also the answer for an unknown id, so the caller cannot tell a failure from a real
    // body; only the log shows it.
    return AvatarUnlockType::Body;
}

// Not const, because the first lookup may have to build the maps. An unknown id gives null without
// a log.
AvatarPartTemplatePtr AvatarController::templateOf(int kind, std::string_view id) {
    ensureMaps();
    auto found = templateMaps_[kind].find(LowerCased(id));
    return found == templateMaps_[kind].end() ? nullptr : found->second;
}

AvatarPartTemplatePtr AvatarController::bodyTemplate(std::string_view bodyId) {
    return templateOf(0, bodyId);
}
AvatarPartTemplatePtr AvatarController::weaponTemplate(std::string_view weaponId) {
    return templateOf(1, weaponId);
}
AvatarPartTemplatePtr AvatarController::hatTemplate(std::string_view hatId) {
    return templateOf(2, hatId);
}

// Null covers two cases, an unknown id and a template without a picture. The weapon and hat
// versions behave the same.
std::shared_ptr<engine::Picture> AvatarController::getBodySVG(std::string_view bodyId) {
    auto t = bodyTemplate(bodyId);
    return t ? t->picture : nullptr;
}
std::shared_ptr<engine::Picture> AvatarController::getWeaponSVG(std::string_view weaponId) {
    auto t = weaponTemplate(weaponId);
    return t ? t->picture : nullptr;
}
std::shared_ptr<engine::Picture> AvatarController::getHatSVG(std::string_view hatId) {
    auto t = hatTemplate(hatId);
    return t ? t->picture : nullptr;
}

std::shared_ptr<engine::Picture> AvatarController::getPartSVG(AvatarUnlockType part,
                                                              std::string_view partId) {
    if (!validKind(part)) {
        TDebug::LogError("[AvatarController] getPartSVG - Unhandled AvatarUnlockType: " + kindName(part));
        return nullptr;
    }
    auto t = templateOf(kindIndex(part), partId);
    return t ? t->picture : nullptr;
}

std::shared_ptr<engine::Picture> AvatarController::getAnySVG(std::string_view avatarPartId) {
    // Tries body, weapon, then hat. A match without a picture does not end the search, so a later
    // kind with the same id can still supply one.
    for (int kind = 0; kind < 3; ++kind)
        if (auto t = templateOf(kind, avatarPartId); t && t->picture) return t->picture;
    return nullptr;
}

// Drops only the template maps; owned parts and id caches stay. The next lookup finds the body map
// empty and rebuilds all three from the current lists.
void AvatarController::clearMaps() {
    for (auto& map : templateMaps_)
        map.clear();
}
