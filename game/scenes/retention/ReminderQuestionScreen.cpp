// The reminder question ("LocalNotificationPermission"): may the game say when the daily gift
// waits and the guild has new quests? Yes, maybe later, or no.
#include "game/scenes/retention/RetentionScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/scenes/widgets/Widgets.h"
#include "services/notifications/LocalNotificationController.h"
#include "services/notifications/LocalNotificationPermission.h"
#include "ui/panels/PanelMover.h"

#include <memory>

using engine::GameObject;
using widgets::Place;

// Four controls lead to three answers: the card's close button and MaybeButton both end in
// maybeButtonWasPressed, so a change to that method changes both.
void buildReminderQuestionScreen(const MenuRoot& root) {
    // The card's own close button is the "maybe later" of the question.
    auto later = std::make_shared<engine::Handle<LocalNotificationPermission>>();
    // The frame takes its close action before the question component exists, so the lambda looks
    // it up through a shared handle at the time of the press. The handle must be filled after
    // addComponent, or the close button would do nothing.
    widgets::TitledPanel screen =
        widgets::titledPanel(root, LocalNotificationController::permissionGroup, "local_notification_title",
                             {920, 1500}, {nullptr, "", [later] {
                                               if (LocalNotificationPermission* question = later->get())
                                                   question->maybeButtonWasPressed();
                                           }});
    auto* question = screen.mover->gameObject()->addComponent<LocalNotificationPermission>();
    // With weights 2, 1 and 1 the bot says yes in about half of its draws, and maybe or no in a
    // quarter each. The close button needs no entry, as MaybeButton covers the same answer.
    addRetentionBotTask(screen.mover->gameObject(), 30,
                        {{"YesButton", 2}, {"MaybeButton", 1}, {"NoButton", 1}});
    *later = question;

    widgets::picture(screen.body, "Chest", "daily/chest_closed", Place::top(10, {320, 288}));
    // Set 200 to the side, this picture spans 135 to 265 from the middle and the chest reaches
    // 160, so the two overlap by 25. It is added after the chest to lie in front of it.
    widgets::picture(screen.body, "Quest", "icons/icon_quest", Place::top(150, {130, 130}, 200));
    // The chest ends at 10 + 288 = 298, which leaves 20 free above the question.
    widgets::bodyText(screen.body, "Question", "local_notification_question", Place::top(318, {790, 250}),
                      widgets::kBodySize + 4);

    // Three buttons need two gaps of 20, hence the 40 added to their heights.
    GameObject* buttons =
        widgets::column(screen.body, "Answers", Place::bottom(0, {600, 3 * widgets::kButtonHeight + 40}), 20);
    widgets::button(
        buttons, "YesButton", "local_notification_yes", widgets::ButtonColour::Green,
        Place::inLayout({600, widgets::kButtonHeight}),
        widgets::call(question, &LocalNotificationPermission::yesButtonWasPressed, "yesButtonWasPressed"),
        "icons/icon_check");
    widgets::button(buttons, "MaybeButton", "local_notification_maybe", widgets::ButtonColour::Blue,
                    Place::inLayout({600, widgets::kButtonHeight}),
                    widgets::call(question, &LocalNotificationPermission::maybeButtonWasPressed,
                                  "maybeButtonWasPressed"));
    widgets::button(
        buttons, "NoButton", "local_notification_no", widgets::ButtonColour::Red,
        Place::inLayout({600, widgets::kButtonHeight}),
        widgets::call(question, &LocalNotificationPermission::noButtonWasPressed, "noButtonWasPressed"));
}
