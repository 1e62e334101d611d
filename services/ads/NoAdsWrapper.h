#pragma once
// A wrapper that shows nothing: every question is answered no, every request at once with
// nothing shown.

#include "services/ads/AdNetworkWrapper.h"

class NoAdsWrapper : public AdNetworkWrapper {
public:
    void startAdNetwork() override {}
    void setApplicationPause(bool) override {}
    bool isInterstitialAvailable() override { return false; }
    void loadInterstitial() override {}
    void showInterstitial(InterstitialCompletion completion) override {
        if (completion) completion(false);
    }
    bool videoAdIsShowing() override { return false; }
    void forceVideoAdCompletion() override {}
    void loadVideoAd() override {}
    bool isVideoAdAvailable() override { return false; }
    void showVideoAd(std::string_view, VideoCompletion completion) override {
        if (completion) completion(0);
    }
};
