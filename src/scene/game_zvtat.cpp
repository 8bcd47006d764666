// Campsite: the player pitches tents beside the trees, marks grass, and may tick a tree that is served.

#include <utility>

#include "puzzle/highlight_rules.hpp"
#include "puzzle/lines.hpp"
#include "scene/games.hpp"

namespace zuvelo::scene {
namespace {

using namespace puzzle;

constexpr std::string_view kEmpty = " ";
constexpr std::string_view kGrass = "0";
constexpr std::string_view kTree = "1";
constexpr std::string_view kTent = "2";

constexpr Color kLawn{179, 255, 175};

// Two copies of one image: the black one, set off by one unit each way, is added first so that the
// coloured one covers it. It starts hidden, and drawCell decides when it shows.
class ShadowedIcon : public Group {
public:
    explicit ShadowedIcon(const std::string& name) {
        addAt<Image>({1, 1}, ui::imagePath(name), Size{50, 50}, engine::kBlack);
        add<Image>(ui::imagePath(name), Size{50, 50});
        setVisible(false);
    }
};

class ZvtatRules : public HighlightRules {
public:
    explicit ZvtatRules(RulesContext context)
        : HighlightRules(std::move(context), {.hasLockFlags = true, .hasExtraChecks = true},
                         softTints(1, 1)) {}

    void returnAllRows(const Record& record) override {
        Rules::returnAllRows(record);
        clues_ = record.clues("grid_rownumbers", "grid_colnumbers");
    }

    void buildCells() override {
        const double before = board_.grid_columns(-1);
        labels_ = board_.addLineLabels({before, before}, {services_.fonts.bold, 32, kLabelInk});
        // The clues come from returnAllRows, so that has to run before the cells are built.
        for (std::size_t line = 0; line < clues_.size(); ++line)
            labels_[line]->setText(std::to_string(clues_[line]));

        for (int cell = 0; cell < cellCount(); ++cell) {
            // The braces fill Icons by member order, so tent, tree and check must stay in this
            // sequence. tentRemoval starts empty.
            icons_.push_back(
                {board_.addToCell<ShadowedIcon>(cell, "zvtat/icon_2.png"),
                 board_.addToCell<ShadowedIcon>(cell, "zvtat/icon_1.png"),
                 board_.addToCell<Image>(cell, ui::imagePath("zvtat/icon_check.png"), Board::kCell)});
            icons_.back().grid_check.setVisible(false);
            // Trees take taps as well, unlike preset cells in some other types, because a tap
            // ticks them.
            takeTaps(cell);
        }
    }

    // The clues stand on two sides only, so the grid moves a little towards the other two.
    void placeBoard(const DeviceMetrics& metrics) override {
        const auto [W, H] = metrics.screen;
        const engine::Insets& insets = metrics.insetOverwrite;
        if (metrics.isLandscape()) {
            const double halfExtra = metrics.deviceHeightExtra / 2;
            // Applies once deviceHeightExtra exceeds 108, and takes 79 from the height that the
            // board is scaled to.
            const double size_top = halfExtra > 54 ? 79 : 0;
            // The scale must be set before the move, which reads it back.
            board_.setScale((H - size_top - 102 - insets.bottom) / board_.localBounds().width());
            board_.moveTo({W / 2 - 90, 206 + halfExtra - insets.bottom / 2 * board_.scale()});
        } else {
            fitBoard(metrics, {.span = (board_.side() + 1) * Board::kPitch, .portraitMargin = 32});
        }
        // The distance shrinks with the board: at a scale of 0.5 it is 8 each way.
        const double shift = 16 * board_.scale();
        board_.moveTo({board_.position().x + shift, board_.position().y + shift});
    }

    void drawSolution() override {
        // Takes away the colours that funcCheck gave the clues.
        for (Text* label : labels_) label->setFill(engine::kBlack);
        HighlightRules::drawSolution();
        // Ticks every tree of the solution, whatever the player locked. It comes last because
        // drawCell sets the same images from the lock flags.
        for (int cell = 0; cell < cellCount(); ++cell) {
            icons_[cell].grid_check.setVisible(state_solution_[cell] == kTree);
        }
    }

