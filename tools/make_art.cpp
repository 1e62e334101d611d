// Writes every picture of the game into <out-dir> (data/art/ by default) as SVG, from the
// drawing code in tools/art/. The output is checked in, so a build never runs this; run it after
// changing a drawing and look at the contact sheet (tools/art_sheet.cpp) before committing.
//
// Nothing random at run time: the same build writes the same bytes.
//
//   make_art [out-dir] [--previews dir]   (previews: every body dressed, for a look; not shipped)

#include "art/Svg.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// Every body with a weapon and a hat (cycled), for a look at the anchor layout; not shipped.
void writePreviews(const art::ArtList& list, const std::filesystem::path& dir) {
    std::vector<const art::Art*> bodies, weapons, hats;
    for (const art::Art& a : list) {
        if (a.path.rfind("bodies/", 0) == 0) bodies.push_back(&a);
        if (a.path.rfind("weapons/", 0) == 0) weapons.push_back(&a);
        if (a.path.rfind("hats/", 0) == 0) hats.push_back(&a);
    }
    std::filesystem::create_directories(dir);
    size_t n = std::max({bodies.size(), weapons.size(), hats.size() + 1});
    for (size_t i = 0; i < n && !bodies.empty() && !weapons.empty(); ++i) {
        const art::Art* hat = i % (hats.size() + 1) < hats.size() ? hats[i % (hats.size() + 1)] : nullptr;
        art::Svg s = art::dressedHero(bodies[i % bodies.size()]->svg, weapons[i % weapons.size()]->svg,
                                      hat ? &hat->svg : nullptr);
        std::ofstream(dir / ("hero_" + std::to_string(i) + ".svg")) << s.str();
    }
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = argc > 1 ? argv[1] : "data/art";
    std::filesystem::path previews = argc > 3 && std::string(argv[2]) == "--previews" ? argv[3] : "";
    art::ArtList list;
    art::addCharacters(list);
    art::addEquipment(list);
    art::addBackgrounds(list);
    art::addItems(list);
    art::addInterface(list);
    art::addIcons(list);
    art::addScreens(list);
    art::addMachines(list);
    art::addRewards(list);
    art::addOffers(list);
    art::addSocial(list);

    std::set<std::string> seen;
    size_t bytes = 0;
    bool ok = true;
    for (const art::Art& a : list) {
        if (!seen.insert(a.path).second) {
            std::fprintf(stderr, "make_art: %s is drawn twice\n", a.path.c_str());
            ok = false;
            continue;
        }
        std::filesystem::path file = out / a.path;
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        std::string text = a.svg.str();
        std::ofstream stream(file, std::ios::binary | std::ios::trunc);
        stream << text;
        if (!stream) {
            std::fprintf(stderr, "make_art: cannot write %s\n", file.string().c_str());
            ok = false;
        }
        bytes += text.size();
    }
    if (!previews.empty()) writePreviews(list, previews);
    std::printf("make_art: %zu pictures, %zu KiB, in %s\n", list.size(), bytes / 1024, out.string().c_str());
    return ok ? 0 : 1;
}
