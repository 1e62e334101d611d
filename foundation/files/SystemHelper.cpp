#include "foundation/files/SystemHelper.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/config/MathfExtensions.h"
#include "foundation/log/TDebug.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string errnoText() {
    return std::strerror(errno);
}

// Writes everything or fails; retries short writes and interruptions.
bool writeAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

std::string folderOf(std::string_view filePath) {
    std::filesystem::path parent = std::filesystem::path(filePath).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// UTF-16 without its byte-order mark to UTF-8; unpaired surrogates become U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](size_t i) -> uint32_t {
        auto b0 = static_cast<unsigned char>(bytes[i]), b1 = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0);
    };
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        uint32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        appendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? 0xFFFD : u);
    }
    return out;
}

std::string fixed4(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0.0000");
}

} // namespace

std::string SystemHelper::documentsDirectory() {
    return engine::Paths::documentsDir() + "/";
}

std::string SystemHelper::documentFilePath(std::string_view lastPathComponent) {
    return engine::Paths::join(engine::Paths::documentsDir(), lastPathComponent);
}

bool SystemHelper::saveStringToFile(std::string_view data, std::string_view filepath) {
    return writeStringToFile(filepath, data, false);
}

bool SystemHelper::writeStringToFile(std::string_view filePath, std::string_view data, bool append) {
    if (append) return appendToFile(filePath, data, "[SystemHelper] writeStringToFile error: ");
    return replaceAtomically(filePath, data, kTemporaryTextFile, "[SystemHelper] writeStringToFile error: ");
}

bool SystemHelper::writeBytesToFile(std::string_view filePath, const std::vector<uint8_t>& data,
                                    bool append) {
    std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    if (append) return appendToFile(filePath, bytes, "[SystemHelper] writeBytesToFile error: ");
    return replaceAtomically(filePath, bytes, kTemporaryBinaryFile,
                             "[SystemHelper] writeBytesToFile error: ");
}

bool SystemHelper::appendToFile(std::string_view filePath, std::string_view data,
                                std::string_view errorPrefix) {
    const std::string path(filePath);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::Log::error(std::string(errorPrefix) + path + ": " + errnoText());
        return false;
    }
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    std::string failure = ok ? std::string() : errnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errnoText();
    }
    if (!ok) engine::Log::error(std::string(errorPrefix) + path + ": " + failure);
    return ok;
}

namespace {

// Writes the temporary file beside the target, flushes it, renames it over the target in one step
// and flushes the folder. On failure the temporary file goes and the old target stays.
bool replaceThroughTemporary(const std::string& target, const std::string& folder,
                             const std::string& temporary, std::string_view data, std::string& failure) {
    auto fail = [&](const std::string& what) {
        failure = what;
        ::unlink(temporary.c_str());
        return false;
    };

    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(temporary + ": " + errnoText());
    if (!writeAll(fd, data) || ::fsync(fd) != 0) {
        std::string why = errnoText();
        ::close(fd);
        return fail(temporary + ": " + why);
    }
    if (::close(fd) != 0) return fail(temporary + ": " + errnoText());
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(target + ": " + errnoText());
    // Make the rename itself durable.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace

bool SystemHelper::replaceFileQuietly(std::string_view filePath, std::string_view data,
                                      std::string& failure) {
    const std::string target(filePath);
    return replaceThroughTemporary(target, folderOf(filePath), target + ".writing", data, failure);
}

bool SystemHelper::replaceAtomically(std::string_view filePath, std::string_view data,
                                     std::string_view temporaryName, std::string_view errorPrefix) {
    // Beside the target, so the rename stays on one file system and is atomic.
    const std::string folder = folderOf(filePath);
    std::string failure;
    if (replaceThroughTemporary(std::string(filePath), folder, engine::Paths::join(folder, temporaryName),
                                data, failure))
        return true;
    engine::Log::error(std::string(errorPrefix) + failure);
    return false;
}

std::optional<std::string> SystemHelper::stringWithContentsOfFile(std::string_view filePath) {
    const std::string path(filePath);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        engine::Log::info("Did not find file (This message is harmless). [" + path + ": " +
                          (ec ? ec.message() : std::string("No such file or directory")) + "]");
        return std::nullopt;
    }
    if (std::filesystem::is_directory(path, ec)) {
        engine::Log::error("[SystemHelper] stringWithContentsOfFile error: " + path + " is a folder");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::error("[SystemHelper] stringWithContentsOfFile error: " + path + ": " + errnoText());
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        engine::Log::error("[SystemHelper] stringWithContentsOfFile error: " + path + ": read failed");
        return std::nullopt;
    }
    std::string text = std::move(buffer).str();
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    else if (text.starts_with("\xFF\xFE"))
        text = utf16ToUtf8(std::string_view(text).substr(2), false);
    else if (text.starts_with("\xFE\xFF"))
        text = utf16ToUtf8(std::string_view(text).substr(2), true);
    if (text.empty()) return std::nullopt;
    return text;
}

void SystemHelper::removeFileAtPath(std::string_view filePath) {
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(filePath), ec);
    if (ec)
        engine::Log::error("[SystemHelper] removeFileAtPath error: " + std::string(filePath) + ": " +
                           ec.message());
}

