// The images and sounds: every one that a screen names ships, the pipe pieces fit together, and the labels
// that the app writes over the art in fixed colours can be read.

#include "platform/desktop/drawing/images.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/geometry.hpp"
#include "resource_files.hpp"
#include "scene/scenes.hpp"

namespace zuvelo::test {
namespace {

namespace fs = std::filesystem;
using desktop::Bitmap;

fs::path imageFile(const std::string& name) {
    return resourceDir() / "images" / name;
}

Bitmap load(const std::string& name) {
    Bitmap image = desktop::loadImage(imageFile(name));
    EXPECT_FALSE(image.box().isEmpty()) << name << " does not decode";
    return image;
}

// Straight colour and alpha, each 0 to 255.
struct Pixel {
    int red = 0, green = 0, blue = 0, alpha = 0;
};

Pixel pixelAt(const Bitmap& image, int x, int y) {
    const std::uint32_t value = image.row<std::uint32_t>(y)[x];
    const int alpha = image.format() == Bitmap::Format::opaque ? 255 : static_cast<int>(value >> 24);
    const auto straight = [&](int shift) {
        const int channel = static_cast<int>(value >> shift & 0xff);
        return alpha == 0 ? 0 : std::min(255, channel * 255 / alpha);
    };
    return {straight(16), straight(8), straight(0), alpha};
}

bool isNear(const Pixel& a, const Pixel& b) {
    // Edges are smoothed on their own in each file, so a turn may move a shade by a little.
    constexpr int kShade = 26;
    const auto premultiplied = [](int channel, int alpha) { return channel * alpha / 255; };
    return std::abs(a.alpha - b.alpha) <= kShade &&
           std::abs(premultiplied(a.red, a.alpha) - premultiplied(b.red, b.alpha)) <= kShade &&
           std::abs(premultiplied(a.green, a.alpha) - premultiplied(b.green, b.alpha)) <= kShade &&
           std::abs(premultiplied(a.blue, a.alpha) - premultiplied(b.blue, b.alpha)) <= kShade;
}

double luminance(const engine::Color& colour) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double contrast(const engine::Color& a, const engine::Color& b) {
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

TEST(Images, EveryImageAndSoundThatTheAppNamesShips) {
    std::set<std::string> images = foundInSources("\"([a-z0-9][a-z0-9_/]*\\.(png|jpg))\"");
    const std::set<std::string> sounds = foundInSources("\"([a-z0-9_]+\\.mp3)\"");
    ASSERT_GT(images.size(), 40U) << "the scan of the sources found too little";

    // The families: a stem and a type's code, and the pieces of the pipes by their code.
    const std::set<std::string> stems = foundInSources("image\\(\"([a-z_]+)\"");
    const std::set<std::string> tools = foundInSources("addSmallTool\\(\"([a-z_]+)\"");
    ASSERT_FALSE(tools.empty());
    for (const mod::PuzzleType& type : scene::puzzleTypes()) {
        for (const std::string& stem : stems) images.insert(type.image(stem));
        for (const std::string& tool : tools) images.insert(type.image(tool));
    }
    for (const std::string& tool : tools) images.insert(tool + "_disabled.png");
    for (const char code : std::string_view("0123456789abcdef"))
        images.insert(fmt::format("zvnet/{}.png", code));

    for (const std::string& image : images) {
        if (!fs::is_regular_file(imageFile(image))) {
            ADD_FAILURE() << "missing image " << image;
        } else {
            load(image);
        }
    }
    for (const std::string& sound : sounds) {
        EXPECT_GT(fs::file_size(resourceDir() / "audio" / sound), 1000U) << sound;
    }
}

TEST(Images, AllTogetherStayUnderTheBudget) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(resourceDir() / "images")) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    EXPECT_LT(bytes, 1'500'000U);
}

// Without colour vision, a choice and a disabled control must still look unlike their plain twins: in grey,
// a good share of their pixels differ clearly in lightness.
TEST(Images, StatesDifferWithoutColour) {
    const std::vector<std::pair<std::string, std::string>> twins = {
        {"btn_size.png", "btn_size_active.png"},         {"btn_stars.png", "btn_stars_active.png"},
        {"btn_large_zvb.png", "btn_large_disabled.png"}, {"btn_hint_zvb.png", "btn_hint_disabled.png"},
        {"btn_reset_zvb.png", "btn_reset_disabled.png"},
    };
    for (const auto& [plain, other] : twins) {
        const Bitmap a = load(plain);
        const Bitmap b = load(other);
        ASSERT_EQ(a.box(), b.box()) << other;
        const auto grey = [](const Pixel& p) {
            // Over white, as a viewer without colour sees it.
            const auto over = [&](int channel) {
                return static_cast<std::uint8_t>((channel * p.alpha + 255 * (255 - p.alpha)) / 255);
            };
            return luminance({over(p.red), over(p.green), over(p.blue)});
        };
        int differing = 0;
        for (int y = 0; y < a.box().height(); ++y) {
            for (int x = 0; x < a.box().width(); ++x) {
                if (std::abs(grey(pixelAt(a, x, y)) - grey(pixelAt(b, x, y))) > 0.1) ++differing;
            }
        }
        EXPECT_GT(differing, a.box().width() * a.box().height() / 20) << plain << " and " << other;
    }
}

TEST(Fonts, ShipUnderTheirFourNamesWithTheirLicences) {
    const std::string licences = readFile(resourceDir() / "fonts" / "LICENSES.txt");
    for (const std::string font :
         {"Futura-Bold.ttf", "Futura-Medium.ttf", "OpenSans-Bold.ttf", "OpenSans.ttf"}) {
        EXPECT_GT(fs::file_size(resourceDir() / "fonts" / font), 10'000U) << font;
        EXPECT_NE(licences.find(font), std::string::npos) << font;
    }
    EXPECT_THAT(licences, ::testing::HasSubstr("SIL Open Font License"));
    EXPECT_THAT(licences, ::testing::HasSubstr("Apache License"));
}

// A piece's arms: 8 up, 4 right, 2 down, 1 left. Its image, turned a quarter clockwise, is the image of the
// piece whose arms are turned.
TEST(PipePieces, TurnWithTheirCodes) {
    for (int code = 0; code < 16; ++code) {
        const int turned = code >> 1 | (code & 1) << 3;
        const Bitmap piece = load(fmt::format("zvnet/{:x}.png", code));
        const Bitmap target = load(fmt::format("zvnet/{:x}.png", turned));
        const int side = piece.box().width();
        ASSERT_EQ(piece.box(), target.box());
        ASSERT_EQ(side, piece.box().height());

        int wrong = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // The pixel at (x, y) of the turned image comes from the left column, bottom up.
                if (!isNear(pixelAt(piece, y, side - 1 - x), pixelAt(target, x, y))) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << fmt::format("{:x} turned is not {:x}", code, turned);
    }
}

// With the turns right, two sides are enough: every arm meets its neighbour's in the same pixels, and a side
// without an arm is clear.
TEST(PipePieces, ArmsJoinTheirNeighboursExactly) {
    const Bitmap straight = load("zvnet/a.png");  // Up and down.
    const int side = straight.box().width();
    const auto row = [](const Bitmap& image, int y) {
        std::vector<Pixel> pixels(static_cast<std::size_t>(image.box().width()));
        for (std::size_t x = 0; x < pixels.size(); ++x) pixels[x] = pixelAt(image, static_cast<int>(x), y);
        return pixels;
    };
    const std::vector<Pixel> arm = row(straight, 0);
    const auto covered = std::count_if(arm.begin(), arm.end(), [](const Pixel& p) { return p.alpha == 255; });
    EXPECT_GT(covered, side / 4);
    EXPECT_LT(covered, side / 2);

    const auto matches = [&](const std::vector<Pixel>& edge) {
        return std::ranges::equal(edge, arm, isNear);
    };
    const auto isClear = [](const std::vector<Pixel>& edge) {
        return std::ranges::all_of(edge, [](const Pixel& p) { return p.alpha == 0; });
    };
    for (int code = 0; code < 16; ++code) {
        const Bitmap piece = load(fmt::format("zvnet/{:x}.png", code));
        const std::vector<Pixel> top = row(piece, 0);
        const std::vector<Pixel> bottom = row(piece, side - 1);
        EXPECT_TRUE((code & 8) ? matches(top) : isClear(top)) << fmt::format("top of {:x}", code);
        EXPECT_TRUE((code & 2) ? matches(bottom) : isClear(bottom)) << fmt::format("bottom of {:x}", code);
    }

    // A piece with one arm ends in a knob: wider than its arm across the middle.
    const Bitmap end = load("zvnet/8.png");
    const std::vector<Pixel> middle = row(end, side / 2);
    EXPECT_GT(std::count_if(middle.begin(), middle.end(), [](const Pixel& p) { return p.alpha == 255; }),
              covered * 3 / 2);
}

// A label in a fixed colour over a part of an image, as a share of the image's width and height.
struct Label {
    std::string image;
    std::array<double, 4> area;  // left, top, right, bottom
    engine::Color colour;
};

std::vector<Label> labels() {
    const engine::Color white{255, 255, 255};
    const engine::Color cream{255, 243, 197};       // Popup headings.
    const engine::Color teal{11, 63, 64};           // Popup texts.
    const engine::Color popupLabel{240, 252, 252};  // Popup controls.
    const engine::Color black{0, 0, 0};
    std::vector<Label> all = {
        {"btn_large_disabled.png", {0.2, 0.3, 0.8, 0.7}, {199, 199, 199}},
        {"btn_medium_blue.png", {0.15, 0.3, 0.85, 0.7}, popupLabel},
        {"gdpr_button.png", {0.15, 0.3, 0.85, 0.7}, white},
        {"gdpr_bg.jpg", {0, 0, 1, 1}, black},
        {"btn_size.png", {0.2, 0.3, 0.8, 0.7}, white},
        {"btn_size_active.png", {0.2, 0.3, 0.8, 0.7}, white},
        {"bg_top_inlay_index.png", {0.1, 0.2, 0.9, 0.8}, white},
        {"bg_top_inlay_puzzle.png", {0.1, 0.2, 0.9, 0.8}, white},
        {"bg_index.png", {0.15, 0.15, 0.85, 0.85}, black},
        {"background_green.jpg", {0, 0, 1, 1}, black},
    };
    for (const std::string block : {"block_small.png", "block_medium.png", "block_finished.png"}) {
        const Bitmap image = load(block);
        const double band = 66.0 * 2 / image.box().height();  // The dark band, 66 units tall.
        all.push_back({block, {0.1, band * 0.2, 0.9, band * 0.8}, cream});
        all.push_back({block, {0.1, band + 0.05, 0.9, 0.9}, teal});
    }
    // Between the texts of the solved popup, stars flank the play time on its plate.
    all.back().area = {0.1, 0.2, 0.9, 0.36};
    all.push_back({"block_finished.png", {0.1, 0.56, 0.9, 0.9}, teal});
    all.push_back({"block_finished.png", {0.25, 0.4, 0.75, 0.5}, black});
    for (const mod::PuzzleType& type : scene::puzzleTypes()) {
        all.push_back({type.image("btn_large"), {0.15, 0.3, 0.85, 0.7}, white});
        all.push_back({type.image("btn_large_video"), {0.15, 0.3, 0.85, 0.7}, white});
        all.push_back({type.image("btn_index"), {0.15, 0.3, 0.85, 0.7}, white});
        all.push_back({type.image("index"), {0.1, 0.84, 0.9, 0.94}, white});  // The strip under the board.
    }
    return all;
}

TEST(Images, FixedLabelColoursStandOutFromTheArtUnderThem) {
    constexpr double kLeast = 4.5;
    for (const Label& label : labels()) {
        const Bitmap image = load(label.image);
        const desktop::PixelBox& box = image.box();
        double worst = 21;
        for (int y = static_cast<int>(label.area[1] * box.height()); y < label.area[3] * box.height(); ++y) {
            for (int x = static_cast<int>(label.area[0] * box.width()); x < label.area[2] * box.width();
                 ++x) {
                const Pixel pixel = pixelAt(image, x, y);
                if (pixel.alpha < 255) continue;
                const engine::Color under{static_cast<std::uint8_t>(pixel.red),
                                          static_cast<std::uint8_t>(pixel.green),
                                          static_cast<std::uint8_t>(pixel.blue)};
                worst = std::min(worst, contrast(under, label.colour));
            }
        }
        EXPECT_GE(worst, kLeast) << label.image;
    }
}

}  // namespace
}  // namespace zuvelo::test
