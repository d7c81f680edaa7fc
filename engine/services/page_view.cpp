/*
 * Lays a page out once, in the constructor, then scrolls it by moving content_. While paragraphs
 * are added, height_ is the y of the next line; afterwards it is the height of the whole text,
 * which decides whether there is a scroll bar. Touches go to follow(), which scrolls on a drag and
 * reports a link on a tap.
 */
#include "engine/services/page_view.hpp"

#include "engine/rectangle.hpp"
#include "engine/renderer.hpp"
#include "engine/services/dialog.hpp"
#include "engine/word_wrap.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMargin = 13;
constexpr float kLineSpacing = 1.4F;
constexpr float kParagraphGap = 7;
/// A finger that moves less than this is tapping.
constexpr float kTapTolerance = 5;
constexpr float kBarWidth = 4;
constexpr float kBarMargin = 7;
constexpr float kShortestBar = 16;

constexpr TextStyle kBody{12, dialog::kInk};
constexpr TextStyle kHeading{16, dialog::kInk, FontWeight::bold};
constexpr Colour kLinkColour{0x0b, 0x6a, 0x9c};
constexpr PlateStyle kBar{
    .top = {0xd9, 0x8e, 0x42}, .bottom = {0xa7, 0x62, 0x2a}, .cornerRadius = kBarWidth / 2};

TextStyle styleOf(const TextRun& run) {
    TextStyle style = run.isHeading ? kHeading : kBody;
    if (!run.link.empty())
        style.colour = kLinkColour;
    return style;
}

} // namespace

PageView::PageView(SystemFont& font, const Rect& area, const std::vector<Paragraph>& page,
                   LinkListener onLink)
    : area_(area), onLink_(std::move(onLink)), height_(kMargin) {
    for (const Paragraph& paragraph : page)
        addParagraph(font, paragraph);
    if (height_ > area.height) {
        // The bar is to its track as the area is to the text: an area 200 high with 400 of text
        // gives 186 * 200 / 400 = 93.
        const float length = std::max(kShortestBar, (area.height - 2 * kBarMargin) * area.height / height_);
        scrollBar_ = add<Plate>(Rect{area.right() - kBarMargin, 0, kBarWidth, length}, kBar);
        scrollTo(0);
    }
    onTouch([this](const Touch& touch) {
        follow(touch);
        return true;
    });
}

void PageView::paint(Renderer& renderer, const Transform& transform) const {
    // Cleared again after the children, or whatever is drawn next would be cut to this area too.
    renderer.setClip(area_);
    Group::paint(renderer, transform);
    renderer.setClip(std::nullopt);
}

void PageView::addParagraph(SystemFont& font, const Paragraph& paragraph) {
    // One line height, taken from the first run, serves the whole paragraph, so a paragraph must
    // have at least one run.
    const float lineHeight = styleOf(paragraph.front()).size * kLineSpacing;
    float x = 0;
    for (const TextRun& run : paragraph) {
        bool isFirst = true;
        for (const std::string& text :
             breakLine(font, run.text, styleOf(run), area_.width - 2 * kMargin, x)) {
            // The first piece goes on where the previous run stopped, at x; each later piece
            // starts a new line at the margin.
            if (!std::exchange(isFirst, false)) {
                x = 0;
                height_ += lineHeight;
            }
            x += addText(font, text, run, {area_.x + kMargin + x, area_.y + height_});
        }
    }
    height_ += lineHeight + kParagraphGap;
}

float PageView::addText(SystemFont& font, const std::string& text, const TextRun& run, Vec2 topLeft) {
    const Handle<SystemText> line = content_->add<SystemText>(font, text, styleOf(run));
    const Size size = line->localBounds().size();
    line->setPosition(topLeft + Vec2{size.width / 2, size.height / 2});
    if (!run.link.empty()) {
        content_->add<Rectangle>(Rect{topLeft.x, std::round(topLeft.y + size.height), size.width, 1},
                                 kLinkColour);
        // A link broken over two lines gets two entries with the same target.
        links_.push_back({line, run.link});
    }
    return size.width;
}

void PageView::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        offsetAtPress_ = -content_->y();
        isDragging_ = false;
    }
    const Vec2 travel = touch.position - touch.start;
    // Once set it stays set, so a drag that returns to its start is no tap. A move of (3, 4) is 5
    // long and still a tap.
    isDragging_ = isDragging_ || std::hypot(travel.x, travel.y) > kTapTolerance;
    if (isDragging_) {
        // Counted from the press, not from the last event: pressed at offset 40, a finger moved 30
        // up gives 40 + 30 = 70.
        scrollTo(offsetAtPress_ - travel.y);
    } else if (touch.phase == TouchPhase::ended) {
        const auto link =
            std::ranges::find_if(links_, [&](const Link& l) { return l.text->contains(touch.start); });
        if (link != links_.end())
            onLink_(link->target);
    }
}

void PageView::scrollTo(float offset) {
    // Without a bar the text fits and stays put. With one, the range is above 0, which the clamp
    // and the division below rely on.
    if (!scrollBar_)
        return;
    const float range = height_ - area_.height;
    offset = std::clamp(offset, 0.0F, range);
    content_->setY(-offset);
    // Pieces wholly outside the area are hidden; those partly inside stay visible and are cut by
    // the clip in paint().
    for (const auto& piece : content_->children()) {
        const Rect bounds = piece->bounds();
        piece->isVisible = bounds.bottom() - offset > area_.y && bounds.y - offset < area_.bottom();
    }
    const float end = kBarMargin + scrollBar_->localBounds().height / 2;
    scrollBar_->setY(std::lerp(area_.y + end, area_.bottom() - end, offset / range));
}

} // namespace engine
