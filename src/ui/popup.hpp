#pragma once

#include <string>

#include "ui/control.hpp"

namespace zuvelo::ui {

// The picture that a popup's content lies on.
struct Block {
    const char* image;
    double height;
};

inline constexpr Block kSmallBlock{"block_small.png", 306};
inline constexpr Block kSquareBlock{"block_finished.png", 466};
inline constexpr Block kTallBlock{"block_medium.png", 606};

// The scale at which a tall block fits the screen, with `keptFree` more units above and below it.
double tallBlockScale(const DeviceMetrics& metrics, double keptFree = 0);
inline double smallBlockScale(const DeviceMetrics& metrics) {
    return metrics.isLandscape() ? 0.8 : 1;
}

// A modal popup: a block with a heading that slides up over a black overlay. Closed when it is made.
class Popup : public Group {
public:
    Popup(Services& services, const Block& block, const std::string& headingKey);

    void open();
    void close();
    // Closes for another popup or page that opens at the same time, and so keeps the screen dark longer.
    void giveWay();
    // Closes without fading the overlay.
    void slideOut(Action onGone = {});
    // An open popup is in place at once.
    void layOut(double contentScale, double openY = 0);

protected:
    // Its origin is the centre of the block.
    Group& content() { return content_; }
    Text& addBodyText(double y, std::string text, const engine::Font& font, double size, double width = 390);
    Control& addButton(Point position, const std::string& labelKey, Action action);
    void addCloseControl(Action onClose = {});
    // Adds a scrolling page to `parent` that fills a tall block from `top` down. Gives the page's group.
    Group& addScrollingPage(Group& parent, double top, double topPadding, double bottomPadding);

    static constexpr double kButtonX = 107;  // Two buttons stand this far left and right of the centre.

    Services& services_;

private:
    void fadeOverlay(double toAlpha, engine::Millis duration);

    Rect& overlay_;
    Group& content_;
    double openY_ = 0;
    bool isOpen_ = false;  // No longer from the moment it begins to slide out.
    engine::Handle fade_;
    engine::Handle slide_;
};

struct Answer {
    std::string labelKey;
    Action action;
    bool isFinal = false;  // It destroys something, so only a real release may give it.
};

// A small popup that asks a question with two answers. Either of them closes it.
class QuestionPopup : public Popup {
public:
    QuestionPopup(Services& services, const std::string& headingKey, std::string question, Answer left,
                  Answer right);

    void setQuestion(std::string_view question) { question_.setText(question); }

private:
    void addAnswer(double x, Answer answer);

    Text& question_;
};

}  // namespace zuvelo::ui