    Verdict funcCheck() override {
        const std::vector<int> tents = countLines(position_.cells, board_.side(), kTent);
        // Tents are counted per line in the order of labels_ and clues_, so one index serves all
        // three.
        for (std::size_t line = 0; line < tents.size(); ++line) {
            labels_[line]->setFill(clueColor(tents[line], clues_[line], engine::kBlack));
        }
        // Grass is an aid to the player, so the verdict goes by the tents.
        return judgeCellsOf(kTent);
    }

private:
    struct Icons {
        ShadowedIcon& grid_tent;
        ShadowedIcon& grid_tree;
        Image& grid_check;
        // Holds the delayed hiding that eraseCell starts; drawCell lets go of it.
        engine::Handle tentRemoval;
    };

    void drawCell(int cell, const std::string& code) override {
        if (code != kEmpty && code != kGrass && code != kTree && code != kTent) return;
        Icons& icons = icons_[cell];
        board_.grid_bg(cell).setFill(code == kEmpty ? engine::kWhite : kLawn);
        // Lets go of a pending removal before the icons are set, so that it cannot hide a tent
        // pitched here in the meantime.
        icons.tentRemoval = {};
        icons.grid_tent.setVisible(code == kTent);
        icons.grid_tree.setVisible(code == kTree);
        icons.grid_check.setVisible(code == kTree && position_.locked.isSet(cell));
    }

    // A tap on a tree switches its lock flag, which serves as the tick. Its code stays "1", so the
    // cell is drawn by hand instead of through setCell. Other cells go round from " " to "0" to
    // "2" and back to " ".
    void changeCell(int cell) override {
        const std::string& code = state_user(cell);
        if (code == kTree) {
            position_.locked.toggle(cell);
            drawCell(cell, code);
        } else {
            setCell(cell, std::string(code == kEmpty ? kGrass : code == kGrass ? kTent : kEmpty));
        }
    }

    std::string_view openCode(int /*cell*/) const override { return kEmpty; }
    bool isPreset(int cell) const override { return state_puzzle_[cell] == kTree; }
    bool isChecked(int cell) const override {
        return state_user(cell) == kTent || state_user(cell) == kGrass;
    }
    bool canErase(int cell) const override { return state_user(cell) != kTree && isWrong(cell); }

    // Hints place tents and nothing else. Where the solution has "2", an empty cell or one with
    // grass qualifies; a tent already standing does not.
    bool canHint(int cell) const override {
        return state_solution_[cell] == kTent && state_user(cell) != kTent && state_user(cell) != kTree;
    }

    // An erased tent stays in sight while its flash holds, so that the player sees what went.
    void eraseCell(int cell) override {
        // Read before the base class erases the cell, since the code is gone afterwards.
        const bool wasTent = state_user(cell) == kTent;
        HighlightRules::eraseCell(cell);
        if (!wasTent) return;
        Icons& icons = icons_[cell];
        // Must follow the erasing, whose redraw hides the tent and drops the old handle. With a
        // duration of 0 after the delay, the tent stays whole for the flash and then vanishes at
        // once.
        icons.grid_tent.setVisible(true);
        icons.tentRemoval = services_.runtime.transitions.fade(
            icons.grid_tent, 0, {.duration = engine::Millis(0), .delay = HighlightLayer::kFlashHold});
    }

    // Shares its line index with labels_, while icons_ goes by cell number.
    std::vector<int> clues_;
    std::vector<Text*> labels_;
    std::vector<Icons> icons_;
};

}  // namespace

std::unique_ptr<Rules> makeZvtatRules(RulesContext context) {
    return std::make_unique<ZvtatRules>(std::move(context));
}

}  // namespace zuvelo::scene
