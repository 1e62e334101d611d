/*
 * Keeps the worn set, its preview and the level displays in step with the options under the three
 * carousels. Moving in builds the carousels once, sets them to the current avatar and refreshes by
 * hand; after that the option-changed notification triggers the refresh. A refresh reads the
 * carousels into a fresh AvatarMeta and rebuilds the preview and arc when it differs from
 * previousSelectedAvatar. currentSelectedAvatar supplies the part for a slot whose carousel rests
 * on a locked option. Moving out reads the carousels one last time and hands the set to
 * AvatarController.
 */
#include "gameplay/wardrobe/AvatarCustomisationPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/render/Camera.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "fx/motion/Pulsate.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/config/GameplayTuningKeys.h"
#include "gameplay/puzzle/BezierSplineMesh.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "ui/bus/UiMessages.h"
#include "ui/carousel/HorizontalScrollSnap.h"
#include "ui/carousel/HorizontalScrollSnapOption.h"
#include "ui/close/CloseButton.h"
#include "ui/menu/MenuController.h"
#include "ui/popups/FullScreenMessage.h"

#include <algorithm>

namespace {

// Returns a reference so that callers can write the slot. Kind 0 is the body and 1 the weapon; any
// other value means the hat.
std::string& idOf(AvatarMeta& meta, int kind) {
    return kind == 0 ? meta.BodyId : (kind == 1 ? meta.WeaponId : meta.HatId);
}

} // namespace

AvatarCustomisationPanel::AvatarCustomisationPanel() {
    handle("setPanelContext", &AvatarCustomisationPanel::setPanelContext);
    handle("panelWillMoveIn", &AvatarCustomisationPanel::panelWillMoveIn);
    handle("panelWillMoveOut", &AvatarCustomisationPanel::panelWillMoveOut);
}

void AvatarCustomisationPanel::awake() {
    NotificationServer::instance().addObserver(
        this, kHorizontalScrollSnapOptionChanged,
        Notification::SimpleAction([this] { HorizontalScrollSnapOptionChanged(); }));
    observing_ = true;
}

// The observer's callback holds a raw this, so it has to be removed before the panel dies.
// observing_ limits the removal to a panel whose awake has run.
void AvatarCustomisationPanel::onDestroy() {
    if (observing_) NotificationServer::instance().removeObserver(this, kHorizontalScrollSnapOptionChanged);
    observing_ = false;
}

// The pointer form of any_cast gives null instead of throwing, so a context that is not a
// std::string (a const char* included) clears an earlier request.
void AvatarCustomisationPanel::setPanelContext(const std::any& context) {
    if (const std::string* id = std::any_cast<std::string>(&context))
        snapToItem = *id;
    else
        snapToItem.reset();
}

std::pair<float, float> AvatarCustomisationPanel::arcFor(int totalLevel, int cap) {
    const float share =
        std::clamp(static_cast<float>(totalLevel) / static_cast<float>(3 * std::max(cap, 1)), 0.0f, 1.0f);
    const float e = 0.35f * share;
    return {0.35f - e, 0.65f + e};
}

