#pragma once
// How the foundation asks for the text of spreadsheet documents. The reader itself belongs to the
// developer tools, above the foundation: they install it at start-up. Until then a request is
// logged and answered as failed, so a build without the tools asks nothing of the network.
//
// An installed reader calls the callback once: with the joined text of every document and true
// after the last one answered, or with the reason and false when any document or sheet failed,
// so a partial text is never taken for the whole configuration.

#include "foundation/sheets/GoogleDocUri.h"

#include <functional>
#include <string>
#include <vector>

class GoogleDocRequester {
public:
    using Callback = std::function<void(const std::string& text, bool success)>;
    using Reader = std::function<void(const std::vector<GoogleDocUri>& googleDocList, Callback callback)>;

    // An owner tag lets the installer remove its own reader without removing a newer one.
    static void install(const void* owner, Reader reader);
    static void uninstall(const void* owner);
    static bool installed();

    static void requestSpreadsheet(const std::vector<GoogleDocUri>& googleDocList, Callback callback);
};
