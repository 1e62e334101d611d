/*
 * Reads the arguments once from left to right into a CommandLine, and stops at the first bad item
 * with an error and no options. Items with two dashes are matched first, then a link, and whatever
 * is left is kept in its order as build flags. The link test looks only at the shape of the text,
 * and the link channel uses it too for links that arrive later.
 */
#include "game/boot/CommandLine.h"

#include <cctype>
#include <charconv>

bool looksLikeLink(std::string_view item) {
    const size_t colon = item.find("://");
    // A separator at position 0, as in "://redeem", leaves no scheme. Refusing it here also means
    // item[0] exists below.
    if (colon == std::string_view::npos || colon == 0) return false;
    if (!std::isalpha(static_cast<unsigned char>(item[0]))) return false;
    for (size_t i = 0; i < colon; ++i) {
        // The cast matters: the character tests are undefined for negative values, which a plain
        // char can hold for non-ASCII bytes.
        const auto c = static_cast<unsigned char>(item[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

namespace {

// The whole text must be a number: "12x" stops at the x and fails, as do "", "+5" and a value too
// large for long. After a failure out may still have changed ("12x" leaves 12), so callers go by
// the result.
bool parseNumber(const std::string& text, long& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

} // namespace

std::string usageText(std::string_view program) {
    std::string p(program);
    return "Usage: " + p +
           " [options] [LINK] [-flag value ...]\n"
           "\n"
           "Options:\n"
           "  --help                 show this text and exit\n"
           "  --headless             run without a window (the default where there is no display)\n"
           "  --frames N             run N frames of 1/60 s as fast as possible, then quit (headless)\n"
           "  --full-speed           without --frames, run headless frames as fast as possible\n"
           "                         instead of at real time\n"
           "  --documents-dir DIR    keep saves and caches in DIR (also SNORVY_DOCUMENTS_DIR)\n"
           "  --data-dir DIR         read the game's data from DIR (also SNORVY_DATA_DIR)\n"
           "  --capture DIR          write each frame as a numbered PNG file into DIR (headless)\n"
           "  --capture-every K      capture only every K-th frame\n"
           "  --log-level LEVEL      all, warnings, errors or none\n"
           "  LINK                   open a link of the game (snorvy://redeem?code=...)\n"
           "\n"
           "Build-time flags have one dash and take the items after them as their value,\n"
           "for example: " +
           p + " -verboselogging yes -marketplaceForLinking google\n";
}

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    // Moves the caller's index onto the value, so the loop doesn't read that item again as an
    // option. Returns an empty string on success, which is why callers check err before judging
    // the value.
    auto need = [&](size_t& i, const std::string& name, std::string& out) -> std::string {
        if (i + 1 >= args.size()) return "option " + name + " needs a value";
        out = args[++i];
        return {};
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string err;
        if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--full-speed") {
            cl.fullSpeed = true;
        } else if (a == "--frames") {
            std::string v;
            err = need(i, a, v);
            // 0 is accepted, while negatives are refused because the default of -1 stands for no
            // frame count.
            if (err.empty() && (!parseNumber(v, cl.frames) || cl.frames < 0))
                err = "--frames needs a whole number, not '" + v + "'";
        } else if (a == "--documents-dir") {
            err = need(i, a, cl.documentsDir);
            // An empty folder counts as "not given" when the folders are prepared, so it is
            // refused here rather than quietly ignored.
            if (err.empty() && cl.documentsDir.empty())
                err = "--documents-dir needs a folder name, not an empty one";
        } else if (a == "--data-dir") {
            err = need(i, a, cl.dataDir);
        } else if (a == "--capture") {
            err = need(i, a, cl.captureDir);
        } else if (a == "--capture-every") {
            std::string v;
            long k = 0;
            err = need(i, a, v);
            if (err.empty() && (!parseNumber(v, k) || k < 1))
                err = "--capture-every needs a number of at least 1";
            cl.captureEvery = static_cast<int>(k);
        } else if (a == "--log-level") {
            err = need(i, a, cl.logLevel);
            // "All" and "all" alike.
            for (char& c : cl.logLevel)
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            // An empty value fails here too, so an empty logLevel still means that the option was
            // absent.
            if (err.empty() && cl.logLevel != "all" && cl.logLevel != "warnings" && cl.logLevel != "errors" &&
                cl.logLevel != "none")
                err = "--log-level takes all, warnings, errors or none";
        } else if (a.rfind("--", 0) == 0) {
            err = "unknown option " + a;
        } else if (cl.buildFlags.empty() && looksLikeLink(a)) {
            // Only links before the first build flag get here; after "-flag", a link is stored as
            // that flag's value.
            if (!cl.link.empty()) err = "only one link can be opened at a time";
            cl.link = a;
        } else {
            // A build-time flag or one of its values.
            cl.buildFlags.push_back(a);
        }
        if (!err.empty()) return {std::nullopt, err};
    }
    return {cl, {}};
}
