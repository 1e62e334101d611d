// The desktop's stand-ins for the platform's own screens, opened from the achievements screen:
// the leaderboard ("PlatformLeaderboardPanel"), best first with the player's row marked, and the
// list of every achievement with the progress the platform holds ("PlatformAchievementsPanel").
// Both read the game services' stand-in each time they move in and close back to where they
// were opened from.
#include "game/scenes/retention/RetentionScreens.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "game/scenes/widgets/Widgets.h"
#include "platform/gameservices/JsonFileGameServices.h"
#include "progression/achievements/AchievementController.h"
#include "progression/achievements/AchievementHandler.h"
#include "services/leaderboards/LeaderboardController.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelMover.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using engine::GameObject;
using widgets::Place;

namespace {

constexpr float kRowHeight = 150;

// Returns the text it was given, so it can wrap the call that builds a label; a null pointer is
// not allowed.
engine::Text* leftText(engine::Text* text) {
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->raycastTarget = false;
    return text;
}

// The rows of a list, made anew at each arrival from what the game services hold.
class PlatformList : public engine::Component {
public:
    // This handle and the next are filled by buildPlatformList after the component has been added.
    // Until then clearRows and showEmpty do nothing.
    engine::Handle<GameObject> content;
    engine::Handle<engine::Text> emptyText;

    PlatformList() {
        // This message is the only thing that starts a load; building the screen asks the services
        // for nothing. The message's own argument is not used.
        handle("panelWillMoveIn", [this](const std::any&) { refresh(); });
    }

protected:
    // Asks the services for the rows; they answer on a later frame.
    virtual void load(platform::GameServices& services) = 0;

    // The old rows and the empty notice go at once, so the list is blank, not out of date, until
    // the answer comes. Without game services nothing is asked and the notice shows straight away.
    void refresh() {
        clearRows();
        showEmpty(false);
        if (platform::GameServices* services = AchievementController::gameServices())
            load(*services);
        else
            showEmpty(true);
    }
    void clearRows() {
        GameObject* list = content.get();
        if (!list) return;
        // The rows are gathered before any is destroyed, because destroying one at once moves the
        // others up. With rows A, B and C, removing A at index 0 would put B there while the loop
        // went on to index 1, and B would be left over.
        std::vector<GameObject*> rows;
        for (size_t i = 0; i < list->childCount(); ++i)
            rows.push_back(list->child(i));
        // Destroyed immediately, since fill adds new rows right after this, within the same call,
        // and the old ones must not stand among them.
        for (GameObject* row : rows)
            engine::destroyImmediate(row);
    }
    // Needs the content handle to be set. The caller hangs its own labels on the row it gets back.
    GameObject* card(const std::string& name, bool marked) {
        GameObject* row =
            widgets::panel(content.get(), name, Place::inLayout({0, kRowHeight}), widgets::PanelStyle::Card);
        auto* background = row->getComponent<engine::Image>();
        background->raycastTarget = false;
        // The player's own row stands out in gold.
        if (marked) background->setColor(palette::gold);
        return row;
    }
    void showEmpty(bool empty) {
        if (engine::Text* text = emptyText.get()) text->gameObject()->setActive(empty);
    }
};

class PlatformLeaderboardScreen : public PlatformList {
private:
    void load(platform::GameServices& services) override {
        // The answer comes later, when this screen may be gone, so the callback holds a handle and
        // not the bare pointer. If get gives null, the answer is dropped.
        engine::Handle<PlatformLeaderboardScreen> self(this);
        services.loadScores(LeaderboardController::googleLeaderboardID(),
                            [self](bool, std::vector<platform::GameServices::Score> scores) {
                                if (PlatformLeaderboardScreen* me = self.get()) me->fill(scores);
                            });
    }

    void fill(const std::vector<platform::GameServices::Score>& scores) {
        // Cleared again although refresh has done so: if the screen arrives twice before the first
        // answer, two answers follow, and the second would add its rows below those of the first.
        clearRows();
        showEmpty(scores.empty());
        int rank = 0;
        for (const platform::GameServices::Score& score : scores) {
            // The rank is just the place in the list as received; nothing is sorted here. Two
            // equal scores at the top get ranks 1 and 2.
            ++rank;
            // The id decides both the gold row and the name: the player's row shows a translated
            // word, the others show their user id as it is.
            const bool mine = score.userId == platform::JsonFileGameServices::localPlayerId;
            GameObject* row = card("Score" + std::to_string(rank), mine);
            widgets::numberText(row, "Rank", Place::corner({0, 0.5f}, {24, 0}, {110, 90}),
                                widgets::kNumberSize, palette::textSecondary)
                ->setText(std::to_string(rank));
            engine::Text* name = leftText(widgets::titleText(
                row, "Name", {}, Place::corner({0, 0.5f}, {150, 0}, {420, 90}), widgets::kHeadingSize - 12));
            name->setText(mine ? LocalizationController::stringForKey("leaderboard_you") : score.userId);
            widgets::CounterParts level = widgets::iconCounter(row, "Best", "icons/icon_trophy",
                                                               Place::corner({1, 0.5f}, {24, 0}, {220, 96}));
            level.number->setText(std::to_string(score.value));
        }
    }
};

class PlatformAchievementsScreen : public PlatformList {
private:
    void load(platform::GameServices& services) override {
        engine::Handle<PlatformAchievementsScreen> self(this);
        services.loadAchievementDescriptions(
            [self](std::vector<platform::GameServices::AchievementDescription> held) {
                if (PlatformAchievementsScreen* me = self.get()) me->fill(held);
            });
    }