// Turns the scene's sample item into one page per part. kind is cast straight to AvatarUnlockType,
// so 0, 1 and 2 must stay that enum's body, weapon and hat values.
void AvatarCustomisationPanel::buildCarousel(engine::GameObject* item, int kind, bool withNoHat) {
    AvatarController* avatars = AvatarController::instance();
    if (!item || !avatars) return;
    const auto type = static_cast<AvatarUnlockType>(kind);
    // The sample is active while it is copied and hidden once the pages exist, so that it does not
    // show as an extra option.
    item->setActive(true);
    auto addOption = [&](const std::string& name, const std::string& id,
                         const std::shared_ptr<engine::Picture>& picture) {
        engine::GameObject* page = engine::Templates::instantiateCopy(item, item->parent());
        if (!page) return;
        page->setName(name);
        page->transform()->setLocalScale(item->transform()->localScale());
        if (auto* option = page->getComponentInChildren<HorizontalScrollSnapOption>(true))
            option->bootstrap(id, type, picture);
    };
    if (withNoHat) addOption("NoHatOption", "", NoHatSVG);
    const auto& templates = kind == 0
                                ? avatars->avatarBodyTemplates
                                : (kind == 1 ? avatars->avatarWeaponTemplates : avatars->avatarHatTemplates);
    for (const AvatarPartTemplatePtr& part : templates) {
        if (!part) continue;
        // Other locked parts still get a page; the exclusive hat is left out while it is locked.
        if (kind == 2 && part == avatars->exclusiveHatTemplate && !avatars->avatarHatIsUnlocked(part->name))
            continue;
        addOption(part->name, part->name, part->picture);
    }
    item->setActive(false);
    HorizontalScrollSnap* carousel = item->getComponentInParent<HorizontalScrollSnap>();
    if (!carousel) return;
    (kind == 0 ? bodyScrollSnap : (kind == 1 ? weaponScrollSnap : hatScrollSnap)) = carousel;
    // Runs after the pages have been added, so that the carousel has them to work with.
    carousel->Initialize();
}

// The flag makes this a one-time step; without it every move-in would add another set of pages. A
// missing, zero or negative level cap becomes 10.
void AvatarCustomisationPanel::bootstrap() {
    if (bootstrapped) return;
    bootstrapped = true;
    const int cap = EnvironmentController::intForKey(kMaxEquipmentLevelKey);
    maxEquipmentLevel = cap > 0 ? cap : 10;
    buildCarousel(BodySelectionItem.get(), 0, false);
    buildCarousel(WeaponSelectionItem.get(), 1, false);
    buildCarousel(HatSelectionItem.get(), 2, true);
}

// An empty HatId is the id given to the no-hat page, so a bare head is selected like any other
// option.
void AvatarCustomisationPanel::selectWorn(const AvatarMeta& meta) {
    if (HorizontalScrollSnap* s = bodyScrollSnap.get()) s->SelectOption(meta.BodyId, false);
    if (HorizontalScrollSnap* s = weaponScrollSnap.get()) s->SelectOption(meta.WeaponId, false);
    if (HorizontalScrollSnap* s = hatScrollSnap.get()) s->SelectOption(meta.HatId, false);
}

void AvatarCustomisationPanel::panelWillMoveIn() {
    bootstrap();
    // Silences the change handler while the carousels are set one after another. A refresh halfway
    // would read a mix of old and new options, and would replace currentSelectedAvatar while
    // selectWorn still reads it by reference. The one explicit call after the flag is cleared does
    // the work for all three.
    dontUpdate = true;
    buttonWasPressed = false;
    AvatarController* avatars = AvatarController::instance();
    if (snapToItem && !snapToItem->empty() && avatars) {
        const AvatarUnlockType kind = avatars->getUnlockTypeFromString(*snapToItem);
        HorizontalScrollSnap* carousel = kind == AvatarUnlockType::Body     ? bodyScrollSnap.get()
                                         : kind == AvatarUnlockType::Weapon ? weaponScrollSnap.get()
                                         : kind == AvatarUnlockType::Hat    ? hatScrollSnap.get()
                                                                            : nullptr;
        if (carousel)
            carousel->SelectOption(*snapToItem, false);
        else
            TDebug::Log("[AvatarCustomisationPanel] Unsupported AvatarUnlockType: " + *snapToItem);
    }
    snapToItem.reset();
    currentSelectedAvatar = AvatarController::getCurrentAvatar();
    if (currentSelectedAvatar) selectWorn(*currentSelectedAvatar);
    dontUpdate = false;
    HorizontalScrollSnapOptionChanged();
    PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent();
    // Having exactly the price is enough. One of the two buttons pulses at a time: the prize
    // machine when a part is affordable, otherwise play.
    const bool canBuy =
        overseer && overseer->coinCount() >= EnvironmentController::intForKey(kCoinsRequiredForUnlockKey);
    if (Pulsate* machine = PrizeMachineButton.get())
        canBuy ? machine->startAnimation() : machine->stopAnimation();
    if (Pulsate* play = PlayButton.get()) canBuy ? play->stopAnimation() : play->startAnimation();
}

