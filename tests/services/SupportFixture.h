#pragma once
// Support codes against a redemption server on 127.0.0.1 over https (its certificate trusted for
// the test): the services scene, a code redeemer pointed at the server through its setting, and
// the server's replies scripted one request at a time.

#include "services/support/CodeRedeemController.h"
#include "tests/services/RedemptionServer.h"
#include "tests/services/ServicesFixture.h"

#include <optional>
#include <string>

namespace supporttest {

class SupportTest : public servicestest::ServicesTest {
protected:
    SupportTest() {
        EnvironmentController::addEnvironmentValueForKey(server.url(), CodeRedeemController::supportUrlKey);
        redeemer = engine::GameObject::create("CodeRedeemController")->addComponent<CodeRedeemController>();
        step();
    }

    // Redeems the code and runs frames (tapping award panels away) until a status arrives.
    std::optional<SupportCodeStatus> redeem(const std::string& code, int maxFrames = 2400) {
        std::optional<SupportCodeStatus> status;
        redeemer->redeemCustomerSupportCode(code, [&status](SupportCodeStatus s) { status = s; });
        waitFor(status, maxFrames);
        redeemer->completionAction = nullptr;
        return status;
    }
    // Each frame waits a millisecond of wall time, so the redeemer's 30 seconds of frames give a
    // busy machine's loopback answers ample time.
    void waitFor(const std::optional<SupportCodeStatus>& status, int maxFrames) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int i = 0; i < maxFrames && !status && std::chrono::steady_clock::now() < until; ++i) {
            tapAwards(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    RedemptionServer server;
    CodeRedeemController* redeemer = nullptr;
};

} // namespace supporttest