    // The rows come from the achievement controller, and the services' list only adds the
    // progress. An achievement the services do not list still gets a row, at 0 percent, while an
    // entry that matches no achievement gets none.
    void fill(const std::vector<platform::GameServices::AchievementDescription>& held) {
        clearRows();
        // May be null, in which case the list stays empty and the notice shows.
        const AchievementController* controller = AchievementController::instanceIfPresent();
        std::vector<AchievementHandler*> all;
        if (controller) all = controller->orderedAchievements();
        showEmpty(all.empty());
        for (AchievementHandler* tracker : all) {
            if (!tracker || !tracker->info) continue;
            double progress = 0;
            // Ids are compared with the tracker's platform id, not with the achievement id that
            // names the row. The search does not stop at a match, so the last of several equal ids
            // counts.
            for (const auto& description : held)
                if (description.id == tracker->platformID()) progress = description.progress;
            const bool unlocked = progress >= 100;
            GameObject* row = card(tracker->achievementID(), false);
            // The controller cannot be null here: without one the list of trackers is empty and
            // the loop never runs. A locked achievement gets no picture, so its medal keeps the
            // locked badge set below.
            auto medal = unlocked ? controller->getAchievementIcon(tracker->info->iconName) : nullptr;
            engine::Image* icon = widgets::picture(row, "Medal", "achievements/badge_locked",
                                                   Place::corner({0, 0.5f}, {24, 0}, {110, 110}));
            if (medal) icon->picture = medal;
            engine::Text* title = leftText(widgets::titleText(
                row, "Title", {}, Place::corner({0, 1}, {160, 18}, {380, 64}), widgets::kHeadingSize - 16));
            title->setText(tracker->localizedTitle());
            engine::Text* level =
                leftText(widgets::bodyText(row, "Level", {}, Place::corner({0, 0}, {160, 18}, {380, 52}),
                                           widgets::kSmallSize, palette::textSecondary));
            level->setText(tracker->localizedLevel());
            if (unlocked) {
                widgets::picture(row, "Unlocked", "icons/icon_check",
                                 Place::corner({1, 0.5f}, {40, 0}, {90, 90}));
                // An unlocked row ends with its tick; the percentage and the bar below are for
                // locked ones only.
                continue;
            }
            // Rounded down, so 99.9 reads 99% and a row that is still locked never claims 100%.
            // Counted from the right, the bar takes 40 to 260 and this label 280 to 400.
            widgets::numberText(row, "Percent", Place::corner({1, 0.5f}, {280, 0}, {120, 70}),
                                widgets::kSmallSize, palette::textSecondary, engine::TextAnchor::MiddleRight)
                ->setText(std::to_string(static_cast<int>(std::floor(progress))) + "%");
            widgets::BarParts bar =
                widgets::progressBar(row, "Bar", Place::corner({1, 0.5f}, {40, 0}, {220, 52}));
            // A progress of 37.5 gives 0.375; a negative one gives 0.
            const float share = std::clamp(static_cast<float>(progress) / 100.0f, 0.0f, 1.0f);
            // The fill's right edge is anchored at this share of the track, so the bar keeps its
            // proportion at any width; the vertical anchor stays as it was.
            bar.fill->setAnchorMax({share, bar.fill->anchorMax().y});
            // At a share of 0 the fill is switched off, not just left without width.
            bar.fill->gameObject()->setActive(share > 0.0f);
        }
    }
};

// Screen has to be a PlatformList, because content and emptyText are set on it here. The two lists
// differ only in that type, the panel's name and the two text keys.
template <class Screen>
void buildPlatformList(const MenuRoot& root, const char* name, const char* titleKey, const char* emptyKey) {
    widgets::TitledPanel screen = widgets::titledPanel(
        root, name, titleKey, {1000, 1600}, {nullptr, "", [] { MenuController::returnToCallingPanel(); }});
    // The component is added before it has its list or its notice. That works because its
    // constructor only registers for the move-in message; both handles must be set before the
    // panel first moves in.
    auto* list = screen.mover->gameObject()->addComponent<Screen>();
    // The bot looks and leaves.
    addRetentionBotTask(screen.mover->gameObject(), 15, {{"CloseButton", 1}});
    widgets::ListParts rows = widgets::scrollList(screen.body, "List", Place::fill(), 16);
    list->content = rows.content;
    engine::Text* empty =
        widgets::bodyText(screen.body, "Empty", emptyKey, Place::top(80, {760, 200}), widgets::kBodySize);
    // Hidden until refresh or fill finds that there is nothing to list.
    empty->gameObject()->setActive(false);
    list->emptyText = empty;
}

} // namespace

void buildPlatformScreens(const MenuRoot& root) {
    // The type has to be written out, since none of the arguments tells the template which screen
    // to add.
    buildPlatformList<PlatformLeaderboardScreen>(root, "PlatformLeaderboardPanel", "leaderboard_title",
                                                 "leaderboard_empty");
    buildPlatformList<PlatformAchievementsScreen>(
        root, "PlatformAchievementsPanel", "platform_achievements_title", "platform_achievements_empty");
}
