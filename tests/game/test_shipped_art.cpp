// The shipped pictures and sounds as the game loads them: every SVG under data/art rasterises
// to something visible, hero parts keep the shared anchor canvas, background layers tile, and
// every sound the listing names decodes as a short mono clip of the listed length.

#include "engine/core/Paths.h"
#include "engine/core/render/Picture.h"
#include "engine/desktop/SndfileClipLoader.h"
#include "engine/desktop/render/SvgRaster.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Returned as an `fs::path` so that callers can append folders with `/`.
fs::path dataDir() {
    return fs::path(engine::Paths::dataDir());
}

// Walks `art` with all its subfolders and returns paths relative to the data folder, in the form
// `art/hats/name.svg`. The ids in `kRequired` and the folder prefixes in the tests below are
// matched against exactly that form, so a change here must be made there too. Files under a
// `fixture` folder are left out.
std::vector<std::string> shippedPictures() {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dataDir() / "art"))
        if (e.is_regular_file() && e.path().extension() == ".svg" &&
            e.path().string().find("/fixture/") == std::string::npos)
            out.push_back(fs::relative(e.path(), dataDir()).string());
    // Directory iteration has no defined order; sorting keeps the order of checks and failures the
    // same on each machine.
    std::sort(out.begin(), out.end());
    return out;
}

// Owns the surface it is initialised with and frees it at the end of the scope. It must not be
// copied, as both copies would free the same pointer. The accessors check neither for null nor for
// the bounds, so a test asserts `s` before it reads a pixel.
struct Surface {
    SDL_Surface* s = nullptr;
    ~Surface() {
        if (s) SDL_FreeSurface(s);
    }
    // Rows are stepped by `pitch`, which may be wider than the visible pixels. A pixel is taken as
    // four bytes with alpha in the last, so the rasteriser has to deliver that layout.
    uint32_t alpha(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        return row[x * 4 + 3];
    }
    const uint8_t* at(int x, int y) const {
        return static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    }
};

// Ids the screens look up; a missing one is a broken screen, not a style choice.
const char* const kRequired[] = {
    "art/enemies/enemy_dummy_1.svg",
    "art/enemies/enemy_bat_1.svg",
    "art/enemies/enemy_slime_1.svg",
    "art/enemies/enemy_thief_1.svg",
    "art/bodies/hero_knight_1.svg",
    "art/weapons/weapon_sword_standard.svg",
    "art/weapons/weapon_special_facebook.svg",
    "art/backgrounds/background_forest.svg",
    "art/backgrounds/background_forest/sky.svg",
    "art/backgrounds/background_forest/ground.svg",
    "art/potions/potion_strength.svg",
    "art/potions/potion_shield.svg",
    "art/potions/potion_lightning.svg",
    "art/potions/potion_ice.svg",
    "art/targets/target_normal.svg",
    "art/targets/target_coin.svg",
    "art/targets/target_megacoin.svg",
    "art/targets/target_quest.svg",
    "art/scenery/campfire.svg",
    "art/fx/frozen_block.svg",
    "art/logo/logo_snorvy_quest.svg",
    "art/ui/panel_main.svg",
    "art/ui/button_green.svg",
    "art/ui/button_green_pressed.svg",
    "art/icons/icon_coin.svg",
    "art/fx/miss_mark.svg",
    "art/ui/ad_placeholder.svg",
    "art/offers/offer_video.svg",
    "art/offers/offer_coins.svg",
    "art/offers/offer_potions.svg",
    "art/offers/offer_free.svg",
    "art/social/friend_1.svg",
    "art/social/friend_2.svg",
    "art/social/friend_3.svg",
    "art/social/friend_4.svg",
    "art/social/friend_5.svg",
    "art/social/friend_6.svg",
    "art/social/share_card_frame.svg",
    "art/icons/icon_friends.svg",
};

