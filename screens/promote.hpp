#pragma once

#include "frame/app.hpp"
#include "screens/news_list.hpp"

namespace zumbar {

/// The rating prompt and the news banner. It lasts for the whole run, since both belong to no scene.
class Promote {
public:
    explicit Promote(App& app) : engine_(app.engine), scope_(app.engine.scheduler) {}

    /// Counts this launch, and asks for a rating on every so-manyth.
    void offerRating(int everyLaunches, const std::string& link);
    /// Fetches the news list. If it has changed, a banner for one of its entries slides in.
    void displayNews(const std::string& address);

private:
    void onNewsList(const engine::HttpResponse& response);
    void showBanner(const NewsEntry& entry, const engine::PicturePtr& picture);
    void addCloseButton(const Handle<Group>& banner);

    engine::Engine& engine_;
    engine::Scope scope_;
    /// Once the player has closed a banner, none leads to the store any more.
    bool closed_ = false;
};

/// Left-aligned lines in the system font, centred as a whole on the group's position. Unset for an empty
/// text.
Handle<Group> autoWrappedText(engine::SystemFont& font, Group& parent, std::string_view text,
                              const engine::TextStyle& style = {}, float width = kW);

} // namespace zumbar
