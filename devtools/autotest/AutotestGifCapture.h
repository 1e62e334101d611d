#pragma once
// Keeps the last few seconds of the screen while the game runs under test, and when anything
// logs an error writes them as numbered PNG files beside a text file with the error, so a tester
// can replay what led up to it. Frames are kept raw and small in a ring; only a dump encodes
// them. Everything lives in the game's own "GifCapture" folder under the documents folder.

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/render/PixelBuffer.h"

#include <string>
#include <string_view>
#include <vector>

class AutotestGifCapture : public engine::Component {
public:
    static constexpr std::string_view kFolderName = "GifCapture";
    // The graphics interface the kept frames come from (the software surface of the runners).
    static inline std::string graphicsApi = "Software";

    bool doCapture = false;
    float delayBetweenCaptures = 0;
    float lastCaptureTime = 0;
    int capturesToKeep = 0;
    float captureResolutionScale = 1;
    std::string captureDirectoryRoot;
    int nextCaptureIndex = 0;
    int nextGifFolderIndex = 0;
    bool doingCopy = false;
    // The ring: raw frames of frameWidth x frameHeight.
    std::vector<engine::PixelBuffer> renderTextures;
    int frameWidth = 0;
    int frameHeight = 0;

    // "<documents>/GifCapture/", or empty when there is no documents folder to put it in.
    static std::string captureRootFor(std::string_view documentsDir);
    // Frames scaled by another factor than 1 are marked for the readers of graphics interfaces
    // whose pictures come upside down.
    static bool needsFlipMarker(float factor, std::string_view api);
    // seconds x fps, to the nearest integer (halves to even); never below 0.
    static int ringSize(int fps, float seconds);

    void bootstrap() {}
    void bootstrapDidComplete();
    void HandleLog(std::string_view logString, std::string_view stackTrace, engine::LogType type);

    void update() override;
    void onDestroy() override;

    int dumpsWritten() const { return nextGifFolderIndex; }

private:
    engine::Routine capture();
    engine::Routine dump(std::string message, std::string stackTrace);
    // Takes the next slot of the ring (none for an empty ring) and fills it with this frame.
    void captureNow();
    bool writeDump(const std::string& message, const std::string& stackTrace);
    void unhook();

    int logToken_ = -1;
};