std::string SystemHelper::streamingAssetsDirectory() {
    return engine::Application::dataPath() + "/StreamingAssets/";
}

std::string SystemHelper::streamingAssetsDirectoryURL() {
    return "file://" + streamingAssetsDirectory();
}

bool SystemHelper::stringsMatch(std::string_view a, std::string_view b) {
    return equalsIgnoringCase(a, b);
}

std::string SystemHelper::listToString(const std::vector<std::string>& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ',';
        out += '"';
        out += list[i];
        out += '"';
    }
    out += ']';
    return out;
}

std::string SystemHelper::logList(const std::vector<std::string>& list) {
    return "<color=white>" + listToString(list) + "</color>";
}

void SystemHelper::setItemsFromLinesOfText(std::vector<std::string>& list, std::string_view raw) {
    list.clear();
    size_t start = 0;
    while (start <= raw.size()) {
        size_t lf = raw.find('\n', start);
        std::string_view line =
            raw.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
        if (!line.empty()) list.push_back(asciiLowercase(line));
        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }
}

std::string SystemHelper::itemsAsText(const std::vector<std::string>& list) {
    std::string out;
    for (const std::string& item : list) {
        out += item;
        out += '\n';
    }
    return out;
}

std::string SystemHelper::timeToSimpleString(double intervalSeconds) {
    if (!(intervalSeconds > 0)) return "00:00:00";
    const auto total = static_cast<long long>(std::min(intervalSeconds, 9.0e15));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", (total / 3600) % 24, (total / 60) % 60,
                  total % 60);
    return buffer;
}

void SystemHelper::destroyChildren(engine::GameObject* parent, bool immediate) {
    if (parent == nullptr) return;
    std::vector<engine::Handle<engine::GameObject>> children;
    for (size_t i = 0; i < parent->childCount(); ++i)
        children.emplace_back(parent->child(i));
    const bool now = immediate || !engine::Application::isPlaying();
    for (auto& child : children) {
        engine::GameObject* object = child.get();
        if (object == nullptr) continue;
        if (now)
            engine::destroyImmediate(object);
        else
            engine::destroy(object);
    }
}

std::string SystemHelper::keyframeToString(const engine::Keyframe& keyframe) {
    // Without digit grouping: "," separates the numbers, so "1,000.0000" would not read back.
    return "{" + fixed4(keyframe.time) + "," + fixed4(keyframe.value) + "," + fixed4(keyframe.inTangent) +
           "," + fixed4(keyframe.outTangent) + "}";
}

std::string SystemHelper::animationCurveToString(const engine::AnimationCurve& curve) {
    std::string out;
    for (size_t i = 0; i < curve.keys().size(); ++i) {
        if (i > 0) out += ',';
        out += keyframeToString(curve.keys()[i]);
    }
    return out;
}

engine::AnimationCurve SystemHelper::animationCurveFromString(std::optional<std::string_view> raw) {
    TDebug::LogGreen("animationCurveFromString " + std::string(raw.value_or("")));
    engine::AnimationCurve curve;
    if (!raw || raw->size() <= 2) return curve;
    std::string text(*raw);
    for (size_t at = 0; (at = text.find("},{", at)) != std::string::npos; at += 3)
        text[at + 1] = ':';
    size_t start = 0;
    while (true) {
        size_t colon = text.find(':', start);
        std::string_view piece = std::string_view(text).substr(
            start, colon == std::string::npos ? std::string::npos : colon - start);
        curve.addKey(keyframeFromString(piece));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return curve;
}

engine::Keyframe SystemHelper::keyframeFromString(std::optional<std::string_view> raw) {
    TDebug::LogBlue("keyframeFromString " + std::string(raw.value_or("")));
    if (!raw || raw->size() <= 2) return {};
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t comma = raw->find(',', start);
        parts.push_back(
            raw->substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (parts.size() < 4) return {};
    std::string_view time = parts[0].empty() ? parts[0] : parts[0].substr(1);
    std::string_view out = parts[3].empty() ? parts[3] : parts[3].substr(0, parts[3].size() - 1);
    return {MathfExtensions::parseFloat(time, 0), MathfExtensions::parseFloat(parts[1], 0),
            MathfExtensions::parseFloat(parts[2], 0), MathfExtensions::parseFloat(out, 0)};
}
