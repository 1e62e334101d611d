/*
 * Moves the shared client's open transfers on at each update.
 */
#include "platform/http/HttpClientPump.h"

#include "platform/http/HttpClient.h"

namespace platform {

void HttpClientPump::update() {
    HttpClient::shared().poll();
}

} // namespace platform
