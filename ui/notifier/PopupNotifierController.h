#pragma once
// The scene's one front for passing hints: tooltips at UI elements (at most one bubble per
// element), a queue of popup notes shown one after another on the panel "PopupNotifier" (a tap
// cuts one short), and the tutorial pointer sent to a named anchor until its button is pressed.
// The class-level operations act on the scene's controller.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "foundation/singletons/SingletonComponent.h"
#include "ui/notifier/PopupNote.h"
#include "ui/tooltips/ToolTipDirection.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FingerPointer;
class PanelMover;
class ToolTipPopper;

class PopupNotifierController : public SingletonComponent<PopupNotifierController> {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view notifierPanelName = "PopupNotifier";
    static constexpr float pointerMoveTime = 0.45f;

    struct TipShowing {
        engine::Handle<engine::GameObject> source;
        engine::Handle<ToolTipPopper> popper;
    };

    std::deque<PopupNote> noteQueue;
    bool queueIsActive = false;
    bool noteIsShowing = false;
    float noteShowSeconds = 4;
    float nextNoteDelay = 0.5f;
    // The name of the engine template that builds a bubble (a ToolTipPopper at its root).
    std::string toolTipTemplate;
    std::vector<TipShowing> tipsShowing;
    engine::Handle<PanelMover> notifierPanel;
    engine::Handle<FingerPointer> fingerPointer;

    // Tooltips: the key forms show the key's localised text.
    static void popToolTipAtSource(engine::GameObject* source, std::string_view tipKey);
    static void popToolTipAtSource(engine::GameObject* source, std::string_view tipKey,
                                   ToolTipDirection direction, Callback completeCallback);
    static void popToolTipAtSource(engine::GameObject* source, std::string_view tipKey,
                                   ToolTipDirection direction, float showTime, Callback completeCallback);
    static void popToolTipAtSourceWithContent(engine::GameObject* source, std::string_view content,
                                              ToolTipDirection direction, Callback completeCallback);
    // A second pop at a source whose bubble shows acts as a tap on that bubble.
    static void popToolTipAtSourceWithContent(engine::GameObject* source, std::string_view content,
                                              ToolTipDirection direction, float timeToShow,
                                              Callback completeCallback);
    static void markTooltipAtSourceAsUndismissable(engine::GameObject* source);
    // Takes the bubble away at once, without its completion callback.
    static void clearTooltipAtSource(engine::GameObject* source);
    // Forgets and destroys a bubble that has gone.
    static void returnToolTipToBox(ToolTipPopper* thePopper);

    // Notes.
    static void showPopup(std::string title, std::string body,
                          std::shared_ptr<engine::Picture> icon = nullptr);
    static void cancel();

    // Pointer.
    static void showPointerAtAnchorID(std::string_view buttonAnchorID);
    void pointFingerAtButton(std::string_view buttonAnchorID, float moveTime);
    void clearPointer();

    ToolTipPopper* activeToolAtSource(engine::GameObject* source);

    void onDisable() override;

private:
    void returnTool(ToolTipPopper* popper);
    void startNoteQueue(std::optional<PopupNote> firstNote);
    void showNextNote();
    void cancelNote();
    void showNextNoteAfterPause();
    PanelMover* panel();
    FingerPointer* finger();

    engine::RoutineHandle noteDelay_;
};
