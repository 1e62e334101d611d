#pragma once
// The bridge to the iCloud key-value store on iOS and tvOS. The native side reports the whole
// store as a JSON object text through cloudStoreDidChange; this build has no native side, so
// startCloudKeystore gives none and the write operations do nothing.

#include "engine/core/Component.h"
#include "state/cloud/CloudStore.h"

#include <functional>
#include <optional>
#include <string_view>

class TiOSCloudKeystore : public engine::Component {
public:
    using StoreDidChange = std::function<void(std::optional<CloudStore>)>;

    // The bridge object, or none where there is no native store.
    static TiOSCloudKeystore* startCloudKeystore();

    // Called by the native side with the store's JSON object text.
    void cloudStoreDidChange(std::string_view json);
    void startCloud() {}
    void requestCloudStore() {}
    void setCloudString(std::string_view /*cloudKey*/, std::string_view /*cloudString*/) {}
    void clearCloudStore() {}

    StoreDidChange storeDidChangeAction;
};
