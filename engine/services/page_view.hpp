#pragma once

#include "engine/services/web_page.hpp"
#include "engine/system_text.hpp"

namespace engine {

/// A page's text, set within an area of the screen. It is dragged to scroll, and tapped to follow a link.
class PageView : public Group {
public:
    using LinkListener = std::function<void(const std::string& link)>;

    PageView(SystemFont& font, const Rect& area, const std::vector<Paragraph>& page, LinkListener onLink);

    bool contains(Vec2 point) const override { return area_.contains(point); }

protected:
    void paint(Renderer& renderer, const Transform& transform) const override;

private:
    struct Link {
        Handle<DisplayObject> text;
        std::string target;
    };

    void addParagraph(SystemFont& font, const Paragraph& paragraph);
    float addText(SystemFont& font, const std::string& text, const TextRun& run, Vec2 topLeft);
    void follow(const Touch& touch);
    void scrollTo(float offset);

    Rect area_;
    LinkListener onLink_;
    Handle<Group> content_ = add<Group>();
    Handle<DisplayObject> scrollBar_;
    std::vector<Link> links_;
    float height_;
    float offsetAtPress_ = 0;
    bool isDragging_ = false;
};

} // namespace engine
