#pragma once
// The hero's parts: every body, weapon and hat the game offers (templates set in the scene), the
// parts the player owns with their equipment levels and progress, and the parts worn now. The
// whole state is one record under "avac". Duplicates of an owned part level it up: a part at
// level L needs L + 1 duplicates to reach L + 1, up to kMaxEquipmentLevelKey.
//
// The display builders (the hero in play, the flat UI form) live in AvatarControllerDisplay.cpp.
#include "engine/core/Handle.h"
#include "foundation/singletons/SingletonComponent.h"
#include "gameplay/avatar/AvatarHooks.h"
#include "gameplay/avatar/AvatarMeta.h"
#include "gameplay/avatar/AvatarPartTemplate.h"
#include "gameplay/avatar/AvatarUnlockDetails.h"
#include "state/containers/GameStateList.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
class Picture;
} // namespace engine

class AvatarController : public SingletonComponent<AvatarController> {
public:
    using Details = std::shared_ptr<AvatarUnlockDetails>;
    static constexpr const char* gameStateKey = "avac";
    // Random unlocks give up after this many draws that found nothing eligible.
    static constexpr int kMaxRandomDraws = 64;

    static AvatarHooks& hooks();

    // Scene data.
    std::vector<AvatarPartTemplatePtr> avatarBodyTemplates, avatarWeaponTemplates, avatarHatTemplates;
    AvatarPartTemplatePtr facebookExclusiveWeaponTemplate, exclusiveHatTemplate;

    // The worn avatar; makes the default one first when none is worn.
    static std::shared_ptr<AvatarMeta> getCurrentAvatar();
    static int getCurrentAvatarTotalPartLevel();
    static int getAvatarTotalPartLevel(const AvatarMeta* meta);
    static std::shared_ptr<AvatarMeta> getRandomUnlockedAvatar();
    static void setCurrentAvatar(std::shared_ptr<AvatarMeta> theAvatar, bool save);
    static void setCurrentAvatarBody(std::string_view bodyId, bool save);
    static void setCurrentAvatarWeapon(std::string_view weaponId, bool save);
    static void setCurrentAvatarHat(std::string_view hatId, bool save);
    static void setCurrentAvartarPart(AvatarUnlockType part, std::string_view partId, bool save);

    void bootstrap();
    void bootstrapDidComplete();
    // Reads "avac". A new record (no body chosen yet) gets the starting weapons and the default
    // avatar. With `withDefaults` false (the early read at boot, before the configuration has
    // loaded) a new record is left to the boot step's second phase, and a full one is worn
    // quietly: its change is announced by that second phase.
    void loadState(bool withDefaults = true);
    void saveState();
    bool hasLoaded() const { return loaded_; }
    bool recordIsNew() const { return recordIsNew_; }

    bool avatarBodyIsUnlocked(std::string_view bodyId) const;
    bool avatarWeaponIsUnlocked(std::string_view weaponId) const;
    bool avatarHatIsUnlocked(std::string_view hatId) const;
    bool avatarPartIsUnlocked(AvatarUnlockType part, std::string_view partId) const;
    Details getAvatarUnlockDetails(AvatarUnlockType part, std::string_view partId) const;

    Details unlockAvatarBody(std::string_view bodyId, int level);
    Details unlockAvatarWeapon(std::string_view weaponId, int level);
    Details unlockAvatarHat(std::string_view hatId, int level);
    Details unlockAvatarPart(AvatarUnlockType part, std::string_view partId, int level);
    // None (logged) when no template of any kind can be drawn.
    Details unlockRandomPart(int level);

    int getTotalUnlockCount() const;
    Details getMaxLevelBody() const;
    Details getMaxLevelWeapon() const;
    Details getMaxLevelHat() const;
    int getMaxLevelPart() const;
    int getMaxLevelTotal() const;

    const std::vector<std::string>& getAllUnlockedBodyIds();
    const std::vector<std::string>& getAllUnlockedWeaponIds();
    const std::vector<std::string>& getAllUnlockedHatIds();
    const std::vector<std::string>& getAllLockedBodyIds();
    const std::vector<std::string>& getAllLockedWeaponIds();
    const std::vector<std::string>& getAllLockedHatIds();
    void clearIdCaches();

