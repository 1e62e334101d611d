#pragma once
// The blocking please-wait overlay on the panel "PleaseWait".

#include <string_view>

class PleaseWaitPanel {
public:
    static constexpr std::string_view panelName = "PleaseWait";

    static void show();
    static void hide();
};