// Starts from the last accepted set and overwrites just the slots whose option may be worn.
// Scrolling from an owned hat to a locked one therefore keeps the owned hat in the record.
std::shared_ptr<AvatarMeta> AvatarCustomisationPanel::GetCurrentMetaFromScrollSnaps() {
    // A new record is needed because previousSelectedAvatar may share the old one; editing that in
    // place would make the later comparison see no change.
    auto record = std::make_shared<AvatarMeta>();
    if (currentSelectedAvatar) *record = *currentSelectedAvatar;
    const engine::Handle<HorizontalScrollSnap>* snaps[3] = {&bodyScrollSnap, &weaponScrollSnap,
                                                            &hatScrollSnap};
    for (int kind = 0; kind < 3; ++kind) {
        HorizontalScrollSnap* carousel = snaps[kind]->get();
        HorizontalScrollSnapOption* option = carousel ? carousel->CurrentOption() : nullptr;
        // The empty hat id is accepted whatever Unlocked() says, since no hat is a valid choice
        // and not a part to own.
        const bool worn = option && (option->Unlocked() || (kind == 2 && option->OptionId().empty()));
        if (worn) idOf(*record, kind) = option->OptionId();
    }
    currentSelectedAvatar = record;
    return record;
}

void AvatarCustomisationPanel::showProgress(int kind) {
    const engine::Handle<HorizontalScrollSnap>* snaps[3] = {&bodyScrollSnap, &weaponScrollSnap,
                                                            &hatScrollSnap};
    engine::Slider* slider =
        (kind == 0 ? BodyProgressSlider : (kind == 1 ? WeaponProgressSlider : HatProgressSlider)).get();
    engine::Text* text =
        (kind == 0 ? BodyProgressText : (kind == 1 ? WeaponProgressText : HatProgressText)).get();
    HorizontalScrollSnap* carousel = snaps[kind]->get();
    HorizontalScrollSnapOption* option = carousel ? carousel->CurrentOption() : nullptr;
    AvatarController* avatars = AvatarController::instanceIfPresent();
    std::shared_ptr<AvatarUnlockDetails> owned;
    // Locked options and the no-hat page have no level to show, so owned stays null and the slider
    // is hidden.
    if (option && option->Unlocked() && !(kind == 2 && option->OptionId().empty()) && avatars)
        owned = avatars->getAvatarUnlockDetails(static_cast<AvatarUnlockType>(kind), option->OptionId());
    const bool show = owned && owned->Level > 0;
    if (slider) {
        slider->gameObject()->setActive(show);
        if (show) slider->setValueWithoutNotify(owned->ProgressToNextLevel);
    }
    if (text && show) text->setText("+" + std::to_string(owned->Level));
}

