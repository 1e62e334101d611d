/*
 * Decodes a JSON text from the native side and passes the store on through storeDidChangeAction; a
 * report that comes before the action is set is dropped.
 */
#include "state/cloud/TiOSCloudKeystore.h"

#include "foundation/log/TDebug.h"

TiOSCloudKeystore* TiOSCloudKeystore::startCloudKeystore() {
    TDebug::LogBlue("[TiOSCloudKeystore] startCloudKeystore");
    return nullptr; // no native key-value store in this build
}

void TiOSCloudKeystore::cloudStoreDidChange(std::string_view json) {
    TDebug::Log("[TiOSCloudKeystore] cloudStoreDidChange: " + std::string(json));
    if (!storeDidChangeAction) return;
    // Empty text reports an empty store, while text that fails to decode reports none.
    if (json.empty()) {
        storeDidChangeAction(CloudStore{});
        return;
    }
    std::optional<CloudStore> decoded = CloudStoreJson::decodeObject(json);
    if (!decoded) TDebug::LogWarning("[TiOSCloudKeystore] The store is not a JSON object; ignoring it.");
    storeDidChangeAction(std::move(decoded));
}
