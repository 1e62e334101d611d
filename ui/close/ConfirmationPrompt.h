#pragma once
// The yes/no confirmation the close button and the back key ask for. The stock popups fill these
// slots with the are-you-sure popup; until they do, a request is logged and answered "no", so
// nothing is closed or quit without the player's consent.

#include <functional>
#include <string>

struct ConfirmationRequest {
    std::string contentKey;
    std::string warningKey; // empty: no warning line
    std::function<void()> yesAction;
    std::function<void()> noAction; // may be empty
};

class ConfirmationPrompt {
public:
    using Show = std::function<void(const ConfirmationRequest&)>;
    // Answers an open confirmation with its no button; false when none is open.
    using AnswerOpenWithNo = std::function<bool()>;

    static void setHandlers(Show show, AnswerOpenWithNo answerOpenWithNo);
    static void clearHandlers();

    static void show(const ConfirmationRequest& request);
    static bool answerOpenWithNo();

    struct Slots {
        Show show;
        AnswerOpenWithNo answerOpenWithNo;
    };

private:
    static Slots& slots();
};
