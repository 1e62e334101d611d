#pragma once
// Small shared services: the documents folder, whole-file writes that replace their target
// atomically, whole-file reads, the streaming-assets location, text forms of curves and lists, and
// a random pick from a list.
//
// A write goes to a temporary file beside the target ("temporaryAtomicSaveFile" for text,
// "temporaryAtomicBinarySaveFile" for bytes), is flushed to the disk and then renamed over the
// target in one step: a crash at any moment leaves either the old file or the new one, whole.
// File errors go to the engine's log directly (they show at every log level); nothing throws.
// Main thread only.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Random.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

class SystemHelper {
public:
    static constexpr std::string_view kTemporaryTextFile = "temporaryAtomicSaveFile";
    static constexpr std::string_view kTemporaryBinaryFile = "temporaryAtomicBinarySaveFile";

    // The documents folder, ending with "/".
    static std::string documentsDirectory();
    static std::string documentFilePath(std::string_view lastPathComponent);

    // Note the order: data first.
    static bool saveStringToFile(std::string_view data, std::string_view filepath);
    // The same atomic replace without a log line: the reason of a failure goes to `failure`. Safe
    // off the main thread: its temporary file is named after the target, so it never meets the
    // temporary file of another writer in the same folder.
    static bool replaceFileQuietly(std::string_view filePath, std::string_view data, std::string& failure);
    // true on success; false after an error line.
    static bool writeStringToFile(std::string_view filePath, std::string_view data, bool append);
    static bool writeBytesToFile(std::string_view filePath, const std::vector<uint8_t>& data, bool append);
    // The whole text (UTF-8; a UTF-8 or UTF-16 byte-order mark is honoured and removed); none for
    // a missing, unreadable or empty file.
    static std::optional<std::string> stringWithContentsOfFile(std::string_view filePath);
    static void removeFileAtPath(std::string_view filePath);
    static std::string streamingAssetsDirectory();
    static std::string streamingAssetsDirectoryURL();

    // Equal ignoring (ASCII) case.
    static bool stringsMatch(std::string_view a, std::string_view b);
    // ["a","b"]; an empty list gives [].
    static std::string listToString(const std::vector<std::string>& list);
    static std::string logList(const std::vector<std::string>& list);
    // Clears the list, then adds every non-empty line of raw (split at LF), lower-cased.
    static void setItemsFromLinesOfText(std::vector<std::string>& list, std::string_view raw);
    // Every item followed by a line feed.
    static std::string itemsAsText(const std::vector<std::string>& list);
    // Uniform pick with the engine's shared generator; T{} for an empty list.
    template <class T> static T randomElement(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(engine::Random::range(0, static_cast<int>(list.size())))];
    }
    // "hh:mm:ss" of the hours, minutes and seconds (whole days dropped); "00:00:00" for 0 or less.
    static std::string timeToSimpleString(double intervalSeconds);
    // Destroys every child object: at once when immediate or the engine is not playing, else at the
    // end of the frame.
    static void destroyChildren(engine::GameObject* parent, bool immediate);

    // "{time,value,in,out},{...}" with four decimals each.
    static std::string animationCurveToString(const engine::AnimationCurve& curve);
    static std::string keyframeToString(const engine::Keyframe& keyframe);
    static engine::AnimationCurve animationCurveFromString(std::optional<std::string_view> raw);
    static engine::Keyframe keyframeFromString(std::optional<std::string_view> raw);

private:
    static bool replaceAtomically(std::string_view filePath, std::string_view data,
                                  std::string_view temporaryName, std::string_view errorPrefix);
    static bool appendToFile(std::string_view filePath, std::string_view data, std::string_view errorPrefix);
};