    const std::vector<std::string>& getStartingAvatarWeapons();
    void unlockDefaultAvatarParts();
    void setDefaultAvatar();
    AvatarUnlockType getUnlockTypeFromString(std::string_view partId) const;

    std::shared_ptr<engine::Picture> getBodySVG(std::string_view bodyId);
    std::shared_ptr<engine::Picture> getWeaponSVG(std::string_view weaponId);
    std::shared_ptr<engine::Picture> getHatSVG(std::string_view hatId);
    std::shared_ptr<engine::Picture> getPartSVG(AvatarUnlockType part, std::string_view partId);
    std::shared_ptr<engine::Picture> getAnySVG(std::string_view avatarPartId);
    AvatarPartTemplatePtr bodyTemplate(std::string_view bodyId);
    AvatarPartTemplatePtr weaponTemplate(std::string_view weaponId);
    AvatarPartTemplatePtr hatTemplate(std::string_view hatId);
    void clearMaps();

    // The hero in play (the body with its weapon, strength effect and hat), at the origin.
    engine::GameObject* instantiateAvatar2D(const AvatarMeta* theAvatar);
    // The flat UI form: an object "CurrentAvatar" with a weapon, body and hat image.
    engine::GameObject* instantiateAvatarUI(const AvatarMeta* theAvatar, float scaleFactor);
    static engine::GameObject* instantiateNewAvatarObjectUI(engine::GameObject* parent,
                                                            const std::shared_ptr<engine::Picture>& svg,
                                                            float scaleFactor);

    const std::string& currentAvatarAttackVOKey() const { return attackVOKey_; }
    const std::string& currentAvatarDeathVOKey() const { return deathVOKey_; }
    void setCurrentAvatarAttackVOKey(std::string key) { attackVOKey_ = std::move(key); }
    void setCurrentAvatarDeathVOKey(std::string key) { deathVOKey_ = std::move(key); }

    int maxEquipmentLevel() const { return maxEquipmentLevel_; }
    const std::vector<Details>& unlockedAvatarBodies() const { return unlocked_[0]; }
    const std::vector<Details>& unlockedAvatarWeapons() const { return unlocked_[1]; }
    const std::vector<Details>& unlockedAvatarHats() const { return unlocked_[2]; }
    std::shared_ptr<AvatarMeta> currentAvatar() const { return currentAvatar_; }

private:
    using TemplateMap = std::unordered_map<std::string, AvatarPartTemplatePtr>;
    using OwnedMap = std::unordered_map<std::string, Details>;

    static int kindIndex(AvatarUnlockType part) { return static_cast<int>(part); }
    static bool validKind(AvatarUnlockType part);
    const std::vector<AvatarPartTemplatePtr>& templatesOf(int kind) const;
    static const char* templateListName(int kind);
    void ensureMaps();
    AvatarPartTemplatePtr templateOf(int kind, std::string_view id);
    Details unlockPart(int kind, std::string_view id, int level);
    Details maxLevelOf(int kind) const;
    const std::vector<std::string>& unlockedIds(int kind);
    const std::vector<std::string>& lockedIds(int kind);
    void setVoiceKeys();
    void applyCurrentAvatar(std::shared_ptr<AvatarMeta> theAvatar, bool save);

    std::unique_ptr<GameStateList> stateList_;
    std::shared_ptr<AvatarMeta> currentAvatar_;
    TemplateMap templateMaps_[3];
    std::vector<Details> unlocked_[3];
    OwnedMap unlockedMaps_[3];
    int maxEquipmentLevel_ = 10;
    std::string attackVOKey_, deathVOKey_;
    std::optional<std::vector<std::string>> unlockedIdCache_[3], lockedIdCache_[3];
    std::optional<std::vector<std::string>> startingWeaponsCache_;
    bool loaded_ = false;
    bool recordIsNew_ = true;
    bool announcePending_ = false;
};
