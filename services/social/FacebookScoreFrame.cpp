/*
 * Fills one row of the friends screen from a FacebookScore and decides whether its post button
 * shows. setScore stores the row before anything else, because updateButtonDisplay reads it from
 * there. Handles are checked before use, so a frame lacking a label or picture still fills the
 * rest.
 */
#include "services/social/FacebookScoreFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Texture.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RawImage.h"
#include "engine/core/ui/Text.h"
#include "foundation/files/SystemHelper.h"
#include "services/social/FacebookScore.h"
#include "services/social/FacebookWrapper.h"

#include <cstdlib>

std::string FacebookScoreFrame::groupedDigits(int value) {
    // Widening first matters for INT_MIN, whose absolute value does not fit an int. In 1234567
    // commas go in where 6 and 3 digits remain, giving 1,234,567; the sign is added last so it is
    // not counted.
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return value < 0 ? "-" + out : out;
}

void FacebookScoreFrame::setScore(std::shared_ptr<FacebookScore> row) {
    myScore = std::move(row);
    if (!myScore) return;
    if (engine::Text* name = nameLabel.get()) name->setText(myScore->userName.value_or(""));
    if (engine::Text* score = scoreLabel.get()) score->setText(groupedDigits(myScore->scoreValue));
    engine::RawImage* picture = rawProfileDisplay.get();
    engine::Image* face = fakeProfileSVG.get();
    if (myScore->profileTexture) {
        if (picture != nullptr) {
            picture->texture = myScore->profileTexture;
            picture->gameObject()->setActive(true);
        }
        if (face != nullptr) face->gameObject()->setActive(false);
    } else {
        if (picture != nullptr) picture->gameObject()->setActive(false);
        if (face != nullptr) {
            face->gameObject()->setActive(true);
            // Drawn anew at each call, so the face may change between updates.
            face->picture = SystemHelper::randomElement(randomProfileSVGs);
        }
    }
    updateButtonDisplay();
}

void FacebookScoreFrame::updateButtonDisplay() {
    engine::GameObject* button = postButton.get();
    if (button == nullptr) return;
    button->setActive(myScore && myScore->isPlayer() && !FacebookWrapper::canPostScore());
}

void FacebookScoreFrame::postScoreWasPressed() {
    // Forced, so the request gets as far as asking for the missing publish permission.
    FacebookWrapper::postHighScore(true);
}
