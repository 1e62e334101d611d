// A contact sheet of the game's pictures: every SVG under data/art (or under the folders given)
// rasterised at its drawn size by the engine's SVG back end, laid out in rows on a grey and
// checked ground with its file name under it, saved as one PNG. For looking at the art.
//
//   art_sheet [--scale N] [--ground RRGGBB] <out.png> [folder-or-file-prefix under data/art ...]

#include "engine/core/Paths.h"
#include "engine/core/render/Picture.h"
#include "engine/desktop/render/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    double scale = 1;
    unsigned ground = 0xbebec6;
    int arg = 1;
    // Options come in pairs of name and value and must stand before the output path. An unknown
    // option is skipped along with its value.
    for (; arg + 1 < argc && argv[arg][0] == '-'; arg += 2) {
        // Text that isn't a number reads as 0 and so ends up at the lower limit of 0.1.
        if (std::string(argv[arg]) == "--scale") scale = std::max(0.1, std::atof(argv[arg + 1]));
        if (std::string(argv[arg]) == "--ground")
            ground = static_cast<unsigned>(std::strtoul(argv[arg + 1], nullptr, 16));
    }
    if (arg >= argc) {
        std::fprintf(stderr, "usage: art_sheet [--scale N] [--ground RRGGBB] <out.png> [prefix ...]\n");
        return 2;
    }
    const char* outPath = argv[arg++];
    const fs::path root = fs::path(engine::Paths::dataDir()) / "art";
    std::vector<std::string> prefixes;
    for (; arg < argc; ++arg)
        prefixes.push_back((root / argv[arg]).string());
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string p = e.path().string();
        if (!e.is_regular_file() || e.path().extension() != ".svg" ||
            p.find("/fixture/") != std::string::npos)
            continue;
        // Without prefixes every picture is wanted. Otherwise the full path must begin with one of
        // them, compared as plain text, so "enemies/enemy_bat" picks up "enemies/enemy_bat_1.svg"
        // as well.
        bool wanted = prefixes.empty();
        for (const std::string& prefix : prefixes)
            wanted = wanted || p.rfind(prefix, 0) == 0;
        if (wanted) files.push_back(e.path());
    }
    // Directory iteration has no fixed order; sorting gives the same layout on each run and keeps
    // folders together.
    std::sort(files.begin(), files.end());

    // No subsystem is started, as drawing into surfaces in memory needs no window or video driver.
    SDL_Init(0);
    TTF_Init();
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 11);

    // Holds a picture and its label from the layout pass until the drawing pass, which frees both.
    // Two passes are needed because the sheet's height is known only once everything is placed.
    struct Cell {
        SDL_Surface* picture;
        SDL_Surface* label;
        int x, y;
    };
    std::vector<Cell> cells;
    const int sheetWidth = 1800, pad = 10, labelHeight = 16;
    int x = pad, y = pad, rowHeight = 0;
    for (const fs::path& file : files) {
        // Relative to the data folder, not to art, so the path passed to the loader still begins
        // with "art/".
        std::string rel = fs::relative(file, fs::path(engine::Paths::dataDir())).string();
        auto picture = engine::Picture::load(rel);
        // A picture that fails to load or rasterise takes no place on the sheet and is missing
        // from the printed count.
        if (!picture) continue;
        engine::Vector2 size = picture->nativeSize();
        int w = static_cast<int>(size.x * scale), h = static_cast<int>(size.y * scale);
        SDL_Surface* s = engine::desktop::rasteriseSvg(picture->svg(), size.x, size.y, w, h);
        if (!s) continue;
        SDL_Color ink{20, 20, 20, 255};
        std::string name = file.parent_path().filename() == "art"
                               ? file.stem().string()
                               : file.parent_path().filename().string() + "/" + file.stem().string();
        SDL_Surface* label = font ? TTF_RenderUTF8_Blended(font, name.c_str(), ink) : nullptr;
        // The cell is as wide as the wider of picture and name, so long names don't run into the
        // next cell.
        int cw = std::max(w, label ? label->w : 0);
        // At x = 1700 a cell 100 wide would need 1810 px and moves to the next row. The test on x
        // keeps a picture wider than the sheet from leaving an empty row before it.
        if (x + cw + pad > sheetWidth && x > pad) {
            x = pad;
            y += rowHeight + labelHeight + pad;
            rowHeight = 0;
        }
        cells.push_back({s, label, x, y});
        x += cw + pad;
        rowHeight = std::max(rowHeight, h);
    }
    // The last row was never added to y, so its height and label are added here. With no pictures
    // this still gives 36.
    int height = y + rowHeight + labelHeight + pad;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, sheetWidth, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr,
                 SDL_MapRGB(sheet->format, (ground >> 16) & 255, (ground >> 8) & 255, ground & 255));
    for (const Cell& c : cells) {
        // A checked ground under each picture shows where it is transparent.
        for (int cy = 0; cy < c.picture->h; cy += 8)
            for (int cx = 0; cx < c.picture->w; cx += 8) {
                // Trims the last squares to the picture's edge: a width of 20 is covered by 8, 8
                // and 4.
                SDL_Rect r{c.x + cx, c.y + cy, std::min(8, c.picture->w - cx),
                           std::min(8, c.picture->h - cy)};
                // cx and cy are multiples of 8, so their sum over 8 changes parity from each
                // square to its neighbour.
                bool dark = ((cx + cy) / 8) % 2 == 0;
                SDL_FillRect(sheet, &r,
                             dark ? SDL_MapRGB(sheet->format, 205, 205, 212)
                                  : SDL_MapRGB(sheet->format, 225, 225, 230));
            }
        SDL_Rect at{c.x, c.y, c.picture->w, c.picture->h};
        // Blending by alpha lets the checks show through transparent parts.
        SDL_SetSurfaceBlendMode(c.picture, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(c.picture, nullptr, sheet, &at);
        if (c.label) {
            SDL_Rect lat{c.x, c.y + c.picture->h + 2, c.label->w, c.label->h};
            SDL_BlitSurface(c.label, nullptr, sheet, &lat);
            SDL_FreeSurface(c.label);
        }
        SDL_FreeSurface(c.picture);
    }
    // The exit code is 1 if the PNG can't be written, while 2 is kept for wrong usage.
    int rc = IMG_SavePNG(sheet, outPath) == 0 ? 0 : 1;
    std::printf("art_sheet: %zu pictures, %dx%d, %s\n", cells.size(), sheetWidth, height, outPath);
    SDL_FreeSurface(sheet);
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return rc;
}
