#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// The least a label shrinks to when its text outgrows its rectangle, in canvas units (points on
// the design phone): a caption's size.
inline constexpr int kSmallestFontSize = 12;

// Where a label's text sits inside its rectangle.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A text label on a UI rectangle. Labels are raycast targets like pictures unless turned off.
class Text final : public Graphic {
public:
    explicit Text(std::string text = {}) : Graphic(kDefaultColor), text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment) { alignment_ = alignment; }

private:
    // Dark grey, readable on the default white picture.
    static constexpr Color kDefaultColor{0.2f, 0.2f, 0.2f, 1};

    std::string text_;
    int fontSize_ = 14;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
};

}  // namespace engine
