#pragma once
// The system's share chooser on Android: a text with its link and, when the file exists, a PNG
// picture handed over through the app's file provider. It reports nothing back, and never throws:
// a failure is logged.

#include <optional>
#include <string>
#include <string_view>

class AndroidShare {
public:
    static void showNativeShare(std::optional<std::string_view> textToShare,
                                std::optional<std::string_view> linkToShare, std::string_view filename);
    // The text shared: the text, a blank, the link (a missing part counts as empty).
    static std::string sharedText(std::optional<std::string_view> text, std::optional<std::string_view> link);
};