TEST(ShippedArt, EveryPictureLoadsAndDrawsSomethingAtItsDrawnSize) {
    const std::vector<std::string> pictures = shippedPictures();
    // Guards the loop below: with an empty or nearly empty listing it would pass without checking
    // much.
    ASSERT_GT(pictures.size(), 100u);
    for (const char* id : kRequired)
        EXPECT_TRUE(std::find(pictures.begin(), pictures.end(), id) != pictures.end()) << id << " is missing";
    for (const std::string& path : pictures) {
        SCOPED_TRACE(path);
        auto picture = engine::Picture::load(path);
        // An ASSERT, as the lines below dereference the picture; the first one that fails to load
        // ends the test.
        ASSERT_TRUE(picture);
        EXPECT_NE(picture->svg().find("viewBox=\""), std::string::npos);
        const engine::Vector2 size = picture->nativeSize();
        // The tallest are the backgrounds, with their bands of sky and ground for tall phones.
        EXPECT_TRUE(size.x >= 16 && size.x <= 540 && size.y >= 16 && size.y <= 2160)
            << size.x << "x" << size.y;
        // Small: a quarter of the size keeps the check quick; the shapes are there or not.
        const int w = std::max(4, static_cast<int>(size.x / 4)),
                  h = std::max(4, static_cast<int>(size.y / 4));
        // The whole picture is scaled down into the small raster: a 160x200 body is drawn into
        // 40x50 pixels, of which more than 2000 / 50 = 40 must be visible.
        Surface raster{engine::desktop::rasteriseSvg(picture->svg(), size.x, size.y, w, h)};
        ASSERT_TRUE(raster.s);
        int opaque = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                opaque += raster.alpha(x, y) > 32;
        // The division is in whole numbers, so for the smallest raster of 4x4 the bound is 0 and a
        // single visible pixel is enough.
        EXPECT_GT(opaque, w * h / 50) << "next to nothing is drawn";
    }
}

TEST(ShippedArt, HeroPartsShareTheirCanvasSoAnyHatAndWeaponFitAnyBody) {
    const std::map<std::string, engine::Vector2> canvas = {
        {"art/bodies/", {160, 200}}, {"art/weapons/", {100, 150}}, {"art/hats/", {120, 90}}};
    // Counts the parts found in each folder, because a renamed or empty folder would otherwise
    // match nothing and pass.
    std::map<std::string, int> counts;
    for (const std::string& path : shippedPictures())
        for (const auto& [folder, size] : canvas)
            if (path.rfind(folder, 0) == 0) {
                // The `rfind(folder, 0) == 0` above looks only at position 0, so it tests whether
                // the path starts with the folder.
                ++counts[folder];
                EXPECT_EQ(engine::Picture::load(path)->nativeSize(), size) << path;
            }
    // Indexing the map creates a missing entry as 0, so a folder without any part fails here.
    EXPECT_GE(counts["art/bodies/"], 3);
    EXPECT_GE(counts["art/weapons/"], 3);
    EXPECT_GE(counts["art/hats/"], 3);
}

TEST(ShippedArt, BackgroundLayersJoinSeamlesslyWhenTiled) {
    int layers = 0;
    for (const std::string& path : shippedPictures()) {
        if (path.rfind("art/backgrounds/", 0) != 0) continue;
        SCOPED_TRACE(path);
        ++layers;
        auto picture = engine::Picture::load(path);
        // Each layer is drawn at this one size whatever its native size, so the limit is the same
        // for all: 560 / 25 = 22, which allows at most 21 differing rows.
        const int w = 270, h = 560;
        Surface raster{engine::desktop::rasteriseSvg(picture->svg(), picture->nativeSize().x,
                                                     picture->nativeSize().y, w, h)};
        ASSERT_TRUE(raster.s);
        // The last column meets the first when tiles sit edge to edge: they must nearly agree.
        int differing = 0;
        for (int y = 0; y < h; ++y) {
            const uint8_t* a = raster.at(0, y);
            const uint8_t* b = raster.at(w - 1, y);
            // The largest difference over the four channels decides: (200, 100, 50, 255) against
            // (190, 165, 50, 255) gives 65, and the row counts as differing.
            int most = 0;
            for (int c = 0; c < 4; ++c)
                most = std::max(most, std::abs(int(a[c]) - int(b[c])));
            differing += most > 60;
        }
        EXPECT_LT(differing, h / 25) << differing << " rows differ across the seam";
    }
    // At five pictures to a background, fifteen stands for three complete backgrounds.
    EXPECT_GE(layers, 15) << "each background: four layers and the picture of all four";
}

TEST(ShippedSounds, EveryListedSoundDecodesAsAShortMonoClip) {
    std::ifstream in(dataDir() / "sounds" / "sounds.json");
    ASSERT_TRUE(in.good());
    // Malformed JSON throws here, and `at` throws on a missing key, so a damaged listing fails the
    // test instead of being skipped.
    const nlohmann::json listing = nlohmann::json::parse(in);
    engine::desktop::SndfileClipLoader loader;
    ASSERT_GT(listing.at("sounds").size(), 40u);
    for (const auto& entry : listing.at("sounds")) {
        const std::string file = entry.at("file").get<std::string>();
        SCOPED_TRACE(file);
        auto clip = loader.load((dataDir() / "sounds" / file).string());
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), 22050);
        // At 22050 samples a second the tolerance of 0.002 seconds is about 44 samples.
        EXPECT_NEAR(clip->length(), entry.at("length").get<double>(), 0.002);
        EXPECT_LE(clip->length(), 8.0f) << "loops stay a few seconds long";
    }
}

} // namespace