// Does nothing before bootstrap, when there are no carousels to read, or while dontUpdate is set.
void AvatarCustomisationPanel::HorizontalScrollSnapOptionChanged() {
    if (dontUpdate || !bootstrapped) return;
    std::shared_ptr<AvatarMeta> record = GetCurrentMetaFromScrollSnaps();
    // Resting on a locked part yields the same set as before, so the preview is not rebuilt for
    // it.
    if (!sameAvatar(record, previousSelectedAvatar)) {
        if (engine::GameObject* parent = CurrentAvatarParent.get()) {
            // The loop ends because destroyImmediate lowers childCount at once; a deferred destroy
            // would leave it spinning forever.
            while (parent->childCount() > 0)
                engine::destroyImmediate(parent->child(parent->childCount() - 1));
            if (AvatarController* avatars = AvatarController::instanceIfPresent())
                if (engine::GameObject* preview = avatars->instantiateAvatarUI(record.get(), previewScale)) {
                    preview->setParent(parent, false);
                    preview->transform()->setLocalPosition({0, 0, 0});
                    preview->transform()->setLocalEulerAngles({0, 0, 0});
                    preview->transform()->setLocalScale({1, 1, 1});
                }
        }
        const int total = AvatarController::getAvatarTotalPartLevel(record.get());
        if (engine::Text* text = TotalLevelText.get()) text->setText("+" + std::to_string(total));
        const auto [start, end] = arcFor(total, maxEquipmentLevel);
        if (BezierSplineMesh* arc = TotalLevelSpline.get()) {
            arc->SetPartialSplineValues(start, end);
            arc->UpdateMesh(nullptr);
        }
        if (onTotalLevelArc) onTotalLevelArc(start, end);
        AdjustTotalLevelCamera();
    }
    // Runs even when the set is unchanged: a carousel that moved to a locked part must still hide
    // its slider.
    for (int kind = 0; kind < 3; ++kind)
        showProgress(kind);
    previousSelectedAvatar = record;
}

// Gives the camera a world scale of 0.7 whatever its parents' scale. Setting the local scale to 1
// first makes lossyScale report the parents' share alone: parents at 2 lead to a local scale of
// 0.35. An axis scaled to 0 gets 1 instead of a division by zero.
void AvatarCustomisationPanel::AdjustTotalLevelCamera() {
    engine::Camera* camera = TotalLevelCamera.get();
    if (!camera) return;
    engine::Transform* t = camera->transform();
    t->setLocalScale({1, 1, 1});
    const engine::Vector3 world = t->lossyScale();
    t->setLocalScale({world.x != 0 ? 0.7f / world.x : 1, world.y != 0 ? 0.7f / world.y : 1,
                      world.z != 0 ? 0.7f / world.z : 1});
}

// Without bootstrap there are no carousels behind the record, so the current avatar is left as it
// is.
void AvatarCustomisationPanel::panelWillMoveOut() {
    if (!bootstrapped) return;
    AvatarController::setCurrentAvatar(GetCurrentMetaFromScrollSnaps(), true);
}

void AvatarCustomisationPanel::PlayButtonWasPressed() {
    if (buttonWasPressed) return;
    // Stays set until the next panelWillMoveIn, so further taps while the panel leaves are
    // ignored.
    buttonWasPressed = true;
    if (CloseButton* close = CloseButton::instance()) close->closeButtonWasPressed();
}

void AvatarCustomisationPanel::PrizeMachineButtonWasPressed() {
    if (buttonWasPressed) return;
    buttonWasPressed = true;
    MenuController::showUI("PrizeMachinePanel");
}

void AvatarCustomisationPanel::TotalLevelButtonWasPressed() {
    if (buttonWasPressed) return;
    buttonWasPressed = true;
    // The message may outlast the panel, so its callback goes through a handle. It has to clear
    // the flag itself, because the panel stays open and no move-in will do it.
    engine::Handle<AvatarCustomisationPanel> self(this);
    FullScreenMessage::showMessage("tutorial_equipment_levels", [self] {
        if (AvatarCustomisationPanel* me = self.get()) me->buttonWasPressed = false;
    });
}

// Uses the same dontUpdate bracket as panelWillMoveIn, so three carousel moves end in one refresh.
// A null avatar leaves the carousels where they are.
void AvatarCustomisationPanel::RandomAvatarButtonWasPressed() {
    dontUpdate = true;
    currentSelectedAvatar = AvatarController::getRandomUnlockedAvatar();
    if (currentSelectedAvatar) selectWorn(*currentSelectedAvatar);
    dontUpdate = false;
    HorizontalScrollSnapOptionChanged();
}
