#pragma once
// libasound prints its own error lines on stderr (a machine without a sound card gets some nine
// of them when OpenAL Soft looks for a device). They are handed to the engine's log instead, as
// information, so that the log level decides whether they show.

namespace engine::desktop {

// Takes over libasound's error output; call before the sound device is opened, on the main
// thread. Lines from other threads are dropped: the log's listeners run on the main thread.
void routeAlsaMessagesToLog();

} // namespace engine::desktop
