/*
 * Passes button presses on to MenuController's static calls or the CloseButton instance; the
 * components hold no state, so a repeated press simply repeats the request.
 */
#pragma once
// Small components whose operations UI buttons call to navigate.

#include "engine/core/Component.h"

#include <string>

class MenuGoBack : public engine::Component {
public:
    void goBackWasPressed();
    void goBackNoAd();
    void closeButtonWasPressed();
};

class MenuGoForward : public engine::Component {
public:
    void showUIGroup(const std::string& groupName);
};

class MenuGoSideways : public engine::Component {
public:
    void showUIGroup(const std::string& groupName);
};

class MenuCloseToMain : public engine::Component {
public:
    void closeWasPressed();
};
