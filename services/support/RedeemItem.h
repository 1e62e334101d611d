#pragma once
// One item a support code grants; only the id is used when granting.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

struct RedeemItem {
    std::string itemID;
    std::string itemType;
    std::vector<nlohmann::json> itemArgs;
};
